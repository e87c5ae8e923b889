#include "draftmodels.h"
#include "draftpaint.h"
#include "draftscreens_fakes.h"
#include "screentest.h"
#include "testsupport.h"

#include "../fixtures/storage/devicefaults.h"
#include "../packs/screens/packscreenssupport.h"
#include "base/localization.h"
#include "base/random.h"
#include "cardviews/cardsource.h"
#include "draft/draftchallenges.h"
#include "draft/draftcontext.h"
#include "draft/draftprizes.h"
#include "draft/draftsearch.h"
#include "draft/draftstate.h"
#include "packs/qml/packscreensqml.h"
#include "squad/formation.h"
#include "squad/qml/squadmodel.h"
#include "squad/squadcontext.h"
#include "storage/ledger.h"

#include <QDateTime>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

namespace zorv::draft {
namespace {

using zorv::draft::test::FakeDraftSession;
using zorv::draft::test::FakeMatchModel;

// ---- the stripes of the reveals

TEST(StripesTest, AWholeCoverTilesTheDiagonalAndEmptiesInThreeWaves) {
    const double h = 100;
    const auto whole = StripesGeometry::bands(h, 100);
    ASSERT_EQ(whole.size(), 11u);
    double end = 0;
    for (const StripeBand& band : whole) {
        EXPECT_DOUBLE_EQ(band.start, end) << "bands meet without gaps";
        end = band.start + band.width;
    }
    EXPECT_DOUBLE_EQ(end, 164) << "covers x + y up to 1.64 x height";

    struct Case {
        double fraction;
        double staggerZero, staggerFifty, staggerHundred; // visible share of each wave's bands
    };
    for (const Case c : {Case{100, 1, 1, 1}, Case{75, 1, 1, 0.5}, Case{50, 1, 0.5, 0}, Case{25, 0.5, 0, 0},
                         Case{0, 0, 0, 0}}) {
        const auto bands = StripesGeometry::bands(h, c.fraction);
        for (std::size_t i = 0; i < bands.size(); ++i) {
            const double full = StripesGeometry::parts()[i];
            const double delay = StripesGeometry::delays()[i];
            const double share = delay == 0 ? c.staggerZero : delay == 50 ? c.staggerFifty : c.staggerHundred;
            EXPECT_NEAR(bands[i].width, full * share, 1e-9) << "fraction " << c.fraction << " band " << i;
            // A band narrows about its own centre line.
            EXPECT_NEAR(bands[i].start + bands[i].width / 2, whole[i].start + full / 2, 1e-9);
        }
    }
}

// ---- screens

// The shipped catalogues for the squad screens and the card views.
struct DraftWorld {
    std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    cards::ShippedCatalogue& catalogue = packs::test::sharedCatalogue().catalogue;
    squad::SquadContext context;
    std::vector<qint64> outfieldIds;

    DraftWorld() {
        context.formations = formations.get();
        context.cardDao = catalogue.cardDao.get();
        context.ownedCards = [] { return std::vector<std::shared_ptr<const cards::SBCard>>{}; };
        context.ownedCard = [](std::int64_t) { return std::shared_ptr<const cards::SBCard>{}; };
        context.isAuthenticated = [] { return false; };
        for (const auto& card : catalogue.cardDao->latestRegularCards()) {
            if (!card->male || card->position.value_or(QString()) == QLatin1String("GK")) continue;
            outfieldIds.push_back(card->id);
            if (outfieldIds.size() == 200) break;
        }
    }
};

class DraftScreensTest : public zorv::test::ScreenTest {
protected:
    static void SetUpTestSuite() {
        world = new DraftWorld();
        source =
            new cardviews::CardSource({world->catalogue.cardDao.get(), world->catalogue.nationDao.get(),
                                       world->catalogue.leagueDao.get(), world->catalogue.clubDao.get()});
    }
    static void TearDownTestSuite() {
        delete source;
        delete world;
    }
    DraftScreensTest() {
        harness.services().put(&world->context);
        harness.services().put(source);
    }
    ~DraftScreensTest() override {
        harness.services().put<cardviews::CardSource>(nullptr);
        harness.services().put<squad::SquadContext>(nullptr);
    }
    void expectTheSummaryOf(const std::shared_ptr<squad::SquadBuilder>& squad);

    // Loads a draft view; a view that does not load fails the test with its errors.
    QQuickItem* show(const QString& type, const QVariantMap& props) {
        QQuickItem* view = harness.load(type, props, "Zorv.Draft");
        if (!view) {
            ADD_FAILURE() << type.toStdString() << ": " << harness.warnings().join("\n").toStdString();
            throw std::runtime_error("view did not load");
        }
        return view;
    }

    squad::SquadModel* draftSquad(const char* formation = "4-4-2") {
        auto* model = new squad::SquadModel(&harness.engine());
        model->setSquad(squad::SquadBuilder::makeDraftSquad(world->formations->find(formation)));
        return model;
    }
    // Fills all 23 slots and the manager straight through the squad.
    void fill(squad::SquadModel* model) {
        auto& s = *model->squad();
        std::size_t next = 0;
        for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot)
            while (!s.hasCardAt(slot) && next < world->outfieldIds.size())
                s.setCard(slot, *world->catalogue.cardDao->cardLookup(world->outfieldIds[next++]));
        s.setManager(squad::ManagersDao::allManagers().front());
    }
    // The item of that object name below root, which the test needs: a miss fails the test and
    // answers a stand-in, so the checks after it fail rather than crash.
    QQuickItem* child(QQuickItem* root, const char* name) {
        QQuickItem* item = zorv::test::findItem(root, name);
        if (!item) {
            ADD_FAILURE() << "no item " << name;
            static QQuickItem dummy;
            return &dummy;
        }
        return item;
    }
    static QVariantList cardsOf(const std::vector<qint64>& ids, int n) {
        QVariantList out;
        for (int i = 0; i < n; ++i)
            out << QVariantMap{{"cardId", ids[static_cast<std::size_t>(i)]}};
        return out;
    }

    zorv::test::TempHome home;
    static DraftWorld* world;
    static cardviews::CardSource* source;
};

DraftWorld* DraftScreensTest::world = nullptr;
cardviews::CardSource* DraftScreensTest::source = nullptr;

// A count of one reads in the singular: one player of a club, a tier from one point.
TEST_F(DraftScreensTest, ACountOfOneReadsInTheSingular) {
    const struct {
        const char* type;
        const char* uri;
        QVariantMap props;
        const char* label;
        const char* one;
        const char* many;
    } cases[] = {
        {"SummaryMostPlayersView",
         "Zorv.Draft",
         {{"title", "CLUB"}},
         "mostPlayersCount",
         "1 PLAYER",
         "3 PLAYERS"},
        {"RewardView", "Zorv.Draft", {}, "rewardPoints", "1 POINT", "3 POINTS"},
        {"UCLRewardView", "Zorv.Tournaments", {}, "pointsLine", "1 POINT", "3 POINTS"},
    };
    for (const auto& c : cases) {
        for (const int count : {1, 3}) {
            QVariantMap props = c.props;
            if (QByteArray(c.type) == "SummaryMostPlayersView")
                props["count"] = count;
            else
                // Each list's own pictures: the draft's ladder ball, the tournament winner's cup.
                props["reward"] =
                    QVariantMap{{"name", "GOLD"},
                                {"img", QByteArray(c.type) == "UCLRewardView" ? "tournaments_menu" : "win0"},
                                {"fromWins", count}};
            QQuickItem* view = harness.load(QString::fromLatin1(c.type), props, QString::fromLatin1(c.uri));
            ASSERT_NE(view, nullptr) << c.type;
            harness.settle(50);
            QQuickItem* label = zorv::test::findItem(view, c.label);
            ASSERT_NE(label, nullptr) << c.type;
            EXPECT_EQ(label->property("text").toString(), QString::fromLatin1(count == 1 ? c.one : c.many))
                << c.type;
            delete view;
        }
    }
}

TEST_F(DraftScreensTest, APlayerRowChoosesOnlyOnceItsRevealHadTime) {
    struct Case {
        int row;
        int elapsedMs;
        bool chosen;
    };
    for (const Case c : {Case{0, 400, false}, Case{0, 600, true}, Case{2, 900, false}, Case{2, 1100, true},
                         Case{4, 1400, false}, Case{4, 1700, true}}) {
        QQuickItem* view = show("ChooseDraftPlayerView", {{"cards", cardsOf(world->outfieldIds, 5)}});
        QSignalSpy chosen(view, SIGNAL(cardChoosen(QVariant, int)));
        view->setProperty("clickTime", QDateTime::currentDateTime().addMSecs(-c.elapsedMs));
        QVariant result;
        QMetaObject::invokeMethod(view, "tapRow", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, c.row));
        EXPECT_EQ(chosen.size(), c.chosen ? 1 : 0) << "row " << c.row << " at " << c.elapsedMs << " ms";
        if (c.chosen) {
            EXPECT_EQ(chosen.front().at(1).toInt(), c.row);
        }
        delete view;
    }
}

