#include "logomodels.h"
#include "quizzes/transfers.h"
#include "scratchmask.h"
#include "teammodels.h"

#include "art/artpainter.h"
#include "base/localization.h"
#include "base/userdefaults.h"
#include "screentest.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

// Spells a logo of the open level from its own pool, letter by letter.
QString spell(LogoListObservableObject& logos, int row) {
    LogoEngine* e = logos.engine(row);
    const QStringList slots = e->answerSlots();
    QString last;
    for (const QString& s : slots) {
        if (LogoManager::isSeparator(s)) continue;
        for (int p = 0; p < 14; ++p) {
            if (e->toChooseLetters()[p] == s && !e->isUsed(p) && !e->isHidden(p)) {
                last = logos.tapLetter(row, p);
                break;
            }
        }
    }
    return last;
}

class LogoModelTest : public ::testing::Test {
protected:
    test::TempHome home;
};

TEST_F(LogoModelTest, TappingTheAnswerSolvesItAndTheStateSurvivesReopening) {
    {
        LogoListObservableObject logos;
        QAbstractItemModelTester tester(&logos);
        logos.setLevelNumber(0);
        ASSERT_EQ(logos.rowCount(), 30);
        EXPECT_EQ(spell(logos, 0), QStringLiteral("solved"));
        EXPECT_TRUE(logos.isSolved(0));
        EXPECT_EQ(logos.tapLetter(0, 0), QString()) << "a solved logo takes no letters";
        // Half an answer on the next logo, then a wrong full answer shakes.
        LogoEngine* e = logos.engine(1);
        const int first = e->toChooseLetters().indexOf(e->answerSlots()[0]);
        EXPECT_EQ(logos.tapLetter(1, first), QStringLiteral("placed"));
    }
    LogoListObservableObject again;
    again.setLevelNumber(0);
    EXPECT_TRUE(again.isSolved(0));
    EXPECT_FALSE(again.answerCells(1).front().toMap().value("text").toString().isEmpty()) << "restored";
    EXPECT_EQ(again.solvedCount(), 1);
}

// The taps that fill a logo's answer wrongly: its first two letters are two of the pool's letters
// the answer does not need, every other letter is right. Empty when the pool has fewer than two
// such letters. A revealed letter then still leaves a full wrong answer.
std::vector<int> wrongFill(LogoEngine& e) {
    QStringList needed = e.answerSlots();
    std::vector<int> surplus;
    for (int p = 0; p < 14; ++p)
        if (!needed.removeOne(e.toChooseLetters()[p])) surplus.push_back(p);
    if (surplus.size() < 2) return {};
    std::vector<int> taps;
    std::set<int> taken(surplus.begin(), surplus.begin() + 2);
    int letters = 0;
    for (const QString& slot : e.answerSlots()) {
        if (LogoManager::isSeparator(slot)) continue;
        if (letters < 2) {
            taps.push_back(surplus[static_cast<size_t>(letters++)]);
            continue;
        }
        for (int p = 0; p < 14; ++p)
            if (e.toChooseLetters()[p] == slot && taken.insert(p).second) {
                taps.push_back(p);
                break;
            }
    }
    return taps;
}

// Fills the first logo of the level that can be filled wrongly; answers its row, or -1.
int fillWrongly(LogoListObservableObject& logos, int from = 0) {
    for (int row = from; row < logos.rowCount(); ++row) {
        LogoEngine* e = logos.engine(row);
        const std::vector<int> taps = wrongFill(*e);
        if (taps.empty()) continue;
        for (const int p : taps)
            if (!e->isFull()) logos.tapLetter(row, p);
        return row;
    }
    return -1;
}

// Every tap on a full wrong answer shakes, also one that places nothing, and so does a hint that
// leaves the answer full and wrong; a removal does not.
TEST_F(LogoModelTest, AFullWrongAnswerShakesAfterEveryTapAndHint) {
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    QSignalSpy wrong(&logos, &LogoListObservableObject::wrongAnswer);
    const int row = fillWrongly(logos);
    ASSERT_GE(row, 0);
    LogoEngine* e = logos.engine(row);
    ASSERT_TRUE(e->isFull());
    ASSERT_FALSE(e->isSolved());
    EXPECT_EQ(wrong.count(), 1) << "the tap that filled the answer";
    int spare = -1;
    for (int p = 0; p < 14 && spare < 0; ++p)
        if (!e->isUsed(p) && !e->isHidden(p)) spare = p;
    ASSERT_GE(spare, 0);
    EXPECT_EQ(logos.tapLetter(row, spare), QStringLiteral("wrong"));
    EXPECT_EQ(wrong.count(), 2) << "a tap on a full answer places nothing and shakes again";
    EXPECT_EQ(logos.useHint(row, LogoListObservableObject::OneLetter), QString());
    ASSERT_FALSE(e->isSolved()) << "two wrong letters, one revealed";
    EXPECT_EQ(wrong.count(), 3) << "the hint left a full wrong answer";
    EXPECT_EQ(wrong.takeLast().value(0).toInt(), row);
}

TEST_F(LogoModelTest, HintsCostTheirPriceAndSolvingNeedsAllFive) {
    base::UserDefaults::standard().setInteger(QStringLiteral("qhnt"), 4);
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    QSignalSpy refused(&logos, &LogoListObservableObject::changeRefused);
    const QByteArray before = logos.engine(0)->makeState().toJson();
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::Solve), QStringLiteral("not_enough_hints"));
    EXPECT_FALSE(logos.isSolved(0));
    EXPECT_EQ(logos.engine(0)->makeState().toJson(), before) << "a refused hint changes nothing";
    ASSERT_EQ(refused.count(), 1) << "and the page is told why";
    EXPECT_EQ(refused.front().value(1).toString(), QStringLiteral("not_enough_hints"));
    EXPECT_EQ(logos.hints(), 4);
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::RemoveUnnecessaryLetters), QString());
    EXPECT_EQ(logos.hints(), 2);
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::OneLetter), QString());
    EXPECT_EQ(logos.hints(), 1);
    LogoStateService().setHints(5);
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::Solve), QString());
    EXPECT_TRUE(logos.isSolved(0));
    EXPECT_EQ(logos.hints(), 0);
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::OneLetter), QStringLiteral("already_solved"));
}

// A hint paid on one page moves every hint badge of the same engine (the level list's too) and
// none of another engine's, whose game keeps its own screens.
TEST_F(LogoModelTest, AHintPaidOnOnePageMovesTheBadgesOfItsOwnEngineOnly) {
    base::UserDefaults::standard().setInteger(QStringLiteral("qhnt"), 4);
    QQmlEngine game;
    QQmlEngine otherGame;
    LogoListObservableObject page(&game);
    LogoListObservableObject levelList(&game);
    LogoListObservableObject elsewhere(&otherGame);
    page.setLevelNumber(0);
    QSignalSpy sameEngine(&levelList, &LogoListObservableObject::hintsChanged);
    QSignalSpy otherEngine(&elsewhere, &LogoListObservableObject::hintsChanged);
    ASSERT_EQ(page.useHint(0, LogoListObservableObject::OneLetter), QString());
    EXPECT_EQ(sameEngine.count(), 1);
    EXPECT_EQ(otherEngine.count(), 0);
}

