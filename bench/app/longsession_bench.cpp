// A long session in one process: the game's graph and modes as its launch builds them, its frame on
// the home screen, and a club of 5,000 cards. One pass plays, by taps from the menu tiles as the
// screen journey tests drive them, a journey of every mode to its end (packs opened, the club
// browsed, a squad built, a challenge, an evolution, a draft, an offline tournament's matches
// watched to their whistles, the quizzes, the mini-games, a kit designed, a pack bought in the
// store), then opens every other screen of the menus and leaves it; the whole round twice.
// Reports the resident memory after the launch and after each pass: what a pass leaves behind
// (models of closed screens, pictures, compiled components) shows as growth on the second.
#include "app/appmanager.h"
#include "app/memorykeeper.h"
#include "cards/carddao.h"
#include "game.h"
#include "menus/menutable.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "packs/mypacksdao.h"
#include "storage/gameenvironmentdata.h"

#include "benchmain.h"
#include "processmemory.h"
#include "screentest.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQuickItem>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using zorv::test::residentMegabytes;
using zorv::test::ScreenHarness;

// What the first pass may leave resident at most.
constexpr double kFirstPassBoundMb = 350;
// What the second pass may add over the first. Passes of a session that keeps nothing differ by
// what the allocator's arenas and the script heap's pages happen to hold when the keeper trims
// them: +1.2 MB in a run where every journey ended, -1.1 and +2.1 MB in runs where some stopped
// early. A screen that stays alive after it closes, or a picture kept past its use, adds more than
// that on every pass.
constexpr double kSecondPassNoiseMb = 4;
constexpr int kClubCards = 5000;

// The player of one session: taps what is on screen in the harness's window, over the game's
// frame, and remembers the step a journey got stuck at.
class Player {
public:
    explicit Player(ScreenHarness& harness)
        : m_harness(harness) {}

    bool start() {
        m_frame = zorv::test::loadHomeAfterFirstRun(m_harness);
        if (!m_frame) return false;
        m_stack = m_frame->property("navigation").value<QObject*>();
        QQmlComponent component(&m_harness.engine());
        component.setData(
            "import QtQuick\nimport QtQuick.Controls\nQtObject {\n"
            "    function home(stack) { if (stack.depth > 1) stack.pop(null, StackView.Immediate) }\n"
            "}\n",
            QUrl(QStringLiteral("qrc:/bench/app/helper.qml")));
        m_helper.reset(component.create());
        return m_stack && m_helper && see("mainTabs", 20000);
    }

    const QByteArray& stuckAt() const { return m_stuckAt; }
    void clearStuck() { m_stuckAt.clear(); }