TEST_F(DraftScreensTest, AChooserTakesOneChoiceAndAPressPreviewsOnce) {
    QQuickItem* view =
        show("ChooseDraftPlayerView", {{"cards", cardsOf(world->outfieldIds, 5)},
                                       {"clickTime", QDateTime::currentDateTime().addSecs(-5)}});
    QSignalSpy chosen(view, SIGNAL(cardChoosen(QVariant, int)));
    QSignalSpy previewed(view, SIGNAL(previewChoosen(QVariant, int)));
    QSignalSpy ended(view, SIGNAL(previewEnded(int)));
    harness.settle(100);

    // A press held on row 1: one preview however the finger moves, no choice while it is held.
    QQuickItem* row = child(view, "playerRow1");
    const QPoint at = zorv::test::centreOf(row);
    QTest::mousePress(&harness.window(), Qt::LeftButton, {}, at);
    QTest::mouseMove(&harness.window(), at + QPoint(5, 2));
    QTest::mouseMove(&harness.window(), at + QPoint(9, 4));
    QVariant result;
    QMetaObject::invokeMethod(view, "tapRow", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, 1));
    EXPECT_EQ(chosen.size(), 0) << "a tap during a preview is ignored";
    harness.settle(900); // held past the press-and-hold time
    QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, at + QPoint(9, 4));
    EXPECT_EQ(previewed.size(), 1);
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.front().at(0).toInt(), 1);
    EXPECT_EQ(chosen.size(), 0) << "releasing a held press does not choose";

    // A fast double tap chooses once.
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(chosen.size(), 1);
    EXPECT_EQ(previewed.size(), 2) << "the first tap's press previewed, the second was refused";
}

TEST_F(DraftScreensTest, ManagerAndFormationRowsTakeTheFirstTapOnly) {
    FakeDraftSession session(world->outfieldIds);
    QQuickItem* managers = show("ChooseDraftManagerView", {{"managers", session.managers()}});
    QSignalSpy manager(managers, SIGNAL(managerChoosen(QVariant)));
    harness.settle(50);
    QQuickItem* row = child(managers, "managerRow2");
    const QPoint at = zorv::test::centreOf(row);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    ASSERT_EQ(manager.size(), 1) << "at once, and once";
    EXPECT_EQ(manager.front().at(0).toMap()["id"], session.managers()[2].toMap()["id"]);
    delete managers;

    QQuickItem* formations = show("ChooseFormationView", {{"formationList", session.drawFormations()}});
    QSignalSpy formation(formations, SIGNAL(formationChoosen(QString)));
    harness.settle(50);
    row = child(formations, "formationRow3");
    const QPoint at3 = zorv::test::centreOf(row);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at3);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at3);
    ASSERT_EQ(formation.size(), 1);
    EXPECT_EQ(formation.front().at(0).toString(), "4-2-3-1");
}

// The offered cards of the first player-pick pack the store sells.
QString playerPickCode() {
    for (const auto& p : packs::test::sharedCatalogue().packDao.list)
        if (p->isPlayerPick() && p->price && *p->price > 0) return *p->code;
    return {};
}

TEST_F(DraftScreensTest, APlayerPickKeepsOneCardForAFastDoubleTapAndPaysOnce) {
    packs::test::PackScreensWorld packs(100000000, &harness.services());
    const QString code = playerPickCode();
    ASSERT_FALSE(code.isEmpty());
    const std::int64_t price = packs.pack(code.toUtf8().constData()).getPrice();
    packs::PackOpeningSession session(packs.screenParent());
    ASSERT_EQ(session.openFromList(code, packs::PackOpeningSession::Shop), "ok");
    ASSERT_TRUE(session.playerPick());
    const std::int64_t before = packs.coins();

    QQuickItem* view = show("PlayerPickView", {{"session", QVariant::fromValue<QObject*>(&session)}});
    QSignalSpy closed(view, SIGNAL(closeRequested()));
    // Before its cover starts to wipe a card takes no tap.
    QQuickItem* first = zorv::test::findItem(view, "pickSlot0");
    ASSERT_NE(first, nullptr);
    harness.settle(300);
    const QPoint at = zorv::test::centreOf(first);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    EXPECT_TRUE(packs.service->myCards().empty());

    harness.settle(2200); // revealed
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, at);
    harness.settle(50);
    EXPECT_EQ(packs.service->myCards().size(), 1u) << "one tap, one card";
    EXPECT_EQ(packs.coins(), before - price) << "paid once";
    EXPECT_EQ(closed.size(), 0) << "the kept card is shown";

    // Favourite twice is back where it started; quick sell removes the copy, credits it and leaves.
    QObject* model = nullptr;
    for (QObject* o : view->findChildren<QObject*>())
        if (QString::fromLatin1(o->metaObject()->className()).contains("PickedCardModel")) model = o;
    ASSERT_NE(model, nullptr);
    const bool favourite = model->property("favorite").toBool();
    QMetaObject::invokeMethod(model, "toggleFavorite");
    EXPECT_NE(model->property("favorite").toBool(), favourite);
    QMetaObject::invokeMethod(model, "toggleFavorite");
    EXPECT_EQ(model->property("favorite").toBool(), favourite);
    const qint64 value = model->property("quickSellValue").toLongLong();
    bool sold = false;
    QMetaObject::invokeMethod(model, "quickSell", Q_RETURN_ARG(bool, sold));
    EXPECT_TRUE(sold);
    EXPECT_TRUE(packs.service->myCards().empty());
    EXPECT_EQ(packs.coins(), before - price + value);
}

// A picked card the player marks as favourite is not quick sold: the screen says why, as My Cards
// does, and the club's rule refuses the sale even when a screen asks for it.
TEST_F(DraftScreensTest, APickedFavouriteIsNotQuickSold) {
    packs::test::PackScreensWorld packs(100000000, &harness.services());
    packs::PackOpeningSession session(packs.screenParent());
    ASSERT_EQ(session.openFromList(playerPickCode(), packs::PackOpeningSession::Shop), "ok");
    QQuickItem* view = show("PlayerPickView", {{"session", QVariant::fromValue<QObject*>(&session)}});
    harness.settle(2500); // revealed
    ASSERT_TRUE(harness.tap("pickSlot0"));
    harness.settle(300);
    ASSERT_EQ(packs.service->myCards().size(), 1u);
    const std::int64_t coins = packs.coins();
    // The radial menu's sectors lie under their decorations' icons.
    const auto tapSector = [&](const char* decoration) {
        QQuickItem* deco = harness.item(decoration);
        ASSERT_NE(deco, nullptr) << decoration;
        const QPointF icon(deco->property("iconX").toReal(), deco->property("iconY").toReal());
        zorv::test::tapItem(deco, icon);
        harness.settle(300);
    };
    tapSector("decoFavourite");
    ASSERT_TRUE(packs.service->myCards().begin()->second.inventoryCard->favorite);
    tapSector("decoQuickSell");
    EXPECT_EQ(harness.textOf("pickRefusalToast"), "You can't sell a favourite card");
    EXPECT_EQ(harness.item("coinsDialogConfirm"), nullptr) << "no sale is offered";
    EXPECT_EQ(packs.service->myCards().size(), 1u);
    EXPECT_EQ(packs.coins(), coins);

    QObject* model = nullptr;
    for (QObject* o : view->findChildren<QObject*>())
        if (QString::fromLatin1(o->metaObject()->className()).contains("PickedCardModel")) model = o;
    ASSERT_NE(model, nullptr);
    bool sold = true;
    QMetaObject::invokeMethod(model, "quickSell", Q_RETURN_ARG(bool, sold));
    EXPECT_FALSE(sold) << "the club refuses the sale itself";
    EXPECT_EQ(model->property("refusal").toString(), "You can't sell a favourite card");
    EXPECT_EQ(packs.service->myCards().size(), 1u);
    EXPECT_EQ(packs.coins(), coins);
}

