/*
 * The backend is tested from its parts outward: function calls, sign-in, document ids, access
 * rules and paths, documents and listeners, leaderboards, start-up functions, then the request
 * dispatcher, HTTP routes, store transactions, content files and the turn gate. Tests needing a
 * file open a Backend in the fixture's temporary folder, while dispatcher tests send JSON requests
 * through a BackendHost with one ClientSession per peer. Failures mostly come back as error codes,
 * so the checks compare codes and then look that nothing was changed. The turn gate's limits are
 * shared by the process, so its tests restore the defaults at their end.
 */
#include "testsupport.h"

#include "backend/accessrules.h"
#include "backend/backend.h"
#include "backend/backenddatabase.h"
#include "backend/builtinfunctions.h"
#include "backend/documentstore.h"
#include "backend/httproutes.h"
#include "backend/versionnumber.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <SQLiteCpp/Database.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

using namespace zorv::backend;

namespace {

// GoogleTest builds a new fixture for each test, so every test has its own folder and the same
// name, such as "b.sqlite", is a different database in each. The folder goes away with the
// fixture.
struct BackendTest : ::testing::Test {
    QTemporaryDir dir;
    std::string file(const char* name) const { return dir.filePath(name).toStdString(); }
};

// A failed ASSERT leaves only this helper; the calling test runs on. The bytes are flushed when f
// closes at the end of the function.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

// ---- functions -------------------------------------------------------------------------------

TEST_F(BackendTest, UnknownFunctionsAndFailingHandlersAnswerWithTheBackendsErrorCodes) {
    Backend backend(file("b.sqlite"));
    // The return type is spelled out because the body only throws, so the compiler could not
    // deduce a CallResult from it.
    backend.functions().add("boom", [](const Json&, const CallerContext&) -> CallResult {
        throw std::runtime_error("secret detail");
    });

    const CallResult unknown = backend.call("noSuchFunction", Json::object());
    ASSERT_FALSE(unknown.ok());
    EXPECT_EQ(unknown.error().code, errc::notFound);

    // The exception must not leave call(): it comes back as an ordinary failed result with a
    // general code, and its text stays out of the message.
    const CallResult boom = backend.call("boom", Json::object());
    ASSERT_FALSE(boom.ok());
    EXPECT_EQ(boom.error().code, errc::internal);
    EXPECT_EQ(boom.error().message.find("secret"), std::string::npos) << "a handler's detail must not leak";
}

TEST_F(BackendTest, CallsCarryTheCallersUidAndRefuseUidsTheBackendNeverIssued) {
    Backend backend(file("b.sqlite"));
    backend.functions().add("whoami", [](const Json&, const CallerContext& caller) {
        return CallResult::success(Json{{"uid", caller.uid}});
    });
    const auto user = backend.auth().signInWithGameCenter("G:1", "Ann").user;
    ASSERT_TRUE(user);

    EXPECT_EQ(backend.call("whoami", {}, user->uid).data()["uid"], user->uid);
    // A call without a uid is let through with an empty one, so a handler that needs a player has
    // to check for that itself. A uid that is given but was not issued here is refused instead.
    EXPECT_EQ(backend.call("whoami", {}).data()["uid"], "");
    const CallResult forged = backend.call("whoami", {}, "forged-uid");
    ASSERT_FALSE(forged.ok());
    EXPECT_EQ(forged.error().code, errc::unauthenticated);
}

// ---- sign-in ---------------------------------------------------------------------------------

TEST_F(BackendTest, EachPlayerGetsOneStableUidPerBackendThatSurvivesAReopen) {
    // Both values are kept outside the block because its end closes the first Backend. The
    // reopened one can then know the player only from the file.
    std::string firstUid, secret;
    {
        Backend backend(file("a.sqlite"));
        const auto ann = backend.auth().signInWithGameCenter("G:1", "Ann");
        ASSERT_TRUE(ann.user);
        ASSERT_FALSE(ann.secret.empty());
        // The first sign-in hands out the secret, and later ones for the same player id must bring
        // it along. This one also carries a new display name, which replaces the old while the uid
        // stays.
        const auto again = backend.auth().signInWithGameCenter("G:1", "Ann B", ann.secret);
        const auto bob = backend.auth().signInWithGameCenter("G:2", "Bob");
        ASSERT_TRUE(again.user && bob.user);
        EXPECT_EQ(ann.user->uid, again.user->uid);
        EXPECT_EQ(again.user->displayName, "Ann B");
        EXPECT_NE(ann.user->uid, bob.user->uid);
        EXPECT_EQ(backend.auth().signInWithGameCenter("", "Nobody").error.code, errc::invalidArgument);
        firstUid = ann.user->uid;
        secret = ann.secret;
    }
    Backend reopened(file("a.sqlite"));
    EXPECT_EQ(reopened.auth().signInWithGameCenter("G:1", "Ann B", secret).user->uid, firstUid);
    EXPECT_EQ(reopened.auth().user(firstUid)->displayName, "Ann B");

    // The same player id in another database file gets another uid, so a uid can't be worked out
    // from the player id alone or carried between projects.
    Backend otherProject(file("other.sqlite"));
    EXPECT_NE(otherProject.auth().signInWithGameCenter("G:1", "Ann B").user->uid, firstUid);
}

// A player id is public (leaderboards show it): alone it must not give the player's uid.
TEST_F(BackendTest, ASignInWithoutTheInstallsSecretIsRefused) {
    Backend backend(file("a.sqlite"));
    const auto ann = backend.auth().signInWithGameCenter("G:1", "Ann");
    ASSERT_TRUE(ann.user);
    // Three ways to be wrong: no secret, an unrelated one, and the right one with a letter added.
    // The last would pass if only the beginning were compared.
    for (const std::string& secret : {std::string(), std::string("guess"), ann.secret + "x"}) {
        const auto stolen = backend.auth().signInWithGameCenter("G:1", "Mallory", secret);
        EXPECT_FALSE(stolen.user) << secret;
        EXPECT_EQ(stolen.error.code, errc::unauthenticated);
    }
    EXPECT_EQ(backend.auth().user(ann.user->uid)->displayName, "Ann") << "a refused sign-in renames nobody";
}

// ---- documents -------------------------------------------------------------------------------

// Every request thread of a server adds documents at once: each thread's ids are its own draws,
// never the same as another's, and every one is 20 letters and digits.
TEST(DocumentIds, ThreadsMakingIdsAtOnceEachGetTheirOwn) {
    constexpr int kThreads = 8;
    constexpr int kEach = 20000;
    // The outer vector gets its full size before a thread starts and is not resized afterwards.
    // Each thread writes to its own inner vector, so no lock is needed and the only thing
    // contended for is the id generator.
    std::vector<std::vector<std::string>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&made, t] {
            made[t].reserve(kEach);
            for (int i = 0; i < kEach; ++i)
                made[t].push_back(newDocumentId());
        });
    // All threads must have ended before their vectors are read below.
    for (auto& thread : threads)
        thread.join();
    std::set<std::string> all;
    for (const auto& ids : made)
        for (const auto& id : ids) {
            ASSERT_EQ(id.size(), 20u) << id;
            // The cast matters: isalnum is undefined for a negative value, which a plain char can
            // hold.
            ASSERT_TRUE(std::all_of(id.begin(), id.end(), [](char c) {
                return std::isalnum(static_cast<unsigned char>(c));
            })) << id;
            all.insert(id);
        }
    // A set drops duplicates, so it reaches 8 * 20000 = 160000 entries only if no id came up
    // twice, within one thread or between two.
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach)) << "an id drawn twice";
}

