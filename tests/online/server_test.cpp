// The server side of online matches: pairing, leaving the queue, invitations, the rule rows and
// the check of a sent squad.
#include "testsupport.h"

#include "backend/backend.h"
#include "evolutions/evolutionsmanager.h"
#include "online/onlinefunctions.h"

#include <QTest>

#include <gtest/gtest.h>

#include <map>

using namespace zorv;
using backend::Json;

namespace {

// These tests run the online functions inside the test process and check them from two sides: what
// a call returns and which documents it leaves in the store. The fixture signs in Ann and Bob and
// hands the server its seeds, clock and pro player lookups from its own fields, so a test can
// change these between calls. Pairing is finished within the second player's call, so answers can
// be read as soon as it returns. The tests in the last part register the functions through the
// standalone server's configuration instead, with the shipped catalogue.
class OnlineServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        online::OnlineServerOptions options;
        // The version 251 that queue() sends passes this floor, and the 249 in the refusal test
        // falls below it.
        options.minVersion = 250;
        // The lambdas capture the fixture, so values are read when the server asks for them and
        // not at registration. The increment comes after the read, so the first match gets 4242.
        options.seeds = [this] { return nextSeed++; };
        options.clock = [this] { return now; };
        // The options keep only the address, so the manager is static and outlives each test's
        // server.
        static const evolutions::EvolutionsManager evolutions;
        options.catalogues.evolutions = &evolutions;
        // An empty result tells the server that this player has no pro player. A test may fill the
        // map after SetUp, because the lookup happens during the call.
        options.proEntry = [this](const std::string& uid) -> std::optional<Json> {
            const auto it = proEntries.find(uid);
            return it != proEntries.end() ? std::optional(it->second) : std::nullopt;
        };
        options.proRecord = [this](backend::Backend&, const std::string& uid) -> std::optional<Json> {
            const auto it = proRecords.find(uid);
            return it != proRecords.end() ? std::optional(it->second) : std::nullopt;
        };
        online::registerOnlineFunctions(server, options);
        ann = signIn("G:1", "Ann");
        bob = signIn("G:2", "Bob");
    }

    // The sign-in result is used unchecked, so this is only for sign-ins that must succeed. The
    // returned uid, not the player id, is what calls and document paths use.
    std::string signIn(const std::string& playerId, const std::string& name) {
        return server.auth().signInWithGameCenter(playerId, name)->uid;
    }

    backend::CallResult call(const std::string& name, const Json& payload, const std::string& uid) {
        return server.call(name, payload, uid);
    }

    // A refused search records a test failure and returns a null value. Reading "res" from that
    // gives null, which is not equal to 0, so a caller's own check fails too and nothing is
    // thrown.
    Json queue(const std::string& uid, const std::string& key, const char* fn = "addToQueueFriendly") {
        const auto r = call(
            fn, Json{{"responseKey", key}, {"version", 251}, {"rand", 7}, {"withPro", false}, {"ovr", 80}},
            uid);
        EXPECT_TRUE(r.ok()) << r.error().message;
        return r.ok() ? r.data() : Json();
    }

    // Reads the store directly, without the client rules that clientGet applies, so a test can see
    // documents no player may read.
    std::optional<Json> doc(const std::string& path) { return server.documents().get(path); }

    // A friendly buffer of the formation "4-4-2" and eleven ids (the first ones given), with an
    // evolution list.
    static std::string friendlyBuffer(std::vector<std::int32_t> evolutionValues = {},
                                      std::vector<std::int32_t> firstIds = {}) {
        // The layout is one length byte, two bytes per character with the high byte first, then
        // eleven 32-bit ids. For "4-4-2" the ids begin at byte 1 + 5 * 2 = 11 and the buffer
        // without evolutions is 11 + 44 = 55 bytes long.
        std::string b;
        const std::string name = "4-4-2";
        b += static_cast<char>(name.size());
        for (char c : name) {
            b += '\0';
            b += c;
        }
        // Writes the highest byte first: 1000 becomes 00 00 03 E8 and -1 becomes FF FF FF FF. The
        // cast to unsigned keeps the shift well defined for negative ids.
        auto put = [&b](std::int32_t v) {
            for (int i = 3; i >= 0; --i)
                b += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
        };
        // Given ids replace the leading slots only: {1000, -1} yields 1000, -1, 1002 and so on up
        // to 1010.
        for (int i = 0; i < 11; ++i)
            put(std::size_t(i) < firstIds.size() ? firstIds[std::size_t(i)] : 1000 + i);
        // The values are appended as they are, with no check, so that a test can build a malformed
        // list.
        for (auto v : evolutionValues)
            put(v);
        return b;
    }

    backend::Backend server{""};
    // The seed of the next match.
    std::int64_t nextSeed = 4242;
    // The server's time, which moves only when a test adds to it.
    std::int64_t now = 1000;
    std::string ann, bob;
    // Both maps are keyed by uid. This one feeds the rating that goes into a match, the next one
    // the record an invitation call may hand back.
    std::map<std::string, Json> proEntries;
    std::map<std::string, Json> proRecords;
};

