// The game's start-up, shared by the executable and the tests that start the game for real.
#include "game.h"

#include "app/appdelegate.h"
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/memorykeeper.h"
#include "app/rootviewmodel.h"
#include "app/savekeeper.h"
#include "app/startuperror.h"
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "base/random.h"
#include "cardviews/cardviewsqml.h"
#include "platform/interstitial.h"
#include "ui/kitqml.h"
#include "zorv_qml_plugins.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QUrl>
#include <QtDebug>

#include <cstdlib>

void zorv::launchGame() {
    // Actions refused because the device is full say so over every screen: the game's toast listens
    // before anything can be refused, and its screens find it once the graph is built. It lives as
    // long as the process, as the engine that shows it does.
    static auto* const toast = new zorv::app::StorageToast(nullptr);
    toast->listenForRefusals();

    zorv::app::AppDelegate delegate;
    delegate.configureAtLaunch();
    zorv::art::ArtPainter::shared().setMemoryLimit(zorv::app::MemoryKeeper::kPicturesInMemoryBytes);
    zorv::app::AppManager& graph = zorv::app::AppManager::shared();
    graph.screenServices().put(toast);
    graph.setModes(zorv::app::installGameModes(graph));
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
    // A save rebuilt from its log is said once, before the club shows.
    zorv::app::showSaveRebuiltNotice();
    zorv::app::showKeptClubNotices(zorv::app::AppManager::shared().defaults());

    zorv::app::SceneDelegate scene;
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    zorvSetupQmlEngine(engine);
    // The screens find their modes' contexts through the engine.
    zorv::base::ScreenServices::attach(engine, &zorv::app::AppManager::shared().screenServices());
    zorv::art::installImageProvider(engine);
    // Card photos and downloaded card looks, whichever card view draws first.
    zorv::cardviews::installCardPhotoProvider(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zorv/App/Main.qml")));
    scene.sceneDidBecomeActive();
    // The save is copied whole into its file on quitting, in the background and now and then.
    zorv::app::SaveKeeper keeper;
    // What closed screens leave is given back as the session goes on.
    zorv::app::MemoryKeeper memory(engine);
    return QGuiApplication::exec();
}