// The first row whose pattern fits decides, "{owner}" binds the segment it stands on, and a row
// of another length, or a path with an empty segment where an id belongs, lets nobody in.
TEST(AccessRuleMatching, TheFirstFittingRowDecidesAndOwnerAndChecksSeeThePathsOwnSegments) {
    AccessRules rules;
    // The checker below writes here what it was handed, so the test can see the segments as well
    // as the verdict. It is captured by reference and must outlive the rules' last use.
    std::vector<std::string> checkedWith;
    rules.add({"players/{owner}", Access::Owner, Access::Owner, Access::Server, Access::Owner, {}});
    rules.add({"trades/*", Access::Paired, Access::Paired, Access::Server, Access::Paired, {}});
    rules.add({"clans/*/chat/*", Access::Checked, Access::Server, Access::Server, Access::Checked,
               [&](const std::string& uid, const std::vector<std::string>& segments) {
                   checkedWith = segments;
                   return uid == "u1" && segments.size() == 4 && segments[1] == "c1";
               }});
    rules.add({"clans/c2/chat/*", Access::Server, Access::Server, Access::Server, Access::Owner, {}});
    rules.add({"open/*", Access::Server, Access::Server, Access::Server, Access::Checked, {}});
    // The caller stands second in this list, so a match on the first entry alone would not be
    // enough. The other list leaves u1 out and must be refused.
    const Json pairsU1{{"players", {"u2", "u1"}}};
    const Json pairsU2{{"players", {"u2"}}};
    struct Case {
        DocumentOp op;
        std::string path;
        std::string uid;
        Json data;
        bool allowed;
    };
    // An empty uid doesn't match an owner. One trailing slash is tolerated, so "players/u1/" still
    // binds u1, but "players//" leaves the owner's segment empty and is refused. For trades, an
    // update must name the caller among the data's players, while a read passes with no data at
    // all.
    const std::vector<Case> cases{
        {DocumentOp::Read, "players/u1", "u1", Json(), true},
        {DocumentOp::Read, "players/u1", "u2", Json(), false},
        {DocumentOp::Read, "players/u1", "", Json(), false},
        {DocumentOp::Delete, "players/u1", "u1", Json(), false},
        {DocumentOp::Read, "players/u1/extra", "u1", Json(), false},
        {DocumentOp::Read, "players", "u1", Json(), false},
        {DocumentOp::Read, "players/u1/", "u1", Json(), true},
        {DocumentOp::Read, "players//", "u1", Json(), false},
        {DocumentOp::Update, "trades/t1", "u1", pairsU1, true},
        {DocumentOp::Update, "trades/t1", "u1", pairsU2, false},
        {DocumentOp::Read, "trades/t1", "u1", Json(), true},
        {DocumentOp::Read, "clans/c1/chat/m1", "u1", Json(), true},
        {DocumentOp::Read, "clans/c1/chat/m1", "u2", Json(), false},
        // The wider row comes first, so the row for c2 is never reached.
        {DocumentOp::Read, "clans/c2/chat/m1", "u1", Json(), false},
        {DocumentOp::Update, "clans/c1/chat/m1", "u1", Json(), false},
        {DocumentOp::Read, "open/x", "u1", Json(), false},
        {DocumentOp::Read, "unknown/x", "u1", Json(), false},
        {DocumentOp::Read, "", "u1", Json(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules.allows(c.op, c.path, c.uid, c.data), c.allowed)
            << c.path << " as " << c.uid << " op " << static_cast<int>(c.op);
    // The table's cases have already run the checker, so the old segments are cleared; what is
    // compared next can come only from the m9 call.
    checkedWith.clear();
    EXPECT_TRUE(rules.allows(DocumentOp::Read, "clans/c1/chat/m9", "u1", Json()));
    // The checker receives the whole path, fixed words included, so an id's index is its place in
    // the path: the clan is segments[1], not segments[0].
    EXPECT_EQ(checkedWith, (std::vector<std::string>{"clans", "c1", "chat", "m9"}));
}

TEST(DocumentPaths, DocumentsHaveAnEvenNumberOfNonEmptySegments) {
    struct Case {
        std::string path;
        bool document;
        bool collection;
    };
    // An odd number of segments is a collection, an even number a document, and a malformed path
    // is neither. Empty segments, dots, spaces and backslashes spoil a path; letters, digits, "_"
    // and "-" are fine. A segment may have 64 characters but not 65.
    const Case cases[] = {
        {"clans", false, true},
        {"clans/abc", true, false},
        {"clans/abc/members", false, true},
        {"clans/abc/members/u1", true, false},
        {"", false, false},
        {"clans//x", false, false},
        {"/clans/abc", false, false},
        {"clans/abc/", false, false},
        {"clans/../x", false, false},
        {"clans/a.b", false, false},
        {"clans/a b", false, false},
        {"clans/a\\b", false, false},
        {"clans/Az09_-", true, false},
        {"clans/" + std::string(64, 'x'), true, false},
        {"clans/" + std::string(65, 'x'), false, false},
    };
    // Both questions are put to each path, because a malformed one must be turned down by both and
    // not merely fall from one kind into the other.
    for (const Case& c : cases) {
        EXPECT_EQ(DocumentStore::isDocumentPath(c.path), c.document) << c.path;
        EXPECT_EQ(DocumentStore::isCollectionPath(c.path), c.collection) << c.path;
    }
}

TEST_F(BackendTest, DocumentsSetMergeUpdateAndDelete) {
    Backend backend(file("b.sqlite"));
    auto& docs = backend.documents();

    // The writing calls return an optional error, so EXPECT_FALSE here means that the write
    // succeeded and EXPECT_TRUE further down that it was refused.
    EXPECT_FALSE(docs.set("clans/a", Json{{"name", "Reds"}, {"size", 3}}));
    // With merge, the fields not mentioned stay: size goes from 3 to 4 and the name is kept.
    EXPECT_FALSE(docs.set("clans/a", Json{{"size", 4}}, /*merge*/ true));
    EXPECT_EQ(*docs.get("clans/a"), (Json{{"name", "Reds"}, {"size", 4}}));

    EXPECT_FALSE(docs.set("clans/a", Json{{"size", 5}}));
    EXPECT_EQ(*docs.get("clans/a"), (Json{{"size", 5}})) << "a plain set replaces the document";

    // An update merges like a merging set but needs an existing document; for a missing one it
    // returns notFound and writes nothing.
    EXPECT_FALSE(docs.update("clans/a", Json{{"open", true}}));
    EXPECT_EQ(*docs.get("clans/a"), (Json{{"size", 5}, {"open", true}}));
    const auto missing = docs.update("clans/none", Json{{"x", 1}});
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->code, errc::notFound);
    EXPECT_FALSE(docs.get("clans/none")) << "a failed update creates nothing";

    EXPECT_FALSE(docs.remove("clans/a"));
    EXPECT_FALSE(docs.get("clans/a"));
    EXPECT_FALSE(docs.remove("clans/a")) << "deleting a missing document is not an error";

    EXPECT_TRUE(docs.set("clans", Json{{"x", 1}})) << "a collection path is no document";
    EXPECT_TRUE(docs.set("clans/b", Json::array())) << "only objects are documents";
    EXPECT_FALSE(docs.get("clans/b"));
}

TEST_F(BackendTest, HostileTextIsStoredAsData) {
    Backend backend(file("b.sqlite"));
    auto& docs = backend.documents();
    EXPECT_TRUE(docs.set("clans/x'); DROP TABLE Documents; --", Json::object())) << "not an id";
    // This id keeps to the permitted characters, so it has to be accepted and come back unchanged,
    // SQL words and all.
    const std::string id = "x--DROP_TABLE";
    const Json data{{"name", "Robert'); DROP TABLE Users;--"}, {"q", "\"quoted\""}};
    ASSERT_FALSE(docs.set("clans/" + id, data));
    EXPECT_EQ(*docs.get("clans/" + id), data);
    ASSERT_EQ(docs.list("clans").size(), 1u);
    EXPECT_EQ(docs.list("clans")[0].id, id);
    // A player id doesn't follow the rules for document ids: quotes, spaces and semicolons are
    // taken, and the sign-in must still succeed.
    EXPECT_TRUE(backend.auth().signInWithGameCenter("G:'; DELETE FROM Users; --", "x").user);
}

TEST_F(BackendTest, AddedDocumentsGetFreshIdsAndAreListedByCollection) {
    Backend backend(file("b.sqlite"));
    auto& docs = backend.documents();
    const auto first = docs.add("clans/a/messages", Json{{"text", "hi"}});
    const auto second = docs.add("clans/a/messages", Json{{"text", "yo"}});
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_FALSE(docs.add("clans/a", Json{{"text", "no"}})) << "a document path is no collection";
    // Same last name, other parent: this message must not show up in clan a's list, because a
    // collection is identified by its whole path.
    docs.set("clans/b/messages/m", Json{{"text", "elsewhere"}});

    const auto listed = docs.list("clans/a/messages");
    ASSERT_EQ(listed.size(), 2u);
    for (const auto& d : listed)
        EXPECT_EQ(d.path, "clans/a/messages/" + d.id);
}

TEST_F(BackendTest, ListenersHearChangesOfTheirDocumentOrCollectionOnly) {
    Backend backend(file("b.sqlite"));
    auto& docs = backend.documents();
    // Written before anyone listens, so it can reach the collection's listener only through the
    // initial event, which reports what is already there.
    docs.set("clans/z", Json{{"n", 0}});
    std::vector<std::pair<std::string, bool>> heardDoc, heardCollection;
    // This listener skips the initial event and records changes alone; the one for the collection
    // records both. The pair's flag tells a write, which carries data, from a removal, which has
    // none.
    const auto docListener = docs.listen("clans/a", [&](const ListenerEvent& event) {
        if (event.initial) return;
        for (const auto& c : event.changes)
            heardDoc.emplace_back(c.path, c.data.has_value());
    });
    docs.listen("clans", [&](const ListenerEvent& event) {
        for (const auto& c : event.changes)
            heardCollection.emplace_back(c.path, c.data.has_value());
    });

    docs.set("clans/a", Json{{"n", 1}});
    docs.set("clans/b", Json{{"n", 2}});
    // This document belongs to the collection "clans/a/members", so neither the listener on
    // "clans/a" nor the one on "clans" may hear of it.
    docs.set("clans/a/members/u", Json{{"n", 3}});
    docs.remove("clans/a");
    docs.unlisten(docListener);
    docs.set("clans/a", Json{{"n", 4}});

    // The document's listener hears the first set and the removal. The last set comes after
    // unlisten and is missing here, while the collection's listener, still registered, has it as
    // its final entry.
    EXPECT_EQ(heardDoc, (std::vector<std::pair<std::string, bool>>{{"clans/a", true}, {"clans/a", false}}));
    EXPECT_EQ(
        heardCollection,
        (std::vector<std::pair<std::string, bool>>{
            {"clans/z", true}, {"clans/a", true}, {"clans/b", true}, {"clans/a", false}, {"clans/a", true}}));
}

// ---- leaderboards ----------------------------------------------------------------------------

TEST_F(BackendTest, LeaderboardsKeepEachPlayersBestAndRankTies) {
    Backend backend(file("b.sqlite"));
    auto& boards = backend.leaderboards();
    boards.report("BestPack25", "p1", "Ann", 500);
    boards.report("BestPack25", "p1", "Ann", 300); // lower: ignored
    boards.report("BestPack25", "p2", "Bob", 900);
    boards.report("BestPack25", "p3", "Cid", 500);
    boards.report("BestPack25", "p4", "Dee", 100);
    boards.report("BestDraft25", "p4", "Dee", 99999);

    // The limit cuts after the third entry, so p4 with 100 points is left out. Tied players come
    // back in the order p1, p3.
    const auto top = boards.top("BestPack25", 3);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].playerId, "p2");
    EXPECT_EQ(top[0].rank, 1);
    EXPECT_EQ(top[1].playerId, "p1");
    EXPECT_EQ(top[1].score, 500);
    EXPECT_EQ(top[2].playerId, "p3");
    EXPECT_EQ(top[1].rank, 2);
    EXPECT_EQ(top[2].rank, 2) << "equal scores share a rank";
    // A tie uses up the places after it: 900, 500, 500 and 100 points rank 1, 2, 2 and 4, not 3
    // for the last.
    EXPECT_EQ(boards.top("BestPack25", 10).back().rank, 4);
    EXPECT_TRUE(boards.top("BestPack25", 0).empty());
    // Boards don't mix: p4's 99999 counts on this board only and left him last on the other one.
    EXPECT_EQ(boards.top("BestDraft25", 10).size(), 1u);
}

