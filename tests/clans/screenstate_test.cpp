// The clan screens' state and the dialogs' actions over a hand-answered transport.
#include "faketransport.h"

#include "base/dateutils.h"
#include "base/localization.h"
#include "cardviews/cardsource.h"
#include "clans/clandisplay.h"
#include "clans/clanmessages.h"
#include "clanscreens.h"
#include "proplayer/proplayerclancache.h"
#include "storage/stateservice.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// Expected texts go through the same localization table as the code under test, so the checks
// compare keys and don't break when a wording changes.
QString text(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}
// The code is converted to qlonglong before it enters the QVariant, because std::int64_t is a
// plain long on some platforms and a QVariant keeps the exact type it was given.
QString unknown(std::int64_t code) {
    return ClanToast{"clan_unknown_error", {QVariant::fromValue<qlonglong>(code)}}.text();
}

// Builds one entry of a clan's member list. The login is the id with an "n" before it, so member
// "b" is called "nb", which the card test relies on. The me flag marks the entry of the player
// looking at the screen, and the zero dates stand for a record that was never stamped.
Json member(const std::string& id, int role, bool me = false) {
    return Json{{"lgn", "n" + id},     {"memberId", id}, {"role", role}, {"joinDate", 0}, {"donated", 0},
                {"lastActiveDate", 0}, {"wins", 0},      {"scored", 0},  {"diff", 0},     {"me", me}};
}

// Replaces both lists of the minimal clan as a whole, so a call without the second argument gives
// a clan with no pro players. The other fields stay those of minimalClan(), and that is why the
// tests can count on the clan id "K".
Json clanWith(Json members, Json pros = Json::array()) {
    auto c = minimalClan();
    c["members"] = std::move(members);
    c["proPlayers"] = std::move(pros);
    return c;
}

// GoogleTest builds a new fixture for each test, so the requests sent, the watches and the summary
// start out fresh and no test depends on another having run.
class ClanScreens : public ::testing::Test {
protected:
    // Declared before the engine because members are initialized in declaration order and the
    // engine's initializer uses this pointer. The test keeps its own share to read what was sent
    // and to give the answers.
    std::shared_ptr<FakeTransport> transport = std::make_shared<FakeTransport>();
    // The clan objects the tests make under it call the fake.
    FakeTransportEngine engine{transport};
    // The game's own-clan summary, as the screens are handed it.
    proplayer::ProPlayerClanCache clanCache;
};

// The clan shown follows its stored record: a change of the clan's figures in place, a new
// member through one quiet reading of the clan (for his pro player), a removal with a notice.
TEST_F(ClanScreens, TheShownClanFollowsItsRecordAndARemovalIsTold) {
    // The 300 points here are what myPointsToDonate() must still return after a record without pro
    // players has come in.
    const Json pro{{"memberId", "me"},  {"ovr", 70},        {"colorsLong", "0"}, {"partsLong1", "0"},
                   {"partsLong2", "0"}, {"infosLong", "0"}, {"points", 300}};
    // The model gets only the parent object from the engine, and its requests reach the fake
    // transport through that.
    MainClanObservableObject model{engine.parent()};
    model.loadMyClan();
    transport->answer(Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 3, true)}), {pro})}});
    ASSERT_TRUE(model.inClan());
    ASSERT_EQ(transport->watches.count("K"), 1u) << "the clan is watched once it is shown";
    // The pointer is kept to prove identity later: updates have to change this very object, since
    // a replacement would leave whoever holds the old one with stale figures.
    Clan* shown = model.clan();
    // Emptied here so that the checks below count only the requests caused by the records, not the
    // first lookup.
    transport->sent.clear();

    // This record lists the same single member but no pro players. The clan points must be taken
    // from it, while the pro players from the last full answer must survive it.
    auto richer = clanWith(Json::array({member("me", 3, true)}));
    richer["clanPoints"] = 777;
    transport->record("K", richer);
    EXPECT_TRUE(transport->sent.empty()) << "the same members: nothing to ask";
    EXPECT_EQ(model.clan(), shown);
    EXPECT_EQ(shown->clanPoints(), 777);
    EXPECT_EQ(model.myPointsToDonate(), 300) << "the pro players of the last answer stay";

    // Member "b" is new, so the record alone is not enough: his pro player comes only with a full
    // answer, and one getMyClan is expected.
    const Json two = Json::array({member("me", 3, true), member("b", 0)});
    transport->record("K", clanWith(two));
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent.back().name, "getMyClan");
    EXPECT_FALSE(model.inProgress()) << "the screens stay while the clan is read again";
    transport->answer(Json{{"res", 0}, {"clan", clanWith(two, {pro})}});
    EXPECT_EQ(model.clan(), shown);
    EXPECT_EQ(shown->players().size(), 2u);

    // While the clan is being read anyway, a change of members asks for nothing more, and the
    // reading ends.
    transport->sent.clear();
    model.loadMyClan();
    // The record lists one member where the clan shown has two, which would normally cause a
    // reading. The lookup started on the line above is still unanswered, so the count of requests
    // must stay at one.
    transport->record("K", clanWith(Json::array({member("me", 3, true)})));
    ASSERT_EQ(transport->sent.size(), 1u);
    transport->answer(Json{{"res", 0}, {"clan", clanWith(two, {pro})}});
    EXPECT_FALSE(model.inProgress());

    // The leader removed the player: the record is no longer the player's to read.
    transport->sent.clear();
    // An empty optional stands for a record that can't be read any more. The notice and the end of
    // the watch are expected at once, before the server has answered the lookup that follows.
    transport->record("K", std::nullopt);
    EXPECT_EQ(model.notice(), text("clan_you_were_removed"));
    EXPECT_TRUE(transport->watches.empty());
    ASSERT_EQ(transport->sent.size(), 1u);
    // Result 1 is the server's answer for a player who is in no clan, and after it inClan() has to
    // be false.
    transport->answer(Json{{"res", 1}});
    EXPECT_FALSE(model.inClan());
    model.clearNotice();
    EXPECT_TRUE(model.notice().isEmpty());

    // A record that no longer lists the player says the same.
    model.loadMyClan();
    // Loading the clan again also starts a new watch on "K", without which the next record would
    // not reach the model.
    transport->answer(Json{{"res", 0}, {"clan", clanWith(two, {pro})}});
    // Only "b" is left in the list. The record itself is still readable, so here the removal has
    // to be seen from the missing viewer and not from a missing record.
    transport->record("K", clanWith(Json::array({member("b", 3)})));
    EXPECT_EQ(model.notice(), text("clan_you_were_removed"));
}