TEST_F(LogoModelTest, TheThirtiethSolveAddsTenHintsOnce) {
    base::UserDefaults::standard().setInteger(QStringLiteral("qhnt"), 0);
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    QSignalSpy completed(&logos, &LogoListObservableObject::levelCompleted);
    QSignalSpy solved(&logos, &LogoListObservableObject::logoSolved);
    for (int row = 0; row < 29; ++row)
        spell(logos, row);
    EXPECT_EQ(logos.hints(), 0);
    ASSERT_EQ(solved.count(), 29);
    for (const QList<QVariant>& s : solved)
        EXPECT_FALSE(s.value(1).toBool()) << "a solve before the last one congratulates";
    spell(logos, 29);
    EXPECT_EQ(logos.hints(), 10);
    EXPECT_EQ(completed.count(), 1);
    ASSERT_EQ(solved.count(), 30);
    EXPECT_EQ(solved.back(), (QList<QVariant>{29, true})) << "the last one adds the hints";
}

TEST_F(LogoModelTest, AStoredStateThatDoesNotDecodeStartsTheLogoAfresh) {
    LogoQuizDao().save(0, 3, "{broken", false);
    LogoQuizDao().save(
        0, 4, R"({"answerLetters":["Q"],"usedIndexes":[0],"blockedIndexes":[],"hiddenIndex":[]})", false);
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    EXPECT_EQ(logos.engine(3)->firstFreeSlot(), 0);
    EXPECT_EQ(logos.engine(4)->firstFreeSlot(), 0);
}

// The scratch cover keeps its strokes only where the badge is painted: around the badge's outline
// the background shows, and inside it the strokes are those of the mask.
TEST(LogoScratchMaskTest, TheCoverIsCutToTheLogosOutline) {
    for (const char* logo : {"club_1", "club_243"}) {
        SCOPED_TRACE(logo);
        const int side = 96;
        const QImage badge = art::ArtPainter::shared().image(logo, {side, side});
        const QImage mask = art::ArtPainter::shared().image("scratch3", {side, side});
        const QImage cover = LogoScratchMask::cover(logo, "scratch3", side);
        ASSERT_EQ(cover.size(), QSize(side, side));
        int outside = 0;
        int kept = 0;
        int showing = 0;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const int a = qAlpha(cover.pixel(x, y));
                if (qAlpha(badge.pixel(x, y)) == 0) {
                    EXPECT_EQ(a, 0) << x << "," << y;
                    outside += qAlpha(mask.pixel(x, y)) > 0 ? 1 : 0;
                } else if (qAlpha(badge.pixel(x, y)) == 255) {
                    showing += a < 255 ? 1 : 0;
                    kept += a == qAlpha(mask.pixel(x, y)) ? 1 : 0;
                }
            }
        // No colour or letter of the badge shows through: only its outline is a clue.
        EXPECT_EQ(showing, 0) << "pixels of the badge left uncovered";
        EXPECT_GT(outside, 0) << "the mask alone would cover beside the badge";
        EXPECT_GT(kept, 0) << "the strokes over the badge stay";
    }
}

class QuizzesScreensTest : public test::ScreenTest {
protected:
    test::TempHome home;

    QQuickItem* show(const QString& type, const QVariantMap& props = {}) {
        QQuickItem* view = harness.load(type, props, QStringLiteral("Zorv.Quizzes"));
        if (!view) ADD_FAILURE() << type.toStdString() << ": " << harness.warnings().join("\n").toStdString();
        return view;
    }
};

TEST_F(QuizzesScreensTest, EveryScreenLoads) {
    auto* logos = new LogoListObservableObject(&harness.engine());
    logos->setLevelNumber(0);
    auto* teams = new TeamGuesserObservableObject(&harness.engine());
    teams->setLevelNumber(0);
    const QVariantList rewards{QVariantMap{{"levelNumber", 1}, {"pack", "84+"}},
                               QVariantMap{{"levelNumber", 2}, {"pack", "85+"}}};
    const std::vector<std::pair<QString, QVariantMap>> screens = {
        {"LogoLevelListView", {}},
        {"LogoListView", {{"levelNumber", 0}}},
        {"LogosTabView", {{"logos", QVariant::fromValue<QObject*>(logos)}, {"currentIndex", 4}}},
        {"LogoOneLogoView", {{"logos", QVariant::fromValue<QObject*>(logos)}, {"row", 1}}},
        {"LogoHintDialog", {{"kind", 1}, {"isPresented", true}}},
        {"LogoRewardList", {{"rewards", rewards}, {"backgroundImage", "background_logoquiz"}}},
        {"LogoLevelCellView", {{"levelNumber", 3}, {"challengesToUnlock", 4}}},
        {"LogoCellView", {{"image", "club_1"}, {"mask", "scratch3"}}},
        {"ScratchMaskView", {{"mask", "scratch9"}}},
        {"TeamGuesserLevelListView", {}},
        {"TeamGuesserListView", {{"levelNumber", 0}}},
        {"TeamGuesserTabView", {{"teams", QVariant::fromValue<QObject*>(teams)}, {"currentIndex", 6}}},
        {"TeamGuesserView", {{"teams", QVariant::fromValue<QObject*>(teams)}, {"row", 1}}},
        {"SearchNationClubView", {}},
    };
    for (const auto& [type, props] : screens) {
        SCOPED_TRACE(type.toStdString());
        QQuickItem* view = show(type, props);
        ASSERT_NE(view, nullptr);
        harness.settle(300);
        delete view;
    }
}

// The level rewards' bar is the kit's, with the coin balance beside its title.
TEST_F(QuizzesScreensTest, TheLevelRewardsBarShowsTheCoins) {
    const QVariantList rewards{QVariantMap{{"levelNumber", 1}, {"pack", "84+"}}};
    QQuickItem* view =
        show("LogoRewardList", {{"rewards", rewards}, {"backgroundImage", "background_logoquiz"}});
    ASSERT_NE(view, nullptr);
    harness.settle(100);
    QQuickItem* coins = harness.item("coinBalance");
    ASSERT_NE(coins, nullptr) << "no coin balance in the bar";
    EXPECT_TRUE(coins->isVisible());
    EXPECT_EQ(harness.textOf("barTitle"), base::Localization::text("level_unlock_rewards").toUpper());
    delete view;
}

