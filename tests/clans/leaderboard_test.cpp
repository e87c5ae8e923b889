// The clan leaderboard models over a hand-answered transport: their answers, their errors, the
// season's time left and the paging the season screen offers.
#include "faketransport.h"

#include "base/localization.h"
#include "clans/clanleaderboard.h"

#include <QAbstractItemModelTester>

#include <set>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// Expectations name a text by its key, so they hold whatever the words behind the key are.
QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}
QString formatted(const char* key, qlonglong value) {
    return base::Localization::format(QString::fromLatin1(key), {QVariant::fromValue(value)});
}

// The defaults matter to the tests: 40 goals with a difference of 15 leave 25 against. Badges and
// kits are strings while the two names are numbers, and the tests spoil one of each to make an
// entry unreadable.
Json entry(const std::string& clanId, std::int64_t rank = 1) {
    return Json{{"clanId", clanId},  {"badge1", "0"},     {"badge2", "0"},    {"badge3", "0"},
                {"kit1", "0"},       {"kit2", "0"},       {"name1", 3},       {"name2", 4},
                {"membersCount", 5}, {"leaderId", "Ann"}, {"upgrade1Lvl", 1}, {"upgrade2Lvl", 0},
                {"upgrade3Lvl", 0},  {"upgrade4Lvl", 0},  {"rank", rank},     {"wins", 12},
                {"scored", 40},      {"diff", 15}};
}

// An entry of yesterday's table.
Json topEntry(std::int64_t pos) {
    // Unlike a season entry it has no clan id, leader, member count or upgrades, and its place is
    // called pos.
    return Json{{"name1", 3}, {"name2", 4},   {"badge1", "5"}, {"badge2", "6"}, {"badge3", "7"},
                {"wins", 12}, {"scored", 40}, {"diff", 15},    {"pos", pos}};
}

// A season page with ids C0, C1 and so on and ranks from 1, whichever page it is applied as. It
// goes through the real decoder, so the models get what a server's answer would give them. The
// default time left, 90000 seconds, is a day and an hour.
ClanListData pageOf(std::size_t clans, std::int64_t seasonNum = 4, std::int64_t remaining = 90000) {
    Json list = Json::array();
    for (std::size_t i = 0; i < clans; ++i)
        list.push_back(entry("C" + std::to_string(i), std::int64_t(i) + 1));
    return decodeClanList(Json{{"clans", list}, {"seasonNum", seasonNum}, {"remainingSeconds", remaining}});
}

class ClanLeaderboards : public ::testing::Test {
protected:
    // Declared before the engine because members are initialised in this order: the engine's
    // initialiser reads the pointer, which must exist by then. The tests keep using it to answer
    // calls and to look at what was sent.
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The boards the tests make under it call the fake.
    FakeTransportEngine engine{transport};
};

TEST_F(ClanLeaderboards, AFreshSeasonModelWaitsForItsFirstAnswer) {
    ClanLeaderboardObservableObject model{engine.parent()};
    // A model counts as busy from its construction, before anything is sent. Paging is therefore
    // ignored until a first result has been applied.
    EXPECT_TRUE(model.inProgress());
    EXPECT_FALSE(model.error());
    EXPECT_TRUE(model.clanList().empty());
    // The page is optional: none known yet is a different state from page 0.
    EXPECT_FALSE(model.page());
    EXPECT_EQ(model.seasonNum(), 0);
    EXPECT_EQ(model.remainingTimeText(), "SOON");
    ClanLeaderboardYesterdayObservableObject yesterday{engine.parent()};
    EXPECT_TRUE(yesterday.inProgress());
    EXPECT_FALSE(yesterday.error());
    EXPECT_TRUE(yesterday.clanList().empty());
}

TEST_F(ClanLeaderboards, TheTimeLeftCountsWholeDaysHoursAndMinutesThenSoon) {
    struct Case {
        std::int64_t remaining;
        QString expected;
    };
    // The limits are strict: a unit is used only when more than one of it is left, and the count
    // is cut to whole units. So 86401 seconds give 1 day but 86400 give 24 hours, 3600 give 60
    // minutes, and 60 is already too little for a minute.
    for (const auto& c : std::vector<Case>{{86401, formatted("days_remaining", 1)},
                                           {432000, formatted("days_remaining", 5)},
                                           {86400, formatted("hours_remaining", 24)},
                                           {3601, formatted("hours_remaining", 1)},
                                           {3600, formatted("minutes_remaining", 60)},
                                           {61, formatted("minutes_remaining", 1)},
                                           {60, "SOON"},
                                           {30, "SOON"},
                                           {0, "SOON"},
                                           {-5, "SOON"}}) {
        SCOPED_TRACE(c.remaining);
        ClanLeaderboardObservableObject model{engine.parent()};
        // The arguments are the result code, whether the call failed, the page number answered and
        // the decoded list. Code 0 without a failure is a success, and here the list only brings
        // the time left.
        model.applyPageResult(0, false, 0, pageOf(0, 1, c.remaining));
        EXPECT_EQ(model.remaining(), c.remaining);
        EXPECT_EQ(model.remainingTimeText(), c.expected);
    }
}