    bool see(const char* name, int timeoutMs = 10000) {
        return note(name, m_harness.settleUntil([&] { return m_harness.item(name) != nullptr; }, timeoutMs));
    }
    bool tap(const char* name) { return note(name, m_harness.tap(name)); }
    // Taps the item shown named `prefix` and a number (a list's rows named by their ids), the
    // `skip`+1-th of them in the window's order.
    bool tapFirst(const char* prefix, int skip = 0) {
        QQuickItem* found = nullptr;
        m_harness.settleUntil([&] {
            QList<QQuickItem*> shown;
            collectShown(m_harness.window().contentItem(), prefix, shown);
            found = shown.size() > skip ? shown[skip] : nullptr;
            return found != nullptr;
        });
        if (!note(prefix, found != nullptr)) return false;
        // Tapped by its name: a list may make its rows again while the tap waits for them to rest.
        const QByteArray name = found->objectName().toLatin1();
        return tap(name.constData());
    }
    // Taps `name` again and again while `shown` shows: a list closes with the player's choice once
    // its rows have come to rest.
    bool tapWhile(const char* name, const char* shown, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (!m_harness.item(shown)) return true;
            if (QQuickItem* item = m_harness.item(name)) zorv::test::tapItem(item);
            m_harness.settleUntil([&] { return m_harness.item(shown) == nullptr; }, 500);
        }
        return note(m_harness.item(name) ? shown : name, m_harness.item(shown) == nullptr);
    }
    bool shows(const char* name, int timeoutMs) {
        return m_harness.settleUntil([&] { return m_harness.item(name) != nullptr; }, timeoutMs);
    }
    // Taps the row `name` of a chooser until the chooser closes with the choice.
    bool choose(const char* name) {
        for (int attempt = 0; attempt < 4; ++attempt) {
            if (QQuickItem* row = m_harness.item(name)) zorv::test::tapItem(row);
            if (m_harness.settleUntil([&] { return m_harness.item(name) == nullptr; }, 1500)) return true;
        }
        return note(name, false);
    }
    // Taps `name` when it shows within `timeoutMs` (a hint, a dialog a result may bring up).
    void tapIfShown(const char* name, int timeoutMs = 1500) {
        if (m_harness.settleUntil([&] { return m_harness.item(name) != nullptr; }, timeoutMs))
            m_harness.tap(name);
    }
    // Taps `name` again and again until `shown` shows: a walkout takes the tap that ends it only
    // once its card has landed.
    bool tapUntil(const char* name, const char* shown, int timeoutMs = 20000) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (m_harness.item(shown)) return true;
            if (QQuickItem* item = m_harness.item(name)) zorv::test::tapItem(item);
            m_harness.settleUntil([&] { return m_harness.item(shown) != nullptr; }, 500);
        }
        return note(shown, m_harness.item(shown) != nullptr);
    }
    // Turns the mouse wheel over `name` `notches` times, a notch at a time, towards the list's end.
    bool scroll(const char* name, int notches) {
        for (int i = 0; i < notches; ++i) {
            QQuickItem* item = m_harness.item(name);
            if (!note(name, item != nullptr)) return false;
            zorv::test::wheelOver(item, -120);
            m_harness.settle(60);
        }
        return true;
    }
    // The match on screen watched to its whistle, its reward taken, and left by its NEXT.
    bool watchMatch() {
        if (!note("the final whistle", !zorv::test::watchMatchToFullTime(m_harness).isEmpty())) return false;
        tapIfShown("rewardDialogOk");
        return tap("fullTimeContinue");
    }
    // The tile `tile` of home page `tab` tapped; a tile that is not offered now (another variant of
    // it shows) is stood in for by the route its tile takes, to `destination`.
    bool fromTile(int tab, const char* tile, const char* destination) {
        if (!tap(QByteArray("tab" + QByteArray::number(tab)).constData())) return false;
        if (m_harness.settleUntil([&] { return m_harness.item(tile) != nullptr; }, 1500) &&
            m_harness.tap(tile)) {
            m_harness.settleUntil([&] { return !busy(); });
            return true;
        }
        return open(destination);
    }
    bool open(const char* destination) {
        QQuickItem* tabs = m_harness.item("mainTabs");
        if (!note("mainTabs", tabs != nullptr)) return false;
        QVariant screen;
        QMetaObject::invokeMethod(tabs, "open", Q_RETURN_ARG(QVariant, screen),
                                  Q_ARG(QVariant, QString::fromLatin1(destination)));
        return note(destination, m_harness.settleUntil([&] { return !busy() && depth() > 1; }));
    }
    // Back to the home screen by the back arrows, as a player leaves; a screen that keeps its
    // player (a confirmation in the way) is left by the stack as the home button leaves it.
    void home() {
        for (int i = 0; i < 12 && depth() > 1; ++i) {
            m_harness.settleUntil([&] { return !busy(); });
            const int before = depth();
            if (!m_harness.item("backButton") || !m_harness.tap("backButton")) break;
            m_harness.settleUntil([&] { return depth() < before; }, 2000);
        }
        if (depth() > 1)
            QMetaObject::invokeMethod(m_helper.get(), "home", Q_ARG(QVariant, QVariant::fromValue(m_stack)));
        m_harness.settleUntil([&] { return !busy() && depth() == 1; });
        m_harness.settle(100);
    }
    void settle(int ms) { m_harness.settle(ms); }

