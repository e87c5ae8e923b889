// The weekend league played as a player plays it, on the game's screens over an in-process
// backend: from the league's home through the pitch, the entry rules and the search to the match
// the server played, watched to the final whistle, and back to the home screen with the record.
#include "../fixtures/club/clubworld.h"
#include "gamecloud.h"
#include "leaguedevice.h"
#include "leaguefixture.h"
#include "screentest.h"
#include "testsupport.h"

#include "base/localization.h"
#include "squad/savedsquads.h"
#include "squad/squadcontext.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/championsdaos.h"
#include "weekendleague/championsfunctions.h"
#include "weekendleague/futchampionsstate.h"

#include <QQuickItem>
#include <QRandomGenerator>

#include <functional>
#include <map>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::weekendleague;

namespace {

class LeagueJourney : public test::ScreenTest {
protected:
    explicit LeagueJourney(test::Host kind = test::Host::Embedded)
        : kind(kind) {
        // The player's club holds 23 cards; the league's saved squad has 22 of them, slot 10 is
        // empty until the player fills it.
        // The card lists read the club's copies, which the squads list as the game does.
        auto& cat = leaguetest::Catalogues::shared();
        const auto squad = cat.ownedSquad(0);
        club = std::make_unique<test::ClubWorld>(cat.cards.cardDao->cards());
        std::vector<std::int64_t> ids;
        for (int slot = 0; slot < 23; ++slot) {
            const auto copy = club->own(squad->cardAt(slot)->cardId());
            ids.push_back(slot == kOpenSlot ? 0 : *copy->inventoryId);
            slotCopies.push_back(*copy->inventoryId);
            owned[*copy->inventoryId] = copy;
        }
        clubServices = club->services();
        harness.services().put(&clubServices);
        squad::SquadInventoryDao::insertSquad(QStringLiteral("futchamp"), QStringLiteral("4-4-2"), ids, 0,
                                              squad::kModeSquads, QString());
        squads.cardDao = cat.cards.cardDao.get();
        squads.formations = cat.formations.get();
        squads.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const cards::SBCard> {
            const auto it = owned.find(id);
            return it == owned.end() ? nullptr : it->second;
        };
        squads.ownedCards = [this] {
            std::vector<std::shared_ptr<const cards::SBCard>> all;
            for (const auto& [id, card] : owned)
                all.push_back(card);
            return all;
        };
        harness.services().put(&squads);
        league.cloud = [this] { return ann->cloud; };
        league.catalogues = cat.squadCatalogues(leaguetest::proCards());
        league.isPlayerIdentified = [] { return true; };
        league.displayName = [] { return QStringLiteral("Ann"); };
        league.badgeId = [] { return 1; }; // a club of the catalogue
        league.appVersion = [] { return 250; };
        // The league's record over the test's defaults, made once the home is set up.
        league.state = std::make_shared<FutChampionsObservableData>();
        harness.services().put(&league);
        auto& state = *league.state;
        state.resetAndLock();
        state.unlock();
    }
    void SetUp() override {
        if (const auto why = test::GameHost::unavailable(kind); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(game.start(
            kind, project, [this](backend::Backend& b) { leaguetest::registerLeague(b, generatedAfterMs); }));
        ann = std::make_unique<leaguetest::Device>(client(), project, "G:1", "Ann",
                                                   leaguetest::Catalogues::shared().ownedSquad(0));
    }
    ~LeagueJourney() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<ChampionsContext>(nullptr);
        harness.services().put<squad::SquadContext>(nullptr);
        harness.services().put<club::ClubServices>(nullptr);
        ann.reset();
        game.stop();
    }

    std::shared_ptr<cloud::Transport> client() const { return game.device(); }
    bool shows(const char* name) { return harness.item(name) != nullptr; }

    // The pitch's card of a starter slot, found as the screen lays it out.
    QQuickItem* slotCard(int slot) {
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
            if (item->property("slot").isValid() && item->property("chemistry").isValid() &&
                item->property("slot").toInt() == slot && item->isVisible())
                return item;
            for (QQuickItem* child : item->childItems())
                if (QQuickItem* found = walk(child)) return found;
            return nullptr;
        };
        QQuickItem* field = harness.item("leagueField");
        return field ? walk(field) : nullptr;
    }
    bool ruleMet(int i) {
        const auto* line = harness.item(QStringLiteral("requirement_%1").arg(i).toLatin1().constData());
        return line && line->childItems().front()->property("color").value<QColor>() == QColor("#5fd068");
    }

