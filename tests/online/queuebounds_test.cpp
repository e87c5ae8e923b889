// What one client can make the online queues keep for him, on every host: however many answers he
// leaves unread and invitations he leaves waiting, he holds a few response keys, and a search
// reads as much as his first ones did.
#include "testsupport.h"

#include "backend/pgstore.h"
#include "contracthosts.h"
#include "online/onlinecloud.h"
#include "online/onlinefunctions.h"

#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace zorv;
using backend::Json;
using test::Host;

namespace {

class QueueBounds : public test::HostUnderTest {
protected:
    QueueBounds()
        : HostUnderTest("qb") {}

    void SetUp() override {
        documentReads = std::make_shared<std::atomic<long>>(0);
        everyCallSucceeds = true;
        if (!install([this](backend::Backend& b) {
                online::registerOnlineFunctions(b, {});
                // Busy for its first two calls, as a search whose turn stayed held.
                b.functions().add("busyTwice", [this](const Json&, const backend::CallerContext&) {
                    return ++busyCalls <= 2
                               ? backend::CallResult::failure(backend::errc::unavailable, "UNAVAILABLE")
                               : backend::CallResult::success(Json{{"res", 0}});
                });
            }))
            return;
        // One client, two accounts of its own that it pairs with each other.
        device = client();
        ann = signIn(*device, QStringLiteral("G:ann"));
        bob = signIn(*device, QStringLiteral("G:bob"));
        ASSERT_FALSE(ann.isEmpty() || bob.isEmpty());
    }

    // The documents a call made the store read.
    long readsOf(const QString& uid, const char* function, const Json& payload) {
        const long before = *documentReads;
        const Json answer = call(*device, uid, QString::fromLatin1(function), payload);
        EXPECT_EQ(answer.value("res", -1), 0) << function;
        return *documentReads - before;
    }

    std::optional<Json> doc(const std::string& path) {
        return host->project(project.toStdString()).documents().get(path);
    }

    std::size_t held(const std::string& responses, const QString& uid) {
        const auto list = doc(responses + "Held/" + uid.toStdString());
        return list ? list->value("keys", Json::object()).size() : 0;
    }

    // The documents of `collection` bound to `uid` (a key's binding names him in "uid").
    std::size_t boundTo(const std::string& collection, const QString& uid) {
        std::size_t count = 0;
        for (const auto& d : host->project(project.toStdString()).documents().list(collection))
            count += d.data.value("uid", std::string()) == uid.toStdString() ? 1 : 0;
        return count;
    }

    // The answers of `collection` that are his to read (his alone in "players").
    std::size_t answersFor(const std::string& collection, const QString& uid) {
        std::size_t count = 0;
        for (const auto& d : host->project(project.toStdString()).documents().list(collection))
            count += d.data.value("players", Json::array()) == Json::array({uid.toStdString()}) ? 1 : 0;
        return count;
    }

