// The backend's contract, run against every host a game may talk to: the embedded backend, the
// server on SQLite, and the server on a throwaway PostgreSQL cluster.
#include "clientwaits.h"
#include "testsupport.h"

#include "contracthosts.h"

#include "backend/backenddatabase.h"
#include "backend/inputchecks.h"
#include "backend/server/backendserver.h"
#include "cloud/embeddedtransport.h"
#include "draftmaster/rankedserver.h"
#include "evolutions/campfunctions.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "rewards/rewardfunctions.h"

#include <QTcpSocket>
#include <QTest>
#include <QWebSocket>

#include <gtest/gtest.h>

#include <climits>

using namespace zorv;
using namespace zorv::cloud;
using backend::Json;

namespace {

// The rows the suite's documents live under.
void installRules(backend::Backend& backend) {
    using backend::Access;
    // The four values are one access right per kind of operation. The tests pin down two of them:
    // the third governs deletes, so `Server` there refuses a player's delete of a trade, and the
    // fourth governs reads, so `Owner` there lets a player query and listen to the invitations of
    // their own room.
    backend.rules().add({"players/{owner}", Access::Owner, Access::Owner, Access::Owner, Access::Owner});
    // `Paired` admits a user whose uid stands in the document's `players` array. A merge that
    // sends no `players` is judged too, so a stranger cannot slip `{"x": 1}` into a trade between
    // two others. A test document written here by a client must therefore carry `players`.
    backend.rules().add({"trades/*", Access::Paired, Access::Paired, Access::Server, Access::Paired});
    backend.rules().add(
        {"rooms/{owner}/invitations/*", Access::Server, Access::Server, Access::Server, Access::Owner});
}

using test::Host;

// Fixture for the tests that run on each host. `host`, `server`, `project` and `client()` come
// from `HostUnderTest`. A test usually prepares the backend first, then signs clients in, acts
// through a `Transport`, and checks the outcome through the same transport or straight in the
// store. The helpers below turn the transport's callbacks into plain return values.
class Contract : public test::HostUnderTest {
protected:
    Contract()
        : HostUnderTest("c") {}

    // Puts the rules in place before the test body runs, so no client acts without them. Tests
    // that need more functions or routes register them on `backend()` themselves.
    void SetUp() override { (void)install(installRules); }

    // The server again on `port`, its host and projects kept.
    void startServer(quint16 port) {
        // The new server is built on the existing `*host`, which is why documents written before
        // or during the gap are still there. Callers pass the old port because clients reconnect
        // to the address they were first given. The `ASSERT_TRUE` below leaves only this method,
        // not the calling test.
        server = std::make_unique<backend::BackendServer>(*host);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost, port));
    }

    // Tests ask this before they touch `server`, and before steps that need a connection, raw wire
    // messages or HTTP.
    bool remote() const { return GetParam() != Host::Embedded; }
    // The host's own handle on the store, used to plant and inspect documents that the rules keep
    // from clients, such as `ledger/a`. The method shares its name with the namespace without a
    // clash: in `backend::isValidId` the lookup before `::` ignores functions, while `backend()`
    // finds this member.
    backend::Backend& backend() { return host->project(project.toStdString()); }

    // ---- waiting for a transport's answers ----
    std::optional<AuthUser> signIn(Transport& t, const QString& player, const QString& secret = {},
                                   QString* error = nullptr) {
        return test::signInAndWait(t, project, player, secret, error, 5000);
    }
    // Returns the error text, empty on success, so tests compare the result with `QString()`.
    // Refusals begin with a code such as `not-found` or `permission-denied`, which tests match
    // with `startsWith`.
    QString write(Transport& t, const QString& path, Transport::WriteKind kind,
                  const Json& data = Json::object()) {
        // A separate flag is needed because an empty error is itself an answer, namely success,
        // and so cannot show whether the callback has run.
        bool done = false;
        QString error;
        t.writeDocument(project, path, kind, data, [&](const QString& e) {
            error = e;
            done = true;
        });
        // `qWaitFor` keeps the event loop running while it polls. The server lives in this same
        // process, so a blocking wait would keep it from answering.
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return error;
    }
    QString set(Transport& t, const QString& path, const Json& data) {
        return write(t, path, Transport::WriteKind::Set, data);
    }
    // The first half is empty both for a missing document and for a refused read. Tests about
    // access therefore look at the second half, the error text.
    std::pair<std::optional<Json>, QString> get(Transport& t, const QString& path) {
        bool done = false;
        std::pair<std::optional<Json>, QString> out;
        t.getDocument(project, path, [&](const std::optional<Json>& data, const QString& e) {
            out = {data, e};
            done = true;
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
        return out;
    }
    // The uid is passed with each call, and leaving it out makes the call as nobody, which some
    // tests do on purpose. The optional doubles as the "answered" flag, since a failed call also
    // delivers a `CallResult`.
    CallResult call(Transport& t, const QString& name, const Json& payload, const QString& uid = {}) {
        std::optional<CallResult> out;
        t.callFunction(project, {}, name, payload, uid, [&](const CallResult& r) { out = r; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, 5000));
        return out.value_or(CallResult::failure("timeout", "no answer"));
    }

    // Records every snapshot of one listener.
    struct Recorder {
        // Snapshots in order of arrival. Index 0 is the listener's first one, which describes the
        // state when listening began; what follows are changes or, after a reconnect, a new first
        // snapshot.
        QList<DocumentSnapshot> seen;
        // Counts all snapshots, the first included, and is satisfied by more than `count`. To
        // await three later changes a test asks for 4.
        bool waitFor(int count) {
            return QTest::qWaitFor([&] { return seen.size() >= count; }, 5000);
        }
        // The paths and types of every change after the first snapshot.
        std::vector<std::pair<std::string, backend::ChangeType>> laterChanges() const {
            // Flattens the later snapshots into one list, so a comparison checks the order of
            // changes across snapshots as well as within one. Index 0 is left out because it
            // reports existing documents as added, though nothing changed.
            std::vector<std::pair<std::string, backend::ChangeType>> out;
            for (qsizetype i = 1; i < seen.size(); ++i)
                for (const auto& c : seen[i].changes)
                    out.emplace_back(c.path.toStdString(), c.type);
            return out;
        }
    };
    // The recorder is captured by reference, so it must stay in place and alive for as long as
    // snapshots can reach it. The token is needed only by a test that removes the listener again.
    Transport::ListenerToken listen(Transport& t, const QString& path, Recorder& recorder) {
        return t.listen(project, path, [&recorder](const DocumentSnapshot& s) { recorder.seen.append(s); });
    }
};

// Keeps the order of the changes, so comparing the result with a list checks sequence as well as
// content.
std::vector<std::string> pathsOf(const std::vector<DocumentChange>& changes) {
    std::vector<std::string> out;
    for (const auto& c : changes)
        out.push_back(c.path.toStdString());
    return out;
}

// ---- functions -------------------------------------------------------------------------------

TEST_P(Contract, FunctionsAnswerAndAFailedFunctionWritesNothing) {
    // The function writes through `backend().documents()` directly, not through something handed
    // to it, so the rollback has to cover ordinary store writes made while it runs. The explicit
    // `-> CallResult` is needed because the body only throws; without it the lambda's return type
    // would be deduced as `void`.
    backend().functions().add("twoThenFail",
                              [this](const Json&, const backend::CallerContext&) -> CallResult {
                                  backend().documents().set("ledger/a", Json{{"n", 1}});
                                  backend().documents().set("ledger/b", Json{{"n", 2}});
                                  throw std::runtime_error("half way");
                              });
    // The counterpart with the same two-write shape. It shows that the rollback is tied to the
    // failure and not to writing from inside a function, and it stores `caller.uid` so that the
    // test can see whom the backend took the caller to be.
    backend().functions().add("twoThenSucceed", [this](const Json&, const backend::CallerContext& caller) {
        backend().documents().set("ledger/c", Json{{"by", caller.uid}});
        backend().documents().set("ledger/d", Json{{"n", 2}});
        return CallResult::success(Json{{"ok", true}});
    });
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);

    EXPECT_EQ(call(*t, "sayHi", Json{{"version", 250}}).data()["res"], 1);
    // An unknown name and a function that throws must be told apart by their codes: `notFound`
    // here, `internal` for the exception.
    EXPECT_EQ(call(*t, "noSuchFunction", Json::object()).error().code, backend::errc::notFound);
    EXPECT_EQ(call(*t, "twoThenFail", Json::object()).error().code, backend::errc::internal);
    EXPECT_FALSE(backend().documents().get("ledger/a")) << "a failed function's writes roll back together";
    EXPECT_FALSE(backend().documents().get("ledger/b"));
    ASSERT_TRUE(call(*t, "twoThenSucceed", Json::object(), ann->uid).ok());
    EXPECT_EQ((*backend().documents().get("ledger/c"))["by"], ann->uid.toStdString());
    EXPECT_TRUE(backend().documents().get("ledger/d"));
}

