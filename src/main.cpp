#include "app/appdelegate.h"
#include "app/appmanager.h"
#include "app/rootviewmodel.h"
#include "art/artimageprovider.h"
#include "base/random.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "matchview/matchviewcontext.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "platform/interstitial.h"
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

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Zorv Games 25"));
    QGuiApplication::setOrganizationName(QStringLiteral("Zorv Games"));
    QGuiApplication::setApplicationVersion(QStringLiteral("25.0"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    zorv::ui::Fonts::ensureLoaded();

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
        club.environment = &zorv::storage::GameEnvironmentData::shared();
        zorv::club::ClubServices::install(club);
        zorv::cardviews::CardSource::useOwnedCardIds(
            [&am] { return am.cardService().collectOwnedCardIds(); });
    }

    // Objective toasts go to the app's toast queue.
    static zorv::seasons::OnTheFlyObjectiveToasts objectiveToasts(zorv::ui::OnTheFlyObservable::shared());
    zorv::app::AppManager::shared().objectiveDispatcher().setToasts(&objectiveToasts);

    zorv::app::SceneDelegate scene;
    QQmlApplicationEngine engine;
    QObject::connect(
        &engine, &QQmlApplicationEngine::objectCreationFailed, &app, [] { QCoreApplication::exit(1); },
        Qt::QueuedConnection);
    zorvSetupQmlEngine(engine);
    zorv::art::installImageProvider(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Zorv/App/Main.qml")));
    scene.sceneDidBecomeActive();
    return QGuiApplication::exec();
}