// The logo screens mid-game: a solved and masked list, a half-spelt page, the hint dialog.
TEST_F(QuizzesScreensTest, TheFixtureScreensRenderMidGame) {
    for (const char* screen : {"list", "reward", "page", "hint"}) {
        SCOPED_TRACE(screen);
        QQuickItem* view =
            harness.loadFile(test::fixturesDir() + "/quizzes/LogoScreensFixture.qml", {{"screen", screen}});
        ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
        harness.settle(300);
        EXPECT_FALSE(harness.grab().isNull());
        delete view;
    }
}

// The team guesser mid-game: the pager on a team's clues, its search with results, a guessed team
// with its eleven, and the level's list.
TEST_F(QuizzesScreensTest, TheTeamFixtureScreensRenderMidGame) {
    for (const char* screen : {"game", "search", "solved", "list"}) {
        SCOPED_TRACE(screen);
        QQuickItem* view =
            harness.loadFile(test::fixturesDir() + "/quizzes/TeamScreensFixture.qml", {{"screen", screen}});
        ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
        if (QString(screen) == "search") {
            EXPECT_TRUE(harness.settleUntil([&] {
                auto* results = view->findChild<QQuickItem*>("searchResults");
                return results && results->property("count").toInt() == 10;
            })) << "\"ma\" matches more than ten clubs";
        }
        harness.settle(300);
        EXPECT_FALSE(harness.grab().isNull());
        EXPECT_TRUE(harness.warnings().isEmpty()) << harness.warnings().join("\n").toStdString();
        delete view;
    }
}

// The rows of the team pages built under `item`, found through the visual tree (a pager's pages
// are not its QObject children).
std::set<int> pageRows(QQuickItem* item) {
    std::set<int> rows;
    for (auto* game : item->findChildren<OneTeamGuesserObservableObject*>(Qt::FindDirectChildrenOnly))
        rows.insert(game->row());
    for (QQuickItem* child : item->childItems())
        rows.merge(pageRows(child));
    return rows;
}

// Screens opened as the game opens them: each pushed by the screen that makes it, on one stack.
class QuizStackTest : public test::ScreenTest {
protected:
    test::TempHome home;
    QQuickItem* stack = nullptr;

    void open(const char* type) {
        stack = harness.loadInStack(QString::fromLatin1(type), QStringLiteral("Zorv.Quizzes"));
        ASSERT_NE(stack, nullptr) << harness.warnings().join("\n").toStdString();
    }
    QQuickItem* top() const { return stack->property("currentItem").value<QQuickItem*>(); }
    // Pushes the screen behind `name` of the top screen and waits until it is on top.
    QQuickItem* push(const char* name) {
        const int depth = stack->property("depth").toInt();
        // A tap during a transition lands where the item is not yet.
        const auto still = [&] { return !stack->property("busy").toBool(); };
        QQuickItem* item =
            harness.settleUntil([&] { return still() && test::findItem(top(), name) != nullptr; })
                ? test::findItem(top(), name)
                : nullptr;
        EXPECT_NE(item, nullptr) << name;
        if (!item) return nullptr;
        harness.settle(100);
        test::tapItem(item);
        harness.settle(100);
        const bool pushed =
            harness.settleUntil([&] { return stack->property("depth").toInt() == depth + 1; });
        EXPECT_TRUE(pushed) << "nothing pushed by " << name;
        if (!pushed) return nullptr;
        harness.settleUntil(still);
        harness.settle(100);
        return top();
    }
    void swipe(qreal dx) {
        const QPoint from(static_cast<int>(harness.window().width() / 2 - dx / 2), 500);
        QTest::mousePress(&harness.window(), Qt::LeftButton, {}, from);
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(&harness.window(), from + QPoint(static_cast<int>(dx * step / 10), 0), 16);
        }
        QTest::mouseRelease(&harness.window(), Qt::LeftButton, {}, from + QPoint(static_cast<int>(dx), 0),
                            16);
        harness.settleUntil([&] { return !stack->property("busy").toBool(); });
        harness.settle(800);
    }
};

// The logo quiz's level list reads as buttons two a row: each names its level at the left and
// shows at the right the lock (with what the level still needs below the name), the solved count
// or the tick; the bar names the quiz as its tile does and shows the hint balance where the coins
// would be, and the gift button is a picture of its own.
TEST_F(QuizStackTest, TheLevelCellsShowTheirStateBesideTheirNameTwoARow) {
    for (int p = 0; p < 30; ++p)
        LogoQuizDao().save(0, p, "{}", true);
    open("LogoLevelListView");
    ASSERT_TRUE(harness.settleUntil([&] { return test::findVisibleItem(top(), "level4") != nullptr; }));
    harness.settle(100);
    QQuickItem* list = top();
    EXPECT_EQ(list->property("title").toString(), QStringLiteral("Club Quiz"));
    EXPECT_FALSE(list->property("showCoins").toBool());
    QQuickItem* hints = harness.item("hintIcon");
    ASSERT_NE(hints, nullptr);
    EXPECT_LT(test::sceneRect(hints).bottom(), 50) << "in the bar";
    EXPECT_GT(test::sceneRect(hints).left(), harness.window().width() / 2) << "at its right end";

    const auto cell = [&](int level) {
        return test::findVisibleItem(list, QStringLiteral("level%1").arg(level));
    };
    const auto shown = [&](int level, const char* name) { return test::findVisibleItem(cell(level), name); };
    EXPECT_EQ(test::sceneRect(cell(1)).top(), test::sceneRect(cell(0)).top()) << "two levels a row";
    EXPECT_GT(test::sceneRect(cell(2)).top(), test::sceneRect(cell(0)).bottom() - 1);

    ASSERT_NE(shown(0, "tickImage"), nullptr) << "a complete level";
    EXPECT_EQ(shown(0, "levelCount"), nullptr);
    ASSERT_NE(shown(1, "levelCount"), nullptr) << "an open level";
    EXPECT_EQ(shown(1, "levelCount")->property("text").toString(), QStringLiteral("0/30"));
    EXPECT_EQ(shown(1, "unlockText"), nullptr);
    ASSERT_NE(shown(4, "lockImage"), nullptr) << "a closed level";
    ASSERT_NE(shown(4, "unlockText"), nullptr);
    EXPECT_EQ(shown(4, "unlockText")->property("text").toString(),
              QStringLiteral("Complete 12 more challenges to unlock"));
    EXPECT_EQ(shown(4, "levelName")->property("text").toString(), QStringLiteral("LEVEL 5"));
    EXPECT_GT(test::sceneRect(shown(4, "lockImage")).left(), test::sceneRect(shown(4, "unlockText")).right());
    // The name stands at the same height whether the second line shows or not.
    const auto nameTop = [&](int level) {
        return test::sceneRect(shown(level, "levelName")).top() - test::sceneRect(cell(level)).top();
    };
    EXPECT_NEAR(nameTop(4), nameTop(1), 0.5);
    for (QQuickItem* picture : {shown(0, "tickImage"), shown(4, "lockImage"), hints,
                                test::findVisibleItem(list, "rewardsButton")}) {
        QString source;
        QList<QQuickItem*> items = picture->findChildren<QQuickItem*>();
        items << picture;
        for (QQuickItem* i : items)
            if (i->inherits("QQuickImage") && i->isVisible()) source = i->property("source").toString();
        ASSERT_TRUE(source.startsWith("image://art/")) << picture->objectName().toStdString();
        EXPECT_TRUE(art::ArtPainter::knowsName(source.mid(12))) << source.toStdString();
    }
}