TEST_F(OnlineServerTest, TwoPlayersArePairedWithTheServersSeedAndTheOneWhoWaitedIsSideOne) {
    EXPECT_EQ(queue(ann, "respA")["res"], 0);
    // A result of 0 says only that the search was accepted. The answer document appears once an
    // opponent has come.
    EXPECT_FALSE(doc("FResp/respA"));
    EXPECT_EQ(queue(bob, "respB")["res"], 0);

    const auto a = doc("FResp/respA");
    const auto b = doc("FResp/respB");
    ASSERT_TRUE(a && b);
    EXPECT_EQ((*a)["num"], 1);
    EXPECT_EQ((*a)["uid"], bob);
    EXPECT_EQ((*b)["num"], 2);
    EXPECT_EQ((*b)["uid"], ann);
    EXPECT_EQ((*a)["matchId"], (*b)["matchId"]);
    const auto match = doc("FMatch/" + (*a)["matchId"].get<std::string>());
    ASSERT_TRUE(match);
    // The seed is stored in the match both answers point to, so both devices play from the same
    // number.
    EXPECT_EQ((*match)["seed"], 4242);
}

TEST_F(OnlineServerTest, OnePlayerIsNeverPairedWithHimselfNorAcrossKinds) {
    queue(ann, "first");
    queue(ann, "second");
    // Bob's draft search waits in a queue of its own, so it neither meets Ann's friendly search
    // nor stops his friendly search below from being paired.
    queue(bob, "draftKey", "addToQueryDraft");
    EXPECT_FALSE(doc("FResp/first"));
    EXPECT_FALSE(doc("FResp/second"));
    EXPECT_FALSE(doc("DResp/draftKey"));
    // The newer search replaced the older one.
    queue(bob, "respB");
    ASSERT_TRUE(doc("FResp/second"));
    EXPECT_FALSE(doc("FResp/first"));
}

TEST_F(OnlineServerTest, ACancelledPlayerIsNeverPairedAfterwards) {
    queue(ann, "respA");
    // A cancel must name the key of the waiting entry. With another key the call still succeeds
    // but removes nothing, and the second cancel proves the entry was still there.
    const auto wrongKey = call("cancelAddToQueueFriendly", Json{{"responseKey", "other"}, {"rand", 7}}, ann);
    ASSERT_TRUE(wrongKey.ok());
    EXPECT_EQ(wrongKey.data()["removed"], false);
    const auto cancelled = call("cancelAddToQueueFriendly", Json{{"responseKey", "respA"}, {"rand", 7}}, ann);
    ASSERT_TRUE(cancelled.ok());
    EXPECT_EQ(cancelled.data()["removed"], true);
    queue(bob, "respB");
    EXPECT_FALSE(doc("FResp/respA"));
    EXPECT_FALSE(doc("FResp/respB"));
}

TEST_F(OnlineServerTest, APlayerWhoseGameWentAwayIsNotPaired) {
    queue(ann, "respA");
    // The clock goes from 1000 to 1121, which makes Ann's entry too old to be paired when Bob's
    // search comes across it.
    now += 121;
    queue(bob, "respB");
    EXPECT_FALSE(doc("FResp/respA"));
    EXPECT_FALSE(doc("FResp/respB"));
    // Bob waits in turn and is paired with the next player.
    queue(signIn("G:3", "Carol"), "respC");
    ASSERT_TRUE(doc("FResp/respB"));
    EXPECT_EQ((*doc("FResp/respB"))["num"], 1);
}

