#include "base/runtimeerror.h"
#include "cards/catalogue.h"
#include "cuptestutil.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"
#include "worldcup/cupcatalogue.h"
#include "worldcup/cuprun.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace zorv::worldcup {
namespace {

using testing::ScriptedEngine;

// The shipped catalogues, read once for every test of this file.
struct Shipped {
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    // Hands out plain pointers, so the owner must outlive whatever is built on the view. The
    // shared instance does, as it is kept until the program ends.
    CupCatalogue view() const {
        return {catalogue.cardDao.get(), catalogue.clubDao.get(), catalogue.nationDao.get(),
                formations.get()};
    }
    static const Shipped& shared() {
        static const Shipped s;
        return s;
    }
};

const CupManagerConfig& ucl() {
    return CupManagerConfigDao::shared().configFor(kLeaguePhaseCupCode);
}

TEST(CupDefinition, TheLeaguePhaseCupHas36DistinctCatalogueClubsThatFieldAnEleven) {
    const auto& config = ucl();
    ASSERT_EQ(config.groups.size(), 1u);
    ASSERT_EQ(config.groups[0].size(), 36u);
    ASSERT_EQ(config.overalls[0].size(), 36u);
    const std::set<std::int64_t> distinct(config.groups[0].begin(), config.groups[0].end());
    EXPECT_EQ(distinct.size(), 36u);
    // These are the two ids that getSelectableClubs skips; listing one would leave fewer than 36
    // clubs to choose from.
    EXPECT_FALSE(distinct.count(393) || distinct.count(325));
    const auto& shipped = Shipped::shared();
    EXPECT_EQ(getSelectableClubs(config, *shipped.catalogue.clubDao).size(), 36u);
    const CatalogueSquadGenerator squads(shipped.catalogue.cardDao->cards(), *shipped.catalogue.cardDao,
                                         shipped.formations->formationMap());
    for (const auto id : config.groups[0])
        EXPECT_GE(squads.cardIds(id).size(), 11u) << id;
    EXPECT_EQ(trophyImage(config, kWinnerTrophy), "w1");
    EXPECT_EQ(trophyImage(config, 3), "") << "third place has no trophy even where one is named";
}

TEST(CupDefinition, SelectableClubsSkipTheTwoExcludedIdsAndAnUnknownClubStops) {
    const auto& clubs = *Shipped::shared().catalogue.clubDao;
    CupManagerConfig config;
    config.groups = {{5, 393, 2, 325}};
    // The result keeps the order of the group, 5 before 2, rather than sorting by id.
    const auto selectable = getSelectableClubs(config, clubs);
    ASSERT_EQ(selectable.size(), 2u);
    EXPECT_EQ(selectable[0]->id, 5);
    EXPECT_EQ(selectable[1]->id, 2);
    // An unknown id is not skipped like an excluded one: it ends in a fatal stop whose text names
    // the id.
    config.groups = {{5, 987654321}};
    EXPECT_FATAL_STOP(getSelectableClubs(config, clubs), "987654321");
}

TEST(CupDefinition, ABrokenClubsFileNamesItsRow) {
    test::TempHome home;
    QFile file(home.file("cup_teams.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Rows are counted from 0: the valid first row is row 0, and the text id in the second must be
    // reported as row 1.
    file.write(R"([{"id": 1, "overall": 80}, {"id": "two", "overall": 80}])");
    file.close();
    CupManagerConfig config;
    try {
        readCupTeams(file.fileName(), config);
        ADD_FAILURE() << "a row without an integer id was read";
    } catch (const base::RuntimeError& e) {
        EXPECT_NE(std::string(e.what()).find("row 1"), std::string::npos) << e.what();
    }
}

TEST(CupTeams, ClubNamesComeFromTheClubCatalogue) {
    const auto& s = Shipped::shared();
    const TeamNameLocalizer names(false, *s.catalogue.clubDao, *s.catalogue.nationDao);
    const auto club = s.catalogue.clubDao->findById(243);
    ASSERT_TRUE(club);
    // name() gives the bare id as text; the readable name is the club's short name and comes from
    // localizedName().
    EXPECT_EQ(names.name(243), "243");
    EXPECT_EQ(names.code(243), club->displayCode());
    EXPECT_EQ(names.localizedName(243), club->shortName.value());
}

TEST(CupTeams, ShowcaseHasTheBestCardInTheMiddleAndCatalogueCardsIncludeWomen) {
    const auto& s = Shipped::shared();
    const WCChooseTeamPresenter presenter(*s.catalogue.cardDao);
    const std::int64_t club = ucl().groups[0][0];
    const auto best = presenter.teamCards(false, club);
    ASSERT_GE(best.size(), 3u);
    for (const auto& c : best)
        EXPECT_TRUE(c->male && c->clubId == club);
    const auto showcase = presenter.showcaseCards(false, club);
    ASSERT_EQ(showcase.size(), 3u);
    // The showcase swaps the first two of the best-first list, giving second, best, third.
    EXPECT_EQ(showcase[0]->id, best[1]->id);
    EXPECT_EQ(showcase[1]->id, best[0]->id);
    EXPECT_EQ(showcase[2]->id, best[2]->id);
    EXPECT_EQ(presenter.teamLevel(false, 987654321), 4) << "a team without cards";

    // A club with women's cards lists them in the picker, never in the cup team.
    for (const auto& card : s.catalogue.cardDao->cards()) {
        // Skips men's cards and cards without a club. The first women's card with a club is
        // checked and the break ends the search; without such a card nothing is checked here.
        if (card->male || card->clubId == 0) continue;
        const NationCardsPresenter picker(*s.catalogue.cardDao, card->clubId, false);
        const auto listed = picker.catalogueCards();
        EXPECT_TRUE(
            std::any_of(listed.begin(), listed.end(), [&](const auto& c) { return c->id == card->id; }));
        EXPECT_FALSE(isCardOfTeam(false, *card, card->clubId));
        EXPECT_FATAL_STOP(picker.loadCards(), "catalogue cards only");
        break;
    }
}

// A cup over the shipped clubs whose other matches a script plays: team 1 of each match wins 1:0
// unless the script says otherwise.
class CupRunTest : public ::testing::Test {
protected:
    // Wraps a script that sees just the match; the seed and the draw flag are dropped. Scorers are
    // looked up in the shipped catalogue because the squads hold its card ids. The lookup captures
    // a pointer into the shared instance, which outlives the engine.
    std::unique_ptr<CupEngine> engine(std::function<std::pair<int, int>(const Match&)> script = {}) {
        auto e = std::make_unique<ScriptedEngine>();
        const auto* cards = Shipped::shared().catalogue.cardDao.get();
        e->cards = [cards](std::int64_t id) -> match::CardPtr { return cards->cardLookup(id); };
        e->script = [script](const Match& m, std::int64_t, bool) {
            return script ? script(m) : std::pair<int, int>(1, 0);
        };
        return e;
    }
    std::unique_ptr<CupRun> newCup(std::int64_t team, qint64 seed = 11) {
        return CupRun::create(Shipped::shared().view(), ucl(), home.path(), team, seed, engine());
    }
    // Builds a new run from the store on each call, so calling it twice also shows what the first
    // restore wrote back.
    std::unique_ptr<CupRun> restored(QString* error = nullptr) {
        return CupRun::restore(Shipped::shared().view(), ucl(), home.path(), error, engine());
    }
    // Plays my matches, winning each by `margin` goals, until the cup is over; the outcome of the
    // call that paid.
    std::optional<CupOutcome> playOut(CupRun& run, int margin) {
        std::optional<CupOutcome> paid;
        // The sign of margin picks the winner: 3 records 3:0, -2 records 0:2. The limit of 40
        // keeps a cup that does not end from hanging the test.
        for (int i = 0; i < 40 && !run.isOver(); ++i)
            if (auto o = run.playMyMatch(margin > 0 ? margin : 0, margin < 0 ? -margin : 0, 0, 0, {}, {}))
                paid = o;
        return paid;
    }
    // The test framework builds a new fixture for each test, so saved cups are not shared between
    // them.
    test::TempHome home;
};

TEST_F(CupRunTest, ANewCupIsStoredAtOnceAndRestoresWhereItStood) {
    const std::int64_t mine = ucl().groups[0][5];
    {
        // The run lives in this block and is gone before the restore, so its state has to come
        // back from the store.
        auto run = newCup(mine);
        run->playMyMatch(2, 0, 0, 0, {}, {});
        run->playMyMatch(0, 1, 0, 0, {}, {});
        // One win and one defeat: 3 + 0 points.
        EXPECT_EQ(run->cup().myPoints(), 3);
    }
    QString error;
    auto back = restored(&error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(back->cup().myTeamId(), mine);
    EXPECT_EQ(back->cup().myPlayedMatches().size(), 2u);
    EXPECT_EQ(back->cup().myPoints(), 3);
    EXPECT_EQ(back->cup().group(0).table().size(), 36u);
}

TEST_F(CupRunTest, NothingStoredRestoresNothingAndADamagedSaveIsSetAsideWithAReason) {
    EXPECT_FALSE(restored());
    EXPECT_FALSE(QFile::exists(QDir(home.path()).filePath("wc_ucl"))) << "looking wrote nothing";
    // The returned run is dropped at once; creating it is enough to have a cup stored.
    newCup(ucl().groups[0][0]);
    // A second store on the same folder and code replaces the saved scores, so the restore meets
    // data it has to refuse.
    CupStore(home.path(), kLeaguePhaseCupCode).defaults().setIntegerList(CupStore::kScores, {424242, 1, 2});
    QString error;
    EXPECT_FALSE(restored(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(CupRun::hasStoredCup(home.path(), kLeaguePhaseCupCode)) << "the next start is a new cup";
    EXPECT_TRUE(newCup(ucl().groups[0][0]));
}

TEST_F(CupRunTest, WinningEveryMatchPaysTheWinnerOnceWithItsTrophies) {
    const std::int64_t mine = ucl().groups[0][0];
    auto run = newCup(mine);
    const auto outcome = playOut(*run, 3);
    ASSERT_TRUE(run->isOver());
    ASSERT_TRUE(outcome) << "the last match pays";
    EXPECT_TRUE(outcome->won);
    // A won cup has placement 6, one above the 5 of a lost final.
    EXPECT_EQ(outcome->placement, 6);
    EXPECT_EQ(outcome->packs, prizePacks(6, run->myTeamLevel()));
    EXPECT_NE(std::find(outcome->trophies.begin(), outcome->trophies.end(), kWinnerTrophy),
              outcome->trophies.end());
    EXPECT_FALSE(run->finishCup()) << "a second finish pays nothing";
    // The payment must be remembered in the store, since a restored run has nothing else to know
    // it by.
    EXPECT_FALSE(restored()->finishCup()) << "nor does a restored finished cup";
    EXPECT_TRUE(run->store().defaults().boolean(CupStore::kRewarded));
}

TEST_F(CupRunTest, LosingEveryMatchEndsAfterTheLeaguePhaseWithItsPrizes) {
    auto run = newCup(ucl().groups[0][35]);
    const auto outcome = playOut(*run, -2);
    ASSERT_TRUE(outcome);
    // Eight defeats are the whole league phase; no play-off follows, yet an outcome with placement
    // 0 is still returned.
    EXPECT_EQ(run->cup().myPlayedMatches().size(), 8u);
    EXPECT_EQ(outcome->placement, 0);
    EXPECT_FALSE(outcome->won);
}

TEST_F(CupRunTest, TheBracketBeforeAndAfterTheDraws) {
    const std::int64_t mine = ucl().groups[0][0];
    auto run = newCup(mine);
    run->playMyMatch(5, 0, 0, 0, {}, {});
    // During the league phase: the seeded slots follow the table, the play-off winners' slots
    // are named by their tie, and no knockout tie is listed or played.
    const auto table = run->cup().group(0).table();
    // seededPlaces() holds indexes into the table, and its first entry fills slot 0.
    const auto& seeded = table[static_cast<size_t>(UCLScoresManager::seededPlaces()[0])].team;
    EXPECT_EQ(run->bracketSlotTeamName(0), seeded->locName);
    EXPECT_EQ(run->isMyTeamAtBracketSlot(0), seeded->teamId == mine);
    // Slots 1 and 5 wait for a play-off winner and show S with the tie's number, counted from 1:
    // slot 5 gives 5 / 2 + 1 = 3.
    EXPECT_EQ(run->bracketSlotTeamName(1), "S1");
    EXPECT_EQ(run->bracketSlotTeamName(5), "S3");
    EXPECT_FALSE(run->isMyTeamAtBracketSlot(5));
    EXPECT_TRUE(run->knockoutTies().empty());
    EXPECT_FALSE(run->playedTie(1, 0));
    EXPECT_FALSE(run->playedFinal());

    playOut(*run, 3);
    ASSERT_TRUE(run->cup().hasWonCup());
    const auto ties = run->knockoutTies();
    ASSERT_EQ(ties.size(), 14u) << "8 of the last 16, 4 quarter-finals, 2 semi-finals";
    // The list runs round by round: indexes 0 to 7 hold the last 16, 8 to 11 the quarter-finals,
    // 12 and 13 the semi-finals. The final is not in it.
    EXPECT_EQ(ties[0], run->cup().roundOf16Tie(0));
    EXPECT_EQ(ties[8], run->cup().quarterFinalTie(0));
    EXPECT_EQ(ties[13], run->cup().semiFinalTie(1));
    // The round argument counts the last 16 as 1, so 2 means the quarter-finals, while the tie
    // index starts at 0.
    EXPECT_EQ(run->playedTie(2, 3), run->cup().quarterFinalTie(3));
    EXPECT_FALSE(run->playedTie(3, 2)) << "out of range";
    EXPECT_FALSE(run->playedTie(0, 0)) << "the play-off is no knockout round here";
    EXPECT_EQ(run->playedFinal(), run->cup().finalMatch());
    int mySlots = 0;
    for (int slot = 0; slot < 16; ++slot) {
        // Two slots make a tie: slot 5 belongs to tie 5 / 2 = 2 and, being odd, shows that tie's
        // second team.
        const auto& drawn = *run->cup().roundOf16Tie(static_cast<size_t>(slot / 2))->match1;
        EXPECT_EQ(run->bracketSlotTeamName(slot), (slot % 2 == 0 ? drawn.team1 : drawn.team2)->locName)
            << slot;
        mySlots += run->isMyTeamAtBracketSlot(slot) ? 1 : 0;
    }
    EXPECT_EQ(mySlots, 1);

    const auto scorers = run->topScorers();
    const auto three = run->topThreeScorerCards();
    // With fewer than three scorers the list is shorter, not padded.
    ASSERT_EQ(three.size(), std::min<size_t>(3, scorers.size()));
    for (size_t i = 0; i < three.size(); ++i)
        EXPECT_EQ(three[i], scorers[i].card) << i;
}

TEST_F(CupRunTest, TheLiveSquadLeavesOutSuspendedPlayersAndTheRequirementsSeeThem) {
    const std::int64_t mine = ucl().groups[0][3];
    auto run = newCup(mine);
    auto squad = run->liveSquad(mine);
    ASSERT_TRUE(squad->startersComplete());
    // Kept from before the match, so that the same card can be sent off and then looked for in the
    // next eleven.
    const std::int64_t starter = squad->cardAt(0)->sbCardId();

    std::map<std::int64_t, PlayerStatus> statuses;
    // The callbacks capture statuses by reference, so changes to the map below are seen without
    // building the requirements again.
    const WCHealthyRequirements healthy([&] { return statuses; });
    const WCNoSuspensionRequirements suspension([&] { return statuses; });
    EXPECT_TRUE(healthy.isFulfilled(*squad));
    statuses[starter].injury = 1;
    EXPECT_FALSE(healthy.isFulfilled(*squad));
    EXPECT_TRUE(suspension.isFulfilled(*squad));
    // Replaces the whole status, the injury set above included, so the failure below does not come
    // from that injury.
    statuses[starter] = PlayerStatus{2, false, 0};
    EXPECT_FALSE(suspension.isFulfilled(*squad));

    // A red card in my match keeps the card out of the next eleven.
    auto red = std::make_shared<match::MatchEvent>(match::MatchEventType::RED_CARD);
    red->player = Shipped::shared().catalogue.cardDao->cardLookup(starter);
    red->forFirstTeam = true;
    auto minute = std::make_shared<match::OneMatchMinute>(30);
    minute->addEvent(red);
    // The minutes carry the red card into the cup; the score alone would suspend nobody.
    run->playMyMatch(1, 0, 0, 0, {minute}, {});
    const auto next = run->liveSquad(mine);
    for (int slot = 0; slot < 11; ++slot)
        EXPECT_NE(next->cardAt(slot)->sbCardId(), starter);
    const WCNoSuspensionRequirements afterRed([&] { return run->cup().playerStatuses(mine); });
    EXPECT_TRUE(afterRed.isFulfilled(*next));
    // The earlier squad object still holds the suspended starter, so it fails where the new one
    // passes.
    EXPECT_FALSE(afterRed.isFulfilled(*squad));
}

TEST_F(CupRunTest, AKillDuringTheLiveMatchCountsItLostOnceAndAFinishedOneLeavesNoMark) {
    // Held outside the block so that it outlives the run that made it.
    std::shared_ptr<matchview::CupManager> live;
    {
        auto run = newCup(ucl().groups[0][2]);
        live = run->liveMatchManager();
        EXPECT_EQ(live->ballResId(), "ball_ucl2024");
        live->liveMatchStarted();
        // Ending the match clears the mark set at its start, so nothing is left for a restore to
        // count.
        live->liveMatchEnded(match::MatchSimulationResult(1));
        EXPECT_FALSE(run->store().aborted());
        // Started and not ended: leaving the block now plays the part of a kill during the match.
        live->liveMatchStarted();
    }
    // A match screen outliving its run reaches nothing.
    EXPECT_TRUE(live->staminaOf(match::TeamSquad{}).empty());
    // A late end must leave the stored mark alone, or the restore would not count the match as
    // lost.
    live->liveMatchEnded(match::MatchSimulationResult(1));
    // The run ends with the match on: the restored cup counts it 0:4, and only once.
    auto back = restored();
    ASSERT_TRUE(back);
    // One match, not two: the live match that ended was not recorded through playMyMatch, so the
    // aborted one is all there is.
    ASSERT_EQ(back->cup().myPlayedMatches().size(), 1u);
    EXPECT_EQ(back->cup().myPoints(), 0);
    EXPECT_EQ(back->cup().myGoals(), 0);
    EXPECT_FALSE(back->store().aborted());
    // The first restore saved the defeat and cleared the mark, so the next one finds that single
    // match and adds none.
    EXPECT_EQ(restored()->cup().myPlayedMatches().size(), 1u);
}

} // namespace
} // namespace zorv::worldcup