// The three quizzes' level lists put each level on the kit's list row, 0.45 of the screen wide and
// half as high, over the row's glass rather than a face of the cell's own; a closed level's name is
// white as an open one's and stands at the same height, and its row opens nothing.
TEST_F(QuizStackTest, TheLevelListsPutEachLevelOnTheKitsListRow) {
    for (const char* list : {"LogoLevelListView", "TeamGuesserLevelListView", "TransfersLevelListView"}) {
        SCOPED_TRACE(list);
        open(list);
        ASSERT_TRUE(
            harness.settleUntil([&] { return test::findVisibleItem(top(), "levelRow1") != nullptr; }));
        harness.settle(100);
        harness.keepShot(QStringLiteral("levels_") + QString::fromLatin1(list));
        const qreal W = top()->width();
        QQuickItem* openCell = test::findVisibleItem(top(), "level0");
        QQuickItem* closedCell = nullptr;
        for (int level = 1; level < 15 && !closedCell; ++level) {
            QQuickItem* cell = test::findItem(top(), QStringLiteral("level%1").arg(level));
            if (cell && cell->property("locked").toBool()) closedCell = cell;
        }
        ASSERT_TRUE(openCell && closedCell);
        for (QQuickItem* cell : {openCell, closedCell}) {
            QQuickItem* row = cell->parentItem();
            while (row &&
                   !QString::fromLatin1(row->metaObject()->className()).startsWith("MenuButtonListItemStyle"))
                row = row->parentItem();
            ASSERT_NE(row, nullptr) << "a level on the kit's list row";
            EXPECT_NEAR(row->width(), W * 0.45, 0.5);
            EXPECT_NEAR(row->height(), W * 0.45 * 0.5, 0.5);
            for (QQuickItem* item : test::findItems(cell, u"", false))
                EXPECT_FALSE(item->inherits("QQuickRectangle") && item->property("radius").toReal() > 0)
                    << "a face of the cell's own";
            QQuickItem* name = test::findItem(cell, "levelName");
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->property("color").value<QColor>(), QColor("#ffffff"));
        }
        const auto nameTop = [](QQuickItem* cell) {
            return test::sceneRect(test::findItem(cell, "levelName")).top() - test::sceneRect(cell).top();
        };
        EXPECT_NEAR(nameTop(openCell), nameTop(closedCell), 0.5) << "the name stays where it is";
        const int depth = stack->property("depth").toInt();
        test::tapItem(closedCell);
        harness.settle(300);
        EXPECT_EQ(stack->property("depth").toInt(), depth) << "a closed level opens nothing";
        delete stack;
    }
}

// The cells of a level's logos and of a level's teams are their pictures alone, scaled to fit the
// cell: no tile behind them. An unsolved logo wears its mask, an unsolved team its kind's picture.
TEST_F(QuizStackTest, TheLogoAndTeamCellsAreTheirPicturesScaledToFit) {
    LogoQuizDao().save(0, 1, "{}", true);
    const struct {
        const char* list;
        const char* cell;
    } cases[] = {{"LogoLevelListView", "logo0"}, {"TeamGuesserLevelListView", "team0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        open(c.list);
        ASSERT_NE(push("level0"), nullptr);
        ASSERT_TRUE(harness.settleUntil([&] { return test::findVisibleItem(top(), c.cell) != nullptr; }));
        QQuickItem* cell = test::findVisibleItem(top(), c.cell);
        harness.settle(300);
        harness.keepShot(QStringLiteral("cells_") + QString::fromLatin1(c.list));
        EXPECT_FALSE(cell->inherits("QQuickRectangle")) << "a tile behind the picture";
        QQuickItem* picture = cell->inherits("QQuickImage") ? cell : test::findItem(cell, "badge");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->property("fillMode").toInt(), 1) << "scaled to fit";
        EXPECT_NEAR(test::sceneRect(picture).width(), test::sceneRect(cell).width(), 0.5) << "the whole cell";
        EXPECT_NEAR(test::sceneRect(cell).width(), top()->width() * 0.94 / 4 - 10, 0.5);
        if (std::string(c.cell) == "logo0") {
            EXPECT_TRUE(test::showsArtPicture(picture, test::artNameOf(picture)));
            EXPECT_TRUE(test::artNameOf(picture).startsWith("club_"));
            EXPECT_NE(test::findVisibleItem(cell, "mask"), nullptr) << "unsolved: the mask";
            QQuickItem* solved = test::findVisibleItem(top(), "logo1");
            ASSERT_NE(solved, nullptr);
            EXPECT_NE(test::findVisibleItem(solved, "tick"), nullptr);
            EXPECT_EQ(test::findVisibleItem(solved, "mask"), nullptr);
        } else {
            const QString name = test::artNameOf(picture);
            EXPECT_TRUE(name == "badge_guesser" || name == "flag_guesser") << name.toStdString();
            EXPECT_TRUE(test::showsArtPicture(picture, name));
        }
        delete stack;
    }
}

// The pager's hint balance stands at the right end of its row, in from the edge by the default
// padding.
TEST_F(QuizStackTest, ThePagersHintBalanceStandsAtTheRightEnd) {
    open("LogoLevelListView");
    ASSERT_NE(push("level0"), nullptr);
    QQuickItem* pager = push("logo0");
    ASSERT_NE(pager, nullptr);
    QQuickItem* icon = test::findVisibleItem(pager, "hintIcon");
    ASSERT_NE(icon, nullptr);
    harness.keepShot("logo_pager");
    EXPECT_NEAR(test::sceneRect(icon).right(), pager->width() - 16, 0.5);
    EXPECT_GT(test::sceneRect(icon).top(), 50) << "under the bar";
}

