#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace zorv::ui {

// Cell arithmetic of the item grid. A column count below 1 is shown as one column, a ratio of 0 or
// less as square cells, and a width too small for the gaps as zero-sized cells, so a screen that
// passes odd values shows a sane grid instead of dividing by zero.
struct GridLayout {
    int cols = 1;
    int rows = 0;
    double cellWidth = 0;
    double cellHeight = 0;

    static constexpr double kCellSpacing = 5; // between neighbouring cells, whatever colsPadding is

    static GridLayout compute(int itemCount, int cols, bool zoomed, double width, double colsPadding,
                              double ratio);

    int itemsInRow(int row, int itemCount) const; // 0 for a row outside 0..rows-1
    double rowWidth() const { return cols * cellWidth + (cols - 1) * kCellSpacing; }
};

// Share of a progress view: value / maxValue, not clamped; 0 when maxValue is 0 or negative.
double progressFraction(long long value, long long maxValue);

// The badge of one recent match result: 3 win, 2 draw, 0 not played, anything else a loss.
enum class FormResult { Win, Draw, NotPlayed, Loss };
struct FormBadge {
    FormResult result;
    QString letter;
    QString colorHex;
};
FormBadge formBadge(long long code);

// The spinner's next frame: 0, 1, ... amount, then 0 again.
long long nextSpinnerFrame(long long index, long long amount);

// Neighbours of the pager. Indexes outside the list have no neighbours; an empty list has none.
struct PagerLogic {
    static std::optional<int> before(int index, int count, bool wrap);
    static std::optional<int> after(int index, int count, bool wrap);
    // The page an outside index stands for: clamped into the list, -1 for an empty list.
    static int clampIndex(int index, int count);
    // Forward when the new index is past the previous one; reverse otherwise (also when equal).
    static bool forward(int previous, int current) { return current - previous > 0; }
    // With bounce off, the scroll position that holds the first and last page, or nothing when the
    // offset may stay. `extent` is the page width (or height for vertical paging).
    static std::optional<double> heldOffset(bool bounce, int currentPage, int count, double offset,
                                            double extent);
};

// Where the popup presenter's sheet stands, as the y of its top edge in screen coordinates.
enum class PopupType { Floater, Default, Toast };
enum class PopupPosition { Top, Bottom };
struct PopupPlacement {
    static constexpr double kToastLift = 50;    // a bottom toast stands this far above the bottom inset
    static constexpr double kHiddenGap = 5;     // a hidden sheet waits this far beyond the edge
    static constexpr double kUnmeasured = 1000; // hidden before the presenter is measured

    // screenHeight H, sheetHeight S, bottomInset B; verticalPadding for floaters.
    static double shownTop(PopupType type, PopupPosition position, double screenHeight, double sheetHeight,
                           double bottomInset, double verticalPadding = 0);
    static double hiddenTop(PopupPosition position, double screenHeight, double sheetHeight, bool measured);
};

} // namespace zorv::ui
