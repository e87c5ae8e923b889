#include "draftmasterobservabledata.h"

#include "base/localization.h"
#include "cards/reference.h"
#include "draft/draftcontext.h"
#include "draft/draftlines.h"
#include "draft/draftsummary.h"
#include "packs/packdao.h"
#include "rankedfixture.h"
#include "rewards/rewarditem.h"
#include "screentest.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "testsupport.h"

#include <QJSValue>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>
#include <array>
#include <set>
#include <tuple>
#include <utility>

namespace zorv::draftmaster {
namespace {

using zorv::test::findItem;
using zorv::test::ScreenTest;
using zorv::test::tapItem;

// The screens over the shipped catalogue, with a backend that never answers and a match on the
// first shipped line.
class RankedScreens : public ScreenTest {
protected:
    RankedScreens() {
        const auto& context = draft::DraftContext::standAlone();
        auto catalogue = std::make_shared<RankedCatalogue>();
        catalogue->cards =
            std::shared_ptr<const cards::CardLookupProvider>(std::shared_ptr<void>(), context.cardDao);
        catalogue->formations =
            std::shared_ptr<const squad::FormationDao>(std::shared_ptr<void>(), context.formations);
        catalogue->lines = draft::DraftLines::loadShippedLines();
        // Every model the screens make talks to the silent backend too.
        hooks.makeDao = [this, catalogue] {
            return std::make_unique<FirestoreDraftMasterDao>(link, catalogue);
        };
        harness.services().put(&hooks);
        model = std::make_unique<DraftMasterObservableData>(hooks.makeDao());
        formation = draft::DraftLines::formationForLine(0, *context.formations);
        offer = draft::DraftLines::loadDraftLine(0);
    }
    // The screens' objects outlive the fixture's members.
    ~RankedScreens() override { harness.services().put<DraftMasterHooks>(nullptr); }

    void startMatch() {
        model->setMatchInfo(DraftMasterPlayer{QString("u2"), QString("Bo"), 33121, 0, 1490}, formation,
                            offer);
    }
    // Both sides drafted the first option of every slot; Bo was faster.
    void finishMatch() {
        startMatch();
        auto squad = squad::SquadBuilder::makeDraftSquad(
            draft::DraftContext::standAlone().formations->find(formation));
        squad->setForDraft(true);
        std::vector<std::int64_t> ids;
        for (int s = 0; s < 23; ++s) {
            const auto card =
                draft::DraftContext::standAlone().cardDao->cardLookup(offer.cards[size_t(s)][0]);
            squad->setCard(s, *card);
            ids.push_back(card->id);
        }
        model->finishDraft(squad, 75);
        FinishMatchInfo info;
        info.myOverall = 100;
        info.opponentOverall = 100;
        info.opponentTime = 61;
        info.opponentPlayers = ids;
        model->processMatchResult(info);
    }
    QVariantMap withModel(QVariantMap extra = {}) {
        extra.insert("model", QVariant::fromValue<QObject*>(model.get()));
        return extra;
    }

