// The clan chat's server functions and the rule on the clan log: on both stores a host may keep
// (SQLite and PostgreSQL), and through every host a game may talk to (the embedded backend and
// the server, over its WebSocket).
#include "contracthosts.h"

#include "backend/backend.h"
#include "clans/clanchatserver.h"
#include "clans/clanserver.h"

#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <barrier>
#include <map>
#include <set>
#include <thread>

using namespace zorv;
using namespace zorv::clans::server;
using backend::Json;

namespace {

// Characters of one grapheme each that span several code points.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"; // joined by ZWJ
// Two code points that make a flag only as a pair, so a cut between them would leave half a flag.
const std::string kFlag = "\U0001F1EB\U0001F1F7";
// Begins with the same code point as the plain thumb; the skin tone that follows belongs to the
// same character.
const std::string kThumbTone = "\U0001F44D\U0001F3FD";
// The heart and its variation selector, two code points that count as one reaction.
const std::string kHeart = "\u2764\uFE0F";
const std::string kThumb = "\U0001F44D";

enum class Store { Sqlite, Postgres };

// Each test runs once per store on a backend of its own. The tests call the server's functions
// directly with a uid, so no device or connection is involved; the hosts are covered by
// ClanChatHosts.
class ClanChat : public ::testing::TestWithParam<Store> {
protected:
    void SetUp() override {
        if (GetParam() == Store::Postgres) {
            // Without a cluster the PostgreSQL runs are skipped, not failed. The skip leaves SetUp
            // before `backend` is made, and the test body does not run.
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            // All tests share one cluster, so each takes a project with a random name and does not
            // meet the documents of another.
            project = "h" + std::to_string(QRandomGenerator::global()->generate64() % 1000000000);
            backend = test::sharedClusterBackend(project);
        } else {
            backend = std::make_unique<backend::Backend>("");
        }
        // The clock reads the fixture's `now`, so time stands still until a test moves it. Dates
        // can therefore be compared exactly.
        options.clock = [this] { return now; };
        registerFunctions(*backend, options);
    }

    // Signs the player in directly at the backend and answers the uid, which the calls below pass
    // as the caller.
    std::string user(const std::string& name) {
        return backend->auth().signInWithGameCenter("gc-" + name, name)->uid;
    }
    // Expects the call itself to succeed; a refusal by the clan rules is a successful call with
    // another "res". On a failure it answers null, so that the test can go on and report more.
    Json call(const char* name, const Json& payload, const std::string& uid) {
        const auto result = backend->call(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name << ": " << (result.ok() ? "" : result.error().message);
        return result.ok() ? result.data() : Json();
    }
    std::int64_t code(const char* name, const Json& payload, const std::string& uid) {
        const Json answer = call(name, payload, uid);
        // -999 stands for an answer without a "res", so such an answer fails the comparison
        // instead of passing for a result code.
        return answer.contains("res") ? answer["res"].get<std::int64_t>() : -999;
    }
    // The caller becomes the leader of the new clan, and the creation itself writes the first line
    // of the clan's log. Tests that count lines have to include it.
    std::string create(const std::string& uid, const std::string& lgn) {
        const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                        {"name1", 0},    {"name2", 1},    {"lgn", lgn},    {"open", 0}};
        const auto answer = call("createClan", look, uid);
        EXPECT_EQ(answer["res"], kOk) << answer.dump();
        return answer["clan"]["clanId"].get<std::string>();
    }
    void join(const std::string& clanId, const std::string& uid, const std::string& lgn) {
        ASSERT_EQ(code("joinClan", Json{{"clanId", clanId}, {"lgn", lgn}}, uid), kOk);
    }
    // Sends a message and answers the new line's id.
    std::string send(const std::string& clanId, const std::string& uid, const std::string& msg) {
        // The new line's id is taken from the end of the log's listing, so this relies on list()
        // putting the newest line last and on nobody else writing in between.
        EXPECT_EQ(code("sendMsgToClan", Json{{"clanId", clanId}, {"msg", msg}}, uid), kOk);
        const auto lines = backend->documents().list("ClanLog/" + clanId + "/Log");
        return lines.empty() ? std::string() : lines.back().id;
    }
    // Answers null for a line that does not exist, which is how the tests see that one has been
    // trimmed.
    Json line(const std::string& clanId, const std::string& msgId) {
        return backend->documents().get("ClanLog/" + clanId + "/Log/" + msgId).value_or(Json());
    }
    // Without an emoji the "reaction" key is left out, which takes the reaction back. An empty
    // string is something else: it is sent as a reaction and refused.
    std::int64_t react(const std::string& clanId, const std::string& msgId, const std::string& uid,
                       const std::optional<std::string>& emoji) {
        Json p{{"clanId", clanId}, {"msgId", msgId}};
        if (emoji) p["reaction"] = *emoji;
        return code("setRectionToClanMsg", p, uid);
    }
    // Everything a chat call may write, as it stands.
    Json chatState(const std::string& clanId) {
        // Collects the log's lines, the reactions under each line and the reports about it, keyed
        // by path. Two such objects are equal only if nothing was added, changed or removed in
        // between.
        Json out = Json::object();
        for (const auto& doc : backend->documents().list("ClanLog/" + clanId + "/Log")) {
            out[doc.path] = doc.data;
            for (const auto& r : backend->documents().list(doc.path + "/Reactions"))
                out[r.path] = r.data;
            for (const auto& r :
                 backend->documents().list("ClanReports/" + clanId + "/Msgs/" + doc.id + "/By"))
                out[r.path] = r.data;
        }
        return out;
    }

