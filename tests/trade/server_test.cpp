// The server side of live trades: pairing, the inboxes, and the check that decides, from its own
// records, whether an exchange happened for both traders or for neither.
#include "testsupport.h"

#include "backend/backend.h"
#include "online/onlinefunctions.h"
#include "trade/tradefunctions.h"

#include <gtest/gtest.h>

#include <map>

using namespace zorv;
using backend::Json;

namespace {

// Fixture that runs the trade functions on a backend of its own, with a clock, a card catalogue
// and a market that the test controls. Members are public because the case tables below hold
// lambdas that reach them through a TradeServerTest reference, which protected access would not
// allow from a derived test class.
class TradeServerTest : public ::testing::Test {
public:
    // The option callbacks capture this and read now and listed at the time of each call, so a
    // test changes what the server sees by assigning to those members, without registering
    // anything again.
    void SetUp() override {
        trade::TradeServerOptions options;
        options.minVersion = 250;
        options.clock = [this] { return now; };
        options.overallOf = [](std::int64_t id) -> std::optional<std::int64_t> {
            // Card ids name their overall: 8501 is an 85, 9301 a 93; ids below 1000 do not exist.
            if (id < 1000) return std::nullopt;
            // Integer division drops the last two digits, so 8501, 8502 and 8599 are different
            // cards of the same overall 85. This lets a test declare several distinct cards at one
            // overall.
            return id / 100;
        };
        // Both the seller and the copy's identity must match, so a copy listed by one trader does
        // not block the other.
        options.listedOnMarket = [this](const std::string& uid, const std::string& guid) {
            return listed.count({uid, guid}) > 0;
        };
        trade::registerTradeFunctions(server, options);
        ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
        bob = server.auth().signInWithGameCenter("G:2", "Bob")->uid;
        eve = server.auth().signInWithGameCenter("G:3", "Eve")->uid;
    }

    // Returns the raw result, for tests that expect the call to fail. An empty uid stands for a
    // caller who is not signed in.
    backend::CallResult call(const std::string& name, const Json& payload, const std::string& uid) {
        return server.call(name, payload, uid);
    }
    // For calls that must succeed. A failure is recorded with the server's message and a null Json
    // is returned, so a caller that reads a field from it fails again further on; the first
    // message is the one to look at.
    Json ok(const std::string& name, const Json& payload, const std::string& uid) {
        const auto r = call(name, payload, uid);
        EXPECT_TRUE(r.ok()) << name << ": " << r.error().message;
        return r.ok() ? r.data() : Json();
    }

    // Ann and Bob queue and are paired; the trade id.
    std::string paired() {
        const auto a = ok("addToQueueTrade", {{"version", 251}, {"rand", 5}}, ann);
        const auto b = ok("addToQueueTrade", {{"version", 251}, {"rand", 6}}, bob);
        // Bob queues second, so his own response already names the match. The helper relies on
        // nobody else waiting in the queue: a trader left there by the test could be paired in
        // place of Ann or Bob.
        const auto response = server.documents().get("TResp3/" + a["responseKey"].get<std::string>());
        EXPECT_TRUE(response && response->contains("matchId"));
        return response ? (*response)["matchId"].get<std::string>() : std::string();
    }