TEST_F(OnlineServerTest, GatesAndRefusals) {
    // An old version is a normal answer with a result code the game can show, while a caller
    // without a uid or an unusable key makes the call itself fail.
    const auto old = call("addToQueueFriendly", Json{{"responseKey", "k"}, {"version", 249}}, ann);
    ASSERT_TRUE(old.ok());
    EXPECT_EQ(old.data()["res"], online::res::kUpgrade);
    EXPECT_FALSE(call("addToQueueFriendly", Json{{"responseKey", "k"}, {"version", 251}}, "").ok());
    // The key becomes the last part of a document path such as FResp/respA, so text that would
    // change the path is refused.
    EXPECT_FALSE(call("addToQueueFriendly", Json{{"responseKey", "../x"}, {"version", 251}}, ann).ok());

    // Options are handed over at registration, so maintenance needs a second backend, and the
    // player has to sign in there as well.
    backend::Backend closed{""};
    online::OnlineServerOptions options;
    options.maintenance = true;
    online::registerOnlineFunctions(closed, options);
    const auto uid = closed.auth().signInWithGameCenter("G:1", "Ann")->uid;
    EXPECT_EQ(closed.call("addToQueryDraft", Json{{"responseKey", "k"}}, uid).data()["res"],
              online::res::kMaintenance);
}

TEST_F(OnlineServerTest, AResponseKeyBelongsToItsFirstCaller) {
    call("claimInviteCode", Json{{"code", "SBBBBB"}}, bob);
    call("startPreInvitation", Json{{"code", "SBBBBB"}, {"responseKey", "inviterKey"}}, ann);
    EXPECT_EQ(queue(ann, "respA")["res"], 0);
    // Bob read Ann's keys (her invitation names one) and tries to have his answers written there.
    const std::pair<const char*, Json> attempts[] = {
        {"addToQueueFriendly", Json{{"responseKey", "respA"}, {"version", 251}}},
        {"addToQueueFriendly", Json{{"responseKey", "inviterKey"}, {"version", 251}}},
        {"startPreInvitation", Json{{"code", "SCCCCC"}, {"responseKey", "respA"}}},
        {"acceptInvitation", Json{{"uid1", ann}, {"responseKey", "inviterKey"}}},
    };
    for (const auto& [fn, payload] : attempts) {
        const auto r = call(fn, payload, bob);
        ASSERT_FALSE(r.ok()) << fn << " " << payload.dump();
        EXPECT_EQ(r.error().code, backend::errc::permissionDenied) << fn;
    }
    // The refusals must come before anything is written or removed: no answer exists yet, and the
    // refused accept has not used up the invitation.
    EXPECT_FALSE(doc("FResp/respA"));
    EXPECT_FALSE(doc("FResp/inviterKey"));
    EXPECT_TRUE(doc("Invitations/SBBBBB/Friendly/" + ann)) << "the invitation is still Ann's to be answered";
    // Ann's own key stays hers to use again, and her pairing answer names her real opponent.
    EXPECT_EQ(queue(ann, "respA")["res"], 0);
    const std::string carol = signIn("G:3", "Carol");
    EXPECT_EQ(queue(carol, "respC")["res"], 0);
    ASSERT_TRUE(doc("FResp/respA"));
    EXPECT_EQ((*doc("FResp/respA"))["uid"], carol);
}

