// Starts the game as its executable does, on the folder it is given, for the start-up tests.
//
//   startup_driver play <home>          the game's launch once, then a little play through its
//                                       services (the starter gift, a paid pack, coins, a sign-in
//                                       to the online backend); exits 0
//   startup_driver session <home>       the game itself, as a player runs it: its window, a paid
//                                       pack bought once it shows (prints "bought <coins>"), then
//                                       running until it is told to quit (SIGTERM, SIGINT) or its
//                                       window is closed ("close" on standard input); "background"
//                                       on standard input sends it to the background (prints
//                                       "backgrounded")
//   startup_driver gift <home>          the game's launch on a new home, then the first screen's
//                                       starter gift on a device that has just filled up, and again at
//                                       the main menu once space is freed; prints what the player has
//                                       and was told after each
//   startup_driver start <home> [full|full-index-maps|read-only]
//                                       the game's own start-up (on a device with no space left, or
//                                       one that refuses every write). When the stop screen shows, prints
//                                       each of its texts as "notice <name>: <text>" and closes it as a
//                                       player would; when the game's window shows instead, prints "running"
//                                       and quits. The notice of a rebuilt save before it is printed
//                                       as "rebuilt <name>: <text>" and closed, that of a club kept
//                                       aside as "kept <name>: <text>".
//   startup_driver start <home> kill-at-<n>
//                                       the same, ended before the n-th step of a rebuild of the save
//                                       (prints "killed at step <n>"), as a crash or a power cut
#include "../fixtures/storage/devicefaults.h"
#include "game.h"

#include "app/appdelegate.h"
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "app/rootviewmodel.h"
#include "cloud/backendapphelpers.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/qml/packopening.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace zorv;

namespace {

// The paid pack of 10,000 coins or less whose code sorts first, so every run plays the same.
packs::PackPtr cheapestNamedPaidPack() {
    packs::PackPtr paid;
    QString paidCode;
    for (const auto& [code, pack] : app::AppManager::shared().packDao().map) {
        if (!pack || !pack->price || *pack->price <= 0 || *pack->price > 10000) continue;
        if (paid && code >= paidCode) continue;
        paid = pack;
        paidCode = code;
    }
    return paid;
}

bool g_watch = false;

void print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void collectTexts(QQuickItem* item, const QString& prefix = QStringLiteral("notice")) {
    const QString name = item->objectName();
    if (name.startsWith(QLatin1String("notice")) && item->isVisible())
        print(prefix + " " + name + ": " + item->property("text").toString());
    for (QQuickItem* child : item->childItems())
        collectTexts(child, prefix);
}

// Looks at the windows as a player would: the stop screen, or the game.
void watchWindows() {
    if (!g_watch) return;
    auto* timer = new QTimer(QCoreApplication::instance());
    auto* since = new QElapsedTimer();
    since->start();
    QObject::connect(timer, &QTimer::timeout, [timer, since] {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (!w->isVisible() || !w->isExposed()) continue;
            auto* quick = qobject_cast<QQuickWindow*>(w);
            // The notice of a rebuilt save is read and closed, and the game goes on.
            // ZORV_SHOTS=<folder> keeps a picture of each notice as the player saw it.
            const QString shots = qEnvironmentVariable("ZORV_SHOTS");
            if (!shots.isEmpty() && quick && !w->objectName().isEmpty())
                quick->grabWindow().save(shots + "/" + w->objectName() + ".png");
            if (w->objectName() == QLatin1String("saveRebuiltNotice") && quick) {
                collectTexts(quick->contentItem(), QStringLiteral("rebuilt"));
                w->close();
                continue;
            }
            if (w->objectName() == QLatin1String("keptClubNotice") && quick) {
                collectTexts(quick->contentItem(), QStringLiteral("kept"));
                w->close();
                continue;
            }
            if (w->objectName() == QLatin1String("stopNotice") && quick) {
                timer->stop();
                collectTexts(quick->contentItem());
                w->close();
                return;
            }
            if (quick && w->objectName().isEmpty() && since->elapsed() > 1500) {
                timer->stop();
                print(QStringLiteral("running"));
                QCoreApplication::exit(0);
                return;
            }
        }
    });
    timer->start(50);
}
Q_COREAPP_STARTUP_FUNCTION(watchWindows)