// The clan id the lightning round follows is each game's own: it lives in the own-clan summary the
// clan screens are handed, so one game's clan answer leaves another game's round with no clan, and
// leaving the clan empties only that game's.
TEST_F(ClanScreens, EachGamesClanSummaryKeepsItsOwnClanId) {
    proplayer::ProPlayerClanCache otherGame;
    MainClanObservableObject model{engine.parent()};
    // The summary is handed over before the lookup is answered, because it is that answer which
    // has to fill it in.
    model.setClanCache(&clanCache);
    model.loadMyClan();
    transport->answer(Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 0, true)}))}});
    ASSERT_TRUE(model.inClan());
    const QString id = model.clan()->clanId();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(clanCache.clanId(), id);
    EXPECT_TRUE(otherGame.clanId().isEmpty());
    EXPECT_TRUE(proplayer::ProPlayerClanCache::unwired().clanId().isEmpty()) << "the stand-in keeps nothing";

    // The second model shares the engine and the transport with the first and differs only in its
    // summary, so any leak between the two would have to come through shared state.
    MainClanObservableObject other{engine.parent()};
    other.setClanCache(&otherGame);
    other.loadMyClan();
    transport->answer(Json{{"res", 1}});
    EXPECT_FALSE(other.inClan());
    EXPECT_EQ(clanCache.clanId(), id) << "the other game's answer leaves this game's clan alone";

    // The actions object needs the model to know which clan is being left and to have it reloaded
    // afterwards.
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    actions.leave();
    // Two answers are given in the order the requests go out: first the one to the leave, then the
    // one to the lookup it sets off. The summary is checked after both.
    transport->answer(Json{{"res", 0}});
    transport->answer(Json{{"res", 1}}); // the reload
    EXPECT_TRUE(clanCache.clanId().isEmpty());
}

TEST_F(ClanScreens, LeavingOnPurposeIsNoRemoval) {
    MainClanObservableObject model{engine.parent()};
    model.loadMyClan();
    transport->answer(Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 0, true)}))}});
    ASSERT_EQ(transport->watches.size(), 1u);
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    // The watch has to end when the leave is sent, not when it is answered. Otherwise the record
    // that stops listing the player could arrive in between and be reported as a removal, as in
    // the first test.
    actions.leave();
    EXPECT_TRUE(transport->watches.empty()) << "the old clan's record is no longer followed";
    transport->answer(Json{{"res", 0}});
    transport->answer(Json{{"res", 1}}); // the reload
    EXPECT_FALSE(model.inClan());
    EXPECT_TRUE(model.notice().isEmpty());
}