// A key stays its player's while a queue entry, an invitation or an unread answer can still use
// it, and is let go afterwards, so the bindings do not pile up with every search.
TEST_F(OnlineServerTest, AResponseKeyIsHeldWhileItCanBeAnsweredAndLetGoAfterwards) {
    const std::string carol = signIn("G:3", "Carol");
    // Probes whether a key is free by naming it in an invitation. The probe is not neutral: when
    // it succeeds, the key is Carol's from then on, so a key still needed by another player must
    // not be probed with success.
    const auto carolMayName = [&](const std::string& key) {
        return call("startPreInvitation", Json{{"code", "SZZZZZ"}, {"responseKey", key}}, carol).ok();
    };
    // The number of keys listed for a player, or zero when there is no list.
    const auto held = [&](const std::string& uid) {
        const auto list = doc("FRespHeld/" + uid);
        return list ? (*list)["keys"].size() : 0u;
    };
    call("claimInviteCode", Json{{"code", "SBBBBB"}}, bob);
    call("startPreInvitation", Json{{"code", "SBBBBB"}, {"responseKey", "inv1"}}, ann);
    queue(ann, "q1");
    call("cancelAddToQueueFriendly", Json{{"responseKey", "q1"}}, ann);
    EXPECT_FALSE(doc("FRespKeys/q1")) << "nothing answers a key whose entry left unpaired";
    EXPECT_FALSE(carolMayName("inv1")) << "the invitation still waits on it";

    // Paired: Ann's answer is unread when she searches again, so it stays hers.
    queue(ann, "q2");
    queue(bob, "b2");
    ASSERT_TRUE(doc("FResp/q2"));
    queue(ann, "q3");
    EXPECT_FALSE(carolMayName("q2"));
    // Her device read and removed the answer and she took her invitation back: her next search
    // lets both keys go, and the one she waits on stays.
    server.documents().remove("FResp/q2");
    server.documents().remove("Invitations/SBBBBB/Friendly/" + ann);
    queue(ann, "q4");
    EXPECT_FALSE(doc("FRespKeys/q2"));
    EXPECT_FALSE(doc("FRespKeys/inv1"));
    EXPECT_FALSE(carolMayName("q4"));
    // Ann has named inv1, q1, q2, q3 and q4 so far, and at most two of these five may still be
    // listed.
    EXPECT_LE(held(ann), 2u);

    // Bob never read his answer: past the keys' lifetime his next search lets it go.
    now += 3601;
    queue(bob, "b3");
    EXPECT_FALSE(doc("FRespKeys/b2"));
    EXPECT_TRUE(carolMayName("b2"));
    EXPECT_TRUE(carolMayName("q2"));
    // A waiting entry dropped for its age takes its key with it.
    call("cancelAddToQueueFriendly", Json{{"responseKey", "b3"}}, bob);
    // Bob has just cancelled, so this search finds nobody and waits.
    queue(ann, "q5");
    now += 121;
    // The old entry is dropped during another player's search, so it takes Dan's call to remove
    // Ann's entry and release its key.
    queue(signIn("G:4", "Dan"), "d1");
    EXPECT_FALSE(doc("OnlineQueue/friendly/entries/" + ann));
    EXPECT_FALSE(doc("FRespKeys/q5"));
}

TEST_F(OnlineServerTest, InvitationsAnswerTheServersProPlayerWhenTheDevicesDiffers) {
    // The six values that are compared with the server's record. They travel as decimal text, not
    // as numbers.
    const Json words{{"infos", "11"},  {"colors", "12"},          {"parts1", "13"},
                     {"parts2", "14"}, {"inventoryParts1", "15"}, {"inventoryParts2", "16"}};
    Json record = words;
    record.update({{"points", 90},
                   {"exp", 400},
                   {"skillTree1", 5},
                   {"skillTree2", 0},
                   {"skillTree3", 0},
                   {"skillTree4", 0},
                   {"skillTree5", 0},
                   {"skillTree6", 0}});
    // Both players get the same record, so one set of sent words serves the inviter and the
    // invitee alike.
    proRecords[ann] = record;
    proRecords[bob] = record;
    // Differs from the record in one value, "99" against "12", which is enough for the server to
    // answer with its own.
    Json stale = words;
    stale["colors"] = "99";
    call("claimInviteCode", Json{{"code", "SBBBBB"}}, bob);
    call("claimInviteCode", Json{{"code", "SAAAAA"}}, ann);
    struct Case {
        const char* what;
        Json sent;
        // Whether the reply carries the server's record. The result is then -1 instead of 0, and
        // the invitation or match is made all the same.
        bool answersRecord;
    };
    const Case cases[] = {
        {"the same words", words, false},
        {"one word differs", stale, true},
        {"no pro player sent", Json::object(), false},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Each case uses its own keys, inv0 and acc0, then inv1 and acc1, so no case depends on a
        // key an earlier one has used.
        const std::string k = std::to_string(n++);
        Json invite{{"code", "SBBBBB"}, {"responseKey", "inv" + k}, {"name", "Ann"}};
        invite.update(c.sent);
        const auto invited = call("startPreInvitation", invite, ann);
        ASSERT_TRUE(invited.ok()) << c.what;
        EXPECT_EQ(invited.data()["res"], c.answersRecord ? -1 : 0) << c.what;
        // A skill tree is never among the sent values, so finding one in the reply shows that the
        // whole record came back and not an echo of the request.
        EXPECT_EQ(invited.data().contains("skillTree1"), c.answersRecord) << c.what;
        if (c.answersRecord) {
            EXPECT_EQ(invited.data()["colors"], "12") << c.what;
            EXPECT_EQ(invited.data()["points"], 90) << c.what;
        }
        // Bob accepts it with his own words.
        Json accept{{"uid1", ann}, {"responseKey", "acc" + k}};
        accept.update(c.sent);
        const auto accepted = call("acceptInvitation", accept, bob);
        ASSERT_TRUE(accepted.ok()) << c.what;
        EXPECT_TRUE(accepted.data()["matchId"].is_string()) << c.what;
        EXPECT_EQ(accepted.data()["res"], c.answersRecord ? -1 : 0) << c.what;
        // The default of 0 stands for a reply without the record, so one line checks both
        // outcomes.
        EXPECT_EQ(accepted.data().value("exp", 0), c.answersRecord ? 400 : 0) << c.what;
    }
    // A word sent as a number, not as the decimal text the game sends, is refused before the
    // invitation or the match is written.
    Json numeric = words;
    numeric["colors"] = 12;
    Json invite9{{"code", "SBBBBB"}, {"responseKey", "inv9"}, {"name", "Ann"}};
    invite9.update(numeric);
    const auto refusedInvite = call("startPreInvitation", invite9, ann);
    ASSERT_FALSE(refusedInvite.ok());
    EXPECT_EQ(refusedInvite.error().code, backend::errc::invalidArgument);
    // The message names the field that was wrong.
    EXPECT_EQ(refusedInvite.error().message, "\"colors\" is not a word");
    Json accept9{{"uid1", ann}, {"responseKey", "acc9"}};
    accept9.update(numeric);
    const auto refusedAccept = call("acceptInvitation", accept9, bob);
    ASSERT_FALSE(refusedAccept.ok());
    EXPECT_EQ(refusedAccept.error().code, backend::errc::invalidArgument);
    // A caller the server holds no pro player for keeps what he sent.
    const std::string carol = signIn("G:3", "Carol");
    Json invite{{"code", "SAAAAA"}, {"responseKey", "carolKey"}};
    invite.update(stale);
    EXPECT_EQ(call("startPreInvitation", invite, carol).data()["res"], 0);
}

