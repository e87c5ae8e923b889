/*
 * Holds the state of one attempt at a league match and passes its outcome to the screen's
 * callbacks. Failure, upgrade and finish share the errorShown flag, so the first of them silences
 * the others, while the start has a flag of its own. The stop methods clear what they remove,
 * which makes repeated calls harmless.
 */
#include "weekendleague/champsimulationservice.h"
#include "weekendleague/championslog.h"

#include <QDebug>

namespace zorv::weekendleague {

ChampSimulationService::ChampSimulationService(std::shared_ptr<online::OnlineCloud> cloud, OnStart onStart,
                                               OnSignal onUpgrade, OnSignal onFinish, OnText onFailed,
                                               OnText onProgress)
    : m_cloud(std::move(cloud))
    , m_onStart(std::move(onStart))
    , m_onUpgrade(std::move(onUpgrade))
    , m_onFinish(std::move(onFinish))
    , m_onFailed(std::move(onFailed))
    , m_onProgress(std::move(onProgress)) {}

void ChampSimulationService::stopAll() {
    stopQueueListener();
    stopMatchListener();
}

// The flag is set and the listeners are gone before the callback runs, so a callback that calls
// back into the service finds it already stopped.
void ChampSimulationService::failOnce(const QString& text) {
    if (errorShown) return;
    errorShown = true;
    stopAll();
    if (m_onFailed) m_onFailed(text);
}

void ChampSimulationService::signalUpgradeOnce() {
    if (errorShown) return;
    errorShown = true;
    if (m_onUpgrade) m_onUpgrade();
}

void ChampSimulationService::signalFinishOnce() {
    if (errorShown) return;
    errorShown = true;
    if (m_onFinish) m_onFinish();
}

void ChampSimulationService::startMatchOnce(const match::SimulationPlayer& opponent,
                                            const ChampSimulationResultInfo& info) {
    if (matchStarted) {
        qCInfo(lc::weekendleague) << "Callback opponent squad - message already sent";
        return;
    }
    matchStarted = true;
    // The flag is set first, so a second finished snapshot arriving during the callback does not
    // start the match again.
    if (m_onStart) m_onStart(opponent, info);
}

void ChampSimulationService::setQueueEntry(squad::SquadBuilderPtr squad, QString ref, std::int64_t rand) {
    squadBuilder = std::move(squad);
    responseRef = std::move(ref);
    randValue = rand;
}

// The listener goes before the document is deleted, so the deletion is not reported to it.
void ChampSimulationService::stopQueueListener() {
    if (responseRegistration) m_cloud->removeListener(*responseRegistration);
    responseRegistration.reset();
    if (responseRef) m_cloud->deleteDocument(*responseRef);
    responseRef.reset();
}

void ChampSimulationService::setMatch(std::int64_t num, QString id) {
    matchNum = num;
    matchId = std::move(id);
}

void ChampSimulationService::stopMatchListener() {
    if (matchListenerRegistration) m_cloud->removeListener(*matchListenerRegistration);
    matchListenerRegistration.reset();
}

void ChampSimulationService::reportProgress(const QString& text) {
    if (m_onProgress) m_onProgress(text);
}

} // namespace zorv::weekendleague