TEST_F(ClanLeaderboards, ASeasonPageReplacesTheRowsAndTakesItsNumbers) {
    struct Case {
        std::optional<std::int64_t> answered, stored;
    };
    // A negative page is stored as 0. A success without a page number clears the stored one, here
    // the 1 from the first answer, whereas a failure keeps it.
    for (const auto& c : std::vector<Case>{{-1, 0}, {3, 3}, {0, 0}, {std::nullopt, std::nullopt}}) {
        SCOPED_TRACE(c.answered.value_or(-100));
        ClanLeaderboardObservableObject model{engine.parent()};
        // A full page goes in first, so that rows added instead of replaced would show as 12
        // rather than 2.
        model.applyPageResult(0, false, 1, pageOf(10));
        model.applyPageResult(0, false, c.answered, pageOf(2, 7, 4000));
        EXPECT_EQ(model.page(), c.stored);
        ASSERT_EQ(model.clanList().size(), 2u);
        EXPECT_EQ(model.clanList()[1].rank, 2);
        EXPECT_EQ(model.seasonNum(), 7);
        EXPECT_EQ(model.remaining(), 4000);
        EXPECT_FALSE(model.inProgress());
        EXPECT_FALSE(model.error());
    }
    // A success without clans is not an error: the season and its time are taken all the same.
    ClanLeaderboardObservableObject empty{engine.parent()};
    empty.applyPageResult(0, false, 4, pageOf(0, 2, 100));
    EXPECT_TRUE(empty.clanList().empty());
    EXPECT_EQ(empty.seasonNum(), 2);
    EXPECT_EQ(empty.remaining(), 100);
}

TEST_F(ClanLeaderboards, EveryFailureIsOneTextAndKeepsTheLastGoodAnswer) {
    struct Case {
        const char* name;
        std::int64_t code;
        bool failed;
        std::optional<ClanListData> page;
        QString expected;
    };
    // This page decodes with a clan in it but lacks its season number, which is enough for the
    // model to treat a success as a failure.
    ClanListData noSeason = pageOf(1);
    noSeason.seasonNum.reset();
    // A failed call and an incomplete success share the network text. Code 20 has a text of its
    // own, and another code, such as 7, is written into the general one.
    for (const auto& c :
         std::vector<Case>{{"no answer", 0, true, std::nullopt, text("network_error")},
                           {"operation limit", 20, false, std::nullopt, text("opeation_limit_exceeded")},
                           {"other code", 7, false, std::nullopt, formatted("clan_unknown_error", 7)},
                           {"success without the season", 0, false, noSeason, text("network_error")}}) {
        SCOPED_TRACE(c.name);
        ClanLeaderboardObservableObject model{engine.parent()};
        // The answer to be kept: 3 rows of season 5. The failure that follows carries no page
        // number, yet the page set in between must survive it.
        model.applyPageResult(0, false, 0, pageOf(3, 5, 7200));
        model.setPage(1); // the page asked for stays
        model.applyPageResult(c.code, c.failed, std::nullopt, c.page);
        EXPECT_EQ(model.error(), c.expected);
        EXPECT_FALSE(model.inProgress());
        EXPECT_EQ(model.clanList().size(), 3u);
        EXPECT_EQ(model.seasonNum(), 5);
        EXPECT_EQ(model.page(), 1);

        // The same codes for yesterday's table. Its result has no season number, so in the fourth
        // case it is the missing list that turns code 0 into an error.
        ClanLeaderboardYesterdayObservableObject yesterday{engine.parent()};
        yesterday.applyTop100Result(0, false,
                                    decodeClansTop100(Json{{"top100", Json::array({topEntry(1)})}}));
        ASSERT_EQ(yesterday.clanList().size(), 1u);
        yesterday.applyTop100Result(c.code, c.failed, std::nullopt);
        EXPECT_EQ(yesterday.error(), c.expected);
        EXPECT_EQ(yesterday.clanList().size(), 1u);
        EXPECT_FALSE(yesterday.inProgress());
    }
}