TEST_F(OnlineServerTest, ATakenCodeGivesASecondInstallAFreshOne) {
    // Codes are compared in upper case: the lower-case text is stored and returned as "SBCDFG".
    EXPECT_EQ(call("claimInviteCode", Json{{"code", "sbcdfg"}}, ann).data()["code"], "SBCDFG");
    const auto again =
        call("claimInviteCode", Json{{"code", "SBCDFG"}}, bob).data()["code"].get<std::string>();
    EXPECT_NE(again, "SBCDFG");
    EXPECT_EQ(again.size(), 6u);
    // Claiming one's own code again returns the same code, so a repeated claim does no harm.
    EXPECT_EQ(call("claimInviteCode", Json{{"code", "SBCDFG"}}, ann).data()["code"], "SBCDFG");
}

TEST_F(OnlineServerTest, AnAcceptedInvitationMakesTheMatchAndOnlyThenGoes) {
    call("claimInviteCode", Json{{"code", "SBBBBB"}}, bob);
    EXPECT_EQ(call("startPreInvitation",
                   Json{{"code", "SBBBBB"}, {"responseKey", "inviterKey"}, {"name", "Ann"}}, ann)
                  .data()["res"],
              0);
    // The path is made of the invited code, the kind and the inviter's uid.
    const std::string path = "Invitations/SBBBBB/Friendly/" + ann;
    ASSERT_TRUE(doc(path));
    EXPECT_EQ((*doc(path))["uid"], ann);
    // Inviting oneself is refused.
    EXPECT_EQ(call("startPreInvitation", Json{{"code", "sbbbbb"}, {"responseKey", "k"}}, bob).data()["res"],
              online::res::kOwnCode);

    // An accept that fails (no such inviter) leaves the invitation as it was.
    EXPECT_FALSE(
        call("acceptInvitation", Json{{"uid1", bob + "x"}, {"responseKey", "inviteeKey"}}, bob).ok());
    ASSERT_TRUE(doc(path));

    const auto accepted =
        call("acceptInvitation", Json{{"uid1", ann}, {"responseKey", "inviteeKey"}, {"seed", 1}}, bob);
    ASSERT_TRUE(accepted.ok());
    const auto matchId = accepted.data()["matchId"].get<std::string>();
    EXPECT_FALSE(doc(path));
    EXPECT_EQ((*doc("FMatch/" + matchId))["seed"], 4242) << "the peer's seed is ignored";
    // The inviter is side one, like the player who waited in the queue, and the one who accepts is
    // side two.
    EXPECT_EQ((*doc("FResp/inviterKey"))["num"], 1);
    EXPECT_EQ((*doc("FResp/inviterKey"))["uid"], bob);
    EXPECT_EQ((*doc("FResp/inviteeKey"))["num"], 2);
    EXPECT_EQ((*doc("FResp/inviteeKey"))["uid"], ann);
}

