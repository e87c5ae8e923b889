#include "screentest.h"
#include "testsupport.h"

#include "../../fixtures/club/clubworld.h"
#include "base/localization.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionsruntime.h"
#include "evolutions/evolutionutils.h"

#include <QFont>
#include <QQuickItem>
#include <QTest>

using namespace zorv;
using namespace zorv::evolutions;

namespace {

// The evolutions as a player goes through them: a club of three strikers (two of them within the
// 82 that the first evolution takes) and one more in the catalogue, the My Cards chooser over that
// club and the built-in evolution catalogue.
class EvolutionJourney : public zorv::test::ScreenTest {
protected:
    EvolutionJourney()
        : world({test::clubCard(100, cards::CardType::RARE_GOLD, 80, 800),
                 test::clubCard(101, cards::CardType::RARE_GOLD, 75, 750),
                 test::clubCard(102, cards::CardType::RARE_GOLD, 90, 900),
                 // In the catalogue only: the tiles' third example.
                 test::clubCard(103, cards::CardType::RARE_GOLD, 70, 700)}) {
        for (std::int64_t id : {100, 101, 102})
            world.own(id);
        clubServices = world.services();
        harness.services().put(&clubServices);
        harness.services().put(&cardSource);
        runtime = EvolutionsRuntime(&manager, ownedCardsOf(*world.service),
                                    [this] { return world.service->listInventoryCards(); });
        harness.services().put(&runtime);
    }
    ~EvolutionJourney() override {
        harness.services().put<EvolutionsRuntime>(nullptr);
        harness.services().put<club::ClubServices>(nullptr);
        harness.services().put<cardviews::CardSource>(nullptr);
    }
    std::int64_t inventoryIdOf(std::int64_t cardId) const {
        return world.service->findInventoryIdByCardId(cardId).value_or(0);
    }
    // The visible items of that object name in the window.
    int countVisible(QQuickItem* root, const QString& prefix) const {
        if (!root || !root->isVisible()) return 0;
        int n = root->objectName().startsWith(prefix) ? 1 : 0;
        for (QQuickItem* child : root->childItems())
            n += countVisible(child, prefix);
        return n;
    }
    void typeSearch(const char* text) {
        ASSERT_TRUE(harness.tap("evoSearch"));
        for (const char* c = text; *c; ++c)
            QTest::keyClick(&harness.window(), *c);
        harness.settle(200);
    }

