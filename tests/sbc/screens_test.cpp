#include "sbc/challengelist.h"
#include "sbc/requirements.h"
#include "sbc/sbcmodels.h"
#include "sbc/sbcrewardledger.h"
#include "sbc/sbcservice.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "rewards/rewarditem.h"
#include "squad/formation.h"
#include "squad/squadcontext.h"

#include "base/localization.h"
#include "cards/catalogue.h"
#include "cardviews/cardfilters.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "screentest.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QJsonDocument>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>

using namespace zorv::sbc;
using zorv::test::ScreenTest;

namespace {

const zorv::cards::ShippedCatalogue& shipped() {
    static const auto c = zorv::cards::ShippedCatalogue::load();
    return c;
}

class SBCScreenTest : public ScreenTest {
protected:
    zorv::test::TempHome home;
    SBCService service{*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                       *shipped().simpleCardDao, false};
    Challenges challenges{&service};
    void SetUp() override {
        ScreenTest::SetUp();
        harness.services().put(&challenges);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        // The harness and its screens outlive this fixture's service and a test's adverts.
        harness.services().put<SBCAdverts>(nullptr);
        harness.services().put<Challenges>(nullptr);
    }
};

struct Smoke {
    const char* type;
    const char* props;
};

class SBCSmoke : public SBCScreenTest, public ::testing::WithParamInterface<Smoke> {};

TEST_P(SBCSmoke, LoadsWithoutWarnings) {
    const QVariantMap props = QJsonDocument::fromJson(GetParam().props).toVariant().toMap();
    ASSERT_NE(harness.load(QString::fromLatin1(GetParam().type), props, "Zorv.Sbc"), nullptr)
        << harness.warnings().join('\n').toStdString();
    harness.settle(150);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SBCSmoke,
    ::testing::Values(
        Smoke{"SBCMenuView", "{}"}, Smoke{"SBCListView", R"({"subType": 1, "title": "EVENTS"})"},
        Smoke{"SBCListView", R"({"parentCode": "hybrid_nations_ok", "title": "Hybrid Nations"})"},
        Smoke{
            "SBCCellView",
            R"({"name": "Ava Quill", "reward": "86+", "statusText": "CLAIM REWARD", "statusColor": "#08f35c",
                "rewardView": {"kind": "coins", "coins": 2500}})"},
        Smoke{"RequirementListView",
              R"J({"items": [{"description": "Team rating: min. 84 (83)", "finished": false},
                                                   {"description": "Players in the squad: 11 (11)", "finished": true}]})J"},
        Smoke{"SBCChallengeDialogView", R"({"reward": "gold", "items": [], "hideOkButton": true,
                                            "rewardView": {"kind": "card", "cardId": 1}})"},
        Smoke{"WarningDialogView", R"({"title": "Finish?", "description": "Cards leave", "okText": "YES"})"},
        Smoke{"SimpleSearchView", "{}"}, Smoke{"SBCFieldView", R"({"code": "gold"})"},
        Smoke{"SBCFieldView", R"({"code": "the_challenger", "showRequirements": true})"},
        Smoke{"SBCRewardScreen", R"({"code": "gold"})"}));

// The cell's name and status stand out from the picture and the status colour by their shadow.
TEST_F(SBCScreenTest, TheCellsNameAndStatusCarryTheirShadow) {
    QQuickItem* cell = harness.load("SBCCellView",
                                    {{"name", "Ava Quill"},
                                     {"reward", "86+"},
                                     {"statusText", "CLAIM REWARD"},
                                     {"statusColor", "#08f35c"}},
                                    "Zorv.Sbc");
    ASSERT_NE(cell, nullptr);
    for (const char* text : {"cellName", "cellStatus"}) {
        QQuickItem* item = zorv::test::findItem(cell, text);
        ASSERT_NE(item, nullptr) << text;
        QObject* layer = item->property("layer").value<QObject*>();
        ASSERT_NE(layer, nullptr) << text;
        EXPECT_TRUE(layer->property("enabled").toBool()) << text << " has no shadow";
    }
}

// What the challenge lists put on screen, captions under the reward pictures included, shows the
// game's own names: no term of the names table is left in any text, in any of the four lists or
// in a group's list of its challenges.
class SBCNamesTest : public SBCScreenTest {
protected:
    SBCNamesTest() {
        packDao.initWithList(zorv::packs::PackDao::createPacks());
        services.packDao = &packDao;
        services.cardDao = shipped().cardDao.get();
        harness.services().put(&services);
    }
    // The list screens outlive the fixture's services.
    ~SBCNamesTest() override { harness.services().put<zorv::rewards::RewardServices>(nullptr); }

