/*
 * Gives a season screen one place to read progress and to claim rewards. Reads go to the service
 * or a DAO on every call, so nothing is cached here and a claim shows up only when the caller
 * reads again. Claims go through the ledger-backed claims object and pass purchases through the
 * wallet. Their results are reduced to a bool that is true for success alone, so the reason for a
 * refusal is lost here.
 */
#include "seasons/views/coreseasonscreenstore.h"

#include "seasons/objectivedispatch.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"

namespace zorv::seasons {

CoreSeasonScreenStore::CoreSeasonScreenStore(const SeasonsService& seasons, SeasonRewardLedger& ledger,
                                             packs::CoinWallet& wallet, std::function<bool(qint64)> knowsCard)
    : m_seasons(seasons)
    , m_claims(ledger)
    , m_wallet(wallet)
    , m_knowsCard(std::move(knowsCard)) {}

std::vector<SeasonReward> CoreSeasonScreenStore::track(int season) const {
    return SeasonsService::seasonRewards(season);
}

std::optional<qint64> CoreSeasonScreenStore::xp(int season) const {
    const auto xp = SeasonXPDao().getXP(season);
    // A missing value stays nullopt instead of becoming 0, so the caller can tell the two apart.
    return xp ? std::optional<qint64>(*xp) : std::nullopt;
}

std::set<std::int64_t> CoreSeasonScreenStore::claimedLevels(int season, bool paid) const {
    // The store follows the season's number: one line in "SeasonLevels", two in "SeasonPaid".
    if (SeasonsService::hasPaidLine(season)) return SeasonLevelsPaidDao().getClaimedLevels(season, paid);
    // Asking for the paid line of a one-line season gives an empty set without reading storage.
    return paid ? std::set<std::int64_t>{} : SeasonLevelsDao().getClaimedLevels(season);
}

bool CoreSeasonScreenStore::passBought(int season) const {
    return SeasonPaidPassDao().isPassBought(season);
}

std::optional<qint64> CoreSeasonScreenStore::mainCardId(int season) const {
    const qint64 id = SeasonsService::seasonMainCardId(season);
    // The check is optional: with an empty function, every id is accepted.
    if (m_knowsCard && !m_knowsCard(id)) return std::nullopt;
    return id;
}

// Copies progress into plain show structs, keeping the order of groups and objectives. Missing
// group XP becomes 0, and an absent reward leaves the field at its default.
std::vector<SeasonGroupShow> CoreSeasonScreenStore::groups(int season) const {
    std::vector<SeasonGroupShow> out;
    for (const auto& g : SeasonObjectivesService::loadGroupProgress(m_seasons, season)) {
        SeasonGroupShow show;
        show.groupCode = g->groupCodeText();
        show.name = g->nameText();
        show.description = g->descriptionText();
        show.xp = g->xp.value_or(0);
        if (g->rewardItem) show.reward = *g->rewardItem;
        show.claimed = g->claimed();
        for (const auto& o : g->objectives()) {
            const auto& def = *o->seasonObjective();
            SeasonObjectiveShow objective;
            objective.code = def.code;
            objective.name = def.name;
            objective.description = def.description;
            objective.xp = def.xp;
            objective.total = def.total;
            objective.count = o->count();
            objective.claimed = o->claimed();
            if (def.rewardItem) objective.reward = *def.rewardItem;
            show.objectives.push_back(std::move(objective));
        }
        out.push_back(std::move(show));
    }
    return out;
}

bool CoreSeasonScreenStore::claimLevel(int season, int level, bool paid) const {
    return m_claims.claimLevel(season, level, paid) == ClaimResult::Granted;
}

// Finds the objective by code across all groups of the season. The first match decides the result,
// even when its claim is refused, and an unknown code gives false without touching the ledger.
bool CoreSeasonScreenStore::claimObjective(int season, const QString& code) const {
    for (const auto& group : m_seasons.objectiveGroups(season))
        for (const auto& objective : group->objectives)
            if (objective->code == code)
                return m_claims.claimObjective(season, *objective) == ClaimResult::Granted;
    return false;
}

bool CoreSeasonScreenStore::claimGroup(int season, const QString& groupCode) const {
    for (const auto& group : m_seasons.objectiveGroups(season))
        if (group->groupCode == groupCode) return m_claims.claimGroup(season, *group) == ClaimResult::Granted;
    return false;
}

bool CoreSeasonScreenStore::buyPass(int season) const {
    return SeasonClaims::buyPass(season, m_wallet) == PassPurchase::Bought;
}

} // namespace zorv::seasons