    zorv::test::TempHome home;
    std::shared_ptr<test::SilentLink> link = std::make_shared<test::SilentLink>();
    DraftMasterHooks hooks;
    std::unique_ptr<DraftMasterObservableData> model;
    QString formation;
    draft::OneDraftDrawer offer;
};

// The ranked entry screen makes its own model when none is handed over: that model reads the
// signed-in player from the draft context and talks to the backend the hooks make, both found
// through the engine that made the screen. Without them it would ask a signed-out player to sign in
// and queue nobody.
TEST_F(RankedScreens, TheModelTheEntryScreenMakesFindsItsContextAndBackendThroughTheEngine) {
    draft::DraftContext context = draft::DraftContext::standAlone();
    context.isPlayerIdentified = [] { return true; };
    context.playerDisplayName = [] { return QStringLiteral("Anna"); };
    harness.services().put(&context);
    const auto restore = qScopeGuard([&] { harness.services().put<draft::DraftContext>(nullptr); });

    QQuickItem* view = harness.load("DraftMasterView", {}, "Zorv.Draftmaster");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* made = qobject_cast<DraftMasterObservableData*>(view->property("model").value<QObject*>());
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made, model.get());
    EXPECT_TRUE(made->playerIdentified());
    EXPECT_EQ(made->myName(), "Anna");
    EXPECT_TRUE(link->paths.contains("formresponse/me")) << "signed in through the hooks' backend";
    EXPECT_TRUE(view->property("error").toString().isEmpty());
}

// Each division's prize packs read as the player knows them ("83+ Pack", "Player Pick 2"), never
// as the catalogue's codes.
TEST_F(RankedScreens, DivisionPrizesAreNamedAsThePacksAre) {
    const auto packs = zorv::packs::PackDao::create();
    draft::DraftContext context = draft::DraftContext::standAlone();
    context.rewards.packDao = packs.get();
    model->setContext(&context);
    const QVariantList rows = model->divisions();
    model->setContext(nullptr);
    ASSERT_FALSE(rows.isEmpty());
    const QVariantMap first = rows.front().toMap(); // division 10
    EXPECT_EQ(first["prize2"].toString(), "83+ Pack");
    EXPECT_EQ(first["prize3"].toString(), "Player Pick 2");
}

TEST_F(RankedScreens, TheHomeScreenClaimsACompletedDivisionOnce) {
    model->addPoints(20);
    QQuickItem* view =
        harness.load("DraftMasterView", withModel({{"inProgress", false}}), "Zorv.Draftmaster");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    QQuickItem* play = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (play = findItem(view, "playButton")) != nullptr; }));
    EXPECT_EQ(play->property("caption").toString(), base::Localization::text("get_your_reward").toUpper());
    // The leaderboard comes first, and each button carries its picture above its caption.
    QQuickItem* board = findItem(view, "leaderboardButton");
    ASSERT_NE(board, nullptr);
    EXPECT_LT(zorv::test::centreOf(board).x(), zorv::test::centreOf(play).x());
    for (QQuickItem* button : {board, play}) {
        const auto pictures = button->findChildren<QQuickItem*>();
        const bool pictured = std::any_of(pictures.begin(), pictures.end(), [](QQuickItem* item) {
            return item->property("source").toString().startsWith("image://art/");
        });
        EXPECT_TRUE(pictured) << button->objectName().toStdString();
    }
    // The ladder: division 10's row carries the player's marker on its stretch of the line, its
    // still open node with its number, its threshold and its three rewards.
    QQuickItem* ten = findItem(view, "division10");
    ASSERT_NE(ten, nullptr);
    for (const char* part : {"marker", "ladderNode", "target", "coinsReward", "packReward1"})
        ASSERT_NE(findItem(ten, part), nullptr) << part;
    EXPECT_TRUE(findItem(ten, "marker")->isVisible());
    EXPECT_EQ(findItem(ten, "ladderNode")->property("nodeState").toString(), "reward");
    // The ladder's marks are the art's pictures: the player's marker, the pink circle of a reached
    // division and, once claimed, its tick.
    const auto expectArt = [](QQuickItem* item, const char* name) {
        ASSERT_NE(item, nullptr) << name;
        EXPECT_TRUE(item->isVisible()) << name;
        EXPECT_EQ(item->property("source").toUrl(), QUrl(QStringLiteral("image://art/") + name));
        EXPECT_EQ(item->property("status").toInt(), 1) << name << " is drawn";
    };
    expectArt(findItem(ten, "marker"), "draft_mini");
    expectArt(findItem(ten, "ladderNodeImage"), "circle_reward_pink");
    EXPECT_EQ(findItem(ten, "target")->property("text").toString(),
              base::Localization::format("draftmaster_points2", {"15"}));
    EXPECT_EQ(findItem(ten, "coinsReward")->property("reward").toMap().value("kind").toString(), "coins");
    EXPECT_EQ(findItem(ten, "packReward1")->property("reward").toMap().value("kind").toString(), "pack");
    tapItem(play);
    ASSERT_TRUE(harness.settleUntil([&] { return model->division() == 9; }));
    ten = findItem(view, "division10");
    ASSERT_NE(ten, nullptr);
    EXPECT_EQ(findItem(ten, "ladderNode")->property("nodeState").toString(), "claimed");
    expectArt(findItem(ten, "ladderNodeImage"), "circle_accent_tick");
    QQuickItem* nine = findItem(view, "division9");
    ASSERT_NE(nine, nullptr);
    EXPECT_EQ(findItem(nine, "ladderNode")->property("nodeState").toString(), "open");
    EXPECT_EQ(findItem(nine, "ladderNumber")->property("text").toString(), "9");
    EXPECT_EQ(play->property("caption").toString(), base::Localization::text("play").toUpper());
    EXPECT_EQ(model->points(), 20);
    EXPECT_NE(findItem(view, "division9"), nullptr);
}