TEST_F(ClanScreens, EachLookupAnswerSetsTheStateItShould) {
    struct Row {
        const char* what;
        // An empty optional means that no answer came from the server at all, unlike a result
        // code, which is an answer even when it refuses.
        std::optional<Json> answer;
        // firstCheck says whether the model is still waiting for its first answer from the server.
        // In the table only the network failure leaves it raised; a refusal by code lowers it.
        bool firstCheck, inClan;
        QString error;
        // Tells whether the code must also be recorded as a non-fatal error. Codes 9, 10 and 11
        // show the same kind of text, but only 9 and 10 are recorded.
        bool nonFatal;
    };
    const Json inClanAnswer{{"res", 0}, {"clan", clanWith(Json::array({member("me", 3, true)}))}};
    const std::vector<Row> rows{
        {"network failure", std::nullopt, true, true, text("network_error"), false},
        {"limit", Json{{"res", 20}}, false, true, text("operation_limit_exceeded"), false},
        {"old app", Json{{"res", -2}}, false, true, text("please_update"), false},
        {"maintenance", Json{{"res", -1}}, false, true, text("draftmaster_maintenance"), false},
        {"code 9", Json{{"res", 9}}, false, true, unknown(9), true},
        {"code 10", Json{{"res", 10}}, false, true, unknown(10), true},
        {"code 11", Json{{"res", 11}}, false, true, unknown(11), false},
        {"not in a clan", Json{{"res", 1}}, false, false, QString(), false},
        {"in a clan", inClanAnswer, false, true, QString(), false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The transport is shared by the rows, so a report left from code 10 would make the row
        // for code 11 fail.
        transport->nonFatal.clear();
        MainClanObservableObject model{engine.parent()};
        model.setClanCache(&clanCache);
        // A new model counts as busy before anything has been loaded, so a screen does not show
        // "no clan" before the first answer.
        EXPECT_TRUE(model.inProgress());
        // Start from a loaded clan, so what a failure keeps is visible.
        model.loadMyClan();
        transport->answer(inClanAnswer);
        ASSERT_TRUE(model.inClan());
        auto* before = model.clan();
        const bool firstBefore = true;
        // The network failure row needs a model that has never had an answer, because the loaded
        // one has already lowered its firstCheck flag. The clan is put into it with showClan(),
        // which makes no lookup.
        MainClanObservableObject fresh{engine.parent()};
        auto* target = row.firstCheck ? &fresh : &model;
        if (row.firstCheck) fresh.showClan(Clan::initWithData(decodeClanData(inClanAnswer["clan"])));
        target->loadMyClan();
        EXPECT_TRUE(target->inProgress());
        transport->answer(row.answer);
        EXPECT_FALSE(target->inProgress());
        EXPECT_EQ(target->firstCheck(), row.firstCheck && firstBefore);
        EXPECT_EQ(target->error(), row.error);
        EXPECT_EQ(target->hasError(), !row.error.isEmpty());
        // The fresh model was given no summary, so the checks on the clan and the summary are made
        // only for the model that was loaded first.
        if (!row.firstCheck) {
            EXPECT_EQ(target->inClan(), row.inClan);
            // The pro player screens' summary keeps the clan until the server says there is none.
            EXPECT_EQ(clanCache.getResult().has_value(), row.inClan);
            if (row.inClan && row.error.isEmpty()) {
                EXPECT_EQ(target->clan()->clanId(), "K");
            }
            if (!row.error.isEmpty()) {
                EXPECT_EQ(target->clan(), before) << "a failure keeps the clan shown";
            }
        }
        EXPECT_EQ(!transport->nonFatal.isEmpty(), row.nonFatal);
    }
    // The lookup sends only the version number and names neither player nor clan. The whole
    // payload is compared, so an added field would fail here as well.
    EXPECT_EQ(transport->sent.back().payload, (Json{{"version", 251}}));
}

// Without a signed-in player each load asks for sign-in again, hence two requests for two loads.
// firstCheck stays raised because the server was never asked.
TEST_F(ClanScreens, WithoutGameCenterNothingIsSentAndSignInIsAsked) {
    transport->identified = false;
    MainClanObservableObject model{engine.parent()};
    model.loadMyClan();
    model.loadMyClan();
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_EQ(transport->authenticationRequests, 2);
    EXPECT_TRUE(model.firstCheck());
    EXPECT_EQ(model.error(), text("not_logged_game_center"));
}

TEST_F(ClanScreens, AnOvertakenOrOrphanedAnswerChangesNothing) {
    MainClanObservableObject model{engine.parent()};
    model.loadMyClan(); // 0: the lookup of before the leave
    model.loadMyClan(); // 1: the reload after it
    // The answers are given newest first. Index 1 is the current lookup and decides the state;
    // index 0 belongs to a lookup that was replaced, so its clan must be dropped.
    transport->answerOnly(1, Json{{"res", 1}});
    transport->answerOnly(0, Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 0, true)}))}});
    EXPECT_FALSE(model.inClan()) << "the older answer cannot bring the old clan back";

    // Answers after their screen has gone touch nothing.
    auto gone = std::make_unique<MainClanObservableObject>(engine.parent());
    gone->loadMyClan();
    auto actions = std::make_unique<ClanActions>(engine.parent());
    actions->setMainClanModel(gone.get());
    actions->join("K");
    // Four requests have been sent by now: the two lookups above, the lookup of the model about to
    // go, and the join. That makes index 2 the lookup and index 3 the join.
    const auto pending = transport->sent.size();
    // The model is destroyed first, while the actions object was still set up to use it, so this
    // order also covers actions that outlive their model.
    gone.reset();
    actions.reset();
    transport->answerOnly(pending - 2, Json{{"res", 1}});
    transport->answerOnly(pending - 1, Json{{"res", 0}});
    // Runs whatever delayed toast might still be waiting, since a timer that outlived its actions
    // object would touch freed memory only at this point.
    transport->runTimers();
}

