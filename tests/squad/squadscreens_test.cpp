#include "../fixtures/club/clubworld.h"
#include "art/artpainter.h"
#include "base/localization.h"
#include "cards/catalogue.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "packs/cardservice.h"
#include "screentest.h"
#include "squad/qml/squadmodel.h"
#include "squad/qml/squadscreens.h"
#include "squad/sbcardimpl.h"
#include "squad/squadcontext.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QPointer>
#include <QQuickItem>
#include <QRegularExpression>
#include <QSet>

#include <array>

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using zorv::test::cellWith;
using zorv::test::listedFaces;

// The shipped catalogues and a club of owned copies of the first hundred men's cards.
struct ClubFixture {
    std::unique_ptr<FormationDao> formations = FormationDao::loadShipped();
    cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
    std::vector<std::shared_ptr<const cards::SBCard>> owned;
    SquadContext context;

    ClubFixture() {
        std::int64_t inventoryId = 1;
        for (const auto& card : catalogue.cardDao->latestRegularCards()) {
            if (!card->male) continue;
            auto impl = SBCardImpl::initFromCard(*card);
            SBCardImpl::Values values;
            values.cardId = impl->cardId();
            values.inventoryId = inventoryId++;
            values.playerId = impl->playerId();
            values.nationId = impl->nationId();
            values.leagueId = impl->leagueId();
            values.overall = impl->overall();
            values.position = impl->position();
            values.clubId = impl->clubId();
            values.playerName = impl->displayName();
            values.cardType = impl->cardType();
            values.sourceCardType = impl->sourceCardType();
            QStringList further = impl->allPositions();
            further.removeLast();
            values.furtherPositions = further;
            owned.push_back(SBCardImpl::init(values));
            if (owned.size() == 100) break;
        }
        context.formations = formations.get();
        context.cardDao = catalogue.cardDao.get();
        context.ownedCards = [this] { return owned; };
        context.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const cards::SBCard> {
            for (const auto& c : owned)
                if (c->sbInventoryId() == id) return c;
            return nullptr;
        };
        context.isAuthenticated = [] { return false; };
    }
};

class SquadScreensTest : public zorv::test::ScreenTest {
protected:
    static void SetUpTestSuite() { fixture = new ClubFixture(); }
    static void TearDownTestSuite() { delete fixture; }
    SquadScreensTest() { harness.services().put(&fixture->context); }
    ~SquadScreensTest() override { harness.services().put<SquadContext>(nullptr); }
    // A squad model holding a club's best eleven with bench.
    SquadModel* clubSquad(bool useBench = true) {
        auto* model = new SquadModel(&harness.engine());
        model->loadClubPreview(1, useBench);
        return model;
    }
    // The my-squad screen, and one entry of its quick menu opened by taps (0 save, 1 load).
    QQuickItem* loadMySquad() {
        QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
        harness.settle(100);
        return view;
    }
    bool openQuickMenuEntry(const char* entry) {
        const bool opened = harness.tap("squadQuickMenuButton") && harness.tap(entry);
        harness.settle(200);
        return opened;
    }
    zorv::test::TempHome home;
    static ClubFixture* fixture;
};

ClubFixture* SquadScreensTest::fixture = nullptr;

// The club's trophy button reports the squad and, once the leaderboard has the score, opens it;
// without a sign-in it asks for one. Either way the tap shows something.
TEST_F(SquadScreensTest, TheClubTrophyButtonOpensTheLeaderboardOrAsksForASignIn) {
    QStringList shown;
    std::vector<int> reported;
    fixture->context.showLeaderboard = [&](const QString& board) { shown << board; };
    // The leaderboard answers the report later, as the server does.
    std::vector<std::function<void()>> answers;
    fixture->context.reportScore = [&](const QString&, int score, std::function<void()> done) {
        reported.push_back(score);
        answers.push_back(std::move(done));
    };
    QQuickItem* view =
        harness.load("MyClubView", {{"squad", QVariant::fromValue<QObject*>(clubSquad())}}, "Zorv.Squad");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(100);
    QQuickItem* button = zorv::test::findItem(view, "bestSquadButton");
    ASSERT_NE(button, nullptr);
    const auto tap = [&] {
        zorv::test::tapItem(button);
        harness.settle(50);
    };
    tap();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_TRUE(view->property("showToastNoAuth").toBool()) << "signed out: the sign-in toast";
    view->setProperty("showToastNoAuth", false);

    fixture->context.isAuthenticated = [] { return true; };
    tap();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_GT(reported[0], 0);
    EXPECT_TRUE(shown.isEmpty()) << "the board waits for the score it is to show";
    answers[0]();
    EXPECT_EQ(shown, QStringList{"BestSquad25"});
    fixture->context.isAuthenticated = [] { return false; };
    fixture->context.showLeaderboard = {};
    fixture->context.reportScore = {};
}

