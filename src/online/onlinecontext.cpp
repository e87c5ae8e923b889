#include "online/onlinecontext.h"

#include "storage/ledger.h"

namespace zorv::online {
namespace {
OnlineContext* g_installed = nullptr;
}

OnlineContext& OnlineContext::shared() {
    static OnlineContext empty;
    return g_installed ? *g_installed : empty;
}

void OnlineContext::install(OnlineContext* context) {
    g_installed = context;
}

EngineDependencies OnlineContext::engineDependencies() const {
    EngineDependencies d;
    d.cloud = cloud ? cloud() : nullptr;
    d.appVersion = appVersion;
    d.nextRand = nextRand;
    d.recordPlayedPlayer = [](const PlayedPlayer& met) { PlayedPlayerDao().savePlayedPlayer(met); };
    return d;
}

OwnSide OnlineContext::ownSide(std::int64_t savedSquadRating) const {
    OwnSide side;
    side.loginName = displayName ? displayName() : QString();
    side.badgeId = badgeId ? badgeId() : 0;
    const auto words = kit ? kit() : std::pair<std::int64_t, std::int64_t>{0, 0};
    side.kitId = words.first;
    side.kitCdId = words.second;
    side.savedSquadRating = savedSquadRating;
    return side;
}

std::shared_ptr<FirestoreFriendlyMatchConfig> OnlineContext::friendlyConfig() const {
    return std::make_shared<FirestoreFriendlyMatchConfig>(catalogues, evolutionInfos);
}

match::TeamSquad makeOwnFriendlyTeam(const OnlineContext& context, squad::SquadBuilderPtr squad,
                                     QString uid) {
    match::TeamSquad team;
    const OwnSide side = context.ownSide(0);
    team.teamName = side.loginName;
    team.badgeId = side.badgeId;
    team.squadBuilder = std::move(squad);
    team.kitId = side.kitId;
    team.kitCdId = side.kitCdId;
    team.tieBreakId = std::move(uid);
    return team;
}

match::TeamSquad makeOpponentTeam(const FriendlyDraftSimulationPlayer& opponent) {
    match::TeamSquad team;
    team.teamName = opponent.name;
    team.badgeId = opponent.badgeId;
    team.squadBuilder = opponent.squadBuilder;
    team.kitId = opponent.kitId;
    team.kitCdId = opponent.kitCdId;
    team.tieBreakId = opponent.uid;
    return team;
}

bool countOnlineMatchOnce(const QString& matchId, const std::function<void()>& report) {
    bool fresh = false;
    const QString key = QStringLiteral("online_match_") + matchId;
    const auto refused = storage::Ledger::run([&](storage::Connection& db) {
        if (storage::Counters::get(db, key) != 0) return;
        storage::Counters::set(db, key, 1);
        fresh = true;
        storage::Ledger::afterCommit(report);
    });
    return fresh && !refused;
}

} // namespace zorv::online