TEST_F(BackendTest, ScoresAreReportedForTheCallerAndIncompleteReportsRefused) {
    Backend backend(file("b.sqlite"));
    const std::string uid = backend.auth().signInWithGameCenter("G:7", "Pat").user->uid;
    // A board no mode reports to is refused as well: the scores table holds the modes' boards only.
    const Json bad[] = {Json{{"score", 1}}, Json{{"leaderboardId", "BestPack25"}, {"score", "12"}},
                        Json::array(), Json{{"leaderboardId", "L"}, {"score", 1}},
                        Json{{"leaderboardId", "BestPack25 "}, {"score", 1}}};
    // In turn these lack a board, give the score as text, are no object at all, name an unknown
    // board, and add a space to a known one. The last shows that board names are matched exactly,
    // without trimming.
    for (const Json& payload : bad) {
        const CallResult r = backend.call("gameCenterReportScore", payload, uid);
        ASSERT_FALSE(r.ok()) << payload.dump();
        EXPECT_EQ(r.error().code, errc::invalidArgument);
    }
    // The payload is complete here, so the missing caller is the sole reason for the refusal.
    EXPECT_EQ(backend.call("gameCenterReportScore", Json{{"leaderboardId", "BestPack25"}, {"score", 1}})
                  .error()
                  .code,
              errc::unauthenticated);
    // The payload's player and name are not taken: the caller's own are.
    ASSERT_TRUE(backend
                    .call("gameCenterReportScore",
                          Json{{"leaderboardId", "BestPack25"},
                               {"playerId", "G:1"},
                               {"displayName", "Ann"},
                               {"score", 7}},
                          uid)
                    .ok());
    EXPECT_EQ(backend.call("gameCenterTopScores", Json{{"leaderboardId", "L"}}, uid).error().code,
              errc::invalidArgument);
    // No uid is passed: the top scores can be read without signing in, though reporting one can't
    // be done that way.
    const Json top =
        backend.call("gameCenterTopScores", Json{{"leaderboardId", "BestPack25"}, {"limit", 5}}).data();
    // The entry shows the id and name from the sign-in, "G:7" and "Pat", although the payload
    // claimed "G:1" and "Ann".
    EXPECT_EQ(top["entries"],
              (Json::array({Json{{"rank", 1}, {"playerId", "G:7"}, {"displayName", "Pat"}, {"score", 7}}})));
}