// ---- documents -------------------------------------------------------------------------------

TEST_P(Contract, SetMergeUpdateDeleteAndAutoIdsKeepBytesAndSixtyFourBitValuesExact) {
    // A fixed clock makes the stored timestamp predictable. It reaches the remote hosts too,
    // because their server runs in this process on the same store.
    backend().documents().setClock([] { return std::int64_t{1767225600123}; });
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    const QString doc = "players/" + ann->uid;
    // The length is given because the first byte is zero; built from the bare literal, the string
    // would be empty. The bytes 0xfe and 0xff occur in no UTF-8 text, so a path that treats the
    // value as text would damage it.
    const std::string bytes("\x00\x01\xfe\xff zorv", 8);
    // 2^53 + 1 is 9007199254740993, the first positive integer a double cannot hold: passing
    // through one would turn it into 9007199254740992. The `min` field covers the other end, the
    // most negative 64-bit value, which has no positive counterpart.
    const Json data{{"big", (std::int64_t{1} << 53) + 1},
                    {"min", std::numeric_limits<std::int64_t>::min()},
                    {"blob", backend::bytesValue(bytes)},
                    {"at", backend::serverTimestamp()},
                    {"keep", "yes"}};

    // Has to come before the `set`, while the document is still missing. `Update` reports
    // `not-found` instead of creating it, which is what sets it apart from `Set`.
    EXPECT_TRUE(write(*t, doc, Transport::WriteKind::Update, Json{{"x", 1}}).startsWith("not-found"))
        << "updating a missing document";
    ASSERT_EQ(set(*t, doc, data), QString());
    auto [stored, error] = get(*t, doc);
    ASSERT_TRUE(stored) << error.toStdString();
    EXPECT_EQ((*stored)["big"].get<std::int64_t>(), (std::int64_t{1} << 53) + 1);
    EXPECT_EQ((*stored)["min"].get<std::int64_t>(), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(backend::bytesOf((*stored)["blob"]), bytes);
    // The client sent a placeholder, not a time. What comes back is the number from the fixed
    // clock, put in when the write was committed.
    EXPECT_EQ((*stored)["at"], 1767225600123) << "the server's clock at commit";

    // The merge changes `keep` and adds `more` as 2, then the update raises `more` to 3. Reading 3
    // together with an untouched `big` proves that both writes landed and that neither replaced
    // the whole document.
    ASSERT_EQ(write(*t, doc, Transport::WriteKind::Merge, Json{{"keep", "merged"}, {"more", 2}}), QString());
    ASSERT_EQ(write(*t, doc, Transport::WriteKind::Update, Json{{"more", 3}}), QString());
    stored = get(*t, doc).first;
    ASSERT_TRUE(stored);
    EXPECT_EQ((*stored)["keep"], "merged");
    EXPECT_EQ((*stored)["more"], 3);
    EXPECT_EQ((*stored)["big"].get<std::int64_t>(), (std::int64_t{1} << 53) + 1)
        << "merge keeps other fields";

    // Deleting twice gives an empty error both times, so a client may repeat a delete without
    // first checking that the document exists.
    ASSERT_EQ(write(*t, doc, Transport::WriteKind::Delete), QString());
    EXPECT_FALSE(get(*t, doc).first);
    EXPECT_EQ(write(*t, doc, Transport::WriteKind::Delete), QString()) << "deleting a missing document";

    QString id, addError;
    bool added = false;
    // `trades` is a collection path with no id; the id comes back in the callback. ann lists
    // herself in `players` because the `Paired` rule would otherwise refuse the new document. The
    // returned id must pass `isValidId`, or the read that follows could not address it.
    t->addDocument(project, "trades", Json{{"players", {ann->uid.toStdString()}}},
                   [&](const QString& i, const QString& e) {
                       id = i;
                       addError = e;
                       added = true;
                   });
    ASSERT_TRUE(QTest::qWaitFor([&] { return added; }, 5000));
    ASSERT_TRUE(addError.isEmpty()) << addError.toStdString();
    EXPECT_TRUE(backend::isValidId(id.toStdString()));
    EXPECT_TRUE(get(*t, "trades/" + id).first);
}

// Invitations newest first, at most three; listings follow creation, not the random ids.
TEST_P(Contract, QueriesOrderByAFieldWithALimitAndListingsFollowCreation) {
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    const std::string base = "rooms/" + ann->uid.toStdString() + "/invitations";
    const std::vector<std::pair<std::string, int>> invitations{
        {"zeta", 30}, {"alpha", 10}, {"mid", 50}, {"beta", 20}, {"omega", 40}};
    // Planted through the store because clients have no write access to invitations. The creation
    // order matches neither the alphabet nor the `at` values, so a listing in one of those orders
    // cannot pass for creation order.
    for (const auto& [id, at] : invitations)
        backend().documents().set(base + "/" + id, Json{{"at", at}});

    std::vector<DocumentChange> found;
    bool done = false;
    // Sorted by `at`, descending, at most 3. The values 30, 10, 50, 20, 40 become 50, 40, 30, 20,
    // 10, and the cut leaves mid, omega and zeta. Limiting before sorting would give a different
    // three.
    t->queryCollection(project, QString::fromStdString(base), QueryOptions{"at", true, 3},
                       [&](const std::vector<DocumentChange>& docs, const QString& e) {
                           EXPECT_TRUE(e.isEmpty()) << e.toStdString();
                           found = docs;
                           done = true;
                       });
    ASSERT_TRUE(QTest::qWaitFor([&] { return done; }, 5000));
    EXPECT_EQ(pathsOf(found), (std::vector<std::string>{base + "/mid", base + "/omega", base + "/zeta"}));

    std::vector<std::string> listed;
    // The listing takes no sort field, so its order is the store's own: the order in which the
    // loop above created the documents.
    for (const auto& doc : backend().documents().list(base))
        listed.push_back(doc.id);
    EXPECT_EQ(listed, (std::vector<std::string>{"zeta", "alpha", "mid", "beta", "omega"}));
}

// ---- listeners -------------------------------------------------------------------------------

TEST_P(Contract, FirstSnapshotsComeWithAndWithoutDataThenChangesInCommitOrder) {
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    const QString mine = "players/" + ann->uid;
    const std::string uid = ann->uid.toStdString();
    const QString invites = QStringLiteral("rooms/%1/invitations").arg(ann->uid);
    const std::string invitesPath = invites.toStdString();
    // Created in an order that is not alphabetical, so the first snapshot can show that it follows
    // creation.
    for (const char* id : {"zz", "aa", "mm"})
        backend().documents().set(invitesPath + "/" + id, Json{{"id", id}});

    Recorder missingDoc, existingDoc, emptyCollection, fullCollection;
    listen(*t, mine, missingDoc);
    listen(*t, "rooms/" + ann->uid + "/invitations", fullCollection);
    listen(*t, "trades", emptyCollection);
    // The first snapshots must be in before the test writes anything. Otherwise a write could
    // already be part of a first snapshot and never show up as a change of its own.
    ASSERT_TRUE(missingDoc.waitFor(1) && fullCollection.waitFor(1) && emptyCollection.waitFor(1));
    EXPECT_TRUE(missingDoc.seen[0].initial);
    // A missing document still produces a first snapshot, with `data` empty. That is how a
    // listener learns that there is nothing yet, as opposed to no answer yet.
    EXPECT_FALSE(missingDoc.seen[0].data);
    EXPECT_TRUE(emptyCollection.seen[0].initial);
    EXPECT_TRUE(emptyCollection.seen[0].changes.empty());
    EXPECT_EQ(pathsOf(fullCollection.seen[0].changes),
              (std::vector<std::string>{invitesPath + "/zz", invitesPath + "/aa", invitesPath + "/mm"}))
        << "every document as added, in creation order";
    for (const auto& c : fullCollection.seen[0].changes)
        EXPECT_EQ(c.type, backend::ChangeType::Added);

    // Serves two listeners: the one added next gets the document in its first snapshot, while
    // `missingDoc`, listening since before it existed, hears of it as a change, checked at the end
    // of the test.
    ASSERT_EQ(set(*t, mine, Json{{"n", 1}}), QString());
    listen(*t, mine, existingDoc);
    ASSERT_TRUE(existingDoc.waitFor(1));
    EXPECT_TRUE(existingDoc.seen[0].initial);
    ASSERT_TRUE(existingDoc.seen[0].data);
    EXPECT_EQ((*existingDoc.seen[0].data)["n"], 1);

    // One change of each kind: `aa` exists and is overwritten, `zz` is removed, `new` did not
    // exist. With the first snapshot that makes the four awaited below.
    backend().documents().set(invitesPath + "/aa", Json{{"id", "aa"}, {"seen", true}});
    backend().documents().remove(invitesPath + "/zz");
    backend().documents().set(invitesPath + "/new", Json{{"id", "new"}});
    ASSERT_TRUE(fullCollection.waitFor(4));
    using backend::ChangeType;
    EXPECT_EQ(fullCollection.laterChanges(),
              (std::vector<std::pair<std::string, ChangeType>>{{invitesPath + "/aa", ChangeType::Modified},
                                                               {invitesPath + "/zz", ChangeType::Removed},
                                                               {invitesPath + "/new", ChangeType::Added}}));
    ASSERT_TRUE(missingDoc.waitFor(2));
    // A document that comes into being later arrives as an ordinary change: `initial` is false and
    // the data is there.
    EXPECT_FALSE(missingDoc.seen[1].initial);
    EXPECT_EQ((*missingDoc.seen[1].data)["n"], 1);
}

TEST_P(Contract, TwoWritersAreHeardInCommitOrderAndNothingAfterRemoval) {
    auto annClient = client();
    auto bobClient = client();
    auto watcher = client();
    const auto ann = signIn(*annClient, "G:ann");
    const auto bob = signIn(*bobClient, "G:bob");
    ASSERT_TRUE(ann && bob);
    ASSERT_TRUE(signIn(*watcher, "G:ann", ann->secret)) << "the same install signs in again";
    // Two strings in braces make a JSON array. Both uids have to be in it, since ann and bob take
    // turns writing the same trade and the `Paired` rule checks each of them.
    const Json players{ann->uid.toStdString(), bob->uid.toStdString()};

    Recorder trades, removed;
    listen(*watcher, "trades", trades);
    // A second listener on the same path and client. Removing it by its token must silence this
    // one alone, which `trades` shows by hearing all four writes.
    const auto token = listen(*watcher, "trades", removed);
    // Waiting for `removed` as well fixes its count at one before the removal, so the final check
    // can ask for exactly one snapshot.
    ASSERT_TRUE(trades.waitFor(1) && removed.waitFor(1));
    watcher->removeListener(token);

    // Each writer waits for its answer, so the commits alternate: hello, offer, answer, accept.
    ASSERT_EQ(set(*annClient, "trades/t1", Json{{"players", players}, {"step", "hello"}}), QString());
    ASSERT_EQ(set(*bobClient, "trades/t1", Json{{"players", players}, {"step", "offer"}}), QString());
    ASSERT_EQ(set(*annClient, "trades/t2", Json{{"players", players}, {"step", "answer"}}), QString());
    ASSERT_EQ(set(*bobClient, "trades/t1", Json{{"players", players}, {"step", "accept"}}), QString());
    // The first snapshot plus four writes. The third write goes to `t2` while the others go to
    // `t1`, so the expected list also shows that order holds across the documents of a collection.
    ASSERT_TRUE(trades.waitFor(5));
    std::vector<std::string> steps;
    for (qsizetype i = 1; i < trades.seen.size(); ++i)
        for (const auto& c : trades.seen[i].changes)
            steps.push_back((*c.data)["step"]);
    EXPECT_EQ(steps, (std::vector<std::string>{"hello", "offer", "answer", "accept"}));
    // Gives a stray snapshot time to arrive. Without the pause the count could be read before a
    // late one was delivered.
    QTest::qWait(100);
    EXPECT_EQ(removed.seen.size(), 1) << "nothing after removeListener";
}

TEST_P(Contract, AListenerHearsAFreshFirstSnapshotAfterTheServerComesBack) {
    if (!remote()) GTEST_SKIP() << "the embedded backend has no connection to lose";
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    // Braces make this an array with one element, as the `Paired` rule needs; parentheses would
    // make a plain string.
    const Json players{ann->uid.toStdString()};
    ASSERT_EQ(set(*t, "trades/before", Json{{"players", players}}), QString());
    Recorder trades;
    listen(*t, "trades", trades);
    ASSERT_TRUE(trades.waitFor(1));

    // Read before the reset, since the server that knows its port is gone afterwards.
    const quint16 port = server->port();
    server.reset();
    // Written while the client is away.
    backend().documents().set("trades/during", Json{{"players", players}});
    // Keeps the event loop running while the server is away, so the client can notice the lost
    // connection before the port answers again.
    QTest::qWait(300);
    startServer(port);
    ASSERT_TRUE(trades.waitFor(2)) << "the listener reconnects by itself";
    // After reconnecting the listener gets the whole collection again, marked `initial`, and not a
    // list of changes. That is how `trades/during` reaches it, although the client was not
    // connected when it was written. Code that listens must be ready to replace its state whenever
    // `initial` is true.
    EXPECT_TRUE(trades.seen[1].initial);
    EXPECT_EQ(pathsOf(trades.seen[1].changes), (std::vector<std::string>{"trades/before", "trades/during"}));

    // The sign-in was made again with the install's secret: the user's own document is writable.
    EXPECT_EQ(set(*t, "players/" + ann->uid, Json{{"back", true}}), QString());
}

// ---- ids, rules and sign-in --------------------------------------------------------------------

TEST(PathIds, OnlyPlainIdsOfUpToSixtyFourCharacters) {
    struct Case {
        std::string id;
        bool valid;
    };
    // The limit is tested on both sides, 64 accepted and 65 refused. Letters outside ASCII are
    // refused, as the two bytes of the accented letter show. The last case is built with an
    // explicit length so that its zero byte stays inside the string instead of ending it after
    // `a`.
    const Case cases[] = {{"abc", true},
                          {"A-z_09", true},
                          {std::string(64, 'x'), true},
                          {std::string(65, 'x'), false},
                          {"", false},
                          {"a/b/c", false},
                          {"..", false},
                          {"a.b", false},
                          {"a b", false},
                          {"caf\xc3\xa9", false},
                          {std::string("a\0b", 3), false}};
    for (const auto& c : cases)
        EXPECT_EQ(backend::isValidId(c.id), c.valid) << c.id;
}

TEST_P(Contract, ClientsRefuseBadIdsBeforeSendingAndTheBackendRefusesThemToo) {
    auto t = client();
    ASSERT_TRUE(signIn(*t, "G:ann"));
    // The four ways to be malformed are an empty last segment after a trailing slash, a dot
    // segment, an id one character too long, and an empty segment in the middle. ann is signed in,
    // and the code expected is `invalid-argument`, so the refusal concerns the form of the path
    // and not her rights.
    for (const QString& path :
         {QStringLiteral("players/a/b/c/"), QStringLiteral("players/.."),
          QStringLiteral("players/") + QString(65, 'x'), QStringLiteral("players//x")}) {
        EXPECT_TRUE(set(*t, path, Json{{"x", 1}}).startsWith("invalid-argument")) << path.toStdString();
        EXPECT_FALSE(get(*t, path).second.isEmpty()) << path.toStdString();
    }
}

TEST_P(Contract, TheRulesTableDecidesWhoMayWriteAndRead) {
    auto annClient = client();
    auto bobClient = client();
    auto malloryClient = client();
    auto anonymous = client();
    const auto ann = signIn(*annClient, "G:ann");
    const auto bob = signIn(*bobClient, "G:bob");
    const auto mallory = signIn(*malloryClient, "G:mallory");
    ASSERT_TRUE(ann && bob && mallory);
    const std::map<std::string, Transport*> clients{{"ann", annClient.get()},
                                                    {"bob", bobClient.get()},
                                                    {"mallory", malloryClient.get()},
                                                    {"nobody", anonymous.get()}};
    // Fills in the uids, which are known only after sign-in. The search starts over after each
    // replacement, which ends because a uid does not contain the placeholder it replaces.
    const auto expand = [&](std::string text) {
        for (const auto& [name, uid] : {std::pair{"{ann}", ann->uid}, std::pair{"{bob}", bob->uid}}) {
            for (auto at = text.find(name); at != std::string::npos; at = text.find(name))
                text.replace(at, std::string(name).size(), uid.toStdString());
        }
        return text;
    };
    const Json pair = Json::parse(expand(R"({"players": ["{ann}", "{bob}"]})"));

    using WK = Transport::WriteKind;
    struct Case {
        const char* user;
        const char* path;
        std::optional<WK> write; // nothing: a read
        Json data;
        bool allowed;
    };
    // The rows run in order and build on each other. ann's write to `players/{ann}` makes the
    // document she reads three rows later, and her `Set` of `trades/t1` must come before the
    // merges and reads of that trade. `TResp3`, `dailyRewards` and `redeemedCodes` have no row in
    // `installRules`, so they are refused even under the user's own uid.
    const Case cases[] = {
        {"nobody", "players/{ann}", WK::Set, Json{{"x", 1}}, false},
        {"ann", "players/{ann}", WK::Set, Json{{"x", 1}}, true},
        {"bob", "players/{ann}", WK::Set, Json{{"x", 2}}, false},
        {"bob", "players/{ann}", std::nullopt, {}, false},
        {"ann", "players/{ann}", std::nullopt, {}, true},
        {"ann", "TResp3/victim", WK::Set, Json{{"x", 1}}, false},
        {"ann", "dailyRewards/{ann}", WK::Set, Json{{"rewardDay", "x"}}, false},
        {"ann", "redeemedCodes/{ann}/codes/WELCOME25", WK::Delete, {}, false},
        {"mallory", "trades/t1", WK::Set, pair, false},
        {"ann", "trades/t1", WK::Set, pair, true},
        {"mallory", "trades/t1", WK::Merge, Json{{"x", 1}}, false},
        {"mallory", "trades/t1", std::nullopt, {}, false},
        {"bob", "trades/t1", WK::Merge, Json{{"step", 2}}, true},
        {"bob", "trades/t1", std::nullopt, {}, true},
        {"ann", "trades/t1", WK::Delete, {}, false},
        {"nobody", "trades/t1", std::nullopt, {}, false},
    };
    for (const Case& c : cases) {
        Transport& t = *clients.at(c.user);
        const QString path = QString::fromStdString(expand(c.path));
        // Reads and writes are judged alike: an empty error means allowed. A refusal must also
        // begin with `permission-denied`, so a failure for another reason does not count as the
        // rule working.
        const QString error = c.write ? write(t, path, *c.write, c.data) : get(t, path).second;
        EXPECT_EQ(error.isEmpty(), c.allowed) << c.user << " " << c.path << ": " << error.toStdString();
        if (!c.allowed) {
            EXPECT_TRUE(error.startsWith("permission-denied")) << error.toStdString();
        }
    }
    // Looks in the store itself, since a refusal reported to the client would not prove that
    // nothing was written. Likewise `step` being 2 shows that bob's permitted merge really took
    // effect.
    EXPECT_FALSE(backend().documents().get("TResp3/victim"));
    EXPECT_EQ((*backend().documents().get("trades/t1"))["step"], 2);

    // A listener is refused the same way, once, and hears nothing after.
    Recorder refused;
    // A refused listener is told through a snapshot whose `error` is set, so code that listens has
    // to check that field before it reads the data.
    listen(*malloryClient, "players/" + ann->uid, refused);
    ASSERT_TRUE(refused.waitFor(1));
    EXPECT_TRUE(refused.seen[0].error.startsWith("permission-denied"));
}

TEST_P(Contract, ASignInWithoutTheSecretIsRefusedAndScoresAreTheCallers) {
    auto first = client();
    auto second = client();
    const auto ann = signIn(*first, "G:ann");
    ASSERT_TRUE(ann);
    QString error;
    // The first sign-in of a player id succeeds with no secret and hands one back; from then on
    // that secret is required. Both a missing and a wrong one are refused, and the right one leads
    // to the same uid.
    EXPECT_FALSE(signIn(*second, "G:ann", {}, &error)) << "a player id alone is public";
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(signIn(*second, "G:ann", "not-the-secret"));
    const auto again = signIn(*second, "G:ann", ann->secret);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->uid, ann->uid);

    // The payload names bob as the scorer, but the call is made as ann. The board read afterwards
    // must list `G:ann`, which shows that the player comes from the sign-in and the `playerId`
    // sent is ignored.
    ASSERT_TRUE(call(*second, "gameCenterReportScore",
                     Json{{"leaderboardId", "BestSquad25"},
                          {"score", 9},
                          {"playerId", "G:bob"},
                          {"displayName", "Bob"}},
                     again->uid)
                    .ok());
    const Json top = call(*first, "gameCenterTopScores", Json{{"leaderboardId", "BestSquad25"}}).data();
    ASSERT_EQ(top["entries"].size(), 1u);
    EXPECT_EQ(top["entries"][0]["playerId"], "G:ann");
}