// A player pick as the player buys it: the store's player picks, a pack, its price; the offered
// cards revealed with their values over their flags, then one tapped and kept, shown on its own.
TEST_F(DraftScreensTest, APlayerPickBoughtInTheStoreIsPickedByTapsAndKept) {
    packs::test::PackScreensWorld packs(100000000, &harness.services());
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join("\n").toStdString();
    ASSERT_TRUE(harness.tap("tile7"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("gridCell0") != nullptr; }));
    QQuickItem* list = zorv::test::findItem(store, "packGrid");
    ASSERT_NE(list, nullptr);
    const QVariantList offered = list->property("items").toList();
    ASSERT_FALSE(offered.isEmpty());
    const QString code = offered.front().toMap().value("code").toString();
    const packs::PackPtr pack = packs::test::sharedCatalogue().packDao.getPack(code);
    ASSERT_TRUE(pack && pack->isPlayerPick()) << code.toStdString() << ": the player picks' list";
    const std::int64_t before = packs.coins();

    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.tap("buyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickSlot0") != nullptr; })) << "the offer";
    harness.settle(2600); // every card revealed, at rest
    // On each offered card the values' letters end above the flag, the league and the club.
    int cards = 0;
    for (int slot = 0; QQuickItem* card = harness.item(("pickSlot" + std::to_string(slot)).c_str()); ++slot) {
        SCOPED_TRACE(slot);
        ++cards;
        qreal lettersBottom = 0;
        for (QQuickItem* value : zorv::test::findItems(card, "propValue", true)) {
            const QRectF r = value->mapRectToScene(value->boundingRect());
            lettersBottom = std::max(lettersBottom, r.bottom() - 0.17 * r.height());
        }
        int icons = 0;
        for (const char* name : {"cardFlag", "cardLeague", "cardClub"}) {
            QQuickItem* icon = zorv::test::findItem(card, name);
            if (!icon || !icon->isVisible() || icon->opacity() <= 0) continue;
            ++icons;
            EXPECT_LE(lettersBottom, icon->mapToScene(QPointF(0, 0)).y() + 0.5)
                << name << " under the values";
        }
        EXPECT_GE(icons, 2) << "the card's flag and club";
    }
    EXPECT_GE(cards, 2);
    ASSERT_TRUE(harness.tap("pickSlot0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickSlot0") == nullptr; }));
    harness.settle(1000); // the kept card, at rest
    EXPECT_NE(harness.item("playerPick"), nullptr) << "the kept card is shown, not the walkout";
    EXPECT_EQ(packs.service->myCards().size(), 1u);
    EXPECT_EQ(packs.coins(), before - pack->getPrice()) << "paid once";
}

// A pick bought in the store whose price the balance no longer covers when a card is tapped (coins
// spent elsewhere meanwhile): the keep is refused on screen, saying why, nothing is stored or taken,
// and the offer stays, to be kept and paid once when the coins are back.
TEST_F(DraftScreensTest, AKeptPickTheBalanceNoLongerCoversIsRefusedOnScreen) {
    packs::test::PackScreensWorld packs(100000000, &harness.services());
    QQuickItem* store = harness.load("PacksMenuView", {}, "Zorv.Packs");
    ASSERT_NE(store, nullptr) << harness.warnings().join("\n").toStdString();
    ASSERT_TRUE(harness.tap("storeTab"));
    ASSERT_TRUE(harness.tap("tile7"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("gridCell0") != nullptr; }));
    const QVariantList offered = zorv::test::findItem(store, "packGrid")->property("items").toList();
    ASSERT_FALSE(offered.isEmpty());
    const packs::PackPtr pack =
        packs::test::sharedCatalogue().packDao.getPack(offered.front().toMap().value("code").toString());
    ASSERT_TRUE(pack && pack->isPlayerPick());
    const std::int64_t price = pack->getPrice();
    ASSERT_GT(price, 0);
    ASSERT_TRUE(harness.tap("gridCell0"));
    ASSERT_TRUE(harness.tap("buyButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickSlot0") != nullptr; })) << "the offer";
    harness.settle(2600); // every card revealed, at rest

    packs.wallet.setCoins(price - 1);
    ASSERT_TRUE(harness.tap("pickSlot0"));
    EXPECT_TRUE(harness.seenOnTop("pickRefusalOnDraw")) << "the refusal is seen over the pick";
    EXPECT_EQ(harness.textOf("pickRefusalOnDraw"), base::Localization::text("not_enough_coins"));
    EXPECT_TRUE(packs.service->myCards().empty());
    EXPECT_EQ(packs.coins(), price - 1);
    EXPECT_NE(harness.item("pickSlot0"), nullptr) << "the offer stays";

    packs.wallet.setCoins(price);
    ASSERT_TRUE(harness.tap("pickSlot0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pickSlot0") == nullptr; }));
    EXPECT_EQ(packs.service->myCards().size(), 1u);
    EXPECT_EQ(packs.coins(), 0) << "paid once";
}

// The pack screens open the pick-one screen for a player pick, and it stays to show the kept card.
TEST_F(DraftScreensTest, APlayerPickPackOpensThePickScreenFromThePackFlow) {
    packs::test::PackScreensWorld packs(100000000, &harness.services());
    packs::PackOpeningSession session(packs.screenParent());
    ASSERT_EQ(session.openFromList(playerPickCode(), packs::PackOpeningSession::Shop), "ok");
    QQuickItem* draw =
        harness.load("ShowDrawView", {{"session", QVariant::fromValue<QObject*>(&session)}}, "Zorv.Packs");
    ASSERT_NE(draw, nullptr) << harness.warnings().join("\n").toStdString();
    harness.settle(2600);
    // The opening covers the whole window, so its items are found from there.
    QQuickItem* screen = harness.window().contentItem();
    QQuickItem* slot = zorv::test::findItem(screen, "pickSlot0");
    ASSERT_NE(slot, nullptr) << "the pick-one screen, not the placeholder";
    zorv::test::tapItem(slot);
    harness.settle(100);
    EXPECT_EQ(packs.service->myCards().size(), 1u);
    EXPECT_FALSE(session.playerPick());
    EXPECT_EQ(zorv::test::findItem(screen, "pickSlot0"), nullptr)
        << "the kept card is shown in place of the offer";
    EXPECT_NE(zorv::test::findItem(screen, "playerPick"), nullptr)
        << "still the pick screen, not the walkout";
}

TEST_F(DraftScreensTest, ANewDraftGoesFromFormationToCaptainAndAPreviewLeavesNoCard) {
    FakeDraftSession session(world->outfieldIds);
    squad::SquadModel* squad = draftSquad();
    QQuickItem* view = show("DraftView", {{"drafPresenter", QVariant::fromValue<QObject*>(&session)},
                                          {"squadBuilder", QVariant::fromValue<QObject*>(squad)},
                                          {"showFormations", true}});
    harness.settle(50);
    EXPECT_TRUE(session.startedWith.isEmpty()) << "a new draft waits for its formation";
    QMetaObject::invokeMethod(view, "formationChosen", Q_ARG(QVariant, "4-3-3"));
    harness.settle(50);
    EXPECT_EQ(session.chosenFormations, QStringList{"4-3-3"});
    EXPECT_EQ(squad->formationName(), "4-3-3");
    EXPECT_TRUE(view->property("showCapitans").toBool());
    EXPECT_FALSE(view->property("showFormations").toBool());

    const QVariantMap captain{{"cardId", session.options(0)[2]}};
    QMetaObject::invokeMethod(view, "captainPreview", Q_ARG(QVariant, captain), Q_ARG(QVariant, 2));
    EXPECT_TRUE(squad->hasCardAt(2)) << "the previewed captain shows on the pitch";
    QMetaObject::invokeMethod(view, "captainPreviewEnded", Q_ARG(QVariant, 2));
    EXPECT_FALSE(squad->hasCardAt(2)) << "released without choosing: the slot is empty again";
    QMetaObject::invokeMethod(view, "captainChosen", Q_ARG(QVariant, captain), Q_ARG(QVariant, 2));
    EXPECT_TRUE(squad->hasCardAt(2));
    EXPECT_FALSE(view->property("showCapitans").toBool());
    harness.settle(3500); // the hint toast comes and goes
}

TEST_F(DraftScreensTest, TheFinishButtonAppearsWithAFullSquadAndFinishesOnce) {
    FakeDraftSession session(world->outfieldIds);
    session.started = true;
    squad::SquadModel* squad = draftSquad();
    QQuickItem* view = show("DraftView", {{"drafPresenter", QVariant::fromValue<QObject*>(&session)},
                                          {"squadBuilder", QVariant::fromValue<QObject*>(squad)}});
    harness.settle(50);
    EXPECT_TRUE(session.startedWith.isEmpty()) << "a resumed session is already drawn";
    QQuickItem* button = child(view, "finishButton");
    EXPECT_FALSE(button->isVisible()) << "no finish before the squad is complete";
    fill(squad);
    harness.settle(50);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->property("text").toString(), "Finish");
    // The chemistry button keeps clear of every starter's card and its position.
    harness.settle(600); // the cards spread out
    const auto sceneRect = [](QQuickItem* item) {
        return QRectF(item->mapToScene(QPointF(0, 0)), QSizeF(item->width(), item->height()));
    };
    QQuickItem* chemistry = harness.item("chemistryButton");
    ASSERT_NE(chemistry, nullptr);
    for (int slot = 0; slot < 11; ++slot) {
        QQuickItem* card = harness.item(("fieldSlot" + std::to_string(slot)).c_str());
        ASSERT_NE(card, nullptr) << slot;
        EXPECT_FALSE(sceneRect(chemistry).intersects(sceneRect(card))) << "covers slot " << slot;
    }
    // Folded, the bench's cards are not drawn below the pitch (where the advert banner is); SUB /
    // RES brings them up.
    EXPECT_EQ(harness.item("benchCards"), nullptr);
    ASSERT_TRUE(harness.tap("benchToggle"));
    harness.settle(500);
    QQuickItem* bench = harness.item("benchCards");
    ASSERT_NE(bench, nullptr);
    EXPECT_LE(sceneRect(bench).bottom(), harness.window().height() + 0.5) << "shown, it lies on the pitch";
    ASSERT_TRUE(harness.tap("benchToggle"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("benchCards") == nullptr; }, 3000));

    QMetaObject::invokeMethod(view, "finish");
    QMetaObject::invokeMethod(view, "finish");
    harness.settle(50);
    EXPECT_EQ(session.finishes, 1) << "finishing again only shows the summary";
    EXPECT_EQ(button->property("text").toString(), "Summary");
    EXPECT_FALSE(view->property("useSwap").toBool());
}

