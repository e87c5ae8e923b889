#pragma once

#include "sbc/requirement.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::sbc {

// What a challenge pays. Paying it belongs to the packs and club features; this module only
// names the reward and hands it to the claimer the application wires in (sbcservice.h).
struct RewardItem {
    enum class Kind { Pack, Card, Coins };
    Kind kind = Kind::Pack;
    QString packCode;
    std::int64_t cardId = 0;
    bool forceTrueName = false;
    std::int64_t coins = 0;

    static RewardItem pack(const QString& code) { return {Kind::Pack, code, 0, false, 0}; }
    static RewardItem card(std::int64_t id, bool forceTrueName = false) {
        return {Kind::Card, {}, id, forceTrueName, 0};
    }
    static RewardItem coinsReward(std::int64_t amount) { return {Kind::Coins, {}, 0, false, amount}; }
    bool isCard() const { return kind == Kind::Card; }
    bool isPack() const { return kind == Kind::Pack; }
    // The picture name the screens show: the pack's shield image, the card id, or the coins picture.
    bool operator==(const RewardItem&) const = default;
};

enum class SBCBuilderType { SINGLE, PARENT, CHILD };
enum class SBCSubType { PLAYERS, EVENT, POTM, OTHERS };
enum class SBCChildType { OVERALL, NATION, CLUB, LEAGUE, TOTW, NUMBER };

inline constexpr SBCSubType kAllSubTypes[] = {SBCSubType::PLAYERS, SBCSubType::EVENT, SBCSubType::POTM,
                                              SBCSubType::OTHERS};
QString toString(SBCSubType type);
QString toString(SBCChildType type);
std::optional<SBCSubType> subTypeFromString(const QString& text);
std::optional<SBCChildType> childTypeFromString(const QString& text);

class RequirementsBag;

// One challenge: a single one, a group (it has childSBCs) or a member of a group. Equal by code.
class SquadBuilderChallange {
public:
    std::optional<QString> code;
    std::optional<QString> name;
    std::optional<QString> nameResId;
    bool reusable = false;
    bool adReusable = false;
    std::optional<RewardItem> rewardItem;
    std::optional<std::int64_t> clubId;
    std::optional<std::int64_t> nationId;
    std::optional<std::int64_t> leagueId;
    std::optional<std::int64_t> overall;
    std::optional<std::int64_t> shieldNumber;
    std::optional<SBCSubType> sbcSubType;
    std::vector<SBCRequirementPtr> requirements;
    std::shared_ptr<RequirementsBag> childSBCs;
    std::optional<std::int64_t> tournamentNum;
    std::optional<std::vector<cards::CardType>> allowedCards;
    std::optional<bool> allowedCardsCrossed;
    std::optional<QString> tournamentName;
    std::optional<QString> tournamentCardImg;
    // Not shown by the lists; kept so a detail view can show the text the builder set.
    std::optional<QString> description;

    // The literal name, else the key through the default table and then "LocalizableSBC", else "-".
    QString displayName() const;
    bool isGroup() const { return childSBCs != nullptr; }

    struct Status {
        QString description;
        bool finished = false;
        bool operator==(const Status&) const = default;
    };
    // Every requirement in order, each evaluated even after one fails.
    std::vector<Status> requirementStatuses(const squad::SquadBuilder& squad) const;
    bool allRequirementsFulfilled(const squad::SquadBuilder& squad) const;

    bool operator==(const SquadBuilderChallange& other) const { return code == other.code; }
};

using ChallengePtr = std::shared_ptr<SquadBuilderChallange>;

struct ChallengeHash {
    size_t operator()(const SquadBuilderChallange& c) const;
};

// Challenges by code and in the order they were added.
class RequirementsBag {
public:
    void add(const QString& code, ChallengePtr challenge);
    // An absent code stops the application.
    const ChallengePtr& get(const QString& code) const;
    bool contains(const QString& code) const { return m_values.contains(code); }
    int count() const { return int(m_list.size()); }
    const std::vector<ChallengePtr>& all() const { return m_list; }
    const std::vector<ChallengePtr>& list() const { return m_list; }
    const QHash<QString, ChallengePtr>& values() const { return m_values; }
    // The other bag's challenges go to the front, in their order; their codes now answer with them.
    void addAll(const RequirementsBag& other);

private:
    QHash<QString, ChallengePtr> m_values;
    std::vector<ChallengePtr> m_list;
};

using RequirementsBagPtr = std::shared_ptr<RequirementsBag>;

} // namespace zorv::sbc
