#pragma once

#include "packs/additionalcontent.h"
#include "packs/packevents.h"
#include "seasons/seasonobjective.h"
#include "seasons/seasonsservice.h"

#include <QSet>

#include <functional>
#include <map>
#include <optional>

namespace zorv::cards {
class NationDao;
class LeagueDao;
class ClubDao;
class CardLookupProvider;
} // namespace zorv::cards

namespace zorv::seasons {

enum class SeasonObjectivesBuilderType : std::uint8_t {
    NATION_FRIENDLY_WIN,
    LEAGUE_FRIENDLY_WIN,
    FORWARD_GOALS,
    MIDFIELDER_GOALS,
    DEFENDER_GOALS,
    FUT_QUIZ,
    WINGER_GOALS,
    SILVER_MATCHES
};
// Exact, case-sensitive raw values.
std::optional<SeasonObjectivesBuilderType> builderTypeFromRaw(const QString& raw);
QString builderTypeRaw(SeasonObjectivesBuilderType type);
// The objective code suffix of a kind ("_nation", "_forward", ...).
QString builderTypeSuffix(SeasonObjectivesBuilderType type);

// Turns one downloaded definition into a card-reward group with one objective.
class SeasonObjectivesBuilder {
public:
    SeasonObjectivesBuilder(const cards::NationDao* nationDao, const cards::LeagueDao* leagueDao,
                            const cards::ClubDao* clubDao,
                            const cards::CardLookupProvider& cardLookupProvider, QString code,
                            SeasonRewardItemPtr rewardItem, SeasonRewardItemPtr rewardItemChild,
                            SeasonObjectivesBuilderType type, std::int64_t count);

    SeasonObjectivesBuilder& withName(const QString& name);
    SeasonObjectivesBuilder& withDescription(const QString& description);
    // Whether the start-up version check has passed (until then the player name is left out).
    SeasonObjectivesBuilder& withVersionCheckPassed(bool passed);

    // Throws base::RuntimeError "rewardItem is not CardRewardItem" or "card == nil"; changes nothing.
    SeasonObjectiveGroupPtr build() const;
    packs::AdditionalObjective buildAdditionalObjective() const;

private:
    const cards::NationDao* m_nationDao;
    const cards::LeagueDao* m_leagueDao;
    const cards::ClubDao* m_clubDao;
    const cards::CardLookupProvider& m_cards;
    QString m_code;
    SeasonRewardItemPtr m_rewardItem;
    SeasonRewardItemPtr m_rewardItemChild;
    SeasonObjectivesBuilderType m_type;
    std::optional<QString> m_description;
    std::optional<QString> m_name;
    std::int64_t m_count;
    bool m_versionCheckPassed = true;
};

// The seasons' side of a content package's objective list. `check` builds every group of the
// package before anything changes and refuses the whole list (packs::ContentError) when one record
// cannot be built or its codes collide with a built-in, a daily or an earlier package's code.
// Applying the same record again is not a collision: it is added once.
class SeasonObjectivesContentSink final : public packs::ContentObjectivesSink {
public:
    SeasonObjectivesContentSink(
        SeasonsService& seasons, const cards::CardLookupProvider& cards,
        const cards::NationDao* nations = nullptr, const cards::LeagueDao* leagues = nullptr,
        const cards::ClubDao* clubs = nullptr,
        std::function<bool()> versionCheckPassed = [] { return true; });

    void check(std::int64_t seasonNum, const std::vector<packs::AdditionalObjective>& records) override;
    void add(std::int64_t seasonNum, const std::vector<packs::AdditionalObjective>& records) override;

private:
    SeasonObjectiveGroups buildAll(std::int64_t seasonNum,
                                   const std::vector<packs::AdditionalObjective>& records,
                                   std::vector<packs::AdditionalObjective>* fresh) const;

    SeasonsService& m_seasons;
    const cards::CardLookupProvider& m_cards;
    const cards::NationDao* m_nations;
    const cards::LeagueDao* m_leagues;
    const cards::ClubDao* m_clubs;
    std::function<bool()> m_versionCheckPassed;
    // Every record added so far, by group code, with the codes it took.
    struct Added {
        std::int64_t seasonNum;
        packs::AdditionalObjective record;
    };
    std::map<QString, Added> m_added;
    QSet<QString> m_takenCodes;
};

} // namespace zorv::seasons
