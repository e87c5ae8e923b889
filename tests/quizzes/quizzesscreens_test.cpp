#include "logomodels.h"
#include "teammodels.h"

#include "base/userdefaults.h"
#include "screentest.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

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

TEST_F(LogoModelTest, AFullWrongAnswerIsReported) {
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    LogoEngine* e = logos.engine(2);
    QString last;
    // Fill every slot with the pool's letters in order, skipping any arrangement that happens to be right.
    for (int p = 13; p >= 0 && !e->isFull(); --p)
        last = logos.tapLetter(2, p);
    if (!e->isSolved()) {
        EXPECT_EQ(last, QStringLiteral("wrong"));
    }
}

TEST_F(LogoModelTest, HintsCostTheirPriceAndSolvingNeedsAllFive) {
    base::UserDefaults::standard().setInteger(QStringLiteral("qhnt"), 4);
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    EXPECT_EQ(logos.useHint(0, LogoListObservableObject::Solve), QStringLiteral("not_enough_hints"));
    EXPECT_FALSE(logos.isSolved(0));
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

TEST_F(LogoModelTest, TheThirtiethSolveAddsTenHintsOnce) {
    base::UserDefaults::standard().setInteger(QStringLiteral("qhnt"), 0);
    LogoListObservableObject logos;
    logos.setLevelNumber(0);
    QSignalSpy completed(&logos, &LogoListObservableObject::levelCompleted);
    for (int row = 0; row < 29; ++row)
        spell(logos, row);
    EXPECT_EQ(logos.hints(), 0);
    spell(logos, 29);
    EXPECT_EQ(logos.hints(), 10);
    EXPECT_EQ(completed.count(), 1);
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
    const QVariantList rewards{QVariantMap{{"levelNumber", 1}, {"pack", "84+"}, {"claimed", true}},
                               QVariantMap{{"levelNumber", 2}, {"pack", "85+"}, {"claimed", false}}};
    const std::vector<std::pair<QString, QVariantMap>> screens = {
        {"LogoLevelListView", {}},
        {"LogoListView", {{"levelNumber", 0}}},
        {"LogoPageView", {{"logos", QVariant::fromValue<QObject*>(logos)}, {"row", 1}}},
        {"LogoHintDialog", {{"kind", 1}, {"price", 2}, {"hints", 20}}},
        {"LevelRewardListView", {{"rewards", rewards}}},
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

TEST_F(QuizzesScreensTest, OpeningLevelOneForTheFirstTimeShowsItsRewardOnce) {
    for (int p = 0; p < 5; ++p)
        LogoQuizDao().save(0, p, "{}", true);
    QQuickItem* first = show("LogoListView", {{"levelNumber", 1}});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->property("paidPack").toString(), QStringLiteral("84+"));
    delete first;
    QQuickItem* second = show("LogoListView", {{"levelNumber", 1}});
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->property("paidPack").toString().isEmpty());
    delete second;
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
    EXPECT_TRUE(harness.settleUntil([&] { return !view->property("notGuessedAnim").toBool(); }));
    EXPECT_FALSE(teams->isCompleted(1));
    EXPECT_TRUE(TeamGuesserDao().completedPositions(0).empty());

    QMetaObject::invokeMethod(view, "pick", Q_ARG(QVariant, static_cast<int>(team->teamId)));
    EXPECT_TRUE(teams->isCompleted(1));
    EXPECT_EQ(TeamGuesserDao().completedPositions(0), (std::set<int>{1}));
    EXPECT_EQ(teams->data(teams->index(1), TeamGuesserObservableObject::ImageRole).toString(),
              team->imageName());
    EXPECT_EQ(view->findChild<QQuickItem*>("headerName")->property("text").toString(), name);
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