TEST_F(ClanLeaderboards, RowsGetIdsOfTheirOwnAndUnreadableEntriesAreLeftOut) {
    // Two clans with one id must both stay as rows, so a row cannot use the server's id as its
    // own. Each gets a new one of 36 characters.
    Json clans = Json::array({entry("SAME"), entry("SAME")});
    Json badName = entry("X");
    badName["name2"] = 866; // outside the word table
    clans.push_back(badName);
    Json badBadge = entry("Y");
    badBadge["badge1"] = "1 2";
    clans.push_back(badBadge);
    ClanLeaderboardObservableObject model{engine.parent()};
    // Attached before the first rows arrive, so that it also watches the model while it is filled
    // and later emptied. In fatal mode an inconsistent change ends the run at once.
    QAbstractItemModelTester tester(model.clanRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.applyPageResult(0, false, 0,
                          decodeClanList(Json{{"clans", clans}, {"seasonNum", 1}, {"remainingSeconds", 10}}));
    // Of four entries the two unreadable ones are dropped by themselves; they don't spoil the
    // page.
    ASSERT_EQ(model.clanList().size(), 2u);
    std::set<QString> ids;
    for (const auto& row : model.clanList()) {
        EXPECT_EQ(row.clanId.size(), 36);
        EXPECT_NE(row.clanId, "SAME");
        ids.insert(row.clanId);
    }
    EXPECT_EQ(ids.size(), 2u);
    const QModelIndex first = model.clanRows()->index(0);
    EXPECT_EQ(first.data(ClanLeaderboardRows::ClanId).toString(), model.clanList()[0].clanId);
    // Goals for and against, the latter worked out from the difference: 40 - 15 = 25.
    EXPECT_EQ(first.data(ClanLeaderboardRows::Results).toString(), "(40:25)");
    model.applyPageResult(0, false, 1, pageOf(0));
    EXPECT_EQ(model.clanRows()->rowCount(), 0);
}

TEST_F(ClanLeaderboards, YesterdaysEntryBecomesARowWithItsPlaceAsTheRank) {
    const Json e = topEntry(1);
    Json incomplete = e;
    incomplete.erase("pos");
    ClanLeaderboardYesterdayObservableObject model{engine.parent()};
    // The same entry twice gives two rows of equal name and rank, told apart only by their ids.
    // The one without a place is dropped and raises no error.
    model.applyTop100Result(0, false, decodeClansTop100(Json{{"top100", Json::array({e, e, incomplete})}}));
    ASSERT_EQ(model.clanList().size(), 2u);
    const ClanOnList& row = model.clanList()[0];
    EXPECT_EQ(row.rank, 1);
    EXPECT_EQ(row.wins, 12);
    EXPECT_EQ(row.scored, 40);
    EXPECT_EQ(row.diff, 15);
    EXPECT_FALSE(row.leaderId);
    EXPECT_EQ(row.membersCount, 0);
    EXPECT_EQ(row.upgrade1Lvl + row.upgrade2Lvl + row.upgrade3Lvl + row.upgrade4Lvl, 0);
    EXPECT_EQ(row.name, model.clanList()[1].name);
    EXPECT_NE(row.clanId, model.clanList()[1].clanId);
    EXPECT_FALSE(model.error());

    model.applyTop100Result(0, false, decodeClansTop100(Json{{"other", 1}}));
    EXPECT_EQ(model.error(), text("network_error")) << "an answer without its list shows nothing";
}

TEST_F(ClanLeaderboards, WithoutGameCenterNothingIsSentAndTheSignInIsAskedForOnce) {
    transport->identified = false;
    ClanLeaderboardObservableObject season{engine.parent()};
    season.loadPage();
    EXPECT_EQ(season.error(), text("not_logged_game_center"));
    // The refusal also ends the busy state the model was made with; otherwise it would seem to
    // wait for an answer to a call that was not sent.
    EXPECT_FALSE(season.inProgress());
    ClanLeaderboardYesterdayObservableObject yesterday{engine.parent()};
    yesterday.load();
    EXPECT_EQ(yesterday.error(), text("not_logged_game_center"));
    EXPECT_FALSE(yesterday.inProgress());
    EXPECT_TRUE(transport->sent.empty());
    // One from each model's load: neither repeats its own, and the second model still asks after
    // the first has.
    EXPECT_EQ(transport->authenticationRequests, 2);
}

TEST_F(ClanLeaderboards, TheRequestsGoThroughTheCloudCalls) {
    ClanLeaderboardObservableObject season{engine.parent()};
    season.loadPage();
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].name, "getClanLeaderboardPage");
    EXPECT_EQ(transport->sent[0].payload, Json::object()) << "no page: the server chooses";
    Json clans = Json::array({entry("A"), entry("B")});
    transport->answer(
        Json{{"res", 0}, {"clans", clans}, {"pageNum", 2}, {"seasonNum", 9}, {"remainingSeconds", 100}});
    EXPECT_EQ(season.page(), 2);
    EXPECT_EQ(season.clanList().size(), 2u);
    EXPECT_FALSE(season.inProgress());

    // The model moves to page 2 + 1 = 3 when it asks, not when the answer comes, which is why the
    // failure below finds 3 already stored.
    season.nextPage();
    EXPECT_EQ(transport->sent.back().payload, (Json{{"pageNum", 3}}));
    EXPECT_TRUE(season.inProgress());
    transport->answer(std::nullopt);
    EXPECT_EQ(season.error(), text("network_error"));
    EXPECT_EQ(season.page(), 3) << "the page asked for stays after a failure";

    // Before the start-up check the call answers its own empty page of five days.
    transport->checkPassed = false;
    season.loadPage();
    // The same missing answer that was a network error above is now covered by the call's own
    // page, which also takes the model from page 3 back to 0.
    transport->answer(std::nullopt);
    EXPECT_FALSE(season.error());
    EXPECT_TRUE(season.clanList().empty());
    EXPECT_EQ(season.page(), 0);
    EXPECT_EQ(season.seasonNum(), 1);
    EXPECT_EQ(season.remainingTimeText(), formatted("days_remaining", 5));

    transport->signedIn = false;
    ClanLeaderboardYesterdayObservableObject yesterday{engine.parent()};
    // This fails without an answer being handed over, and with another text than a player who is
    // not identified gets.
    yesterday.load();
    EXPECT_EQ(yesterday.error(), text("network_error")) << "a failed sign-in in front of the call";
    EXPECT_FALSE(yesterday.inProgress());
    transport->signedIn = true;
    // The same model can load again after a failure, and the good answer clears its error. The
    // start-up check is still not passed here, yet the list received is shown.
    yesterday.load();
    EXPECT_EQ(transport->sent.back().name, "champGetDailyClansTop100");
    // On the wire the list lies inside ranks; the decoder used in the other tests is given that
    // inner object directly.
    transport->answer(Json{{"res", 0}, {"ranks", {{"top100", Json::array({topEntry(1)})}}}});
    EXPECT_EQ(yesterday.clanList().size(), 1u);
    EXPECT_FALSE(yesterday.error());
}

