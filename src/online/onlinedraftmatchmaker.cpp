/*
 * Runs the draft's opponent search by building a fresh engine per search, handing it the player's
 * squad and side, and translating its events into the draft's own callbacks. The engine stays in
 * m_engine once started, so a later cancel can reach it.
 */
#include "online/onlinedraftmatchmaker.h"

namespace zorv::online {

void OnlineDraftMatchmaker::searchDraftMatch(std::shared_ptr<squad::SquadBuilder> mySquad,
                                             const QString& displayName, Callbacks callbacks) {
    m_engine = std::make_unique<FirebaseDraftFriendlySimulationDao>(m_context.engineDependencies());
    // The rating has to be read before mySquad is moved into start below; a null squad counts as
    // 0.
    OwnSide side = m_context.ownSide(mySquad ? mySquad->rating() : 0);
    side.loginName = displayName;
    EngineCallbacks engine;
    // Both captures are copies, since the engine keeps this lambda and displayName is only a
    // reference parameter.
    engine.onMatchStart = [done = callbacks.onMatchStart,
                           displayName](const FriendlyDraftSimulationPlayer& opponent) {
        draft::DraftOpponent o;
        o.name = opponent.name.value_or(QString());
        o.badgeId = opponent.badgeId.value_or(0);
        o.squad = opponent.squadBuilder;
        o.kitId = opponent.kitId;
        o.kitCdId = opponent.kitCdId;
        o.seed = opponent.seed.value_or(0);
        o.tieBreakId = opponent.uid;
        o.ownTieBreakId = opponent.ownUid;
        o.ownName = opponent.ownName.value_or(displayName);
        if (done) done(o);
    };
    engine.onShouldUpgradeApp = callbacks.onUpgradeNeeded;
    engine.onFailedToStartMatch = [done = callbacks.onFailure](const QString&, const QString& message) {
        if (done) done(message);
    };
    engine.onProgress = callbacks.onProgress;
    m_engine->start(std::make_shared<FirestoreDraftMatchConfig>(m_context.catalogues), std::move(mySquad),
                    std::move(side), std::move(engine), RandomPlayer{});
}

void OnlineDraftMatchmaker::cancel() {
    // Before the first search there is no engine, so cancelling then does nothing.
    if (m_engine) m_engine->cancelSearch();
}

} // namespace zorv::online