TEST_F(ClanScreens, EveryDialogsCodesBecomeItsToastAfterTheDialogCloses) {
    struct Row {
        ClanAction action;
        std::int64_t code;
        const char* key; // nothing: the unknown-error text with the code
    };
    // The same code means different things for different actions, so the lookup needs both. Code
    // 2, for example, is a full clan for Join, the player himself for Kick and a missing
    // permission for Upgrade.
    const std::vector<Row> rows{
        {ClanAction::Create, 1, "leave_your_clan_to_create_clan"},
        {ClanAction::Create, 2, "clan_create_limit"},
        {ClanAction::Create, 3, nullptr},
        {ClanAction::Update, 1, "clan_do_not_have_permission"},
        {ClanAction::Update, 10, "clan_do_not_have_permission"},
        {ClanAction::Update, 11, "clan_update_limit"},
        {ClanAction::Update, -4, nullptr},
        {ClanAction::Update, 2, nullptr},
        {ClanAction::Join, 2, "this_clan_too_many_members"},
        {ClanAction::Join, 4, "clan_join_limit"},
        {ClanAction::Join, 5, "this_clan_is_closed"},
        {ClanAction::Join, 20, "operation_limit_exceeded"},
        {ClanAction::Join, 3, nullptr},
        {ClanAction::Kick, 4, "clan_do_not_have_permission"},
        {ClanAction::Kick, 2, "clan_can_not_kick_yourself"},
        {ClanAction::Kick, 3, "clan_player_already_kicked"},
        {ClanAction::Kick, 6, nullptr},
        {ClanAction::Kick, -1, nullptr},
        {ClanAction::Role, 5, "clan_do_not_have_permission"},
        {ClanAction::Role, 20, "operation_limit_exceeded"},
        {ClanAction::Role, 2, nullptr},
        {ClanAction::Upgrade, 2, "clan_do_not_have_permission"},
        {ClanAction::Upgrade, 7, "clan_not_enough"},
        {ClanAction::Upgrade, 3, nullptr},
        {ClanAction::Upgrade, 8, nullptr},
        {ClanAction::Donate, 2, "clan_do_not_have_permission"},
        {ClanAction::Donate, 4, "not_enough_points"},
        {ClanAction::Donate, 5, "clan_create_pro_player_first"},
        {ClanAction::Donate, 3, nullptr},
    };
    for (const auto& row : rows) {
        const auto toast = toastForCode(row.action, row.code, "Bo");
        EXPECT_EQ(toast.text(), row.key ? text(row.key) : unknown(row.code))
            << int(row.action) << " " << row.code;
    }
    // This one stands outside the table because its text contains the member's name, which a bare
    // key can't express.
    EXPECT_EQ(toastForCode(ClanAction::Role, 3, "Bo").text(),
              base::Localization::format("clan_not_in_clan", {QStringLiteral("Bo")}));

    // The path through a dialog: the answer closes it at once, the toast goes up 0.6 s later.
    MainClanObservableObject model{engine.parent()};
    model.showClan(
        Clan::initWithData(decodeClanData(clanWith(Json::array({member("me", 3, true), member("b", 0)})))));
    model.setClanCache(&clanCache);
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    QSignalSpy finished(&actions, &ClanActions::finished);
    actions.kick("b", "Bo");
    actions.kick("b", "Bo"); // a second tap while the first runs
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].payload, (Json{{"clanId", "K"}, {"memberId", "b"}}));
    // A refusal still ends the dialog: finished is emitted and the action is no longer in
    // progress. The toast text is set at the same moment, but showToast() stays false until the
    // 600 ms timer has run.
    transport->answerOnly(0, Json{{"res", 3}});
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(actions.inProgress());
    EXPECT_EQ(actions.toastText(), text("clan_player_already_kicked"));
    EXPECT_FALSE(actions.showToast());
    EXPECT_EQ(transport->runTimers(), std::vector<int>{600});
    EXPECT_TRUE(actions.showToast());

    // Success applies the returned clan to the same watched object and refreshes the summary.
    auto* watched = model.clan();
    actions.setShowToast(false);
    actions.kick("b", "Bo");
    // Index 1 is right because the ignored second tap sent nothing. The returned clan lists only
    // the leader, so the member count goes from 2 to 1.
    transport->answerOnly(1, Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 3, true)}))}});
    EXPECT_EQ(model.clan(), watched);
    EXPECT_EQ(watched->memberCount(), 1);
    EXPECT_EQ(actions.toastText(),
              base::Localization::format("kicked_from_the_clan", {QStringLiteral("Bo")}));
    EXPECT_TRUE(clanCache.getResult().has_value());
}