    // Every text of the list, scrolled from top to bottom so that each cell is built once.
    QStringList textsOf(QQuickItem* view) {
        QStringList texts;
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
            for (QQuickItem* c : item->childItems()) {
                if (c->isVisible() && c->metaObject()->indexOfProperty("text") >= 0)
                    texts << c->property("text").toString();
                collect(c);
            }
        };
        QQuickItem* grid = nullptr;
        std::function<void(QQuickItem*)> findGrid = [&](QQuickItem* item) {
            for (QQuickItem* c : item->childItems()) {
                if (c->inherits("QQuickGridView")) grid = c;
                if (!grid) findGrid(c);
            }
        };
        findGrid(view);
        if (!grid) return texts;
        const qreal end = grid->property("contentHeight").toReal();
        for (qreal y = 0;; y += grid->height() / 2) {
            grid->setProperty("contentY", std::min(y, std::max<qreal>(0, end - grid->height())));
            harness.settle(30);
            collect(view);
            if (y >= end - grid->height()) break;
        }
        return texts;
    }
    static QStringList realTerms(const QStringList& texts) {
        QStringList found;
        for (const QString& term : zorv::base::Localization::keys(QStringLiteral("LocalizableNames"))) {
            const QRegularExpression whole(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(term) +
                                           QStringLiteral("($|[^\\w])"));
            for (const QString& text : texts)
                if (text.contains(whole)) found << term + " in \"" + text + "\"";
        }
        // The league teams of the season are named after their leagues, never after the real
        // country a league stands in for.
        static const QRegularExpression countryTeam(
            QStringLiteral("\\b(England|Saudi|Spain|Italy|France|Portugal|Germany)\\b.*\\bTOTS\\b"));
        for (const QString& text : texts)
            if (text.contains(countryTeam)) found << "\"" + text + "\"";
        found.removeDuplicates();
        return found;
    }

    zorv::packs::PackDao packDao;
    zorv::rewards::RewardServices services;
};

TEST_F(SBCNamesTest, TheListsShowNoRealNameAnywhere) {
    int groups = 0;
    QStringList all;
    for (int subType = 0; subType < 4; ++subType) {
        QQuickItem* view = harness.load("SBCListView", {{"subType", subType}}, "Zorv.Sbc");
        ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
        all << textsOf(view);
        delete view;
    }
    for (const auto& c : service.getAllSBCs().list()) {
        if (!c->code || !c->childSBCs || c->childSBCs->list().empty() || ++groups > 12) continue;
        QQuickItem* view = harness.load("SBCListView", {{"parentCode", *c->code}}, "Zorv.Sbc");
        ASSERT_NE(view, nullptr);
        all << textsOf(view);
        delete view;
    }
    ASSERT_TRUE(all.contains("Albion Leagues TOTS")) << "the pack caption of the group is among the texts";
    const QStringList real = realTerms(all);
    EXPECT_TRUE(real.isEmpty()) << real.join(", ").toStdString();
}

// The running game in small: a club of owned cards behind the squad screens, the real ledger,
// and challenges of our own next to the catalogue.
class SBCPitchFlowTest : public SBCScreenTest {
protected:
    zorv::base::UserDefaults defaults;
    zorv::packs::DefaultsCardServiceState state{defaults};
    zorv::base::Random random{3};
    zorv::packs::InventoryDao inventoryDao{*shipped().cardDao};
    zorv::packs::CardService cardService{random,
                                         *shipped().cardDao,
                                         state,
                                         *shipped().nationDao,
                                         inventoryDao,
                                         *shipped().priceDao,
                                         *shipped().clubDao,
                                         *shipped().leagueDao};
    zorv::packs::MyPacksDao myPacks{[](const QString&) { return std::optional<std::int64_t>(0); }};
    CardServiceRewardLedger ledger{cardService, inventoryDao, myPacks, {}};
    std::unique_ptr<zorv::squad::FormationDao> formations = zorv::squad::FormationDao::loadShipped();
    zorv::squad::SquadContext context;
    std::int64_t nation = 0; // the nation most of the club's cards share

