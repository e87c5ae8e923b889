// The clan calls over a transport that records what is sent and answers by hand.
#include "faketransport.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <deque>

using namespace zorv::clans;

namespace {

// What a callback has delivered so far. The code starts at -99, which no case expects, so a
// callback that never ran can't pass for an answer with code 0.
struct Seen {
    std::int64_t code = -99;
    bool failed = false;
    bool record = false;
    int calls = 0;
};

// One call of each operation, with what it must send and how it reads its answer.
struct Case {
    // The name and payload are compared with what the transport received, so these rows pin the
    // wire format and not just the C++ calls.
    const char* function;
    Json payload;
    // The delay the fake transport reports when the call is answered, in milliseconds; 0 for a
    // call that asks for none.
    int delayMs;
    Json goodAnswer; // "res" 0 with a decodable record
    // Makes the call on the given dao and has the result written into the given Seen.
    std::function<void(ClanCloudFunDao&, Seen&)> start;
};

// Builds the callback for a call whose record type is T. It keeps a reference, so the Seen has to
// live until the transport has answered. The old calls value is read before the assignment
// replaces the struct, so the count goes on across answers and a second callback would show as 2.
template <typename T> auto into(Seen& seen) {
    return [&seen](const ClanOutcome<T>& o) {
        seen = {o.code, o.failed, o.record.has_value(), seen.calls + 1};
    };
}

// One row for each operation. To add one, give its wire name, exact payload, delay, an answer that
// decodes and a lambda that makes the call.
std::vector<Case> cases() {
    const Json clanAnswer{{"res", 0}, {"clan", minimalClan()}};
    // The badge and kit numbers travel as strings, the name indices and open as numbers. The -1
    // checks that a negative badge keeps its sign as "-1".
    const Json look{{"badge1", "-1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 6},     {"name2", 7},    {"lgn", "Ann"},  {"open", 1}};
    const ClanCloudFunDao::Look l{-1, 2, 3, 4, 5, 6, 7, "Ann", 1};
    // changeClanInfo sends the same look as createClan plus the clan's id, so the two rows can't
    // drift apart.
    Json withId = look;
    withId["clanId"] = "K";
    return {
        {"createClan", look, 0, clanAnswer, [l](auto& d, auto& s) { d.createClan(l, into<ClanData>(s)); }},
        {"changeClanInfo", withId, 0, clanAnswer,
         [l](auto& d, auto& s) { d.changeClanInfo("K", l, into<ClanData>(s)); }},
        {"getMyClan",
         {{"version", 251}},
         0,
         clanAnswer,
         [](auto& d, auto& s) { d.getMyClan(into<ClanData>(s)); }},
        {"getClanOnListByClanId",
         {{"clanId", "K"}},
         0,
         {{"res", 0}, {"clanId", "K"}},
         [](auto& d, auto& s) { d.getClanOnListByClanId("K", into<ClanOnListData>(s)); }},
        {"getRandomOpenClans",
         Json::object(),
         1000,
         {{"res", 0}, {"clans", Json::array()}},
         [](auto& d, auto& s) { d.getRandomOpenClans(into<ClanListData>(s)); }},
        {"joinClan",
         {{"clanId", "K"}, {"lgn", "Ann"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) { d.joinClan("K", "Ann", into<NoRecord>(s)); }},
        {"leaveClan",
         {{"clientClanId", "K"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) { d.leaveClan("K", into<NoRecord>(s)); }},
        {"donatePointsToClan",
         {{"clanId", "K"}, {"pointsToAdd", 30}},
         0,
         clanAnswer,
         [](auto& d, auto& s) { d.donatePointsToClan("K", 30, into<ClanData>(s)); }},
        {"upgradeClan",
         {{"clanId", "K"}, {"upgradeNum", 2}, {"currentUpgradeLvlOnClient", 4}},
         0,
         clanAnswer,
         [](auto& d, auto& s) { d.upgradeClan("K", 2, 4, into<ClanData>(s)); }},
        {"changeClanRole",
         {{"clanId", "K"}, {"memberId", "m"}, {"role", 2}},
         0,
         clanAnswer,
         [](auto& d, auto& s) { d.changeClanRole("K", "m", 2, into<ClanData>(s)); }},
        {"kickClanMember",
         {{"clanId", "K"}, {"memberId", "m"}},
         0,
         clanAnswer,
         [](auto& d, auto& s) { d.kickClanMember("K", "m", into<ClanData>(s)); }},
        {"getClanLeaderboardPage",
         {{"pageNum", 3}},
         750,
         {{"res", 0}, {"clans", Json::array()}, {"pageNum", 3}},
         [](auto& d, auto& s) {
             // This callback has a second parameter, the page, so into() doesn't fit; the lambda
             // records the same four values and ignores the page.
             d.getClanLeaderboardPage(3,
                                      [&s](const ClanOutcome<ClanListData>& o, std::optional<std::int64_t>) {
                                          s = {o.code, o.failed, o.record.has_value(), s.calls + 1};
                                      });
         }},
        {"champGetDailyClansTop100",
         Json::object(),
         500,
         {{"ranks", Json::array()}},
         [](auto& d, auto& s) { d.getDailyClansTop100(into<ClansTop100Response>(s)); }},
        {"checkClanLightingRound",
         {{"clanId", "K"}},
         0,
         {{"res", 0}, {"packs", Json::object()}},
         [](auto& d, auto& s) { d.checkClanLightingRound("K", into<LightningClanResult>(s)); }},
        {"sendMsgToClan",
         {{"clanId", "K"}, {"msg", "hi"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) { d.sendMsgToClan("K", "hi", into<NoRecord>(s)); }},
        {"setRectionToClanMsg",
         {{"clanId", "K"}, {"msgId", "L"}, {"reaction", "\xF0\x9F\x91\x8D"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) {
             // The name sent is setRectionToClanMsg, spelled differently from the method. The test
             // compares it letter by letter, so correcting the spelling on one side only breaks
             // the call.
             d.setReactionToClanMsg("K", "L", QString::fromUtf8("\xF0\x9F\x91\x8D"), into<NoRecord>(s));
         }},
        {"getReactionsToMsg",
         {{"clanId", "K"}, {"msgId", "L"}},
         1000,
         {{"res", 0}, {"reactions", Json::array()}},
         [](auto& d, auto& s) { d.getReactionsToMsg("K", "L", into<ReactionsListData>(s)); }},
        {"clearClanMsg",
         {{"clanId", "K"}, {"msgId", "L"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) { d.clearClanMsg("K", "L", into<NoRecord>(s)); }},
        {"reportClanMsg",
         {{"clanId", "K"}, {"msgId", "L"}},
         0,
         {{"res", 0}},
         [](auto& d, auto& s) { d.reportClanMsg("K", "L", into<NoRecord>(s)); }},
    };
}

// Runs every row of cases() against four kinds of answer, then once without a sign-in.
TEST(ClanCloudFunDao, EveryFunctionSendsItsPayloadWaitsItsDelayAndReadsItsAnswer) {
    for (const auto& c : cases()) {
        SCOPED_TRACE(c.function);
        // An answer of just {"res": 0} has size 1 and carries no record. The top 100 answer also
        // has one field, but that field is the record, so it is asked for by name.
        const bool hasRecord = c.goodAnswer.size() > 1 || c.goodAnswer.contains("ranks");
        // The four answers are the good one, none at all, a refusal and a res of the wrong type. A
        // refusal is not a failure: code 7 is passed on with failed false. No answer and the
        // string "0" both count as failed, with code 0, so the code alone can't tell success from
        // failure.
        const std::vector<std::tuple<std::optional<Json>, Seen>> answers{
            {c.goodAnswer, {0, false, hasRecord, 1}},
            {std::nullopt, {0, true, false, 1}},
            {Json{{"res", 7}}, {7, false, false, 1}},
            {Json{{"res", "0"}}, {0, true, false, 1}},
        };
        for (const auto& [answer, expected] : answers) {
            // A new transport, dao and Seen for each answer, so that sent[0] is this call and the
            // callback count starts at 0.
            auto transport = std::make_shared<FakeTransport>();
            ClanCloudFunDao dao(transport);
            Seen seen;
            c.start(dao, seen);
            // Stops before sent[0] is read if nothing was sent.
            ASSERT_EQ(transport->sent.size(), 1u);
            EXPECT_EQ(transport->sent[0].name, c.function);
            EXPECT_EQ(transport->sent[0].payload, c.payload);
            EXPECT_EQ(seen.calls, 0); // nothing before the answer
            // The same delay is expected for all four answers, so a failed or refused call waits
            // as long as a good one.
            EXPECT_EQ(transport->answer(answer), c.delayMs);
            EXPECT_EQ(seen.calls, expected.calls);
            EXPECT_EQ(seen.code, expected.code) << (answer ? answer->dump() : "none");
            EXPECT_EQ(seen.failed, expected.failed) << (answer ? answer->dump() : "none");
            EXPECT_EQ(seen.record, expected.record) << (answer ? answer->dump() : "none");
        }
        // A failed sign-in sends nothing and fails at once.
        auto offline = std::make_shared<FakeTransport>();
        // No answer() follows in this part: the callback has to run inside start itself, otherwise
        // calls would still be 0.
        offline->signedIn = false;
        ClanCloudFunDao dao(offline);
        Seen seen;
        c.start(dao, seen);
        EXPECT_TRUE(offline->sent.empty());
        EXPECT_EQ(seen.calls, 1);
        EXPECT_TRUE(seen.failed);
    }
}

// Tells apart two kinds of undecodable answer: those that are also reported as non-fatal errors
// and the one that isn't.
TEST(ClanCloudFunDao, UndecodableRecordsFailAndAreReported) {
    auto transport = std::make_shared<FakeTransport>();
    ClanCloudFunDao dao(transport);
    Seen seen;
    dao.getMyClan(into<ClanData>(seen));
    // The code says success but the clan is missing, which has to end as a failure and not as a
    // success without a record.
    transport->answer(Json{{"res", 0}});
    EXPECT_TRUE(seen.failed);
    ASSERT_EQ(transport->nonFatal.size(), 1);
    // The report begins with the function's name, followed by two spaces and an opening brace; the
    // rest of the text is left open.
    EXPECT_TRUE(transport->nonFatal[0].startsWith("getMyClan error  {"));

    // A clan the model cannot hold (a name past the word table) is a failed answer too.
    auto bad = minimalClan();
    // 866 is a well-formed number, so it is the range check of the model that rejects it, not the
    // reading of the field.
    bad["name2"] = 866;
    dao.getMyClan(into<ClanData>(seen));
    transport->answer(Json{{"res", 0}, {"clan", bad}});
    EXPECT_TRUE(seen.failed);

    // An undecodable reactions list fails silently.
    dao.getReactionsToMsg("K", "L", into<ReactionsListData>(seen));
    transport->answer(Json{{"res", 0}});
    EXPECT_TRUE(seen.failed);
    // The two reports are those of the two getMyClan calls above; the reactions call has added
    // none.
    EXPECT_EQ(transport->nonFatal.size(), 2);
}

TEST(ClanCloudFunDao, MessagesAreCutAtCharacterBoundariesAndReactionsAreOneCharacter) {
    auto transport = std::make_shared<FakeTransport>();
    ClanCloudFunDao dao(transport);
    Seen seen;
    // Three emoji and two joiners: 8 UTF-16 units that count as one character.
    const QString family =
        QString::fromUtf8("\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7");
    const QString thumbTone = QString::fromUtf8("\xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD");
    // The limit is 100 characters as the player sees them. 150 letters are cut to 100 and exactly
    // 100 stay whole. In the last pair 99 letters and the family make 100, so "tail" goes but the
    // family stays whole, although the text is then 107 UTF-16 units long.
    for (const auto& [msg, sentText] : std::vector<std::pair<QString, QString>>{
             {QString(150, 'a'), QString(100, 'a')},
             {QString(100, 'b'), QString(100, 'b')},
             {QString(99, 'c') + family + "tail", QString(99, 'c') + family},
         }) {
        dao.sendMsgToClan("K", msg, into<NoRecord>(seen));
        // The calls are left unanswered and pile up in sent, so the newest one is read from the
        // back.
        EXPECT_EQ(QString::fromStdString(transport->sent.back().payload["msg"].get<std::string>()), sentText);
    }
    const auto before = transport->sent.size();
    dao.setReactionToClanMsg("K", "L", thumbTone, into<NoRecord>(seen));
    EXPECT_EQ(transport->sent.size(), before + 1);
    // Two graphemes are refused before anything reaches the transport: the count of sent calls
    // stands still, and the callback reports the failure without an answer.
    dao.setReactionToClanMsg("K", "L", thumbTone + thumbTone, into<NoRecord>(seen));
    EXPECT_EQ(transport->sent.size(), before + 1);
    EXPECT_TRUE(seen.failed);
    // No reaction is a valid call, unlike two: it is sent, with the key left out rather than set
    // to null or an empty string.
    dao.setReactionToClanMsg("K", "L", std::nullopt, into<NoRecord>(seen));
    EXPECT_FALSE(transport->sent.back().payload.contains("reaction"));
}

TEST(ClanCloudFunDao, LeaderboardBeforeTheStartUpCheckAndTheTopListsOwnCode) {
    auto transport = std::make_shared<FakeTransport>();
    // With the check not passed, a leaderboard call that gets no answer still hands over a record,
    // whereas in the table above a missing answer leaves none.
    transport->checkPassed = false;
    ClanCloudFunDao dao(transport);
    // Starts at -1 so that the 0 expected below can only come from the callback.
    std::optional<std::int64_t> page = -1;
    std::optional<ClanListData> list;
    // Without a page number the payload is an empty object; pageNum is not sent as null.
    dao.getClanLeaderboardPage(std::nullopt,
                               [&](const ClanOutcome<ClanListData>& o, std::optional<std::int64_t> p) {
                                   page = p;
                                   list = o.record;
                               });
    EXPECT_EQ(transport->sent.back().payload, Json::object());
    // The delay is the 750 of an ordinary leaderboard call.
    EXPECT_EQ(transport->answer(std::nullopt), 750);
    EXPECT_EQ(page, 0);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->seasonNum, 1);
    EXPECT_EQ(list->remainingSeconds, 432000);
    EXPECT_TRUE(list->clans->empty());

    // The day's top list honours a non-zero code although its ranks would decode.
    Seen seen;
    dao.getDailyClansTop100(into<ClansTop100Response>(seen));
    // The good answer in the table has no res at all and counts as code 0. Here res is 5 beside
    // valid ranks, and the code wins: it is passed on and the ranks are dropped.
    transport->answer(Json{{"res", 5}, {"ranks", Json::array()}});
    EXPECT_EQ(seen.code, 5);
    EXPECT_FALSE(seen.record);
}

TEST(ClanRecords, LightningAndReactionRecords) {
    // All three fields are optional, so an empty object decodes to a record with nothing set
    // instead of throwing.
    const auto empty = decodeLightningClanResult(Json::object());
    EXPECT_FALSE(empty.roundId || empty.remaining || empty.packs);
    const auto packs = decodeLightningClanResult(Json{{"packs", Json::array({Json{{"pack", "P1"}}})}});
    // A pack without a count is kept with the count unset, so a reader has to handle nullopt and
    // can't take it for 0.
    EXPECT_EQ(packs.packs->at(0).count, std::nullopt);
    EXPECT_THROW(decodeLightningClanResult(Json{{"packs", Json::array({Json{{"count", "2"}}})}}),
                 RecordError);
    // A missing remaining is accepted above, but one of the wrong type throws: the string "2" is
    // not converted to a number.
    EXPECT_THROW(decodeLightningClanResult(Json{{"remaining", "2"}}), RecordError);
    // The reactions list is required though it may be empty, unlike the lightning fields: without
    // the key, decoding throws.
    EXPECT_TRUE(decodeReactionsList(Json{{"reactions", Json::array()}}).reactions.empty());
    EXPECT_THROW(decodeReactionsList(Json::object()), RecordError);
    const Json entry{{"reactions", Json::array({Json{{"id", "x"}, {"lgn1", "A"}}})}};
    // The same entry decoded twice gives two different ids although it carries "x" both times, so
    // these ids can't be used to match rows between two loads.
    EXPECT_NE(decodeReactionsList(entry).reactions[0].id, decodeReactionsList(entry).reactions[0].id);
}

} // namespace