    std::int64_t now = 1'700'000'000'000;
    // Kept as a member so that a test can register the functions on a further backend with the
    // same clock and one setting changed.
    FunctionOptions options;
    std::string project; // on PostgreSQL
    // Declared after `now` and `options`, so it is destroyed before them; the functions registered
    // on it read the clock through this fixture.
    std::unique_ptr<backend::Backend> backend;
};

// Goes through the calls, then the direct reads, listeners and writes of clients, and last a
// listener whose owner leaves. The cast is Ann and Bob in the clan, Cid in another clan and Eve in
// none.
TEST_P(ClanChat, NonMembersNeitherReadNorActAndChangeNothing) {
    const auto ann = user("ann"), bob = user("bob"), eve = user("eve"), cid = user("cid");
    const auto id = create(ann, "Ann");
    join(id, bob, "Bob");
    const auto other = create(cid, "Cid"); // a member of another clan
    const auto msgId = send(id, bob, "hello");
    ASSERT_FALSE(msgId.empty());
    // The clock has not moved since the message was sent, so its date must equal `now` exactly.
    const Json sent = line(id, msgId);
    EXPECT_EQ(sent["actionNum"], 100);
    EXPECT_EQ(sent["msg"], "hello");
    EXPECT_EQ(sent["memberId"], bob);
    EXPECT_EQ(sent["lgn1"], "Bob") << "the name is the server's, not a payload's";
    EXPECT_EQ(sent["date"], now);

    // Every function, by an outsider, by a member of another clan naming this one, and with ids
    // that are not ids; nothing they send changes anything.
    const Json before = chatState(id);
    struct Case {
        std::string who;
        std::string clanId;
        std::string msgId;
        std::int64_t expected;
    };
    // The expected codes show the order of the checks: first whether the caller is in a clan, then
    // whether it is the clan named, then whether the message exists there. So Eve gets kNotInClan
    // although the message id is right, and a malformed clan id is just another clan.
    const std::vector<Case> cases = {
        {eve, id, msgId, kNotInClan},         {cid, id, msgId, kOtherClan},
        {cid, other, msgId, kMsgNotFound}, // the message is not in the caller's clan
        {bob, "../Clans", msgId, kOtherClan}, {bob, id, "../../Clans/" + id, kMsgNotFound},
        {bob, id, "", kMsgNotFound},
    };
    for (const auto& c : cases) {
        const Json p{{"clanId", c.clanId}, {"msgId", c.msgId}};
        for (const char* f : {"setRectionToClanMsg", "getReactionsToMsg", "clearClanMsg", "reportClanMsg"}) {
            Json payload = p;
            // A proper emoji is added, since a call without one would mean taking a reaction back,
            // and the test wants the setting refused as well.
            if (std::string(f) == "setRectionToClanMsg") payload["reaction"] = kThumb;
            EXPECT_EQ(code(f, payload, c.who), c.expected) << f << " " << c.clanId << " " << c.msgId;
        }
    }
    EXPECT_EQ(code("sendMsgToClan", Json{{"clanId", id}, {"msg", "spam"}}, eve), kNotInClan);
    EXPECT_EQ(code("sendMsgToClan", Json{{"clanId", id}, {"msg", "spam"}}, cid), kOtherClan);
    // Covers all 24 refused calls on messages and the two refused sends in one comparison.
    EXPECT_EQ(chatState(id), before);
    EXPECT_EQ(backend->documents().list("ClanLog/" + other + "/Log").size(), 1u) << "only its creation";
    // A call without a uid fails as a call and does not answer a result code, so it cannot go
    // through code().
    EXPECT_FALSE(backend->call("sendMsgToClan", Json{{"clanId", id}, {"msg", "x"}}).ok()) << "anonymous";

    // The log is read and watched by members only; nobody but the server writes it.
    const std::string path = "ClanLog/" + id + "/Log/" + msgId;
    const std::string collection = "ClanLog/" + id + "/Log";
    EXPECT_TRUE(backend->clientGet(bob, path).ok());
    EXPECT_FALSE(backend->clientGet(eve, path).ok());
    EXPECT_FALSE(backend->clientGet(cid, path).ok());
    EXPECT_FALSE(backend->clientQuery(eve, collection, {}).ok());
    // Three lines: the clan's creation, Bob's join and his message.
    EXPECT_EQ(backend->clientQuery(ann, collection, {"date", true, 0}).data()["documents"].size(), 3u);
    // clientListen() returns an error if it refuses and nothing if it accepts, so has_value()
    // means refused. The id is filled in for the accepted listener further down.
    backend::DocumentStore::ListenerId listener = 0;
    EXPECT_TRUE(backend
                    ->clientListen(
                        eve, collection, [](const backend::ListenerEvent&) {}, listener)
                    .has_value());
    EXPECT_TRUE(backend
                    ->clientListen(
                        eve, path, [](const backend::ListenerEvent&) {}, listener)
                    .has_value());
    // clientWrite() likewise returns an error when it refuses. Bob is the author of this message,
    // and even he may not edit it directly.
    EXPECT_TRUE(
        backend->clientWrite(bob, path, backend::WriteKind::Merge, Json{{"msg", "edited"}}).has_value());
    EXPECT_FALSE(backend->clientAdd(bob, collection, Json{{"actionNum", 100}, {"msg", "forged"}}).ok());
    EXPECT_FALSE(backend->clientGet(bob, path + "/Reactions/" + bob).ok());
    EXPECT_FALSE(backend->clientGet(bob, "ClanReports/" + id + "/Msgs/" + msgId + "/By/" + bob).ok());

    // A member's listener follows the membership: it hears the clan while Bob is in it, and
    // nothing once he has left; a newcomer reads what was said before.
    std::vector<std::string> heard;
    // The listener is accepted while Bob is a member. Its first delivery brings the lines already
    // there, which is why "hello" is in the expected list though it was sent earlier.
    ASSERT_FALSE(backend
                     ->clientListen(
                         bob, collection,
                         [&](const backend::ListenerEvent& e) {
                             // Only chat messages are collected, so the lines about members coming
                             // and going do not disturb the comparison. A change may come without
                             // data, hence the check before it is read.
                             for (const auto& c : e.changes)
                                 if (c.data && c.data->value("actionNum", -1) == 100)
                                     heard.push_back(c.data->value("msg", ""));
                         },
                         listener)
                     .has_value());
    // PostgreSQL tells the listeners when they poll, SQLite at once.
    const auto poll = [&] { backend->documents().pollChanges(); };
    // The poll has to come before Bob leaves. On PostgreSQL the line would otherwise be handed out
    // only after he had gone, and "first" would be missing.
    send(id, ann, "first");
    poll();
    ASSERT_EQ(code("leaveClan", Json{{"clientClanId", id}}, bob), kOk);
    send(id, ann, "after Bob left");
    poll();
    // "after Bob left" was written and polled with his listener still open, so its absence shows
    // that membership is checked at each delivery and not only when the listener is opened.
    EXPECT_EQ(heard, (std::vector<std::string>{"hello", "first"}));
    EXPECT_FALSE(backend->clientGet(bob, path).ok());
    join(id, eve, "Eve");
    EXPECT_TRUE(backend->clientGet(eve, path).ok());
    // Ended before `heard` goes out of scope, since the backend lives on until the fixture is
    // destroyed.
    backend->documents().unlisten(listener);
}

// The counts are kept on the message itself, next to one reaction per member. The test checks
// after each step that the two agree: setting, repeating, replacing and taking back.
TEST_P(ClanChat, OneReactionPerMemberReplacedAndTakenBackWithTheCounts) {
    const auto ann = user("ann"), bob = user("bob");
    const auto id = create(ann, "Ann");
    join(id, bob, "Bob");
    const auto msgId = send(id, ann, "goal!");
    // A message nobody has reacted to may have no counts at all, which is read here as an empty
    // object.
    const auto counts = [&] { return line(id, msgId).value("reactions", Json::object()); };
    // Writes each row as name, emoji and owner, for example "Bob:", the heart, ":bob". A member id
    // that is neither Ann's nor Bob's becomes "?" and fails the comparison.
    const auto list = [&](const std::string& uid) {
        const Json answer = call("getReactionsToMsg", Json{{"clanId", id}, {"msgId", msgId}}, uid);
        EXPECT_EQ(answer["res"], kOk);
        std::vector<std::string> rows;
        for (const auto& r : answer["reactions"])
            rows.push_back(r["lgn1"].get<std::string>() + ":" + r["reaction"].get<std::string>() + ":" +
                           (r["memberId"] == ann   ? "ann"
                            : r["memberId"] == bob ? "bob"
                                                   : "?"));
        return rows;
    };

    EXPECT_TRUE(list(bob).empty());
    EXPECT_EQ(react(id, msgId, bob, kThumb), kOk);
    EXPECT_EQ(react(id, msgId, bob, kThumb), kOk) << "the same again changes nothing";
    EXPECT_EQ(counts(), (Json{{kThumb, 1}}));
    EXPECT_EQ(react(id, msgId, bob, kHeart), kOk);
    // The thumb's entry is gone from the counts, not left at 0. The next reaction makes the heart
    // 2, and Bob's taking his back makes it 1 again.
    EXPECT_EQ(counts(), (Json{{kHeart, 1}})) << "a new reaction replaces the old";
    EXPECT_EQ(react(id, msgId, ann, kHeart), kOk);
    EXPECT_EQ(counts(), (Json{{kHeart, 2}}));
    EXPECT_EQ(list(ann), (std::vector<std::string>{"Bob:" + kHeart + ":bob", "Ann:" + kHeart + ":ann"}));

    EXPECT_EQ(react(id, msgId, bob, std::nullopt), kOk);
    EXPECT_EQ(counts(), (Json{{kHeart, 1}}));
    // Taking back when there is nothing is accepted and must leave Ann's count alone; a careless
    // decrement would show as 0 here.
    EXPECT_EQ(react(id, msgId, bob, std::nullopt), kOk) << "nothing to take back";
    EXPECT_EQ(react(id, msgId, ann, std::nullopt), kOk);
    // With the last reaction gone the counts are an empty object and hold no zero entries.
    EXPECT_EQ(counts(), Json::object());
    EXPECT_TRUE(list(bob).empty());

    // One character is one grapheme, however many code points it takes; anything else is refused
    // and changes nothing.
    for (const std::string& one : {kFamily, kFlag, kThumbTone})
        EXPECT_EQ(react(id, msgId, bob, one), kOk) << one;
    // Bob set three emoji in a row, each replacing the one before, so only the last is counted.
    EXPECT_EQ(counts(), (Json{{kThumbTone, 1}}));
    // Refused are two emoji, an empty text, blanks, bytes that are not UTF-8, and an "a" with 40
    // combining accents. The last is one character by the grapheme rules but takes 1 + 40 * 2 = 81
    // bytes, so counting characters alone would not stop it.
    for (const std::string& bad : {kThumb + kThumb, std::string(), std::string(" "), std::string("\n"),
                                   std::string("e") + std::string(80, '\xCC') /* not UTF-8 */, "a" + [] {
                                       std::string marks;
                                       for (int i = 0; i < 40; ++i)
                                           marks += "\u0301";
                                       return marks;
                                   }()})
        EXPECT_EQ(react(id, msgId, bob, bad), kMsgBadInput) << bad;
    // A reaction that is not a string is refused and not taken for a missing one, which would have
    // removed Bob's reaction.
    EXPECT_EQ(code("setRectionToClanMsg", Json{{"clanId", id}, {"msgId", msgId}, {"reaction", 5}}, bob),
              kMsgBadInput);
    EXPECT_EQ(counts(), (Json{{kThumbTone, 1}}));

    // Only chat messages take reactions: not the clan's event lines, nor a deleted message.
    const auto created = backend->documents().list("ClanLog/" + id + "/Log").front().id;
    // The first line of the log is the clan's creation. It answers as if there were no such
    // message, and even the leader cannot delete it.
    EXPECT_EQ(react(id, created, bob, kThumb), kMsgNotFound);
    EXPECT_EQ(code("clearClanMsg", Json{{"clanId", id}, {"msgId", created}}, ann), kMsgNotFound);
    // A deleted message keeps its line in the log but counts as not found for reactions, even for
    // the leader who deleted it.
    ASSERT_EQ(code("clearClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, ann), kOk);
    EXPECT_EQ(react(id, msgId, ann, kThumb), kMsgNotFound);
}

// Each caller gets a fresh message by the same author, so the outcome depends on the caller alone.
// Someone outside the clan is told that, and not that he lacks the permission.
TEST_P(ClanChat, TheAuthorTheLeaderAndCoLeadersDeleteAndOthersCannot) {
    const auto leader = user("lea"), co = user("cole"), author = user("auth"), member = user("mem"),
               outsider = user("out");
    const auto id = create(leader, "Lea");
    join(id, co, "Cole");
    join(id, author, "Auth");
    join(id, member, "Mem");
    // Only the leader's call makes Cole a co-leader; by joining he is a plain member, like Mem.
    ASSERT_EQ(code("changeClanRole", Json{{"clanId", id}, {"memberId", co}, {"role", 2}}, leader), kOk);

    struct Case {
        std::string deleter;
        std::string name;
        std::int64_t expected;
    };
    for (const auto& c : std::vector<Case>{{author, "Auth", kOk},
                                           {leader, "Lea", kOk},
                                           {co, "Cole", kOk},
                                           {member, "Mem", kMsgNoPermission},
                                           {outsider, "Out", kNotInClan}}) {
        const auto msgId = send(id, author, "rude words");
        EXPECT_EQ(code("clearClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, c.deleter), c.expected)
            << c.name;
        // A deletion changes the line and does not remove it: the author's name stays, the text is
        // emptied and the deleter's name is added. The screen needs that name to show who deleted
        // the message.
        const Json after = line(id, msgId);
        if (c.expected == kOk) {
            EXPECT_EQ(after["clrLgn"], c.name);
            EXPECT_EQ(after["msg"], "") << "members no longer read the deleted text";
            EXPECT_EQ(after["lgn1"], "Auth");
            // A second deletion keeps the first deleter.
            EXPECT_EQ(code("clearClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, leader), kOk);
            // For the case of "Cole" the leader deletes again, and the line must go on naming
            // Cole. The repeated call still answers kOk.
            EXPECT_EQ(line(id, msgId)["clrLgn"], c.name);
        } else {
            // A refused deletion must leave no trace: no deleter's name, and the text as it was.
            EXPECT_FALSE(after.contains("clrLgn")) << c.name;
            EXPECT_EQ(after["msg"], "rude words");
        }
    }
}

// The report holds a copy of the message, so that it can still be judged after the text has been
// cleared from the log.
TEST_P(ClanChat, AReportKeepsTheMessageForReview) {
    const auto ann = user("ann"), bob = user("bob");
    const auto id = create(ann, "Ann");
    join(id, bob, "Bob");
    const auto msgId = send(id, ann, "buy coins at example.test");
    // Five seconds pass between message and report, so the report's two dates differ and cannot be
    // mistaken for one another.
    now += 5000;
    EXPECT_EQ(code("reportClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, bob), kOk);
    // The second report is accepted as well but must add no second document.
    EXPECT_EQ(code("reportClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, bob), kOk);
    const auto reports = backend->documents().list("ClanReports/" + id + "/Msgs/" + msgId + "/By");
    ASSERT_EQ(reports.size(), 1u) << "one report per member and message";
    const Json& r = reports[0].data;
    EXPECT_EQ(r["reporter"], bob);
    EXPECT_EQ(r["memberId"], ann);
    EXPECT_EQ(r["msg"], "buy coins at example.test");
    EXPECT_EQ(r["msgDate"], now - 5000);
    EXPECT_EQ(r["date"], now);
    // Deleting afterwards leaves the report's copy; a deleted message cannot be reported.
    ASSERT_EQ(code("clearClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, ann), kOk);
    EXPECT_EQ(backend->documents().list("ClanReports/" + id + "/Msgs/" + msgId + "/By")[0].data["msg"],
              "buy coins at example.test");
    // The text is gone from the line by now, so a new report would have nothing to copy. The
    // answer is the same as for a message that does not exist.
    EXPECT_EQ(code("reportClanMsg", Json{{"clanId", id}, {"msgId", msgId}}, ann), kMsgNotFound);
}

// However long a clan chats, its log holds its newest lines only; a line that goes takes its
// reactions with it.
TEST_P(ClanChat, TheLogKeepsItsNewestLinesAndDropsTheReactionsOfTheOthers) {
    const auto ann = user("ann");
    const auto id = create(ann, "Ann");
    const auto first = send(id, ann, "first");
    // The reaction is a document of its own below the line. It would stay behind if the trim
    // removed only the line.
    ASSERT_EQ(react(id, first, ann, kThumb), kOk);
    ASSERT_TRUE(backend->documents().get("ClanLog/" + id + "/Log/" + first + "/Reactions/" + ann));
    std::string last;
    // With the creation and "first", the clan writes kLogLinesKept + 12 lines in all. The twelve
    // oldest have to go, and these two are the oldest of them.
    for (std::size_t i = 0; i < kLogLinesKept + 10; ++i) {
        now += 2000; // under the rate limit
        last = send(id, ann, "m" + std::to_string(i));
    }
    const auto lines = backend->documents().list("ClanLog/" + id + "/Log");
    EXPECT_EQ(lines.size(), kLogLinesKept);
    EXPECT_TRUE(line(id, first).is_null());
    EXPECT_FALSE(backend->documents().get("ClanLog/" + id + "/Log/" + first + "/Reactions/" + ann));
    // The counter ends at kLogLinesKept + 9, so this is the last message sent, and the trim did
    // not touch it.
    EXPECT_EQ(line(id, last).value("msg", ""), "m" + std::to_string(kLogLinesKept + 9));
    // What stays is the newest: the oldest kept line is the one written kLogLinesKept lines ago.
    std::int64_t oldest = INT64_MAX;
    for (const auto& doc : lines)
        oldest = std::min(oldest, doc.data.value("date", std::int64_t(0)));
    // The newest line is dated `now` and each one before it 2000 earlier, so the first of
    // kLogLinesKept lines lies kLogLinesKept - 1 steps back. A line lost from the middle would
    // push this date further back.
    EXPECT_EQ(oldest, now - std::int64_t(kLogLinesKept - 1) * 2000);
}

// Two servers taking one clan's messages at once keep its log at exactly its newest lines: each
// message's trim sees the lines of the messages before it, whichever server took them, and no
// message collides with another.
TEST_P(ClanChat, TwoServersChattingAtOnceKeepTheLogAtItsNewestLines) {
    // Each SQLite backend in this fixture has a store to itself, so two servers cannot meet there.
    if (GetParam() != Store::Postgres) GTEST_SKIP() << "one store that two servers share";
    const auto ann = user("ann"), bob = user("bob");
    const auto id = create(ann, "Ann");
    join(id, bob, "Bob");
    // The clock stands still during the test, so all messages fall into the same minute and the
    // usual limit would refuse most of them. Nobody moves `now` while the threads run, so both may
    // read it.
    FunctionOptions unlimited = options;
    unlimited.callsPerMinute = 1'000'000;
    std::vector<std::unique_ptr<backend::Backend>> servers;
    for (int i = 0; i < 2; ++i) {
        // Both servers open the project the fixture made, so they write to the same log. The
        // fixture's own backend only sets the clan up and reads the result.
        servers.push_back(test::sharedClusterBackend(project));
        registerFunctions(*servers.back(), unlimited);
    }
    constexpr int kEach = 150;
    // Both threads count here, hence atomic. The threads note refusals and leave the judgement to
    // the main thread.
    std::atomic<int> refused{0};
    std::barrier together(2);
    std::vector<std::thread> threads;
    for (int s = 0; s < 2; ++s)
        threads.emplace_back([&, s] {
            const std::string& who = s == 0 ? ann : bob;
            for (int i = 0; i < kEach; ++i) {
                // Both threads run the same number of rounds and never leave the loop early. If
                // one did, the other would wait at the barrier for ever.
                together.arrive_and_wait(); // each message meets the other server's
                const auto result = servers[std::size_t(s)]->call(
                    "sendMsgToClan", Json{{"clanId", id}, {"msg", "m" + std::to_string(i)}}, who);
                if (!result.ok() || result.data().value("res", -1) != kOk) ++refused;
            }
        });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(refused.load(), 0);
    const auto lines = backend->documents().list("ClanLog/" + id + "/Log");
    // 300 messages follow the creation and Bob's join. A trim that did not see the other server's
    // latest lines would leave more than the limit here.
    EXPECT_EQ(lines.size(), kLogLinesKept);
    // The newest are kept: of each member's messages, the last ones he sent, up to his last.
    std::map<std::string, std::vector<int>> kept;
    // A message "m17" gives 17. A line without a text gives -1, which fits no expected value, so
    // an event line that had outlived the messages would fail the check below.
    for (const auto& doc : lines)
        kept[doc.data.value("memberId", "")].push_back(std::stoi(doc.data.value("msg", "m-1").substr(1)));
    // Each member's kept messages have to be his last ones without a gap. If 50 of the 150 are
    // left, they must be 100 to 149, in that order.
    for (const auto& [who, sent] : kept)
        for (std::size_t i = 0; i < sent.size(); ++i)
            EXPECT_EQ(sent[i], kEach - int(sent.size()) + int(i)) << who;
}

// The limit counts characters as a reader sees them, not bytes or code points, and there is a
// limit in bytes beside it.
TEST_P(ClanChat, AMessageIsCutToItsFirstHundredCharactersWithoutSplittingOne) {
    const auto ann = user("ann");
    const auto id = create(ann, "Ann");
    // 101 characters: emoji of several code points each, flags, skin tones and letters.
    std::string hundred;
    // 25 rounds of four characters make exactly 100, though each of the first three consists of
    // several code points.
    for (int i = 0; i < 25; ++i)
        hundred += kFamily + kFlag + kThumbTone + "a";
    // The hundred-and-first character is tried in each form. If the cut counted code points or
    // split a sequence, part of it or less than the hundred would be kept.
    for (const std::string& tail : {kFamily, kFlag, kThumbTone, std::string("z")}) {
        const auto msgId = send(id, ann, hundred + tail);
        EXPECT_EQ(line(id, msgId)["msg"], hundred) << "cut after the hundredth, before " << tail;
    }
    EXPECT_EQ(line(id, send(id, ann, hundred))["msg"], hundred) << "exactly 100 is kept whole";
    // A flag right after a joined sequence is one character too, never half a flag.
    EXPECT_EQ(cutToGraphemes(kFamily + kFlag + kFlag, 2, kMaxChatBytes), kFamily + kFlag);
    // Two characters side by side are not one reaction, even when each is a joined sequence or a
    // pair.
    EXPECT_FALSE(isOneReaction(kFamily + kFlag));

    // One character with endless combining marks cannot make the line endless.
    std::string heavy = "a";
    // The "a" and its 5000 marks are a single character of 1 + 5000 * 2 = 10001 bytes, which a
    // limit of a hundred characters would let through.
    for (int i = 0; i < 5000; ++i)
        heavy += "\u0301";
    // A character that does not fit in the bytes allowed is dropped whole, not cut inside, so what
    // is left is the text before it with its trailing space.
    const auto kept = line(id, send(id, ann, "ok " + heavy))["msg"].get<std::string>();
    EXPECT_EQ(kept, "ok ");
    // Asks for 200 characters from a text of 200, so the character limit cuts nothing and the
    // limit in bytes has to hold on its own.
    EXPECT_LE(cutToGraphemes(hundred + hundred, 200, kMaxChatBytes).size(), kMaxChatBytes);

    // Nothing to say is refused.
    const auto lines = backend->documents().list("ClanLog/" + id + "/Log").size();
    // An empty text, one of blanks only, a null and a number all get the same answer, and the line
    // count below shows that none of them wrote anything.
    for (const Json& empty : {Json(""), Json("  \n "), Json(), Json(12)})
        EXPECT_EQ(code("sendMsgToClan", Json{{"clanId", id}, {"msg", empty}}, ann), kMsgBadInput) << empty;
    EXPECT_EQ(backend->documents().list("ClanLog/" + id + "/Log").size(), lines);
}

INSTANTIATE_TEST_SUITE_P(Stores, ClanChat, ::testing::Values(Store::Sqlite, Store::Postgres),
                         [](const ::testing::TestParamInfo<Store>& info) {
                             // The names become part of the test names, so a failure says which
                             // store it happened on.
                             return info.param == Store::Sqlite ? std::string("Sqlite")
                                                                : std::string("Postgres");
                         });

// ---- through the hosts

class ClanChatHosts : public test::HostUnderTest {
protected:
    // Every test below signs in its own devices and speaks to the host through them, so the
    // sending of answers and pushes is tested along with the rules.
    ClanChatHosts()
        : HostUnderTest("m") {
        everyCallSucceeds = true;
    }

    void SetUp() override { (void)install(installClans); }

    // Each reading of the clock is a second later, so lines written one after another have their
    // own times (and stay far below the rate limit).
    static void installClans(backend::Backend& b) {
        // Static, because it is handed over as the installer of the host under test and of the
        // second server's host alike.
        FunctionOptions options;
        // The time lies behind a shared pointer, so copies of the clock go on from one another's
        // readings. Each installation starts a time of its own.
        options.clock = [t = std::make_shared<std::int64_t>(1'700'000'000'000)] { return *t += 1000; };
        registerFunctions(b, options);
    }

    // On PostgreSQL, a device of a second server on the same store (as behind haproxy); elsewhere
    // one more device of the host under test.
    std::unique_ptr<cloud::Transport> otherServersClient() {
        // Only the PostgreSQL server has a store that a second server can share. On the other
        // hosts the tests run with all devices on one host.
        if (GetParam() != test::Host::ServerPostgres) return client();
        // The second server is started with the first device that asks for it; later devices
        // connect to the same one.
        if (!otherServer) {
            otherHost = test::sharedClusterHost();
            // The second host must serve the same project as the first, or its devices would not
            // see the clan.
            otherHost->setAllowedProjects({project.toStdString()});
            otherHost->setInstaller(installClans);
            otherServer = std::make_unique<backend::BackendServer>(*otherHost);
            // Port 0 lets the system choose a free port, which is read back for the address below.
            // The function returns a value and so cannot use ASSERT; its caller checks
            // HasFailure() instead.
            EXPECT_TRUE(otherServer->listen(QHostAddress::LocalHost, 0));
        }
        return std::make_unique<cloud::RemoteTransport>(
            QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(otherServer->port())));
    }

    // The server was built on a reference to the host, so it has to go first.
    void TearDown() override {
        otherServer.reset();
        otherHost.reset();
    }

    std::unique_ptr<backend::BackendHost> otherHost;
    std::unique_ptr<backend::BackendServer> otherServer;
};

// Eve takes the same steps as Ann from a device of her own. Whatever differs between the two is
// therefore due to the membership.
TEST_P(ClanChatHosts, MembersHearTheChatAndAnOutsidersListenerIsRefused) {
    const auto annDevice = client(), eveDevice = client();
    const QString ann = signIn(*annDevice, QStringLiteral("G:ann"));
    const QString eve = signIn(*eveDevice, QStringLiteral("G:eve"));
    ASSERT_FALSE(ann.isEmpty());
    ASSERT_FALSE(eve.isEmpty());
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const Json created = call(*annDevice, ann, "createClan", look);
    ASSERT_EQ(created["res"], kOk);
    const std::string id = created["clan"]["clanId"].get<std::string>();
    const QString log = QString::fromStdString("ClanLog/" + id + "/Log");

    std::vector<cloud::DocumentSnapshot> annHeard, eveHeard;
    annDevice->listen(project, log, [&](const cloud::DocumentSnapshot& s) { annHeard.push_back(s); });
    eveDevice->listen(project, log, [&](const cloud::DocumentSnapshot& s) { eveHeard.push_back(s); });
    // Both listeners get a first delivery: Ann's with the log, Eve's with an error. Waiting for
    // both keeps a slow refusal from passing for silence.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !annHeard.empty() && !eveHeard.empty(); }, 5000));
    EXPECT_TRUE(annHeard[0].error.isEmpty());
    EXPECT_FALSE(eveHeard[0].error.isEmpty()) << "an outsider's listener is refused";

    EXPECT_EQ(call(*eveDevice, eve, "sendMsgToClan", Json{{"clanId", id}, {"msg", "spam"}})["res"],
              kNotInClan);
    EXPECT_EQ(call(*annDevice, ann, "sendMsgToClan", Json{{"clanId", id}, {"msg", "hi"}})["res"], kOk);
    std::string msgId;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The call's answer is not used for the message's id. It is taken from the path of the
            // change Ann hears, which also shows that the new line reached her. All deliveries are
            // searched, since it may be in any of them.
            for (const auto& s : annHeard)
                for (const auto& c : s.changes)
                    if (c.data && c.data->value("msg", "") == "hi")
                        msgId = c.path.section(QLatin1Char('/'), -1).toStdString();
            return !msgId.empty();
        },
        5000));
    EXPECT_EQ(call(*eveDevice, eve, "setRectionToClanMsg",
                   Json{{"clanId", id}, {"msgId", msgId}, {"reaction", kThumb}})["res"],
              kNotInClan);
    EXPECT_EQ(call(*annDevice, ann, "setRectionToClanMsg",
                   Json{{"clanId", id}, {"msgId", msgId}, {"reaction", kThumb}})["res"],
              kOk);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // A reaction changes the message's own line, so the listener on the log hears the new
            // counts without listening to the reactions.
            const auto& last = annHeard.back();
            return !last.changes.empty() && last.changes.back().data &&
                   last.changes.back().data->value("reactions", Json()) == Json{{kThumb, 1}};
        },
        5000));
    // Since her refusal a message and a reaction were written, and Eve's listener must have heard
    // neither.
    EXPECT_EQ(eveHeard.size(), 1u) << "the refused listener hears nothing more";
    const Json reactions = call(*annDevice, ann, "getReactionsToMsg", Json{{"clanId", id}, {"msgId", msgId}});
    EXPECT_EQ(reactions["reactions"],
              (Json::array({{{"lgn1", "Ann"}, {"memberId", ann.toStdString()}, {"reaction", kThumb}}})));
}

// The chat's listener hears the newest lines only and follows them as new ones come; an
// outsider's is refused.
TEST_P(ClanChatHosts, TheChatsWindowHoldsTheNewestLinesAndMovesWithTheNext) {
    const auto annDevice = client(), eveDevice = client();
    const QString ann = signIn(*annDevice, QStringLiteral("G:ann"));
    const QString eve = signIn(*eveDevice, QStringLiteral("G:eve"));
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const std::string id = call(*annDevice, ann, "createClan", look)["clan"].value("clanId", "");
    ASSERT_FALSE(id.empty());
    const QString log = QString::fromStdString("ClanLog/" + id + "/Log");
    // With the creation these are 121 lines, more than the log keeps, so the window is opened on a
    // log that has already been trimmed.
    for (int i = 0; i < 120; ++i)
        ASSERT_EQ(call(*annDevice, ann, "sendMsgToClan",
                       Json{{"clanId", id}, {"msg", "m" + std::to_string(i)}})["res"],
                  kOk);
    // Read directly from the host's store, because a client's query would be subject to the rules.
    EXPECT_EQ(host->project(project.toStdString()).documents().list(log.toStdString()).size(), kLogLinesKept);

    // The newest fifty by date. The order has to be descending, since a limit on an ascending
    // order would give the oldest.
    cloud::QueryOptions newest;
    newest.orderBy = QStringLiteral("date");
    newest.descending = true;
    newest.limit = 50;
    std::vector<cloud::DocumentSnapshot> annHeard, eveHeard;
    annDevice->listenQuery(project, log, newest,
                           [&](const cloud::DocumentSnapshot& s) { annHeard.push_back(s); });
    eveDevice->listenQuery(project, log, newest,
                           [&](const cloud::DocumentSnapshot& s) { eveHeard.push_back(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !annHeard.empty() && !eveHeard.empty(); }, 5000));
    EXPECT_FALSE(eveHeard[0].error.isEmpty());
    ASSERT_TRUE(annHeard[0].error.isEmpty()) << annHeard[0].error.toStdString();
    std::set<std::string> shown;
    // Remembers the text by path, because a line that leaves the window is later looked up by its
    // path alone.
    std::map<QString, std::string> byPath;
    for (const auto& c : annHeard[0].changes) {
        ASSERT_TRUE(c.data);
        shown.insert(c.data->value("msg", ""));
        byPath[c.path] = c.data->value("msg", "");
    }
    // The last fifty of m0 to m119 are m70 to m119, so m69 is the first one outside.
    EXPECT_EQ(shown.size(), 50u);
    EXPECT_TRUE(shown.count("m119") && shown.count("m70") && !shown.count("m69"));

    ASSERT_EQ(call(*annDevice, ann, "sendMsgToClan", Json{{"clanId", id}, {"msg", "next"}})["res"], kOk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return annHeard.size() >= 2; }, 5000));
    std::set<std::string> added, removed;
    // The new line and the one that leaves may come in one delivery or in several, so the changes
    // of all later ones are put together.
    for (std::size_t i = 1; i < annHeard.size(); ++i)
        for (const auto& c : annHeard[i].changes) {
            if (c.type == backend::ChangeType::Added) added.insert(c.data->value("msg", ""));
            if (c.type == backend::ChangeType::Removed) removed.insert(byPath[c.path]);
        }
    EXPECT_EQ(added, (std::set<std::string>{"next"}));
    EXPECT_EQ(removed, (std::set<std::string>{"m70"})) << "the oldest of the window leaves it";
    // Eve's refused query must not come to life when the window moves.
    EXPECT_EQ(eveHeard.size(), 1u);
}

// Members follow the clan's record: the leader hears a join, and a removed member loses the
// record (his screen is told) and can no longer write.
TEST_P(ClanChatHosts, MembersFollowTheClanRecordAndARemovedMemberLosesIt) {
    const auto annDevice = client(), bobDevice = client(), eveDevice = client();
    const QString ann = signIn(*annDevice, QStringLiteral("G:ann"));
    const QString bob = signIn(*bobDevice, QStringLiteral("G:bob"));
    const QString eve = signIn(*eveDevice, QStringLiteral("G:eve"));
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const std::string id = call(*annDevice, ann, "createClan", look)["clan"].value("clanId", "");
    ASSERT_FALSE(id.empty());
    const QString record = QString::fromStdString("Clans/" + id);
    // Counts the members in a delivery. A record that is gone, or has no member list, counts as 0,
    // so a lost record cannot be mistaken for one with members.
    const auto members = [](const cloud::DocumentSnapshot& s) {
        return s.data && s.data->contains("members") ? (*s.data)["members"].size() : std::size_t(0);
    };
    std::vector<cloud::DocumentSnapshot> annHeard, bobHeard, eveHeard;
    annDevice->listen(project, record, [&](const cloud::DocumentSnapshot& s) { annHeard.push_back(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !annHeard.empty(); }, 5000));
    ASSERT_TRUE(annHeard[0].error.isEmpty()) << annHeard[0].error.toStdString();
    EXPECT_EQ(members(annHeard[0]), 1u);

    ASSERT_EQ(call(*bobDevice, bob, "joinClan", Json{{"clanId", id}, {"lgn", "Bob"}})["res"], kOk);
    // Waits for the content and not for a number of deliveries, so it does not matter how many the
    // join causes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return members(annHeard.back()) == 2u; }, 5000))
        << "the leader hears the join";
    // Bob starts to listen only after he has joined, so his first delivery already lists both
    // members. Eve never joins and is refused.
    bobDevice->listen(project, record, [&](const cloud::DocumentSnapshot& s) { bobHeard.push_back(s); });
    eveDevice->listen(project, record, [&](const cloud::DocumentSnapshot& s) { eveHeard.push_back(s); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bobHeard.empty() && !eveHeard.empty(); }, 5000));
    EXPECT_EQ(members(bobHeard[0]), 2u);
    EXPECT_FALSE(eveHeard[0].error.isEmpty()) << "an outsider does not read the clan's record";

    ASSERT_EQ(
        call(*annDevice, ann, "kickClanMember", Json{{"clanId", id}, {"memberId", bob.toStdString()}})["res"],
        kOk);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bobHeard.size() >= 2; }, 5000));
    // Losing the record comes as a delivery with neither data nor error. A listener refused from
    // the start gets an error instead, and a screen can tell the two apart.
    EXPECT_FALSE(bobHeard.back().data.has_value()) << "the removed member no longer reads the record";
    EXPECT_TRUE(bobHeard.back().error.isEmpty());
    // The leader's listener goes on and hears the shorter member list, so the kick ended only
    // Bob's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return members(annHeard.back()) == 1u; }, 5000));
    EXPECT_EQ(call(*bobDevice, bob, "sendMsgToClan", Json{{"clanId", id}, {"msg", "still here?"}})["res"],
              kNotInClan);
}

