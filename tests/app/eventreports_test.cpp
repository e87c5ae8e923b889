// The reports the modes' screens make, through the wired game: each reaches the season objectives,
// the pro player's tasks and the achievements exactly as often as it should.
#include "app/appmanager.h"
#include "app/gamemodes.h"
#include "base/screenservices.h"
#include "base/userdefaults.h"
#include "cards/carddao.h"
#include "club/clubqml.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "draftmaster/qml/draftmasterobservabledata.h"
#include "evolutions/evolutiontypes.h"
#include "market/marketservices.h"
#include "matchview/matchviewcontext.h"
#include "menus/menusources.h"
#include "minigames/common/minigamescontext.h"
#include "online/onlinecontext.h"
#include "packs/cardservice.h"
#include "packs/packdao.h"
#include "packs/qml/packopening.h"
#include "rewards/eventservice.h"
#include "sbc/challenge.h"
#include "sbc/sbcservice.h"
#include "seasons/eventcheckers.h"
#include "seasons/eventmanager.h"
#include "seasons/seasonobjective.h"
#include "seasons/seasonrewarditem.h"
#include "seasons/seasonsservice.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"
#include "testsupport.h"
#include "tournaments/tournamentscontext.h"
#include "trade/tradecontext.h"
#include "weekendleague/championscontext.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace zorv {

namespace rewards {
// Kinds by name in a failure message.
void PrintTo(AchievementType type, std::ostream* out) {
    *out << rawValue(type).toStdString();
}
} // namespace rewards