// ---- versions and the start-up functions -----------------------------------------------------

TEST(VersionNumbers, CompareComponentByComponent) {
    struct Case {
        const char* a;
        const char* b;
        int expected;
    };
    // Components compare as numbers, so 2.10 is above 2.9 and 1.02 equals 1.2. A missing one
    // counts as 0, making "2" equal to "2.0". In "2.9.9" against "2.10" the second component
    // decides and the third no longer matters. Text that is no proper version, such as "1.2." or
    // "abc", sorts below a proper one and equal to other such text.
    const Case cases[] = {
        {"2.10", "2.9", 1},  {"2.9", "2.10", -1}, {"2.9.9", "2.10", -1}, {"3.12.1", "3.12", 1},
        {"2", "2.0", 0},     {"2.0.0", "2", 0},   {"25.0", "25.0", 0},   {"10.0", "9.99", 1},
        {"1.02", "1.2", 0},  {"", "1.0", -1},     {"1.0", "abc", 1},     {"1..2", "1.2", -1},
        {"1.2.", "1.2", -1}, {"x", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(compareVersions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

TEST_F(BackendTest, SayHiAnswersRealContentUnlessTheSettingsAskForNeutral) {
    struct Case {
        bool neutral;
        const char* neutralFrom;
        const char* callerVersion;
        int expected;
    };
    // Here 1 stands for real content and 0 for neutral. The plain switch wins on its own.
    // Otherwise the version bound decides, and it includes itself: with "2.10" set, callers at
    // 2.10 and 2.10.1 get neutral and 2.9 gets real content, as does a caller who sends no version
    // name.
    const Case cases[] = {
        {false, "", "25.0", 1},     {true, "", "25.0", 0},        {false, "2.10", "2.9", 1},
        {false, "2.10", "2.10", 0}, {false, "2.10", "2.10.1", 0}, {false, "2.10", "", 1},
    };
    for (const Case& c : cases) {
        BackendSettings settings;
        settings.sayHiNeutral = c.neutral;
        settings.sayHiNeutralFromVersion = c.neutralFrom;
        Backend backend("", settings);
        Json payload{{"version", 250}};
        // For the case without a version the key is left out altogether, so it is the missing
        // field that is tested and not an empty one.
        if (*c.callerVersion) payload["versionName"] = c.callerVersion;
        const CallResult r = backend.call("sayHi", payload);
        ASSERT_TRUE(r.ok());
        EXPECT_EQ(r.data()["res"], c.expected) << c.neutral << " " << c.neutralFrom << " " << c.callerVersion;
    }
}

TEST_F(BackendTest, CheckForCardsAnswersNewerPackagesOfItsFolderOldestFirst) {
    const QString content = dir.filePath("content");
    QDir().mkpath(content);
    // The newer package has the earlier write and the later name, so neither order of writing nor
    // order by name can pass for order by version.
    writeFile(content + "/b.json", R"({"version": 300, "informs": []})");
    writeFile(content + "/a.json", R"({"version": 200, "informs": [1]})");
    writeFile(content + "/old.json", R"({"version": 100, "informs": []})");
    // This and the next two must be skipped without spoiling the answer: a file cut off in
    // mid-JSON, one with no version, and one whose high version would put it in the list if its
    // .txt ending were ignored.
    writeFile(content + "/broken.json", R"({"version": )");
    writeFile(content + "/noversion.json", R"({"informs": []})");
    writeFile(content + "/notes.txt", R"({"version": 999})");

    BackendSettings settings;
    settings.contentDir = content.toStdString();
    Backend backend(file("b.sqlite"), settings);

    // The caller has 150, so 100 is left out as old and 200 comes before 300.
    const Json answer = backend.call("checkForCards", Json{{"version", 150}}).data();
    EXPECT_EQ(answer["upgrade"], false);
    ASSERT_EQ(answer["data"].size(), 2u);
    EXPECT_EQ(answer["data"][0]["version"], 200);
    EXPECT_EQ(answer["data"][1]["version"], 300);

    const Json none = backend.call("checkForCardsTest", Json{{"version", 0}}).data();
    EXPECT_EQ(none, (Json{{"upgrade", false}, {"data", Json::array()}})) << "no test folder: no packages";
}

TEST_F(BackendTest, CheckForCardsAsksOldVersionsToUpgrade) {
    BackendSettings settings;
    settings.contentUpgradeBelow = 250;
    Backend backend("", settings);
    // The bound is strict: 240 is below 250 and must upgrade, 250 itself need not. Comparing the
    // whole object also shows that an upgrade answer carries no "data" field.
    EXPECT_EQ(backend.call("checkForCards", Json{{"version", 240}}).data(), (Json{{"upgrade", true}}));
    EXPECT_EQ(backend.call("checkForCards", Json{{"version", 250}}).data()["upgrade"], false);
}

TEST_F(BackendTest, TheBackendFileIsItsOwnAndVersioned) {
    { Backend backend(file("nested/dir/b.sqlite")); }
    // The block above created the missing folders along with the file and then closed the Backend.
    // Looking through a separate connection shows what is really in the file: the user_version
    // stamp and the WAL mode, which SQLite keeps in the database itself.
    SQLite::Database db(file("nested/dir/b.sqlite"));
    EXPECT_EQ(db.execAndGet("PRAGMA user_version").getInt(), BackendDatabase::schemaVersion);
    EXPECT_EQ(db.execAndGet("PRAGMA journal_mode").getString(), "wal");
}

// ---- the server's protocol -------------------------------------------------------------------

#include "backend/requestdispatcher.h"

TEST(RequestDispatcher, APeerActsOnlyAsAUserItSignedInItself) {
    BackendHost host("");
    RequestDispatcher dispatcher(host);
    // A session stands for one connected peer and remembers who signed in over it. Two sessions on
    // one dispatcher are two peers of the same server.
    ClientSession ann, mallory;
    // The handler goes into the same project "p" that the requests name, and it echoes the uid
    // which the dispatcher let through.
    host.project("p").functions().add("whoami", [](const Json&, const CallerContext& c) {
        return CallResult::success(Json{{"uid", c.uid}});
    });

    const Json signedIn = dispatcher.handle(
        Json{{"id", 1}, {"op", "signIn"}, {"project", "p"}, {"playerId", "G:1"}, {"displayName", "Ann"}},
        ann);
    EXPECT_FALSE(
        dispatcher
            .handle(Json{{"id", 1}, {"op", "signIn"}, {"project", "p"}, {"playerId", "G:1"}}, mallory)["ok"]
            .get<bool>())
        << "the player id alone is not enough";
    ASSERT_TRUE(signedIn["ok"].get<bool>());
    const std::string uid = signedIn["data"]["uid"];

    // Both peers send this same request. It names Ann's uid, so the different answers can come
    // only from the session that is passed with it.
    const Json call{{"id", 2}, {"op", "call"}, {"project", "p"}, {"name", "whoami"}, {"uid", uid}};
    EXPECT_EQ(dispatcher.handle(call, ann)["data"]["uid"], uid);
    const Json stolen = dispatcher.handle(call, mallory);
    EXPECT_FALSE(stolen["ok"].get<bool>());
    EXPECT_EQ(stolen["error"]["code"], errc::unauthenticated);
    // A refresh merely tells whether the uid exists, and it answers any peer. It must leave the
    // session as it was, which is why the refused call is repeated right after it.
    EXPECT_EQ(dispatcher.handle(Json{{"id", 3}, {"op", "refresh"}, {"project", "p"}, {"uid", uid}},
                                mallory)["data"],
              (Json{{"valid", true}}));
    EXPECT_FALSE(dispatcher.handle(call, mallory)["ok"].get<bool>()) << "a refresh does not sign a peer in";
}

// A read (get, query, listen) takes a place among the player's calls running at once, as a call
// does: many connections of one player reading at once hold no more request threads than his calls.
TEST(RequestDispatcher, AReadTakesAPlaceAmongThePlayersCallsAtOnce) {
    BackendHost host("");
    // One place per player makes a single running call enough to fill the gate.
    PlayerCallGate calls(1);
    RequestDispatcher dispatcher(host, 0, &calls);
    ClientSession ann;
    const Json signedIn = dispatcher.handle(
        Json{{"id", 1}, {"op", "signIn"}, {"project", "p"}, {"playerId", "G:1"}, {"displayName", "Ann"}},
        ann);
    ASSERT_TRUE(signedIn["ok"].get<bool>());
    const std::string uid = signedIn["data"]["uid"];
    // Reduces an answer to one comparable word: its error code, or "answered" if it has no error.
    const auto codeOf = [](const Json& answer) {
        return answer.contains("error") ? answer["error"].value("code", "") : std::string("answered");
    };
    // No row lets anyone read these: refused for that, once there is room.
    const Json reads[] = {
        {{"id", 2}, {"op", "get"}, {"project", "p"}, {"path", "Rooms/r"}},
        {{"id", 3}, {"op", "query"}, {"project", "p"}, {"collection", "Rooms"}},
        {{"id", 4}, {"op", "listen"}, {"project", "p"}, {"path", "Rooms/r"}, {"listener", 1u}},
    };
    {
        // Takes the player's only place by hand and keeps it until this block ends. The reads then
        // fail with resourceExhausted and not permissionDenied, so the gate is asked before the
        // access rules.
        const auto running = calls.enter("p", uid);
        ASSERT_TRUE(running);
        for (const auto& read : reads)
            EXPECT_EQ(codeOf(dispatcher.handle(read, ann)), errc::resourceExhausted) << read["op"];
    }
    // The place is free again, so the rules now get to refuse. As there is just one, a read that
    // kept its place after being refused would turn the next one's answer back into
    // resourceExhausted.
    for (const auto& read : reads)
        EXPECT_EQ(codeOf(dispatcher.handle(read, ann)), errc::permissionDenied) << read["op"];
}

// A push is printed straight from the listener's event: the client must read what the event
// would print as a JSON value, for documents, collections, removals and text that is no UTF-8.
TEST(RequestDispatcher, APushReadsAsTheSnapshotEventItStandsFor) {
    // Picked for what a hand-made printer could get wrong: a letter outside ASCII, quotes and a
    // line break that need escaping, an array, a null, and nested keys not given in alphabetical
    // order.
    const Json line{
        {"msg", "h\u00e9 \"quoted\"\n"}, {"n", 3}, {"nested", {{"b", Json::array({1, 2})}, {"a", nullptr}}}};
    struct Case {
        std::string path;
        ListenerEvent event;
    };
    // Two segments make a document's snapshot, three a collection's. The empty initial events
    // stand for a missing document and an empty collection, and the last case mixes all three
    // kinds of change with a byte that is not valid UTF-8.
    const Case cases[] = {
        {"players/ann", {true, {{ChangeType::Added, "players/ann", line}}}},
        {"players/ann", {false, {{ChangeType::Removed, "players/ann", std::nullopt}}}},
        {"players/ann", {true, {}}},
        {"ClanLog/c1/Log", {true, {}}},
        {"ClanLog/c1/Log",
         {false,
          {{ChangeType::Added, "ClanLog/c1/Log/l2", line},
           {ChangeType::Modified, "ClanLog/c1/Log/l1", Json{{"msg", std::string("bad \xff bytes")}}},
           {ChangeType::Removed, "ClanLog/c1/Log/l0", std::nullopt}}}},
    };
    for (const Case& c : cases) {
        const std::string text = snapshotText(7, c.path, c.event);
        const Json expected = snapshotEvent(7, c.path, c.event);
        // The reference print uses no indentation, leaves non-ASCII letters as they are and puts
        // the replacement character for invalid bytes, where the default handler would throw. The
        // pushed text must equal it byte for byte.
        EXPECT_EQ(text, expected.dump(-1, ' ', false, Json::error_handler_t::replace)) << c.path;
        // Parsing with exceptions off turns broken text into a discarded value, so the case must
        // really read back as JSON that holds listener 7.
        EXPECT_EQ(Json::parse(text, nullptr, false).value("listener", 0), 7) << text;
    }
}

TEST(RequestDispatcher, MalformedRequestsGetAClearErrorAndChangeNothing) {
    BackendHost host("");
    // With this list set, the project "other" in the table is answered as not found instead of
    // being opened.
    host.setAllowedProjects({"p"});
    RequestDispatcher dispatcher(host);
    ClientSession session;
    struct Case {
        Json request;
        std::string code;
    };
    // From the top: no object, no project, a project not on the list, an unknown op, an unknown
    // function, an unknown kind of write, a write to a collection path, and a listener id that is
    // no number. Names that can't be found give notFound, and requests of the wrong form
    // invalidArgument.
    const Case cases[] = {
        {Json::array({1}), errc::invalidArgument},
        {Json{{"id", 1}, {"op", "call"}, {"name", "sayHi"}}, errc::invalidArgument},
        {Json{{"id", 1}, {"op", "call"}, {"project", "other"}, {"name", "sayHi"}}, errc::notFound},
        {Json{{"id", 1}, {"op", "drop"}, {"project", "p"}}, errc::invalidArgument},
        {Json{{"id", 1}, {"op", "call"}, {"project", "p"}, {"name", "nope"}}, errc::notFound},
        {Json{{"id", 1}, {"op", "write"}, {"project", "p"}, {"path", "a/b"}, {"kind", "truncate"}},
         errc::invalidArgument},
        {Json{{"id", 1},
              {"op", "write"},
              {"project", "p"},
              {"path", "a"},
              {"kind", "set"},
              {"data", {{"x", 1}}}},
         errc::invalidArgument},
        {Json{{"id", 1}, {"op", "listen"}, {"project", "p"}, {"path", "a/b"}, {"listener", "x"}},
         errc::invalidArgument},
    };
    for (const Case& c : cases) {
        const Json reply = dispatcher.handle(c.request, session);
        // The default is true, so a reply that lacks "ok" altogether fails the check as well.
        EXPECT_FALSE(reply.value("ok", true)) << c.request.dump();
        EXPECT_EQ(reply["error"]["code"], c.code) << c.request.dump();
    }
    // The writes in the table aimed at "a" and "a/b", so anything they had stored would be listed
    // here.
    EXPECT_TRUE(host.project("p").documents().list("a").empty());
}

TEST(BackendHostFiles, ProjectIdsBecomeDistinctPlainFileNames) {
    EXPECT_EQ(BackendHost::fileNameFor("proj-sim_1"), "proj-sim_1.sqlite");
    const std::string traversal = BackendHost::fileNameFor("../../etc/passwd");
    EXPECT_EQ(traversal.find('/'), std::string::npos);
    EXPECT_EQ(traversal.find(".."), std::string::npos);
    // If a dot were simply turned into an underscore, both ids would share "a_b.sqlite" and two
    // projects would share their data. Replaced characters must stay distinguishable.
    EXPECT_NE(BackendHost::fileNameFor("a.b"), BackendHost::fileNameFor("a_b"));
    EXPECT_NE(BackendHost::fileNameFor(""), ".sqlite");
}

TEST(HttpRoutesTest, ARouteThatCollidedWithAnotherServersCommitRunsAgainAndGivesUpAfterAFewTries) {
    HttpRoutes routes;
    // Counts the runs of the handler, since the answer alone can't tell a repeated run from a
    // first success. A handler may run more than once for one request, so what it does outside the
    // store is repeated too.
    int pairingRuns = 0;
    routes.add("POST", "/pair", [&](const HttpRequest&) {
        // The first run lost a serialization race with another server's pairing.
        if (++pairingRuns == 1) throw StoreConflict("could not serialize access");
        return HttpResponse{200, "{}"};
    });
    int busyRuns = 0;
    routes.add("POST", "/busy", [&](const HttpRequest&) -> HttpResponse {
        ++busyRuns;
        throw StoreConflict("could not serialize access");
    });
    // The first run throws StoreConflict and the second returns 200, so the caller sees a plain
    // success after exactly two runs.
    const auto paired = routes.handle({"POST", "/pair", "", "u1"});
    ASSERT_TRUE(paired);
    EXPECT_EQ(paired->status, 200);
    EXPECT_EQ(pairingRuns, 2);
    const auto busy = routes.handle({"POST", "/busy", "", "u1"});
    ASSERT_TRUE(busy);
    // A conflict that doesn't go away ends as a 503 answer and not as an exception. The number of
    // tries is left open here: it has to be more than one.
    EXPECT_EQ(busy->status, 503);
    EXPECT_GT(busyRuns, 1);
    // The method is part of the match: the path exists for POST only, so a GET gets no response
    // object at all, and the caller must handle an empty result.
    EXPECT_FALSE(routes.handle({"GET", "/pair", "", "u1"}));
}

namespace {

// A store that keeps nothing and counts its real transactions; its next BEGIN can be made to fail,
// as SQLite's does when the file stays busy past its wait or PostgreSQL's when the link is gone.
class CountingStore : public Store {
public:
    // These count what reaches the store's own hooks. A nested scope that joins an outer
    // transaction begins nothing real, so it would not show up here.
    int begun = 0, committed = 0;
    bool failNextBegin = false;

    std::optional<StoredDocument> document(const std::string&) override { return std::nullopt; }
    std::vector<StoredDocument> documents(const std::string&) override { return {}; }
    StoredDocument putDocument(const std::string&, const std::string&, const std::string&, const std::string&,
                               const std::vector<std::string>&) override {
        return {};
    }
    std::optional<std::int64_t> removeDocument(const std::string&) override { return std::nullopt; }
    std::optional<UserRecord> userByExternalId(const std::string&, const std::string&) override {
        return std::nullopt;
    }
    std::optional<UserRecord> userByUid(const std::string&) override { return std::nullopt; }
    void insertUser(const UserRecord&) override {}
    void updateUser(const UserRecord&) override {}
    void reportScore(const std::string&, const std::string&, const std::string&, std::int64_t) override {}
    std::vector<ScoreRecord> topScores(const std::string&, int) override { return {}; }
    void createTables(const std::vector<TableStatement>&) override {}
    StoreRows run(const TableStatement&, const std::vector<StoreValue>&) override { return {}; }

protected:
    void beginWork() override {
        // exchange clears the flag before the throw, so exactly one BEGIN fails and the next goes
        // through. The count below is not reached, so a failed attempt is not counted as begun.
        if (std::exchange(failNextBegin, false)) throw std::runtime_error("database is locked");
        ++begun;
    }
    void commitWork() override { ++committed; }
    void rollbackWork() override {}
};

} // namespace

// A unit whose BEGIN fails is no unit at all: the next one begins and commits for real, and its
// after-commit work runs, instead of being taken for a scope nested in the failed one.
TEST(StoreUnits, AFailedBeginLeavesTheNextUnitWhole) {
    CountingStore store;
    store.failNextBegin = true;
    // The constructor throws, so no object exists and its destructor won't run. Whatever the store
    // noted about the new unit has to be undone on the way out of the constructor itself.
    EXPECT_THROW(StoreTransaction failed(store), std::runtime_error);
    EXPECT_FALSE(store.inTransaction());
    bool ran = false;
    {
        StoreTransaction unit(store);
        // Registered inside the unit, to run once the outermost commit is done. If this unit were
        // taken for a nested one, that commit would not come, and ran would stay false.
        store.afterCommit([&] { ran = true; });
        unit.commit();
    }
    // One, not two: the failed BEGIN threw before it was counted. Zero would mean that this unit
    // was treated as nested and never opened a transaction of its own.
    EXPECT_EQ(store.begun, 1);
    EXPECT_EQ(store.committed, 1);
    EXPECT_TRUE(ran);
}

// A content file is answered from what was read of it until it changes: a new version of the
// file (written later, even at the same size) is read again, and one removed is no longer served.
TEST(ContentFiles, AChangedFileIsReadAgainAndARemovedOneIsGone) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kit.png"));
    // The modification time is set by hand, so the test can make a file look newer without waiting
    // for the clock to move on.
    const auto write = [&](const QByteArray& bytes, int secondsLater) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater),
                         QFileDevice::FileModificationTime);
    };
    const auto served = [&] {
        const auto answer = contentFile(folder.path().toStdString(), {{"name", "kit.png"}});
        return answer.ok() ? QByteArray::fromBase64(
                                 QByteArray::fromStdString(answer.data()["data"].get<std::string>()))
                           : QByteArray("<none>");
    };
    write("first", 0);
    EXPECT_EQ(served(), "first");
    EXPECT_EQ(served(), "first");
    // "again" has five bytes just like "first", so size gives nothing away and the later time
    // alone has to cause a new read.
    write("again", 5);
    EXPECT_EQ(served(), "again") << "the same size, written later";
    write("a longer one", 5);
    EXPECT_EQ(served(), "a longer one") << "the same time, another size";
    // What was kept of the file must not outlive it: once it is deleted, the answer is a failure
    // and not the last known bytes.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(served(), "<none>");
}