// A kick answers with the clan as stored, whose season figures are not the league's: the leader's
// screen then reads the clan again and shows the standing without the removed member's results,
// as the clan league does, and the record the watch brings next keeps it.
TEST_F(ClanScreens, AfterAKickTheClanShowsTheLeaguesStanding) {
    // Lays the four season figures over a clan, so that the same member list can be sent once with
    // the league's figures and once with those of the stored record.
    const auto standing = [](Json clan, int rank, int wins, int scored, int diff) {
        clan.update(Json{{"rank", rank}, {"wins", wins}, {"scored", scored}, {"diff", diff}});
        return clan;
    };
    auto me = member("me", 3, true);
    auto bob = member("b", 0);
    // The clan's figures are the sums of its members' figures: 3 + 5 = 8 wins, 9 + 12 = 21 scored
    // and 4 + 6 = 10 difference. Without Bob 3, 9 and 4 remain, which is what the second reading
    // brings.
    me.update(Json{{"wins", 3}, {"scored", 9}, {"diff", 4}});
    bob.update(Json{{"wins", 5}, {"scored", 12}, {"diff", 6}});
    MainClanObservableObject model{engine.parent()};
    model.loadMyClan();
    transport->answer(Json{{"res", 0}, {"clan", standing(clanWith(Json::array({me, bob})), 2, 8, 21, 10)}});
    ASSERT_EQ(model.clan()->wins(), 8);
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    // Cleared so that the kick is request 0 and the reading that follows it is request 1.
    transport->sent.clear();

    actions.kick("b", "Bo");
    ASSERT_EQ(transport->sent.size(), 1u);
    // The stored record still carries the figures of its last write.
    transport->answerOnly(0, Json{{"res", 0}, {"clan", standing(clanWith(Json::array({me})), 0, 0, 0, 0)}});
    EXPECT_EQ(model.clan()->memberCount(), 1);
    ASSERT_EQ(transport->sent.size(), 2u) << "a change of members asks for the league's standing";
    EXPECT_EQ(transport->sent[1].name, "getMyClan");
    transport->answerOnly(1, Json{{"res", 0}, {"clan", standing(clanWith(Json::array({me})), 5, 3, 9, 4)}});
    EXPECT_EQ(model.clan()->wins(), 3);
    EXPECT_EQ(model.clan()->scored(), 9);
    EXPECT_EQ(model.clan()->diff(), 4);
    EXPECT_EQ(model.clan()->rank(), 5);

    // The members are the same as those shown, so no further lookup may follow, and the zeros in
    // the record must not replace the league's figures. Other values, such as the clan points in
    // the first test, are still taken from a record.
    transport->record("K", standing(clanWith(Json::array({me})), 0, 0, 0, 0));
    EXPECT_EQ(model.clan()->wins(), 3) << "the watched record keeps the league's figures";
    EXPECT_EQ(transport->sent.size(), 2u);
}