// The logo quiz from its level list to a logo page: the page gets the level's logos (a binding of
// the passed name to itself would leave it with none), shows the 14 letters and the balance, and
// swipes to the neighbouring logos.
TEST_F(QuizStackTest, TheLogoPagesOpenedFromTheLevelArePlayableAndSwipe) {
    open("LogoLevelListView");
    QQuickItem* level = push("level0");
    ASSERT_NE(level, nullptr);
    // The level's bar: its number, and the hint balance at the right end instead of the coins.
    EXPECT_EQ(level->property("title").toString(), QStringLiteral("LEVEL 1"));
    EXPECT_FALSE(level->property("showCoins").toBool());
    QQuickItem* hints = test::findVisibleItem(level, "hintIcon");
    ASSERT_NE(hints, nullptr);
    EXPECT_LT(test::sceneRect(hints).bottom(), 50);
    EXPECT_GT(test::sceneRect(hints).left(), harness.window().width() / 2);
    QQuickItem* pager = push("logo11");
    ASSERT_NE(pager, nullptr);
    EXPECT_EQ(pager->property("backgroundImage").toString(), QStringLiteral("image://art/tlotest"));
    EXPECT_NE(pager->property("logos").value<QObject*>(), nullptr);
    EXPECT_EQ(pager->property("currentIndex").toInt(), 11);
    QQuickItem* page = test::findItem(top(), "logoPage11");
    ASSERT_NE(page, nullptr);
    int shown = 0;
    for (int p = 0; p < 14; ++p) {
        QQuickItem* letter = test::findItem(page, ("letter" + std::to_string(p)).c_str());
        ASSERT_NE(letter, nullptr) << p;
        shown += letter->opacity() > 0 ? 1 : 0;
    }
    EXPECT_EQ(shown, 14);
    EXPECT_EQ(test::findItem(pager, "hintCount")->property("text").toString(), QStringLiteral("20"));
    const auto shows = [&](int index) {
        return harness.settleUntil([&] { return pager->property("currentIndex").toInt() == index; }, 3000);
    };
    swipe(-250);
    EXPECT_TRUE(shows(12)) << pager->property("currentIndex").toInt();
    swipe(250);
    ASSERT_TRUE(shows(11));
    swipe(250);
    EXPECT_TRUE(shows(10)) << pager->property("currentIndex").toInt();
}

// A hint the balance cannot pay says so and opens nothing; one it can pay asks first, with the
// hint's own text, and cancel spends nothing. Solves and wrong answers show on the page.
TEST_F(QuizStackTest, TheHintsAskFirstAndOnlyWhenAffordableAndASolveCongratulates) {
    LogoStateService().setHints(1);
    int row = -1;
    {
        LogoListObservableObject probe;
        probe.setLevelNumber(0);
        for (int r = 0; r < probe.rowCount() && row < 0; ++r)
            if (!wrongFill(*probe.engine(r)).empty()) row = r;
    }
    ASSERT_GE(row, 0);
    const std::string pageName = "logoPage" + std::to_string(row);
    open("LogoLevelListView");
    ASSERT_NE(push("level0"), nullptr);
    ASSERT_NE(push(("logo" + std::to_string(row)).c_str()), nullptr);
    QQuickItem* page = test::findItem(top(), pageName.c_str());
    ASSERT_NE(page, nullptr);
    harness.settle(300);
    // The hints are picture buttons (a bomb, a letter, a skip) in a column beside the logo, never
    // over it; the answer and the offered letters are white rings of a tenth and an eighth of the
    // page's width.
    const QRectF badge = test::sceneRect(test::findItem(page, "badge"));
    for (int kind : {1, 0, 2}) {
        SCOPED_TRACE(kind);
        QQuickItem* icon = test::findItem(page, QStringLiteral("hintIcon%1").arg(kind));
        ASSERT_NE(icon, nullptr);
        const QString source = icon->property("source").toString();
        ASSERT_TRUE(source.startsWith("image://art/hint_"));
        EXPECT_TRUE(art::ArtPainter::knowsName(source.mid(12))) << source.toStdString();
        EXPECT_GE(test::sceneRect(test::findItem(page, QStringLiteral("hint%1").arg(kind))).left(),
                  badge.right());
    }
    EXPECT_TRUE(art::ArtPainter::knowsName("filter_off"));
    EXPECT_GT(test::sceneRect(test::findItem(page, "hint0")).top(),
              test::sceneRect(test::findItem(page, "hint1")).top())
        << "one above the other";
    QQuickItem* tile = test::findItem(page, "answerTile0");
    QQuickItem* letter = test::findItem(page, "letter0");
    ASSERT_TRUE(tile && letter);
    EXPECT_NEAR(tile->width(), page->width() * 0.1, 0.5);
    EXPECT_NEAR(letter->width(), page->width() * 0.125, 0.5);
    for (QQuickItem* ring : {tile, letter}) {
        EXPECT_NEAR(ring->property("radius").toReal(), ring->width() / 2, 0.5);
        EXPECT_EQ(ring->property("border").value<QObject*>()->property("color").value<QColor>(),
                  QColor(Qt::white));
    }
    QQuickItem* dialog = test::findItem(page, "hintDialog");
    ASSERT_NE(dialog, nullptr);
    test::tapItem(test::findItem(page, "hint1")); // remove letters: 2 hints
    harness.settle(100);
    EXPECT_FALSE(dialog->property("isPresented").toBool());
    EXPECT_EQ(page->property("toastText").toString(), QStringLiteral("Not enough hints"));
    test::tapItem(test::findItem(page, "hint2")); // solve: 5 hints
    harness.settle(100);
    EXPECT_FALSE(dialog->property("isPresented").toBool());
    test::tapItem(test::findItem(page, "hint0")); // one letter: 1 hint
    harness.settle(100);
    EXPECT_TRUE(dialog->property("isPresented").toBool());
    EXPECT_EQ(dialog->property("explanationKey").toString(), QStringLiteral("show_one_letter_explanation"));
    harness.settle(500);
    test::tapItem(test::findItem(dialog, "decision1"));
    harness.settle(100);
    EXPECT_FALSE(dialog->property("isPresented").toBool());
    EXPECT_EQ(LogoStateService().hints(), 1) << "cancel spends nothing";

    auto* logos = top()->property("logos").value<LogoListObservableObject*>();
    ASSERT_NE(logos, nullptr);
    const qreal shake = page->property("shake").toReal();
    ASSERT_EQ(fillWrongly(*logos, row), row);
    EXPECT_TRUE(harness.settleUntil([&] { return page->property("shake").toReal() >= shake + 1; }, 3000))
        << "a full wrong answer shakes";

    LogoStateService().setHints(5);
    test::tapItem(test::findItem(page, "hint2"));
    harness.settle(100);
    ASSERT_TRUE(dialog->property("isPresented").toBool());
    EXPECT_EQ(dialog->property("explanationKey").toString(), QStringLiteral("pass_logo"));
    harness.settle(500);
    test::tapItem(test::findItem(dialog, "decision2"));
    harness.settle(100);
    EXPECT_TRUE(logos->isSolved(row));
    EXPECT_EQ(LogoStateService().hints(), 0);
    EXPECT_EQ(page->property("toastText").toString(), QStringLiteral("Congratulations!"));
    // Back on the level list its badge shows the balance the page left.
    for (int depth = 3; depth > 1; --depth) {
        QMetaObject::invokeMethod(top(), "backRequested");
        ASSERT_TRUE(harness.settleUntil([&] { return stack->property("depth").toInt() == depth - 1; }));
    }
    harness.settleUntil([&] { return !stack->property("busy").toBool(); });
    EXPECT_EQ(test::findItem(top(), "hintCount")->property("text").toString(), QStringLiteral("0"));
}