// What the player's finger meets at a point of the window: the last item drawn there that shows
// something or takes the touch.
QQuickItem* touchedAt(QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible() || item->opacity() <= 0.0) return nullptr;
    QList<QQuickItem*> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (QQuickItem* hit = touchedAt(*it, scenePoint)) return hit;
    const bool shows =
        item->flags().testFlag(QQuickItem::ItemHasContents) || item->acceptedMouseButtons() != Qt::NoButton;
    return shows && item->contains(item->mapFromScene(scenePoint)) ? item : nullptr;
}

// A draft challenge over `squad` that asks a draft score of 125 and pays a gold pack.
QVariantMap challenge(FakeDraftSession& session, squad::SquadModel* squad) {
    return {{"drafPresenter", QVariant::fromValue<QObject*>(&session)},
            {"squadBuilder", QVariant::fromValue<QObject*>(squad)},
            {"minDraftOverall", 125},
            {"rewardItem", QVariantMap{{"kind", "pack"},
                                       {"image", "image://art/pack_gold"},
                                       {"name", "Gold"},
                                       {"showName", true}}}};
}

// Folded away, the draft manager's panel keeps its tab in sight on the header's band, and a tap
// on the tab brings the manager's card back.
TEST_F(DraftScreensTest, AFoldedManagerPanelComesBackByItsTab) {
    FakeDraftSession session(world->outfieldIds);
    session.started = true;
    squad::SquadModel* squad = draftSquad("4-3-3");
    fill(squad);
    squad->setManagerShown(false);
    QQuickItem* view = show("DraftChallengeView", challenge(session, squad));
    const QPoint tab = harness.restingCentre([&] { return harness.item("managerToggle"); });
    ASSERT_GE(tab.x(), 0) << "the folded panel's tab shows";
    EXPECT_GE(tab.y(), 0);
    QQuickItem* touched = touchedAt(harness.window().contentItem(), tab);
    ASSERT_NE(touched, nullptr);
    EXPECT_EQ(touched, harness.item("managerToggle"))
        << "the tab lies under a " << touched->metaObject()->className();
    EXPECT_EQ(harness.item("managerCard"), nullptr) << "the parked card is out of sight";
    ASSERT_TRUE(harness.tap("managerToggle"));
    ASSERT_TRUE(harness.settleUntil([&] { return squad->managerShown(); }));
    const QPoint card = harness.restingCentre([&] { return harness.item("managerCard"); });
    ASSERT_GE(card.x(), 0) << "the card is back";
    EXPECT_GE(card.y(), 0);
    EXPECT_LT(card.x(), view->width());
}

TEST_F(DraftScreensTest, AChallengeFinishesAtItsMinimumAndOtherwiseExplains) {
    FakeDraftSession session(world->outfieldIds);
    session.started = true;
    squad::SquadModel* squad = draftSquad("4-3-3");
    fill(squad);
    session.scoreValue = 124;
    QQuickItem* view = show("DraftChallengeView", challenge(session, squad));
    harness.settle(50);
    QQuickItem* button = child(view, "finishButton");
    EXPECT_FALSE(button->property("pulsing").toBool()) << "one point short";
    // The score the challenge asks for is on the pitch while drafting, next to its minimum.
    EXPECT_TRUE(child(view, "draftScorePill")->isVisible());
    EXPECT_EQ(child(view, "draftScoreText")->property("text").toString(), "DRAFT SCORE  124 / 125");
    QMetaObject::invokeMethod(view, "finishPressed");
    EXPECT_TRUE(view->property("showFinishDialog").toBool());
    EXPECT_EQ(session.finishes, 0);
    harness.settle(400);
    // The question sits on the game's panel, not bare over the cards.
    QQuickItem* panel = child(view, "decisionPanel");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->height(), 60);
    EXPECT_EQ(child(panel, "confirmText")->property("text").toString(),
              "Your squad needs a draft score of 125 to finish this challenge.");
    // The dialog is handed "finish" as its title, which a three-answer question never shows.
    QQuickItem* title = child(panel, "confirmTitle");
    EXPECT_TRUE(title == nullptr || !title->isVisible());

    // "restart" empties the squad but keeps its formation.
    view->setProperty("showFinishDialog", false);
    squad->clear();
    EXPECT_FALSE(squad->hasCardAt(0));
    EXPECT_EQ(squad->formationName(), "4-3-3");

    fill(squad);
    session.scoreValue = 125;
    squad->changed();
    harness.settle(50);
    EXPECT_TRUE(button->property("pulsing").toBool()) << "the minimum is enough";
    QMetaObject::invokeMethod(view, "finishPressed");
    QMetaObject::invokeMethod(view, "finishPressed");
    harness.settle(50);
    EXPECT_EQ(session.finishes, 1);
    EXPECT_TRUE(view->property("isRewardActive").toBool());
    EXPECT_TRUE(harness.settleUntil([&] { return zorv::test::findItem(view, "rewardScreen") != nullptr; }))
        << "finishing shows the reward screen";
    EXPECT_FALSE(button->isVisible()) << "after completing the top bar is empty";
}

// A draft challenge finished on a device that refuses the write shows no reward: nothing was
// stored, the challenge stays open, and FINISH pays once the device takes the write again.
TEST_F(DraftScreensTest, AChallengeFinishTheDeviceRefusedShowsNoRewardAndCanBeTappedAgain) {
    zorv::test::DeviceFaults::install();
    DraftContext context = DraftContext::standAlone();
    std::vector<QString> stored;
    // As the game's pack store: a pack is in the club once its unit committed.
    context.storePack = [&](const QString& code) {
        storage::Ledger::afterCommit([&stored, code] { stored.push_back(code); });
    };
    harness.services().put(&context);
    struct Restore {
        zorv::test::ScreenHarness& harness;
        ~Restore() {
            zorv::test::DeviceFaults::setFull(false);
            harness.services().put<DraftContext>(nullptr);
        }
    } restore{harness};

    // Made here rather than by the engine, it is handed the context as the engine's would find it.
    DraftSession session;
    session.setContext(&context);
    squad::SquadModel* pitch = new squad::SquadModel(&harness.engine());
    ASSERT_TRUE(session.openChallenge(pitch, 1, 0));
    // The squad the pool search finds reaches the minimum.
    const auto& challenge = *LevelDraftDao::getChallenges(1)[0];
    const auto reach = searchOffer(OneDraftDrawer::fromList(challenge.players),
                                   context.formations->formation(challenge.formation), *context.cardDao);
    pitch->clear();
    for (int slot = 0; slot < 23; ++slot)
        ASSERT_TRUE(session.pick(pitch, slot, reach.squad->cardAt(slot)->sbCardId()));
    session.managers();
    ASSERT_TRUE(session.pickManager(pitch, reach.squad->manager()->id()));
    QQuickItem* view = show("DraftChallengeView", {{"drafPresenter", QVariant::fromValue<QObject*>(&session)},
                                                   {"squadBuilder", QVariant::fromValue<QObject*>(pitch)},
                                                   {"minDraftOverall", session.minDraftOverall()},
                                                   {"rewardItem", session.rewardItem()}});
    harness.settle(100);

    zorv::test::DeviceFaults::setFull(true);
    ASSERT_TRUE(harness.tap("finishButton"));
    harness.settle(300);
    zorv::test::DeviceFaults::setFull(false);
    EXPECT_EQ(harness.item("rewardScreen"), nullptr) << "no reward was stored, so none is shown";
    EXPECT_NE(harness.item("finishButton"), nullptr);
    EXPECT_TRUE(stored.empty());
    EXPECT_FALSE(session.finished());
    EXPECT_EQ(DBCChallangesDao().getCompletedPositions(1).count(0), 0u);

    ASSERT_TRUE(harness.tap("finishButton"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("rewardScreen") != nullptr; }));
    EXPECT_EQ(stored, std::vector<QString>{"84+"});
    EXPECT_EQ(DBCChallangesDao().getCompletedPositions(1).count(0), 1u);
    delete view; // before its session
}