TEST_F(OnlineServerTest, ARejectedFriendlyInvitationAnswersTheFriendlyResponseOnly) {
    call("claimInviteCode", Json{{"code", "SBBBBB"}}, bob);
    call("startPreInvitation", Json{{"code", "SBBBBB"}, {"responseKey", "inviterKey"}}, ann);
    // The uid is the inviter's: Bob rejects the invitation that Ann sent.
    ASSERT_TRUE(call("rejectInvitation", Json{{"uid", ann}, {"kind", "Friendly"}}, bob).ok());
    EXPECT_FALSE(doc("Invitations/SBBBBB/Friendly/" + ann));
    ASSERT_TRUE(doc("FResp/inviterKey"));
    EXPECT_EQ((*doc("FResp/inviterKey"))["reject"], true);
    EXPECT_FALSE(doc("TResp3/inviterKey"));
}

TEST_F(OnlineServerTest, RulesLetEachPlayerReadAndRemoveOnlyWhatNamesHim) {
    queue(ann, "respA");
    queue(bob, "respB");
    const std::string carol = signIn("G:3", "Carol");
    const auto matchId = (*doc("FResp/respA"))["matchId"].get<std::string>();
    struct Case {
        std::string path;
        std::string uid;
        bool read;
        bool remove;
    };
    // Each row gives a path, the player who tries it, and whether that player may read and remove
    // it. A match can be read by both of its players but removed by neither, and a queue entry is
    // closed even to its owner.
    const Case cases[] = {
        {"FResp/respA", ann, true, true},
        {"FResp/respA", bob, false, false},
        {"FMatch/" + matchId, ann, true, false},
        {"FMatch/" + matchId, bob, true, false},
        {"FMatch/" + matchId, carol, false, false},
        {"OnlineQueue/friendly/entries/" + ann, ann, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(server.clientGet(c.uid, c.path).ok(), c.read) << c.path;
        // clientWrite returns an error or nothing, so a value means the write was refused.
        EXPECT_EQ(
            server.clientWrite(c.uid, c.path, backend::WriteKind::Merge, Json{{"nam1", "x"}}).has_value(),
            true)
            << "no client writes " << c.path;
    }
    // Removal has a loop of its own because the first row deletes FResp/respA, which the second
    // row still has to find in place when it is read.
    for (const auto& c : cases) {
        if (c.remove) {
            EXPECT_FALSE(server.clientWrite(c.uid, c.path, backend::WriteKind::Delete, Json()).has_value());
        }
    }
}

TEST_F(OnlineServerTest, EachSideSendsItsOwnPartOnceAndABadSquadIsRefused) {
    queue(ann, "respA");
    queue(bob, "respB");
    const auto matchId = (*doc("FResp/respA"))["matchId"].get<std::string>();
    auto part = [&](const std::string& squad) {
        return Json{{"kind", "friendly"},
                    {"matchId", matchId},
                    {"nam", "Bob"},
                    {"badge", 3},
                    {"kit", 1},
                    {"kitCd", 2},
                    {"squad", backend::bytesValue(squad)}};
    };
    struct Bad {
        const char* what;
        std::string squad;
    };
    // An evolution entry starts with the slot and has the number of evolutions as its fourth
    // value, followed by that many ids. Slot 11 lies outside 0 to 10, and a count of 3 with one id
    // is cut short. The 20 bytes of the first row end after two whole ids and one byte of the
    // third, and two stray bytes cannot form a value.
    const Bad bad[] = {
        {"truncated", friendlyBuffer().substr(0, 20)},
        {"stray bytes", friendlyBuffer() + std::string(2, '\0')},
        {"slot outside the squad", friendlyBuffer({11, 80, 1, 1, 1})},
        {"truncated evolution entry", friendlyBuffer({0, 80, 1, 3, 1})},
        {"unknown evolution", friendlyBuffer({0, 80, 1, 1, 999999})},
        {"evolution listed twice", friendlyBuffer({0, 80, 1, 2, 1, 1})},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(call("sendMatchPart", part(b.squad), bob).ok()) << b.what;
    EXPECT_FALSE(call("sendMatchPart", part(friendlyBuffer()), signIn("G:3", "Carol")).ok())
        << "not in the match";

    // The earlier refusals wrote nothing for Bob's side, so his first valid part is still
    // accepted.
    ASSERT_TRUE(call("sendMatchPart", part(friendlyBuffer()), bob).ok());
    const auto match = doc("FMatch/" + matchId);
    // The sender does not say which side he is. The server adds the number from the match, so
    // "nam" from Bob is stored as "nam2".
    EXPECT_EQ((*match)["nam2"], "Bob");
    EXPECT_FALSE(match->contains("nam1"));
    EXPECT_TRUE(match->contains("squad2"));
    EXPECT_FALSE(call("sendMatchPart", part(friendlyBuffer()), bob).ok()) << "a side is written once";
}

// The pro card (-1) plays as the server rates it: its rating goes into the match beside the squad
// under the side's keys, whatever the sender claims; without a pro player it is refused.
TEST_F(OnlineServerTest, AProCardGoesInWithTheServersRatingOfIt) {
    // The entry uses its own key names. They are mapped to the match's keys below, for example
    // "partsLong1" to "parts1" for side one.
    proEntries[ann] = Json{{"ovr", 61},          {"sho", 70},          {"colorsLong", "11"},
                           {"partsLong1", "12"}, {"partsLong2", "13"}, {"infosLong", "14"}};
    queue(ann, "respA");
    queue(bob, "respB");
    const auto matchId = (*doc("FResp/respA"))["matchId"].get<std::string>();
    auto part = [&](const std::string& name, const std::string& squad) {
        // The part claims a rating of 99 under side one's keys. The match must end up with the 61
        // and 70 of the entry instead.
        return Json{{"kind", "friendly"}, {"matchId", matchId},
                    {"nam", name},        {"squad", backend::bytesValue(squad)},
                    {"ovr1", 99},         {"sho1", 99}};
    };
    EXPECT_FALSE(call("sendMatchPart", part("Bob", friendlyBuffer({}, {-1})), bob).ok())
        << "Bob has no pro player";
    // The card stands in the first and third slots here, and a squad may hold it only once.
    EXPECT_FALSE(call("sendMatchPart", part("Ann", friendlyBuffer({}, {-1, 1001, -1})), ann).ok()) << "twice";

    ASSERT_TRUE(call("sendMatchPart", part("Ann", friendlyBuffer({}, {1000, -1})), ann).ok());
    ASSERT_TRUE(call("sendMatchPart", part("Bob", friendlyBuffer()), bob).ok());
    const auto match = *doc("FMatch/" + matchId);
    // For side one the two parts are "parts1" and "parts2", for side two "parts21" and "parts22".
    // The number after "parts" is therefore not the side in every key.
    const std::pair<const char*, Json> sideOne[] = {{"ovr1", 61},     {"sho1", 70},     {"colors1", "11"},
                                                    {"parts1", "12"}, {"parts2", "13"}, {"infos1", "14"}};
    for (const auto& [key, value] : sideOne)
        EXPECT_EQ(match.value(key, Json()), value) << key;
    // Bob sent a squad without the pro card, so none of side two's rating keys may appear.
    for (const char* key : {"ovr2", "sho2", "colors2", "parts21", "parts22", "infos2"})
        EXPECT_FALSE(match.contains(key)) << key;
}

} // namespace

#include "onlinefixture.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "proplayer/serverrules.h"
#include "server/serverconfig.h"

namespace {

// The standalone server checks a sent squad against the shipped catalogue it finds.
TEST(OnlineServerConfigTest, TheServerRefusesASquadOfUnknownCards) {
    backend::Backend server{""};
    backend::ServerConfig config;
    backend::installServerFunctions(server, config);
    const auto ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
    const auto bob = server.auth().signInWithGameCenter("G:2", "Bob")->uid;
    // Ann searches first, so she is side one and Bob side two, which the "ovr2" and "infos2"
    // checks below rely on.
    for (const auto& [uid, key] : {std::pair{ann, "a"}, std::pair{bob, "b"}})
        server.call("addToQueueFriendly", Json{{"responseKey", key}, {"version", 999}}, uid);
    const auto matchId = server.documents().get("FResp/a")->at("matchId").get<std::string>();

    auto& cat = test::OnlineCatalogues::shared();
    QByteArray bytes = *online::encodeFriendlySquad(*cat.friendlySquad("4-4-2", 0), {});
    auto part = [&](const QByteArray& b) {
        return Json{{"kind", "friendly"},
                    {"matchId", matchId},
                    {"nam", "Ann"},
                    {"squad", backend::bytesValue(b.toStdString())}};
    };
    QByteArray unknown = bytes;
    // The ids begin at byte 11 for "4-4-2", so this overwrites the first card with FB FB FB FB,
    // read as -67372037, which is no card of the catalogue.
    unknown.replace(11, 4, QByteArray(4, '\xFB'));
    EXPECT_FALSE(server.call("sendMatchPart", part(unknown), ann).ok());
    EXPECT_TRUE(server.call("sendMatchPart", part(bytes), ann).ok());

    // Bob's pro card in his fourth slot goes in as this server rates his stored pro player.
    proplayer::server::StoredProPlayer pro;
    pro.avatar = proplayer::ProPlayer::makeDefault(false)->serialize();
    server.documents().set("proPlayers/" + bob, proplayer::server::storedProPlayerJson(pro));
    QByteArray withPro = bytes;
    // The fourth id starts at byte 11 + 3 * 4 = 23. Four FF bytes are -1, the pro card.
    withPro.replace(11 + 3 * 4, 4, QByteArray(4, '\xFF'));
    auto bobs = part(withPro);
    bobs["nam"] = "Bob";
    ASSERT_TRUE(server.call("sendMatchPart", bobs, bob).ok());
    const auto match = server.documents().get("FMatch/" + matchId);
    // The part contains no rating at all, so 45 can only come from the server rating the stored
    // default pro player.
    EXPECT_EQ(match->value("ovr2", 0), 45);
    EXPECT_EQ(match->value("infos2", ""), std::to_string(pro.avatar.infosLong));
}

// The standalone server: a lone friendly search waits for a real player (no generated opponent),
// and an invitation hands back the stored pro player when the device's differs.
TEST(OnlineServerConfigTest, TheServerKeepsALoneSearchWaitingAndAnswersItsOwnProPlayer) {
    backend::Backend server{""};
    backend::ServerConfig config;
    backend::installServerFunctions(server, config);
    const auto ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
    ASSERT_TRUE(
        server.call("addToQueueFriendly", Json{{"responseKey", "a"}, {"version", 999}, {"ovr", 80}}, ann)
            .ok());
    // Runs the event loop for a while, so that an opponent generated with a delay would have time
    // to show up before the checks.
    QTest::qWait(300);
    EXPECT_FALSE(server.documents().get("FResp/a"));
    EXPECT_TRUE(server.documents().get("OnlineQueue/friendly/entries/" + ann));

    proplayer::server::StoredProPlayer pro;
    pro.points = 77;
    pro.avatar = proplayer::ProPlayer::makeDefault(false)->serialize();
    server.documents().set("proPlayers/" + ann, proplayer::server::storedProPlayerJson(pro));
    Json invite{{"code", "SBBBBB"}, {"responseKey", "inv"}, {"name", "Ann"}};
    invite.update(proplayer::server::storedProPlayerJson(pro));
    // Points and experience are taken out of the invitation, and the pro player must still count
    // as the same without them.
    invite.erase("points");
    invite.erase("exp");
    EXPECT_EQ(server.call("startPreInvitation", invite, ann).data()["res"], 0) << "the same pro player";
    invite["responseKey"] = "inv2";
    // One changed value is enough: the reply brings back the stored colours and also the 77 points
    // that the invitation did not carry.
    invite["colors"] = "5";
    const auto answer = server.call("startPreInvitation", invite, ann).data();
    EXPECT_EQ(answer["res"], -1);
    EXPECT_EQ(answer["points"], 77);
    EXPECT_EQ(answer["colors"], std::to_string(pro.avatar.colorsLong));
    EXPECT_EQ(answer["skillTree6"], 0);
}

} // namespace