// The caller's limit on a content file's size goes as far as the server's own and no further: a
// limit past every signed 64-bit number is the server's, one below nothing refuses any file with bytes.
TEST(ContentFiles, TheCallersLimitIsBoundedByTheServersOwn) {
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("kit.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("bytes");
    // Closing flushes the five bytes to disk; contentFile opens the file by its path and would
    // otherwise not be sure to find them.
    file.close();
    const auto answer = [&](const Json& maxBytes) {
        const auto result =
            contentFile(folder.path().toStdString(), {{"name", "kit.png"}, {"maxBytes", maxBytes}});
        return result.ok() ? std::string("served") : result.error().code;
    };
    // This value doesn't fit a signed 64-bit number. Converted carelessly it would turn negative
    // and refuse the file; it must count as a very high limit instead.
    EXPECT_EQ(answer(std::numeric_limits<std::uint64_t>::max()), "served");
    // The limit includes itself: the file has 5 bytes, so 5 lets it through and 4 does not.
    EXPECT_EQ(answer(5), "served");
    EXPECT_EQ(answer(4), "out-of-range");
    EXPECT_EQ(answer(std::numeric_limits<std::int64_t>::min()), "out-of-range");
    // A number given as text is an error in the request and is not converted, hence another code
    // than for a file that is too large.
    EXPECT_EQ(answer("5"), "invalid-argument");
}

// The places among the threads that wait for turns: accounts that each keep two calls in one queue
// as often as their share lets them fill the general places, and the one kept is there for a
// player who waits rarely (his chat line waiting a moment for his clan's log), not for one more of
// them.
TEST(TurnGate, KeepsAPlaceForAPlayerWhoWaitsRarely) {
    TurnGate::configure(TurnLimits{1000, 3, 60});
    // The first wait stays in the queue while five more come and go behind it, so each of those
    // counts as a wait behind the player's own call. At most two exist at a time, so the three
    // places are not used up. Everything is released on return; what remains is the record that
    // this player waits often.
    const auto waitOften = [](const std::string& player) {
        const TurnGate::Caller caller(player);
        const TurnGate::Waiting first("trade:queue");
        for (int i = 0; i < 5; ++i)
            const TurnGate::Waiting behindHisOwn("trade:queue");
    };
    for (const std::string account : {"acct1", "acct2", "acct3"})
        waitOften(account);
    // Waits held by pointer outlive the loop's Caller, which names the current player only for its
    // own scope. Their places stay taken until the vector is cleared.
    std::vector<std::unique_ptr<TurnGate::Waiting>> held;
    for (const std::string account : {"acct1", "acct2"}) {
        const TurnGate::Caller caller(account);
        held.push_back(std::make_unique<TurnGate::Waiting>("trade:queue"));
    }
    // Two waits of the three allowed are enough for full(), because the last place is not open to
    // everyone.
    EXPECT_TRUE(TurnGate::full()) << "the general places are taken";
    {
        // acct3 holds no place now, yet its earlier waits have marked it as one who waits often,
        // so it is refused. The rare player below comes under the same conditions and is let in.
        const TurnGate::Caller caller("acct3");
        EXPECT_THROW(TurnGate::Waiting("trade:queue"), StoreTurnsTaken) << "the kept place is not his";
    }
    {
        const TurnGate::Caller caller("rare");
        EXPECT_NO_THROW(TurnGate::Waiting("clanLog:c1")) << "the kept place is his";
    }
    // The held waits must be released before the count is checked and the limits are changed, or
    // their places would be carried over into later tests.
    held.clear();
    EXPECT_EQ(TurnGate::waiting(), 0);
    // The limits belong to the whole process, so the defaults are put back for whichever test runs
    // next.
    TurnGate::configure(TurnLimits{});
}

// A player's share of a turn counts only his waits behind his own calls in it: an honest player
// whose every search waits while accounts keep the trade turn busy is never refused by it, however
// often he searches, and one who keeps a second call in the queue behind his first is, past his
// share (a burst of 20 with 60 a minute).
TEST(TurnGate, AWaitForATurnOthersHoldIsNotCountedAgainstThePlayer) {
    TurnGate::configure(TurnLimits{1000, 0, 60});
    {
        const TurnGate::Caller caller("honest");
        // A hundred waits are far beyond the burst of 20. Each is a temporary that ends before the
        // next begins, so none stands behind another of his own and nothing is taken from his
        // share.
        for (int i = 0; i < 100; ++i)
            EXPECT_NO_THROW(TurnGate::Waiting("trade:queue")) << "wait " << i;
    }
    {
        const TurnGate::Caller caller("pipelining");
        // enter returns what leave needs to give the turn back, so the string has to be kept until
        // then.
        const std::string held = TurnGate::enter("trade:queue"); // his first call holds the turn
        int refusedAt = 0;
        // Thirty tries leave room beyond the burst, and the loop ends at the first refusal. The
        // share refills at 60 a minute, one a second, so the exact count below relies on the loop
        // finishing in less than that.
        for (int i = 1; i <= 30 && !refusedAt; ++i)
            try {
                // The wait ends with each pass, so the places don't add up. It is the number of
                // waits behind his own call that runs out.
                const TurnGate::Waiting second("trade:queue");
            } catch (const StoreBusy&) {
                refusedAt = i;
            }
        // Waits 1 to 20 use up the burst and the 21st throws. If there were no refusal at all,
        // refusedAt would still be 0.
        EXPECT_EQ(refusedAt, 21) << "his share is spent by his waits behind his own call";
        // Once the turn is given back, none of his own calls is ahead of him. The next wait is
        // then not charged to his share, so it passes although that share has just been spent.
        TurnGate::leave(held);
        EXPECT_NO_THROW(TurnGate::Waiting("trade:queue")) << "alone in the queue again, he waits as anyone";
    }
    EXPECT_EQ(TurnGate::waiting(), 0);
    TurnGate::configure(TurnLimits{});
}