TEST_F(DraftScreensTest, ThePrizeLadderFollowsTheRunAndLeavingCancelsASearch) {
    FakeMatchModel model;
    QQuickItem* view = show("DraftPrizeProgressView", {{"model", QVariant::fromValue<QObject*>(&model)}});
    harness.settle(50);
    EXPECT_TRUE(child(view, "offlineButton")->isVisible());
    EXPECT_TRUE(child(view, "onlineButton")->isVisible());
    EXPECT_FALSE(child(view, "rewardButton")->isVisible());
    EXPECT_TRUE(child(child(view, "ball0"), "light")->isVisible()) << "the next match's ball is lit";

    model.wins = 2;
    model.matchesPlayed = 2;
    model.canPlayOnlineMatch = false;
    model.scoreSlots = {QVariant(), QVariantMap{{"goals1", 2}, {"goals2", 1}},
                        QVariantMap{{"goals1", 1}, {"goals2", 1}, {"penalty1", 5}, {"penalty2", 4}},
                        QVariant(), QVariant()};
    Q_EMIT model.changed();
    harness.settle(50);
    EXPECT_FALSE(child(view, "onlineButton")->isVisible());
    EXPECT_FALSE(child(child(view, "ball0"), "light")->isVisible());
    EXPECT_TRUE(child(child(view, "ball2"), "light")->isVisible());
    EXPECT_EQ(child(view, "dot1")->property("source").toString(), "image://art/draft_circle_on");
    EXPECT_EQ(child(view, "dot2")->property("source").toString(), "image://art/draft_circle_off");
    EXPECT_EQ(child(child(view, "label2"), "result")->property("text").toString(), "1:1");
    EXPECT_TRUE(child(view, "label2")->property("won").toBool()) << "won on the shoot-out";

    // A lost third match ends the run: the light follows the matches played, not the wins.
    model.matchesPlayed = 3;
    model.draftState = 3;
    Q_EMIT model.changed();
    harness.settle(50);
    EXPECT_FALSE(child(child(view, "ball2"), "light")->isVisible());
    EXPECT_TRUE(child(child(view, "ball3"), "light")->isVisible());
    EXPECT_TRUE(child(view, "rewardButton")->isVisible());
    EXPECT_FALSE(child(view, "offlineButton")->isVisible());

    // A search running when the screen goes away is stopped.
    model.connecting = true;
    Q_EMIT model.changed();
    harness.settle(50);
    delete view;
    EXPECT_EQ(model.leaves, 1);
    EXPECT_EQ(model.cancels, 1);
    EXPECT_FALSE(model.connecting);
}

// At every number of wins the five balls, their light, the dots and the results stand whole in
// the phone's window, and the buttons at its foot below them; four wins bring the confetti.
TEST_F(DraftScreensTest, TheLadderStandsWholeInThePhoneAtEveryNumberOfWins) {
    const QRectF window(QPointF(0, 0), harness.window().size());
    const auto sceneRect = [](QQuickItem* item) {
        return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    };
    for (int wins = 0; wins <= 4; ++wins) {
        SCOPED_TRACE(wins);
        FakeMatchModel model;
        model.wins = wins;
        model.matchesPlayed = wins;
        model.draftState = wins == 4 ? 3 : 2;
        model.scoreSlots = {QVariant(), QVariant(), QVariant(), QVariant(), QVariant()};
        for (int place = 1; place <= wins; ++place)
            model.scoreSlots[place] = QVariantMap{{"goals1", 10 + place}, {"goals2", 1}};
        QQuickItem* view = show("DraftPrizeProgressView", {{"model", QVariant::fromValue<QObject*>(&model)}});
        harness.settle(1000); // at rest, as the player looks at it
        qreal lowest = 0;
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(i);
            const std::string n = std::to_string(i);
            QQuickItem* ball = child(view, ("ball" + n).c_str());
            QQuickItem* label = child(view, ("label" + n).c_str());
            for (QQuickItem* shown : {child(ball, "ballPicture"), child(ball, "light"),
                                      child(view, ("dot" + n).c_str()), child(label, "result")}) {
                if (!shown->isVisible()) continue;
                EXPECT_TRUE(window.contains(sceneRect(shown)))
                    << shown->objectName().toStdString() << " leaves the window";
                lowest = std::max(lowest, sceneRect(shown).bottom());
            }
            EXPECT_EQ(child(ball, "light")->isVisible(), i == wins) << "the next match's ball is lit";
            EXPECT_EQ(child(label, "result")->isVisible(), i >= 1 && i <= wins);
            // Each place shows the art's prize ball of its number of wins.
            EXPECT_EQ(child(ball, "ballPicture")->property("source").toString(),
                      QStringLiteral("image://art/win%1").arg(i));
        }
        const QRectF buttons = sceneRect(child(view, "ladderButtons"));
        EXPECT_GT(buttons.top(), lowest) << "below the ladder";
        EXPECT_TRUE(window.contains(buttons));
        EXPECT_LE(window.bottom() - buttons.bottom(), 0.08 * window.height()) << "at the screen's foot";
        EXPECT_EQ(child(view, wins == 4 ? "rewardButton" : "offlineButton")->isVisible(), true);
        EXPECT_EQ(child(view, "confetti")->isVisible(), wins == 4);
        delete view; // before its model
    }
}

TEST_F(DraftScreensTest, TheSearchBoxCancelsAndTheRewardButtonCollects) {
    FakeMatchModel model;
    QQuickItem* view = show("DraftPrizeProgressView", {{"model", QVariant::fromValue<QObject*>(&model)}});
    ASSERT_TRUE(harness.tap("onlineButton"));
    harness.settle(100);
    QQuickItem* box = child(view, "connecting");
    EXPECT_TRUE(box->isVisible());
    // The player's tap on CANCEL reaches the box's button, not the dim layer under it.
    ASSERT_TRUE(harness.tap("cancelButton"));
    harness.settle(50);
    EXPECT_EQ(model.cancels, 1);
    EXPECT_FALSE(box->isVisible());

    model.draftState = 3;
    for (const char* pack : {"pack_gold", "pack_silver", "pack_bronze"})
        model.prizeItems.append(QVariantMap{
            {"kind", "pack"}, {"image", QString("image://art/") + pack}, {"name", pack}, {"showName", true}});
    Q_EMIT model.changed();
    harness.settle(50);
    QMetaObject::invokeMethod(child(view, "rewardButton"), "clicked");
    harness.settle(50);
    EXPECT_EQ(model.collects, 1);
    QQuickItem* screen = child(view, "rewardScreen");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->property("rewards").toList().size(), 3) << "the run's three prizes";
    EXPECT_FALSE(child(view, "rewardButton")->isVisible()) << "collected: no button";
    delete view; // before its model
}

TEST_F(DraftScreensTest, ALevelCellShowsLockCountOrTickWithItsBar) {
    struct Case {
        int level, toUnlock, completed;
        const char* state; // "lock", "tick" or the count
        bool descShown;
        double fill;
    };
    for (const Case c : {Case{2, 5, 0, "lock", true, 0}, Case{1, 0, 0, "0/10", false, 0},
                         Case{1, 0, 3, "3/10", false, 0.3}, Case{1, 0, 10, "tick", false, 1}}) {
        QQuickItem* cell = show("DraftChallengeLevelCellView", {{"levelNumber", c.level},
                                                                {"challengesToUnlock", c.toUnlock},
                                                                {"challengesCompleted", c.completed},
                                                                {"allChallenges", 10}});
        cell->setSize({360, 110});
        harness.settle(20);
        EXPECT_EQ(child(cell, "infoName")->property("text").toString(),
                  QStringLiteral("LEVEL %1").arg(c.level));
        EXPECT_EQ(child(cell, "infoDesc")->opacity() > 0, c.descShown) << c.state;
        const QString state = QString::fromLatin1(c.state);
        if (state == "lock" || state == "tick") {
            EXPECT_TRUE(child(cell, "stateImage")->isVisible());
            EXPECT_EQ(child(cell, "stateImage")->property("source").toString(),
                      QStringLiteral("image://art/") + state);
            EXPECT_FALSE(child(cell, "progressCount")->isVisible());
        } else {
            EXPECT_EQ(child(cell, "progressCount")->property("text").toString(), state);
        }
        EXPECT_NEAR(child(cell, "progressFill")->width(), 360 * c.fill, 0.5) << c.state;
        delete cell;
    }
}