namespace {

using enum rewards::AchievementType;
using Deltas = std::map<rewards::AchievementType, std::int64_t>;

// Takes 0 for a counter that has no stored value yet, so each snapshot holds the same keys. The
// test relies on this when it looks up the earlier count with at, which throws on a missing key.
std::map<rewards::AchievementType, std::int64_t> counters(const rewards::EventService& achievements) {
    std::map<rewards::AchievementType, std::int64_t> all;
    for (const auto type : rewards::allAchievementTypes())
        all[type] = achievements.achievementTypeProgressDao.getCount(rawValue(type)).value_or(0);
    return all;
}

// What a mode's unit put in the game's set; a missing one fails the test by name.
template <typename T> const T& wired(const base::ScreenServices& screens, const char* what) {
    // A reference cannot be null, so a missing entry is thrown; GoogleTest catches the exception
    // and reports its text as the failure of the test.
    const T* found = screens.find<T>();
    if (!found) throw std::runtime_error(std::string(what) + " is not wired");
    return *found;
}

// Every report a mode's screens make, posted through the hooks the game wired: the objectives see
// its record once (and a match alone goes on to the pro-player match check and the evolutions),
// the pro-player task of its kind advances once, and the achievement counters move by exactly the
// report's amount. A report dropped or doubled between a mode and the hubs shows as a line or a
// count too few or too many.
TEST(GameEventReports, EveryModesReportReachesTheObjectivesTasksAndAchievementsOnce) {
    test::TempHome home;
    // The home and the defaults are declared before the game and so outlive it.
    base::UserDefaults defaults(home.file(QStringLiteral("defaults.json")));
    app::AppManager game(defaults);
    // Installing the modes is what fills the set of screen services, so it has to come before the
    // look-ups further down.
    game.setModes(app::installGameModes(game));
    const base::ScreenServices& screens = game.screenServices();

    std::vector<std::string> log;
    // Logs the event's real type, since typeid on a reference to a polymorphic object gives the
    // derived class. It returns 0 and so contributes no progress of its own.
    const auto watcher =
        std::make_shared<seasons::EventCheckerFun>([&log](const seasons::SeasonObjectiveEvent& e) {
            log.push_back(std::string("objectives ") + typeid(e).name());
            return std::int64_t{0};
        });
    const auto reward = seasons::makeReward(seasons::SeasonRewardItem::pack(QStringLiteral("86+")));
    // The watcher is placed in an objective group of the current season, so an event reaches it by
    // the same way as it reaches the game's own objectives.
    game.seasons().addAdditionalSeasonGroupObjectives(
        game.objectiveDispatcher().currentSeason(),
        {std::make_shared<seasons::SeasonObjectiveGroup>(
            QStringLiteral("watched"), 10, QStringLiteral("watched"), QString(), reward,
            std::vector<seasons::SeasonObjectivePtr>{std::make_shared<seasons::SeasonObjective>(
                QStringLiteral("watched_reports"), 10, QStringLiteral("watched"), reward, 1000, QString(),
                watcher)})});
    // Taken by reference, as changes to a copy would not reach the event manager. The three
    // assignments replace what was set there, so a call leaves a line in the log and does not run
    // the game's own handler. Hooks and watcher write to one log, which therefore also shows the
    // order between them.
    auto& hooks = game.eventManager().hooks();
    hooks.reportProPlayerTask = [&log](const QString& code) { log.push_back("task " + code.toStdString()); };
    hooks.checkProPlayerMatch = [&log](const seasons::SeasonObjectiveMatchEvent&) {
        log.push_back("pro match");
    };
    hooks.evolutionProgress = [&log](const evolutions::EvolutionMatchEvent&) { log.push_back("evolutions"); };

    // Any eleven cards will do, so the first ids of the catalogue are taken.
    std::vector<std::int64_t> eleven;
    for (const auto& [id, card] : game.cardDao().cardIds()) {
        if (eleven.size() == 11) break;
        eleven.push_back(id);
    }
    const auto squad = squad::SquadBuilder::makeFromCardIds(game.formationDao().find(QStringLiteral("4-3-3")),
                                                            eleven, game.cardDao());
    // The row for the saved main squad expects SQUAD_RATING to move by this rating. Counters that
    // stay put are left out of the comparison, so a rating of 0 could not match that row.
    ASSERT_GT(squad->rating(), 0);
    match::MatchSimulationResult result(7);
    // One 2:1 result with an empty minute list serves all the match rows, which are told apart by
    // the mode that reports it.
    result.goals1 = 2;
    result.goals2 = 1;
    result.list = match::MinuteList{};
    const auto pack = game.packDao().getPack(QStringLiteral("gold"));
    ASSERT_NE(pack, nullptr);
    sbc::ChallengePtr challenge;
    // Takes the first challenge that has a code, pays an item, has no child challenges and is not
    // done yet, so that finishing it is a complete report by itself. If the catalogue offers none,
    // the pointer stays null and the assertion below ends the test.
    for (const auto& c : game.sbcService().getAllSBCs().list())
        if (c->code && c->rewardItem && !c->childSBCs && !game.sbcService().isDone(*c->code)) {
            challenge = c;
            break;
        }
    ASSERT_NE(challenge, nullptr);

    const auto& matchScreens = wired<matchview::MatchViewContext>(screens, "match screens");
    const auto& draft = wired<draft::DraftContext>(screens, "draft");
    const auto& online = wired<online::OnlineContext>(screens, "online");
    const auto& tournaments = wired<tournaments::TournamentsContext>(screens, "tournaments");
    const auto& league = wired<weekendleague::ChampionsContext>(screens, "weekend league");
    const auto& trade = wired<trade::TradeContext>(screens, "trade");
    const auto& market = wired<market::MarketServices>(screens, "market");
    const auto& ranked = wired<draftmaster::DraftMasterHooks>(screens, "ranked draft");
    const auto& miniGames = wired<minigames::MiniGamesContext>(screens, "mini-games");
    const auto& packScreens = wired<packs::PackScreenServices>(screens, "pack screens");
    const auto& squads = wired<squad::SquadContext>(screens, "squads");
    const auto& menu = wired<menus::MenuSources>(screens, "menu");
    const auto& club = wired<club::ClubServices>(screens, "club");
    ASSERT_NE(draft.events, nullptr);

    using V = std::vector<std::string>;
    // Builds the line just as the watcher does, so the comparison holds although the text of
    // type_info::name differs between compilers.
    const auto record = [](const std::type_info& type) { return std::string("objectives ") + type.name(); };
    // What a match must leave behind, whichever mode reports it: the objectives' record, then the
    // pro-player check, then the evolutions. The logs are compared as whole vectors, so a missing,
    // doubled or swapped line fails.
    const V match{record(typeid(seasons::SeasonObjectiveMatchEvent)), "pro match", "evolutions"};
    // One row for each report. The two ranked rows differ in the number passed: 3 also advances
    // TASK15, while 0 leaves just the objectives' record. Rows with an empty log and no counters,
    // such as the draft challenge and the coins, state that nothing moves in this set-up.
    const struct {
        const char* report;
        // Held as a function and not run while the table is built, so the report is posted after
        // its own row's snapshot has been taken.
        std::function<void()> post;
        V expected;
        // The amount by which counters move, not their totals, because the rows run one after
        // another in the same game. A counter missing here is expected to stand still.
        Deltas counted;
        // Counters the report may or may not move (a pack's best card is drawn at random).
        std::set<rewards::AchievementType> drawn = {};
    } cases[] = {
        {"pack opened",
         [&] { game.cardService().openPack(*pack, true); },
         V{record(typeid(seasons::SeasonObjectivePackOpenEvent)), "task TASK11"},
         Deltas{{PACK_OPEN, 1}},
         {OVERALL_90, OVERALL_95}},
        {"challenge finished", [&] { EXPECT_TRUE(game.sbcService().finishSBC(*challenge, *squad)); },
         V{record(typeid(seasons::SBCFinishEvent)), "task TASK13"}, Deltas{{FINISH_SBC, 1}}},
        {"match screens' match",
         [&] { matchScreens.matchPlayed(*squad, match::MatchType::FRIENDLY, result); }, match, Deltas{}},
        {"draft match",
         [&] { draft.events->draftMatchPlayed(*squad, match::MatchType::DRAFT_OFFLINE, result); }, match,
         Deltas{}},
        {"draft won", [&] { draft.events->draftWon(true); },
         V{record(typeid(seasons::WinDraftEvent)), "task TASK14"}, Deltas{{WIN_DRAFT, 1}}},
        {"draft challenge", [&] { draft.events->draftChallengeCompleted(1, 1); }, V{}, Deltas{}},
        {"online match", [&] { online.matchFinished(*squad, match::MatchType::FRIENDLY, result); }, match,
         Deltas{}},
        {"friendly won", [&] { online.friendlyWon(); }, V{}, Deltas{{FRIENDLIES_WON, 1}}},
        {"online tournament over", [&] { tournaments.run.tournamentFinished(3); },
         V{record(typeid(seasons::SeasonObjectiveTournamentFinishEvent))}, Deltas{}},
        {"tournament match", [&] { tournaments.run.matchPlayed(*squad, result); }, match, Deltas{}},
        {"tournament won", [&] { tournaments.run.tournamentWon(); }, V{}, Deltas{{WIN_TOURNAMENT, 1}}},
        {"trophies", [&] { tournaments.setTrophyCounter(5); }, V{}, Deltas{{TROPHIES, 5}}},
        {"league match", [&] { league.matchRecorded(*squad, result); }, match, Deltas{}},
        {"league top 100", [&] { league.top100Reached(); }, V{}, Deltas{{FUT_CHAMPIONS_TOP_100, 1}}},
        {"trade", [&] { trade.tradeFinished(); }, V{record(typeid(seasons::SeasonObjectiveTradeEvent))},
         Deltas{}},
        {"market buy", [&] { market.buyFinished(QVariant(7)); }, V{record(typeid(seasons::BuyFinishEvent))},
         Deltas{}},
        {"market bought", [&] { market.marketBought(); }, V{}, Deltas{{MARKET_BUY, 1}}},
        {"market sold", [&] { market.marketSold(); }, V{}, Deltas{{MARKET_SELL, 1}}},
        {"ranked match won", [&] { ranked.matchFinished(3); },
         V{record(typeid(seasons::DraftMasterMatchEvent)), "task TASK15"}, Deltas{}},
        {"ranked match lost", [&] { ranked.matchFinished(0); },
         V{record(typeid(seasons::DraftMasterMatchEvent))}, Deltas{}},
        {"memory game", [&] { miniGames.memoryFinished(8); }, V{record(typeid(seasons::MemoryFinishEvent))},
         Deltas{}},
        {"memory achievement", [&] { miniGames.onMemoryFinished(10); }, V{}, Deltas{{MEMORY_11, 1}}},
        {"duel", [&] { miniGames.duelFinished(2); }, V{record(typeid(seasons::DuelEvent))}, Deltas{}},
        {"duel achievements", [&] { miniGames.checkDuelAchievements(); }, V{}, Deltas{}},
        {"pack and play won", [&] { miniGames.packAndPlayFinished(3); },
         V{record(typeid(seasons::PackAndPlayEvent)), "task TASK12"}, Deltas{}},
        {"pack and play achievement", [&] { miniGames.packAndPlayWon(); }, V{},
         Deltas{{PACK_AND_PLAY_WON, 1}}},
        {"2048", [&] { miniGames.on2048Finished(2048); }, V{}, Deltas{{TILE_2048, 1}}},
        {"lightning pack", [&] { packScreens.lightningPackOpenedFromList(); }, V{},
         Deltas{{LIGHTNING_ROUND_PACKS, 1}}},
        {"main squad saved", [&] { squads.mainSquadSaved(*squad); }, V{},
         Deltas{{SQUAD_RATING, squad->rating()}}},
        {"collection", [&] { menu.onCollectionPercent(40); }, V{}, Deltas{{CARDS_COLLECTION, 40}}},
        {"coins", [&] { club.checkCoinAchievements(); }, V{}, Deltas{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // Drops the lines of the row before, and for the first row whatever the set-up may have
        // logged.
        log.clear();
        const auto before = counters(game.achievements());
        // The log and the counters are read right after this call without turning the event loop,
        // so a report has to arrive before post returns.
        c.post();
        EXPECT_EQ(log, c.expected);
        Deltas moved;
        // Keeps the counters that changed, so an expected empty map means that none moved. In the
        // pack row PACK_OPEN going up by one gives {PACK_OPEN, 1}; OVERALL_90 may go up as well,
        // depending on the cards drawn, and is left out because the row names it in drawn.
        for (const auto& [type, count] : counters(game.achievements()))
            if (count != before.at(type) && !c.drawn.count(type)) moved[type] = count - before.at(type);
        EXPECT_EQ(moved, c.counted);
    }
    // Takes the modes away after the last row, since the rows call into the units that these modes
    // put into the set.
    game.setModes({});
}

} // namespace
} // namespace zorv