    // One trader's declaration, seen from that trader: give and giveCoins leave him, get and
    // getCoins reach him. Two declarations mirror each other when one's give side equals the
    // other's get side. The tests fill it by position, so the order of the members matters; the
    // default balance of 200000 covers any offer up to the 100000 coin limit.
    struct Side {
        std::vector<std::int64_t> give, get;
        std::int64_t giveCoins = 0, getCoins = 0, balance = 200000;
        std::vector<std::string> guids;
    };
    // Sends a declaration and returns the server's check code. In the payload "coins" is the
    // balance, while "offerCoins" is what is given. The best overall is fixed at 89, held once,
    // and the cases about too many cards at the maximum depend on those two numbers.
    std::int64_t confirm(const std::string& trade, const std::string& uid, const Side& s) {
        return ok("confirmAndCheckTrade",
                  {{"tradeId", trade},
                   {"cardGuids", s.guids},
                   {"cardIds", s.give},
                   {"oppCardsIds", s.get},
                   {"coins", s.balance},
                   {"offerCoins", s.giveCoins},
                   {"oppCoins", s.getCoins},
                   {"bestOverall", 89},
                   {"howManyWithBestOverall", 1},
                   {"quickSellCoins", 0},
                   {"diff", 0},
                   {"rrr", false},
                   {"ppp", 100},
                   {"name", "x"}},
                  uid)["res"]
            .get<std::int64_t>();
    }
    // Asks as the given trader, because the server answers only the two who belong to the trade.
    std::string outcome(const std::string& trade, const std::string& uid) {
        return ok("getTradeOutcome", {{"tradeId", trade}}, uid)["outcome"].get<std::string>();
    }

