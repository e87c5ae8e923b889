// The online friendly played by two devices over one backend, embedded and through the server:
// both roads, each device seeing the same match from its own side, counted once.
#include "fakecloud.h"
#include "onlinefixture.h"
#include "testsupport.h"

#include "base/localization.h"
#include "contracthosts.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/onlinefunctions.h"
#include "online/playedplayerdao.h"
#include "online/proentry.h"
#include "online/qml/onlinescreens.h"
#include "squad/managers.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using cloud::Json;

namespace {

// A project of its own per test: the PostgreSQL cluster is shared by the whole test program.
QString kProject = QStringLiteral("online-test");

// One device: its transport, its sign-in and its context.
struct Device {
    // The lambdas below capture this device, so it must stay at its address. The fixture therefore
    // holds both devices by pointer.
    Device(std::shared_ptr<cloud::Transport> t, QString playerId, QString name, squad::SquadBuilderPtr squad,
           online::EvolutionInfos infos)
        : transport(std::move(t)) {
        auto& cat = test::OnlineCatalogues::shared();
        context.catalogues = cat.squadCatalogues();
        context.cardDao = cat.cards.cardDao.get();
        // Every call hands out the same squad object and not a copy. A test that changes it
        // changes what the next search sends.
        context.friendlySquad = [squad] { return squad; };
        context.evolutionInfos = [infos] { return infos; };
        context.isPlayerIdentified = [] { return true; };
        context.displayName = [name] { return name; };
        context.badgeId = [] { return 4; };
        context.kit = [] { return std::pair<std::int64_t, std::int64_t>{21, 22}; };
        context.nextRand = [] { return 5; };
        // Counts every finished match, won or lost, while friendlyWon below counts the wins; the
        // two counters show whether a match was counted twice.
        context.matchFinished = [this](const squad::SquadBuilder&, match::MatchType type,
                                       const match::MatchSimulationResult&) {
            EXPECT_EQ(type, match::MatchType::FRIENDLY);
            ++finished;
        };
        context.friendlyWon = [this] { ++won; };
        // Only owned copies (Ann's evolved starter) keep statistics.
        context.inventoryIdOfCard = [](std::int64_t) { return std::optional<std::int64_t>(); };
        context.playedPlayers = std::make_shared<online::PlayedPlayerChanges>();
        // Made from this device's own transport, so each device signs in as a different player
        // although both run in one process.
        cloudImpl = test::signedInCloud(*transport, kProject, playerId, name);
        context.cloud = [this] { return cloudImpl; };
        // Comes last, when the context is filled in. The model is handed its address and not a
        // copy.
        model.setContext(&context);
    }

    std::shared_ptr<cloud::Transport> transport;
    std::shared_ptr<online::OnlineCloud> cloudImpl;
    online::OnlineContext context;
    // Declared after the context it points to, so it is destroyed before it.
    online::MatchObservableData model;
    int finished = 0;
    int won = 0;
};

// Every event as both devices can name it: minute, kind, the real team's name, the players.
std::vector<std::string> events(const online::MatchObservableData& model) {
    // Each event becomes one line of text, so two matches can be compared as plain vectors and a
    // difference shows in the test's output. A missing player is written as 0.
    std::vector<std::string> out;
    const auto& sim = *model.simulation();
    const auto& result = *model.friendlyMatch()->result;
    for (const auto& minute : result.requireList())
        for (const auto& e : minute->matchEvents) {
            // Each device sees itself as the first team, so the flag differs between the two. The
            // team name does not: an event of Ann's is "first" on her device and "second" on
            // Bob's, and both write "Ann". An event without the flag counts as the first team's.
            const bool first = e->forFirstTeam.value_or(true);
            const QString team = (first ? sim.myTeam.teamName : sim.opponentTeam.teamName).value_or("?");
            out.push_back(std::to_string(minute->requireMinute()) + ":" +
                          std::to_string(int(e->matchEventType)) + ":" + team.toStdString() + ":" +
                          std::to_string(e->player ? e->player->sbCardId() : 0) + ":" +
                          std::to_string(e->player2 ? e->player2->sbCardId() : 0));
        }
    return out;
}

using test::Host;

// Every test runs once per host. SetUp registers the online functions on the host's backend and
// makes two devices, Ann as a and Bob as b, which reach each other only through that backend.
class FriendlyTest : public test::HostUnderTest {
protected:
    FriendlyTest()
        : HostUnderTest("on") {}

