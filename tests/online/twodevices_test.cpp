// The online matches two devices play from one pairing, each device a player of its own: its own
// documents folder, sign-in, display name, first-run club (badge), kit and squad, as two phones
// meeting on one server. Each kind of match is played through the models the screens drive, and
// both devices must show the same match: the same score and the same events, each side's team
// under the same name on both.
#include "onlinefixture.h"
#include "testsupport.h"

#include "base/localization.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/userdefaults.h"
#include "contracthosts.h"
#include "draft/draftcontext.h"
#include "draft/draftstate.h"
#include "draft/qml/draftmatchobservableobject.h"
#include "online/onlinecontext.h"
#include "online/onlinedraftmatchmaker.h"
#include "online/onlinefunctions.h"
#include "online/qml/onlinescreens.h"
#include "squad/managers.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;

namespace {

// One player's phone on the host.
struct Phone {
    // `club`: the club chosen at the first run, worn as the badge; the shipped catalogue names it.
    Phone(std::shared_ptr<cloud::Transport> t, const QString& project, const QString& playerId,
          const QString& displayName, std::int64_t club, std::int64_t kit, squad::SquadBuilderPtr friendly_)
        : defaults(home.filePath(QStringLiteral("defaults.json")))
        , transport(std::move(t)) {
        auto& cat = test::OnlineCatalogues::shared();
        online.catalogues = cat.squadCatalogues();
        online.cardDao = cat.cards.cardDao.get();
        friendly = std::move(friendly_);
        online.friendlySquad = [this] { return friendly; };
        online.evolutionInfos = [] { return online::EvolutionInfos{}; };
        online.isPlayerIdentified = [] { return true; };
        online.displayName = [displayName] { return displayName; };
        online.badgeId = [club] { return club; };
        online.kit = [kit] { return std::pair<std::int64_t, std::int64_t>{kit, kit + 1}; };
        online.nextRand = [this] { return random.nextInt(1000000); };
        online.setIdleTimerDisabled = [](bool) {};
        cloudImpl = test::signedInCloud(*transport, project, playerId, displayName);
        online.cloud = [this] { return cloudImpl; };
        friendlyMatch.setContext(&online);

        matchmaker = std::make_unique<online::OnlineDraftMatchmaker>(online);
        draft = draft::DraftContext::standAlone();
        draft.defaults = &defaults;
        draft.random = [this]() -> base::Random& { return random; };
        draft.isPlayerIdentified = [] { return true; };
        draft.playerDisplayName = [displayName] { return displayName; };
        draft.badgeId = [club] { return club; };
        draft.kit = online.kit;
        draft.matchmaker = matchmaker.get();
        draftMatch.setContext(&draft);
    }

    // This phone's documents folder is the one the storage reads.
    void pickUp() const { base::Paths::setDocumentsDir(home.path()); }

    // A finished draft: the drafted squad saved under "draft" in this phone's folder.
    void finishDraft(const squad::SquadBuilder& drafted) const {
        pickUp();
        auto saved = squad::SquadBuilder::makeSavedDraftSquad(drafted.formation(),
                                                              draft::StateServiceDraft::kSquadCode);
        for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot)
            ASSERT_TRUE(saved->setCard(slot, drafted.cardAt(slot))) << slot;
        saved->setManager(drafted.manager());
        draft::StateServiceDraft(&defaults).setState(draft::kDrafted);
    }

    QTemporaryDir home;
    // The saved friendly squad.
    squad::SquadBuilderPtr friendly;
    mutable base::UserDefaults defaults;
    base::Random random{7};
    std::shared_ptr<cloud::Transport> transport;
    std::shared_ptr<online::OnlineCloud> cloudImpl;
    online::OnlineContext online;
    online::MatchObservableData friendlyMatch;
    std::unique_ptr<online::OnlineDraftMatchmaker> matchmaker;
    draft::DraftContext draft;
    draft::DraftMatchObservableObject draftMatch;
};

// One kind of online match as a phone's screen plays it.
struct MatchKind {
    const char* name;
    void (*start)(Phone&);
    bool (*started)(const Phone&);
    QString (*progress)(const Phone&);
    QString (*error)(const Phone&);
    std::shared_ptr<match::MatchSimulation> (*simulation)(const Phone&);
    match::MatchSimulationResultPtr (*result)(const Phone&);
    // The player saves another squad of the kind (the club lost a card, the squad was edited).
    void (*saveOtherSquad)(Phone&);
};

squad::SquadBuilderPtr draftedSquad(const char* formation, std::size_t offset, std::size_t manager) {
    auto squad = test::OnlineCatalogues::shared().friendlySquad(formation, offset, true);
    squad->setManager(squad::ManagersDao::allManagers().at(manager));
    return squad;
}

const MatchKind kKinds[] = {
    {"friendly", [](Phone& p) { p.friendlyMatch.startMatchmaking(); },
     [](const Phone& p) { return p.friendlyMatch.matchStart(); },
     [](const Phone& p) { return p.friendlyMatch.connectingMessage(); },
     [](const Phone& p) { return p.friendlyMatch.error(); },
     [](const Phone& p) { return p.friendlyMatch.simulation(); },
     [](const Phone& p) { return p.friendlyMatch.friendlyMatch()->result; },
     [](Phone& p) { p.friendly = test::OnlineCatalogues::shared().friendlySquad("3-5-2", 700); }},
    {"friendly draft",
     [](Phone& p) {
         ASSERT_TRUE(p.draftMatch.canPlayOnlineMatch());
         p.draftMatch.startOnlineMatch();
     },
     [](const Phone& p) { return p.draftMatch.matchStart(); },
     [](const Phone& p) { return p.draftMatch.connectingMessage(); },
     [](const Phone& p) { return p.draftMatch.error(); },
     [](const Phone& p) { return p.draftMatch.matchSimulation(); },
     [](const Phone& p) { return p.draftMatch.matchSimulationResult(); },
     [](Phone& p) { p.finishDraft(*draftedSquad("3-5-2", 700, 5)); }},
};