// A record a function reads with the wrong type is an error for that record, and stays as it is.
TEST_P(Contract, AFunctionAnswersAnErrorForAWrongTypedRecordAndRepairsNothing) {
    rewards::rewardfunctions::registerFunctions(backend());
    evolutions::campserver::registerFunctions(backend(), {{7, {10, 20}}},
                                              [] { return std::int64_t{1000000}; });
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    const std::string uid = ann->uid.toStdString();
    struct Case {
        std::string path;
        Json record;
        const char* function;
        Json payload;
    };
    // Each row spoils one field: text where a number belongs, a fraction for `lastDay`, or the
    // text "7" for the number 7. Several rows share a path, so the loop writes its record anew
    // before each call.
    const Case cases[] = {
        {"dailyRewards/" + uid, Json{{"rewardDay", "three"}}, "getRewardDay", Json::object()},
        {"dailyRewards/" + uid, Json{{"rewardDay", "three"}}, "claimDailyRewardDay", Json{{"day", 1}}},
        {"dailyRewards/" + uid, Json{{"rewardDay", 2}, {"lastDay", 1.5}}, "claimDailyRewardDay",
         Json{{"day", 2}}},
        {"evoCamp/" + uid + "/groups/7", Json{{"groupId", 7}, {"lvl", "one"}, {"since", 0}},
         "evoCampClaimLevel", Json{{"groupId", 7}}},
        {"evoCamp/" + uid + "/groups/7", Json{{"groupId", 7}, {"lvl", 0}, {"since", "long ago"}},
         "evoCampClaimLevel", Json{{"groupId", 7}, {"withSpeedUp", true}}},
        {"evoCamp/" + uid + "/groups/7", Json{{"groupId", "7"}, {"lvl", 0}, {"since", 0}}, "evoCampGetList",
         Json::object()},
    };
    for (const Case& c : cases) {
        backend().documents().set(c.path, c.record);
        const CallResult result = call(*t, c.function, c.payload, ann->uid);
        ASSERT_FALSE(result.ok()) << c.function << " " << c.record.dump();
        // `dataLoss` sets a damaged record apart from a bad request or a crash. The comparison
        // after it makes sure that the function did not overwrite the record with defaults, which
        // would destroy what could still be recovered.
        EXPECT_EQ(result.error().code, backend::errc::dataLoss) << c.function << " " << c.record.dump();
        EXPECT_EQ(backend().documents().get(c.path), c.record) << "left alone: " << c.record.dump();
    }
}