private:
    bool note(const char* step, bool ok) {
        if (!ok && m_stuckAt.isEmpty()) {
            m_stuckAt = step;
            // With ZORV_SHOTS=<folder>, the screen the journey got stuck on is kept there.
            m_harness.keepShot(QStringLiteral("stuck_") + QString::fromLatin1(step));
        }
        return ok;
    }
    static void collectShown(QQuickItem* item, const char* prefix, QList<QQuickItem*>& shown) {
        if (!item || !item->isVisible() || item->opacity() <= 0) return;
        const QString name = item->objectName();
        bool number = false;
        if (name.startsWith(QLatin1String(prefix))) name.mid(int(qstrlen(prefix))).toInt(&number);
        if (number) shown.append(item);
        for (QQuickItem* child : item->childItems())
            collectShown(child, prefix, shown);
    }
    int depth() const { return m_stack->property("depth").toInt(); }
    bool busy() const { return m_stack->property("busy").toBool(); }

    ScreenHarness& m_harness;
    QQuickItem* m_frame = nullptr;
    QObject* m_stack = nullptr;
    std::unique_ptr<QObject> m_helper;
    QByteArray m_stuckAt;
};

struct Journey {
    const char* name;
    std::function<bool(Player&)> play;
};

// Each from its tile to what ends it for a player.
std::vector<Journey> journeys() {
    auto& game = zorv::app::AppManager::shared();
    return {
        {"open a stored pack",
         [&game](Player& p) {
             game.myPacksDao().addPack(QStringLiteral("jumbo_gold"));
             return p.fromTile(2, "tile_packs", "packStore") && p.tap("myPacksTab") &&
                    p.tap("storedPack_jumbo_gold") && p.see("walkoutStage") &&
                    p.tapUntil("skipButton", "walkoutTapArea") && p.tapUntil("walkoutTapArea", "openedPack");
         }},
        {"buy a pack in the store",
         [&game](Player& p) {
             game.wallet().setCoins(50'000'000);
             return p.fromTile(2, "tile_packs", "packStore") && p.tap("storeTab") && p.tap("tile1") &&
                    p.tap("gridCell0") && p.tap("buyButton") && p.see("walkoutStage") &&
                    p.tapUntil("skipButton", "walkoutTapArea") && p.tapUntil("walkoutTapArea", "openedPack");
         }},
        {"browse the club",
         [](Player& p) {
             return p.fromTile(2, "tile_my_cards", "myCards") && p.see("cardCell0") &&
                    p.scroll("cardGrid", 40);
         }},
        {"build a squad",
         [](Player& p) {
             if (!(p.open("friendlySquad") && p.tap("fieldSlot0"))) return false;
             p.tapIfShown("pickerTile0", 5000);
             return true;
         }},
        {"an SBC",
         [](Player& p) {
             if (!p.fromTile(1, "tile_sbc", "sbc")) return false;
             // The challenges' groups, when the menu lists them first.
             for (const char* group : {"sbcMenuTile0", "sbcMenuTile1", "sbcMenuTile2"})
                 p.tapIfShown(group, 1000);
             // A group of challenges opens its own list: its first is played. Its first place gets a
             // card of the club from the My Cards list the empty slot opens, the one an earlier pass
             // put there thrown away first.
             if (!(p.tapUntil("sbcCell0", "pitch") && p.tap("fieldSlot0"))) return false;
             if (!p.shows("slotMyCards", 2000) && p.shows("trashButton", 1000))
                 if (!(p.tap("trashButton") && p.tap("fieldSlot0"))) return false;
             return p.see("slotMyCards") && p.tapWhile("cardCell0", "slotMyCards");
         }},
        {"an evolution",
         [](Player& p) {
             if (!p.fromTile(1, "tile_evolutions", "evolutions")) return false;
             // The first evolution not under way yet (one an earlier pass started has its card).
             for (int group = 0; group < 6; ++group) {
                 if (!p.tapFirst("evoGroup", group)) return false;
                 if (p.shows("evoChooseCard", 2000))
                     return p.tap("evoChooseCard") && p.see("evoChooser") && p.tap("cardCell0");
                 if (!p.tap("backButton")) return false;
             }
             return false;
         }},
        {"a draft",
         [](Player& p) {
             if (!(p.fromTile(2, "tile_online_draft", "draftMenu") && p.tap("tile_draft"))) return false;
             // A draft an earlier pass left is offered again: the player starts a new one, with its
             // formation and its captain.
             p.tapIfShown("decision1");
             if (!(p.tap("formationRow0") && p.see("playerRow0") && p.choose("playerRow0"))) return false;
             // Every starter's place (the captain's is taken already), from the five it offers.
             int picked = 0;
             for (int slot = 0; slot < 11; ++slot) {
                 const QByteArray name = "fieldSlot" + QByteArray::number(slot);
                 if (!p.tap(name.constData())) return false;
                 if (p.shows("playerRow0", 3000) && p.choose("playerRow0")) ++picked;
             }
             return picked == 10;
         }},
        {"an offline tournament",
         [](Player& p) {
             if (!(p.fromTile(1, "tile_tournaments", "tournaments") && p.tap("offlineTile") &&
                   p.see("bracket")))
                 return false;
             // Every match watched to its whistle until a loss or the final ends the run.
             for (int match = 0; match < 4 && !p.shows("practiceNote", 500); ++match)
                 if (!(p.tap("playButton") && p.watchMatch() && p.see("bracket"))) return false;
             return p.see("practiceNote");
         }},
        {"the quizzes",
         [](Player& p) {
             if (!(p.fromTile(4, "tile_mini_games", "miniGames") && p.tap("subtile_guess_the_player") &&
                   p.tap("level0")))
                 return false;
             p.home();
             return p.fromTile(4, "tile_mini_games", "miniGames") && p.tap("subtile_club_quiz") &&
                    p.tapFirst("level");
         }},
        {"the mini-games",
         [](Player& p) {
             if (!(p.fromTile(4, "tile_mini_games", "miniGames") && p.tap("subtile_game_2048"))) return false;
             p.settle(1000);
             p.home();
             if (!(p.fromTile(4, "tile_mini_games", "miniGames") && p.tap("subtile_memory_game")))
                 return false;
             p.settle(1000);
             return true;
         }},
        {"design a kit",
         [](Player& p) {
             return p.open("customKits") && p.tap("createKitButton") && p.see("kitCreatorView") &&
                    p.tap("kitTab3") && p.tap("gridCell1");
         }},
    };
}

