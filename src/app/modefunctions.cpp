#include "app/modefunctions.h"

#include "app/appmanager.h"
#include "backend/backend.h"
#include "backend/store.h"
#include "cloud/backendapp.h"
#include "proplayer/proplayercache.h"
#include "sbc/sbcservice.h"

#include <QTimer>
#include <QtDebug>

namespace zorv::app {
namespace {
// A sweep on the game's backend: a timer of the UI thread, which every call of the game's
// backend runs on, until the mode goes with its backend.
void startDeviceSweep(backend::Backend& backend, modes::ModeSweep sweep) {
    auto* timer = new QTimer();
    timer->setInterval(static_cast<int>(sweep.plan.interval.count()));
    QObject::connect(timer, &QTimer::timeout, [&backend, sweep = std::move(sweep), timer] {
        const auto alive = sweep.alive.lock();
        if (!alive) {
            timer->deleteLater();
            return;
        }
        try {
            backend::runRetrying(backend.store(), [&] {
                if (backend.store().tryLockKey(sweep.plan.lockKey)) sweep.sweep();
            });
        } catch (const std::exception& e) {
            qWarning().noquote() << "sweep" << QString::fromStdString(sweep.plan.name)
                                 << "not run this round:" << e.what();
        }
    });
    timer->start();
}
} // namespace

modes::HostSetup gameHostSetup(const AppManager& app) {
    modes::HostSetup setup;
    // A lone player's friendly and league searches meet a generated opponent, so the online modes
    // play offline.
    setup.modes.online.generatedOpponentAfterMs = 6000;
    setup.modes.league.generatedOpponentAfterMs = 6000;
    // A switch for trying the market with a trader who lists cards of his own.
    setup.modes.market.marketMaker = qEnvironmentVariable("ZORV_MARKET_MAKER") == QLatin1String("1");

    modes::HostCatalogues& c = setup.catalogues;
    c.cards = &app.cardDao();
    c.nations = &app.nationDao();
    c.formations = &app.formationDao();
    c.evolutions = &app.evolutionManager();
    c.packs = &app.packDao();
    c.tournamentKinds = &app.tournamentDao();
    sbc::SBCService* challenges = &app.sbcService();
    c.isChallengeReward = [challenges](std::int64_t cardId) {
        return challenges->rewardCardIds().count(cardId) > 0;
    };
    // The pro player's own catalogues, as the device's readers of a rating use them.
    c.proCardReferences = app.proPlayerCache().cardReferences();
    return setup;
}

void installModeFunctions(const AppManager& app) {
    cloud::BackendApp::transport().installFunctions([setup = gameHostSetup(app)](backend::Backend& backend) {
        for (modes::ModeSweep& sweep : modes::registerModeFunctions(backend, setup))
            if (sweep.onDevice) startDeviceSweep(backend, std::move(sweep));
    });
}

} // namespace zorv::app