    void SetUp() override {
        auto& cat = test::OnlineCatalogues::shared();
        // Has to be set before the devices are made, because their constructor signs in to this
        // project.
        kProject = project;
        if (!install([this, &cat](backend::Backend& b) {
                online::OnlineServerOptions options;
                options.catalogues = cat.squadCatalogues();
                // The member is read when the server asks, not when the functions are registered,
                // so a test can give a player his pro card between two searches.
                options.proEntry = [this](const std::string&) { return proEntry; };
                // Offline play pairs a lone search with a generated opponent; the server never does.
                if (GetParam() == Host::Embedded) options.generatedOpponentAfterMs = generatedAfterMs;
                online::registerOnlineFunctions(b, options);
            }))
            return;
        // Ann plays an evolved starter in slot 3.
        const auto evolvable = cat.evolvable();
        ASSERT_TRUE(evolvable.card);
        auto ann = cat.friendlySquad("4-4-2", 600);
        packs::InventoryCard owned(evolvable.card);
        owned.inventoryId = 7;
        // The evolved card is built here the same way the receiving side will rebuild it, from the
        // catalogue card, the evolution id and level 1.
        auto evolved =
            evolutions::EvolutionUtils::makeEvolvedCardToLevel(cat.evolutions, owned, {evolvable.groupId}, 1);
        // The id is set on the evolved card itself, because both the evolution infos and the match
        // statistics find the card by inventory id 7.
        evolved->inventoryId = 7;
        ann->removeCard(3);
        ASSERT_TRUE(ann->setCard(3, squad::SBCardImpl::initFromInventoryCard(*evolved)));
        online::EvolutionInfos infos;
        // The key has to be the inventory id of the starter. Without this row Ann's buffer would
        // carry the plain card, and Bob would see a lower-level one.
        infos.emplace(7, evolutions::CardEvolutionInfo(evolvable.groupId, 1));
        a = std::make_unique<Device>(client(), "G:1", "Ann", ann, infos);
        // Bob's cards are taken from another place in the catalogue and he has no evolutions, so
        // the two squads differ.
        b = std::make_unique<Device>(client(), "G:2", "Bob", cat.friendlySquad("4-3-3", 300),
                                     online::EvolutionInfos{});
        // Kept so that Bob's rebuilt copy can be compared after the match.
        evolvedOverall = evolved->sbOverall();
    }

    bool played() {
        // Both devices have to reach the match. The limit is generous because the Remote host
        // answers over a real connection.
        return QTest::qWaitFor([&] { return a->model.matchStart() && b->model.matchStart(); }, 10000);
    }