// A club of kClubCards cards of the shipped catalogue, every card about once.
void fillTheClub() {
    auto& game = zorv::app::AppManager::shared();
    const auto& all = game.cardDao().cards();
    std::vector<zorv::packs::InventoryCardPtr> copies;
    copies.reserve(kClubCards);
    for (int i = 0; i < kClubCards; ++i)
        copies.push_back(
            std::make_shared<zorv::packs::InventoryCard>(all[static_cast<size_t>(i * 3) % all.size()]));
    game.cardService().addCards(copies, true);
}

struct PassResult {
    int played = 0;
    int opened = 0;
    QStringList stuck;
};

PassResult playPass(Player& player, const std::vector<Journey>& list) {
    PassResult result;
    const bool trace = qEnvironmentVariableIsSet("ZORV_BENCH_TRACE");
    for (const Journey& journey : list) {
        player.clearStuck();
        const bool ended = journey.play(player);
        if (ended)
            ++result.played;
        else
            result.stuck << QStringLiteral("%1 (at %2)")
                                .arg(QLatin1String(journey.name), QString::fromLatin1(player.stuckAt()));
        player.home();
        // ZORV_BENCH_TRACE=1 prints what each journey left resident.
        if (trace) {
            std::fprintf(stderr, "  %-28s %.1f MB\n", journey.name, residentMegabytes());
            std::fflush(stderr);
        }
    }
    // Then every other screen of the menus, opened as its tile opens it and left again.
    for (const zorv::menus::Destination& d : zorv::menus::destinations()) {
        player.clearStuck();
        if (player.open(qPrintable(d.id))) ++result.opened;
        player.settle(300);
        player.home();
        if (trace) std::fprintf(stderr, "  %-28s %.1f MB\n", qPrintable(d.id), residentMegabytes());
    }
    return result;
}

