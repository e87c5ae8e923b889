#pragma once

#include "match/matchrecords.h"
#include "online/onlinecloud.h"
#include "squad/squadbuilder.h"
#include "weekendleague/championsrecords.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::weekendleague {

// One attempt to play a league match: its queue entry and response document, the match and side,
// the listeners, the screen's callbacks and the once-only flags, so the screen hears of one outcome
// (failure, upgrade or finish) at most once and of the start at most once.
class ChampSimulationService {
public:
    using OnStart = std::function<void(const match::SimulationPlayer&, const ChampSimulationResultInfo&)>;
    using OnSignal = std::function<void()>;
    using OnText = std::function<void(const QString&)>;

    ChampSimulationService(std::shared_ptr<online::OnlineCloud> cloud, OnStart onStart, OnSignal onUpgrade,
                           OnSignal onFinish, OnText onFailed, OnText onProgress);

    std::optional<std::int64_t> randValue;
    std::optional<std::int64_t> matchNum;
    std::optional<QString> matchId;
    squad::SquadBuilderPtr squadBuilder;
    // "CResp"/<key>
    std::optional<QString> responseRef;
    std::optional<online::OnlineCloud::Token> responseRegistration;
    std::optional<online::OnlineCloud::Token> matchListenerRegistration;
    bool errorShown = false;
    bool matchStarted = false;

    // Removes both listeners and deletes the response document; safe to repeat.
    void stopAll();
    void failOnce(const QString& text);
    void signalUpgradeOnce();
    void signalFinishOnce();
    void startMatchOnce(const match::SimulationPlayer& opponent, const ChampSimulationResultInfo& info);
    void setQueueEntry(squad::SquadBuilderPtr squad, QString responseRef, std::int64_t rand);
    void stopQueueListener();
    void setMatch(std::int64_t num, QString matchId);
    void stopMatchListener();
    void reportProgress(const QString& text);
    bool isQueued() const { return responseRef.has_value() && responseRegistration.has_value(); }

private:
    std::shared_ptr<online::OnlineCloud> m_cloud;
    OnStart m_onStart;
    OnSignal m_onUpgrade;
    OnSignal m_onFinish;
    OnText m_onFailed;
    OnText m_onProgress;
};

} // namespace zorv::weekendleague