    // Expects that neither device has counted a match yet, so it can be called once per test. It
    // ends the replay on both devices.
    void expectTheSameMatchFromBothSides() {
        const auto& ra = *a->model.friendlyMatch()->result;
        const auto& rb = *b->model.friendlyMatch()->result;
        // The goals are mirrored: a 3-1 on Ann's device has to be a 1-3 on Bob's.
        EXPECT_EQ(ra.goals1, rb.goals2);
        EXPECT_EQ(ra.goals2, rb.goals1);
        EXPECT_NE(ra.goals1, ra.goals2) << "a friendly has a winner";
        // The same score could come about by chance, so the whole course of the match is compared
        // as well.
        EXPECT_EQ(events(a->model), events(b->model));
        EXPECT_FALSE(events(a->model).empty());
        EXPECT_EQ(a->model.simulation()->opponentTeam.teamName, QString("Bob"));
        EXPECT_EQ(b->model.simulation()->opponentTeam.teamName, QString("Ann"));
        // Bob rebuilt Ann's evolved starter.
        EXPECT_EQ(b->model.simulation()->opponentTeam.squadBuilder->overallOfCard(3), evolvedOverall);
        // Nothing is counted (no season event, no win's achievement toast) before the replay.
        EXPECT_EQ(a->finished + b->finished, 0);
        EXPECT_EQ(a->won + b->won, 0);
        // Ann watches her replay to its end; Bob leaves his in the middle.
        a->model.friendlyMatch()->onFinish(ra);
        // Leaving in the middle counts the match just as watching it to the end does.
        b->model.leaveMatch();
        EXPECT_EQ(a->finished + b->finished, 2);
        // A friendly has a winner, so exactly one of the two devices may report a win, whichever
        // it is.
        EXPECT_EQ(a->won + b->won, 1);
        // Now the two ways of ending are swapped, Ann leaving after the end and Bob finishing
        // after he left. The sum has to stay at 2.
        a->model.leaveMatch();
        b->model.friendlyMatch()->onFinish(rb);
        EXPECT_EQ(a->finished + b->finished, 2) << "counted once";
    }

    test::TempHome home;
    std::unique_ptr<Device> a, b;
    std::int64_t evolvedOverall = 0;
    // What the server rates any player's pro card as; none: nobody has a pro player.
    std::optional<Json> proEntry;
    // How long a lone search waits for a generated opponent on the embedded backend; -1: forever.
    int generatedAfterMs = -1;
};

// A pro card standing for an entry, as the app's maker builds one (the overall is what counts here).
cards::Card proCard(std::int64_t overall, const QString& name) {
    // The id -1 is not in the catalogue, which is how the receiver comes to use the opponent's pro
    // card for the slot.
    cards::Card card;
    card.id = -1;
    card.playerId = -1;
    card.cardType = cards::CardType::PRO;
    card.position = QStringLiteral("CM");
    card.additionalPositions = QStringList{};
    card.overall = overall;
    card.name = name;
    // Every stat gets the same value as the overall, so a card built from another entry differs
    // throughout and not just in the number shown.
    for (const auto stat : cards::kAllStats)
        card.vals.set(stat, overall);
    return card;
}

TEST_P(FriendlyTest, TwoRandomPlayersArePairedAndPlayOneMatch) {
    a->model.startMatchmaking();
    // The message tells that Ann is in the queue. Bob starts only then, so that he finds her
    // waiting and the order is the same in every run.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return a->model.connectingMessage() == base::Localization::text("draftmaster_connected"); },
        5000));
    b->model.startMatchmaking();
    ASSERT_TRUE(played()) << a->model.error().toStdString() << " / " << b->model.error().toStdString();
    expectTheSameMatchFromBothSides();
    EXPECT_FALSE(a->model.connecting());
    // Meeting by random search leaves no entry in the list of played players; only an invitation
    // does.
    EXPECT_TRUE(online::PlayedPlayerDao().getPlayedPlayers().empty());

    // Ann's owned starter played one match, counted on her device only.
    const packs::PlayerStatsService stats(a->context.inventoryIdOfCard);
    // Inventory id 7 is the evolved starter from SetUp. The statistics are looked up by that id
    // and not by the card id.
    EXPECT_EQ(stats.findStats(7).appearances, 1);

    // Played again from the same opponent (a restart mid-replay): counted once.
    const int before = a->finished;
    // Built by hand, as if the opponent had been handed out again. The match id differs from the
    // one just played, so the first call counts as a new match and the second, with the same id,
    // does not.
    online::FriendlyDraftSimulationPlayer again;
    again.name = QString("Bob");
    again.squadBuilder = b->context.friendlySquad();
    again.seed = a->model.friendlyMatch()->result->seed;
    again.matchId = QStringLiteral("same");
    again.ownUid = QStringLiteral("annUid");
    a->model.playFriendlyMatch(again);
    a->model.playFriendlyMatch(again);
    // Two calls, one match more.
    EXPECT_EQ(a->finished, before + 1);
    // The statistics follow the same rule: one appearance from the paired match and one from these
    // two calls.
    EXPECT_EQ(stats.findStats(7).appearances, 2);
}