// A logo solved by letters, as a player solves it: a "Letter" hint shows its letter in its cell,
// each tapped letter leaves the offered rows and shows in the next free cell, and the last one
// uncovers the badge and says so. Every step shows at once, without leaving the page.
TEST_F(QuizStackTest, ALogoSolvedByLettersFillsItsCellsAndUncoversTheBadge) {
    LogoStateService().setHints(3);
    open("LogoLevelListView");
    ASSERT_NE(push("level0"), nullptr);
    QQuickItem* pager = push("logo4");
    ASSERT_NE(pager, nullptr);
    QQuickItem* page = test::findItem(top(), "logoPage4");
    ASSERT_NE(page, nullptr);
    const QStringList answer =
        pager->property("logos").value<LogoListObservableObject*>()->engine(4)->answerSlots();
    const auto inPage = [&](const std::string& name) { return test::findVisibleItem(page, name.c_str()); };
    const auto tapInPage = [&](const std::string& name) {
        return harness.tapWhenResting([&] { return inPage(name); });
    };
    const auto cellText = [&](int slot) {
        QQuickItem* text = test::findItem(page, ("answerText" + std::to_string(slot)).c_str());
        return text ? text->property("text").toString() : QStringLiteral("<no cell>");
    };
    std::vector<int> letterSlots;
    for (int slot = 0; slot < answer.size(); ++slot)
        if (!LogoManager::isSeparator(answer[slot])) letterSlots.push_back(slot);
    ASSERT_GE(letterSlots.size(), 3u);
    for (const int slot : letterSlots)
        EXPECT_EQ(cellText(slot), QString()) << "a fresh logo shows empty cells";
    EXPECT_NE(inPage("scratch"), nullptr) << "the badge starts covered";

    ASSERT_TRUE(tapInPage("hint0"));
    QQuickItem* dialog = test::findItem(page, "hintDialog");
    ASSERT_TRUE(harness.settleUntil([&] { return dialog->property("isPresented").toBool(); }));
    ASSERT_TRUE(harness.tapWhenResting([&] { return test::findVisibleItem(dialog, "decision2"); }));
    ASSERT_TRUE(harness.settleUntil([&] { return !dialog->property("isPresented").toBool(); }));
    std::set<int> shown;
    for (const int slot : letterSlots)
        if (!cellText(slot).isEmpty()) shown.insert(slot);
    ASSERT_EQ(shown.size(), 1u) << "the hint shows one letter";
    EXPECT_EQ(cellText(*shown.begin()), answer[*shown.begin()]);
    EXPECT_EQ(test::findItem(pager, "hintCount")->property("text").toString(), QStringLiteral("2"));

    // The rest letter by letter, each from the offered letters the screen shows.
    for (const int slot : letterSlots) {
        if (shown.count(slot)) continue;
        SCOPED_TRACE(slot);
        std::string letter;
        for (int p = 0; p < 14 && letter.empty(); ++p) {
            QQuickItem* offered = inPage("letter" + std::to_string(p));
            if (offered && offered->property("info").toMap().value("text").toString() == answer[slot])
                letter = "letter" + std::to_string(p);
        }
        ASSERT_FALSE(letter.empty()) << "no offered " << answer[slot].toStdString();
        ASSERT_TRUE(tapInPage(letter));
        harness.settle(50);
        EXPECT_EQ(cellText(slot), answer[slot]) << "the tapped letter shows in its cell";
        if (slot != letterSlots.back()) {
            EXPECT_EQ(inPage(letter), nullptr) << "and leaves the offered rows";
        }
    }
    ASSERT_TRUE(harness.settleUntil([&] { return inPage("scratch") == nullptr; }, 3000))
        << "solved: the badge is uncovered";
    EXPECT_EQ(inPage("offered"), nullptr);
    EXPECT_EQ(inPage("hintButtons"), nullptr);
    // The toast says it; the page adds no line of its own.
    for (QQuickItem* item : test::findItems(page, u"", true))
        EXPECT_NE(item->property("text").toString(), base::Localization::text("logo_solved"))
            << "a solved line on the page";
    EXPECT_EQ(page->property("toastText").toString(), QStringLiteral("Congratulations!"));
    for (const int slot : letterSlots)
        EXPECT_EQ(cellText(slot), answer[slot]);
    EXPECT_EQ(LogoStateService().hints(), 2) << "letters cost nothing";
}

// The solve that completes the level says the ten hints were added, and the badge shows them.
TEST_F(QuizStackTest, TheLevelsLastSolveSaysTheHintsWereAdded) {
    LogoStateService().setHints(3);
    for (int p = 1; p < 30; ++p)
        LogoQuizDao().save(0, p, "{}", true);
    open("LogoLevelListView");
    ASSERT_NE(push("level0"), nullptr);
    QQuickItem* pager = push("logo0");
    ASSERT_NE(pager, nullptr);
    QQuickItem* page = test::findItem(top(), "logoPage0");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(spell(*pager->property("logos").value<LogoListObservableObject*>(), 0),
              QStringLiteral("solved"));
    EXPECT_EQ(page->property("toastText").toString(), QStringLiteral("Level complete: 10 hints added!"));
    EXPECT_EQ(test::findItem(pager, "hintCount")->property("text").toString(), QStringLiteral("13"));
}

// The gift button of each quiz's level list pushes the reward list over the quiz's background:
// one row per level from the second, in alternating colours, whether paid or not.
TEST_F(QuizStackTest, EachLevelListPushesItsRewardList) {
    for (int p = 0; p < 5; ++p)
        LogoQuizDao().save(0, p, "{}", true);
    LogoLevelManager::claimLevelReward({}, 1);
    const struct {
        const char* list;
        const char* background;
        int rows;
    } cases[] = {
        {"LogoLevelListView", "background_maziaje2", 14},
        {"TeamGuesserLevelListView", "maziaje2", static_cast<int>(TeamLevelManager::levels().size()) - 1},
        {"TransfersLevelListView", "background_logoquiz",
         static_cast<int>(TransfersLevelManager::levels().size()) - 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        open(c.list);
        QQuickItem* screen = push("rewardsButton");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->property("backgroundImage").toString(), QString::fromLatin1(c.background));
        EXPECT_EQ(test::findItem(screen, "rewardScreen")->property("title").toString(),
                  QStringLiteral("LEVEL UNLOCK REWARDS"));
        QQuickItem* rows = test::findItem(screen, "rewardRows");
        ASSERT_NE(rows, nullptr);
        EXPECT_EQ(rows->property("count").toInt(), c.rows);
        QQuickItem* first = test::findItem(screen, "rewardRow0");
        QQuickItem* second = test::findItem(screen, "rewardRow1");
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->property("color").value<QColor>(), QColor::fromString("#90aaaaaa"));
        EXPECT_EQ(second->property("color").value<QColor>(), QColor::fromString("#90b1b8c0"));
        EXPECT_EQ(test::findItem(first, "rowLabel")->property("text").toString(), QStringLiteral("LEVEL 2"));
        EXPECT_EQ(test::findItem(first, "rowLabel")->property("font").value<QFont>().weight(), QFont::Medium)
            << "the label is set in the medium face";
        QMetaObject::invokeMethod(screen, "backRequested");
        harness.settle(400);
        EXPECT_EQ(stack->property("depth").toInt(), 1);
        delete stack;
    }
}