// The division reward's OK returns to the ranked home, not to the menu under it.
TEST_F(RankedScreens, TheDivisionRewardsOkReturnsToTheRankedHome) {
    model->addPoints(20);
    QQuickItem* stack = harness.loadFile(zorv::test::fixturesDir() + "/draftmaster/ranked_stack.qml",
                                         {{"model", QVariant::fromValue<QObject*>(model.get())}});
    ASSERT_NE(stack, nullptr) << harness.warnings().join('\n').toStdString();
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playButton") != nullptr; }));
    ASSERT_TRUE(harness.tap("playButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("rewardScreenOk") != nullptr; }));
    EXPECT_EQ(stack->property("depth").toInt(), 3);
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil(
        [&] { return !stack->property("busy").toBool() && harness.item("rewardScreenOk") == nullptr; }));
    harness.settle(200);
    EXPECT_EQ(stack->property("depth").toInt(), 2);
    auto* top = stack->property("currentItem").value<QQuickItem*>();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->objectName(), "rankedHome");
    EXPECT_EQ(model->division(), 9);
}

TEST_F(RankedScreens, EveryScreenOfAMatchLoadsCleanly) {
    startMatch();
    for (const char* type : {"DraftMasterStartDialogView", "DraftMasterFieldView"}) {
        QQuickItem* view = harness.load(type, withModel(), "Zorv.Draftmaster");
        ASSERT_NE(view, nullptr) << type << harness.warnings().join('\n').toStdString();
        harness.settle(300);
    }
    QQuickItem* dialog = harness.load("DraftMasterStartDialogView", withModel(), "Zorv.Draftmaster");
    EXPECT_EQ(findItem(dialog, "formation")->property("text").toString(), formation);
    QQuickItem* field = harness.load("DraftMasterFieldView", withModel(), "Zorv.Draftmaster");
    ASSERT_TRUE(
        harness.settleUntil([&] { return findItem(field, "clock")->property("seconds").toInt() >= 1; }));
    EXPECT_FALSE(findItem(field, "finishButton")->isVisible());

    // The pitch's back arrow asks to leave the draft.
    QSignalSpy leave(field, SIGNAL(backRequested()));
    ASSERT_TRUE(tapItem(findItem(field, "backButton")));
    EXPECT_EQ(leave.count(), 1);
}

// The ranked draft's pitch lays out the eleven of every formation a match may be drafted on
// clear of each other: no card, nor its position label, drawn over another's.
TEST_F(RankedScreens, TheDraftPitchDrawsNoCardOverAnother) {
    const auto& formations = *draft::DraftContext::standAlone().formations;
    for (const auto& each : formations.formationList()) {
        const QString name = each->formationName();
        model->setMatchInfo(DraftMasterPlayer{QString("u2"), QString("Bo"), 33121, 0, 1490}, name, offer);
        QQuickItem* field = harness.load("DraftMasterFieldView", withModel(), "Zorv.Draftmaster");
        ASSERT_NE(field, nullptr) << harness.warnings().join('\n').toStdString();
        for (int slot = 0; slot < 11; ++slot) {
            const QByteArray cell = QStringLiteral("fieldSlot%1").arg(slot).toLatin1();
            // They move together, for 350 ms: once the first has stood longer, the others stand too.
            ASSERT_NE(
                harness.restingCentre([&] { return harness.item(cell.constData()); }, slot == 0 ? 450 : 0),
                QPoint(-1, -1))
                << name.toStdString() << " " << cell.constData();
        }
        harness.keepShot(QStringLiteral("ranked_draft_") + name);
        const QStringList over = zorv::test::overlappingPitchCards(field);
        EXPECT_TRUE(over.isEmpty()) << name.toStdString() << ":\n" << over.join('\n').toStdString();
        delete field;
    }
}