    backend::Backend server{""};
    // Moves only when a test moves it. It is not reset between the cases of one test, so later
    // trades start from the advanced time.
    std::int64_t now = 1000;
    std::set<std::pair<std::string, std::string>> listed; // seller, market identity
    std::string ann, bob, eve;
};

TEST_F(TradeServerTest, QueuePairsTwoTradersWithEachOthersLevel) {
    // Only Ann gets a level record. Bob has none, and Ann's response below must then show level 0
    // for him.
    server.documents().set("TradeLevels/" + ann, Json{{"level", 4}});
    const auto a = ok("addToQueueTrade", {{"version", 251}, {"rand", 1}}, ann);
    // Queueing again never pairs a player with itself.
    const auto again = ok("addToQueueTrade", {{"version", 251}, {"rand", 1}}, ann);
    EXPECT_FALSE(
        server.documents().get("TResp3/" + again["responseKey"].get<std::string>())->contains("matchId"));
    const auto b = ok("addToQueueTrade", {{"version", 251}, {"rand", 2}}, bob);
    const auto bobs = *server.documents().get("TResp3/" + b["responseKey"].get<std::string>());
    // Read only after Bob has queued, since his call is what fills in Ann's waiting response. The
    // key comes from her second queueing, the entry that is live by then.
    const auto anns = *server.documents().get("TResp3/" + again["responseKey"].get<std::string>());
    EXPECT_EQ(bobs["uid"], ann);
    EXPECT_EQ(bobs["tradeLevel"], 4);
    EXPECT_EQ(anns["uid"], bob);
    EXPECT_EQ(anns["tradeLevel"], 0);
    EXPECT_EQ(anns["matchId"], bobs["matchId"]);
    (void)a;
}

TEST_F(TradeServerTest, GatesAndCancelling) {
    // Version 249 is under the minimum of 250. The server reports this as an answered call with
    // res 2, not as an error, so ok() is the right helper here.
    EXPECT_EQ(ok("addToQueueTrade", {{"version", 249}, {"rand", 1}}, ann)["res"], 2);
    EXPECT_FALSE(call("addToQueueTrade", {{"version", 251}}, "").ok());
    const auto a = ok("addToQueueTrade", {{"version", 251}, {"rand", 1}}, ann);
    const std::string key = a["responseKey"];
    // Another player cannot take Ann out of the queue or remove her response.
    EXPECT_FALSE(ok("cancelAddToQueueTrade", {{"response", key}, {"rand", 1}}, bob)["removed"].get<bool>());
    // Bob's attempt must leave the document as well as answer false; otherwise Ann would wait on a
    // response that no longer exists.
    EXPECT_TRUE(server.documents().get("TResp3/" + key));
    EXPECT_TRUE(ok("cancelAddToQueueTrade", {{"response", key}, {"rand", 1}}, ann)["removed"].get<bool>());
    EXPECT_FALSE(server.documents().get("TResp3/" + key));
    // Bob finds nobody now.
    const auto b = ok("addToQueueTrade", {{"version", 251}, {"rand", 2}}, bob);
    // A response document is created even when nobody is waiting. The missing matchId is what
    // tells a queued player from a paired one.
    EXPECT_FALSE(
        server.documents().get("TResp3/" + b["responseKey"].get<std::string>())->contains("matchId"));
}

TEST_F(TradeServerTest, InvitationByCodeIsAcceptedOnceFromTheServersOwnCodeRecord) {
    // The binding is kept in both directions, code to owner and owner to code. The second record
    // lets the server find Bob's invitations from his sign-in alone.
    server.documents().set("InviteCodes/BOBCD1", Json{{"uid", bob}});
    server.documents().set("InviteOwners/" + bob, Json{{"code", "BOBCD1"}});
    ok("addTradeInvitation",
       {{"code", "BOBCD1"}, {"uid2", eve}, {"name", "Ann"}, {"badgeId", 3}, {"version", 251}}, ann);
    const auto invitation = server.documents().get("Invitations/BOBCD1/Trades/" + ann);
    ASSERT_TRUE(invitation);
    EXPECT_EQ((*invitation)["uid"], ann); // the sign-in, not "uid2"
    // Eve holds no such invitation whatever code she names.
    EXPECT_FALSE(call("acceptTradeInvitation", {{"uid1", ann}, {"code", "BOBCD1"}}, eve).ok());
    // The code sent here is wrong and the acceptance still succeeds, because the server looks up
    // Bob's own code instead of using the one in the payload.
    EXPECT_EQ(ok("acceptTradeInvitation", {{"uid1", ann}, {"code", "x"}}, bob)["res"], 0);
    EXPECT_FALSE(server.documents().get("Invitations/BOBCD1/Trades/" + ann));
    // The first acceptance removed the invitation, so a repeat is answered with res 3 and cannot
    // open a second trade.
    EXPECT_EQ(ok("acceptTradeInvitation", {{"uid1", ann}}, bob)["res"], 3);
}

// A friend invited by a code he has not bound yet (he never opened his invitations) still gets
// the invitation once he binds it, and may then read it and say no.
TEST_F(TradeServerTest, ATradeInvitationToACodeBoundLaterReachesItsOwner) {
    // SetUp registers the trade functions only, so the online functions must be added before the
    // first call that needs them.
    online::registerOnlineFunctions(server);
    ok("addTradeInvitation", {{"code", "SBCDF2"}, {"name", "Ann"}, {"badgeId", 3}, {"version", 251}}, ann);
    const std::string path = "Invitations/SBCDF2/Trades/" + ann;
    // clientGet applies the access rules of a client, unlike documents().get, which reads the
    // store directly. The refusal therefore shows that Bob may not read the invitation yet, not
    // that it is absent.
    EXPECT_FALSE(server.clientGet(bob, path).ok());
    EXPECT_EQ(ok("claimInviteCode", {{"code", "SBCDF2"}}, bob)["code"], "SBCDF2");
    EXPECT_TRUE(server.clientGet(bob, path).ok());
    EXPECT_FALSE(server.clientGet(eve, path).ok());
    ok("rejectInvitation", {{"uid", ann}, {"kind", "Trades"}}, bob);
    EXPECT_FALSE(server.documents().get(path));
}

TEST_F(TradeServerTest, InboxesTakeTheGreetingFirstAndOnlyFromTheOtherTrader) {
    const auto trade = paired();
    const Json hello{
        {"name", "Ann"}, {"badgeId", 2}, {"wishlist", {8501}}, {"opponentUid", bob}, {"tradeKey", trade}};
    const Json message{{"tradeKey", trade}, {"m", {88, 0, 0, 0, 8501, 7}}};
    EXPECT_FALSE(call("sendTradeMessage", message, ann).ok()) << "a message before the greeting";
    EXPECT_FALSE(call("sendHelloMessage", hello, eve).ok()) << "a stranger";
    ok("sendHelloMessage", hello, ann);
    EXPECT_FALSE(call("sendHelloMessage", hello, ann).ok()) << "a second greeting";
    ok("sendTradeMessage", message, ann);
    ok("sendTradeMessage", {{"tradeKey", trade}, {"m", {65, 0, 0, 0}}}, ann);
    for (const Json& bad :
         {Json{{"tradeKey", trade}, {"m", {88, -1, 0, 0}}}, Json{{"tradeKey", trade}, {"m", {88, 0}}},
          Json{{"tradeKey", trade}, {"m", std::vector<int>(15, 1)}}})
        EXPECT_FALSE(call("sendTradeMessage", bad, ann).ok()) << bad.dump();

    // An inbox is named after its reader: what Ann sends is stored under Bob's uid.
    const std::string inbox = "Trade3/" + trade + "/" + bob;
    auto docs = server.documents().list(inbox);
    // The listing's order is not relied on; seq gives the order of sending.
    std::sort(docs.begin(), docs.end(),
              [](const auto& x, const auto& y) { return x.data["seq"] < y.data["seq"]; });
    // One greeting and two messages. The six refused calls above must have stored nothing.
    ASSERT_EQ(docs.size(), 3u);
    EXPECT_EQ(docs[0].data["name"], "Ann");
    EXPECT_EQ(docs[1].data["m"][0], 88);
    EXPECT_EQ(docs[2].data["m"][0], 65);
    // Bob reads his inbox; Ann cannot, and no client writes into it.
    EXPECT_TRUE(server.clientGet(bob, docs[0].path).ok());
    EXPECT_FALSE(server.clientGet(ann, docs[0].path).ok());
    // Naming both traders in the document does not help: messages enter an inbox through the
    // server functions, which check the sender and the numbers.
    EXPECT_FALSE(server.clientAdd(ann, inbox, Json{{"m", {67, 0, 0, 0}}, {"players", {ann, bob}}}).ok());
}

// Every way the two checks can meet: the trade ends completed for both or failed for both.
TEST_F(TradeServerTest, EveryInterleavingEndsWithBothHalvesOrNone) {
    const Side annSide{{8501, 8602}, {8703}, 500, 2000};
    // The exact mirror of annSide, except that the two cards are listed in the other order. The
    // first case passes with it, so the comparison must not depend on order.
    const Side bobSide{{8703}, {8602, 8501}, 2000, 500};
    // run plays one meeting of the two checks on a fresh trade; outcome is what both traders must
    // then read from the server.
    struct Case {
        const char* name;
        std::function<void(TradeServerTest&, const std::string&)> run;
        std::string outcome;
    };
    const std::vector<Case> cases{
        {"both mirror",
         [&](TradeServerTest& t, const std::string& id) {
             EXPECT_EQ(t.confirm(id, t.ann, annSide), trade::check::kFirst);
             EXPECT_EQ(t.confirm(id, t.bob, bobSide), trade::check::kPassed);
             // A repeated check learns the result and settles nothing again.
             EXPECT_EQ(t.confirm(id, t.ann, annSide), trade::check::kPassed);
         },
         "completed"},
        {"coins differ",
         [&](TradeServerTest& t, const std::string& id) {
             t.confirm(id, t.ann, annSide);
             Side greedy = bobSide;
             // Ann declared that she gives 500, so a Bob who expects 5000 does not mirror her.
             greedy.getCoins = 5000;
             EXPECT_EQ(t.confirm(id, t.bob, greedy), trade::check::kMismatch);
         },
         "failed"},
        {"cards differ",
         [&](TradeServerTest& t, const std::string& id) {
             t.confirm(id, t.ann, annSide);
             EXPECT_EQ(t.confirm(id, t.bob, Side{{8703}, {8501}, 2000, 500}), trade::check::kMismatch);
         },
         "failed"},
        {"the second never checks (left or killed)",
         [&](TradeServerTest& t, const std::string& id) {
             t.confirm(id, t.ann, annSide);
             EXPECT_EQ(t.outcome(id, t.ann), "pending");
             // Nobody calls the server in between: the pending trade has to turn into a failed one
             // when its outcome is next asked for.
             t.now += 121;
         },
         "failed"},
        {"the second checks too late",
         [&](TradeServerTest& t, const std::string& id) {
             t.confirm(id, t.ann, annSide);
             t.now += 121;
             // The same declaration passes in the first case, so only the elapsed time can be the
             // reason for the mismatch.
             EXPECT_EQ(t.confirm(id, t.bob, bobSide), trade::check::kMismatch);
         },
         "failed"},
        {"nobody checks, then a restart asks", [&](TradeServerTest& t, const std::string&) { t.now += 241; },
         "failed"},
        {"the first side's card is on the market",
         [&](TradeServerTest& t, const std::string& id) {
             t.listed.insert({t.ann, "COPY-8602"});
             auto listedSide = annSide;
             listedSide.guids = {"COPY-8602"};
             EXPECT_EQ(t.confirm(id, t.ann, listedSide), trade::check::kOnMarket);
             // Ann's refused check has already settled the trade as failed, so even Bob's exact
             // mirror cannot complete it.
             EXPECT_EQ(t.confirm(id, t.bob, bobSide), trade::check::kMismatch);
         },
         "failed"},
        {"a card above the cap",
         [&](TradeServerTest& t, const std::string& id) {
             EXPECT_EQ(t.confirm(id, t.ann, Side{{9101}, {8703}, 0, 0}), trade::check::kRefused);
             EXPECT_EQ(t.confirm(id, t.bob, Side{{8703}, {9101}, 0, 0}), trade::check::kMismatch);
         },
         "failed"},
    };
    for (const auto& c : cases) {
        // Each case gets its own trade, but the level records are shared, which is why the counts
        // after the loop cover all the cases together.
        const auto id = paired();
        c.run(*this, id);
        EXPECT_EQ(outcome(id, ann), c.outcome) << c.name;
        EXPECT_EQ(outcome(id, bob), c.outcome) << c.name;
    }
    // Only the one completed trade counted, once for each trader.
    EXPECT_EQ((*server.documents().get("TradeLevels/" + ann))["trades"], 1);
    EXPECT_EQ((*server.documents().get("TradeLevels/" + bob))["trades"], 1);
    // And it is one step of each trader's level task, which the repeated check did not count again.
    EXPECT_EQ(ok("getTradeLevel", Json::object(), ann)["taskCount"], 1);
    EXPECT_EQ(ok("getTradeLevel", Json::object(), bob)["taskCount"], 1);
}

// A first declaration whose lists the record holds in another form (a damaged or older record)
// mirrors nothing: the second check is answered as a mismatch and the trade fails for both,
// instead of the check failing and the trade hanging until it lapses.
TEST_F(TradeServerTest, AFirstDeclarationHeldInAnotherFormMirrorsNothing) {
    const Side annSide{{8501}, {8703}, 500, 2000};
    const Side bobSide{{8703}, {8501}, 2000, 500};
    struct Case {
        const char* name;
        const char* field;
        Json held;
    };
    const std::vector<Case> cases{
        {"the cards given as a text", "give", "8501"},
        {"a card taken as a text", "get", Json::array({"8703"})},
    };
    for (const auto& c : cases) {
        const auto id = paired();
        ASSERT_EQ(confirm(id, ann, annSide), trade::check::kFirst) << c.name;
        auto match = server.documents().get("TMatch/" + id).value_or(Json::object());
        // Only one field changes form while its content still names the same card, so the mismatch
        // comes from the form alone.
        match["check"][c.field] = c.held;
        server.documents().set("TMatch/" + id, match);
        EXPECT_EQ(confirm(id, bob, bobSide), trade::check::kMismatch) << c.name;
        EXPECT_EQ(outcome(id, ann), "failed") << c.name;
        EXPECT_EQ(outcome(id, bob), "failed") << c.name;
    }
}

TEST_F(TradeServerTest, TheOutcomeIsReadFromTheServersRecordFromEachSide) {
    const auto id = paired();
    confirm(id, ann, {{8501}, {8703, 8704}, 500, 2000});
    confirm(id, bob, {{8704, 8703}, {8501}, 2000, 500});
    const auto bobs = ok("getTradeOutcome", {{"tradeId", id}}, bob);
    // Bob declared 8704 before 8703, so the expected list does not follow his order. Cards and
    // coins are still told from the asker's side: his own gifts come under "cardIds" and
    // "offerCoins".
    EXPECT_EQ(bobs["cardIds"], Json({8703, 8704}));
    EXPECT_EQ(bobs["oppCardsIds"], Json({8501}));
    EXPECT_EQ(bobs["offerCoins"], 2000);
    EXPECT_EQ(bobs["oppCoins"], 500);
    EXPECT_FALSE(call("getTradeOutcome", {{"tradeId", id}}, eve).ok());
    EXPECT_FALSE(call("confirmAndCheckTrade", {{"tradeId", id}}, eve).ok());
}

// Each case sends only Ann's declaration, so kFirst means that it was accepted and waits for
// Bob's, not that a trade was completed.
TEST_F(TradeServerTest, DeclarationsAreCheckedAgainstCoinsCapsAndTheBestOverall) {
    struct Case {
        const char* name;
        Side side;
        std::int64_t level;
        std::int64_t res;
    };
    // The coin rows separate two limits. 100001 is refused although the balance is 200000, so the
    // fixed maximum decides; 600 is far below that maximum and is refused because the balance is
    // 500.
    const std::vector<Case> cases{
        {"100000 coins", {{}, {}, 100000, 0, 100000}, 0, trade::check::kFirst},
        {"100001 coins", {{}, {}, 100001, 0, 200000}, 0, trade::check::kRefused},
        {"more than the balance", {{}, {}, 600, 0, 500}, 0, trade::check::kRefused},
        {"negative coins", {{}, {}, -5, 0}, 0, trade::check::kRefused},
        {"unknown card", {{12}, {}, 0, 0}, 0, trade::check::kRefused},
        {"six cards", {{8501, 8501, 8501, 8501, 8501, 8501}, {}, 0, 0}, 0, trade::check::kRefused},
        {"a 91 below level 7", {{9101}, {}, 0, 0}, 0, trade::check::kRefused},
        {"a 91 at level 7 for both", {{9101}, {}, 0, 0}, 7, trade::check::kFirst},
        // Best 89 held once: three more 89s make four.
        {"three at the best overall", {{}, {8901, 8902, 8903}, 0, 0}, 0, trade::check::kTooManyAtMaximum},
        {"two at the best overall", {{}, {8901, 8902}, 0, 0}, 0, trade::check::kFirst},
    };
    for (const auto& c : cases) {
        // Both traders get the same level before the trade is made, so these rows say nothing
        // about traders of unequal level.
        server.documents().set("TradeLevels/" + ann, Json{{"level", c.level}});
        server.documents().set("TradeLevels/" + bob, Json{{"level", c.level}});
        EXPECT_EQ(confirm(paired(), ann, c.side), c.res) << c.name;
    }
}

TEST(TradeMaxima, FollowTheTraderLevel) {
    // Columns are level, trade maximum and market maximum. From level 1 on, the market values in
    // these rows equal the level plus 84, as in 2 giving 86 and 9 giving 93. The trade maximum
    // stays at 90 until the market's passes it at level 7, and from there the two are equal.
    const std::vector<std::tuple<int, int, int>> levels{{0, 90, 85}, {1, 90, 85}, {2, 90, 86}, {6, 90, 90},
                                                        {7, 91, 91}, {9, 93, 93}, {11, 95, 95}};
    for (const auto& [level, trade, market] : levels) {
        EXPECT_EQ(trade::tradeMaximum(level), trade) << level;
        EXPECT_EQ(trade::marketMaximum(level), market) << level;
    }
}

} // namespace