    std::unique_ptr<cloud::Transport> device;
    QString ann, bob;
    std::atomic<int> busyCalls{0};
};

// "A few" for a player: what a device that reads its answers needs, and far from what 1,000 make.
constexpr std::size_t kFew = 8;

// 1,000 answers left unread (500 pairings of the two accounts) on each queue: the lists stay short,
// the bindings and answers kept are a few, and the last search reads what the 20th did.
TEST_P(QueueBounds, AnswersLeftUnreadKeepAFewKeysAndASearchReadsNoMoreThanTheFirstOnes) {
    struct Queue {
        const char* function;
        std::string responses;
    };
    for (const Queue& queue : {Queue{"addToQueueFriendly", "FResp"}, Queue{"addToQueryDraft", "DResp"}}) {
        SCOPED_TRACE(queue.function);
        constexpr int kPairings = 500;
        long early = 0, late = 0;
        for (int i = 0; i < kPairings; ++i) {
            const std::string n = std::to_string(i);
            const long reads = readsOf(ann, queue.function, Json{{"responseKey", "a" + n}, {"version", 999}});
            (void)readsOf(bob, queue.function, Json{{"responseKey", "b" + n}, {"version", 999}});
            if (i == 20) early = reads;
            if (i == kPairings - 1) late = reads;
            if (HasFailure()) return;
        }
        ASSERT_TRUE(doc(queue.responses + "/a499")) << "the last pairing is answered";
        EXPECT_EQ(doc(queue.responses + "/a499")->value("uid", std::string()), bob.toStdString());
        EXPECT_LE(late, early + 2) << "the 500th search reads what the 20th did";
        const auto list = doc(queue.responses + "Held/" + ann.toStdString());
        ASSERT_TRUE(list);
        EXPECT_TRUE((*list)["keys"].contains("a498")) << "the newest answers are the ones kept";
        for (const QString& uid : {ann, bob}) {
            EXPECT_LE(held(queue.responses, uid), kFew);
            EXPECT_LE(boundTo(queue.responses + "Keys", uid), kFew) << "keys bound to him";
            EXPECT_LE(answersFor(queue.responses, uid), kFew) << "answers kept for him";
        }
    }
}

// 500 invitations left waiting, each to another code: the oldest are withdrawn as new ones come,
// the newest still waits on its key, and an invitation costs what the 20th did.
TEST_P(QueueBounds, InvitationsLeftWaitingKeepAFewAndAnInvitationReadsNoMoreThanTheFirstOnes) {
    constexpr int kInvitations = 500;
    const auto code = [](int i) {
        const std::string digits = std::to_string(i);
        return "Q" + std::string(5 - std::min<std::size_t>(5, digits.size()), '0') + digits;
    };
    const auto invitation = [&](int i) {
        return "Invitations/" + code(i) + "/Friendly/" + ann.toStdString();
    };
    long early = 0, late = 0;
    for (int i = 0; i < kInvitations; ++i) {
        const long reads = readsOf(ann, "startPreInvitation",
                                   Json{{"code", code(i)}, {"responseKey", "i" + std::to_string(i)}});
        if (i == 20) early = reads;
        if (i == kInvitations - 1) late = reads;
        if (HasFailure()) return;
    }
    EXPECT_LE(late, early + 2);
    EXPECT_LE(held("FResp", ann), kFew);
    EXPECT_LE(boundTo("FRespKeys", ann), kFew);
    int waiting = 0;
    for (int i = 0; i < kInvitations; ++i)
        waiting += doc(invitation(i)) ? 1 : 0;
    EXPECT_LE(waiting, int(kFew));
    ASSERT_TRUE(doc(invitation(kInvitations - 1))) << "the newest invitation waits";
    EXPECT_EQ(doc(invitation(kInvitations - 1))->value("responseKey", std::string()), "i499");
    EXPECT_FALSE(doc(invitation(0))) << "the oldest was withdrawn";
    // The newest one is still his to be answered on: nobody else may name its key.
    const QString carol = signIn(*device, QStringLiteral("G:carol"));
    everyCallSucceeds = false;
    EXPECT_TRUE(call(*device, carol, QStringLiteral("startPreInvitation"),
                     Json{{"code", code(0)}, {"responseKey", "i499"}})
                    .is_null());
}

// A call answered "unavailable" ran nothing: the game sends it again a few times, a moment apart,
// before it shows the player an error.
TEST_P(QueueBounds, TheGameSendsACallAnsweredUnavailableAgain) {
    online::TransportOnlineCloud cloud([this]() -> cloud::Transport& { return *device; }, project,
                                       [this](online::OnlineCloud::SignedIn done) { done(ann); });
    cloud.signIn([](const std::optional<QString>&) {});
    std::optional<std::optional<Json>> answer;
    cloud.call(QStringLiteral("busyTwice"), Json::object(),
               [&](const std::optional<Json>& a) { answer = a; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 5000));
    EXPECT_TRUE(answer->has_value()) << "answered on its third try";
    EXPECT_EQ(busyCalls, 3);
}

// The modes make a client for one call and let it go at once: the call is still sent again and
// ends in its answer, and one that stays unavailable ends in nothing.
TEST_P(QueueBounds, ACallOfAClientLetGoAtOnceIsSentAgainAndEnds) {
    for (const bool everBusy : {false, true}) {
        SCOPED_TRACE(everBusy ? "always busy" : "busy twice");
        busyCalls = everBusy ? -100 : 0;
        auto cloud = std::make_shared<online::TransportOnlineCloud>(
            [this]() -> cloud::Transport& { return *device; }, project,
            [this](online::OnlineCloud::SignedIn done) { done(ann); });
        cloud->signIn([](const std::optional<QString>&) {});
        std::optional<std::optional<Json>> answer;
        cloud->call(QStringLiteral("busyTwice"), Json::object(),
                    [&](const std::optional<Json>& a) { answer = a; });
        cloud.reset();
        ASSERT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 30000)) << "the call never ended";
        EXPECT_EQ(answer->has_value(), !everBusy);
        EXPECT_EQ(busyCalls, everBusy ? -100 + online::TransportOnlineCloud::kTries : 3);
    }
}

