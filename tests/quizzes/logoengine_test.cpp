/*
 * Plays the letter-slot puzzle through LogoEngine without any screen. An engine gets an answer, a
 * pool of 14 letters and a draw function, and the tests replace the draw with a fixed one so that
 * a reveal is predictable. chooseLetter takes a pool index and returns the slot filled,
 * removeLetter takes a slot and returns the pool index freed, and both give -1 when refused.
 * makeState and applyState carry a game over to another engine with the same answer and pool.
 */
#include "quizzes/logoengine.h"

#include <gtest/gtest.h>

using namespace zorv::quizzes;

namespace {

// Indexes matter here: V is 3, and L occurs twice, at 6 and 11, though VELMORA needs one.
const QStringList kPool = QStringLiteral("K E A V R O L T M B S L N P").split(' ');

// A reveal that always takes the first candidate, so the tests see which slot it fixes.
LogoEngine velmora() {
    return LogoEngine(QStringLiteral("VELMORA"), kPool, [](int) { return 0; });
}

TEST(LogoEngine, TheWorkedExampleSavesItsFourKeys) {
    LogoEngine e = velmora();
    EXPECT_EQ(e.chooseLetter(3), 0); // V
    // Reveal the L of slot 2 through a draw that picks it among slots 1..6.
    LogoEngine withDraw(QStringLiteral("VELMORA"), kPool, [](int) { return 1; });
    // V fills slot 0, so slots 1 to 6 remain as candidates and a draw of 1 picks the second of
    // them, slot 2.
    withDraw.chooseLetter(3);
    withDraw.revealOneLetter();
    EXPECT_TRUE(withDraw.isBlocked(2));
    EXPECT_EQ(withDraw.answerLetterAt(2), QStringLiteral("L"));
    withDraw.removeUnnecessaryLetters();
    const LogoState s = withDraw.makeState();
    EXPECT_EQ(s.answerLetters, QStringList({"V", "", "L", "", "", "", ""}));
    EXPECT_EQ(s.usedIndexes, (std::vector<int>{3, -1, 6, -1, -1, -1, -1}));
    EXPECT_EQ(s.blockedIndexes, (std::set<int>{2}));
    // Index 11 is the second L, hidden because the one at 6 already serves the answer. The others
    // hidden are letters that VELMORA lacks.
    EXPECT_EQ(s.hiddenIndex, (std::set<int>{0, 7, 9, 10, 11, 12, 13}));

    const auto decoded = LogoState::fromJson(s.toJson());
    ASSERT_TRUE(decoded);
    LogoEngine restored = velmora();
    ASSERT_TRUE(restored.applyState(*decoded));
    EXPECT_TRUE(restored.isBlocked(2));
    EXPECT_EQ(restored.removeLetter(2), -1) << "a revealed letter stays";
    EXPECT_EQ(restored.chooseLetter(0), -1) << "a hidden letter cannot be chosen";
}

TEST(LogoEngine, RefusedTapsChangeNothing) {
    // The space is slot 2 and takes no letter, so the answer has three slots to fill: 0, 1 and 3.
    LogoEngine e(QStringLiteral("AB C"), QStringLiteral("A B C X Y Z Q W E R T U I O").split(' '),
                 [](int) { return 0; });
    EXPECT_EQ(e.removeLetter(0), -1) << "empty slot";
    EXPECT_EQ(e.removeLetter(2), -1) << "separator";
    EXPECT_EQ(e.chooseLetter(3), 0);
    EXPECT_EQ(e.chooseLetter(3), -1) << "in use";
    EXPECT_EQ(e.chooseLetter(4), 1);
    EXPECT_EQ(e.chooseLetter(5), 3) << "the gap is skipped";
    EXPECT_TRUE(e.isFull());
    EXPECT_FALSE(e.isSolved());
    const LogoState before = e.makeState();
    EXPECT_EQ(e.chooseLetter(0), -1) << "no free slot";
    EXPECT_EQ(e.makeState().usedIndexes, before.usedIndexes);
    // A full but wrong answer still gives letters back: slot 1 frees pool index 4, and the next
    // letter goes into that slot.
    EXPECT_EQ(e.removeLetter(1), 4);
    EXPECT_EQ(e.chooseLetter(1), 1);
}

TEST(LogoEngine, RevealTakesAMisplacedCopyWhenEveryCopyIsInUse) {
    // Pool with exactly one A: put it in slot 1 (wrong), then reveal slot 0 (A).
    const QStringList pool = QStringLiteral("B A C D E F G H I J K L M N").split(' ');
    LogoEngine e(QStringLiteral("AB"), pool, [](int) { return 0; });
    EXPECT_EQ(e.chooseLetter(1), 0); // A into slot 0: right
    e.removeLetter(0);
    EXPECT_EQ(e.chooseLetter(2), 0); // C into slot 0: wrong
    EXPECT_EQ(e.chooseLetter(1), 1); // A into slot 1: wrong
    e.revealOneLetter();             // fixes slot 0 with the A from slot 1
    EXPECT_EQ(e.answerLetterAt(0), QStringLiteral("A"));
    EXPECT_TRUE(e.isBlocked(0));
    EXPECT_TRUE(e.answerLetterAt(1).isEmpty());
    EXPECT_FALSE(e.isUsed(2)) << "the wrong C went back";
    e.revealOneLetter();
    EXPECT_TRUE(e.isSolved());
    EXPECT_EQ(e.chooseLetter(0), -1) << "a solved logo takes no more letters";
}

TEST(LogoEngine, SolveBlocksEveryWrongSlotAndRemoveHidesSurplus) {
    // Even with a draw that picks the last candidate, the first two Ls, at 0 and 2, are the ones
    // kept.
    LogoEngine e(QStringLiteral("LL"), QStringLiteral("L X L L Q W E R T Y U I O P").split(' '),
                 [](int bound) { return bound - 1; });
    e.removeUnnecessaryLetters();
    EXPECT_FALSE(e.isHidden(0));
    EXPECT_FALSE(e.isHidden(2));
    EXPECT_TRUE(e.isHidden(3)) << "a third L exceeds the answer's needs";
    EXPECT_TRUE(e.isHidden(1));
    e.solve();
    EXPECT_TRUE(e.isSolved());
    EXPECT_TRUE(e.isBlocked(0) && e.isBlocked(1));
}

// Refusal comes in two stages: fromJson rejects text of the wrong shape, such as a missing list or
// a number among the letters, and applyState rejects a well-formed state that does not fit this
// answer and pool.
TEST(LogoState, DataTheEngineDidNotWriteIsRefused) {
    EXPECT_FALSE(LogoState::fromJson("not json"));
    EXPECT_FALSE(LogoState::fromJson(R"({"answerLetters":[],"usedIndexes":[],"blockedIndexes":[]})"));
    EXPECT_FALSE(LogoState::fromJson(
        R"({"answerLetters":[1],"usedIndexes":[],"blockedIndexes":[],"hiddenIndex":[]})"));
    const auto wrongLength = LogoState::fromJson(
        R"({"answerLetters":["V"],"usedIndexes":[3],"blockedIndexes":[],"hiddenIndex":[]})");
    ASSERT_TRUE(wrongLength);
    EXPECT_FALSE(velmora().applyState(*wrongLength)) << "one entry per slot is required";
    const auto mismatched = LogoState::fromJson(
        R"({"answerLetters":["K","","","","","",""],"usedIndexes":[3,-1,-1,-1,-1,-1,-1],"blockedIndexes":[],"hiddenIndex":[]})");
    // Pool index 3 is V, so a saved K in that slot contradicts its own index.
    ASSERT_TRUE(mismatched);
    EXPECT_FALSE(velmora().applyState(*mismatched)) << "the letter must be the pool's";
}

} // namespace