void BM_LongSessionEveryModeTwice(benchmark::State& state) {
    for (auto _ : state) {
        zorv::launchGame();
        auto& game = zorv::app::AppManager::shared();
        // A returning player: the home screen rather than the starter screen.
        game.defaults().setBoolean(QStringLiteral("first_open"), true);
        game.defaults().setBoolean(QStringLiteral("checked_23"), true);
        game.defaults().setInteger(QStringLiteral("opened_packs"), 1);
        fillTheClub();
        ScreenHarness harness;
        harness.useServices(game.screenServices());
        Player player(harness);
        if (!player.start() || !zorv::bench::waitForFirstFrame(harness.window())) {
            state.SkipWithError("the game's frame did not show its home screen");
            return;
        }
        // The game's own: what closed screens leave is given back as the session goes on.
        zorv::app::MemoryKeeper memory(harness.engine());
        player.settle(500);
        const double launched = residentMegabytes();
        std::fprintf(stderr, "resident after the launch: %.1f MB\n", launched);
        QElapsedTimer clock;
        clock.start();
        const auto list = journeys();
        // ZORV_BENCH_PASSES=<n> plays more rounds, to see where the memory levels off.
        const int passes = qMax(2, qEnvironmentVariableIntValue("ZORV_BENCH_PASSES"));
        std::vector<double> after(static_cast<size_t>(passes), 0.0);
        QStringList stuck;
        for (int pass = 0; pass < passes; ++pass) {
            const PassResult played = playPass(player, list);
            stuck << played.stuck;
            // Measured once the game's keeper has next given back what the pass left, as a player
            // who stays on the home screen for a moment.
            bool released = false;
            const auto connection = QObject::connect(&memory, &zorv::app::MemoryKeeper::released,
                                                     [&released] { released = true; });
            harness.settleUntil([&released] { return released; },
                                zorv::app::MemoryKeeper::kIntervalMs + 5000);
            QObject::disconnect(connection);
            after[static_cast<size_t>(pass)] = residentMegabytes();
            std::fprintf(stderr, "resident after pass %d (%d of %d journeys, %d screens): %.1f MB\n",
                         pass + 1, played.played, int(list.size()), played.opened,
                         after[static_cast<size_t>(pass)]);
            for (const QString& s : played.stuck)
                std::fprintf(stderr, "  stuck: %s\n", qPrintable(s));
            std::fflush(stderr);
        }
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        state.counters["rss_launch_mb"] = launched;
        state.counters["rss_pass1_mb"] = after[0];
        state.counters["rss_pass2_mb"] = after[1];
        state.counters["growth_pass2_mb"] = after[1] - after[0];
        if (!stuck.isEmpty())
            state.SkipWithError("a journey did not reach its end");
        else if (after[0] > kFirstPassBoundMb)
            state.SkipWithError("more than 350 MB resident after the first pass");
        else if (after[1] - after[0] > kSecondPassNoiseMb)
            state.SkipWithError("the second pass grew the resident memory");
    }
}
BENCHMARK(BM_LongSessionEveryModeTwice)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    // The software renderer unless another is asked for (QT_QUICK_BACKEND= draws through OpenGL, as
    // the game does on a phone): a GL driver's own pools are then measured too.
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND")) qputenv("QT_QUICK_BACKEND", "software");
    return zorv::bench::runGameBenchmarks(argc, argv, ZORV_BENCH_DATA_DIR);
}