// The match as its phone shows it, told from the real sides: `me` for the phone's own side,
// `them` for the other one, so both phones' accounts of one match read alike once swapped.
std::vector<std::string> story(const match::MatchSimulationResult& result, const std::string& me,
                               const std::string& them) {
    std::vector<std::string> out;
    for (const auto& minute : result.requireList())
        for (const auto& e : minute->matchEvents)
            out.push_back(std::to_string(minute->requireMinute()) + " " +
                          std::to_string(int(e->matchEventType)) + " " +
                          (e->forFirstTeam.value_or(true) ? me : them) + " " +
                          std::to_string(e->player ? e->player->sbCardId() : 0) + " " +
                          std::to_string(e->player2 ? e->player2->sbCardId() : 0));
    return out;
}

std::string nameOf(const match::TeamSquad& team) {
    return team.teamName.value_or(QStringLiteral("(none)")).toStdString();
}

class TwoPhonesTest : public test::HostUnderTest {
protected:
    TwoPhonesTest()
        : HostUnderTest("tp") {}

    void SetUp() override {
        auto& cat = test::OnlineCatalogues::shared();
        if (!install([&cat](backend::Backend& b) {
                online::OnlineServerOptions options;
                options.catalogues = cat.squadCatalogues();
                online::registerOnlineFunctions(b, options);
            }))
            return;
        // Ann chose Dynamo Halburg at her first run and Bob Oakham City; each signed in under the
        // name the game service gave him. Each club's name sorts before the other player's name,
        // so a phone that called its own side by its club would put its own side first.
        ann = std::make_unique<Phone>(client(), project, "G:7206", "Player 7206", 120132, 21,
                                      cat.friendlySquad("4-4-2", 0));
        bob = std::make_unique<Phone>(client(), project, "G:4847", "Player 4847", 120006, 41,
                                      cat.friendlySquad("4-3-3", 300));
        ann->finishDraft(*draftedSquad("4-4-2", 40, 0));
        bob->finishDraft(*draftedSquad("4-3-3", 500, 3));
    }

    void TearDown() override { base::Paths::setDocumentsDir({}); }

    std::unique_ptr<Phone> ann, bob;
};

TEST_P(TwoPhonesTest, BothPhonesShowTheSameMatchOfEveryOnlineKind) {
    for (const auto& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        const QString waiting = base::Localization::text("draftmaster_connected");
        // Each phone starts its search from its own folder, Ann first, so Bob finds her waiting.
        ann->pickUp();
        kind.start(*ann);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kind.progress(*ann) == waiting; }, 10000))
            << kind.error(*ann).toStdString();
        // While Ann waits she saves another squad: she plays the one she was matched with.
        ann->pickUp();
        kind.saveOtherSquad(*ann);
        bob->pickUp();
        kind.start(*bob);
        ASSERT_TRUE(QTest::qWaitFor([&] { return kind.started(*ann) && kind.started(*bob); }, 20000))
            << kind.error(*ann).toStdString() << " / " << kind.error(*bob).toStdString();

        const auto annSees = kind.simulation(*ann);
        const auto bobSees = kind.simulation(*bob);
        ASSERT_TRUE(annSees && bobSees);
        // Each side plays under the name its player signed in with, on both phones.
        EXPECT_EQ(nameOf(annSees->myTeam), "Player 7206");
        EXPECT_EQ(nameOf(bobSees->opponentTeam), "Player 7206");
        EXPECT_EQ(nameOf(bobSees->myTeam), "Player 4847");
        EXPECT_EQ(nameOf(annSees->opponentTeam), "Player 4847");
        // Each side plays the squad its phone sent, on both phones.
        EXPECT_EQ(annSees->myTeam.squadBuilder->cardIds(), bobSees->opponentTeam.squadBuilder->cardIds());
        EXPECT_EQ(bobSees->myTeam.squadBuilder->cardIds(), annSees->opponentTeam.squadBuilder->cardIds());
        EXPECT_NE(annSees->myTeam.squadBuilder->formation()->formationName(), "3-5-2");
        EXPECT_EQ(bobSees->opponentTeam.badgeId, std::optional<std::int64_t>(120132));
        EXPECT_EQ(annSees->opponentTeam.badgeId, std::optional<std::int64_t>(120006));

        const auto& a = *kind.result(*ann);
        const auto& b = *kind.result(*bob);
        EXPECT_EQ(std::make_pair(a.goals1, a.goals2), std::make_pair(b.goals2, b.goals1));
        EXPECT_EQ(std::make_pair(a.penaltyGoals1, a.penaltyGoals2),
                  std::make_pair(b.penaltyGoals2, b.penaltyGoals1));
        EXPECT_NE(a.goals1 + a.penaltyGoals1, a.goals2 + a.penaltyGoals2) << "an online match has a winner";
        const auto told = story(a, "Ann", "Bob");
        EXPECT_FALSE(told.empty());
        EXPECT_EQ(told, story(b, "Bob", "Ann"));
    }
}

INSTANTIATE_TEST_SUITE_P(Hosts, TwoPhonesTest, test::kEveryHost, test::HostName{});

} // namespace
