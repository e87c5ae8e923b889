#pragma once

#include "cards/card.h"
#include "evolutions/evolutionutils.h"
#include "online/proentry.h"
#include "squad/squadbuilder.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}
namespace zorv::squad {
class FormationDao;
}

namespace zorv::online {

// The evolutions of the player's owned cards by inventory id.
using EvolutionInfos = std::map<std::int64_t, evolutions::CardEvolutionInfo>;

// What decoding a received squad looks up: the catalogue, the formations and the evolution
// definitions (both devices hold the same ones), and the maker of the pro cards a match carries
// as the server rated them (empty: a match builds none).
struct SquadCatalogues {
    const cards::CardLookupProvider* cards = nullptr;
    const squad::FormationDao* formations = nullptr;
    const evolutions::EvolutionsManager* evolutions = nullptr;
    ProCardOfEntry proCard;
};

// The evolution list that travels beside a friendly squad's card ids: per evolved owned starter,
// in slot order, {slot, overall, last level, k, k evolution ids}.
std::vector<std::int32_t> buildEvolutionBuffer(const squad::SquadBuilder& squad, const EvolutionInfos& infos);
// Whether every entry lies inside the list, with a count of zero or more and a starter slot. A list
// that is not is applied not at all.
bool isEvolutionBufferWellFormed(const std::vector<std::int32_t>& values);
// Rebuilds each listed starter from its catalogue card and the listed evolutions. Entries on an
// empty slot or on a card the catalogue lacks are skipped. False (nothing changed) for a list that
// is not well formed.
bool applyEvolutionBuffer(const SquadCatalogues& catalogues, const std::vector<std::int32_t>& values,
                          squad::SquadBuilder& squad);

// A squad buffer taken apart without looking anything up; nothing when it is shorter than its
// fixed part, names a formation of no characters, or (draft) is not exactly its length.
struct ParsedSquadBuffer {
    QString formation;
    std::int64_t managerId = 0;
    std::vector<std::int32_t> cardIds;
    // Friendly buffers only: the evolution values, absent when the tail is not whole integers.
    std::optional<std::vector<std::int32_t>> evolutions;
};
std::optional<ParsedSquadBuffer> parseFriendlyBuffer(const QByteArray& bytes);
std::optional<ParsedSquadBuffer> parseDraftBuffer(const QByteArray& bytes);

// The badge a team made by the server wears: the club most of its starters play for (on a tie, the
// club that got there first), so the badge is one the catalogue has; 0 without starters.
std::int64_t generatedTeamBadge(const squad::SquadBuilder& squad);

// The two encoders: nothing when a needed slot is empty, the formation name is not 1..255 ASCII
// characters, or an id does not fit 32 signed bits.
std::optional<QByteArray> encodeFriendlySquad(const squad::SquadBuilder& squad, const EvolutionInfos& infos);
std::optional<QByteArray> encodeDraftSquad(const squad::SquadBuilder& squad);
// The decoders: nothing for a malformed buffer or an unknown formation. In a friendly buffer an
// unknown id becomes the opponent's pro-player card when one is given, else an empty slot.
squad::SquadBuilderPtr decodeFriendlySquad(const SquadCatalogues& catalogues, const QByteArray& bytes,
                                           const cards::CardPtr& opponentProCard);
squad::SquadBuilderPtr decodeDraftSquad(const SquadCatalogues& catalogues, const QByteArray& bytes);

// The server's check of a squad a side sends: well formed, known formation and card ids when the
// catalogues are given, and evolutions that exist, are listed once and stop within their levels.
// Empty when it may be played; else why not.
enum class SquadKind { Friendly, Draft };
// A friendly squad may hold the sender's pro card (id -1) once; a draft squad never.
std::optional<QString> squadBufferFault(SquadKind kind, const QByteArray& bytes,
                                        const SquadCatalogues& catalogues);
// How many starters of a friendly buffer are the pro card; 0 for a buffer that does not parse.
int friendlyProSlots(const QByteArray& bytes);

// One kind of online match: its cloud collections, its queue functions and how its squad travels.
class FirestoreMatchConfig {
public:
    virtual ~FirestoreMatchConfig() = default;
    virtual SquadKind kind() const = 0;
    virtual QString responseCollection() const = 0;
    virtual QString matchCollection() const = 0;
    QString invitationsCollection() const { return QStringLiteral("Invitations"); }
    QString invitationsSubcollection() const { return QStringLiteral("Friendly"); }
    virtual QString queueFunction() const = 0;
    virtual QString cancelQueueFunction() const = 0;
    virtual std::optional<QByteArray> encodeSquad(const squad::SquadBuilder& squad) const = 0;
    virtual squad::SquadBuilderPtr decodeSquad(const QByteArray& bytes,
                                               const cards::CardPtr& proCard) const = 0;
    // The pro card a match document's entry stands for; null where the kind carries none.
    virtual cards::CardPtr proCardOf(const nlohmann::json& entry) const = 0;
    virtual bool isSquadComplete(const squad::SquadBuilder& squad) const = 0;
};

class FirestoreFriendlyMatchConfig : public FirestoreMatchConfig {
public:
    FirestoreFriendlyMatchConfig(SquadCatalogues catalogues, std::function<EvolutionInfos()> evolutionInfos)
        : m_catalogues(catalogues)
        , m_evolutionInfos(std::move(evolutionInfos)) {}
    SquadKind kind() const override { return SquadKind::Friendly; }
    QString responseCollection() const override { return QStringLiteral("FResp"); }
    QString matchCollection() const override { return QStringLiteral("FMatch"); }
    QString queueFunction() const override { return QStringLiteral("addToQueueFriendly"); }
    QString cancelQueueFunction() const override { return QStringLiteral("cancelAddToQueueFriendly"); }
    std::optional<QByteArray> encodeSquad(const squad::SquadBuilder& squad) const override;
    squad::SquadBuilderPtr decodeSquad(const QByteArray& bytes,
                                       const cards::CardPtr& proCard) const override {
        return decodeFriendlySquad(m_catalogues, bytes, proCard);
    }
    cards::CardPtr proCardOf(const nlohmann::json& entry) const override {
        return proCardOfEntry(m_catalogues.proCard, entry);
    }
    bool isSquadComplete(const squad::SquadBuilder& squad) const override { return squad.startersComplete(); }

private:
    SquadCatalogues m_catalogues;
    std::function<EvolutionInfos()> m_evolutionInfos;
};

class FirestoreDraftMatchConfig : public FirestoreMatchConfig {
public:
    explicit FirestoreDraftMatchConfig(SquadCatalogues catalogues)
        : m_catalogues(catalogues) {}
    SquadKind kind() const override { return SquadKind::Draft; }
    QString responseCollection() const override { return QStringLiteral("DResp"); }
    QString matchCollection() const override { return QStringLiteral("DMatch"); }
    QString queueFunction() const override { return QStringLiteral("addToQueryDraft"); }
    QString cancelQueueFunction() const override { return QStringLiteral("cancelAddToQueryDraft"); }
    std::optional<QByteArray> encodeSquad(const squad::SquadBuilder& squad) const override {
        return encodeDraftSquad(squad);
    }
    squad::SquadBuilderPtr decodeSquad(const QByteArray& bytes, const cards::CardPtr&) const override {
        return decodeDraftSquad(m_catalogues, bytes);
    }
    cards::CardPtr proCardOf(const nlohmann::json&) const override { return nullptr; }
    bool isSquadComplete(const squad::SquadBuilder& squad) const override {
        return squad.isFull() && squad.manager() != nullptr;
    }

private:
    SquadCatalogues m_catalogues;
};

} // namespace zorv::online