    zorv::test::TempHome home;
    test::ClubWorld world;
    cardviews::CardSource cardSource{world.catalogue()};
    club::ClubServices clubServices;
    EvolutionsManager manager;
    EvolutionsRuntime runtime;
};

// The chooser is a screen of its own over the evolution: one bar, My Cards', whose back arrow
// closes the chooser and leaves the player on the evolution.
TEST_F(EvolutionJourney, TheCardChooserHasOneBarWhoseBackClosesIt) {
    QQuickItem* stack = harness.loadInStack("EvolutionGroupsView", "Zorv.Evolutions");
    ASSERT_NE(stack, nullptr);
    harness.settle(300);
    typeSearch("Intro to Stat");
    const QString listTitle = harness.textOf("barTitle");
    ASSERT_TRUE(harness.tap("evoGroup1"));
    // The evolution is pushed: its bar and its card place are read once its own title shows.
    harness.settleUntil([&] {
        const QString title = harness.textOf("barTitle");
        return harness.item("evoChooseCardPicture") && !title.isEmpty() && title != listTitle;
    });
    const QString groupTitle = harness.textOf("barTitle");
    ASSERT_NE(harness.item("evoChooseCardPicture"), nullptr);
    EXPECT_EQ(harness.item("evoChooseCardPicture")->property("source").toString(),
              QStringLiteral("image://art/card_outline_plus"));
    ASSERT_TRUE(harness.tap("evoChooseCard"));
    // Count only what the player sees: bars drawn over by the chooser do not count.
    const auto seenTitles = [&] {
        QStringList titles;
        for (QQuickItem* title : zorv::test::findItems(harness.window().contentItem(), "barTitle", true)) {
            const QRectF r = zorv::test::sceneRect(title);
            QQuickItem* top = harness.topItemAt(r.center());
            bool own = false;
            for (QQuickItem* i = top; i && !own; i = i->parentItem())
                own = i == title->parentItem();
            if (own) titles << title->property("text").toString().toUpper();
        }
        return titles;
    };
    // The chooser slides in: what is seen is read once it has come to rest, however busy the
    // machine; a second bar left showing never comes to that.
    const QStringList myCards{base::Localization::text("my_cards").toUpper()};
    harness.settleUntil([&] { return harness.item("evoChooser") && seenTitles() == myCards; });
    ASSERT_NE(harness.item("evoChooser"), nullptr);
    const QStringList titles = seenTitles();
    EXPECT_EQ(titles, myCards) << "bars seen: " << titles.join(" | ").toStdString();
    QQuickItem* back = zorv::test::findVisibleItem(harness.item("evoChooser"), "backButton");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(zorv::test::tapItem(back));
    harness.settleUntil(
        [&] { return harness.item("evoChooser") == nullptr && harness.textOf("barTitle") == groupTitle; });
    EXPECT_EQ(harness.item("evoChooser"), nullptr) << "the back arrow leaves the chooser open";
    EXPECT_NE(harness.item("evoChooseCard"), nullptr) << "the back arrow left the evolution too";
    EXPECT_EQ(harness.textOf("barTitle"), groupTitle);
}

// Choose an evolution from its tile, pick the card in My Cards, start, follow a task's dialog,
// see it under way on the tile (first in the list), and claim the finished level.
TEST_F(EvolutionJourney, ChooseAGroupPickACardStartAndSeeItUnderWay) {
    QQuickItem* stack = harness.loadInStack("EvolutionGroupsView", "Zorv.Evolutions");
    ASSERT_NE(stack, nullptr) << harness.warnings().join('\n').toStdString();
    harness.settle(300);
    typeSearch("Intro to Stat");
    // Not started: its best eligible cards as they end up (only two cards of the club qualify, but
    // the examples come from the catalogue, best first).
    ASSERT_NE(harness.item("evoGroup1"), nullptr);
    EXPECT_NE(harness.item("tileExample0"), nullptr) << "the tile shows an example card";
    EXPECT_EQ(harness.textOf("tileTitle"), "Intro to Stat Limits");
    EXPECT_EQ(harness.textOf("tileState"), "NOT COMPLETED");
    // The other two examples fan out behind it, the front card covering only their inner edges.
    const auto rectOf = [&](const char* name) {
        QQuickItem* item = harness.item(name);
        return item ? item->mapRectToScene(QRectF(0, 0, item->width(), item->height())) : QRectF();
    };
    const QRectF front = rectOf("tileExample0"), left = rectOf("tileExample1"),
                 right = rectOf("tileExample2");
    ASSERT_FALSE(left.isEmpty() || right.isEmpty()) << "three examples";
    EXPECT_GE(front.left() - left.left(), 0.7 * left.width()) << "the left example shows";
    EXPECT_GE(right.right() - front.right(), 0.7 * right.width()) << "the right example shows";
    // The search field is centred, 0.6 of the screen wide.
    const QRectF search = rectOf("evoSearch");
    EXPECT_NEAR(search.width(), 0.6 * harness.window().width(), 1);
    EXPECT_NEAR(search.center().x(), harness.window().width() / 2.0, 1);

    ASSERT_TRUE(harness.tap("evoGroup1"));
    harness.settle(500);
    EXPECT_EQ(harness.textOf("evoTitle"), "Intro to Stat Limits") << "the name heads the screen";
    EXPECT_NE(harness.item("evoRequirements"), nullptr);
    EXPECT_EQ(harness.item("evoCard"), nullptr);
    // Every level shows its card kind (no card chosen yet) and its bonuses in the grid.
    QQuickItem* level1 = harness.item("evoLevel1");
    ASSERT_NE(level1, nullptr);
    EXPECT_TRUE(zorv::test::findVisibleItem(level1, "levelKind") != nullptr);
    EXPECT_EQ(zorv::test::findItem(level1, "bonus0")->findChild<QQuickItem*>("bonusText")->property("text"),
              "+1 OVR");
    QQuickItem* limited = zorv::test::findItem(level1, "bonus1");
    EXPECT_EQ(limited->findChild<QQuickItem*>("bonusText")->property("text").toString(), "+3| 86 SHO")
        << "the limit inside the bonus's one text";
    // Every gain of the level at one size, the longest whole in its place.
    const auto texts = zorv::test::findItems(level1, "bonusText", true);
    ASSERT_GE(texts.size(), 2);
    for (QQuickItem* text : texts) {
        if (text->property("text").toString().isEmpty()) continue;
        EXPECT_EQ(text->property("font").value<QFont>().pixelSize(),
                  texts.front()->property("font").value<QFont>().pixelSize())
            << text->property("text").toString().toStdString();
        EXPECT_LE(text->property("contentWidth").toReal(), text->width() + 0.5)
            << text->property("text").toString().toStdString();
    }

    // The place holder opens My Cards with only the cards that may start it.
    ASSERT_TRUE(harness.tap("evoChooseCard"));
    harness.settle(500);
    QQuickItem* chooser = harness.item("evoChooser");
    ASSERT_NE(chooser, nullptr) << "My Cards, as the chooser";
    EXPECT_EQ(countVisible(chooser, "cardCell"), 2) << "the 90 is above the evolution's 82";
    ASSERT_TRUE(harness.tap("cardCell0"));
    harness.settle(500);
    EXPECT_EQ(harness.item("evoChooser"), nullptr) << "choosing closes the chooser";
    // The screen turns to the card in training without a word on a toast.
    EXPECT_EQ(
        zorv::test::findVisibleText(harness.window().contentItem(), base::Localization::text("evo_started")),
        nullptr);
    EXPECT_NE(harness.item("evoCard"), nullptr);
    ASSERT_NE(harness.item("evoTask0"), nullptr) << "the first level's task";
    const auto started = EvolutionsProgressDao().loadAll();
    ASSERT_TRUE(started.find(1));
    const std::int64_t cardInTraining = started.find(1)->inventoryCardId;
    EXPECT_EQ(cardInTraining, inventoryIdOf(100)) << "the best of the two, listed first";
    EXPECT_NE(zorv::test::findVisibleItem(harness.item("evoLevel1"), "levelCard"), nullptr)
        << "the levels show the card after each of them";

    // A task's dialog counts what is done of it, and OK closes it.
    const auto expectTaskDialogEndsWith = [&](const char* count) {
        ASSERT_TRUE(harness.tap("evoTask0"));
        harness.settle(500);
        EXPECT_TRUE(harness.textOf("objectiveText").endsWith(count))
            << harness.textOf("objectiveText").toStdString();
        ASSERT_TRUE(harness.tap("objectiveOk"));
        EXPECT_TRUE(harness.settleUntil([&] { return harness.item("objectiveText") == nullptr; }, 5000));
    };
    expectTaskDialogEndsWith("(0/3)");

    // Back on the groups: the tile shows the card under way and what it becomes, and an empty
    // search lists the group under way first.
    ASSERT_TRUE(harness.tap("backButton"));
    harness.settle(600);
    EXPECT_NE(harness.item("tileCurrentCard"), nullptr);
    EXPECT_NE(harness.item("tileEvolvedCard"), nullptr);
    EXPECT_TRUE(harness.textOf("tileState").startsWith("0/")) << harness.textOf("tileState").toStdString();
    EXPECT_TRUE(harness.textOf("tileState").endsWith(" COMPLETED"));
    ASSERT_TRUE(harness.tap("evoSearch"));
    QTest::keyClick(&harness.window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&harness.window(), Qt::Key_Backspace);
    harness.settle(300);
    QQuickItem* list = harness.item("evoGroupList");
    ASSERT_NE(list, nullptr);
    QObject* model = list->property("model").value<QObject*>();
    ASSERT_NE(model, nullptr);
    auto* groups = qobject_cast<QAbstractItemModel*>(model);
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->data(groups->index(0, 0), groups->roleNames().key("groupId")).toInt(), 1)
        << "under way comes first";