// A member who is kicked, or who leaves, hears no line written after it, though his listener stays
// open; the members still in the clan go on hearing every one. On PostgreSQL the two who go, and
// Dan who stays, listen through another server than the one where Ann kicks and writes.
TEST_P(ClanChatHosts, AKickedOrDepartedMemberHearsNoFurtherLine) {
    const auto annDevice = client(), bobDevice = otherServersClient(), cidDevice = otherServersClient(),
               danDevice = otherServersClient();
    // otherServersClient() can only record that its server did not start, so the test stops here
    // instead of waiting for devices that cannot connect.
    ASSERT_FALSE(HasFailure());
    const QString ann = signIn(*annDevice, QStringLiteral("G:ann"));
    const QString bob = signIn(*bobDevice, QStringLiteral("G:bob"));
    const QString cid = signIn(*cidDevice, QStringLiteral("G:cid"));
    const QString dan = signIn(*danDevice, QStringLiteral("G:dan"));
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const std::string id = call(*annDevice, ann, "createClan", look)["clan"].value("clanId", "");
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(call(*bobDevice, bob, "joinClan", Json{{"clanId", id}, {"lgn", "Bob"}})["res"], kOk);
    ASSERT_EQ(call(*cidDevice, cid, "joinClan", Json{{"clanId", id}, {"lgn", "Cid"}})["res"], kOk);
    ASSERT_EQ(call(*danDevice, dan, "joinClan", Json{{"clanId", id}, {"lgn", "Dan"}})["res"], kOk);

    const QString log = QString::fromStdString("ClanLog/" + id + "/Log");
    // Both maps are keyed by the device, so one callback serves all four and each device's lines
    // stay apart.
    std::map<const cloud::Transport*, std::vector<std::string>> heard;
    std::map<const cloud::Transport*, QString> errors;
    for (cloud::Transport* device : {annDevice.get(), bobDevice.get(), cidDevice.get(), danDevice.get()})
        device->listen(project, log, [&heard, &errors, device](const cloud::DocumentSnapshot& s) {
            if (!s.error.isEmpty()) errors[device] = s.error;
            auto& lines = heard[device];
            // Joining, kicking and leaving write lines of their own. Only chat messages are kept,
            // so the comparison at the end can be exact.
            for (const auto& c : s.changes)
                if (c.data && c.data->value("actionNum", -1) == 100)
                    lines.push_back(c.data->value("msg", ""));
        });
    const auto hears = [&](const cloud::Transport& device, const std::string& msg) {
        const auto& lines = heard[&device];
        return std::find(lines.begin(), lines.end(), msg) != lines.end();
    };
    // Once Dan heard a line, his server has handed it to every listener it may reach.
    const auto say = [&](const std::string& msg) {
        // Ann writes through her own server, and the wait covers both her and Dan, who may be on
        // the other one. Only then does it mean anything that a removed member has not heard the
        // line.
        ASSERT_EQ(call(*annDevice, ann, "sendMsgToClan", Json{{"clanId", id}, {"msg", msg}})["res"], kOk);
        ASSERT_TRUE(QTest::qWaitFor([&] { return hears(*annDevice, msg) && hears(*danDevice, msg); }, 5000))
            << msg;
    };
    say("all here");
    // Shows that both listeners worked before anyone was removed; otherwise their later silence
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return hears(*bobDevice, "all here") && hears(*cidDevice, "all here"); }, 5000));
    EXPECT_TRUE(errors.empty());

    // The two ways out of a clan: Bob is removed by the leader's call, Cid leaves by his own. Each
    // case names the device that must then fall silent.
    const struct {
        const char* what;
        cloud::Transport* removed;
        QString uid;
        std::function<Json()> remove;
    } removals[] = {
        {"kicked", bobDevice.get(), bob,
         [&] {
             return call(*annDevice, ann, "kickClanMember",
                         Json{{"clanId", id}, {"memberId", bob.toStdString()}});
         }},
        {"left", cidDevice.get(), cid,
         [&] {
             return call(*cidDevice, cid, "leaveClan", Json{{"clientClanId", id}});
         }},
    };
    for (const auto& removal : removals) {
        SCOPED_TRACE(removal.what);
        ASSERT_EQ(removal.remove()["res"], kOk);
        const std::string msg = std::string("after one ") + removal.what;
        // Written only after the removal has been answered, so the line belongs to the time after
        // it.
        say(msg);
        // An answer on the removed member's connection comes after every line pushed to it before.
        (void)call(*removal.removed, removal.uid, "getMyClan", Json{{"version", 251}});
        EXPECT_FALSE(hears(*removal.removed, msg));
        EXPECT_TRUE(errors.empty()) << "his listener stays open, and is shown nothing";
    }
    // Cid left only in the second round, so the line from the first had to reach him. Bob's kick
    // must not have silenced anyone else.
    EXPECT_TRUE(hears(*cidDevice, "after one kicked")) << "Cid was still in the clan then";
    // The exact list also rules out the line written after Cid left, which the loop did not check
    // for Bob.
    EXPECT_EQ(heard[bobDevice.get()], (std::vector<std::string>{"all here"}));
}

// Runs each of these tests once per host, with the host's name in the test name.
INSTANTIATE_TEST_SUITE_P(Hosts, ClanChatHosts, test::kEveryHost, test::HostName{});

} // namespace