    void SetUp() override {
        SBCScreenTest::SetUp();
        service.setRewardLedger(&ledger);
        context.formations = formations.get();
        context.cardDao = shipped().cardDao.get();
        context.ownedCards = [this] {
            std::vector<std::shared_ptr<const zorv::cards::SBCard>> out;
            for (const auto& c : cardService.listInventoryCards())
                out.push_back(c);
            return out;
        };
        context.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const zorv::cards::SBCard> {
            const auto it = cardService.myCards().find(id);
            return it == cardService.myCards().end() ? nullptr : zorv::packs::ownedCopy(it->second);
        };
        context.isOnSale = [](const zorv::cards::SBCard& card) {
            const auto* owned = dynamic_cast<const zorv::packs::InventoryCard*>(&card);
            return owned && owned->onSale;
        };
        harness.services().put(&context);
        clubServices.cardService = &cardService;
        clubServices.cardDao = shipped().cardDao.get();
        clubServices.nationDao = shipped().nationDao.get();
        clubServices.leagueDao = shipped().leagueDao.get();
        clubServices.clubDao = shipped().clubDao.get();
        clubServices.myPacksDao = &myPacks;
        harness.services().put(&clubServices);
        harness.services().put(&cardSource);
        harness.services().put(&filterStates);

        // Eleven players of one nation, one of another, and one more of the first nation on sale.
        std::set<std::int64_t> players;
        int ofNation = 0, others = 0;
        for (const auto& card : shipped().cardDao->cards()) {
            if (!players.insert(card->playerId).second) continue;
            if (!nation) nation = card->nationId;
            if (card->nationId == nation && ofNation < 12) {
                const auto id = *cardService.addCardById(card->id, true);
                if (++ofNation == 12) {
                    auto copy = zorv::packs::ownedCopy(cardService.myCards().at(id));
                    copy->onSale = true;
                    onSale = id;
                }
            } else if (card->nationId != nation && others < 1) {
                cardService.addCardById(card->id, true);
                ++others;
            }
            if (ofNation == 12 && others == 1) break;
        }

        RequirementsBag bag;
        auto make = [&](const char* code, RewardItem reward, std::vector<SBCRequirementPtr> reqs) {
            auto c = std::make_shared<SquadBuilderChallange>();
            c->code = QString::fromLatin1(code);
            c->name = QString::fromLatin1(code);
            c->rewardItem = reward;
            c->requirements = std::move(reqs);
            c->sbcSubType = SBCSubType::OTHERS; // listed with the other challenges
            service.registerSBC(bag, c, true);
        };
        service.getAllSBCs();
        make("flow_card", RewardItem::card(*service.rewardCardIds().begin()), {});
        make("flow_nation", RewardItem::pack("gold"),
             {std::make_shared<ExactlyCountryRequirement>(nation, QStringLiteral("xx"))});
        service.addSBCs(bag);
    }
    void TearDown() override {
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        harness.services().put<zorv::club::ClubServices>(nullptr);
        harness.services().put<zorv::cardviews::CardSource>(nullptr);
        harness.services().put<zorv::cardviews::FilterStates>(nullptr);
        harness.services().put<zorv::squad::SquadContext>(nullptr);
        SBCScreenTest::TearDown();
    }

    // Taps a slot of the pitch and waits for the My Cards list it opens.
    QQuickItem* openSlot(int slot) {
        if (!harness.tapWhenResting(
                [&] { return harness.item(("fieldSlot" + std::to_string(slot)).c_str()); }))
            return nullptr;
        QQuickItem* list = nullptr;
        harness.settleUntil([&] { return (list = harness.item("slotMyCards")) != nullptr; });
        return list;
    }
    // The list's filter state; the position cleared as the player does in its filter bar, so any
    // of the club's cards fits any slot.
    zorv::cardviews::CardFiltersInfo* anyPosition(QQuickItem* list) { return clearFilter(list, "position"); }
    // Switches one of the list's filters off as its chooser does: the state, then the list.
    static zorv::cardviews::CardFiltersInfo* clearFilter(QQuickItem* list, const char* which) {
        auto* filters = list->property("filters").value<zorv::cardviews::CardFiltersInfo*>();
        if (!filters) return nullptr;
        filters->clearFilter(QString::fromLatin1(which));
        QMetaObject::invokeMethod(list->property("model").value<QObject*>(), "refresh");
        return filters;
    }
    // The inventory ids the list's grid shows, in its order.
    static QList<qint64> listedIds(QQuickItem* list) {
        QList<qint64> ids;
        QObject* model = list->property("model").value<QObject*>();
        auto* cards = model ? model->property("cards").value<QAbstractItemModel*>() : nullptr;
        if (!cards) return ids;
        const int role = cards->roleNames().key("inventoryId");
        for (int row = 0; row < cards->rowCount(); ++row)
            ids << cards->index(row, 0).data(role).toLongLong();
        return ids;
    }
    // Taps the listed card and waits for the list to close.
    bool pick(QQuickItem* list, qint64 inventoryId) {
        return harness.tapWhenResting([&] {
            return zorv::test::cellWith(list, "inventoryId", inventoryId);
        }) && harness.settleUntil([&] { return harness.item("slotMyCards") == nullptr; });
    }
    // Fills the eleven starter slots by hand with the best listed card of each.
    void fillStarters() {
        for (int slot = 0; slot < 11; ++slot) {
            SCOPED_TRACE(slot);
            QQuickItem* list = openSlot(slot);
            ASSERT_NE(list, nullptr);
            ASSERT_NE(anyPosition(list), nullptr);
            ASSERT_TRUE(harness.settleUntil([&] { return listedIds(list).size() == 12 - slot; }));
            const QList<qint64> ids = listedIds(list);
            ASSERT_TRUE(pick(list, ids.front()));
        }
    }

