// A long session in one process: the game launched as its executable launches it (its graph, its
// modes, its window, offscreen), then every screen of every mode opened from the main menu's
// tiles, drawn, and left by its back arrow, one after another, with the home screen's pages turned
// between them; the whole round twice. Reports the resident memory after the launch and after each
// pass: what a pass leaves behind (models of closed screens, pictures, compiled components) shows
// as growth on the second.
#include "app/appmanager.h"
#include "app/memorykeeper.h"
#include "art/artimageprovider.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "game.h"
#include "menus/menutable.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "ui/kitqml.h"
#include "zorv_qml_plugins.h"

#include "processmemory.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using zorv::test::residentMegabytes;

QQuickItem* findNamed(QQuickItem* item, const QString& name) {
    if (!item) return nullptr;
    if (item->objectName() == name) return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findNamed(child, name)) return found;
    return nullptr;
}

// Runs the event loop, with frames drawn, for `ms` or until `done`; what was let go (a closed
// screen, deleted later) goes as in the game's own loop.
template <typename Done> void runFor(int ms, Done done) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
void runFor(int ms) {
    runFor(ms, [] { return false; });
}

struct Session {
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    QObject* tabs = nullptr;
    QObject* stack = nullptr;
    std::unique_ptr<QObject> helper;
    // The game's own: what closed screens leave is given back as the session goes on.
    std::unique_ptr<zorv::app::MemoryKeeper> memory;

    bool start() {
        zorv::launchGame();
        zorv::app::AppManager& manager = zorv::app::AppManager::shared();
        // A returning player: the home screen rather than the starter screen.
        manager.defaults().setBoolean(QStringLiteral("first_open"), true);
        manager.defaults().setBoolean(QStringLiteral("checked_23"), true);
        {
            auto db = zorv::storage::DatabaseUtils::openConnection();
            zorv::storage::Counters::set(db, QStringLiteral("opened_packs"), 1);
        }
        engine = std::make_unique<QQmlApplicationEngine>();
        zorvSetupQmlEngine(*engine);
        zorv::base::ScreenServices::attach(*engine, &manager.screenServices());
        zorv::art::installImageProvider(*engine);
        engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Zorv/App/Main.qml")));
        if (engine->rootObjects().isEmpty()) return false;
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
        if (!window) return false;
        memory = std::make_unique<zorv::app::MemoryKeeper>(*engine);
        runFor(20000, [this] { return (tabs = findNamed(window->contentItem(), "mainTabs")) != nullptr; });
        if (!tabs) return false;
        stack = tabs->property("navigation").value<QObject*>();
        QQmlComponent component(engine.get());
        component.setData(
            "import QtQuick\nimport QtQuick.Controls\nQtObject {\n"
            "    function home(stack) { if (stack.depth > 1) stack.pop(null, StackView.Immediate) }\n"
            "    function tab(tabs, index) { tabs.tabView.selectTab(index) }\n}\n",
            QUrl(QStringLiteral("qrc:/bench/app/helper.qml")));
        helper.reset(component.create());
        return stack && helper;
    }

    bool busy() const { return stack->property("busy").toBool(); }

    // Every destination of the menu table, opened as its tile opens it and left again.
    int pass() {
        int opened = 0;
        const auto& tabsList = zorv::menus::mainTabs();
        for (const zorv::menus::Destination& d : zorv::menus::destinations()) {
            QVariant screen;
            QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen), Q_ARG(QVariant, d.id));
            runFor(5000, [this] { return !busy(); });
            // The screen loads, asks its backend and draws.
            runFor(400);
            if (stack->property("depth").toInt() > 1) ++opened;
            QMetaObject::invokeMethod(helper.get(), "home", Q_ARG(QVariant, QVariant::fromValue(stack)));
            runFor(5000, [this] { return !busy(); });
            QMetaObject::invokeMethod(helper.get(), "tab", Q_ARG(QVariant, QVariant::fromValue(tabs)),
                                      Q_ARG(QVariant, opened % int(tabsList.size())));
            runFor(100);
            // ZORV_BENCH_TRACE=1 prints what each screen's round trip left resident.
            if (qEnvironmentVariableIsSet("ZORV_BENCH_TRACE"))
                std::printf("  %-28s %.1f MB\n", qPrintable(d.id), residentMegabytes());
        }
        return opened;
    }
};

void BM_LongSessionEveryScreenTwice(benchmark::State& state) {
    for (auto _ : state) {
        Session session;
        if (!session.start()) {
            state.SkipWithError("the game's window did not show its home screen");
            return;
        }
        runFor(500);
        const double launched = residentMegabytes();
        std::printf("resident after the launch: %.1f MB\n", launched);
        QElapsedTimer clock;
        clock.start();
        // ZORV_BENCH_PASSES=<n> plays more rounds, to see where the memory levels off.
        const int passes = qMax(2, qEnvironmentVariableIntValue("ZORV_BENCH_PASSES"));
        std::vector<double> after(static_cast<size_t>(passes), 0.0);
        int opened = 0;
        for (int pass = 0; pass < passes; ++pass) {
            opened = session.pass();
            // Measured once the game's keeper has next given back what the pass left, as a player
            // who stays on the home screen for a moment.
            bool released = false;
            const auto connection = QObject::connect(session.memory.get(), &zorv::app::MemoryKeeper::released,
                                                     [&released] { released = true; });
            runFor(zorv::app::MemoryKeeper::kIntervalMs + 5000, [&released] { return released; });
            QObject::disconnect(connection);
            after[static_cast<size_t>(pass)] = residentMegabytes();
            std::printf("resident after pass %d (%d screens): %.1f MB\n", pass + 1, opened,
                        after[static_cast<size_t>(pass)]);
            std::fflush(stdout);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["rss_launch_mb"] = launched;
        state.counters["rss_pass1_mb"] = after[0];
        state.counters["rss_pass2_mb"] = after[1];
        state.counters["growth_pass2_mb"] = after[1] - after[0];
        state.counters["screens"] = opened;
        if (after[0] > 350) state.SkipWithError("more than 350 MB resident after the first pass");
        if (after[1] - after[0] > 5) state.SkipWithError("the second pass grew the resident memory");
    }
}
BENCHMARK(BM_LongSessionEveryScreenTwice)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("ZORV_DATA_DIR")) qputenv("ZORV_DATA_DIR", ZORV_BENCH_DATA_DIR);
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ZORV_HOME")) qputenv("ZORV_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    zorv::ui::Fonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
