// The game's start-up, shared by the executable and the tests that start the game for real.
#include "game.h"

#include "app/appdelegate.h"
#include "app/appmanager.h"
#include "app/rootviewmodel.h"
#include "app/savekeeper.h"
#include "app/startuperror.h"
#include "art/artimageprovider.h"
#include "base/random.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "matchview/matchviewcontext.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "platform/interstitial.h"
#include "proplayer/proplayercache.h"
#include "rewards/eventservice.h"
#include "rewards/rewardsqml.h"
#include "sbc/sbcmodels.h"
#include "seasons/objectivedispatch.h"
#include "seasons/qml/objectivetoasts.h"
#include "storage/gameenvironmentdata.h"
#include "ui/kitqml.h"
#include "ui/ontheflyobservable.h"
#include "zorv_qml_plugins.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>
#include <QtDebug>

#include <cstdlib>

void zorv::launchGame() {
    // Actions refused because the device is full say so over every screen.
    zorv::app::StorageToast::install();

    zorv::app::AppDelegate delegate;
    delegate.configureAtLaunch();
    // The challenge screens use the one challenge service the launch built.
    zorv::sbc::SBCScreens::install(&zorv::app::AppManager::shared().sbcService());
    zorv::app::installGameScreens();
    // The club screens and the card views work on the player's own club.
    {
        auto& am = zorv::app::AppManager::shared();
        zorv::club::ClubServices club;
        club.cardService = &am.cardService();
        club.cardDao = &am.cardDao();
        club.nationDao = &am.nationDao();
        club.leagueDao = &am.leagueDao();
        club.clubDao = &am.clubDao();
        club.myPacksDao = &am.myPacksDao();
        club.packDao = &am.packDao();
        club.environment = &zorv::storage::GameEnvironmentData::shared();
        club.checkCoinAchievements = [] {
            zorv::rewards::EventService::shared().checkAchievements(zorv::rewards::AchievementType::COINS);
        };
        club.proCard = []() -> zorv::cards::CardPtr {
            return zorv::proplayer::ProPlayerCache::shared().card();
        };
        zorv::club::ClubServices::install(club);
        zorv::cardviews::CardSource::useOwnedCardIds(
            [&am] { return am.cardService().collectOwnedCardIds(); });
    }
    // The reward items pay into the player's club, stored packs and balance; the reward screens
    // read the app state, the real-life player data and the leaderboards.
    {
        auto& am = zorv::app::AppManager::shared();
        zorv::rewards::RewardScreenServices rewards;
        rewards.rewards.myPacksDao = &am.myPacksDao();
        rewards.rewards.packDao = &am.packDao();
        rewards.rewards.cardService = &am.cardService();
        rewards.rewards.cardDao = &am.cardDao();
        rewards.stateService = &am.stateService();
        rewards.playerStats = [&am] { return &am.playerFutStatDao(); };
        zorv::rewards::installRewardScreens(rewards);
    }

    // Objective toasts go to the app's toast queue.
    static zorv::seasons::OnTheFlyObjectiveToasts objectiveToasts(zorv::ui::OnTheFlyObservable::shared());
    zorv::app::AppManager::shared().objectiveDispatcher().setToasts(&objectiveToasts);
}

int zorv::runGame(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zorv Games 25"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zorv Games"));
    QGuiApplication::setApplicationVersion(QStringLiteral("25.0"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    zorv::ui::Fonts::ensureLoaded();
    // From here on a stop (a damaged or full save, broken shipped data) shows the player why the
    // game cannot go on, and ends the process once read instead of making the game vanish.
    zorv::app::installStopScreen([] { std::_Exit(EXIT_FAILURE); });
    zorv::launchGame();

    zorv::app::SceneDelegate scene;
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    zorvSetupQmlEngine(engine);
    zorv::art::installImageProvider(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zorv/App/Main.qml")));
    scene.sceneDidBecomeActive();
    // The save is copied whole into its file on quitting, in the background and now and then.
    zorv::app::SaveKeeper keeper;
    return QGuiApplication::exec();
}