    // From the home screen's PLAY tile to the search: the 23rd card put on the pitch from the club,
    // and the entry rules met.
    void openPitchAndSearch() {
        ASSERT_NE(
            harness.loadInStack(QStringLiteral("MainChampionsView"), QStringLiteral("Zorv.Weekendleague")),
            nullptr);
        ASSERT_TRUE(harness.tap("playButton"));
        // The pitch comes over the home screen.
        ASSERT_TRUE(harness.settleUntil([&] { return shows("leagueField") && !shows("summary_total"); }));
        // 22 cards: PLAY shows the 23-card rule unmet, and its OK searches nothing.
        ASSERT_TRUE(harness.tap("playButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("requirement_2"); }));
        EXPECT_FALSE(ruleMet(0));
        ASSERT_TRUE(harness.tap("requirementsOk"));
        ASSERT_TRUE(harness.settleUntil([&] { return !shows("requirement_2"); }));
        EXPECT_FALSE(shows("connectingMessage"));
        // The empty slot opens My Cards on the slot's position; the one card not on the pitch goes
        // there (when it plays elsewhere, a tap on the set position filter lists every position).
        QQuickItem* open = slotCard(kOpenSlot);
        ASSERT_NE(open, nullptr);
        ASSERT_TRUE(harness.tapWhenResting([open] { return open; }));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("slotMyCards") && shows("filter_position"); }));
        harness.settle(100);
        if (!shows("cardCell0")) {
            ASSERT_TRUE(harness.tap("filter_position"));
        }
        ASSERT_TRUE(harness.settleUntil([&] { return shows("cardCell0"); }));
        EXPECT_FALSE(shows("cardCell1")) << "the other 22 are on the pitch already";
        ASSERT_TRUE(harness.tap("cardCell0"));
        ASSERT_TRUE(harness.settleUntil([&] { return !shows("slotMyCards"); }));
        ASSERT_NE(slotCard(kOpenSlot), nullptr);
        EXPECT_TRUE(slotCard(kOpenSlot)->property("filled").toBool()) << "the card is on the pitch";
        ASSERT_TRUE(harness.tap("playButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("requirement_2"); }));
        for (int i = 0; i < 3; ++i)
            ASSERT_TRUE(ruleMet(i)) << "rule " << i << " met by the squad of 23";
        ASSERT_TRUE(harness.tap("requirementsOk"));
        // The search is on screen: its progress, a spinner and the way back.
        ASSERT_TRUE(harness.settleUntil([&] { return shows("connectingMessage"); }));
        EXPECT_FALSE(harness.textOf("connectingMessage").isEmpty());
        EXPECT_TRUE(test::turnsAsTheGamesSpinner(harness, harness.item("connectingSpinner")));
        EXPECT_TRUE(shows("connectingCancel"));
    }

    // Watches the shown match to its final whistle, taking any duel offered; true when the full-time
    // button came.
    bool watchToFullTime() {
        return harness.settleUntil(
            [&] {
                if (shows("goalPlace_1")) harness.tap("goalPlace_1");
                return shows("fullTimeContinue");
            },
            180000);
    }

    // Two players on one backend: Ann on the screens, Bob on a second device. Both are paired,
    // and Ann watches the match the server played to its end.
    void playAPairedMatch() {
        openPitchAndSearch();
        if (HasFatalFailure()) return;
        // On the server its store comes back while Ann waits in the queue: her listener starts over
        // with a fresh first snapshot, which the search takes as it stands.
        if (kind == test::Host::ServerPostgres) {
            ASSERT_TRUE(harness.settleUntil([&] {
                return harness.textOf("connectingMessage") ==
                       base::Localization::text("draftmaster_connected");
            })) << harness.textOf("connectingMessage").toStdString();
            ASSERT_TRUE(test::restartListeners(project.toStdString()));
            EXPECT_TRUE(shows("connectingMessage")) << "still searching";
        }
        auto& cat = leaguetest::Catalogues::shared();
        leaguetest::Device bob(client(), project, "G:2", "Bob", cat.ownedSquad(300, 500));
        bob.play();

        // The match found: the opponent first, then the match itself instead of the pitch.
        ASSERT_TRUE(
            harness.settleUntil([&] { return bob.result || bob.failure || shows("matchLoader"); }, 30000));
        ASSERT_TRUE(
            harness.settleUntil([&] { return shows("opponentTeamName") || shows("scoreText"); }, 30000))
            << harness.warnings().join('\n').toStdString();
        if (shows("opponentTeamName")) {
            EXPECT_EQ(harness.textOf("opponentTeamName"), "Bob");
        }
        ASSERT_TRUE(bob.result) << (bob.failure ? bob.failure->toStdString() : "Bob got no match");
        EXPECT_TRUE(
            harness.settleUntil([&] { return !shows("leagueField") && !shows("connectingMessage"); }));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("scoreText"); }, 30000));

        ASSERT_TRUE(watchToFullTime());
        const int mine = bob.result->goals2;
        const int theirs = bob.result->goals1;
        EXPECT_EQ(harness.textOf("scoreText"), QStringLiteral("%1:%2").arg(mine).arg(theirs));
        auto& state = *league.state;
        EXPECT_EQ(state.matchesPlayed(), 1);
        EXPECT_EQ(state.wins(), mine > theirs ? 1 : 0);

        // NEXT leaves the match for the pitch, ready for the next one; its back leads home, which
        // shows the record.
        ASSERT_TRUE(harness.tap("fullTimeContinue"));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("leagueField") && shows("playButton"); }));
        EXPECT_FALSE(shows("summary_total"));
        EXPECT_FALSE(shows("scoreText"));
        ASSERT_TRUE(harness.tap("backButton"));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("summary_total"); }));
        EXPECT_TRUE(harness.textOf("summary_total").startsWith(mine > theirs ? "1 - 0" : "0 - 1"))
            << harness.textOf("summary_total").toStdString();
        bob.dao->cancel();
    }

    static constexpr int kOpenSlot = 10;
    const test::Host kind;
    test::GameHost game;
    const QString project =
        QStringLiteral("wj%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    int generatedAfterMs = -1;
    test::TempHome home;
    std::unique_ptr<test::ClubWorld> club;
    club::ClubServices clubServices;
    // The club's copy meant for each slot of the saved squad.
    std::vector<std::int64_t> slotCopies;
    std::map<std::int64_t, std::shared_ptr<const cards::SBCard>> owned;
    squad::SquadContext squads;
    ChampionsContext league;
    std::unique_ptr<leaguetest::Device> ann;
};