// The pro player's server keeps points and parts: the caller's own record, the catalogue's price,
// half of it back on a sale whatever price is sent, and no kit saved onto the avatar unbought.
TEST_P(Contract, TheProPlayerServerDecidesBuySellAndSave) {
    zorv::proplayer::server::FunctionOptions options;
    // Fixed starting points and a fixed clock make the sums and the waiting time below exact.
    options.startingPoints = 500;
    options.clock = [] { return std::int64_t{2000000}; };
    zorv::proplayer::server::registerFunctions(backend(), options);
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    const auto player = zorv::proplayer::ProPlayer::makeDefault(true);
    const auto w = player->serialize();
    // The packed 64-bit values travel as decimal strings in both directions, so the expected
    // answers are compared as text too.
    const auto text = [](std::int64_t v) { return std::to_string(v); };
    Json avatar{{"colors", text(w.colorsLong)}, {"infos", text(w.infosLong)}, {"parts1", text(w.partsLong1)},
                {"parts2", text(w.partsLong2)}, {"inventoryParts1", "0"},     {"inventoryParts2", "0"}};
    // Before the first save there is no pro player, and the answer is `res` 1. After
    // `saveProPlayer` the same call answers 0 with the 500 starting points.
    EXPECT_EQ(call(*t, "getProPlayerWithClan", Json{{"version", 300}}, ann->uid).data()["res"], 1);
    ASSERT_EQ(call(*t, "saveProPlayer", avatar, ann->uid).data()["res"], true);
    const Json found = call(*t, "getProPlayerWithClan", Json{{"version", 300}}, ann->uid).data();
    EXPECT_EQ(found["res"], 0);
    EXPECT_EQ(found["parts1"], text(w.partsLong1));
    EXPECT_EQ(found["points"], 500);

    const Json buy{{"partTypeId", 5},
                   {"itemIndex", 32},
                   {"parts1", text(w.partsLong1)},
                   {"inventoryParts1", "0"},
                   {"inventoryParts2", "0"}};
    // The catalogue price is 16, which leaves 484. The identical request is refused the second
    // time: it still claims an empty inventory, which stopped being true with the first purchase.
    EXPECT_EQ(call(*t, "buyProPlayerItem", buy, ann->uid).data()["points"], 500 - 16);
    EXPECT_EQ(call(*t, "buyProPlayerItem", buy, ann->uid).data()["res"], 1); // out of date now
    EXPECT_EQ(call(*t, "buyProPlayerItem", buy).data()["res"], 1);           // nobody signed in
    // The price of 100000 in the payload has no effect. Half of 16 is paid back, so 484 becomes
    // 492.
    const Json sold =
        call(*t, "sellProPlayerItem", Json{{"partTypeId", 5}, {"itemIndex", 32}, {"price", 100000}}, ann->uid)
            .data();
    EXPECT_EQ(sold["res"], 0);
    EXPECT_EQ(sold["points"], 500 - 16 + 8);

    auto cheat = avatar;
    // Works on a clone so that `player` keeps its original parts. Only `parts1` of the saved
    // avatar is changed, to a kit with shoes that were never bought, and the save has to fail for
    // that reason alone.
    auto booted = zorv::proplayer::ProPlayer::clone(*player);
    booted->proPlayerPartsOnMyPlayer[zorv::proplayer::ProPlayerPartType::SHOES]->proPlayerPartName =
        "SHOES31";
    cheat["parts1"] = text(booted->serialize().partsLong1);
    EXPECT_EQ(call(*t, "saveProPlayer", cheat, ann->uid).data()["res"], false);
    EXPECT_EQ(call(*t, "claimRefreshShop", Json::object(), ann->uid).data()["res"], 0);
    // The clock stands still, so no time passes between claiming the refresh and asking again: the
    // whole day of 86400 seconds remains.
    EXPECT_EQ(call(*t, "canRefreshShop", Json::object(), ann->uid).data()["remainingSeconds"], 86400);
}