// Where the quizzes name a picture the art's picture of that name stands, loaded, on the screen
// the player reaches: every level list's gift button and the team search's magnifying glass.
TEST_F(QuizStackTest, TheQuizzesShowTheArtsPicturesWhereTheyNameThem) {
    const struct {
        const char* list;
        std::vector<const char*> taps; // pushed from the list on, in order
        const char* item;
        const char* picture;
    } cases[] = {
        {"LogoLevelListView", {}, "rewardsButton", "present_icon"},
        {"TeamGuesserLevelListView", {}, "rewardsButton", "present_icon"},
        {"TransfersLevelListView", {}, "rewardsButton", "present_icon"},
        {"TeamGuesserLevelListView", {"level0", "team1"}, "searchGlass", "magnifyingglass"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.list) + " " + c.picture);
        open(c.list);
        for (const char* tap : c.taps)
            ASSERT_NE(push(tap), nullptr) << tap;
        QQuickItem* picture = nullptr;
        harness.settleUntil([&] {
            QQuickItem* at = test::findVisibleItem(top(), c.item);
            picture = at && at->inherits("QQuickImage") ? at : test::findArtPicture(at, c.picture);
            return picture && picture->property("status").toInt() == 1;
        });
        EXPECT_TRUE(test::showsArtPicture(picture, c.picture));
        harness.keepShot(QStringLiteral("quiz_picture_%1_%2").arg(c.list, c.picture));
        delete stack;
    }
}