TEST_F(ClanScreens, TheRoleDialogRaisesItsSignInToastAndNamesTheRoleItSent) {
    MainClanObservableObject model{engine.parent()};
    model.showClan(
        Clan::initWithData(decodeClanData(clanWith(Json::array({member("me", 3, true), member("b", 0)})))));
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    // Without sign-in the role change must not reach the server. It asks for sign-in and uses the
    // same delayed toast as a refused request, so the timers have to run before it shows.
    transport->identified = false;
    actions.changeRole("b", "Bo", 2);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_EQ(transport->authenticationRequests, 1);
    EXPECT_EQ(actions.toastText(), text("not_logged_game_center"));
    transport->runTimers();
    EXPECT_TRUE(actions.showToast());

    transport->identified = true;
    actions.changeRole("b", "Bo", 1); // not a role: nothing is sent
    EXPECT_TRUE(transport->sent.empty());
    actions.changeRole("b", "Bo", 2);
    // Were this call to overwrite the stored role, the toast after the answer would name role 0
    // although the server was asked for role 2. That is why sentRole() is checked after it.
    actions.changeRole("b", "Bo", 0); // ignored while the first runs
    ASSERT_EQ(transport->sent.size(), 1u);
    EXPECT_EQ(transport->sent[0].payload["role"], 2);
    EXPECT_EQ(actions.sentRole(), 2);
    transport->answerOnly(
        0, Json{{"res", 0}, {"clan", clanWith(Json::array({member("me", 3, true), member("b", 2)}))}});
    const QString co = ClanRoles::localizedName(ClanRole::CO_LEADER);
    // The format takes three values, the member's name and then the role name twice.
    EXPECT_EQ(actions.toastText(),
              base::Localization::format("role_changed", {QStringLiteral("Bo"), co, co}));
    EXPECT_EQ(model.clan()->roleOfMember("b"), ClanRole::CO_LEADER);
}

// Two entries carry the me flag, and the first one in the list counts as the viewer. In the first
// clan that is "a" with 0 points, so donating is refused even though "z" has 90.
TEST_F(ClanScreens, DonatingNeedsPointsAndTheViewerIsTheFirstFlaggedEntry) {
    MainClanObservableObject model{engine.parent()};
    ClanActions actions{engine.parent()};
    actions.setMainClanModel(&model);
    const auto pro = [](const std::string& id, int points) {
        return Json{{"memberId", id},    {"ovr", 50},        {"colorsLong", "0"}, {"partsLong1", "0"},
                    {"partsLong2", "0"}, {"infosLong", "0"}, {"points", points}};
    };
    model.showClan(
        Clan::initWithData(decodeClanData(clanWith(Json::array({member("a", 0, true), member("z", 0, true)}),
                                                   Json::array({pro("a", 0), pro("z", 90)})))));
    EXPECT_EQ(model.myPointsToDonate(), 0);
    EXPECT_FALSE(actions.openDonate());
    EXPECT_EQ(actions.toastText(), text("clan_no_points"));
    // Now "a" has 40 points. The result must be 40, neither the 90 of "z" nor the sum of both, and
    // the donate dialog may open.
    model.showClan(
        Clan::initWithData(decodeClanData(clanWith(Json::array({member("a", 0, true), member("z", 0, true)}),
                                                   Json::array({pro("a", 40), pro("z", 90)})))));
    EXPECT_EQ(model.myPointsToDonate(), 40);
    EXPECT_TRUE(actions.openDonate());
    // Zero is stopped before anything is sent, with a toast of its own. The 30 sent next lies
    // within the 40 points available.
    actions.donate(0);
    EXPECT_TRUE(transport->sent.empty());
    EXPECT_EQ(actions.toastText(), text("donate_at_least_one"));
    actions.donate(30);
    EXPECT_EQ(transport->sent.back().payload, (Json{{"clanId", "K"}, {"pointsToAdd", 30}}));
}

TEST_F(ClanScreens, TheMemberCardOffersWhatTheViewersRoleAllows) {
    struct Row {
        int viewer, member;
        bool role, kick;
    };
    // Role 3 may do both to anyone but himself, even to another 3. Role 2 may only kick, and only
    // a member of role 0, so equals and superiors are out of reach. Role 0 may do nothing.
    const std::vector<Row> matrix{{3, 0, true, true},   {3, 2, true, true},   {3, 3, true, true},
                                  {2, 0, false, true},  {2, 2, false, false}, {2, 3, false, false},
                                  {0, 0, false, false}, {0, 2, false, false}, {0, 3, false, false}};
    for (const auto& r : matrix) {
        const auto clan = Clan::initWithData(
            decodeClanData(clanWith(Json::array({member("v", r.viewer, true), member("m", r.member)}))));
        const auto rights = ClanMembersModel::rightsOf(*clan, "m");
        EXPECT_EQ(rights.changeRole, r.role) << r.viewer << " on " << r.member;
        EXPECT_EQ(rights.kick, r.kick) << r.viewer << " on " << r.member;
        EXPECT_FALSE(ClanMembersModel::rightsOf(*clan, "v").kick) << "not on oneself";
    }
    // Nobody is flagged as the viewer here. Although "v" has role 3, no rights may be given,
    // because they depend on knowing who is looking.
    const auto noViewer =
        Clan::initWithData(decodeClanData(clanWith(Json::array({member("v", 3), member("m", 0)}))));
    const auto rights = ClanMembersModel::rightsOf(*noViewer, "m");
    EXPECT_FALSE(rights.kick || rights.changeRole);
}

