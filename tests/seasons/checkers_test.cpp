/*
 * Feeds hand-made season events to the objective checkers and compares the progress they return.
 * World holds the squads and match results; rows() pairs a checker with an event maker and the
 * expected increment, and one test walks the table. match() builds match events from World, while
 * record() and bare() build events with chosen or default fields. squadOf(), fn() and matchFn()
 * wrap squad checkers, helper functions and predicates so that they share one interface. A second
 * test covers records that lack a field the checker needs, which must stop instead of counting as
 * 0.
 */
#include "seasonfixtures.h"

#include "seasons/eventcheckers.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zorv::seasons;
using namespace zorv::seasons::test;
using zorv::cards::CardType;
using zorv::match::MatchSimulationResult;
using zorv::squad::SquadBuilder;

namespace {

// The fixture every row reads: squads that differ in one way from the plain eleven, and results.
struct World {
    std::shared_ptr<SquadBuilder> plain = makeSquad(); // nation 14, league 1, club 100, 80 rated
    // The callback may change the card for a slot, and returning false leaves the slot empty. Slot
    // 5 is a starter, so this eleven is one short.
    std::shared_ptr<SquadBuilder> holed = makeSquad([](int slot, CardSpec&) { return slot != 5; });
    std::shared_ptr<SquadBuilder> rated74 = makeSquad([](int slot, CardSpec& s) {
        // One starter at 74 is enough to fail the gold check that the 80 rated eleven passes.
        if (slot == 3) s.overall = 74;
        return true;
    });
    // Serves rows on nation, league and club at once: slot 0 leaves ten starters in league 1,
    // which just meets the league count of 10, and slot 1 brings in a second club.
    std::shared_ptr<SquadBuilder> mixedNation = makeSquad([](int slot, CardSpec& s) {
        if (slot < 6) s.nation = 45; // six Spaniards among the starters
        if (slot == 0) s.league = 2;
        if (slot == 1) s.club = 200;
        return true;
    });
    std::shared_ptr<SquadBuilder> fiveSpanishAndAHole = makeSquad([](int slot, CardSpec& s) {
        // Five of nation 45 and ten starters in total: the nation count of 5 is met exactly, and
        // the empty slot 9 must not spoil it.
        if (slot < 5) s.nation = 45;
        return slot != 9;
    });
    std::shared_ptr<SquadBuilder> oneSilver = makeSquad([](int slot, CardSpec& s) {
        if (slot == 4) s.type = CardType::RARE_SILVER;
        return true;
    });
    std::shared_ptr<SquadBuilder> twoSilver = makeSquad([](int slot, CardSpec& s) {
        if (slot == 4) s.type = CardType::RARE_SILVER;
        // A different silver type from slot 4, so both have to count as silver to reach two.
        if (slot == 5) s.type = CardType::TOTW_SILVER;
        return true;
    });
    std::shared_ptr<SquadBuilder> twoSilverHoled = makeSquad([](int slot, CardSpec& s) {
        if (slot == 4) s.type = CardType::RARE_SILVER;
        if (slot == 5) s.type = CardType::TOTW_SILVER;
        // The hole is away from slots 4 and 5, so both silvers still start and the empty slot
        // alone makes the check fail.
        return slot != 8;
    });
    std::shared_ptr<SquadBuilder> rttf = makeSquad([](int slot, CardSpec& s) {
        // Odd slots get RTTF and even ones RTTK, so the row passes only if both types are
        // accepted.
        s.type = slot % 2 ? CardType::RTTF : CardType::RTTK;
        return true;
    });
    // Two RTTF cards on the bench only.
    std::shared_ptr<SquadBuilder> benchRttf =
        makeSquad([](int, CardSpec&) { return true; },
                  {{20, "ST", 14, 1, 100, 80, CardType::RTTF}, {21, "CB", 14, 1, 100, 80, CardType::RTTF}});
    // The left winger card fielded in a central midfield slot.
    std::shared_ptr<SquadBuilder> wingerInMidfield = makeSquad([](int slot, CardSpec& s) {
        // The card's own position changes while the slot stays central midfield. Its goal in
        // midfieldWinger gives no forward goal, because the fielded place decides there.
        if (slot == 3) s.position = "LW";
        return true;
    });