TEST_F(LeagueJourney, APairedMatchIsWatchedToFullTimeAndCounted) {
    playAPairedMatch();
}

// The same on the standalone server over PostgreSQL, whose store comes back mid-search.
class LeagueJourneyOnTheServer : public LeagueJourney {
protected:
    LeagueJourneyOnTheServer()
        : LeagueJourney(test::Host::ServerPostgres) {}
};

TEST_F(LeagueJourneyOnTheServer, AStoreRestartWhileQueuedStillPairsAndTheMatchIsWatchedAndCounted) {
    playAPairedMatch();
}

// Alone on the embedded backend, the search meets a generated opponent.
TEST_F(LeagueJourney, ALonePlayerWatchesTheMatchAgainstAGeneratedOpponent) {
    generatedAfterMs = 50;
    openPitchAndSearch();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.settleUntil([&] { return shows("scoreText"); }, 30000))
        << harness.warnings().join('\n').toStdString();
    EXPECT_FALSE(shows("leagueField"));
    ASSERT_TRUE(watchToFullTime());
    EXPECT_EQ(league.state->matchesPlayed(), 1);
}

// Nobody to meet: once queued the search says so, and its cancel brings the pitch back, ready for
// another try.
TEST_F(LeagueJourney, CancellingTheSearchReturnsToThePitch) {
    // The striker of slot 9 was booked in an earlier match: his card wears the yellow mark, clear
    // of his name (the layout run checks the whole pitch).
    const auto striker = slotCopies.at(9);
    CareerDao().updateAfterMatch(CareerDao::kLeagueDivision, {striker}, {}, {striker}, {});
    openPitchAndSearch();
    if (HasFatalFailure()) return;
    {
        QQuickItem* card = slotCard(9);
        ASSERT_NE(card, nullptr);
        QQuickItem* mark = test::findItem(card, "availabilityMark");
        ASSERT_NE(mark, nullptr);
        EXPECT_TRUE(mark->isVisible()) << "one yellow card";
        const QRectF markBox = mark->mapRectToScene(mark->boundingRect());
        for (QQuickItem* text : test::findItems(card, "", true)) {
            if (!text->inherits("QQuickText") || text->property("text").toString().isEmpty()) continue;
            if (text->parentItem() == mark) continue;
            const QRectF box =
                text->mapRectToScene(QRectF(0, 0, text->width(), text->property("contentHeight").toReal()));
            EXPECT_FALSE(markBox.intersects(box)) << text->property("text").toString().toStdString();
        }
    }
    EXPECT_TRUE(harness.settleUntil([&] {
        return harness.textOf("connectingMessage") == base::Localization::text("draftmaster_connected");
    })) << harness.textOf("connectingMessage").toStdString();
    ASSERT_TRUE(harness.tap("connectingCancel"));
    ASSERT_TRUE(harness.settleUntil([&] { return !shows("connectingMessage"); }));
    EXPECT_TRUE(shows("leagueField"));
    EXPECT_TRUE(shows("playButton"));
    EXPECT_FALSE(harness.anyItem("replay")->property("active").toBool());
    EXPECT_EQ(league.state->matchesPlayed(), 0);
}

} // namespace
