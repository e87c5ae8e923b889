#include "minigames/common/minigamescontext.h"

#include "base/random.h"
#include "squad/squadcontext.h"
#include "storage/stateservice.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QTimer>
#include <QUuid>

namespace zorv::minigames {

namespace {
MiniGamesContext* g_installed = nullptr;

MiniGamesContext& standAlone() {
    static MiniGamesContext context = [] {
        MiniGamesContext c;
        c.cardDao = squad::SquadContext::shared().cardDao;
        c.random = []() -> base::Random& {
            static base::Random random;
            return random;
        };
        c.systemRandom = [](int bound) {
            return bound > 0 ? int(QRandomGenerator::global()->bounded(bound)) : 0;
        };
        c.schedule = [](int delayMs, std::function<void()> step) {
            QTimer::singleShot(delayMs, std::move(step));
        };
        static storage::StateService state;
        c.stateService = &state;
        c.memoryFinished = [](std::int64_t) {};
        c.duelFinished = [](std::int64_t) {};
        c.checkDuelAchievements = [] {};
        c.onMemoryFinished = [](std::int64_t) {};
        c.on2048Finished = [](std::int64_t) {};
        c.isPlayerIdentified = [] { return false; };
        c.reportScore = [](const QString&, std::int64_t) {};
        c.showLeaderboard = [](const QString&) {};
        c.claimOnce = [](const QString& key, const rewards::RewardList& rewards) {
            return rewards::RewardLedger().claimOnce(key, rewards);
        };
        return c;
    }();
    return context;
}
} // namespace

MiniGamesContext& MiniGamesContext::shared() {
    return g_installed ? *g_installed : standAlone();
}

void MiniGamesContext::install(MiniGamesContext* context) {
    g_installed = context;
}

QString newGameKey(const QString& game) {
    return game + QLatin1Char(':') + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace zorv::minigames