TEST_F(DraftScreensTest, TheSummaryScoreCountsUpAfterASecond) {
    const auto card = world->catalogue.cardDao->cardLookup(world->outfieldIds[0]);
    const QString flag = QStringLiteral("f_%1").arg(card->nationId);
    const QString league = QStringLiteral("l_%1").arg(card->leagueId);
    const QVariantMap summary{
        {"chemistry", 31},
        {"rating", 93},
        {"cardLeft", world->outfieldIds[0]},
        {"cardCenter", world->outfieldIds[1]},
        {"cardRight", world->outfieldIds[2]},
        {"links", QVariantList{QVariantMap{{"image", flag}, {"name", "Nation"}, {"count", 5}},
                               QVariantMap{{"image", league}, {"name", "League"}, {"count", 7}},
                               QVariantMap{{"image", flag}, {"name", "Nation"}, {"count", 4}}}}};
    QQuickItem* view = show("DraftSummaryView", {{"draftSummaryModel", summary}});
    QQuickItem* score = child(view, "scoreNumber");
    harness.settle(400);
    EXPECT_EQ(score->property("text").toString(), "0");
    harness.settle(2800);
    EXPECT_EQ(score->property("text").toString(), "124");
}

// The menu and list screens, and the draft pitch over the real draft session (the stand-alone draft
// context over the shipped catalogue).
TEST_F(DraftScreensTest, TheDraftSessionScreensComeUpAndANewDraftAsksForAFormation) {
    for (const auto& [type, props] : std::vector<std::pair<QString, QVariantMap>>{
             {"DraftMenuView", {}},
             {"DraftChallengeLevelsView", {}},
             {"DraftChallengesView", {{"levelNumber", 1}}},
             {"ChallengeDraftView", {{"levelNumber", 1}, {"position", 0}}}}) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* view = show(type, props);
        harness.settle(1500);
        delete view;
    }

    QQuickItem* view = show("OfflineDraftView", {{"newDraft", true}});
    harness.settle(200);
    QQuickItem* formation = child(view, "formationRow0");
    EXPECT_TRUE(formation->isVisible()) << "a new draft starts with its formation";
    zorv::test::tapItem(formation);
    harness.settle(200);
    EXPECT_EQ(zorv::test::findItem(view, "formationRow0"), nullptr);
    EXPECT_NE(zorv::test::findItem(view, "playerRow4"), nullptr) << "then the captain";
    harness.settle(3500);
    delete view;
}

// A level opened from the challenge levels gets their state: a binding of the passed name to
// itself would leave the level screen without it.
TEST_F(DraftScreensTest, ALevelOpenedFromTheLevelsGetsTheirState) {
    QQuickItem* stack =
        harness.loadInStack(QStringLiteral("DraftChallengeLevelsView"), QStringLiteral("Zorv.Draft"));
    ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    harness.settle(300);
    QQuickItem* level = zorv::test::findItem(stack, "level1");
    ASSERT_NE(level, nullptr);
    zorv::test::tapItem(level);
    ASSERT_TRUE(harness.settleUntil([&] { return stack->property("depth").toInt() == 2; }, 3000));
    harness.settle(400);
    auto* top = stack->property("currentItem").value<QQuickItem*>();
    EXPECT_EQ(top->property("levelNumber").toInt(), 1);
    EXPECT_NE(top->property("levels").value<QObject*>(), nullptr);
}

// The menu starts a draft on its stack; leaving and entering again asks, and "continue" goes back to
// the formation choice of the draft that was left before it.
TEST_F(DraftScreensTest, TheMenuStartsADraftAndResumesItWhereItWasLeft) {
    QQuickItem* root = harness.loadFile(QStringLiteral(DRAFT_FIXTURES "/MenuStack.qml"));
    ASSERT_NE(root, nullptr) << harness.warnings().join("\n").toStdString();
    QObject* stack = root->property("stack").value<QObject*>();
    auto depth = [&] { return stack->property("depth").toInt(); };
    // Screens slide in and out: tap the tile once it is still, and wait for what each step does.
    auto tapTile = [&] { ASSERT_TRUE(harness.tapWhenResting([&] { return child(root, "tile_draft"); })); };
    tapTile();
    ASSERT_TRUE(harness.settleUntil([&] {
        return depth() == 2 && zorv::test::findItem(root, "formationRow0");
    })) << "a new draft opens on its formation choice";

    QMetaObject::invokeMethod(root, "back");
    // The draft screen slides out over the menu: the tile takes a tap once the stack is still.
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 1 && !stack->property("busy").toBool(); }));
    QObject* menu = nullptr;
    for (QObject* o : root->findChildren<QObject*>())
        if (QString::fromLatin1(o->metaObject()->className()).startsWith("zorv::draft::DraftMenuModel"))
            menu = o;
    ASSERT_NE(menu, nullptr);
    tapTile();
    EXPECT_TRUE(harness.settleUntil([&] { return menu->property("isDialogActive").toBool(); }))
        << "a draft exists: the menu asks first";
    EXPECT_EQ(depth(), 1);
    QString answer;
    QMetaObject::invokeMethod(menu, "continueDraft", Q_RETURN_ARG(QString, answer));
    EXPECT_EQ(answer, "formation") << "left before its formation was chosen";
    QMetaObject::invokeMethod(root, "route", Q_ARG(QVariant, answer));
    EXPECT_TRUE(
        harness.settleUntil([&] { return depth() == 2 && zorv::test::findItem(root, "formationRow0"); }));
    QMetaObject::invokeMethod(root, "back");
    EXPECT_TRUE(harness.settleUntil([&] { return depth() == 1; }));
}

// A new draft as the player drafts it: the menu's tile, a formation row, a captain from the five
// once their reveal had time, then an empty slot of the pitch and one of its players.
TEST_F(DraftScreensTest, ANewDraftIsDraftedByTapsFromTheMenu) {
    QQuickItem* root = harness.loadFile(QStringLiteral(DRAFT_FIXTURES "/MenuStack.qml"));
    ASSERT_NE(root, nullptr) << harness.warnings().join("\n").toStdString();
    const auto filledSlots = [&] {
        int filled = 0;
        for (int slot = 0; slot < 11; ++slot)
            if (QQuickItem* cell = harness.item(("fieldSlot" + std::to_string(slot)).c_str()))
                filled += cell->property("filled").toBool() ? 1 : 0;
        return filled;
    };
    ASSERT_TRUE(harness.tapWhenResting([&] { return child(root, "tile_draft"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("formationRow0") != nullptr; }));
    ASSERT_TRUE(harness.tap("formationRow0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playerRow0") != nullptr; })) << "the captains";
    harness.settle(2000); // the five are revealed one after the other
    ASSERT_TRUE(harness.tap("playerRow0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playerRow0") == nullptr; }));
    harness.settle(600);
    EXPECT_EQ(filledSlots(), 1) << "the captain stands on the pitch";

    int empty = -1;
    for (int slot = 0; slot < 11 && empty < 0; ++slot)
        if (QQuickItem* cell = harness.item(("fieldSlot" + std::to_string(slot)).c_str()))
            if (!cell->property("filled").toBool()) empty = slot;
    ASSERT_GE(empty, 0);
    ASSERT_TRUE(harness.tap(("fieldSlot" + std::to_string(empty)).c_str()));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playerRow0") != nullptr; })) << "its players";
    harness.settle(2000);
    ASSERT_TRUE(harness.tap("playerRow0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("playerRow0") == nullptr; }));
    harness.settle(600);
    EXPECT_EQ(filledSlots(), 2);
    EXPECT_TRUE(harness.item(("fieldSlot" + std::to_string(empty)).c_str())->property("filled").toBool());
}

// The squad on the draft's pitch, below the summary on the stack.
std::shared_ptr<squad::SquadBuilder> draftedSquad(QObject* stack) {
    for (int i = 0; i < stack->property("depth").toInt(); ++i) {
        QQuickItem* screen = nullptr;
        QMetaObject::invokeMethod(stack, "get", Q_RETURN_ARG(QQuickItem*, screen), Q_ARG(int, i));
        if (!screen || screen->objectName() != "offlineDraft") continue;
        std::function<squad::SquadModel*(QQuickItem*)> find = [&](QQuickItem* item) -> squad::SquadModel* {
            if (auto* model = item->property("squadBuilder").value<squad::SquadModel*>()) return model;
            for (QQuickItem* child : item->childItems())
                if (auto* model = find(child)) return model;
            return nullptr;
        };
        auto* model = find(screen);
        return model ? model->squad() : nullptr;
    }
    return nullptr;
}

// What the summary shows of a drafted squad, worked out from its 23 cards as a player would: the
// best attacker, midfielder and defender (wingers attack; the earlier slot wins a tie), the
// draft rating with the bench, the starters' chemistry up to 33, and the three nations or leagues
// giving most players, the most in the middle.
void DraftScreensTest::expectTheSummaryOf(const std::shared_ptr<squad::SquadBuilder>& squad) {
    ASSERT_NE(squad, nullptr);
    const QStringList defence{"RB", "CB", "LB"}, midfield{"CDM", "CM", "CAM", "RM", "LM"},
        attack{"ST", "LW", "RW"};
    std::int64_t best[3] = {-1, -1, -1}, bestId[3] = {0, 0, 0}; // attack, midfield, defence
    std::map<std::int64_t, int> links;
    int chemistry = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot) {
        const auto& card = squad->cardAt(slot);
        ASSERT_NE(card, nullptr) << "slot " << slot;
        const QString position = card->sbPosition();
        const int line = attack.contains(position)     ? 0
                         : midfield.contains(position) ? 1
                         : defence.contains(position)  ? 2
                                                       : -1;
        if (line >= 0 && card->sbOverall() > best[line]) {
            best[line] = card->sbOverall();
            bestId[line] = card->sbCardId();
        }
        if (card->sbNationId() != 0) ++links[card->sbNationId()];
        if (card->sbLeagueId() != 0) ++links[-card->sbLeagueId()];
        if (slot < 11) chemistry += squad->playerChemistry(slot);
    }
    std::vector<int> counts;
    for (const auto& [key, n] : links)
        counts.push_back(n);
    std::sort(counts.rbegin(), counts.rend());
    ASSERT_GE(counts.size(), 3u);

    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* card = harness.item(("summaryCard" + std::to_string(i)).c_str());
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->property("cardId").toLongLong(), bestId[i]) << "attacker, midfielder, defender";
    }
    EXPECT_EQ(harness.item("summaryRating")->property("value").toInt(), squad->teamRatingWithBench());
    EXPECT_EQ(harness.item("summaryChemistry")->property("value").toInt(), std::min(chemistry, 33));
    EXPECT_EQ(harness.item("scoreBox")->property("value").toInt(),
              squad->teamRatingWithBench() + std::min(chemistry, 33));
    // Left, centre and right: the second, first and third most frequent.
    const int shownOrder[3] = {1, 0, 2};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* link = harness.item(("summaryLink" + std::to_string(i)).c_str());
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->property("count").toInt(), counts[std::size_t(shownOrder[i])]);
        EXPECT_FALSE(link->property("title").toString().isEmpty());
    }
}