TEST_F(ClanScreens, DisplayHelpersWheelsAndTheChatAge) {
    EXPECT_EQ(ClanDisplay::membersText(12, 15), "12/15");
    EXPECT_EQ(ClanDisplay::resultsText(5, 8, 0), "5 (8:8)");
    EXPECT_EQ(ClanDisplay::resultsText(12, 30, 8), "12 (30:22)");
    EXPECT_EQ(ClanDisplay::rankText(0), text("unranked"));
    EXPECT_EQ(ClanDisplay::rankText(7), "#7");
    // A fixed moment keeps the age checks independent of the clock of the machine running them.
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000);
    const auto ago = [&](qint64 seconds) {
        return ClanDisplay::activity(now.toSecsSinceEpoch() - seconds, now);
    };
    EXPECT_EQ(ago(23 * 3600), ClanDisplay::Activity::Recent);
    // A moment one hour in the future counts as recent, so a server clock slightly ahead of the
    // device does no harm.
    EXPECT_EQ(ago(-3600), ClanDisplay::Activity::Recent);
    EXPECT_EQ(ago(30 * 3600), ClanDisplay::Activity::Days);
    EXPECT_EQ(ago(3 * 86400), ClanDisplay::Activity::Away);
    EXPECT_EQ(ClanDisplay::activityColor(ClanDisplay::Activity::Recent), "#24aa23");
    EXPECT_EQ(ClanDisplay::activityColor(ClanDisplay::Activity::Away), "#d44833");

    // Each wheel gives the last digit of its row number, so 51 counts as 1 and 62 as 2. The first
    // wheel is the highest place, and the eight digits together make 12345678.
    EXPECT_EQ(ClanDisplay::wheelAmount({51, 62, 73, 84, 95, 6, 17, 28}), 12345678);
    ClanAgeModel ages{engine.parent()};
    MainClanObservableObject model{engine.parent()};
    // The age is the row number modulo 100, so row 517 means 17. Age 0 counts as not chosen, 17 is
    // an age without chat, and 18 is the first that allows it.
    for (const auto& [row, age, has, allowed] : std::vector<std::tuple<int, int, bool, bool>>{
             {500, 0, false, false}, {517, 17, true, false}, {518, 18, true, true}, {999, 99, true, true}}) {
        EXPECT_EQ(ages.confirm(row), age);
        // Read through a newly made StateService, which shows that the age was stored and not just
        // kept in the age model. The clan model, created before the choice, has to see the new
        // value too.
        EXPECT_EQ(storage::StateService().chatAge(), age);
        EXPECT_EQ(model.hasChatAge(), has) << row;
        EXPECT_EQ(model.isChatAllowed(), allowed) << row;
    }
}

