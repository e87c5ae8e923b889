/*
 * Checks the layout arithmetic behind grids, progress bars, form badges, the spinner, the pager
 * and popups, with no QML involved. Each test calls a free function or a static method with plain
 * numbers and compares the result, mostly from tables of cases. Optional results are folded to -1
 * so that a table can also say that there is no page or nothing to hold.
 */
#include "ui/kitlayout.h"

#include <gtest/gtest.h>

using namespace zorv::ui;

namespace {

struct GridCase {
    int items, cols;
    bool zoomed;
    double width, padding, ratio;
    int expectCols, expectRows, expectLastRow;
    double expectCellWidth, expectCellHeight;
};

// Its cases run under the name Cases/Grid, so the plain tests of suite Grid further down do not
// clash with them.
class Grid : public ::testing::TestWithParam<GridCase> {};

TEST_P(Grid, RowsAndCellSizes) {
    const GridCase& c = GetParam();
    // A cell's width is what remains after the padding on both sides and 5 points between columns:
    // (375 - 10 - 10) / 3 = 118.33. Its height is the width divided by the ratio: 118.33 / 0.7 =
    // 169.05.
    const GridLayout g = GridLayout::compute(c.items, c.cols, c.zoomed, c.width, c.padding, c.ratio);
    EXPECT_EQ(g.cols, c.expectCols);
    EXPECT_EQ(g.rows, c.expectRows);
    // With no items this asks for row -1, which has to answer 0 instead of failing.
    EXPECT_EQ(g.itemsInRow(g.rows - 1, c.items), c.expectLastRow);
    EXPECT_NEAR(g.cellWidth, c.expectCellWidth, 0.01);
    EXPECT_NEAR(g.cellHeight, c.expectCellHeight, 0.01);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Grid,
    ::testing::Values(GridCase{0, 3, false, 375, 5, 0.7, 3, 0, 0, 118.33, 169.05}, // empty: no rows
                      GridCase{7, 3, false, 375, 5, 0.7, 3, 3, 1, 118.33, 169.05}, // last row one cell
                      GridCase{6, 3, false, 375, 5, 0.7, 3, 2, 3, 118.33, 169.05}, // full rows
                      GridCase{8, 3, true, 375, 5, 1, 4, 2, 4, 87.5, 87.5}, // zoomed shows one more column
                      GridCase{5, 0, false, 100, 5, 1, 1, 5, 1, 90, 90},    // no columns asked: one column
                      GridCase{5, -2, false, 100, 5, 1, 1, 5, 1, 90, 90},
                      GridCase{3, 3, false, 300, 5, 0, 3, 1, 3, 93.33, 93.33}, // ratio 0: square cells
                      GridCase{3, 3, false, 10, 5, 0.7, 3, 1, 3, 0, 0}));      // width too small for the gaps

TEST(Grid, RowWidthLeavesThePaddingAtTheSides) {
    const GridLayout g = GridLayout::compute(7, 3, false, 375, 5, 0.7);
    EXPECT_NEAR(g.rowWidth(), 365, 0.01);
    EXPECT_EQ(g.itemsInRow(0, 7), 3);
    EXPECT_EQ(g.itemsInRow(3, 7), 0);
    EXPECT_EQ(g.itemsInRow(-1, 7), 0);
    // colsPadding changes the cells, never the 5-point gap between them.
    const GridLayout wide = GridLayout::compute(7, 3, false, 375, 12, 0.7);
    // Three columns have two gaps, so 10 points remain once the cells are taken off, whatever the
    // padding.
    EXPECT_NEAR(wide.rowWidth() - 3 * wide.cellWidth, 10, 0.01);
}

TEST(Progress, FractionGuardsTheMaximum) {
    EXPECT_DOUBLE_EQ(progressFraction(5, 10), 0.5);
    EXPECT_DOUBLE_EQ(progressFraction(10, 10), 1);
    EXPECT_DOUBLE_EQ(progressFraction(15, 10), 1.5); // not clamped
    // A maximum of zero or less gives an empty bar, which avoids dividing by zero or a negative
    // fraction.
    EXPECT_DOUBLE_EQ(progressFraction(3, 0), 0);
    EXPECT_DOUBLE_EQ(progressFraction(3, -4), 0);
}

TEST(FormBadges, CodesMapToLettersAndColours) {
    struct Case {
        long long code;
        const char* letter;
        // Only 3, 2 and 0 have a letter of their own; the other codes tried, negative ones
        // included, count as a loss.
        const char* color;
    } cases[] = {{3, "W", "#24aa23"}, {2, "D", "#aaaaaa"}, {0, "?", "#aaaaaa"},
                 {1, "L", "#d44833"}, {7, "L", "#d44833"}, {-1, "L", "#d44833"}};
    for (const auto& c : cases) {
        const FormBadge b = formBadge(c.code);
        EXPECT_EQ(b.letter, QString::fromLatin1(c.letter)) << c.code;
        EXPECT_EQ(b.colorHex, QString::fromLatin1(c.color)) << c.code;
    }
}

TEST(Spinner, NineteenFramesThenRoundAgain) {
    long long index = 0;
    // The second argument is the last frame's index, not the number of frames: 18 steps lead from
    // 0 to 18, and the next returns to 0.
    for (int tick = 0; tick < 18; ++tick)
        index = nextSpinnerFrame(index, 18);
    EXPECT_EQ(index, 18);
    EXPECT_EQ(nextSpinnerFrame(index, 18), 0);
    EXPECT_EQ(nextSpinnerFrame(40, 18), 0); // an index past the end restarts
}

TEST(Pager, Neighbours) {
    struct Case {
        int index, count;
        bool wrap;
        int before, after; // -1: none
    } cases[] = {
        {0, 3, false, -1, 1},  {2, 3, false, 1, -1}, {1, 3, false, 0, 2},
        {0, 3, true, 2, 1},    {2, 3, true, 1, 0},   {0, 1, true, 0, 0},    // one page: itself both ways
        {0, 1, false, -1, -1}, {3, 3, true, -1, -1}, {-1, 3, true, -1, -1}, // not in the list
        {0, 0, true, -1, -1},                                               // no pages
    };
    for (const auto& c : cases) {
        // No neighbour comes back as an empty optional; -1 can stand for it because it is never a
        // page index.
        EXPECT_EQ(PagerLogic::before(c.index, c.count, c.wrap).value_or(-1), c.before)
            << c.index << "/" << c.count << " wrap " << c.wrap;
        EXPECT_EQ(PagerLogic::after(c.index, c.count, c.wrap).value_or(-1), c.after)
            << c.index << "/" << c.count << " wrap " << c.wrap;
    }
}

TEST(Pager, OutsideIndexesAndDirection) {
    EXPECT_EQ(PagerLogic::clampIndex(5, 3), 2);
    EXPECT_EQ(PagerLogic::clampIndex(-2, 3), 0);
    // With no pages there is nothing to clamp to, so callers must be ready for -1.
    EXPECT_EQ(PagerLogic::clampIndex(0, 0), -1);
    EXPECT_TRUE(PagerLogic::forward(0, 2));
    EXPECT_FALSE(PagerLogic::forward(2, 0));
    EXPECT_FALSE(PagerLogic::forward(1, 1)); // the same page again slides in reverse
}

TEST(Pager, HoldingTheEndsWithoutBounce) {
    // The page at rest has offset 390, one page width. On the first page smaller offsets are
    // pulled back to 390, on the last page larger ones, and on a single page both; a middle page
    // moves freely.
    struct Case {
        bool bounce;
        int page, count;
        double offset;
        double held; // -1: left alone
    } cases[] = {
        {false, 0, 3, 390, -1}, {false, 0, 3, 450, -1}, {false, 0, 3, 250, 390}, {false, 2, 3, 450, 390},
        {false, 2, 3, 300, -1}, {false, 1, 3, 100, -1}, {false, 0, 1, 500, 390}, {false, 0, 1, 100, 390},
        {true, 0, 3, 100, -1},  {false, 0, 0, 100, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PagerLogic::heldOffset(c.bounce, c.page, c.count, c.offset, 390).value_or(-1), c.held)
            << "page " << c.page << " offset " << c.offset;
}

TEST(Popup, WhereTheSheetStands) {
    // A bottom toast keeps 50 points and the inset clear: 844 - 100 - 50 - 34 = 660. A bottom
    // floater keeps just its own padding: 844 - 100 - 12 = 732.
    const double H = 844, S = 100, B = 34;
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Toast, PopupPosition::Bottom, H, S, B),
                     H - S - 50 - B);
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Toast, PopupPosition::Top, H, S, B), 0);
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Floater, PopupPosition::Top, H, S, B, 12), 12);
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Floater, PopupPosition::Bottom, H, S, B, 12),
                     H - S - 12);
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Default, PopupPosition::Top, H, S, B), (H - S) / 2);
    EXPECT_DOUBLE_EQ(PopupPlacement::shownTop(PopupType::Default, PopupPosition::Bottom, H, S, B),
                     (H - S) / 2);
    EXPECT_DOUBLE_EQ(PopupPlacement::hiddenTop(PopupPosition::Bottom, H, S, true), H + 5);
    EXPECT_DOUBLE_EQ(PopupPlacement::hiddenTop(PopupPosition::Top, H, S, true), -S - 5);
    // Before the presenter is measured the sheet waits 1000 points from its centre.
    EXPECT_DOUBLE_EQ(PopupPlacement::hiddenTop(PopupPosition::Bottom, H, S, false) + S / 2, H / 2 + 1000);
    EXPECT_DOUBLE_EQ(PopupPlacement::hiddenTop(PopupPosition::Top, H, S, false) + S / 2, H / 2 - 1000);
}

} // namespace