    std::int64_t onSale = 0;
    zorv::club::ClubServices clubServices;
    zorv::cardviews::CardSource cardSource{{shipped().cardDao.get(), shipped().nationDao.get(),
                                            shipped().leagueDao.get(), shipped().clubDao.get()}};
    // The filter states the game keeps for the run.
    zorv::cardviews::FiltersCache runFilters;
    zorv::cardviews::FilterStates filterStates{&runFilters};
};

TEST_F(SBCPitchFlowTest, FillingThePitchFromTheClubAndFinishingPaysOnce) {
    QQuickItem* view = harness.load("SBCFieldView", {{"code", "flow_card"}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* field = view->findChild<SBCFieldModel*>();
    ASSERT_TRUE(field);
    EXPECT_FALSE(field->allRequirementsFulfilled());

    // An empty starter slot opens My Cards under the challenge's own filter state, on the slot's
    // position with no name search.
    QQuickItem* list = openSlot(0);
    ASSERT_NE(list, nullptr);
    auto* filters = list->property("filters").value<zorv::cardviews::CardFiltersInfo*>();
    ASSERT_EQ(filters, &runFilters.findFilters(QStringLiteral("sbc_flow_card")));
    EXPECT_EQ(filters->position().value_or(QString()), field->squadModel()->slotPosition(0));
    EXPECT_TRUE(filters->cardName().isEmpty());
    QMetaObject::invokeMethod(list, "close");
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("slotMyCards") == nullptr; }));

    // Every slot lists the club's cards off the market and without the squad's players.
    for (int slot = 0; slot < 11; ++slot) {
        SCOPED_TRACE(slot);
        list = openSlot(slot);
        ASSERT_NE(list, nullptr);
        anyPosition(list);
        EXPECT_TRUE(harness.settleUntil([&] { return listedIds(list).size() == 12 - slot; }))
            << "twelve cards not on sale, less those on the pitch";
        const QList<qint64> ids = listedIds(list);
        EXPECT_FALSE(ids.contains(onSale)) << "the card on the market is not offered";
        ASSERT_FALSE(ids.isEmpty());
        ASSERT_TRUE(pick(list, ids.back()));
        ASSERT_TRUE(field->squadModel()->hasCardAt(slot));
        EXPECT_EQ(field->squad()->cardAt(slot)->inventoryId(), ids.back());
    }
    EXPECT_TRUE(field->allRequirementsFulfilled());
    EXPECT_EQ(field->rewardKind(), "card");

    const auto starters = field->squad()->startingInventoryIds();
    ASSERT_TRUE(field->finishChallenge());
    harness.settle(100);
    for (std::int64_t id : starters)
        EXPECT_FALSE(cardService.myCards().count(id)) << id;
    // The card on sale, the one left on the bench of the club and the reward are what is left.
    EXPECT_EQ(cardService.myCards().size(), 3u);
    EXPECT_TRUE(cardService.myCards().count(onSale));
    EXPECT_TRUE(service.isDone("flow_card"));
    EXPECT_FALSE(field->finishChallenge());
    EXPECT_EQ(cardService.myCards().size(), 3u);
    EXPECT_EQ(inventoryDao.loadAll().size(), 3u);
    EXPECT_NE(view->findChild<QQuickItem*>("walkoutStage"), nullptr);
}

// FINISH lists the requirements as the player reads them: a count of one in the singular, a larger
// count in the plural.
TEST_F(SBCPitchFlowTest, TheRequirementsSayOnePlayerAndThreePlayers) {
    const struct {
        const char* code;
        const char* line;
    } cases[] = {{"stanashley", "Min. 1 player from England (0)"},
                 {"pelbelet", "Min. 1 player from "},
                 {"foundations3_4", "Max. 3 players from the same nation (0)"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each challenge on a screen of its own, as the list pushes it.
        for (QQuickItem* item : harness.window().contentItem()->childItems())
            delete item;
        ASSERT_NE(harness.load("SBCFieldView", {{"code", c.code}}, "Zorv.Sbc"), nullptr);
        ASSERT_TRUE(harness.tap("finishButton"));
        QQuickItem* dialog = nullptr;
        ASSERT_TRUE(
            harness.settleUntil([&] { return (dialog = harness.item("requirementsDialog")) != nullptr; }));
        // The lines are the dialog's drawn rows (a Repeater's rows are children of the scene only).
        QStringList lines;
        std::function<void(QQuickItem*)> read = [&](QQuickItem* item) {
            if (item->property("finished").isValid() && item->property("description").isValid())
                lines << item->property("description").toString();
            for (QQuickItem* child : item->childItems())
                read(child);
        };
        read(dialog);
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
            return line.startsWith(QString::fromUtf8(c.line));
        })) << lines.join(" | ").toStdString();
    }
}