// Ann's own device rates her pro card 90; the server rates it 61, and so do both matches.
TEST_P(FriendlyTest, AProCardPlaysAsTheServerRatesItOnBothDevices) {
    // Both devices turn the server's entry into a card with this function, so the rating can only
    // come from the entry. An entry without "ovr" would give 45, which neither 61 nor 90 can be
    // confused with.
    const online::ProCardOfEntry rated = [](const Json& entry) {
        return proCard(entry.value("ovr", 45), QStringLiteral("Opponent"));
    };
    a->context.catalogues.proCard = rated;
    b->context.catalogues.proCard = rated;
    // This is the very squad Ann's device plays, so the card placed here goes out with her next
    // search.
    const auto ann = a->context.friendlySquad();
    ann->removeCard(5);
    ASSERT_TRUE(ann->setCard(5, proCard(90, QStringLiteral("Pro card"))));

    // Without a pro player on the server Ann's part is refused.
    a->model.startMatchmaking();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return a->model.connectingMessage() == base::Localization::text("draftmaster_connected"); },
        5000));
    b->model.startMatchmaking();
    // The wait is for an error on Ann's side, because it is her part that the server turns down.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->model.error().isEmpty(); }, 10000));
    EXPECT_EQ(a->model.error(), base::Localization::text("draftmaster_error4"));
    // Bob was paired and still waits for a part that will not come. He has to leave that search
    // before the second one begins.
    b->model.cancelMatchmaking();

    // From here on the server has an entry for the pro player, with an overall of 61, and the same
    // search goes through.
    proEntry = Json{{"ovr", 61},         {"sho", 70},         {"colorsLong", "0"},
                    {"partsLong1", "0"}, {"partsLong2", "0"}, {"infosLong", "0"}};
    a->model.startMatchmaking();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return a->model.connectingMessage() == base::Localization::text("draftmaster_connected"); },
        5000));
    b->model.startMatchmaking();
    ASSERT_TRUE(played()) << a->model.error().toStdString() << " / " << b->model.error().toStdString();
    expectTheSameMatchFromBothSides();
    const auto& bobSees = b->model.simulation()->opponentTeam.squadBuilder->cardAt(5);
    ASSERT_TRUE(bobSees);
    // The id stays -1 after the journey; only the ratings come from the server's entry.
    EXPECT_EQ(bobSees->cardId(), -1);
    EXPECT_EQ(bobSees->sbOverall(), 61);
    // Ann plays the server's 61 as well and not her own 90. If the two devices used different
    // ratings, the same seed would no longer give the same match.
    const auto& annPlays = a->model.simulation()->myTeam.squadBuilder->cardAt(5);
    EXPECT_EQ(annPlays->sbOverall(), 61);
    EXPECT_EQ(ann->cardAt(5)->sbOverall(), 90) << "her saved squad keeps its card";
}