// A cancel does not wait for a pairing that is taking the player at that moment (a caller's, or
// the sweep's over the whole queue): it is answered at once, and the player is paired by that
// pairing, both sides told, or by nobody afterwards.
TEST_P(QueueBounds, ACancelMeetingAPairingLeavesThePlayerPairedAndToldOrNeverPaired) {
    auto carolsDevice = client();
    auto davesDevice = client();
    const QString carol = signIn(*carolsDevice, QStringLiteral("G:carol"));
    const QString dave = signIn(*davesDevice, QStringLiteral("G:dave"));
    ASSERT_FALSE(carol.isEmpty() || dave.isEmpty());
    const std::string annsEntry = "OnlineQueue/friendly/entries/" + ann.toStdString();
    const auto search = [](const std::string& key) { return Json{{"responseKey", key}, {"version", 999}}; };
    const auto cancelOf = [](const std::string& key) { return Json{{"responseKey", key}}; };
    const auto uidIn = [this](const std::string& path) {
        const auto answer = doc(path);
        return answer ? answer->value("uid", std::string()) : std::string();
    };

    // Carol's search races Ann's cancel, each round sent first by turns; Dave searches after them.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        const std::string a = "a" + std::to_string(round), c = "c" + std::to_string(round),
                          d = "d" + std::to_string(round);
        call(*device, ann, QStringLiteral("addToQueueFriendly"), search(a));
        std::optional<backend::CallResult> searched, cancelled;
        const auto carolSearches = [&] {
            carolsDevice->callFunction(project, {}, QStringLiteral("addToQueueFriendly"), search(c), carol,
                                       [&](const backend::CallResult& r) { searched = r; });
        };
        if (round % 2 == 0) carolSearches();
        device->callFunction(project, {}, QStringLiteral("cancelAddToQueueFriendly"), cancelOf(a), ann,
                             [&](const backend::CallResult& r) { cancelled = r; });
        if (round % 2 == 1) carolSearches();
        ASSERT_TRUE(QTest::qWaitFor([&] { return searched && cancelled; }, 5000));
        ASSERT_TRUE(searched->ok() && cancelled->ok());
        if (doc("FResp/" + a)) {
            EXPECT_EQ(uidIn("FResp/" + a), carol.toStdString());
            EXPECT_EQ(uidIn("FResp/" + c), ann.toStdString()) << "both sides are told";
        } else {
            EXPECT_FALSE(doc("FResp/" + c));
            call(*carolsDevice, carol, QStringLiteral("cancelAddToQueueFriendly"), cancelOf(c));
        }
        call(*davesDevice, dave, QStringLiteral("addToQueueFriendly"), search(d));
        EXPECT_NE(uidIn("FResp/" + d), ann.toStdString()) << "a cancelled search is never paired";
        call(*davesDevice, dave, QStringLiteral("cancelAddToQueueFriendly"), cancelOf(d));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !doc(annsEntry); }, 5000)) << "nothing of hers waits";
    }

    if (GetParam() != Host::ServerPostgres) return;
    // A pairing holds Ann's entry: her cancel is answered meanwhile, and the entry is nobody's to
    // pair once it lets go.
    call(*device, ann, QStringLiteral("addToQueueFriendly"), search("held"));
    backend::PgStore pairing(test::sharedCluster().connection().toStdString(), project.toStdString());
    pairing.begin();
    pairing.orderByLocks();
    ASSERT_TRUE(pairing.tryLockKey("online:friendly:" + ann.toStdString()));
    const Json answer = call(*device, ann, QStringLiteral("cancelAddToQueueFriendly"), cancelOf("held"));
    EXPECT_EQ(answer.value("removed", true), false) << "the pairing has it";
    pairing.rollback();
    call(*davesDevice, dave, QStringLiteral("addToQueueFriendly"), search("afterHeld"));
    EXPECT_FALSE(doc("FResp/held"));
    EXPECT_FALSE(doc("FResp/afterHeld"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !doc(annsEntry); }, 5000)) << "dropped, not paired";
    EXPECT_FALSE(doc("FRespKeys/held")) << "and its key let go";
}

INSTANTIATE_TEST_SUITE_P(Hosts, QueueBounds, test::kEveryHost, test::HostName{});

} // namespace