// The squad tile of the club page shows the squad's first three cards; a squad short of them shows
// the gold, silver and bronze card pictures in their places (centre, left, right), never a bare
// coloured box.
TEST_F(SquadScreensTest, TheClubsSquadTileShowsCardPicturesWhereTheSquadHasNoCard) {
    const auto placeholders = [](QQuickItem* view) {
        QStringList shown;
        for (QQuickItem* item : zorv::test::findItems(view, "placeholderCard", true))
            shown << item->property("source").toString();
        shown.sort();
        return shown;
    };
    QQuickItem* empty = harness.load(
        "MyClubView", {{"squad", QVariant::fromValue<QObject*>(new SquadModel(&harness.engine()))}},
        "Zorv.Squad");
    ASSERT_NE(empty, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(100);
    EXPECT_EQ(placeholders(empty), (QStringList{"image://art/mini_rare_bronze", "image://art/mini_rare_gold",
                                                "image://art/mini_rare_silver"}));
    for (QQuickItem* item : zorv::test::findItems(empty, "placeholderCard", true))
        EXPECT_EQ(item->property("status").toInt(), 1) << "the picture is drawn (Image.Ready)";

    QQuickItem* full =
        harness.load("MyClubView", {{"squad", QVariant::fromValue<QObject*>(clubSquad())}}, "Zorv.Squad");
    ASSERT_NE(full, nullptr);
    harness.settle(100);
    EXPECT_TRUE(placeholders(full).isEmpty()) << "a full squad shows its own cards";
}

struct Smoke {
    const char* type;
    const char* props;
    bool withSquad;
};

class SquadSmoke : public SquadScreensTest, public ::testing::WithParamInterface<Smoke> {};

TEST_P(SquadSmoke, LoadsWithoutWarnings) {
    QVariantMap props = QJsonDocument::fromJson(GetParam().props).toVariant().toMap();
    if (GetParam().withSquad) props["squad"] = QVariant::fromValue<QObject*>(clubSquad());
    QQuickItem* item = harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Squad");
    ASSERT_NE(item, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
}

INSTANTIATE_TEST_SUITE_P(
    Views, SquadSmoke,
    ::testing::Values(
        Smoke{"StarsView", R"({"stars": 3, "half": true, "height": 20})", false},
        Smoke{"FieldView", "{}", true}, Smoke{"FieldScoreView", "{}", true},
        Smoke{"FieldWithScoreView", R"({"showChemistryInfo": true})", true},
        Smoke{"FieldWithSelectorView", "{}", true}, Smoke{"SquadChemistryDialogView", "{}", false},
        Smoke{"FormationListView", R"({"formations": ["4-4-2", "4-3-3"]})", false},
        Smoke{"FormationView", R"({"formationName": "4-4-2"})", false}, Smoke{"MySquadView", "{}", false},
        Smoke{"ConceptSquadView", "{}", false},
        Smoke{"SaveSquadDialogView", R"({"nameText": "Saturday"})", true},
        Smoke{"LoadSquadDialogView", "{}", false}, Smoke{"MyClubView", "{}", false},
        Smoke{"OneInventorySquadView", R"({"name": "A", "rating": 90, "code": "x"})", false},
        Smoke{"ConnectingFriendlyView", R"({"message": "Looking for an opponent"})", false},
        Smoke{"SBCardView", R"({"filled": true, "name": "A. Player", "overall": 88})", false},
        Smoke{"SBManagerView", R"({"managerName": "K. Arvel"})", false},
        Smoke{"FriendlySubMenu", R"({"text": "SQUAD", "size": {"width": 390, "height": 700}})", false},
        Smoke{"OneSubMenuAction", R"({"text": "PLAY", "img": "draft2"})", false},
        Smoke{"OneSubMenuActionNoImg", R"({"text": "PLAY"})", false},
        Smoke{"OneSubMenuActionShortStyle", R"({"text": "PLAY", "img": "draft2"})", false},
        Smoke{"OneSubMenu", R"({"text": "PLAY", "img": "draft2", "overlayPercent": 0.5})", false},
        Smoke{"OneSubMenuNewStyleShort", R"({"text": "PLAY", "img": "draft2"})", false},
        Smoke{"SubMenuSBCView", R"({"text": "CHALLENGE"})", false},
        Smoke{"OneSubMenuStadium", R"({"text": "STADIUM", "img": "stadion", "paddingPercent": 0.05})", false},
        Smoke{"OneSubMenuNewStyleContent", R"({"text": "CONTENT"})", false},
        Smoke{
            "OneSubMenuKitCreator",
            R"({"text": "KIT", "size": {"width": 390, "height": 700}, "tileWidth": 0.8, "tileHeight": 0.16})",
            false},
        Smoke{"SubMenuTextView", R"({"text": "TEXT"})", false},
        Smoke{"SubMenuViewNewStyle", R"({"text": "TEXT", "img": "draft2"})", false},
        Smoke{"SubMenuView", R"({"text": "TEXT", "img": "draft2"})", false},
        Smoke{"OneSubMenuNewStyle", R"({"text": "TEXT", "img": "draft2"})", false},
        Smoke{
            "PosAndCard",
            R"({"fieldPosition": "ST", "filled": true, "name": "A", "overall": 80, "isAlternativePos": true})",
            false}),
    [](const ::testing::TestParamInfo<Smoke>& info) { return std::string(info.param.type); });

TEST_F(SquadScreensTest, ListModelsKeepTheirContract) {
    SquadModel* squad = clubSquad();
    QAbstractItemModelTester slots(squad->slots(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    CardPickerModel picker(&harness.engine());
    QAbstractItemModelTester pickerTester(&picker, QAbstractItemModelTester::FailureReportingMode::Fatal);
    picker.setOwnedCards(false);
    picker.setSquad(squad);
    picker.setPosition("ST");
    SavedSquadsModel saves(&harness.engine());
    QAbstractItemModelTester savesTester(&saves, QAbstractItemModelTester::FailureReportingMode::Fatal);
    saves.save(squad, "x");
    squad->changeFormation("4-3-3");
    squad->tap(0, true, true);
    EXPECT_GT(picker.count(), 0);
    EXPECT_EQ(saves.count(), 1);
}

TEST_F(SquadScreensTest, ChemistryDialogAndCardListOpen) {
    SquadModel* squad = clubSquad();
    QQuickItem* dialog =
        harness.load("SquadChemistryDialogView", {{"chemistryRows", squad->chemistryRows()}}, "Zorv.Squad");
    ASSERT_NE(dialog, nullptr);
    harness.settle(100);
    QQuickItem* selector = harness.load("FieldWithSelectorView",
                                        {{"squad", QVariant::fromValue<QObject*>(squad)}}, "Zorv.Squad");
    ASSERT_NE(selector, nullptr);
    selector->setProperty("chosenIndex", 12);
    selector->setProperty("showCards", true);
    harness.settle(200);
}

TEST_F(SquadScreensTest, FriendlyWaitingLayersFollowTheModel) {
    auto* model = new FriendlyMatchModel(&harness.engine());
    model->setProperty("connecting", true);
    model->setProperty("connectingMessage", "Looking for an opponent");
    QQuickItem* view = harness.load("FriendlyMatchMakingView",
                                    {{"model", QVariant::fromValue<QObject*>(model)}}, "Zorv.Squad");
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    int cancels = 0;
    QObject::connect(model, &FriendlyMatchModel::cancelRequested, [&] { ++cancels; });
    model->setProperty("error", "The opponent left");
    model->setProperty("titleError", "Error");
    model->setProperty("showError", true);
    harness.settle(100);
    model->cancel();
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(model->property("connecting").toBool());
    model->setProperty("shouldUpgradeApp", true);
    model->setProperty("shoudUpgradeModalActive", true);
    harness.settle(100);
}

TEST_F(SquadScreensTest, SquadModelFollowsEditsAndTheTapRule) {
    SquadModel* model = clubSquad();
    ASSERT_TRUE(model->startersComplete());
    const int before = model->squad()->cardIds()[0];
    EXPECT_EQ(model->tap(0, true, true), "select");
    EXPECT_EQ(model->chosenIndex(), 0);
    EXPECT_EQ(model->tap(11, true, true), "swap");
    EXPECT_EQ(model->squad()->cardIds()[11], before);
    EXPECT_EQ(model->chosenIndex(), -1);
    model->tap(11, true, true);
    model->removeChosen();
    EXPECT_FALSE(model->hasCardAt(11));
    EXPECT_EQ(model->slots()->rowCount(), 23);
    model->changeFormation("4-4-2");
    EXPECT_EQ(model->formationName(), "4-4-2");
    EXPECT_EQ(model->slots()->index(10).data(SquadSlotsModel::SlotPositionRole).toString(), "GK");
}

TEST_F(SquadScreensTest, PickerLeavesOutPlayersInTheSquadAndCardsOnSale) {
    auto* model = new SquadModel(&harness.engine());
    model->loadSaved("friendly", false, false, true);
    CardPickerModel picker(&harness.engine());
    picker.setSquad(model);
    const int all = picker.count();
    ASSERT_GT(all, 0);
    ASSERT_TRUE(picker.pick(0, 12));
    EXPECT_EQ(picker.count(), all - 1);
    fixture->context.isOnSale = [](const cards::SBCard& c) { return c.sbInventoryId() == 2; };
    picker.reload();
    EXPECT_EQ(picker.count(), all - 2);
    fixture->context.isOnSale = nullptr;
    picker.setPosition("GK");
    for (int i = 0; i < picker.count(); ++i)
        EXPECT_EQ(picker.index(i).data(CardPickerModel::PositionRole).toString(), "GK");
}

// The squad's own club as the card lists read it: the copies of a small club on the temporary
// database, which the squad context lists as the game's wiring does.
class SquadSlotLists : public SquadScreensTest {
protected:
    SquadSlotLists() { harness.services().put(&filterStates); }
    void useClub(std::vector<cards::CardPtr> cards) {
        world = std::make_unique<zorv::test::ClubWorld>(std::move(cards));
        saved = fixture->context;
        fixture->context.cardDao = world->cardDao.get();
        fixture->context.ownedCards = [this] {
            std::vector<std::shared_ptr<const cards::SBCard>> owned;
            for (const auto& copy : world->service->listInventoryCards())
                owned.push_back(copy);
            return owned;
        };
        fixture->context.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const cards::SBCard> {
            const auto& mine = world->service->myCards();
            const auto it = mine.find(id);
            return it == mine.end() ? nullptr : packs::ownedCopy(it->second);
        };
        fixture->context.isOnSale = [](const cards::SBCard& card) {
            const auto* owned = dynamic_cast<const packs::InventoryCard*>(&card);
            return owned && owned->onSale;
        };
        clubServices = world->services();
        cardSource = std::make_unique<cardviews::CardSource>(world->catalogue());
        harness.services().put(&clubServices);
        harness.services().put(cardSource.get());
    }
    ~SquadSlotLists() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<club::ClubServices>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
        harness.services().put<cardviews::FilterStates>(nullptr);
        if (world) fixture->context = saved;
    }
    static cards::CardPtr card(std::int64_t id, const QString& position, std::int64_t overall,
                               std::int64_t playerId = 0) {
        auto c = zorv::test::clubCard(id, cards::CardType::RARE_GOLD, overall, 1000);
        c->position = position;
        if (playerId) c->playerId = playerId;
        return c;
    }
    // Taps a slot of the pitch and waits for the card list it opens.
    QQuickItem* openSlot(int slot, const char* list) {
        if (!harness.tapWhenResting(
                [&] { return harness.item(("fieldSlot" + std::to_string(slot)).c_str()); }))
            return nullptr;
        QQuickItem* shown = nullptr;
        harness.settleUntil([&] {
            shown = harness.item(list);
            return shown && zorv::test::findVisibleItem(shown, "cardCell0");
        });
        return shown;
    }

    std::unique_ptr<zorv::test::ClubWorld> world;
    SquadContext saved;
    club::ClubServices clubServices;
    std::unique_ptr<cardviews::CardSource> cardSource;
    // The filter states the game keeps for the run.
    cardviews::FiltersCache runFilters;
    cardviews::FilterStates filterStates{&runFilters};
};

// An empty slot of the club's squad opens My Cards, with its filter bar, on the slot's position and
// no name search: the club's cards of that position off the market, never a player already in the
// squad. The tapped card goes into the slot and the squad is saved with it.
TEST_F(SquadSlotLists, AnEmptySlotOpensMyCardsOnItsPositionAndTheTappedCardFillsIt) {
    // The screen reads the club when a list opens: the pitch comes first, to name its positions.
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* squad = view->property("squad").value<SquadModel*>();
    ASSERT_NE(squad, nullptr);
    const QString first = squad->slotPosition(0);
    const QString second = squad->slotPosition(1) != first ? squad->slotPosition(1) : squad->slotPosition(10);
    ASSERT_NE(first, second);
    useClub({card(1, first, 80), card(2, first, 75), card(3, first, 88), card(4, second, 90),
             card(5, second, 70, 2), card(6, second, 65)});
    std::map<std::int64_t, std::int64_t> copyOf;
    for (std::int64_t id = 1; id <= 6; ++id) {
        const auto copy = world->own(id);
        copyOf[id] = *copy->inventoryId;
        copy->onSale = id == 3; // on the market
    }

    // An empty slot shows the art's picture of the pitch's empty card, nothing drawn over it.
    QQuickItem* empty = zorv::test::findVisibleItem(harness.item("fieldSlot0"), "emptyCardFace");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->property("source").toString(), "image://art/empty_card");
    EXPECT_EQ(empty->property("status").toInt(), 1) << "the picture is drawn (Image.Ready)";
    QQuickItem* list = openSlot(0, "slotMyCards");
    ASSERT_NE(list, nullptr) << "the slot opens My Cards";
    EXPECT_NE(zorv::test::findVisibleItem(list, "filterBar"), nullptr) << "with its filters";
    auto* filters = list->property("filters").value<cardviews::CardFiltersInfo*>();
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters, &runFilters.findFilters(QStringLiteral("mySquad"))) << "the squad's state for the run";
    EXPECT_EQ(filters->position().value_or(QString()), first);
    EXPECT_TRUE(filters->cardName().isEmpty());
    QList<qint64> listed;
    for (const QVariant& face : listedFaces(list))
        listed << face.toMap().value("inventoryId").toLongLong();
    EXPECT_EQ(listed, (QList<qint64>{copyOf[1], copyOf[2]})) << "its position, off the market, best first";

    ASSERT_TRUE(harness.tapWhenResting([&] { return cellWith(list, "inventoryId", copyOf[2]); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotMyCards") == nullptr; }));
    ASSERT_TRUE(squad->hasCardAt(0));
    EXPECT_EQ(squad->squad()->cardAt(0)->inventoryId(), copyOf[2]);
    const auto stored = SquadInventoryDao::findSquad(QStringLiteral("friendly"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->cards.at(0), copyOf[2]) << "the squad is saved with the card";

    // The next slot's list leaves out the player now on the pitch, whichever copy.
    list = openSlot(1, "slotMyCards");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(filters->position().value_or(QString()), second);
    listed.clear();
    for (const QVariant& face : listedFaces(list))
        listed << face.toMap().value("inventoryId").toLongLong();
    EXPECT_EQ(listed, (QList<qint64>{copyOf[4], copyOf[6]}));
    // Its back arrow returns to the pitch with the slot still empty.
    QMetaObject::invokeMethod(list, "close");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotMyCards") == nullptr; }));
    EXPECT_FALSE(squad->hasCardAt(1));
}

// A squad of catalogue cards (the concept squad) opens All Cards on the slot's position; a bench
// slot lists every position. The tapped card goes into the slot.
TEST_F(SquadScreensTest, ASlotOfTheConceptSquadOpensAllCards) {
    auto* squad = new SquadModel(&harness.engine());
    squad->loadSaved("concept", true, false, false);
    QQuickItem* selector =
        harness.load("FieldWithSelectorView",
                     {{"squad", QVariant::fromValue<QObject*>(squad)}, {"ownedCards", false}}, "Zorv.Squad");
    ASSERT_NE(selector, nullptr);
    const QString position = squad->slotPosition(0);
    ASSERT_TRUE(harness.tapWhenResting([&] { return harness.item("fieldSlot0"); }));
    QQuickItem* list = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] {
        list = harness.item("slotAllCards");
        return list && zorv::test::findVisibleItem(list, "cardCell0");
    }));
    EXPECT_NE(zorv::test::findVisibleItem(list, "filterBar"), nullptr);
    auto* filters = selector->property("listFilters").value<cardviews::CardFiltersInfo*>();
    ASSERT_NE(filters, nullptr);
    EXPECT_EQ(filters->position().value_or(QString()), position);
    const QVariantList faces = listedFaces(list);
    ASSERT_FALSE(faces.isEmpty());
    const qint64 chosen = faces.value(1, faces[0]).toMap().value("cardId").toLongLong();
    const auto chosenCard = fixture->catalogue.cardDao->cardLookup(chosen);
    ASSERT_TRUE(chosenCard);
    EXPECT_TRUE(chosenCard->position == position ||
                chosenCard->additionalPositions.value_or(QStringList()).contains(position));
    ASSERT_TRUE(harness.tapWhenResting([&] { return cellWith(list, "cardId", chosen); }));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") == nullptr; }));
    ASSERT_TRUE(squad->hasCardAt(0));
    EXPECT_EQ(squad->squad()->cardAt(0)->cardId(), chosen);

    // A bench slot clears the position.
    selector->setProperty("chosenIndex", 12);
    QMetaObject::invokeMethod(selector, "openList", Q_ARG(QVariant, 12));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotAllCards") != nullptr; }));
    EXPECT_FALSE(filters->position());
    EXPECT_FALSE(filters->positions());
}

// The club, tournament and weekend-league squads offer the player's pro card beside the club;
// other pickers never do, and a placed pro card is stored as inventory id -1.
TEST_F(SquadScreensTest, ThePickerOffersTheProCardOnlyWhereAsked) {
    SBCardImpl::Values v;
    v.cardId = -1;
    v.inventoryId = -1;
    v.playerId = -1;
    v.overall = 61;
    v.position = QStringLiteral("ST");
    v.playerName = QStringLiteral("Pro Card");
    v.cardType = cards::CardType::PRO;
    v.sourceCardType = cards::CardType::PRO;
    const std::shared_ptr<const cards::SBCard> pro = SBCardImpl::init(v);
    fixture->context.proPlayerCard = [pro] { return pro; };
    auto* model = new SquadModel(&harness.engine());
    model->loadSaved("friendly", false, false, true);
    const auto offersPro = [](const CardPickerModel& picker) {
        for (int i = 0; i < picker.count(); ++i)
            if (picker.index(i).data(CardPickerModel::NameRole).toString() == "Pro Card") return i;
        return -1;
    };
    CardPickerModel picker(&harness.engine());
    picker.setSquad(model);
    picker.setPosition("ST");
    picker.reload();
    EXPECT_EQ(offersPro(picker), -1);
    picker.setWithProCard(true);
    picker.reload();
    const int row = offersPro(picker);
    ASSERT_GE(row, 0);
    ASSERT_TRUE(picker.pick(row, 12));
    EXPECT_EQ(offersPro(picker), -1) << "placed once";
    EXPECT_EQ(model->squad()->cardAt(12)->inventoryId(), -1);
    picker.setPosition("GK");
    picker.reload();
    EXPECT_EQ(offersPro(picker), -1) << "filtered by its position";
    fixture->context.proPlayerCard = nullptr;
}

TEST_F(SquadScreensTest, NamedSavesListByKindWithTheirScore) {
    SquadModel* model = clubSquad(false);
    SavedSquadsModel mine, concepts;
    concepts.setForMySquad(false);
    mine.save(model, "club");
    concepts.save(model, "concept");
    concepts.save(model, "concept 2");
    mine.reload();
    ASSERT_EQ(mine.count(), 1);
    EXPECT_EQ(concepts.count(), 2);
    EXPECT_EQ(concepts.index(0).data(SavedSquadsModel::NameRole).toString(), "concept 2");
    EXPECT_EQ(concepts.index(0).data(SavedSquadsModel::RatingRole).toInt(), model->score());
    EXPECT_EQ(mine.index(0).data(SavedSquadsModel::RatingRole).toInt(), 0) << "preview cards are not owned";
    concepts.remove(0);
    EXPECT_EQ(concepts.count(), 1);
}

// The save and load dialogs stand on a card of their own over the pitch: the title, the field and
// the buttons lie on it, and the title reads there. The title is the kit's title line, the buttons
// are 100 points wide and the typed name stands centred in its field.
TEST_F(SquadScreensTest, TheSaveAndLoadDialogsHaveAPanelBehindTheirWords) {
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    for (const auto& [entry, dialogName, button] :
         {std::tuple{"quickItem0", "saveSquadDialog", "saveCancelButton"},
          std::tuple{"quickItem1", "loadSquadDialog", "loadCancelButton"}}) {
        SCOPED_TRACE(dialogName);
        ASSERT_TRUE(harness.tap("squadQuickMenuButton"));
        ASSERT_TRUE(harness.tap(entry));
        harness.settle(200);
        QQuickItem* dialog = harness.item(dialogName);
        ASSERT_NE(dialog, nullptr);
        QQuickItem* panel = zorv::test::findVisibleItem(dialog, "dialogPanel");
        ASSERT_NE(panel, nullptr) << "no panel behind the dialog's words";
        const QRectF ground = zorv::test::sceneRect(panel);
        for (const char* part : {"dialogTitle", button})
            EXPECT_TRUE(ground.contains(zorv::test::sceneRect(harness.item(part)))) << part;
        // White on the dialog's own dark card, not on the dimmed pitch and its lines.
        const double contrast =
            zorv::test::contrastBehind(harness, zorv::test::findVisibleItem(dialog, "dialogTitle"));
        EXPECT_GE(contrast, 12.0) << contrast;
        // The kit's title line, and buttons of the dialogs' own width.
        EXPECT_EQ(harness.item("dialogTitle")->property("title").toString(),
                  base::Localization::text(
                      dialogName == std::string("saveSquadDialog") ? "save_your_squad" : "load_saved_draft"));
        EXPECT_NEAR(zorv::test::sceneRect(harness.item(button)).width(), 100, 1);
        if (QQuickItem* field = harness.item("squadNameField")) {
            EXPECT_EQ(field->property("horizontalAlignment").toInt(), int(Qt::AlignHCenter))
                << "the name stands centred";
        }
        ASSERT_TRUE(harness.tap(button));
        harness.settle(200);
    }
}

// A chosen card puts the trash in the formation button's corner: the chemistry button keeps its
// place above it, and an open bench pushes both up, so the trash shows whole and a tap on it takes
// the card off the pitch.
TEST_F(SquadScreensTest, TheTrashOfAChosenCardIsNotCoveredAndRemovesTheCard) {
    for (const auto& [useBench, openBench] : {std::pair{false, false}, {true, false}, {true, true}}) {
        SCOPED_TRACE(testing::Message() << "bench " << useBench << ", open " << openBench);
        SquadModel* squad = clubSquad(useBench);
        QPointer<QQuickItem> view = harness.load(
            "FieldWithSelectorView", {{"squad", QVariant::fromValue<QObject*>(squad)}}, "Zorv.Squad");
        ASSERT_NE(view, nullptr);
        harness.settle(100);
        if (openBench) {
            ASSERT_TRUE(harness.tap("benchToggle"));
            harness.settle(500);
        }
        EXPECT_EQ(harness.item("trashButton"), nullptr) << "no trash before a card is chosen";
        ASSERT_TRUE(harness.tap("fieldSlot0"));
        ASSERT_EQ(squad->chosenIndex(), 0);
        QQuickItem* trash = harness.item("trashButton");
        ASSERT_NE(trash, nullptr);
        EXPECT_TRUE(harness.seenOnTop("trashButton"))
            << "the trash lies under the chemistry button or the open bench";
        EXPECT_FALSE(
            zorv::test::sceneRect(trash).intersects(zorv::test::sceneRect(harness.item("chemistryButton"))));
        ASSERT_TRUE(harness.tap("trashButton"));
        harness.settle(100);
        EXPECT_FALSE(squad->hasCardAt(0));
        EXPECT_EQ(squad->chosenIndex(), -1);
        delete view.data();
    }
}

// The formation button opens the picker as a screen of its own: it covers the whole window, the
// squad's header and its PLAY included, and a tapped tile closes it with the squad on that formation.
TEST_F(SquadScreensTest, TheFormationPickerCoversTheSquadScreenAndItsTileSetsTheFormation) {
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    QQuickItem* play = harness.item("squadPlayButton");
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(harness.tap("formationButton"));
    harness.settle(300);
    QQuickItem* picker = harness.item("formationPicker");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(zorv::test::sceneRect(picker), QRectF(QPointF(0, 0), harness.window().size()));
    QQuickItem* over = harness.topItemAt(play->mapToScene(QPointF(play->width() / 2, play->height() / 2)));
    EXPECT_TRUE(over && over != play && !play->isAncestorOf(over))
        << "the squad's PLAY shows through the picker";
    ASSERT_TRUE(harness.tap("formationTile 3-5-2"));
    harness.settle(300);
    EXPECT_EQ(harness.item("formationPicker"), nullptr);
    EXPECT_EQ(harness.textOf("formationButton"), QStringLiteral("3-5-2"));
}

// Each tile of the picker shows the art's picture of its formation over the art's small pitch, by
// the name the formation's code gives, and two formations show two different pictures.
TEST_F(SquadScreensTest, TheFormationPickerShowsEachFormationsPicture) {
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    ASSERT_TRUE(harness.tap("formationButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("formationPicker") != nullptr; }));
    const struct {
        const char* formation;
        const char* picture;
    } cases[] = {
        {"3-1-4-2", "formation_3_1_4_2"}, {"3-4-3", "formation_3_4_3"}, {"3-5-2", "formation_3_5_2"}};
    QSet<QByteArray> shown;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formation);
        QQuickItem* tile = harness.item((std::string("formationTile ") + c.formation).c_str());
        ASSERT_NE(tile, nullptr);
        QQuickItem* pitch = zorv::test::findItem(tile, "formationPitch");
        QQuickItem* picture = zorv::test::findItem(tile, "formationPicture");
        ASSERT_NE(pitch, nullptr);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(pitch->property("source").toUrl().toString(), "image://art/formation_pitch");
        EXPECT_EQ(picture->property("source").toUrl().toString(),
                  QStringLiteral("image://art/") + QString::fromLatin1(c.picture));
        EXPECT_TRUE(picture->isVisible());
        EXPECT_EQ(picture->property("status").toInt(), 1) << "the picture is loaded";
        EXPECT_GT(picture->width(), 20);
        EXPECT_TRUE(zorv::art::ArtPainter::knowsName(QString::fromLatin1(c.picture)));
        const QImage painted = zorv::art::ArtPainter::paint(QString::fromLatin1(c.picture), {64, 64});
        shown.insert(QByteArray(reinterpret_cast<const char*>(painted.constBits()), painted.sizeInBytes()));
    }
    EXPECT_EQ(shown.size(), 3) << "two formations show one picture";
}

// The dialogs' buttons stand 100 points wide, as their screens lay them out, and not across the
// whole width of their dialog: the save dialog's CANCEL and OK, the load dialog's CANCEL and the
// friendly search's CANCEL.
TEST_F(SquadScreensTest, TheDialogButtonsAreAHundredPointsWide) {
    QQuickItem* view = loadMySquad();
    ASSERT_NE(view, nullptr);
    const auto expectWidths = [&](std::initializer_list<const char*> buttons) {
        for (const char* name : buttons) {
            QQuickItem* button = harness.item(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_NEAR(button->width(), 100, 0.5) << name;
        }
    };
    ASSERT_TRUE(openQuickMenuEntry("quickItem0"));
    expectWidths({"saveCancelButton", "saveOkButton"});
    ASSERT_TRUE(harness.tap("saveCancelButton"));
    harness.settle(200);
    ASSERT_TRUE(openQuickMenuEntry("quickItem1"));
    expectWidths({"loadCancelButton"});
    delete view;

    QQuickItem* search =
        harness.load("ConnectingFriendlyView", {{"message", "Looking for an opponent"}}, "Zorv.Squad");
    ASSERT_NE(search, nullptr);
    harness.settle(100);
    expectWidths({"connectingCancel"});
    bool dismissed = false;
    QObject::connect(search, SIGNAL(dismissRequested()), search, SLOT(deleteLater()));
    QObject::connect(search, &QObject::destroyed, [&] { dismissed = true; });
    ASSERT_TRUE(harness.tap("connectingCancel"));
    EXPECT_TRUE(harness.settleUntil([&] { return dismissed; }));
}

// A saved squad's row in the load list ends in the trash picture; a tap on it deletes the row at
// once and leaves the list open.
TEST_F(SquadScreensTest, ALoadListRowEndsInTheTrashWhichDeletesIt) {
    ASSERT_NE(loadMySquad(), nullptr);
    ASSERT_TRUE(openQuickMenuEntry("quickItem0"));
    ASSERT_TRUE(harness.tap("saveOkButton"));
    harness.settle(200);
    ASSERT_TRUE(openQuickMenuEntry("quickItem1"));
    harness.settle(100);
    QQuickItem* trash = harness.item("savedSquadBin");
    ASSERT_NE(trash, nullptr);
    EXPECT_EQ(trash->property("source").toUrl(), QUrl("image://art/icon_trash"));
    EXPECT_EQ(trash->property("status").toInt(), 1) << "the picture is drawn";
    ASSERT_TRUE(harness.tap("savedSquadDelete"));
    harness.settle(200);
    EXPECT_EQ(harness.item("savedSquadRow"), nullptr);
    EXPECT_NE(harness.item("loadSquadDialog"), nullptr);
}

// SAVE proposes the date and the time to the minute as the squad's name, whole in its field.
TEST_F(SquadScreensTest, SaveProposesTodaysDateAndTimeToTheMinuteAsTheName) {
    ASSERT_NE(loadMySquad(), nullptr);
    ASSERT_TRUE(openQuickMenuEntry("quickItem0"));
    const QString name = harness.textOf("squadNameField");
    EXPECT_TRUE(name.startsWith(QLocale().toString(QDate::currentDate(), QLocale::ShortFormat)))
        << name.toStdString();
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("\\d[:.]\\d\\d(\\s?[AaPp]\\.?[Mm]\\.?)?$")).match(name).hasMatch())
        << name.toStdString();
    EXPECT_FALSE(QRegularExpression(QStringLiteral("\\d[:.]\\d\\d[:.]\\d\\d")).match(name).hasMatch())
        << "seconds in " << name.toStdString();
    QQuickItem* field = harness.item("squadNameField");
    ASSERT_NE(field, nullptr);
    EXPECT_LE(field->property("contentWidth").toReal(), field->width() -
                                                            field->property("leftPadding").toReal() -
                                                            field->property("rightPadding").toReal())
        << "the name fits its field";
}

// Saving and loading by name from the squad's quick menu, as a player does it several times on one
// visit: every opening's OK and CANCEL close their dialog, each OK stores one row, and the load
// list shows the squads saved since the screen was built.
TEST_F(SquadScreensTest, SaveAndLoadDialogsCloseOnEveryOpeningAndListThisVisitsSaves) {
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(100);
    SavedSquadsModel stored(&harness.engine());
    const auto openFromQuickMenu = [&](const char* entry) {
        ASSERT_TRUE(harness.tap("squadQuickMenuButton"));
        ASSERT_TRUE(harness.tap(entry));
        harness.settle(100);
    };

    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        openFromQuickMenu("quickItem0");
        ASSERT_NE(harness.item("saveSquadDialog"), nullptr);
        ASSERT_TRUE(harness.tap("saveOkButton"));
        harness.settle(100);
        EXPECT_EQ(harness.item("saveSquadDialog"), nullptr) << "OK closes the dialog";
        EXPECT_NE(harness.item("squadSavedToast"), nullptr);
        stored.reload();
        EXPECT_EQ(stored.count(), round) << "one row per OK";

        openFromQuickMenu("quickItem1");
        QQuickItem* list = harness.item("loadSquadDialog");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(zorv::test::findItems(list, "savedSquadRow", true).size(), round)
            << "the list holds this visit's saves";
        ASSERT_TRUE(harness.tap("loadCancelButton"));
        harness.settle(100);
        EXPECT_EQ(harness.item("loadSquadDialog"), nullptr) << "CANCEL closes the list";
    }

    openFromQuickMenu("quickItem0");
    ASSERT_TRUE(harness.tap("saveCancelButton"));
    harness.settle(100);
    EXPECT_EQ(harness.item("saveSquadDialog"), nullptr);
    stored.reload();
    EXPECT_EQ(stored.count(), 3) << "CANCEL stores nothing";

    // The bin at the row's right end (its centre at 0.95 of the row) deletes that squad at once and
    // leaves the list open.
    openFromQuickMenu("quickItem1");
    QQuickItem* bin = harness.item("savedSquadBin");
    ASSERT_NE(bin, nullptr);
    EXPECT_EQ(bin->property("source").toString(), "image://art/icon_trash");
    const QRectF row = zorv::test::sceneRect(harness.item("savedSquadRow"));
    EXPECT_NEAR(zorv::test::sceneRect(bin).center().x(), row.left() + row.width() * 0.95, 1.0);
    ASSERT_TRUE(harness.tap("savedSquadDelete"));
    harness.settle(100);
    ASSERT_NE(harness.item("loadSquadDialog"), nullptr) << "the bin never loads nor closes";
    EXPECT_EQ(zorv::test::findItems(harness.item("loadSquadDialog"), "savedSquadRow", true).size(), 2);
    stored.reload();
    EXPECT_EQ(stored.count(), 2);
    ASSERT_TRUE(harness.tap("loadCancelButton"));
    harness.settle(100);

    // Tapping a row loads it and closes the list.
    openFromQuickMenu("quickItem1");
    ASSERT_TRUE(harness.tap("savedSquadRow"));
    harness.settle(100);
    EXPECT_EQ(harness.item("loadSquadDialog"), nullptr);
}