TEST_P(FriendlyTest, AnInvitationByCodeIsAcceptedAndTheInviterIsSideOne) {
    online::InvitationsModel invitations;
    invitations.setContext(&b->context);
    // Set before listen, which claims the code and follows the invitations sent to it.
    b->context.inviteCode = [] { return QStringLiteral("SBBBBB"); };
    invitations.listen();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return invitations.code() == "SBBBBB" && invitations.errorText().isEmpty(); }, 5000));
    QTest::qWait(50);

    // Ann's "Recently played" list, open while she plays, and Bob's, which is another game's: only
    // the inviter records the meeting, and only her game's lists are told.
    online::InviteFriendsModel recent;
    recent.setContext(&a->context);
    // The list is empty at the start, so the row found later must come from this match.
    ASSERT_EQ(recent.rowCount(), 0);
    online::InviteFriendsModel bobs;
    bobs.setContext(&b->context);
    // The code is typed in lower case here and recorded in upper case at the end. No name is
    // given.
    a->model.setInviting("sbbbbb", {});
    a->model.startMatchmaking();
    ASSERT_TRUE(QTest::qWaitFor([&] { return invitations.rowCount() == 1; }, 5000))
        << invitations.errorText().toStdString();
    EXPECT_EQ(invitations.invitations()[0].name, QString("Ann"));
    // Accepting hands the invitation to Bob's match model. The startMatchmaking that follows then
    // answers Ann and does not join the random queue.
    ASSERT_TRUE(invitations.accept(0, &b->model));
    b->model.startMatchmaking();
    ASSERT_TRUE(played()) << a->model.error().toStdString() << " / " << b->model.error().toStdString();
    expectTheSameMatchFromBothSides();
    // The inviter is side 1: his part is "nam1" of the match.
    auto& store = host->project(kProject.toStdString()).documents();
    bool annIsSideOne = false;
    // The defaults keep a match with a missing part from throwing; it simply does not compare
    // equal.
    for (const auto& match : store.list("FMatch"))
        annIsSideOne = match.data.value("nam1", "") == "Ann" && match.data.value("nam2", "") == "Bob";
    EXPECT_TRUE(annIsSideOne);
    const auto met = online::PlayedPlayerDao().getPlayedPlayers();
    // Both devices run in this process and the list is read without naming a device, so a second
    // record written by Bob would show here as well.
    ASSERT_EQ(met.size(), 1u);
    EXPECT_EQ(met[0].name, QString("Bob"));
    EXPECT_EQ(met[0].code, QString("SBBBBB"));
    ASSERT_EQ(recent.rowCount(), 1) << "the open list shows the opponent without reopening";
    EXPECT_EQ(bobs.rowCount(), 0) << "another game's list is not told of this game's meeting";
    EXPECT_EQ(recent.data(recent.index(0), online::InviteFriendsModel::NameRole), QString("Bob"));
    // The list stopped following at the accept; coming back shows the invitation gone.
    EXPECT_EQ(invitations.rowCount(), 1);
    // Following again brings the list up to date with the backend, where the accepted invitation
    // no longer exists.
    invitations.setPublishChanges(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return invitations.rowCount() == 0; }, 5000));
}

TEST_P(FriendlyTest, AWaitingPlayersResponseKeyIsHisAlone) {
    a->model.startMatchmaking();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return a->model.connectingMessage() == base::Localization::text("draftmaster_connected"); },
        5000));
    auto& store = host->project(kProject.toStdString()).documents();
    // Exactly one entry is waiting, so the key read from it must be Ann's.
    const auto waiting = store.list("OnlineQueue/friendly/entries");
    ASSERT_EQ(waiting.size(), 1u);
    const auto annKey = waiting[0].data["responseKey"].get<std::string>();
    // Bob's modified client names Ann's key, so that his pairing answer would replace hers.
    bool signedIn = false, answered = false;
    std::optional<Json> answer;
    // The model is passed over on purpose, because it would make a key of its own. The call needs
    // a signed-in player, so the sign-in is awaited first.
    b->cloudImpl->signIn([&](const std::optional<QString>& uid) { signedIn = bool(uid); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return signedIn; }, 5000));
    b->cloudImpl->call("addToQueueFriendly", Json{{"responseKey", annKey}, {"version", 999}},
                       [&](const std::optional<Json>& a) {
                           // Inside this lambda the name a is the answer and hides Ann's device.
                           answer = a;
                           answered = true;
                       });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    EXPECT_FALSE(answer) << "refused";
    // The refusal has to come before anything is written: no response may have appeared under
    // Ann's key.
    EXPECT_FALSE(store.get("FResp/" + annKey));
    // Ann still waits on her key, and the next real search pairs her.
    b->model.startMatchmaking();
    ASSERT_TRUE(played()) << a->model.error().toStdString() << " / " << b->model.error().toStdString();
    expectTheSameMatchFromBothSides();
}