// The team guesser as a player plays it: a club typed into the search and tapped in its results
// shows in the header while it shakes, and stores nothing; the search then comes back empty, and
// the right club, typed and tapped, shows the team's name over its eleven.
TEST_F(QuizStackTest, ATeamIsGuessedFromItsSearchAfterAWrongGuess) {
    open("TeamGuesserLevelListView");
    ASSERT_NE(push("level0"), nullptr);
    QQuickItem* pager = push("team1");
    ASSERT_NE(pager, nullptr);
    QQuickItem* page = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (page = test::findItem(top(), "teamPage1")) != nullptr; }));
    auto* teams = pager->property("teams").value<TeamGuesserObservableObject*>();
    auto* game = page->findChild<OneTeamGuesserObservableObject*>();
    ASSERT_TRUE(teams && game && game->hasSquad());
    const int teamId = static_cast<int>(teams->team(1)->teamId);
    const QString name = game->nameOf(teamId);
    const auto inPage = [&](const std::string& item) { return test::findVisibleItem(page, item.c_str()); };
    const auto tapInPage = [&](const std::string& item) {
        return harness.tapWhenResting([&] { return inPage(item); });
    };
    const auto type = [&](const QString& text) {
        ASSERT_TRUE(tapInPage("searchField"));
        for (const QChar c : text)
            QTest::sendKeyEvent(QTest::Click, &harness.window(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        harness.settle(100);
    };
    const auto headerName = [&] {
        QQuickItem* header = inPage("headerName");
        return header ? header->property("text").toString() : QString();
    };
    EXPECT_EQ(inPage("header"), nullptr) << "no header while the team is unknown";

    // A wrong club: another one the first letters of the right name list.
    const QString prefix = name.left(2);
    int wrong = -1;
    for (const QVariant& row : game->search(prefix))
        if (row.toMap().value("id").toInt() != teamId && wrong < 0) wrong = row.toMap().value("id").toInt();
    ASSERT_GE(wrong, 0);
    type(prefix);
    ASSERT_TRUE(tapInPage("result" + std::to_string(wrong)));
    ASSERT_TRUE(harness.settleUntil([&] { return !headerName().isEmpty(); }, 2000)) << "the wrong pick shows";
    EXPECT_EQ(headerName(), game->nameOf(wrong));
    EXPECT_EQ(inPage("search"), nullptr) << "no pick during the shake";
    EXPECT_FALSE(teams->isCompleted(1));
    EXPECT_TRUE(TeamGuesserDao().completedPositions(0).empty());
    ASSERT_TRUE(harness.settleUntil([&] { return inPage("search") != nullptr; }, 4000))
        << "the search returns";
    EXPECT_EQ(inPage("header"), nullptr);
    EXPECT_EQ(inPage("searchField")->property("text").toString(), QString()) << "emptied by the pick";

    type(name);
    ASSERT_TRUE(tapInPage("result" + std::to_string(teamId)));
    ASSERT_TRUE(harness.settleUntil([&] { return headerName() == name; }, 2000))
        << headerName().toStdString();
    EXPECT_EQ(inPage("search"), nullptr);
    EXPECT_EQ(inPage("noEleven"), nullptr);
    EXPECT_TRUE(teams->isCompleted(1));
    EXPECT_EQ(TeamGuesserDao().completedPositions(0), (std::set<int>{1}));
    harness.settle(1200);
    EXPECT_EQ(headerName(), name) << "the guessed team stays in the header";
}

// The team guesser's pager, opened from its level's list, gets the level's teams.
TEST_F(QuizStackTest, TheTeamPagerOpenedFromTheLevelGetsItsTeams) {
    open("TeamGuesserLevelListView");
    QQuickItem* teams = push("level0");
    ASSERT_NE(teams, nullptr);
    EXPECT_EQ(teams->property("title").toString(), QStringLiteral("LEVEL 1"));
    EXPECT_EQ(teams->property("backgroundImage").toString(),
              QStringLiteral("image://art/background_maziaje"));
    QQuickItem* pager = push("team3");
    ASSERT_NE(pager, nullptr);
    EXPECT_NE(pager->property("teams").value<QObject*>(), nullptr);
    EXPECT_EQ(pager->property("currentIndex").toInt(), 3);
    EXPECT_TRUE(harness.settleUntil([&] { return pageRows(pager) == std::set<int>{2, 3, 4}; }));
}

TEST_F(QuizzesScreensTest, OpeningLevelOneForTheFirstTimeShowsItsRewardOnce) {
    for (int p = 0; p < 5; ++p)
        LogoQuizDao().save(0, p, "{}", true);
    QQuickItem* first = show("LogoListView", {{"levelNumber", 1}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("paidPack").toString(), QStringLiteral("84+"));
    // The reward comes up in a bottom sheet titled as every new reward is, under gold confetti.
    QQuickItem* dialog = nullptr;
    ASSERT_TRUE(harness.settleUntil([&] { return (dialog = test::findVisibleItem(first, "rewardDialog")); }));
    EXPECT_EQ(dialog->property("title").toString(), base::Localization::text("you_have_a_new_reward"));
    harness.settle(600);
    EXPECT_GT(test::sceneRect(dialog).top(), harness.window().height() / 3) << "a sheet at the bottom";
    EXPECT_NEAR(test::sceneRect(dialog).bottom(), harness.window().height(), 60);
    delete first;
    QQuickItem* second = show("LogoListView", {{"levelNumber", 1}});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->property("paidPack").toString().isEmpty());
    delete second;
}

class TeamGuesserTest : public test::ScreenTest {
protected:
    test::TempHome home;
};

// The right pick, found by searching its name, is stored; a wrong one shakes and stores nothing.
TEST_F(TeamGuesserTest, AWrongPickShakesForASecondAndTheRightOneRevealsTheTeam) {
    auto* teams = new TeamGuesserObservableObject(&harness.engine());
    teams->setLevelNumber(0);
    QQuickItem* view =
        harness.load("TeamGuesserView", {{"teams", QVariant::fromValue<QObject*>(teams)}, {"row", 1}},
                     QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(view, nullptr) << harness.warnings().join("\n").toStdString();
    auto* game = view->findChild<OneTeamGuesserObservableObject*>();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->hasSquad());
    EXPECT_EQ(game->clues().size(), 11);
    const GuesserTeam* team = teams->team(1);
    ASSERT_FALSE(team->isCountry) << "the shipped level 0 starts with a club at position 1";
    for (const QVariant& clue : game->clues())
        EXPECT_TRUE(clue.toMap().value("image").toString().startsWith("f_")) << "a club's clues are flags";

    const QString name = game->nameOf(static_cast<int>(team->teamId));
    const QVariantList found = game->search(name);
    ASSERT_FALSE(found.isEmpty());
    bool listed = false;
    for (const QVariant& r : found) {
        EXPECT_TRUE(r.toMap().value("image").toString().startsWith("club_")) << "clubs only for a club team";
        listed = listed || r.toMap().value("id").toLongLong() == team->teamId;
    }
    EXPECT_TRUE(listed);

    const int wrong = static_cast<int>(teams->team(2)->teamId);
    QMetaObject::invokeMethod(view, "pick", Q_ARG(QVariant, wrong));
    EXPECT_TRUE(view->property("notGuessedAnim").toBool());
    EXPECT_FALSE(view->findChild<QQuickItem*>("search")->isVisible()) << "no pick during the feedback";
    EXPECT_EQ(view->findChild<QQuickItem*>("headerName")->property("text").toString(), game->nameOf(wrong));
    // The miss is told in words and colour, not only by the shake.
    QQuickItem* wrongBanner = test::findVisibleItem(view, "wrongAnswerBanner");
    ASSERT_NE(wrongBanner, nullptr) << "a wrong pick only shakes";
    EXPECT_EQ(test::findItem(wrongBanner, "wrongAnswerText")->property("text").toString(),
              base::Localization::text("quiz_wrong_answer"));
    EXPECT_TRUE(harness.settleUntil([&] { return !view->property("notGuessedAnim").toBool(); }));
    EXPECT_EQ(test::findVisibleItem(view, "wrongAnswerBanner"), nullptr);
    EXPECT_FALSE(teams->isCompleted(1));
    EXPECT_TRUE(TeamGuesserDao().completedPositions(0).empty());

    QMetaObject::invokeMethod(view, "pick", Q_ARG(QVariant, static_cast<int>(team->teamId)));
    EXPECT_TRUE(teams->isCompleted(1));
    EXPECT_EQ(TeamGuesserDao().completedPositions(0), (std::set<int>{1}));
    EXPECT_EQ(teams->data(teams->index(1), TeamGuesserObservableObject::ImageRole).toString(),
              team->imageName());
    EXPECT_EQ(view->findChild<QQuickItem*>("headerName")->property("text").toString(), name);
    // The name is set in the medium face, as large as the header allows.
    const QFont headerFont = view->findChild<QQuickItem*>("headerName")->property("font").value<QFont>();
    EXPECT_EQ(headerFont.weight(), QFont::Medium);
    EXPECT_NEAR(headerFont.pixelSize(), view->height() * 0.08, 1.0);
    EXPECT_FALSE(view->findChild<QQuickItem*>("search")->isVisible());
    delete view;
}

TEST_F(TeamGuesserTest, ThePagerOpensOnTheTappedTeam) {
    auto* teams = new TeamGuesserObservableObject(&harness.engine());
    teams->setLevelNumber(0);
    QQuickItem* pager = harness.load("TeamGuesserTabView",
                                     {{"teams", QVariant::fromValue<QObject*>(teams)}, {"currentIndex", 6}},
                                     QStringLiteral("Zorv.Quizzes"));
    ASSERT_NE(pager, nullptr) << harness.warnings().join("\n").toStdString();
    // Pages are built for the team on show and its neighbours only.
    EXPECT_TRUE(harness.settleUntil([&] { return pageRows(pager) == std::set<int>{5, 6, 7}; }));
    EXPECT_EQ(pager->property("currentIndex").toInt(), 6);
    EXPECT_EQ(test::findVisibleItem(pager, "coinBalance"), nullptr) << "the pager's bar shows no coins";
    delete pager;
}

TEST_F(TeamGuesserTest, ANationalTeamsCluesAreBadgesAndLevelOnePaysOnce) {
    auto* teams = new TeamGuesserObservableObject(&harness.engine());
    teams->setLevelNumber(0);
    OneTeamGuesserObservableObject game;
    game.setTeams(teams);
    game.setRow(0);
    ASSERT_TRUE(game.isCountry());
    for (const QVariant& clue : game.clues())
        EXPECT_TRUE(clue.toMap().value("image").toString().startsWith("club_"));
    EXPECT_FALSE(game.choose(0));

    for (int p = 0; p < 4; ++p)
        TeamGuesserDao().markGuessed(0, p);
    for (const char* expected : {"83+", ""}) {
        QQuickItem* list =
            harness.load("TeamGuesserListView", {{"levelNumber", 1}}, QStringLiteral("Zorv.Quizzes"));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->property("paidPack").toString(), QString::fromLatin1(expected));
        delete list;
    }
}

} // namespace