// ---- hostile input on the wire -----------------------------------------------------------------

std::string nested(int depth, const std::string& inner = "1") {
    // `nested(2)` gives `[[1]]`. The brackets balance, so the text is valid JSON and only its
    // depth is out of the ordinary.
    return std::string(static_cast<std::size_t>(depth), '[') + inner +
           std::string(static_cast<std::size_t>(depth), ']');
}

TEST_P(Contract, HostileMessagesAreAnsweredWithAnErrorAndTheServerStaysUp) {
    if (!remote()) GTEST_SKIP() << "wire input reaches only the server";
    const std::string p = project.toStdString();
    struct Case {
        const char* what;
        std::string message; // empty: a binary frame
    };
    const Case cases[] = {
        {"id nested 60,000 deep",
         R"({"op":"call","project":")" + p + R"(","name":"sayHi","id":)" + nested(60000) + "}"},
        {"write data nested 60,000 deep", R"({"id":1,"op":"write","project":")" + p +
                                              R"(","path":"players/x","kind":"set","data":{"a":)" +
                                              nested(60000) + "}}"},
        {"payload nested 100,000 deep",
         R"({"id":1,"op":"call","project":")" + p + R"(","name":"sayHi","payload":)" + nested(100000) + "}"},
        {"a project id of 241 characters",
         R"({"id":1,"op":"call","project":")" + std::string(241, 'p') + R"(","name":"sayHi"})"},
        {"an unconfigured project", R"({"id":1,"op":"call","project":"someone-else","name":"sayHi"})"},
        {"a project id with a slash", R"({"id":1,"op":"call","project":"../etc","name":"sayHi"})"},
        {"not JSON", "{\"id\":1,"},
        {"listener -1", R"({"id":1,"op":"listen","project":")" + p + R"(","path":"trades","listener":-1})"},
        {"unlisten -1", R"({"id":1,"op":"unlisten","project":")" + p + R"(","listener":-1})"},
        {"an anonymous write",
         R"({"id":1,"op":"write","project":")" + p + R"(","path":"TResp3/victim","kind":"set","data":{}})"},
        {"an id with slashes",
         R"({"id":1,"op":"write","project":")" + p + R"(","path":"TResp3/a/b/c","kind":"set","data":{}})"},
        {"a wrong-typed payload",
         R"({"id":1,"op":"call","project":")" + p + R"(","name":"claimDailyRewardDay","payload":[]})"},
    };
    // A bare socket is used because a `Transport` builds its own messages; broken JSON, a nested
    // `id` or a chosen listener number cannot be sent through it.
    QWebSocket socket;
    QStringList replies;
    QObject::connect(&socket, &QWebSocket::textMessageReceived, [&](const QString& m) { replies.append(m); });
    socket.open(serverUrl());
    // Sending has to wait for the connection, since a message sent on an unconnected socket goes
    // nowhere.
    ASSERT_TRUE(QTest::qWaitFor([&] { return socket.state() == QAbstractSocket::ConnectedState; }, 5000));
    for (const Case& c : cases) {
        // Cleared before each message so that `replies.first()` is the answer to this case and not
        // one left over from an earlier message.
        replies.clear();
        socket.sendTextMessage(QString::fromStdString(c.message));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.isEmpty(); }, 5000)) << c.what;
        // With `false` as the last argument a reply that is not JSON gives a discarded value
        // instead of an exception. `is_object()` is then false, and the case fails with its name
        // in the output.
        const Json reply = Json::parse(replies.first().toStdString(), nullptr, false);
        // Counts as refused when `ok` is false, or when the call went through but its data does
        // not say `res` 1. A missing `res` reads as 0 and so counts as refused as well. A `sayHi`
        // that was wrongly accepted answers 1 and is caught.
        const bool refused =
            reply.is_object() && reply.contains("ok") &&
            (!reply["ok"].get<bool>() || (reply["data"].is_object() && reply["data"].value("res", 0) != 1));
        EXPECT_TRUE(refused) << c.what << ": " << replies.first().left(200).toStdString();
        // Still up, for this connection and for a new one.
        replies.clear();
        // An ordinary call on the same socket after each case. It shows that the bad message
        // neither closed the connection nor left it unable to answer.
        socket.sendTextMessage(
            QString::fromStdString(R"({"id":7,"op":"call","project":")" + p + R"(","name":"sayHi"})"));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !replies.isEmpty(); }, 5000)) << "after " << c.what;
        EXPECT_TRUE(Json::parse(replies.first().toStdString())["ok"].get<bool>()) << "after " << c.what;
    }
    EXPECT_FALSE(backend().documents().get("TResp3/victim"));
    EXPECT_FALSE(backend().documents().get("TResp3/a/b/c"));
    // Three cases name projects this host does not serve. The count staying at one shows that they
    // were turned away before a store was created for them.
    EXPECT_EQ(host->projects().size(), 1u) << "no store opened for an unserved project";
}

