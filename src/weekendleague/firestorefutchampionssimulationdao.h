#pragma once

#include "online/onlinecloud.h"
#include "online/squadbuffers.h"
#include "weekendleague/champsimulationservice.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::weekendleague {

// What an attempt borrows; every member but `cloud` may stay empty.
struct ChampionsMatchDependencies {
    std::shared_ptr<online::OnlineCloud> cloud;
    // The app's version with its dots removed.
    std::int64_t appVersion = 0;
    // The catalogues the opponent's squad is rebuilt from.
    online::SquadCatalogues catalogues;
    // The evolution list of the sent squad.
    std::function<std::vector<std::int32_t>(const squad::SquadBuilder&)> evolutionBuffer;
    std::function<QString()> loginName;
    std::function<std::int64_t()> badgeId;
    std::function<std::pair<std::int64_t, std::int64_t>()> kit;
    // The app's random source, 0..999999: the presentation seed of the rebuilt match.
    std::function<std::int64_t()> nextRand;
    // Request ids of the mutating calls; empty: fresh document ids.
    std::function<QString()> newRequestId;
    // After the pairing, how long the match document may take before the attempt gives up.
    int matchTimeoutMs = 60000;
    // While queued, how long the attempt waits for a partner (the server keeps an entry 120 s).
    int searchTimeoutMs = 125000;
};

struct ChampionsMatchCallbacks {
    ChampSimulationService::OnStart onStart;
    ChampSimulationService::OnSignal onUpgrade;
    ChampSimulationService::OnSignal onFinish;
    ChampSimulationService::OnText onFailed;
    ChampSimulationService::OnText onProgress;
};

// One league match from play to the server's result: sign in, queue, wait for the pairing, send
// the squad, wait for the server's match and hand the screen the opponent and the match rebuilt
// from this side. Every match is played by the server.
class FirestoreFutChampionsSimulationDao {
public:
    explicit FirestoreFutChampionsSimulationDao(ChampionsMatchDependencies dependencies);
    ~FirestoreFutChampionsSimulationDao();
    FirestoreFutChampionsSimulationDao(const FirestoreFutChampionsSimulationDao&) = delete;
    FirestoreFutChampionsSimulationDao& operator=(const FirestoreFutChampionsSimulationDao&) = delete;

    // A new attempt (the previous one is cancelled).
    void start(squad::SquadBuilderPtr squad, ChampionsMatchCallbacks callbacks);
    // Leaves the queue while still queued; always stops the listeners. Reports nothing.
    void cancel();

    std::int64_t form() const { return m_form; }
    const std::optional<QString>& firestoreUid() const { return m_firestoreUid; }
    const std::shared_ptr<ChampSimulationService>& simulationService() const;

    // The rebuild of the league's card statuses from a queue answer's squad map, applied to the
    // squad's own inventory ids slot by slot.
    static void applySquadMap(const squad::SquadBuilder& squad,
                              const std::map<std::int64_t, std::int64_t>& squadMap);

    struct Attempt;

private:
    ChampionsMatchDependencies m_deps;
    std::shared_ptr<Attempt> m_attempt;
    std::int64_t m_form = 0;
    std::optional<QString> m_firestoreUid;
    std::optional<QString> m_loginName;
};

} // namespace zorv::weekendleague