    // One match of the three: the task's mark stays grey, and its dialog counts it.
    EvolutionsProgressDao().addTaskProgress(1, 1, 0);
    typeSearch("Intro to Stat");
    harness.settle(300);
    ASSERT_TRUE(harness.tap("evoGroup1"));
    harness.settle(500);
    QQuickItem* task = harness.item("evoTask0");
    ASSERT_NE(task, nullptr);
    EXPECT_NE(zorv::test::findVisibleItem(task, "taskOpen"), nullptr) << "1 of 3: not done";
    EXPECT_EQ(zorv::test::findVisibleItem(task, "taskDone"), nullptr);
    expectTaskDialogEndsWith("(1/3)");
    ASSERT_TRUE(harness.tap("backButton"));
    harness.settle(600);

    // The level's task done: claim it and see the evolved card's walkout.
    EvolutionsProgressDao().addTaskProgress(1, 2, 0);
    harness.settle(300);
    ASSERT_TRUE(harness.tap("evoGroup1"));
    harness.settle(500);
    ASSERT_TRUE(harness.tap("evoClaim"));
    ASSERT_TRUE(harness.settleUntil([&] { return harness.item("evoWalkout") != nullptr; }));
    EXPECT_EQ(packs::ownedCopy(world.service->myCards().at(cardInTraining))->getOverall(), 81);
    // The walkout is the evolved card's: the big card and both banners carry the new rating, the
    // right banner its flag and club.
    QQuickItem* walkout = harness.item("evoWalkout");
    QQuickItem* bigCard = zorv::test::findItem(walkout, "walkoutCard");
    ASSERT_NE(bigCard, nullptr);
    EXPECT_EQ(bigCard->property("frontFace").toMap().value("overall").toInt(), 81);
    for (const char* side : {"leftBanner", "rightBanner"}) {
        QQuickItem* banner = zorv::test::findItem(walkout, side);
        ASSERT_NE(banner, nullptr) << side;
        QQuickItem* face = banner->childItems().value(0);
        ASSERT_NE(face, nullptr) << side;
        const QVariantMap card = face->property("card").toMap();
        EXPECT_EQ(card.value("overall").toInt(), 81) << side;
        EXPECT_FALSE(card.value("flag").toString().isEmpty()) << side;
        EXPECT_FALSE(card.value("club").toString().isEmpty()) << side;
    }
    // Its own back arrow leads back to the levels, the first level now the last finished.
    ASSERT_TRUE(harness.tap("backButton"));
    ASSERT_TRUE(harness.settleUntil([&] {
        return harness.item("evoWalkout") == nullptr && harness.item("evoLevel1") != nullptr &&
               !stack->property("busy").toBool();
    }));
    EXPECT_TRUE(harness.item("evoLevel1")->property("selected").toBool());
}

} // namespace