// ---- REST routes -------------------------------------------------------------------------------

QByteArray httpGet(quint16 port, const QByteArray& target, const QByteArray& headers = {}) {
    // Reads until the server closes the connection, so the reply is complete, status line and
    // headers included; the last `readAll` picks up what arrived together with the close. Each
    // line in `headers` must end in `\r\n`, because the blank line that ends the request follows
    // directly. A failed connection gives an empty reply.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(5000)) return {};
    socket.write("GET " + target + " HTTP/1.1\r\nHost: x\r\n" + headers + "\r\n");
    QByteArray reply;
    (void)QTest::qWaitFor(
        [&] {
            reply += socket.readAll();
            return socket.state() == QAbstractSocket::UnconnectedState;
        },
        5000);
    return reply + socket.readAll();
}

TEST_P(Contract, RoutesAnswerTheCallerThroughTheTransportAndOverHttp) {
    backend().routes().add("GET", "/whoami", [](const backend::HttpRequest& r) {
        return backend::HttpResponse{200, r.uid.empty() ? std::string("anonymous") : r.uid};
    });
    // The body both ways exactly, bytes that are no text included.
    backend().routes().add("POST", "/echo", [](const backend::HttpRequest& r) {
        // Answers with 201 so that the test can tell a status passed through from a default 200.
        // The two bytes added are built with a length, as the first of them is zero.
        return backend::HttpResponse{201, r.body + std::string("\x00\xff", 2), "application/octet-stream"};
    });
    // Needs the explicit return type because the body only throws.
    backend().routes().add("GET", "/broken", [](const backend::HttpRequest&) -> backend::HttpResponse {
        throw std::runtime_error("route failed");
    });
    auto t = client();
    auto anonymous = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    // Turns one request into a status and body pair. When no answer comes the status is 0, which
    // matches none of the expected ones.
    const auto route = [&](Transport& transport, const QString& method, const QString& path,
                           const QByteArray& body = {}) {
        std::optional<std::pair<int, QByteArray>> answer;
        transport.request(project, method, path, body, [&](int status, const QByteArray& b) {
            answer = {status, b};
        });
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000)) << path.toStdString();
        return answer.value_or(std::pair<int, QByteArray>{0, {}});
    };
    EXPECT_EQ(route(*t, "GET", "/whoami"), (std::pair<int, QByteArray>{200, ann->uid.toUtf8()}));
    EXPECT_EQ(route(*anonymous, "GET", "/whoami"), (std::pair<int, QByteArray>{200, "anonymous"}));
    // The JSON text is 10 bytes long and two bytes that are not plain text follow, hence 12. The
    // echo must return all 12 plus its own two.
    const QByteArray body("{\"pick\":1}\x01\x80", 12);
    EXPECT_EQ(route(*t, "POST", "/echo", body),
              (std::pair<int, QByteArray>{201, body + QByteArray("\x00\xff", 2)}));
    EXPECT_EQ(route(*t, "GET", "/echo").first, 404) << "the method is part of the route";
    EXPECT_EQ(route(*t, "GET", "/nowhere").first, 404);
    EXPECT_EQ(route(*t, "GET", "/broken").first, 500) << "a failing route answers, and the host stays up";
    if (!remote()) return;

    // The same table over HTTP, the caller proven by its secret.
    ASSERT_TRUE(server->listenHttp());
    // Asked for after `listenHttp`, which opens the port. The replies below hold the headers too,
    // so bodies are checked with `endsWith` and statuses with `startsWith`.
    const quint16 port = server->httpPort();
    EXPECT_TRUE(httpGet(port, "/healthz").endsWith("ok\n"));
    const QByteArray uid = "X-Zorv-Uid: " + ann->uid.toUtf8() + "\r\n";
    const QByteArray target = "/" + project.toUtf8() + "/whoami";
    EXPECT_TRUE(httpGet(port, target, uid + "Authorization: Bearer " + ann->secret.toUtf8() + "\r\n")
                    .endsWith(ann->uid.toUtf8()));
    // Claiming a uid with a wrong secret is answered with 401 and is not downgraded to an
    // anonymous call. Only a request that claims nothing, as in the next check, runs as anonymous.
    EXPECT_TRUE(httpGet(port, target, uid + "Authorization: Bearer wrong\r\n").startsWith("HTTP/1.1 401"));
    EXPECT_TRUE(httpGet(port, target).endsWith("anonymous"));
    EXPECT_TRUE(httpGet(port, "/someone-else/whoami").startsWith("HTTP/1.1 404"));
    EXPECT_TRUE(httpGet(port, target + "x").startsWith("HTTP/1.1 404"));
}