TEST_F(RankedScreens, TheResultCardCountsUpAndTheDialogFollows) {
    QQuickItem* view =
        harness.load("DraftMasterScoreView", withModel({{"maxSecondsWaiting", 60}}), "Zorv.Draftmaster");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    EXPECT_FALSE(findItem(view, "summaryCard")->isVisible());
    // The wait reads on the light wallpaper.
    harness.settle(300);
    EXPECT_GE(zorv::test::contrastBehind(harness, findItem(view, "scoreWaitingText")), 3.0)
        << "the wait's words vanish into the wallpaper";
    // Named nations and leagues for the drafted cards, so the tiles have titles to show.
    draft::DraftContext context = draft::DraftContext::standAlone();
    QByteArray nationsJson = "[", leaguesJson = "[";
    std::set<std::int64_t> nationIds, leagueIds;
    for (int s = 0; s < 23; ++s) {
        const auto card = context.cardDao->cardLookup(offer.cards[size_t(s)][0]);
        if (card->nationId && nationIds.insert(card->nationId).second)
            nationsJson += QString(R"(%1{"id":%2,"name":"Nation %2"})")
                               .arg(nationIds.size() > 1 ? "," : "")
                               .arg(card->nationId)
                               .toUtf8();
        if (card->leagueId && leagueIds.insert(card->leagueId).second)
            leaguesJson += QString(R"(%1{"id":%2,"code":"L%2","name":"League %2"})")
                               .arg(leagueIds.size() > 1 ? "," : "")
                               .arg(card->leagueId)
                               .toUtf8();
    }
    const cards::NationDao nations(cards::decodeNations(nationsJson + "]"));
    const cards::LeagueDao leagues(cards::decodeLeagues(leaguesJson + "]"));
    context.nations = &nations;
    context.leagues = &leagues;
    harness.services().put(&context);
    // The view outlives this test's context.
    const auto restore = qScopeGuard([&] { harness.services().put<draft::DraftContext>(nullptr); });
    finishMatch();
    ASSERT_TRUE(harness.settleUntil([&] { return findItem(view, "summaryCard")->isVisible(); }));
    QQuickItem* team1 = findItem(view, "team1");
    const int rating = model->squad1()->rating();
    ASSERT_TRUE(harness.settleUntil(
        [&] { return findItem(team1, "rating")->property("text").toString() == QString::number(rating); }));
    // Each side shows the nations or leagues giving most players, as the draft's summary finds them.
    const auto summary = draft::DraftSummaryModel::build(model->squad1()->squad(), *context.cardDao);
    const std::array<std::tuple<const char*, std::int64_t, std::int64_t, int>, 3> tiles{{
        {"mostPlayers0", *summary.nationLeftId, *summary.leagueLeftId, *summary.nationLeftCount},
        {"mostPlayers1", *summary.nationCenterId, *summary.leagueCenterId, *summary.nationCenterCount},
        {"mostPlayers2", *summary.nationRightId, *summary.leagueRightId, *summary.nationRightCount},
    }};
    for (const auto& [name, nation, league, count] : tiles) {
        QQuickItem* tile = findItem(team1, name);
        ASSERT_NE(tile, nullptr) << name;
        EXPECT_GT(count, 0);
        EXPECT_EQ(tile->property("count").toInt(), count) << name;
        const QString title = nation ? QString("Nation %1").arg(nation) : QString("League %1").arg(league);
        EXPECT_EQ(tile->property("title").toString(), title) << name;
        EXPECT_TRUE(tile->property("img").toString().endsWith(
            draft::DraftSummaryModel::linkImageName(nation, league)));
    }
    ASSERT_NE(findItem(findItem(view, "team2"), "mostPlayers1"), nullptr);
    // A league's long name on half a card breaks onto two lines and still reads.
    QQuickItem* side = findItem(team1, "mostPlayers0");
    side->setProperty("title", "Premier League");
    harness.settle(50);
    QQuickItem* name = findItem(side, "mostPlayersTitle");
    ASSERT_NE(name, nullptr);
    EXPECT_GE(name->property("fontInfo").value<QJSValue>().property("pixelSize").toInt(), 8)
        << "the name shrank past reading";
    EXPECT_FALSE(name->property("truncated").toBool());
    ASSERT_TRUE(harness.settleUntil([&] { return findItem(team1, "score") != nullptr; }));
    EXPECT_EQ(findItem(team1, "score")->property("value").toInt(), summary.score());
    // The card's white words read on it, over the light wallpaper.
    EXPECT_GE(zorv::test::contrastBehind(harness, findItem(team1, "rating")), 3.0)
        << "the result card is washed out";
    ASSERT_TRUE(harness.settleUntil([&] { return view->property("showInfoDialog").toBool(); }));
    harness.keepShot("ranked_result");
    EXPECT_EQ(findItem(team1, "time")->property("text").toString(), "1:15");
    EXPECT_EQ(findItem(findItem(view, "team2"), "time")->property("text").toString(), "1:01");
    EXPECT_TRUE(findItem(view, "resultDialog")
                    ->property("desciption")
                    .toString()
                    .startsWith(base::Localization::text("not_this_time")));
    QQuickItem* tabs = harness.load("DrafTwoTabsView",
                                    {{"squadBuilder1", QVariant::fromValue<QObject*>(model->squad1())},
                                     {"squadBuilder2", QVariant::fromValue<QObject*>(model->squad2())}},
                                    "Zorv.Draftmaster");
    ASSERT_NE(tabs, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
}

} // namespace
} // namespace zorv::draftmaster
