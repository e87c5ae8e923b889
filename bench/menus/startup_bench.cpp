// Start-up of the game up to the first frame of the main menu, offscreen: everything AppManager
// builds (the catalogue included), the game's modes installed over it, the QML engine, the game
// frame with the home screen's five pages, and one rendered frame. Reports the resident memory at
// that point.
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "art/artimageprovider.h"
#include "base/userdefaults.h"
#include "zorv_qml_plugins.h"

#include "benchmain.h"
#include "processmemory.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using zorv::test::residentMegabytes;

// One start-up per process: the app manager is built once, as in the game.
void BM_StartUpToMainMenuFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        zorv::app::AppManager& manager = zorv::app::AppManager::shared();
        // A returning player: the home screen rather than the starter screen.
        manager.defaults().setInteger(QStringLiteral("opened_packs"), 1);
        (void)manager.cardDao();
        manager.setModes(zorv::app::installGameModes(manager));
        const double managerMs = double(clock.nsecsElapsed()) / 1e6;

        auto engine = std::make_unique<QQmlEngine>();
        zorvSetupQmlEngine(*engine);
        zorv::base::ScreenServices::attach(*engine, &manager.screenServices());
        zorv::art::installImageProvider(*engine);
        QQuickWindow window;
        window.resize(390, 844);
        QQmlComponent component(engine.get());
        const QByteArray source = qEnvironmentVariableIsSet("ZORV_BENCH_TABS_ONLY")
                                      ? "import Zorv.Menus\nMainTabsView {}\n"
                                      : "import Zorv.App\nMainMenuView {}\n";
        component.setData(source, QUrl(QStringLiteral("qrc:/bench/menus/start.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto* item = qobject_cast<QQuickItem*>(object.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        const double createdMs = double(clock.nsecsElapsed()) / 1e6;
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(390, 844));
        const bool drawn = zorv::bench::waitForFirstFrame(window);
        const double ms = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(ms / 1000.0);
        state.counters["startup_ms"] = ms;
        state.counters["appmanager_ms"] = managerMs;
        state.counters["qml_created_ms"] = createdMs;
        state.counters["rss_mb"] = residentMegabytes();
        state.counters["frame_drawn"] = drawn ? 1 : 0;
        object.reset();
    }
}
BENCHMARK(BM_StartUpToMainMenuFirstFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zorv::bench::runGameBenchmarks(argc, argv, ZORV_BENCH_DATA_DIR);
}