// A whole offline run as the player plays it, from the menu's tile: every slot drafted by taps
// (the bench through its drawer, swiped along), the manager, the summary, each match watched to
// its final whistle, then the prizes shown and collected. A collected run is over: Back from its
// prize ladder returns to the menu, and the tile starts the next draft instead of offering it.
TEST_F(DraftScreensTest, ADraftRunIsDraftedPlayedAndPaidByTapsFromTheMenu) {
    DraftContext context = DraftContext::standAlone();
    // As the game wires the mode: the summary names its nations and leagues from the catalogue.
    context.nations = world->catalogue.nationDao.get();
    context.leagues = world->catalogue.leagueDao.get();
    base::Random random(2027);
    context.random = [&]() -> base::Random& { return random; };
    std::vector<QString> stored;
    context.storePack = [&](const QString& code) {
        storage::Ledger::afterCommit([&stored, code] { stored.push_back(code); });
    };
    harness.services().put(&context);
    struct Restore {
        zorv::test::ScreenHarness& harness;
        ~Restore() { harness.services().put<DraftContext>(nullptr); }
    } restore{harness};

    QQuickItem* root = harness.loadFile(QStringLiteral(DRAFT_FIXTURES "/MenuStack.qml"));
    ASSERT_NE(root, nullptr) << harness.warnings().join("\n").toStdString();
    QObject* stack = root->property("stack").value<QObject*>();
    const auto depth = [&] { return stack->property("depth").toInt(); };
    const auto shows = [&](const std::string& name) { return harness.item(name.c_str()) != nullptr; };
    const auto slotName = [](int slot) {
        return (slot < 11 ? "fieldSlot" : "benchSlot") + std::to_string(slot);
    };
    const auto filled = [&](int slot) {
        QQuickItem* cell = harness.item(slotName(slot).c_str());
        return cell && cell->property("filled").toBool();
    };
    // The five rows take a tap once their reveal had time: tap the first until it chose.
    const auto chooseFirst = [&](const char* row) {
        for (int attempt = 0; attempt < 8; ++attempt) {
            if (!harness.tap(row)) return !shows(row);
            if (harness.settleUntil([&] { return !shows(row); }, 800)) return true;
        }
        return false;
    };
    // Swipes the bench drawer leftwards until the slot's card lies whole inside it.
    const auto swipeBenchTo = [&](int slot) {
        for (int attempt = 0; attempt < 6; ++attempt) {
            QQuickItem* flick = harness.item("benchFlick");
            QQuickItem* cell = harness.item(slotName(slot).c_str());
            if (!flick || !cell) return false;
            const QRectF panel = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
            const QRectF card = cell->mapRectToScene(QRectF(0, 0, cell->width(), cell->height()));
            if (card.right() <= panel.right() + 0.5 && card.left() >= panel.left() - 0.5) return true;
            const QPoint from(int(panel.right() - 20), int(panel.center().y()));
            // Past the drag threshold, at most a panel's width less a margin.
            const int by = int(std::clamp(card.right() - panel.right() + 10, 40.0, panel.width() - 60));
            QTest::mousePress(&harness.window(), Qt::LeftButton, {}, from);
            for (int step = 1; step <= 10; ++step)
                QTest::mouseMove(&harness.window(), from - QPoint(by * step / 10, 0), 16);
            QTest::qWait(120); // held still before the release: no fling
            QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, from - QPoint(by, 0));
            harness.settle(400);
        }
        return false;
    };

    ASSERT_TRUE(harness.tapWhenResting([&] { return child(root, "tile_draft"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return shows("formationRow0"); }));
    ASSERT_TRUE(harness.tap("formationRow0"));
    ASSERT_TRUE(harness.settleUntil([&] { return shows("playerRow0"); })) << "the captains";
    ASSERT_TRUE(chooseFirst("playerRow0"));
    harness.settle(600);

    // Every starter's place, then the drawer's seven substitutes and five reserves.
    for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot) {
        SCOPED_TRACE(slot);
        if (slot == 11) {
            ASSERT_TRUE(harness.tap("benchToggle"));
            ASSERT_TRUE(harness.settleUntil([&] { return shows("benchCards"); }));
            harness.settle(400);
        }
        if (filled(slot)) continue; // the captain's place
        if (slot >= 11) {
            ASSERT_TRUE(swipeBenchTo(slot));
        }
        EXPECT_EQ(harness.item("finishButton"), nullptr) << "no finish with an empty slot";
        ASSERT_TRUE(harness.tap(slotName(slot).c_str()));
        ASSERT_TRUE(harness.settleUntil([&] { return shows("playerRow0"); })) << "its five players";
        ASSERT_TRUE(chooseFirst("playerRow0"));
        ASSERT_TRUE(harness.settleUntil([&] { return filled(slot); })) << "the chosen player stands there";
    }

    // The manager, once every slot is filled, from the panel above the pitch.
    if (harness.restingCentre([&] { return harness.item("managerCard"); }, 250, 1500).x() < 0) {
        ASSERT_TRUE(harness.tap("managerToggle")); // the panel was folded up
    }
    ASSERT_TRUE(harness.tap("managerCard"));
    ASSERT_TRUE(harness.settleUntil([&] { return shows("managerRow0"); }));
    ASSERT_TRUE(chooseFirst("managerRow0"));
    ASSERT_TRUE(harness.settleUntil([&] { return shows("finishButton"); })) << "a complete squad may finish";
    EXPECT_EQ(harness.textOf("finishButton"), "Finish");
    ASSERT_TRUE(harness.tap("finishButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 3 && shows("okButton"); })) << "the summary";
    expectTheSummaryOf(draftedSquad(stack));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(harness.tap("okButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 4 && shows("ladder"); })) << "the prize ladder";

    // The run's matches against the computer, each watched to full time, until the run is over.
    StateServiceDraft store(context.defaults);
    int played = 0;
    while (!shows("rewardButton")) {
        ASSERT_LT(played, 4) << "four matches end a run";
        ASSERT_TRUE(harness.settleUntil([&] { return shows("offlineButton"); })) << "after " << played;
        ASSERT_TRUE(harness.tap("offlineButton"));
        // The match's result is stored when it starts, yet the ladder under the match (seen
        // through its fades) tells neither that result nor the run's end until it has been shown.
        const auto ladderTellsNothingNew = [&] {
            QQuickItem* ladder = harness.item("ladder");
            const auto scores = ladder ? zorv::test::findItems(ladder, "result", true).size() : 0;
            EXPECT_EQ(int(scores), played) << "scores on the ladder during match " << played + 1;
            EXPECT_FALSE(shows("rewardButton")) << "the reward offered during match " << played + 1;
        };
        ASSERT_TRUE(harness.settleUntil([&] { return shows("opponentTeamName"); })) << "the opponent first";
        ladderTellsNothingNew();
        ASSERT_TRUE(harness.settleUntil([&] { return shows("scoreText") && shows("tab1"); }, 15000));
        ladderTellsNothingNew();
        ASSERT_TRUE(harness.tap("tab1")); // the events, without the dots' moves
        ASSERT_TRUE(harness.settleUntil(
            [&] {
                if (shows("goalPlace_1")) harness.tap("goalPlace_1");
                return shows("fullTimeContinue");
            },
            120000))
            << "the final whistle of match " << played + 1;
        const QString score = harness.textOf("scoreText");
        ++played;
        ASSERT_TRUE(harness.tap("fullTimeContinue"));
        ASSERT_TRUE(harness.settleUntil([&] { return !shows("matchLoader") && shows("ladder"); }));
        harness.settle(300);
        QStringList results;
        for (int i = 0; i < 5; ++i)
            if (QQuickItem* label = harness.item(("label" + std::to_string(i)).c_str()))
                results << child(label, "result")->property("text").toString();
        EXPECT_TRUE(results.contains(score))
            << "the ladder shows " << score.toStdString() << " among " << results.join(',').toStdString();
        EXPECT_EQ(int(store.results().size()), played);
    }
    const int wins = store.wins();
    EXPECT_EQ(store.getState(), int(kRunOver));
    EXPECT_FALSE(shows("offlineButton")) << "an ended run plays no more";

    // The prizes: shown once collected, paid once, and the way to them gone.
    ASSERT_TRUE(harness.tap("rewardButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return shows("rewardScreen") && shows("rewardScreenOk"); }));
    EXPECT_EQ(harness.item("rewardScreen")->property("rewards").toList().size(), 3);
    const auto table = Reward::prizesForWins(wins, true);
    EXPECT_EQ(stored, std::vector<QString>(table.begin(), table.end())) << wins << " wins";
    ASSERT_TRUE(harness.tap("rewardScreenOk"));
    ASSERT_TRUE(harness.settleUntil([&] { return !shows("rewardScreen"); }));
    EXPECT_FALSE(shows("rewardButton"));
    EXPECT_FALSE(shows("offlineButton"));
    EXPECT_EQ(store.getState(), int(kCollected));

    // Back leaves the finished run for the menu, whose tile starts a new draft at once.
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 1 && !stack->property("busy").toBool(); }))
        << "not back through the summary and the pitch";
    ASSERT_TRUE(harness.tapWhenResting([&] { return child(root, "tile_draft"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return depth() == 2 && shows("formationRow0"); }))
        << "a new draft, not the finished one";
    EXPECT_EQ(store.getState(), int(kDrafting));
    EXPECT_TRUE(store.results().empty());
    EXPECT_EQ(stored.size(), 3u) << "nothing more was paid";
}

// Blocked at the manager by an empty reserve slot, the drawer opens on that slot and marks it.
TEST_F(DraftScreensTest, AManagerTapWithAnEmptyReserveShowsThatSlotInTheDrawer) {
    FakeDraftSession session(world->outfieldIds);
    session.started = true;
    squad::SquadModel* squad = draftSquad();
    constexpr int kEmpty = 21;
    auto& s = *squad->squad();
    std::size_t next = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kTotalSlots; ++slot)
        if (slot != kEmpty)
            s.setCard(slot, *world->catalogue.cardDao->cardLookup(world->outfieldIds[next++]));
    s.setManagerShown(true);
    show("DraftView", {{"drafPresenter", QVariant::fromValue<QObject*>(&session)},
                       {"squadBuilder", QVariant::fromValue<QObject*>(squad)}});
    harness.settle(600);
    EXPECT_EQ(harness.item("benchCards"), nullptr) << "the drawer starts folded";

    ASSERT_TRUE(harness.tap("managerCard"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("benchCards") != nullptr; }))
        << "the drawer opens on its own";
    harness.settle(600);
    QQuickItem* hint = harness.item("emptySlotHint");
    ASSERT_NE(hint, nullptr) << "the empty slot is marked";
    EXPECT_EQ(hint->parentItem()->objectName(), QString("benchSlot%1").arg(kEmpty));
    QQuickItem* flick = harness.item("benchFlick");
    ASSERT_NE(flick, nullptr);
    const QRectF panel = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height()));
    const QRectF marked = hint->mapRectToScene(QRectF(0, 0, hint->width(), hint->height()));
    const QRectF window(0, 0, harness.window().width(), harness.window().height());
    EXPECT_TRUE(panel.adjusted(-0.5, -0.5, 0.5, 0.5).contains(marked))
        << "the marked slot is scrolled into view";
    EXPECT_TRUE(window.adjusted(-0.5, -0.5, 0.5, 0.5).contains(marked));
    EXPECT_TRUE(harness.settleUntil([&] { return hint->opacity() < 0.6; }, 2000)) << "and it blinks";
    EXPECT_EQ(harness.item("managerRow0"), nullptr) << "no manager while a slot is empty";

    // Filling the slot takes the mark away.
    s.setCard(kEmpty, *world->catalogue.cardDao->cardLookup(world->outfieldIds[next]));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("emptySlotHint") == nullptr; }, 1000));
}