TEST_F(ClanLeaderboards, PagingButtonsFollowThePageAndAFullPage) {
    struct Case {
        std::optional<std::int64_t> page;
        std::size_t rows;
        bool previous, first, next;
    };
    // Ten rows make a full page, the only hint that another may follow, so 9 rows hide the next
    // button. The previous button starts at page 1 and the first at page 2, since from page 1 both
    // would lead to page 0. With no page known, neither is shown.
    for (const auto& c : std::vector<Case>{{std::nullopt, 10, false, false, true},
                                           {0, 9, false, false, false},
                                           {0, 10, false, false, true},
                                           {1, 9, true, false, false},
                                           {1, 10, true, false, true},
                                           {2, 9, true, true, false},
                                           {2, 10, true, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.page.value_or(-100) << " " << c.rows);
        ClanLeaderboardObservableObject model{engine.parent()};
        model.applyPageResult(0, false, c.page, pageOf(c.rows));
        EXPECT_EQ(model.showsPreviousPage(), c.previous);
        EXPECT_EQ(model.showsFirstPage(), c.first);
        EXPECT_EQ(model.showsNextPage(), c.next);
    }
}

TEST_F(ClanLeaderboards, PagingMovesOnePageAndIsIgnoredWhileARequestRuns) {
    ClanLeaderboardObservableObject model{engine.parent()};
    model.nextPage(); // the first request has not ended
    EXPECT_TRUE(transport->sent.empty());
    // Ends the initial busy state without a request and sets the page the steps start from.
    model.applyPageResult(0, false, 2, pageOf(10));
    // The order of the steps matters, as each starts from the page the one before left: 2, then 1,
    // 2 and 0.
    for (const auto& [step, expected] :
         std::vector<std::pair<void (ClanLeaderboardObservableObject::*)(), int>>{
             {&ClanLeaderboardObservableObject::previousPage, 1},
             {&ClanLeaderboardObservableObject::nextPage, 2},
             {&ClanLeaderboardObservableObject::firstPage, 0}}) {
        const auto before = transport->sent.size();
        (model.*step)();
        ASSERT_EQ(transport->sent.size(), before + 1);
        EXPECT_EQ(transport->sent.back().payload, (Json{{"pageNum", expected}}));
        (model.*step)(); // while it runs
        EXPECT_EQ(transport->sent.size(), before + 1);
        // The answer frees the model for the next step and confirms the page it counts from. It
        // holds no clans, yet the next page is still requested after it: the row count decides
        // whether the button shows, not whether the step works.
        transport->answer(Json{{"res", 0},
                               {"clans", Json::array()},
                               {"pageNum", expected},
                               {"seasonNum", 1},
                               {"remainingSeconds", 10}});
    }
}

} // namespace