    // Won 3:0: goals by the ST (twice) and the LW; an opponent goal by our RW's copy never counts.
    MatchSimulationResult won3 = makeResult(
        3, 0, {{card(1, "ST"), true}, {card(1, "ST"), true}, {card(0, "LW"), true}, {card(2, "RW"), false}});
    // Lists our two goals alone, both by defenders; the opponent's three are in the score only.
    // Checkers that count our goals give 2 although the match is lost.
    MatchSimulationResult lost23 = makeResult(2, 3, {{card(6, "LB"), true}, {card(7, "CB"), true}});
    MatchSimulationResult draw = makeResult(1, 1, {{card(3, "CM"), true}});
    MatchSimulationResult goalless = makeResult(0, 0);
    // The LW card playing central midfield scores once.
    MatchSimulationResult midfieldWinger = makeResult(1, 0, {{card(3, "LW"), true}});

    // Builds the scorer entry for a starter. The id is slot + 1, so slot 0 gives player 1, and it
    // has to agree with the ids in the squads for a goal to be matched to the place its scorer was
    // fielded in. The position is passed in and is not looked up from a squad.
    static zorv::squad::SBCardImplPtr card(int slot, const QString& position) {
        CardSpec s;
        s.id = slot + 1;
        s.position = position;
        return makeCard(s);
    }
};

World& world() {
    // Built on first use and shared by the rows, so a checker that changed a squad or result would
    // disturb the rows after it.
    static World w;
    return w;
}

using Make = std::function<std::unique_ptr<SeasonObjectiveEvent>()>;

// Takes pointers to members of World, so a row names its squad and result without touching them;
// they are looked up when the event is made.
Make match(std::shared_ptr<SquadBuilder> World::*squad, MatchType type,
           MatchSimulationResult World::*result) {
    return [=] {
        auto e =
            std::make_unique<SeasonObjectiveMatchEvent>(matchEvent(*(world().*squad), type, world().*result));
        return std::unique_ptr<SeasonObjectiveEvent>(std::move(e));
    };
}
// Starts from a default event and lets fill set the fields the row is about; the rest keep their
// defaults.
template <typename E, typename F> Make record(F fill) {
    return [=] {
        auto e = std::make_unique<E>();
        fill(*e);
        return std::unique_ptr<SeasonObjectiveEvent>(std::move(e));
    };
}
template <typename E> Make bare() {
    return [] { return std::unique_ptr<SeasonObjectiveEvent>(std::make_unique<E>()); };
}

// Wraps a squad checker so it can stand in a row beside the event checkers. An event that is not a
// match gives 0, as the pack event row shows.
EventCheckerPtr squadOf(std::shared_ptr<SquadChecker> checker) {
    return std::make_shared<SquadEventChecker>(std::move(checker));
}
EventCheckerPtr fn(std::int64_t (*f)(const SeasonObjectiveEvent&)) {
    return std::make_shared<EventCheckerFun>(f);
}
template <typename P> EventCheckerPtr matchFn(P predicate) {
    return std::make_shared<EventCheckerFun>([predicate](const SeasonObjectiveEvent& e) -> std::int64_t {
        // May come back empty, so it is tested before the predicate reads it, and an event without
        // match facts counts 0.
        const auto m = matchFacts(e);
        return m && predicate(*m) ? 1 : 0;
    });
}

// The event is held as a maker, so it is built when its row runs. expected is the progress added,
// which can be above 1 when goals are counted; name labels the row in a failure.
struct Row {
    const char* name;
    EventCheckerPtr checker;
    Make event;
    std::int64_t expected;
};

using W = World;
constexpr auto F = MatchType::FRIENDLY;
constexpr auto T = MatchType::TOURNAMENT;
constexpr auto FC = MatchType::FUT_CHAMPIONS_ONLINE;
constexpr auto DOFF = MatchType::DRAFT_OFFLINE;
constexpr auto DON = MatchType::DRAFT_ONLINE;
namespace H = SeasonObjectiveHelper;

std::vector<Row> rows() {
    // Shared by five rows: the won friendly with the plain eleven gives 1, and the others change
    // one thing each, the squad, the result or the mode, to get 0. Sharing also means a checker
    // may not carry state from one check to the next.
    const auto nationWin = squadOf(std::make_shared<OneNationWinChecker>(F, 14));
    const auto goldWin = squadOf(std::make_shared<GoldSquadWinChecker>(F));
    // The rows ask for two silver starters, a full eleven and a friendly: dropping one of these
    // gives 0.
    const auto silver = squadOf(std::make_shared<WinWith2SilverChecker>());
    // Goal counters add one per goal, not one per match. won3 lists the ST twice, the LW once and
    // an opponent goal by an RW, so strikers give 2, wingers 1 and forwards 2 + 1 = 3.
    return {
        // squad checkers
        {"one nation, won friendly", nationWin, match(&W::plain, F, &W::won3), 1},
        {"one nation, empty starter slot", nationWin, match(&W::holed, F, &W::won3), 0},
        {"one nation, draw", nationWin, match(&W::plain, F, &W::draw), 0},
        {"one nation, other mode", nationWin, match(&W::plain, T, &W::won3), 0},
        {"one nation, mixed eleven", nationWin, match(&W::mixedNation, F, &W::won3), 0},
        {"one nation played, lost", squadOf(std::make_shared<OneNationPlayChecker>(F, 14)),
         match(&W::plain, F, &W::lost23), 1},
        {"one league, won", squadOf(std::make_shared<OneLeagueWinChecker>(F, 1)),
         match(&W::plain, F, &W::won3), 1},
        {"one league, one from elsewhere", squadOf(std::make_shared<OneLeagueWinChecker>(F, 1)),
         match(&W::mixedNation, F, &W::won3), 0},
        {"five of a nation and a hole", squadOf(std::make_shared<NationSquadPlayChecker>(45, 5, F)),
         match(&W::fiveSpanishAndAHole, F, &W::lost23), 1},
        {"six of a nation, seven asked", squadOf(std::make_shared<NationSquadPlayChecker>(45, 7, F)),
         match(&W::mixedNation, F, &W::won3), 0},
        {"league count played", squadOf(std::make_shared<LeagueSquadPlayChecker>(1, 10, F)),
         match(&W::mixedNation, F, &W::lost23), 1},
        {"league count won, lost", squadOf(std::make_shared<LeagueSquadWinChecker>(1, 10, F)),
         match(&W::mixedNation, F, &W::lost23), 0},
        {"league count won", squadOf(std::make_shared<LeagueSquadWinChecker>(1, 11, F)),
         match(&W::plain, F, &W::won3), 1},
        {"club starter, result unread", squadOf(std::make_shared<WasClubGoalChecker>(F, 200)),
         match(&W::mixedNation, F, &W::goalless), 1},
        {"club only on bench never counts", squadOf(std::make_shared<WasClubGoalChecker>(F, 999)),
         match(&W::benchRttf, F, &W::won3), 0},
        {"one player starts", squadOf(std::make_shared<OnePlayerPlayChecker>(F, 11)),
         match(&W::plain, F, &W::goalless), 1},
        {"one player behind an empty slot", squadOf(std::make_shared<OnePlayerPlayChecker>(F, 11)),
         match(&W::holed, F, &W::goalless), 0},
        {"gold eleven won", goldWin, match(&W::plain, F, &W::won3), 1},
        {"gold eleven with a 74", goldWin, match(&W::rated74, F, &W::won3), 0},
        {"gold eleven draw", goldWin, match(&W::plain, F, &W::draw), 0},
        {"tournament played", squadOf(std::make_shared<TournamentPlayedChecker>()),
         match(&W::plain, T, &W::lost23), 1},
        {"champions scored", squadOf(std::make_shared<FutChampionsScoredChecker>()),
         match(&W::plain, FC, &W::lost23), 1},
        {"champions goalless", squadOf(std::make_shared<FutChampionsScoredChecker>()),
         match(&W::plain, FC, &W::goalless), 0},
        {"one silver starter", silver, match(&W::oneSilver, F, &W::won3), 0},
        {"two silver starters", silver, match(&W::twoSilver, F, &W::won3), 1},
        {"two silver and a hole", silver, match(&W::twoSilverHoled, F, &W::won3), 0},
        {"two silver in a tournament", silver, match(&W::twoSilver, T, &W::won3), 0},
        {"squad checker on a pack event", silver, bare<SeasonObjectivePackOpenEvent>(), 0},
        // event checkers
        {"cards of a kind, bench included",
         std::make_shared<PlayWithCardsChecker>(std::vector{F}, 2, CardType::RTTF),
         match(&W::benchRttf, F, &W::lost23), 1},
        {"cards of a kind, too few",
         std::make_shared<PlayWithCardsChecker>(std::vector{F}, 3, CardType::RTTF),
         match(&W::benchRttf, F, &W::lost23), 0},
        {"goals with mode, lost 2:3", std::make_shared<GoalsWithModeEventChecker>(std::vector{DOFF, T}),
         match(&W::plain, T, &W::lost23), 2},
        {"goals with mode, other mode", std::make_shared<GoalsWithModeEventChecker>(std::vector{DOFF}),
         match(&W::plain, F, &W::won3), 0},
        {"win with mode", std::make_shared<WinWithModeEventChecker>(std::vector{F}),
         match(&W::plain, F, &W::won3), 1},
        {"win with mode, draw", std::make_shared<WinWithModeEventChecker>(std::vector{F}),
         match(&W::plain, F, &W::draw), 0},
        {"play with mode", std::make_shared<PlayWithModeEventChecker>(std::vector{DOFF, DON}),
         match(&W::plain, DON, &W::lost23), 1},
        {"friendly played", std::make_shared<PlayFriendlyMatchChecker>(), match(&W::plain, F, &W::lost23), 1},
        {"offline draft played", std::make_shared<PlayDraftOfflineMatchChecker>(),
         match(&W::plain, DOFF, &W::draw), 1},
        {"offline draft, no match type", std::make_shared<PlayDraftOfflineMatchChecker>(),
         bare<SeasonObjectiveMatchEvent>(), 0},
        {"tournament of 4 wins", std::make_shared<TournamentWinChecker>(),
         record<SeasonObjectiveTournamentFinishEvent>([](auto& e) { e.winningMatches = 4; }), 1},
        {"tournament of 3 wins", std::make_shared<TournamentWinChecker>(),
         record<SeasonObjectiveTournamentFinishEvent>([](auto& e) { e.winningMatches = 3; }), 0},
        {"online draft won", std::make_shared<DraftOnlineWinChecker>(),
         record<WinDraftEvent>([](auto& e) { e.withBot = false; }), 1},
        {"online draft, bot", std::make_shared<DraftOnlineWinChecker>(),
         record<WinDraftEvent>([](auto& e) { e.withBot = true; }), 0},
        {"bot draft won", std::make_shared<DraftOnlineBotWinChecker>(),
         record<WinDraftEvent>([](auto& e) { e.withBot = true; }), 1},
        {"pack opened", std::make_shared<PackOpenChecker>(), bare<SeasonObjectivePackOpenEvent>(), 1},
        {"pack checker on a match", std::make_shared<PackOpenChecker>(), match(&W::plain, F, &W::won3), 0},
        {"challenge finished", std::make_shared<SBCFinishChecker>(), bare<SBCFinishEvent>(), 1},
        {"memory, any score", std::make_shared<SeasonsMemoryChecker>(),
         record<MemoryFinishEvent>([](auto& e) { e.score = 0; }), 1},
        {"trade completed", std::make_shared<TradeFinishChecker>(),
         record<SeasonObjectiveTradeEvent>([](auto& e) { e.completed = true; }), 1},
        {"trade not completed", std::make_shared<TradeFinishChecker>(),
         record<SeasonObjectiveTradeEvent>([](auto& e) { e.completed = false; }), 0},
        {"purchase", std::make_shared<BuyFinishChecker>(),
         record<BuyFinishEvent>([](auto& e) { e.item = 5; }), 1},
        {"pack and play won", std::make_shared<PackAndPlayWinChecker>(),
         record<PackAndPlayEvent>([](auto& e) { e.points = 3; }), 1},
        {"pack and play drawn", std::make_shared<PackAndPlayWinChecker>(),
         record<PackAndPlayEvent>([](auto& e) { e.points = 1; }), 0},
        // the helper library
        {"striker goals", fn(H::strikerGoals), match(&W::plain, F, &W::won3), 2},
        {"winger goals", fn(H::wingerGoals), match(&W::plain, F, &W::won3), 1},
        {"midfielder goals count wingers", fn(H::midfielderGoals), match(&W::plain, F, &W::won3), 1},
        {"winger scored", fn(H::wingerScored), match(&W::plain, F, &W::won3), 1},
        {"defender goals", fn(H::defenderGoals), match(&W::plain, F, &W::lost23), 2},
        {"central midfielder goals", fn(H::centralMidfielderGoals), match(&W::plain, F, &W::draw), 1},
        {"left midfielder goals", fn(H::leftMidfielderGoals), match(&W::plain, F, &W::draw), 0},
        {"forward goals: ST and the fielded LW", fn(H::forwardGoals), match(&W::plain, F, &W::won3), 3},
        {"forward goals: LW fielded in midfield", fn(H::forwardGoals),
         match(&W::wingerInMidfield, F, &W::midfieldWinger), 0},
        {"forward goals of defenders", fn(H::forwardGoals), match(&W::plain, F, &W::lost23), 0},
        {"duel over nine", fn(H::duelOverNine), record<DuelEvent>([](auto& e) { e.points = 10; }), 1},
        {"duel of nine", fn(H::duelOverNine), record<DuelEvent>([](auto& e) { e.points = 9; }), 0},
        {"ranked draft won", fn(H::draftMasterWon),
         record<DraftMasterMatchEvent>([](auto& e) { e.points = 3; }), 1},
        {"pack and play without points", fn(H::packAndPlayWon), bare<PackAndPlayEvent>(), 0},
        {"rttf eleven won", matchFn([](const MatchFacts& m) {
             return H::wonFriendlyWithRttfStarters(m.squad, m.matchType, m.result);
         }),
         match(&W::rttf, F, &W::won3), 1},
        {"one club eleven won", matchFn([](const MatchFacts& m) {
             return H::wonFriendlyWithOneClub(m.squad, m.matchType, m.result);
         }),
         match(&W::plain, F, &W::won3), 1},
        {"two clubs", matchFn([](const MatchFacts& m) {
             // The same win as the row before, but slot 1 holds club 200, and one player from
             // elsewhere is enough for 0.
             return H::wonFriendlyWithOneClub(m.squad, m.matchType, m.result);
         }),
         match(&W::mixedNation, F, &W::won3), 0},
        {"champions won",
         matchFn([](const MatchFacts& m) { return H::wonFutChampions(m.matchType, m.result); }),
         match(&W::plain, FC, &W::won3), 1},
        {"scored in online draft",
         matchFn([](const MatchFacts& m) { return H::scoredInDraftOnline(m.matchType, m.result); }),
         match(&W::plain, DON, &W::goalless), 0},
    };
}

} // namespace

TEST(SeasonCheckers, EveryCheckerGivesItsIncrementForTheFixtureEvents) {
    for (const Row& row : rows()) {
        SCOPED_TRACE(row.name);
        const auto event = row.event();
        // An expectation rather than an assertion, so one wrong row does not hide the rest.
        EXPECT_EQ(row.checker->check(*event), row.expected);
    }
}

TEST(SeasonCheckers, AMatchRecordWithoutItsFieldsIsABrokenCaller) {
    SeasonObjectiveMatchEvent broken;
    // The mode matches, so the checker goes on to the squad and result, which are not set. A
    // record without a mode is different: the offline draft row shows that it gives 0.
    broken.matchType = MatchType::FRIENDLY;
    EXPECT_FATAL_STOP(GoalsWithModeEventChecker({MatchType::FRIENDLY}).check(broken), "match record");
    // withBot is left unset: the checker must stop instead of reading it as false, which would
    // count as an online win.
    WinDraftEvent noFlag;
    EXPECT_FATAL_STOP(DraftOnlineWinChecker().check(noFlag), "withBot");
}