int play() {
    QGuiApplication app(
        *new int(1), new char* [1] { const_cast<char*>("startup_driver") });
    app::AppDelegate().configureAtLaunch();
    auto& am = app::AppManager::shared();
    am.setModes(app::installGameModes(am));
    app::RootViewModel::giveFirstRunGift(am.defaults(), &am.menuHooks());
    const packs::PackPtr paid = cheapestNamedPaidPack();
    if (!paid) {
        std::fprintf(stderr, "no paid pack\n");
        return 2;
    }
    packs::GameEnvironmentCoins wallet(am.wallet());
    for (int i = 0; i < 3; ++i)
        if (!am.cardService().openPackPaying(*paid, wallet, *paid->price).ok()) return 3;
    app::AppManager::shared().wallet().addCoins(1234);
    // Signed in to the online backend, so the next launch refreshes that user's token.
    bool answered = false;
    cloud::FirestoreThirdAppHelper::shared().firestore().app().auth().signIn(
        {QStringLiteral("G:1001"), QStringLiteral("Player"), {}},
        [&answered](const std::optional<cloud::AuthUser>&, const QString&) { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    print(QStringLiteral("played %1 coins").arg(app::AppManager::shared().wallet().coins()));
    return 0;
}

int firstRunGift() {
    QGuiApplication app(
        *new int(1), new char* [1] { const_cast<char*>("startup_driver") });
    test::DeviceFaults::install();
    app::AppDelegate().configureAtLaunch();
    auto& am = app::AppManager::shared();
    am.setModes(app::installGameModes(am));
    app::StorageToast toast(nullptr);
    toast.listenForRefusals();
    am.screenServices().put(&toast);
    const auto report = [&am, &toast](const char* when) {
        QCoreApplication::processEvents();
        std::int64_t packs = 0;
        for (const auto& stored : am.myPacksDao().getAllPacks())
            packs += stored->count;
        print(QStringLiteral("%1 packs %2 first_open %3 toast %4")
                  .arg(QLatin1String(when))
                  .arg(packs)
                  .arg(am.defaults().boolean(QStringLiteral("first_open")) ? 1 : 0)
                  .arg(toast.shown() ? toast.text() : QString()));
        toast.setShown(false);
    };
    test::DeviceFaults::setFull(true);
    app::RootViewModel::giveFirstRunGift(am.defaults(), &am.menuHooks());
    test::DeviceFaults::setFull(false);
    report("full");
    // The main menu's appearance, once space is freed.
    app::RootViewModel::giveFirstRunGift(am.defaults(), &am.menuHooks());
    report("freed");
    am.screenServices().put<app::StorageToast>(nullptr);
    return 0;
}

// Once the game's window shows: buys the cheapest paid pack through the game's services, then
// leaves the game running; "close" on standard input closes its window as a player would.
void playSession() {
    auto* timer = new QTimer(QCoreApplication::instance());
    QObject::connect(timer, &QTimer::timeout, [timer] {
        QQuickWindow* game = nullptr;
        for (QWindow* w : QGuiApplication::topLevelWindows())
            if (w->isVisible() && w->objectName().isEmpty()) game = qobject_cast<QQuickWindow*>(w);
        if (!game) return;
        timer->stop();
        auto& am = app::AppManager::shared();
        const packs::PackPtr paid = cheapestNamedPaidPack();
        packs::GameEnvironmentCoins wallet(am.wallet());
        if (!paid || !am.cardService().openPackPaying(*paid, wallet, *paid->price).ok()) {
            print(QStringLiteral("not bought"));
            return;
        }
        print(QStringLiteral("bought %1").arg(app::AppManager::shared().wallet().coins()));
        auto* input = new QSocketNotifier(0, QSocketNotifier::Read, QCoreApplication::instance());
        QObject::connect(input, &QSocketNotifier::activated, [game, input] {
            char line[64] = {};
            const auto got = ::read(0, line, sizeof line - 1);
            if (got > 0 && std::strncmp(line, "background", 10) == 0) {
                // As the platform tells the game it has left the foreground (a home button, a call).
                QMetaObject::invokeMethod(qGuiApp, "applicationStateChanged", Qt::DirectConnection,
                                          Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
                print(QStringLiteral("backgrounded"));
            } else if (got <= 0 || std::strncmp(line, "close", 5) == 0) {
                input->setEnabled(false);
                game->close();
            }
        });
    });
    timer->start(50);
}

bool g_session = false;
void startSession() {
    if (g_session) playSession();
}
Q_COREAPP_STARTUP_FUNCTION(startSession)

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: startup_driver play|start <home> [full|read-only]\n");
        return 2;
    }
    qputenv("ZORV_HOME", argv[2]);
    if (std::strcmp(argv[1], "play") == 0) return play();
    if (std::strcmp(argv[1], "gift") == 0) return firstRunGift();
    if (std::strcmp(argv[1], "session") == 0) {
        g_session = true;
        char* gameArgs[] = {argv[0], nullptr};
        return runGame(1, gameArgs);
    }
    if (argc > 3 && std::strncmp(argv[3], "kill-at-", 8) == 0) {
        // Ends the process before that step of a rebuild of the save, as a crash or a power cut.
        const int at = std::atoi(argv[3] + 8);
        storage::DatabaseUtils::setRebuildStepHook([at](int step) {
            if (step != at) return;
            std::printf("killed at step %d\n", step);
            std::fflush(stdout);
            ::_exit(137);
        });
    } else if (argc > 3) {
        test::DeviceFaults::install();
        if (std::strcmp(argv[3], "full") == 0) test::DeviceFaults::setFull(true);
        if (std::strcmp(argv[3], "full-index-maps") == 0) test::DeviceFaults::setFullButIndexMaps(true);
        if (std::strcmp(argv[3], "read-only") == 0) test::DeviceFaults::setReadOnly(true);
    }
    g_watch = true;
    char* gameArgs[] = {argv[0], nullptr};
    return runGame(1, gameArgs);
}