// As a player does it: open the challenge from its list, tap each slot of the pitch and a card in
// the list it opens, FINISH, EXCHANGE, YES, and the reward screen shows what was paid.
TEST_F(SBCPitchFlowTest, FromTheListThroughTheSlotListsToTheReward) {
    QQuickItem* stack = harness.loadInStack("SBCListView", "Zorv.Sbc");
    ASSERT_NE(stack, nullptr) << harness.warnings().join('\n').toStdString();
    QQuickItem* list = stack->property("currentItem").value<QQuickItem*>();
    list->setProperty("subType", static_cast<int>(SBCSubType::OTHERS));
    harness.settle(300);
    ASSERT_TRUE(harness.tap("sbcSearchField"));
    for (const char* c = "flow_card"; *c; ++c)
        QTest::keyClick(&harness.window(), *c);
    harness.settle(300);
    ASSERT_TRUE(harness.tap("sbcCell0"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("pitch") != nullptr; }));
    harness.settle(600); // the cards spread out
    fillStarters();
    ASSERT_TRUE(harness.tap("finishButton"));
    harness.settle(300);
    ASSERT_TRUE(harness.tap("exchangeButton"));
    harness.settle(300);
    ASSERT_TRUE(harness.tap("warningOk"));
    // The reward card's walkout.
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("walkoutStage") != nullptr; }))
        << "the reward screen";
    EXPECT_EQ(harness.item("pitch"), nullptr);
    EXPECT_TRUE(service.isDone("flow_card"));
    EXPECT_EQ(cardService.myCards().size(), 3u)
        << "the eleven left; the one on sale, one more and the reward stay";
}