TEST_F(ClanScreens, JoinedAndLastActiveLinesSayTheMomentRelativeToNow) {
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const auto relative = [&](qint64 secondsAgo) {
        return base::DateUtils::relativeDateText(now.addSecs(-secondsAgo), now);
    };
    // The order of the rows matters, because the member card checks below use row 1 for "minutes
    // ago" and row 2 for "days ago".
    const struct {
        const char* what;
        qint64 seconds; // the member record's moment, in seconds since the epoch
        QString joined, lastActive;
    } cases[] = {
        {"this moment", now.toSecsSinceEpoch(), base::Localization::format("joined_clan", {relative(0)}),
         base::Localization::format("last_active_clan", {relative(0)})},
        {"minutes ago", now.toSecsSinceEpoch() - 5 * 60,
         base::Localization::format("joined_clan", {relative(5 * 60)}),
         base::Localization::format("last_active_clan", {relative(5 * 60)})},
        {"days ago", now.toSecsSinceEpoch() - 3 * 86400,
         base::Localization::format("joined_clan", {relative(3 * 86400)}),
         base::Localization::format("last_active_clan", {relative(3 * 86400)})},
        // A record the server never stamped carries 0: no line rather than "56 years ago".
        {"never stamped", 0, QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClanDisplay::joinedText(c.seconds, now), c.joined);
        EXPECT_EQ(ClanDisplay::lastActiveText(c.seconds, now), c.lastActive);
    }
    // The rows above build their expected texts with the same helpers, so they would not notice a
    // wrong wording. These two literals pin the finished English sentences.
    EXPECT_EQ(ClanDisplay::joinedText(now.toSecsSinceEpoch(), now), "Joined now");
    EXPECT_EQ(ClanDisplay::lastActiveText(now.toSecsSinceEpoch() - 2 * 86400, now), "Last active 2 days ago");

    // The member list and the card read the member record's own moments (sent in milliseconds).
    auto joined = member("j", 0);
    // The record carries milliseconds while the display helpers take seconds, hence the factor
    // 1000. If decoding did not divide again, the card's texts would not match the rows above.
    joined["joinDate"] = (now.toSecsSinceEpoch() - 3 * 86400) * 1000;
    joined["lastActiveDate"] = (now.toSecsSinceEpoch() - 5 * 60) * 1000;
    const auto clan = Clan::initWithData(decodeClanData(clanWith(Json::array({joined, member("z", 0)}))));
    ASSERT_NE(clan, nullptr);
    const auto card = ClanMembersModel::memberCardOf(*clan, "j", now, cardviews::CardSource::unwired());
    EXPECT_EQ(card.value("joinedText").toString(), cases[2].joined);
    EXPECT_EQ(card.value("lastActiveText").toString(), cases[1].lastActive);
    // Member "z" has a join date of 0, so his card must leave the line empty, just as the helper
    // does for a moment never stamped.
    EXPECT_EQ(ClanMembersModel::memberCardOf(*clan, "z", now, cardviews::CardSource::unwired())
                  .value("joinedText")
                  .toString(),
              QString());
}

TEST_F(ClanScreens, TheMemberCardIsHisProPlayersCardNamedAfterHim) {
    const auto pro = [](const std::string& id, int ovr, const char* infos) {
        return Json{{"memberId", id},    {"ovr", ovr},         {"colorsLong", "0"}, {"partsLong1", "0"},
                    {"partsLong2", "0"}, {"infosLong", infos}, {"points", 0}};
    };
    // Byte 0 of the infos word marks a woman.
    const auto clan = Clan::initWithData(decodeClanData(
        clanWith(Json::array({member("w", 0, true), member("bare", 2)}), Json::array({pro("w", 71, "1")}))));
    ASSERT_NE(clan, nullptr);
    // "bare" is in the clan but has no pro player. His card must still be complete, with the
    // default overall of 45 and a male figure, and not come out empty.
    const struct {
        const char* id;
        std::int64_t overall;
        bool male;
    } cases[] = {{"w", 71, false}, {"bare", 45, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const auto id = QString::fromLatin1(c.id);
        const auto card = ClanDisplay::memberCard(clan->proPlayerOfMember(id), "n" + id, {});
        EXPECT_EQ(card.cardType, cards::CardType::PRO);
        EXPECT_EQ(card.name, "n" + id);
        EXPECT_EQ(card.overall, c.overall);
        // The shooting value is expected to equal the overall. A missing value turns into -1,
        // which matches neither case, so it can't pass unnoticed.
        EXPECT_EQ(card.vals.get(cards::Stat::Shooting).value_or(-1), c.overall);
        ASSERT_NE(card.proPlayer, nullptr);
        EXPECT_EQ(card.proPlayer->isMale, c.male);

        // The same member is now read through the map handed to the screen, to make sure that
        // overall, card type and name survive the conversion.
        const auto shown = ClanMembersModel::memberCardOf(*clan, id, QDateTime::currentDateTimeUtc(),
                                                          cardviews::CardSource::unwired());
        const auto face = shown.value("face").toMap();
        EXPECT_EQ(face.value("overall").toLongLong(), c.overall);
        EXPECT_EQ(face.value("cardType").toString(), "PRO");
        EXPECT_TRUE(face.value("hasProPlayer").toBool());
        EXPECT_EQ(shown.value("lgn").toString(), "n" + id);
    }
    // An id that is not in the clan gives an empty map, unlike "bare", who is a member and gets
    // the default card.
    EXPECT_TRUE(ClanMembersModel::memberCardOf(*clan, "nobody", QDateTime::currentDateTimeUtc(),
                                               cardviews::CardSource::unwired())
                    .isEmpty());
}

} // namespace
