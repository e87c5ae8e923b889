/*
 * Declares how challenges are defined: a factory makes builders, a builder gathers settings, and a
 * collector receives what build() produces. The factory gives its builders the same collector and
 * catalogues. Settings sit in public fields because the collector is handed the builder along with
 * the finished challenge. Nothing here owns the collector or the catalogues, so both must outlive
 * the factory and the builders.
 */
#pragma once

#include "sbc/challenge.h"

#include <map>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::sbc {

class SBCBuilder;

// Receives every challenge a builder builds and registers it.
class SBCCollector {
public:
    virtual ~SBCCollector() = default;
    // parentBag is null for a challenge built with the default argument and the group's bag for a
    // child. addElevenPlayers is true when the builder's player count is 11. The call comes before
    // the challenge's own children are built.
    virtual void collect(const SBCBuilder& builder, RequirementsBag* parentBag, const ChallengePtr& challenge,
                         bool addElevenPlayers) = 0;
};

// The catalogues every builder names challenges from.
struct SBCCatalogues {
    // Being references, these make the struct, and any builder holding it, copyable but not
    // assignable.
    const cards::NationDao& nationDao;
    const cards::LeagueDao& leagueDao;
    const cards::ClubDao& clubDao;
    const cards::CardLookupProvider& cardLookupProvider;
};

// Fluent writer of one challenge definition; each operation returns the same builder.
class SBCBuilder {
public:
    SBCBuilder(SBCCatalogues catalogues, SBCCollector& collector);

    SBCBuilder& minLeague(std::int64_t leagueId, std::int64_t count);
    SBCBuilder& minNation(std::int64_t nationId, std::int64_t count);
    SBCBuilder& minClub(std::int64_t clubId, std::int64_t count);
    SBCBuilder& minTotw(std::int64_t count);
    SBCBuilder& minChemistryPerPlayer(std::int64_t points);
    SBCBuilder& exactlyRare(std::int64_t count);
    SBCBuilder& exactlyBronze();
    SBCBuilder& exactlySilver();
    SBCBuilder& exactlyGold();
    SBCBuilder& minTotwAndFutChampions(std::int64_t count);
    SBCBuilder& children(std::vector<SBCBuilder> builders);
    SBCBuilder& description(const QString& text);
    SBCBuilder& nameResId(const QString& text);
    SBCBuilder& minRare(std::int64_t count);
    SBCBuilder& minDifferentClubs(std::int64_t count);
    SBCBuilder& sameLeagueMax(std::int64_t count);
    SBCBuilder& sameClubMax(std::int64_t count);
    SBCBuilder& exactlyPlayers(std::int64_t count);
    SBCBuilder& name(const QString& text);
    SBCBuilder& exactlyCardType(cards::CardType type, std::int64_t count);
    SBCBuilder& exactlyCardTypeOnly(cards::CardType type, std::int64_t count);
    SBCBuilder& requirement(SBCRequirementPtr requirement);
    // Builds, registers and returns the challenge; a group's children go into its own bag.
    ChallengePtr build(RequirementsBag* parentBag = nullptr) const;

    // Builder state, read by the collector and the import of downloaded challenges.
    std::optional<QString> code;
    // While unset, a root challenge can take its reward card's name in build(); an empty string
    // prevents that.
    std::optional<QString> nameText;
    std::optional<SBCSubType> subType;
    std::optional<std::int64_t> overall;
    std::optional<std::int64_t> chemistry;
    std::optional<RewardItem> rewardItem;
    // Holds the rules added by calls. Those for rating, chemistry and player count appear just in
    // the built challenge.
    std::vector<SBCRequirementPtr> requirements;
    std::int64_t exactlyPlayersCount = 11;
    std::optional<QString> descriptionText;
    std::optional<SBCBuilderType> sbcBuilderType;
    // Read while the min calls and exactlyCardType run, so set it before them.
    std::optional<SBCChildType> childType;
    std::optional<std::int64_t> leagueId, nationId, clubId, shieldNumber;
    // Ids from the most recent min call of each kind, despite the names.
    std::optional<std::int64_t> firstLeagueId, firstNationId, firstClubId;
    std::optional<std::int64_t> minPlayersNation, minPlayersClub, minPlayersLeague, minPlayersTotw,
        minChemistryPerPlayerValue;
    // A vector of the enclosing, still incomplete class is allowed here since C++17.
    std::optional<std::vector<SBCBuilder>> childBuilders;

private:
    SBCCatalogues m_catalogues;
    // Not owned. It is set from a reference, so build() uses it without a null test.
    SBCCollector* m_collector;
};

// Makes builders that share the catalogues and the collector.
class SBCBuilderFactory {
public:
    SBCBuilderFactory(SBCCollector& collector, SBCCatalogues catalogues)
        : m_collector(collector)
        , m_catalogues(catalogues) {}

    SBCBuilder makeSingle(const QString& code, std::optional<SBCSubType> subType,
                          std::optional<std::int64_t> overall, std::optional<std::int64_t> chemistry,
                          RewardItem reward) const;
    SBCBuilder makeParent(const QString& code, std::optional<SBCSubType> subType, RewardItem reward) const;
    SBCBuilder makeChild(const QString& code, std::optional<std::int64_t> overall,
                         std::optional<std::int64_t> chemistry, RewardItem reward,
                         std::optional<SBCChildType> childType) const;
    // The typed helpers take plain integers for overall and chemistry; pass 0 for no limit.
    SBCBuilder makeNationChild(std::int64_t nationId, std::int64_t count, const QString& code,
                               std::int64_t overall, std::int64_t chemistry, RewardItem reward) const;
    SBCBuilder makeLeagueChild(std::int64_t leagueId, std::int64_t count, const QString& code,
                               std::int64_t overall, std::int64_t chemistry, RewardItem reward) const;
    SBCBuilder makeClubChild(std::int64_t clubId, std::int64_t count, const QString& code,
                             std::int64_t overall, std::int64_t chemistry, RewardItem reward) const;
    SBCBuilder makeTotwChild(std::int64_t count, const QString& code, std::int64_t overall,
                             std::int64_t chemistry, RewardItem reward) const;
    // Refers to the factory's own member, so copy the struct if it is needed after the factory is
    // gone.
    const SBCCatalogues& catalogues() const { return m_catalogues; }

private:
    SBCBuilder make(SBCBuilderType type, const QString& code, RewardItem reward) const;
    SBCCollector& m_collector;
    SBCCatalogues m_catalogues;
};

} // namespace zorv::sbc