// Searches given up and matches played leave no response keys bound behind them, on every host.
TEST_P(FriendlyTest, ResponseKeysAreLetGoOnceNothingCanAnswerThem) {
    auto& store = host->project(kProject.toStdString()).documents();
    // True once the device is in the queue, which is the moment its response key has been bound.
    const auto searching = [](Device& d) {
        return QTest::qWaitFor(
            [&] { return d.model.connectingMessage() == base::Localization::text("draftmaster_connected"); },
            5000);
    };
    // Three rounds, so that a key left behind by one of them would show as a second entry in the
    // next.
    for (int i = 0; i < 3; ++i) {
        a->model.startMatchmaking();
        ASSERT_TRUE(searching(*a)) << i;
        ASSERT_EQ(store.list("FRespKeys").size(), 1u);
        a->model.cancelMatchmaking();
        // The cancel travels to the backend without an answer the test could see, so the binding
        // is watched until it is gone.
        ASSERT_TRUE(QTest::qWaitFor([&] { return store.list("FRespKeys").empty(); }, 5000))
            << "a cancelled search lets its key go";
    }
    a->model.startMatchmaking();
    ASSERT_TRUE(searching(*a));
    // Only Ann is searching at this point, so the first and only binding is hers.
    const auto annKey = store.list("FRespKeys").at(0).id;
    b->model.startMatchmaking();
    ASSERT_TRUE(played()) << a->model.error().toStdString() << " / " << b->model.error().toStdString();
    // The device deletes the response document after reading it. The binding of the key is a
    // separate document and is looked at next.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !store.get("FResp/" + annKey); }, 5000))
        << "Ann read her answer";
    // Ann searches again: the key she was answered on goes, and the one she now waits on is hers.
    bool answered = false;
    // Called directly so that the new key has a name the test knows.
    a->cloudImpl->call("addToQueueFriendly", Json{{"responseKey", "annAgain"}, {"version", 999}},
                       [&](const std::optional<Json>&) { answered = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 5000));
    // The old binding goes when its owner asks with a new key, not when the match starts. That is
    // also why Bob's is still there in the count below.
    EXPECT_FALSE(store.get("FRespKeys/" + annKey));
    ASSERT_TRUE(store.get("FRespKeys/annAgain"));
    EXPECT_EQ(store.list("FRespKeys").size(), 2u) << "Ann's new key, and Bob's until his next search";
}

TEST_P(FriendlyTest, ALoneSearchMeetsAGeneratedOpponentOnlyOffline) {
    if (GetParam() != Host::Embedded) GTEST_SKIP() << "the server's config is tested in server_test";
    generatedAfterMs = 50;
    a->model.startMatchmaking();
    // Also stops at an error, so that a failed search is reported with its text and not as a
    // timeout after ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { return a->model.matchStart() || !a->model.error().isEmpty(); }, 10000));
    ASSERT_TRUE(a->model.error().isEmpty()) << a->model.error().toStdString();
    const auto& opponent = a->model.simulation()->opponentTeam;
    EXPECT_TRUE(opponent.teamName && opponent.teamName->startsWith("Rival "));
    // It wears the badge of the club most of its eleven play for, one the catalogue has.
    ASSERT_TRUE(opponent.badgeId);
    // The badge shown is compared with the one worked out from the received squad, so the two
    // sides agree on the rule.
    EXPECT_EQ(*opponent.badgeId, online::generatedTeamBadge(*opponent.squadBuilder));
    EXPECT_TRUE(test::OnlineCatalogues::shared().cards.clubDao->findById(*opponent.badgeId))
        << *opponent.badgeId;
    ASSERT_TRUE(opponent.squadBuilder);
    // A missing starter would have made the squad incomplete, so the slots are checked one by one
    // and the number of an empty one is printed.
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot)
        EXPECT_TRUE(opponent.squadBuilder->hasCardAt(slot)) << slot;
    // The generated eleven plays near the searcher's own strength.
    EXPECT_NEAR(double(opponent.squadBuilder->rating()), double(a->context.friendlySquad()->rating()), 6.0);
    // The match is really played against the generated squad, and it has a winner like any other
    // friendly.
    const auto& result = *a->model.friendlyMatch()->result;
    EXPECT_NE(result.goals1, result.goals2);
}

