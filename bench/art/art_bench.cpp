// The painters and the cache: one portrait and one badge painted from nothing, a picture the cache
// already holds, and the first frame of My Cards over a club of 5,000 cards with every picture
// on it painted cold.
#include "art/artcatalogue.h"
#include "art/artimageprovider.h"
#include "art/artpainter.h"
#include "base/screenservices.h"
#include "benchmain.h"
#include "cards/catalogue.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "packs/cardservice.h"
#include "zorv_qml_plugins.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace zorv;
using art::ArtCatalogue;
using art::ArtPainter;

// Every iteration paints another player, so neither the picture nor the face's traits are reused.
void BM_PortraitCold256(benchmark::State& state) {
    const QList<qint64> players = ArtCatalogue::shared().players.keys();
    qsizetype i = 0;
    for (auto _ : state) {
        const QImage img =
            ArtPainter::paint(QStringLiteral("player_%1").arg(players[i++ % players.size()]), {256, 256});
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PortraitCold256)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BadgeCold(benchmark::State& state) {
    const QList<qint64>& clubs = ArtCatalogue::shared().clubIds;
    qsizetype i = 0;
    for (auto _ : state) {
        const QImage img =
            ArtPainter::paint(QStringLiteral("club_%1").arg(clubs[i++ % clubs.size()]), {80, 96});
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_BadgeCold)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// A full-screen scene painted from nothing at the phone's size, one per heavy kind: a stadium's
// crowd, the pitch's stripes and lines, the tunnel's arches, a wallpaper, the dots' stands, the
// walkout's stage.
void BM_FullScreenSceneCold(benchmark::State& state) {
    static const char* const names[] = {"stadium1",         "boiskozcieniem", "tunel_background",
                                        "background_clans", "dots_stadium",   "walkout_background"};
    const QString name = QString::fromLatin1(names[state.range(0)]);
    state.SetLabel(name.toStdString());
    for (auto _ : state) {
        const QImage img = ArtPainter::paint(name, {390, 844});
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_FullScreenSceneCold)
    ->DenseRange(0, 5)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_CachedPortrait(benchmark::State& state) {
    ArtPainter& painter = ArtPainter::shared();
    painter.image(QStringLiteral("player_1019"), {256, 256});
    for (auto _ : state) {
        const QImage img = painter.image(QStringLiteral("player_1019"), {256, 256});
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_CachedPortrait)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

struct BigClub {
    BigClub() {
        inventory = std::make_unique<packs::InventoryDao>(*catalogue.cardDao);
        service = std::make_unique<packs::CardService>(random, *catalogue.cardDao, state,
                                                       *catalogue.nationDao, *inventory, *catalogue.priceDao,
                                                       *catalogue.clubDao, *catalogue.leagueDao);
        const auto& all = catalogue.cardDao->cards();
        std::vector<packs::InventoryCardPtr> copies;
        for (size_t i = 0; i < 5000; ++i)
            copies.push_back(std::make_shared<packs::InventoryCard>(all[i * 3 % all.size()]));
        service->addCards(copies, true);
        clubServices.cardService = service.get();
        clubServices.cardDao = catalogue.cardDao.get();
        clubServices.nationDao = catalogue.nationDao.get();
        clubServices.leagueDao = catalogue.leagueDao.get();
        clubServices.clubDao = catalogue.clubDao.get();
        screens.put(&clubServices);
        screens.put(&cardSource);
    }
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{1};
    std::unique_ptr<packs::InventoryDao> inventory;
    std::unique_ptr<packs::CardService> service;
    club::ClubServices clubServices;
    cardviews::CardSource cardSource{{catalogue.cardDao.get(), catalogue.nationDao.get(),
                                      catalogue.leagueDao.get(), catalogue.clubDao.get()}};
    // What the benchmark's engines hand the club screens.
    base::ScreenServices screens;
};

// From creating the view to its first rendered frame. Cold: the memory cache emptied and no disk
// tier, so every portrait, badge, flag and card face on screen is painted inside the frame.
void BM_MyCardsFirstFrame5000(benchmark::State& state) {
    static BigClub club;
    QQmlEngine engine;
    zorvSetupQmlEngine(engine);
    base::ScreenServices::attach(engine, &club.screens);
    art::installImageProvider(engine);
    ArtPainter::shared().setDiskFolder({});
    QQuickWindow window;
    window.resize(390, 844);
    window.show();
    const bool cold = state.range(0) != 0;
    for (auto _ : state) {
        if (cold) ArtPainter::shared().clearMemory();
        const int paintedBefore = ArtPainter::shared().counters().painted;
        QElapsedTimer clock;
        clock.start();
        QQmlComponent component(&engine);
        component.setData("import Zorv.Club\nMyCardsView {}\n",
                          QUrl(QStringLiteral("qrc:/bench/art/mycards.qml")));
        std::unique_ptr<QObject> object(component.create());
        auto* item = qobject_cast<QQuickItem*>(object.get());
        if (!item) {
            state.SkipWithError(qPrintable(component.errorString()));
            return;
        }
        const double createdMs = double(clock.nsecsElapsed()) / 1e6;
        item->setParentItem(window.contentItem());
        item->setSize(QSizeF(390, 844));
        bool drawn = false;
        const auto connection = QObject::connect(
            &window, &QQuickWindow::afterRendering, &window, [&] { drawn = true; }, Qt::DirectConnection);
        window.update();
        while (!drawn && clock.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        QObject::disconnect(connection);
        state.counters["created_ms"] = createdMs;
        state.counters["pictures_painted"] = ArtPainter::shared().counters().painted - paintedBefore;
        object.reset();
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_MyCardsFirstFrame5000)
    ->Arg(1) // every picture painted in the frame
    ->Arg(0) // pictures already in the cache (My Cards opened before)
    ->Iterations(5)
    ->Repetitions(3)
    ->UseManualTime()
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zorv::bench::runGameBenchmarks(argc, argv, ZORV_BENCH_DATA_DIR);
}