// A starter with an evolution under way: the exchange's confirmation says so before the finish.
TEST_F(SBCPitchFlowTest, TheConfirmationNamesWhatALeavingStarterTakesWithIt) {
    std::int64_t evolving = 0;
    cardService.setCardTies({[&evolving](const zorv::packs::InventoryCard& copy) {
                                 return copy.inventoryId == evolving ? QStringLiteral("Evolution lost")
                                                                     : QString();
                             },
                             {}});
    QQuickItem* view = harness.load("SBCFieldView", {{"code", "flow_card"}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* field = view->findChild<SBCFieldModel*>();
    fillStarters();
    ASSERT_TRUE(field->allRequirementsFulfilled());
    QQuickItem* exchange = zorv::test::findItem(view, "exchangeDialog");
    QQuickItem* note = zorv::test::findItem(view, "warningNote");
    ASSERT_TRUE(exchange && note);

    QMetaObject::invokeMethod(exchange, "ok");
    harness.settle(50);
    EXPECT_TRUE(zorv::test::findItem(view, "warningDialog")->isVisible());
    EXPECT_FALSE(note->isVisible()) << "no starter takes anything with it";

    view->setProperty("showWarning", false);
    evolving = field->squad()->startingInventoryIds().front();
    QMetaObject::invokeMethod(exchange, "ok");
    harness.settle(50);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->property("text").toString(), "Evolution lost");
}

// A nation requirement opens the lists on that nation; the player may switch it off in the list,
// and the next change of the squad sets it again.
TEST_F(SBCPitchFlowTest, ThePresetNarrowsTheListAndIsSetAgainAfterTheSquadChanges) {
    QQuickItem* view = harness.load("SBCFieldView", {{"code", "flow_nation"}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    auto* field = view->findChild<SBCFieldModel*>();
    ASSERT_EQ(field->filterPreset().nation, nation);
    QQuickItem* list = openSlot(3);
    ASSERT_NE(list, nullptr);
    auto* filters = anyPosition(list);
    ASSERT_NE(filters, nullptr);
    ASSERT_TRUE(filters->nation());
    EXPECT_EQ(filters->nation()->id, nation);
    EXPECT_TRUE(harness.settleUntil([&] { return listedIds(list).size() == 11; }))
        << "the twelfth of the nation is on sale";
    clearFilter(list, "nation");
    ASSERT_TRUE(harness.settleUntil([&] { return listedIds(list).size() == 12; }));
    const QList<qint64> ids = listedIds(list);
    ASSERT_TRUE(pick(list, ids.front()));
    ASSERT_TRUE(filters->nation()) << "the squad changed: the preset is set again";
    EXPECT_EQ(filters->nation()->id, nation);
}

TEST_F(SBCPitchFlowTest, AGroupWhoseChildrenAreDonePaysOnTheFirstTapOnly) {
    for (const auto& child : service.sbcByCode("hybrid_nations_ok")->childSBCs->list())
        service.markDone(*child->code);
    SBCListModel list(&harness.engine());
    list.setSubType(int(SBCSubType::OTHERS));
    list.setSearchText("hybrid nations");
    ASSERT_EQ(list.rowCount(), 1);
    EXPECT_EQ(list.tap(0), "reward");
    EXPECT_EQ(list.tap(0), "");
    const auto stored = myPacks.getAllPacks();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->packCode, "83+");
    EXPECT_EQ(stored.front()->count, 1);
}

TEST_F(SBCScreenTest, ListModelFiltersAndCellsFollowTheService) {
    SBCListModel model(&harness.engine());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setParentCode("hybrid_nations_ok");
    ASSERT_EQ(model.rowCount(), 4);
    const auto status = [&](int row) {
        return model.data(model.index(row, 0), SBCListModel::StatusColorRole);
    };
    EXPECT_EQ(status(0), "#878f9b");
    service.markDone(*service.sbcByCode("hybrid_nations_ok")->childSBCs->list()[0]->code);
    model.refresh();
    EXPECT_EQ(status(0), "#24aa23");
    model.setHideFinished(true);
    EXPECT_EQ(model.rowCount(), 3);
    model.setHideFinished(false);
    model.setSearchText("SIX-of");
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.tap(0), "play");
}

// The list's header: an empty search field says "Search" in a grey that reads on its dark ground,
// with a magnifying glass that goes once something is typed; the tick button beside it shows a
// tick, lit while finished challenges are hidden, and a tap on it hides or shows them.
TEST_F(SBCScreenTest, TheListHeaderSaysSearchAndItsTickButtonHidesFinishedChallenges) {
    QQuickItem* view = harness.load("SBCListView", {{"parentCode", "hybrid_nations_ok"}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    QQuickItem* field = harness.item("sbcSearchField");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->property("placeholderText").toString(), zorv::base::Localization::text("search"));
    EXPECT_GE(
        zorv::test::contrastRatio(field->property("placeholderTextColor").value<QColor>(), QColor("#393946")),
        3.0)
        << "the placeholder vanishes on the empty field";
    EXPECT_NE(harness.item("sbcSearchGlass"), nullptr);
    ASSERT_TRUE(harness.tap("sbcSearchField"));
    QTest::keyClick(&harness.window(), 'x');
    harness.settle(100);
    EXPECT_EQ(harness.item("sbcSearchGlass"), nullptr) << "the glass stays over typed text";
    QTest::keyClick(&harness.window(), Qt::Key_Backspace);
    harness.settle(100);

    service.markDone(*service.sbcByCode("hybrid_nations_ok")->childSBCs->list()[0]->code);
    auto* list = view->findChild<SBCListModel*>();
    ASSERT_NE(list, nullptr);
    list->refresh();
    harness.settle(100);
    const int all = list->rowCount();
    const auto tickSource = [this] {
        return harness.item("sbcHideFinishedTick")->property("source").toUrl().toString();
    };
    EXPECT_EQ(tickSource(), QStringLiteral("image://art/accent_tick")) << "the art's tick, white";
    ASSERT_TRUE(harness.tap("sbcHideFinished"));
    harness.settle(100);
    EXPECT_EQ(list->rowCount(), all - 1) << "the finished challenge is hidden";
    EXPECT_EQ(tickSource(), QStringLiteral("image://art/accent_tick?tint=000000")) << "black when ticked";
    ASSERT_TRUE(harness.tap("sbcHideFinished"));
    harness.settle(100);
    EXPECT_EQ(list->rowCount(), all);
}

// Each challenge of the list is a tile of the menus' style, square at 0.44 of the screen's width
// and centred in its grid cell, so two columns of tiles stand apart with their pictures, names and
// status bars on the tiles' own panels.
TEST_F(SBCScreenTest, EachChallengeIsASquareTileCentredInItsCell) {
    QQuickItem* view = harness.load("SBCListView", {{"subType", 0}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    for (const char* row : {"0", "1"}) {
        SCOPED_TRACE(row);
        QQuickItem* cell = harness.item((std::string("sbcCell") + row).c_str());
        QQuickItem* tile = harness.item((std::string("sbcTile") + row).c_str());
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(tile, nullptr) << "no tile under the challenge";
        EXPECT_TRUE(tile->inherits("QQuickAbstractButton"));
        const QRectF t = zorv::test::sceneRect(tile);
        EXPECT_NEAR(t.width(), 390 * 0.44, 1.0);
        EXPECT_NEAR(t.height(), t.width(), 1.0);
        EXPECT_NEAR(t.center().x(), zorv::test::sceneRect(cell).center().x(), 1.0);
        EXPECT_NEAR(t.center().y(), zorv::test::sceneRect(cell).center().y(), 1.0);
    }
}

// Typing a search letter by letter narrows the grid without a warning from its cells, and a search
// that finds nothing says so.
TEST_F(SBCScreenTest, TypingASearchNarrowsTheGridAndNothingFoundSaysSo) {
    int subType = -1;
    for (int t = 0; t < 4 && subType < 0; ++t) {
        SBCListModel probe(&harness.engine());
        probe.setSubType(t);
        probe.setSearchText("albion");
        if (probe.rowCount() > 0) subType = t;
    }
    ASSERT_GE(subType, 0) << "a list holds an Albion challenge";
    QQuickItem* view = harness.load("SBCListView", {{"subType", subType}}, "Zorv.Sbc");
    ASSERT_NE(view, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    const auto type = [&](const char* text) {
        for (const char* c = text; *c; ++c) {
            QTest::keyClick(&harness.window(), *c);
            harness.settle(30);
        }
        harness.settle(300);
    };
    ASSERT_TRUE(harness.tap("sbcSearchField"));
    type("albion");
    EXPECT_NE(harness.item("sbcCell0"), nullptr);
    EXPECT_EQ(harness.item("sbcNoResults"), nullptr);
    EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join('\n').toStdString();
    type("qqq");
    EXPECT_EQ(harness.item("sbcCell0"), nullptr);
    EXPECT_EQ(harness.textOf("sbcNoResults"), "No challenges match your search");
}

TEST_F(SBCScreenTest, AnAdvertRestartsAFinishedChallengeOnceItsRewardIsEarned) {
    service.markDone("pack_inreview");
    bool ready = false;
    std::function<void()> earn;
    SBCAdverts adverts{[&] { return ready; }, [&](std::function<void()> onReward) { earn = onReward; }};
    harness.services().put(&adverts);
    auto model = std::make_unique<SBCListModel>(&harness.engine());
    int row = -1;
    for (int subType = 0; subType <= 3 && row < 0; ++subType) {
        model->setSubType(subType);
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->data(model->index(r, 0), SBCListModel::CodeRole) == "pack_inreview") row = r;
    }
    ASSERT_GE(row, 0);
    EXPECT_EQ(model->tap(row), "advert");
    EXPECT_FALSE(model->watchAdvertToRestart(row)) << "no advert ready";
    ready = true;
    ASSERT_TRUE(model->watchAdvertToRestart(row));
    EXPECT_TRUE(service.isDone("pack_inreview")) << "nothing before the reward";
    model.reset(); // the list may close while the advert plays
    earn();
    EXPECT_FALSE(service.isDone("pack_inreview"));
}

// Each tile of the menu counts its group's challenges, done and all, from the moment it shows.
TEST_F(SBCScreenTest, TheMenuTilesCountTheChallengesOfEachGroup) {
    // One challenge of each group done, so a count that ignores the service shows up too.
    std::array<bool, 4> marked{};
    for (const auto& c : service.getAllSBCs().list())
        if (c->code && c->sbcSubType && !std::exchange(marked[size_t(*c->sbcSubType)], true))
            service.markDone(*c->code);
    std::array<int, 4> all{}, done{};
    for (const auto& c : service.getAllSBCs().list()) {
        if (!c->sbcSubType) continue;
        ++all[size_t(*c->sbcSubType)];
        if (c->code && service.isDone(*c->code)) ++done[size_t(*c->sbcSubType)];
    }
    ASSERT_NE(harness.load("SBCMenuView", {}, "Zorv.Sbc"), nullptr);
    for (size_t group = 0; group < all.size(); ++group) {
        ASSERT_GT(all[group], 0) << group;
        const std::string name = "sbcMenuProgress" + std::to_string(group);
        EXPECT_EQ(harness.textOf(name.c_str()).toStdString(),
                  std::to_string(done[group]) + "/" + std::to_string(all[group]))
            << name;
    }
}

// The menu's four groups are the kit's sub-menu tiles (glass over their bottom 60 %), and a tap on
// one opens that group's challenge list.
TEST_F(SBCScreenTest, TheMenusGroupsAreSubMenuTilesThatOpenTheirLists) {
    QQuickItem* stack = harness.loadInStack("SBCMenuView", "Zorv.Sbc");
    ASSERT_NE(stack, nullptr);
    harness.settle(200);
    for (int group = 0; group < 4; ++group) {
        const std::string name = "sbcMenuTile" + std::to_string(group);
        QQuickItem* tile = harness.item(name.c_str());
        ASSERT_NE(tile, nullptr) << name;
        EXPECT_DOUBLE_EQ(tile->property("overlayPercent").toDouble(), 0.6) << name;
        // 0.7 of the screen's width by 0.2125 of its height, all four on the screen.
        EXPECT_NEAR(tile->height(), stack->height() * 0.2125, 1) << name;
        EXPECT_NEAR(tile->width(), stack->width() * 0.7, 1) << name;
        EXPECT_LE(tile->mapToScene({0, tile->height()}).y(), stack->mapToScene({0, stack->height()}).y())
            << name;
    }
    ASSERT_TRUE(harness.tap("sbcMenuTile2"));
    ASSERT_TRUE(harness.settleUntil([&] {
        QQuickItem* top = stack->property("currentItem").value<QQuickItem*>();
        return top && top->property("subType").isValid() && top->property("subType").toInt() == 2;
    }));
}

// A model no engine made (nor any of its parents) reaches no service, however the test's engine is
// wired: it lists nothing, and its taps and its finish do nothing.
TEST_F(SBCScreenTest, ModelsOutsideEveryEngineReachNoService) {
    SBCListModel list;
    list.setSubType(int(SBCSubType::OTHERS));
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.tap(0), "");
    SBCListModel wired(&harness.engine());
    wired.setSubType(int(SBCSubType::OTHERS));
    EXPECT_GT(wired.rowCount(), 0) << "the same list under the engine finds the service";
    SBCFieldModel field;
    field.setCode("tots_pl");
    EXPECT_FALSE(field.canFinish());
    EXPECT_FALSE(field.finishChallenge());
    EXPECT_EQ(field.leavingWarning(), "");
}

TEST_F(SBCScreenTest, PitchPresetsTheFilterOnceAndFinishesOnlyAFulfilledSquad) {
    SBCFieldModel field(&harness.engine());
    field.setCode("tots_pl");
    EXPECT_EQ(field.filterPreset(), CardFilterPreset{});
    EXPECT_FALSE(field.allRequirementsFulfilled()); // an empty squad
    EXPECT_FALSE(field.finishChallenge());
    EXPECT_FALSE(service.isDone("tots_pl"));
    EXPECT_EQ(field.requirementItems().size(), 2); // rating, then eleven players
}

TEST(ChallengeSearch, FoldsCaseAccentsAndSeparators) {
    struct Case {
        const char* name;
        const char* search;
        bool match;
    };
    for (const Case c : {Case{"Émile Zàrate", "emile", true}, Case{"Six of the Best", "six-of", true},
                         Case{"Six of the Best", "SIX  OF", false}, Case{"Six  of", "  ", true},
                         Case{"Quill", " ", false}, Case{"Ｗｉｄｅ", "wide", true}}) {
        SquadBuilderChallange challenge;
        challenge.name = QString::fromUtf8(c.name);
        EXPECT_EQ(matchesSearch(challenge, QString::fromUtf8(c.search)), c.match)
            << c.name << " / " << c.search;
    }
}

TEST_F(SBCScreenTest, CellStatusesAndTaps) {
    const auto make = [&](const char* code, bool reusable, bool adReusable) {
        auto c = std::make_shared<SquadBuilderChallange>();
        c->code = QString::fromLatin1(code);
        c->reusable = reusable;
        c->adReusable = adReusable;
        c->rewardItem = RewardItem::pack("gold");
        return c;
    };
    const auto single = make("cell_single", false, false);
    EXPECT_EQ(cellStatus(service, *single).color, "#878f9b");
    EXPECT_EQ(tapChallenge(service, *single), TapAction::OpenPitch);
    service.markDone("cell_single");
    EXPECT_EQ(cellStatus(service, *single).color, "#24aa23");
    EXPECT_EQ(tapChallenge(service, *single), TapAction::None);

    const auto repeat = make("cell_repeat", true, false);
    EXPECT_EQ(cellStatus(service, *repeat).text,
              zorv::base::Localization::text("sbc_repetable", "LocalizableSBC"));

    const auto advert = make("cell_ad", false, true);
    service.markDone("cell_ad");
    EXPECT_EQ(cellStatus(service, *advert), (CellStatus{"WATCH AD TO RESTART SBC", "#d44833", true}));
    EXPECT_EQ(tapChallenge(service, *advert), TapAction::ShowAdvert);
    resetAfterAdvert(service, *advert);
    EXPECT_EQ(tapChallenge(service, *advert), TapAction::OpenPitch);

    const auto group = make("cell_group", false, false);
    group->childSBCs = std::make_shared<RequirementsBag>(); // no children: all of them are done
    EXPECT_EQ(cellStatus(service, *group).color, "#08f35c");
}

} // namespace