// The ranked draft's routes, as each host serves them: the caller is the one its sign-in proves.
TEST_P(Contract, RankedRoutesPairTwoPlayersAndTrustNoBody) {
    draftmaster::registerRankedRoutes(backend());
    auto annClient = client();
    auto boClient = client();
    const auto ann = signIn(*annClient, "G:ann");
    const auto bo = signIn(*boClient, "G:bo");
    ASSERT_TRUE(ann && bo);
    if (remote()) {
        ASSERT_TRUE(server->listenHttp());
    }
    // Sends one ranked request as `user` and returns the HTTP status, or 0 when nothing answered.
    // The embedded host is reached through the transport and the servers over plain HTTP, where
    // the uid and secret go in headers.
    const auto post = [&](Transport& t, const AuthUser& user, const std::string& route, const Json& body) {
        const QByteArray path = QByteArray::fromStdString(draftmaster::RankedServer::kApiPath + route);
        const QByteArray text = QByteArray::fromStdString(body.dump());
        if (!remote()) {
            std::optional<int> status;
            // The cast holds because `remote()` is false here, so `client()` made an embedded
            // transport.
            static_cast<EmbeddedTransport&>(t).request(project, "POST", QString::fromUtf8(path), text,
                                                       [&](int s, const QByteArray&) { status = s; });
            EXPECT_TRUE(QTest::qWaitFor([&] { return status.has_value(); }, 5000));
            return status.value_or(0);
        }
        QTcpSocket socket;
        socket.connectToHost(QHostAddress::LocalHost, server->httpPort());
        if (!socket.waitForConnected(5000)) return 0;
        // `Content-Length` counts the bytes of `text`, which is already encoded, so it stays right
        // for characters longer than one byte.
        socket.write("POST /" + project.toUtf8() + path + " HTTP/1.1\r\nHost: x\r\nX-Zorv-Uid: " +
                     user.uid.toUtf8() + "\r\nAuthorization: Bearer " + user.secret.toUtf8() +
                     "\r\nContent-Length: " + QByteArray::number(text.size()) + "\r\n\r\n" + text);
        QByteArray reply;
        (void)QTest::qWaitFor(
            [&] {
                reply += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            5000);
        reply += socket.readAll();
        // In `HTTP/1.1 200 OK` the status starts after eight characters and a space, at index 9.
        // An empty reply gives 0.
        return reply.mid(9, 3).toInt();
    };
    EXPECT_EQ(post(*annClient, *ann, "addToQueue", {{"responseKey", "kA"}, {"version", 250}}), 200);
    // bo is properly signed in but puts ann's uid in the body. The answer is 403, and the next
    // request, without that claim, queues him normally.
    EXPECT_EQ(post(*boClient, *bo, "addToQueue", {{"responseKey", "kB"}, {"uid", ann->uid.toStdString()}}),
              403);
    EXPECT_EQ(post(*boClient, *bo, "addToQueue", {{"responseKey", "kB"}, {"version", 250}}), 200);
    // bo's accepted request completes the pair, so ann's response under her key `kA` is already
    // there. It names bo as the opponent, and the match it points to has ann, who queued first, as
    // `uid1`.
    const auto [response, error] = get(*annClient, "Resp/kA");
    ASSERT_TRUE(response) << error.toStdString();
    EXPECT_EQ((*response)["num"], 1);
    EXPECT_EQ((*response)["uid"], bo->uid.toStdString());
    const auto match =
        get(*boClient, QStringLiteral("Match/") + QString::fromStdString((*response)["matchId"]));
    ASSERT_TRUE(match.first) << match.second.toStdString();
    EXPECT_EQ((*match.first)["uid1"], ann->uid.toStdString());
    EXPECT_FALSE(get(*boClient, "Resp/kA").first) << "a response is its own player's";
}

// The career's claims and skill purchases are settled by the server's records on every host: a
// repeated offer pays once, the day's count is the server's, and a node is bought once.
TEST_P(Contract, CareerClaimsAndSkillNodesAreSettledOnceByTheServer) {
    proplayer::server::FunctionOptions options;
    // One hour into day 20000, counted in UTC days. The clock stands still, so the claims and the
    // question about the day's count fall on the same day. The cast makes the product a 64-bit
    // one.
    options.clock = [] { return std::int64_t{20000} * 86400 + 3600; };
    proplayer::server::registerFunctions(backend(), options);
    auto t = client();
    const auto ann = signIn(*t, "G:ann");
    ASSERT_TRUE(ann);
    proplayer::server::StoredProPlayer stored;
    stored.exp = 10; // level 2: one skill point, experience 16..24, points 9..13
    stored.points = 50;
    backend().documents().set("proPlayers/" + ann->uid.toStdString(),
                              proplayer::server::storedProPlayerJson(stored));

    // The offer asks for 20 experience and 10 points, both inside the ranges given above, so it is
    // paid in full: 10 + 20 is 30 and 50 + 10 is 60.
    const Json claim{{"guid", "offer-1"},     {"exp", 20},        {"points", 10},  {"partTypeId", 0},
                     {"itemIndex", 0},        {"skipped", false}, {"parts1", "0"}, {"inventoryParts1", "0"},
                     {"inventoryParts2", "0"}};
    const auto first = call(*t, "claimTaskNew", claim, ann->uid);
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.data()["res"], 0);
    EXPECT_EQ(first.data()["exp"], 30);
    EXPECT_EQ(first.data()["points"], 60);
    // The same `guid` again answers 6 and pays nothing. The count asked for next is still 1, so a
    // repeated claim does not use up the day's allowance either.
    EXPECT_EQ(call(*t, "claimTaskNew", claim, ann->uid).data()["res"], 6);
    EXPECT_EQ(call(*t, "canRefreshTasks", Json::object(), ann->uid).data()["count"], 1);

    // Experience 30 is level 3: two points.
    const auto buy = [&](std::int64_t branch, std::int64_t node) {
        return call(*t, "buyProPlayerSkillNode", Json{{"branchNum", branch}, {"nodeNum", node}}, ann->uid)
            .data()["res"];
    };
    // Two points pay for nodes 0 and 1. Node 2 is refused while node 1 is not yet owned, and
    // buying node 0 again answers 1. Neither refusal costs a point, or the purchase of node 1
    // after them would fail; node 7 then finds none left.
    EXPECT_EQ(buy(1, 0), 0);
    EXPECT_EQ(buy(1, 0), 1);
    EXPECT_EQ(buy(1, 2), 2) << "locked";
    EXPECT_EQ(buy(1, 1), 0);
    EXPECT_EQ(buy(1, 7), 2) << "no point left";
}

// Runs each `TEST_P` above once per host in `kEveryHost`, with `HostName` supplying the suffix
// that tells the runs apart in the output. `PathIds` is a plain `TEST` and runs once.
INSTANTIATE_TEST_SUITE_P(Hosts, Contract, test::kEveryHost, test::HostName{});

} // namespace
