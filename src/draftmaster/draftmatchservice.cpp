/*
 * Keeps the state of one ranked search and makes sure that its start and its result are each
 * handed out once. The opponent, formation and drawer are stored first, then startMatch passes
 * them on. The result and its handler may come in either order: the setter called second does the
 * delivery, guarded by a flag both setters share.
 */
#include "draftmaster/draftmatchservice.h"
#include "draftmaster/draftmasterlog.h"

#include "base/logging.h"

#include <QDebug>

namespace zorv::draftmaster {

void DraftMatchService::stopListeners() {
    stopResponseListener();
    m_matchListenerRegistration.remove();
}

void DraftMatchService::stopResponseListener() {
    // The listener goes first, so that the deletion below is not reported back to it.
    m_responseRegistration.remove();
    if (m_responseRef && m_responseRef->deleteDocument) {
        // Deleted once: a second stop has nothing left to delete.
        auto deleteDocument = std::move(m_responseRef->deleteDocument);
        // Emptied before the call, so a nested stop finds no closure; the id stays readable.
        m_responseRef->deleteDocument = nullptr;
        deleteDocument();
    }
}

void DraftMatchService::startMatch() {
    if (m_matchStarted) return;
    // Latched before the check below: a call made before the callback, opponent, formation and
    // drawer are set uses up the one start.
    m_matchStarted = true;
    if (m_startGameCallback && m_opponentPlayer && m_formation && m_oneDraftDrawer)
        m_startGameCallback->onStartMatch(*m_opponentPlayer, *m_formation, *m_oneDraftDrawer);
}

void DraftMatchService::setOpponentSquadCallBack(OpponentSquadCallBack callBack) {
    m_opponentSquadCallBack = std::move(callBack);
    if (!m_finishMatchInfo) return;
    if (m_lastMessageSent) {
        qCInfo(lc::draftmaster).noquote() << "Callback opponent squad - message already sent";
        return;
    }
    m_lastMessageSent = true;
    if (m_opponentSquadCallBack) m_opponentSquadCallBack(*m_finishMatchInfo);
}

void DraftMatchService::setFinishMatchInfo(const FinishMatchInfo& info) {
    m_finishMatchInfo = info;
    if (m_lastMessageSent) {
        qCInfo(lc::draftmaster).noquote() << "Callback opponent squad - message already sent";
        return;
    }
    if (!m_opponentSquadCallBack) return;
    m_lastMessageSent = true;
    m_opponentSquadCallBack(info);
}

void DraftMatchService::setResponse(ResponseRef ref, std::shared_ptr<StartGameCallBack> callback) {
    m_responseRef = std::move(ref);
    m_startGameCallback = std::move(callback);
}

void DraftMatchService::setOpponent(const std::optional<DraftMasterPlayer>& opponent,
                                    const QString& formation, std::int64_t seed) {
    if (!opponent) return;
    m_opponentPlayer = opponent;
    m_formation = formation;
    m_seed = seed;
}

void DraftMatchService::reportProgress(const QString& message) {
    if (m_startGameCallback) m_startGameCallback->onProgress(message);
}

} // namespace zorv::draftmaster