// The squad's quick menu is the kit's quick menu with the squad's own pictures: save, load and
// restart each show their painted icon above their caption, and an entry's tap closes it.
TEST_F(SquadScreensTest, TheQuickMenuShowsItsSaveLoadAndUndoPictures) {
    QQuickItem* view = harness.load("MySquadView", {}, "Zorv.Squad");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(100);
    ASSERT_TRUE(harness.tap("squadQuickMenuButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("squadQuickMenu") != nullptr; }));
    const std::array<const char*, 3> pictures = {"icon_save", "icon_load", "icon_undo"};
    const std::array<const char*, 3> keys = {"save", "load", "restart"};
    for (size_t i = 0; i < pictures.size(); ++i) {
        SCOPED_TRACE(pictures[i]);
        QQuickItem* cell = harness.item(("quickItem" + std::to_string(i)).c_str());
        ASSERT_NE(cell, nullptr);
        QQuickItem* image = zorv::test::findItem(cell, "quickImage");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->property("name").toString(), pictures[i]);
        EXPECT_TRUE(image->property("fromArt").toBool()) << "a painted picture, not a blank";
        const auto caption = cell->findChildren<QQuickItem*>();
        bool captioned = false;
        for (QQuickItem* item : caption)
            captioned |= item->property("text").toString() ==
                         base::Localization::text(QString::fromLatin1(keys[i])).toUpper();
        EXPECT_TRUE(captioned);
    }
    ASSERT_TRUE(harness.tap("quickItem2"));
    EXPECT_TRUE(harness.settleUntil([&] { return harness.item("squadQuickMenu") == nullptr; }))
        << "restart closes the menu";
}

// The art's picture `name` (any query such as a tint aside), drawn: loaded and ready.
void expectArt(const QQuickItem* item, const QString& name) {
    ASSERT_NE(item, nullptr) << name.toStdString();
    const QUrl source = item->property("source").toUrl();
    EXPECT_EQ(source.adjusted(QUrl::RemoveQuery), QUrl("image://art/" + name)) << name.toStdString();
    EXPECT_EQ(item->property("status").toInt(), 1) << name.toStdString() << " is drawn";
}

// A squad card's corner mark is the art's: the substitution circle either way, the wrong-position
// circle, the chemistry circle of its points; none with the chemistry hidden.
TEST_F(SquadScreensTest, ASquadCardsCornerMarkIsTheArtsCircle) {
    struct Case {
        int chemistry;
        bool okPosition;
        int subsIcon;
        const char* picture; // none: no mark
    };
    for (const Case& c : {Case{2, true, -1, "chem_circle2"}, Case{0, true, -1, "chem_circle0"},
                          Case{3, false, -1, "chem_circle_wrong"}, Case{-1, true, 0, "substitution_circle"},
                          Case{-1, true, 1, "substitution_circle"}, Case{-1, true, -1, nullptr}}) {
        SCOPED_TRACE(testing::Message() << c.chemistry << " " << c.okPosition << " " << c.subsIcon);
        QQuickItem* card = harness.load("SBCardView",
                                        {{"filled", true},
                                         {"name", "Tester"},
                                         {"overall", 80},
                                         {"position", "ST"},
                                         {"playerChemistry", c.chemistry},
                                         {"okPosition", c.okPosition},
                                         {"subsIcon", c.subsIcon},
                                         {"width", 90},
                                         {"height", 98}},
                                        "Zorv.Squad");
        ASSERT_NE(card, nullptr) << harness.warnings().join('\n').toStdString();
        harness.settle(20);
        const auto marks = zorv::test::findItems(card, "cornerMark", true);
        if (!c.picture) {
            EXPECT_TRUE(marks.empty());
        } else {
            ASSERT_EQ(marks.size(), 1);
            expectArt(marks[0], QString::fromLatin1(c.picture));
        }
        delete card;
    }
}

// The pitch's pictures are the art's, as a player meets them: the rating's stars, the chemistry
// button, each card's corner mark, the trash of a chosen card, the chemistry dialog's member marks,
// its dots, its separator and its points, and the squad screen's menu button.
TEST_F(SquadScreensTest, ThePitchAndTheChemistryDialogDrawTheArtsPictures) {
    SquadModel* squad = clubSquad(false);
    QPointer<QQuickItem> view =
        harness.load("FieldWithScoreView", {{"squad", QVariant::fromValue<QObject*>(squad)}}, "Zorv.Squad");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(200);
    const QStringList starNames = {"star_on", "star_half", "star_off"};
    for (int i = 0; i < 5; ++i) {
        QQuickItem* star = harness.item(("star" + std::to_string(i)).c_str());
        ASSERT_NE(star, nullptr) << i;
        const QString name =
            star->property("source").toUrl().toString().mid(QStringLiteral("image://art/").size());
        EXPECT_TRUE(starNames.contains(name)) << name.toStdString();
        expectArt(star, name);
        EXPECT_NEAR(star->width(), star->height(), 0.5) << "a square star";
    }
    expectArt(harness.item("chemistryButtonImage"), "diamonds_icon");
    const auto corners = zorv::test::findItems(view, "cornerMark", true);
    ASSERT_FALSE(corners.empty()) << "the starters show their chemistry";
    for (QQuickItem* corner : corners) {
        const QString name =
            corner->property("source").toUrl().toString().mid(QStringLiteral("image://art/").size());
        EXPECT_TRUE(QRegularExpression("^chem_circle([0-3]|_wrong)$").match(name).hasMatch())
            << name.toStdString();
        expectArt(corner, name);
    }

    ASSERT_TRUE(harness.tap("fieldSlot0"));
    QQuickItem* trash = harness.item("trashButton");
    ASSERT_NE(trash, nullptr);
    const auto trashImages = trash->findChildren<QQuickItem*>();
    const auto bin = std::find_if(trashImages.begin(), trashImages.end(), [](QQuickItem* item) {
        return item->isVisible() && item->property("source").toUrl() == QUrl("image://art/icon_trash");
    });
    ASSERT_NE(bin, trashImages.end()) << "the trash is the art's bin";
    expectArt(*bin, "icon_trash");
    ASSERT_TRUE(harness.tap("fieldSlot0")); // the choice is undone

    ASSERT_TRUE(harness.tap("chemistryButton"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("chemistryPoints") != nullptr; }));
    harness.settle(300);
    struct Family {
        const char* item;
        QStringList names;
    };
    for (const Family& f :
         {Family{"chemistryMark", {"person_chemistry_on", "person_chemistry_off"}},
          Family{"chemistryDot", {"chemistry_dot_on", "chemistry_dot_off"}},
          Family{"chemistrySeparator", {"separator_pack_cell"}},
          Family{"chemistryPoints", {"chem_circle0", "chem_circle1", "chem_circle2", "chem_circle3"}}}) {
        SCOPED_TRACE(f.item);
        const auto items = zorv::test::findItems(view, f.item, true);
        ASSERT_FALSE(items.empty());
        for (QQuickItem* item : items) {
            const QString name =
                item->property("source").toUrl().toString().mid(QStringLiteral("image://art/").size());
            EXPECT_TRUE(f.names.contains(name)) << name.toStdString();
            expectArt(item, name);
        }
    }
    // The separator stands upright, half the row high.
    QQuickItem* separator = harness.item("chemistrySeparator");
    QQuickItem* points = harness.item("chemistryPoints");
    EXPECT_NEAR(zorv::test::sceneRect(separator).height(), points->height() / 0.85 * 0.5, 1);
    delete view.data();

    // The bench's fold mark, white, and once open its substitutes' and reserves' labels.
    QPointer<QQuickItem> benched = harness.load(
        "FieldWithSelectorView", {{"squad", QVariant::fromValue<QObject*>(clubSquad(true))}}, "Zorv.Squad");
    ASSERT_NE(benched, nullptr);
    harness.settle(100);
    expectArt(harness.item("benchToggleImage"), "ic_expand");
    EXPECT_EQ(harness.item("benchToggleImage")->property("source").toUrl().query(), "tint=ffffff");
    ASSERT_TRUE(harness.tap("benchToggle"));
    harness.settle(500);
    expectArt(harness.item("benchToggleImage"), "ic_collapse");
    expectArt(harness.item("subBar"), "sub_bar");
    QQuickItem* reserves = zorv::test::findItem(benched, "resBar");
    expectArt(reserves, "res_bar");
    delete benched.data();

    ASSERT_NE(loadMySquad(), nullptr);
    QQuickItem* menu = harness.item("squadQuickMenuImage");
    expectArt(menu, "round_more_vert_white_48dp");
    EXPECT_NEAR(menu->height(), 30, 0.5);
}

} // namespace
} // namespace zorv::squad