TEST_P(FriendlyTest, ARejectedInvitationEndsTheInvitersWait) {
    online::InvitationsModel invitations;
    invitations.setContext(&b->context);
    b->context.inviteCode = [] { return QStringLiteral("SBBBBB"); };
    invitations.listen();
    ASSERT_TRUE(QTest::qWaitFor([&] { return invitations.code() == "SBBBBB"; }, 5000));
    QTest::qWait(50);
    a->model.setInviting("SBBBBB", QStringLiteral("Bob"));
    a->model.startMatchmaking();
    // The invitation has to be on Bob's list before he can turn it down by its row.
    ASSERT_TRUE(QTest::qWaitFor([&] { return invitations.rowCount() == 1; }, 5000));
    invitations.reject(0);
    // Ann learns of the rejection through the response she is waiting on, so it arrives some time
    // after Bob's call.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !a->model.error().isEmpty(); }, 5000));
    EXPECT_EQ(a->model.error(), base::Localization::text("invitation_rejected"));
    EXPECT_FALSE(a->model.connecting());
    // The row goes when the backend reports the document as removed, which can be later than Ann's
    // notice.
    ASSERT_TRUE(QTest::qWaitFor([&] { return invitations.rowCount() == 0; }, 5000));
    EXPECT_EQ(a->finished, 0);
}

TEST_P(FriendlyTest, TwoDraftSquadsMeetInTheOnlineDraftWithTheirBenchesAndManagers) {
    auto& cat = test::OnlineCatalogues::shared();
    auto draftSquad = [&](const char* formation, std::size_t offset) {
        auto squad = cat.friendlySquad(formation, offset, true);
        // A draft squad needs a bench and a manager as well as its eleven; without a manager the
        // receiver would not find it complete.
        squad->setForDraft(true);
        squad->setManager(squad::ManagersDao::allManagers().front());
        return squad;
    };
    // The matchmakers are used directly on the two contexts; the devices' match models take no
    // part in this test.
    online::OnlineDraftMatchmaker ann(a->context), bob(b->context);
    std::vector<draft::DraftOpponent> annMet, bobMet;
    std::vector<QString> failures;
    // Each player has his own list of opponents, while the failures of both go into one, so that
    // the message of a timeout can show either.
    auto callbacks = [&](std::vector<draft::DraftOpponent>& met) {
        draft::DraftMatchmaker::Callbacks c;
        c.onMatchStart = [&met](const draft::DraftOpponent& o) { met.push_back(o); };
        c.onFailure = [&failures](const std::optional<QString>& m) { failures.push_back(m.value_or("?")); };
        return c;
    };
    const auto annSquad = draftSquad("4-4-2", 0);
    const auto bobSquad = draftSquad("4-3-3", 300);
    // Bob does not wait for Ann to be queued, so either of them may be first. The checks below
    // hold for both orders.
    ann.searchDraftMatch(annSquad, "Ann", callbacks(annMet));
    bob.searchDraftMatch(bobSquad, "Bob", callbacks(bobMet));
    ASSERT_TRUE(QTest::qWaitFor([&] { return annMet.size() == 1 && bobMet.size() == 1; }, 10000))
        << (failures.empty() ? "" : failures[0].toStdString());
    EXPECT_EQ(annMet[0].name, QString("Bob"));
    // Each device plays the match by itself, so both have to start from the same seed.
    EXPECT_EQ(annMet[0].seed, bobMet[0].seed);
    // The full list of cards is compared, bench included, and in both directions.
    EXPECT_EQ(annMet[0].squad->cardIds(), bobSquad->cardIds());
    EXPECT_EQ(bobMet[0].squad->cardIds(), annSquad->cardIds());
    // The ids are crossed: what one device calls its own is the opponent's on the other. Both can
    // then settle a tie the same way.
    EXPECT_EQ(annMet[0].tieBreakId, bobMet[0].ownTieBreakId);
    EXPECT_EQ(annMet[0].ownTieBreakId, bobMet[0].tieBreakId);
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Hosts, FriendlyTest, test::kEveryHost, test::HostName{"Remote"});

