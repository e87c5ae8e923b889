#pragma once

// The records of a downloaded content package, their JSON forms, the key-by-key readers of the
// cloud answer and the checks every downloaded name, link and image passes before it is used.

#include "base/runtimeerror.h"
#include "cards/additionalcardtype.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace zorv::packs {

// A content package or answer that cannot be used; the message names the fault.
struct ContentError : base::RuntimeError {
    using base::RuntimeError::RuntimeError;
};

// A downloaded squad-building challenge; children are read one level deep.
struct AdditionalSBC {
    QString code;
    std::optional<QString> name;
    std::optional<QString> sbcSubType;
    std::optional<std::int64_t> minRating;
    std::optional<std::int64_t> minChemistry;
    std::optional<QString> pack;
    std::optional<std::int64_t> cardId;
    std::optional<QString> sbcChildType;
    std::optional<std::int64_t> nationId, minPlayersNation;
    std::optional<std::int64_t> clubId, minPlayersClub;
    std::optional<std::int64_t> leaguedId, minPlayersLeague; // the key is spelled "leaguedId"
    std::optional<std::int64_t> minPlayersTotw;
    std::optional<std::int64_t> minChemistryPerPlayer;
    std::optional<std::vector<AdditionalSBC>> childrenSBCs;
    bool operator==(const AdditionalSBC&) const = default;
};

// A downloaded season objective group.
struct AdditionalObjective {
    QString code;
    std::optional<QString> name;
    std::optional<QString> desc;
    std::optional<QString> pack;
    std::optional<std::int64_t> cardId;
    std::optional<QString> type;
    std::optional<std::int64_t> xp;
    std::optional<std::int64_t> count;
    bool operator==(const AdditionalObjective&) const = default;
};

// One content package as stored on the device. Evolutions stay in their downloaded JSON form:
// the evolutions feature owns their records and decodes them.
struct UpgradeRequestPack {
    std::optional<std::int64_t> version;
    std::optional<QString> players;
    std::optional<QString> caption;
    std::optional<std::vector<std::int64_t>> informs;
    std::optional<std::vector<AdditionalSBC>> sbcs;
    std::optional<std::int64_t> seasonNum;
    std::optional<std::vector<AdditionalObjective>> objs;
    std::optional<QString> messageImg;
    std::optional<QString> messageLink;
    std::optional<nlohmann::json> evos;
    bool operator==(const UpgradeRequestPack&) const = default;
};

// A package with the card-kind look that came with it.
struct UpgradePack {
    std::optional<UpgradeRequestPack> upgradeRequestPack;
    std::optional<cards::AdditionalCardType> additionalCardType;
};

enum class CheckForUpdateStatus { upgrade, upToDate, error, cardsUpdating };

// Only set fields are written; decoding reads each key if present and throws nlohmann's errors
// for a value of the wrong type.
void to_json(nlohmann::json& j, const AdditionalSBC& sbc);
void from_json(const nlohmann::json& j, AdditionalSBC& sbc);
void to_json(nlohmann::json& j, const AdditionalObjective& objective);
void from_json(const nlohmann::json& j, AdditionalObjective& objective);
void to_json(nlohmann::json& j, const UpgradeRequestPack& pack);
void from_json(const nlohmann::json& j, UpgradeRequestPack& pack);

QByteArray encodeUpgradeRequestPack(const UpgradeRequestPack& pack);
// Throws ContentError for text that is no package.
UpgradeRequestPack decodeUpgradeRequestPack(const QByteArray& text);

// One package of the answer, read key by key: what it names to download and what it carries.
struct AnswerPackage {
    UpgradeRequestPack pack;                // version, players, caption, informs, sbcs, seasonNum, objs, evos
    std::optional<nlohmann::json> cardType; // the raw card-kind object
    std::optional<QString> bigCardFileName, miniCardFileName;
    std::optional<QString> messageImg;
    std::optional<QString> messageLink;
};

// Reads one element of "data". Throws ContentError for a missing or ill-typed required key
// ("version", "informs", "code" of a challenge or objective), a value of the wrong type under
// "cardType", "messageImg", "sbcs", "objs" or "evos" or inside a challenge or objective, a card
// kind without both image names ("Empty bigCardFileName or miniCardFileName"), an unsafe file
// name or an unsafe link.
AnswerPackage readAnswerPackage(const nlohmann::json& package);
AdditionalSBC decodeAdditionalSBC(const nlohmann::json& sbc);
AdditionalObjective decodeAdditionalObjective(const nlohmann::json& objective);
// The look from the card-kind object and the downloaded files; "Brak pliku w download: <name>"
// when an image is missing (the big card looked up first).
cards::AdditionalCardType decodeCardType(const nlohmann::json& cardType,
                                         const std::map<QString, QByteArray>& downloadedFiles);

// A name downloaded content may use for a file in the cloud bucket's root: letters, digits, ".",
// "_" and "-", starting with a letter or digit, at most 128 characters; never a path.
bool isSafeContentFileName(const QString& name);
// A link a message may open: an absolute https URL with a host and no user information.
bool isSafeContentLink(const QString& link);

inline constexpr qint64 kMaxContentImageBytes = 102400;
inline constexpr int kMaxContentImageSide = 4096;
// Checks a downloaded image before anything keeps it: at most 102400 bytes, a PNG or JPEG whose
// header states a size of at most 4096 pixels a side. Returns the fault, or nothing when sound.
// Screens decode the stored bytes with an allocation limit as well.
std::optional<QString> checkContentImage(const QByteArray& bytes);

} // namespace zorv::packs