// Every draft screen comes up without a warning.
// Each row of a prize table shows its three prizes side by side, each with room for its name.
TEST_F(DraftScreensTest, ThePrizesOfARewardRowStandSideBySide) {
    QVariantList rows;
    for (const char* wins : {"0 wins", "1 win"})
        rows << QVariantMap{{"img", "win0"},
                            {"name", wins},
                            {"prizes", QVariantList{QVariantMap{{"kind", "pack"}, {"packCode", "gold"}},
                                                    QVariantMap{{"kind", "pack"}, {"packCode", "silver"}},
                                                    QVariantMap{{"kind", "pack"}, {"packCode", "82+"}}}}};
    QQuickItem* view = show("DraftRewardListView", {{"rewards", rows}});
    harness.settle(100);
    QQuickItem* row = child(view, "rewardRows");
    ASSERT_NE(row, nullptr);
    EXPECT_NEAR(row->width(), view->width() * 0.8, 1) << "the list is 0.8 of the screen's width";
    std::vector<QRectF> prizes;
    for (QQuickItem* prize : zorv::test::findItems(row, "rewardPrize"))
        prizes.push_back(zorv::test::sceneRect(prize));
    ASSERT_EQ(prizes.size(), 6u);
    for (std::size_t i = 0; i < prizes.size(); ++i) {
        EXPECT_GT(prizes[i].width(), 50) << i;
        if (i % 3 != 0) {
            EXPECT_GE(prizes[i].left(), prizes[i - 1].right() - 0.5) << i;
        }
    }
}

// A manager card shows a painted face as the players' cards do, not the grey stand-in.
TEST_F(DraftScreensTest, ManagerCardsShowAFace) {
    FakeDraftSession session(world->outfieldIds);
    QQuickItem* view = show("ChooseDraftManagerView", {{"managers", session.managers()}});
    harness.settle(2600);
    int faces = 0;
    std::function<void(QQuickItem*)> scan = [&](QQuickItem* item) {
        for (QQuickItem* c : item->childItems()) {
            const QVariantMap face = c->property("face").toMap();
            if (c->inherits("QQuickItem") && face.contains("photo") && face.value("letter").isValid()) {
                EXPECT_TRUE(face.value("photo").toString().startsWith("image://art/player_9"))
                    << face.value("photo").toString().toStdString();
                ++faces;
            }
            scan(c);
        }
    };
    scan(view);
    EXPECT_EQ(faces, 5);
}

TEST_F(DraftScreensTest, EveryScreenLoads) {
    FakeDraftSession session(world->outfieldIds);
    FakeMatchModel model;
    const QVariantList rows{QVariantMap{
        {"img", "win0"},
        {"name", "0 wins"},
        {"prizes", QVariantList{QVariantMap{{"kind", "pack"}, {"packCode", "gold"}},
                                QVariantMap{{"kind", "pack"}, {"packCode", "silver"}},
                                QVariantMap{{"kind", "card"}, {"cardId", world->outfieldIds[0]}}}}}};
    const std::vector<std::pair<QString, QVariantMap>> screens = {
        {"ChooseFormationView", {{"formationList", session.drawFormations()}}},
        {"ChooseDraftPlayerView", {{"cards", cardsOf(world->outfieldIds, 5)}, {"capitans", true}}},
        {"ChooseDraftManagerView", {{"managers", session.managers()}}},
        {"ChoosePlayerPickView",
         {{"cards", cardsOf(world->outfieldIds, 3)}, {"packImage", "image://art/pack_gold"}}},
        {"DraftRewardListView", {{"rewards", rows}}},
        {"DraftChallengeCellView",
         {{"name", "first_challenge"},
          {"overall", 125},
          {"reward", QVariantMap{{"kind", "pack"}, {"packCode", "gold"}}}}},
        {"DraftPrizeProgressView", {{"model", QVariant::fromValue<QObject*>(&model)}}},
    };
    for (const auto& [type, props] : screens) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* view = show(type, props);
        ASSERT_NE(view, nullptr) << type.toStdString();
        harness.settle(2600);
        delete view;
    }
}

} // namespace
} // namespace zorv::draft