TEST(FriendlyModelTest, WithoutTheGameServiceAnErrorAndNoSearch) {
    auto cloud = std::make_shared<test::FakeOnlineCloud>();
    online::OnlineContext context;
    context.isPlayerIdentified = [] { return false; };
    int signInRequests = 0;
    // Counts the requests, so that a sign-in asked for twice would be noticed.
    context.requestSignIn = [&] { ++signInRequests; };
    context.cloud = [cloud] { return cloud; };
    online::MatchObservableData model;
    model.setContext(&context);
    model.startMatchmaking();
    // Gives a search started by mistake the time to reach the cloud before its absence is checked.
    QTest::qWait(20);
    EXPECT_FALSE(model.connecting());
    EXPECT_EQ(model.error(), base::Localization::text("not_logged_game_center"));
    EXPECT_EQ(signInRequests, 1);
    // The check for an identified player comes before anything else, so not even the queue is
    // asked.
    EXPECT_TRUE(cloud->calls.empty());
}

} // namespace

namespace {

TEST(InvitationsModelTest, TheThreeNewestInvitationsFollowTheCloudAndAListenerErrorIsShown) {
    auto fake = std::make_shared<test::FakeOnlineCloud>();
    // The model has to claim its code before it listens, and the fake would otherwise answer with
    // a plain "res" of 0 and no code.
    fake->answers["claimInviteCode"] = Json{{"code", "SBBBBB"}};
    online::OnlineContext context;
    context.cloud = [fake] { return fake; };
    context.inviteCode = [] { return QStringLiteral("SBBBBB"); };
    online::InvitationsModel model;
    model.setContext(&context);
    model.listen();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !fake->listening("Invitations/SBBBBB/Friendly").isEmpty(); }, 3000));
    // Lets the fake's own empty first snapshot pass, so that it cannot arrive after the ones made
    // below.
    QTest::qWait(20);
    // The only listener at this point is the one on the invitations. It is called directly because
    // push cannot deliver a list of changes. The reference holds as long as the model does not
    // stop listening.
    auto& listener = fake->listeners.begin()->second.second;
    cloud::DocumentSnapshot snapshot;
    snapshot.initial = true;
    // Four invitations with the times 1000 to 4000 arrive oldest first. The three newest are kept
    // on show, newest on top: P4, P3, P2.
    for (int i = 1; i <= 4; ++i)
        snapshot.changes.push_back({backend::ChangeType::Added,
                                    QStringLiteral("Invitations/SBBBBB/Friendly/u%1").arg(i),
                                    Json{{"uid", "u" + std::to_string(i)},
                                         {"name", "P" + std::to_string(i)},
                                         {"timestamp", 1000 * i}}});
    listener(snapshot);
    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.invitations()[0].name, QString("P4"));
    EXPECT_EQ(model.invitations()[2].name, QString("P2"));

    // Turning one down brings the next older one in.
    model.reject(0);
    // Row 0 is P4, so it is u4 that goes to the server.
    EXPECT_EQ(fake->lastCall("rejectInvitation")->payload["uid"], "u4");
    // The removal is delivered as the cloud would report it after the rejection.
    cloud::DocumentSnapshot removed;
    removed.changes.push_back(
        {backend::ChangeType::Removed, QStringLiteral("Invitations/SBBBBB/Friendly/u4"), {}});
    listener(removed);
    ASSERT_EQ(model.rowCount(), 3);
    // P1 did not arrive again. The model has kept it although it was not shown, and it moves up as
    // soon as there is room.
    EXPECT_EQ(model.invitations()[2].name, QString("P1"));

    cloud::DocumentSnapshot failed;
    failed.error = QStringLiteral("permission-denied");
    listener(failed);
    EXPECT_EQ(model.errorText(), base::Localization::text("draftmaster_error2"));
    // An error is shown next to the list and does not empty it.
    EXPECT_EQ(model.rowCount(), 3);
}

} // namespace
