/*
 * Does the arithmetic behind the grid, progress views, form badges, spinner, pager and popups; the
 * functions work from their arguments and keep no shared state. The one pairing is in GridLayout,
 * where itemsInRow() relies on the rows and columns that compute() stored and needs the same item
 * count.
 */
#include "ui/kitlayout.h"

#include <algorithm>

namespace zorv::ui {

GridLayout GridLayout::compute(int itemCount, int cols, bool zoomed, double width, double colsPadding,
                               double ratio) {
    GridLayout g;
    g.cols = std::max(1, cols + (zoomed ? 1 : 0));
    const int n = std::max(0, itemCount);
    // Rounds up: 7 items in 3 columns give 6 / 3 + 1 = 3 rows. Zero items are set apart because (0
    // - 1) / 3 + 1 would still give one row.
    g.rows = n == 0 ? 0 : (n - 1) / g.cols + 1;
    // Padding counts at both outer edges too: width 320, padding 5 and 3 columns give (320 - 20) /
    // 3 = 100.
    g.cellWidth = std::max(0.0, (width - (g.cols + 1) * colsPadding) / g.cols);
    g.cellHeight = ratio > 0 ? g.cellWidth / ratio : g.cellWidth;
    return g;
}

int GridLayout::itemsInRow(int row, int itemCount) const {
    if (row < 0 || row >= rows) return 0;
    if (row < rows - 1) return cols;
    // A full last row must give cols, not 0: 6 items in 3 columns give 5 % 3 + 1 = 3.
    return (itemCount - 1) % cols + 1;
}

double progressFraction(long long value, long long maxValue) {
    if (maxValue <= 0) return 0;
    return double(value) / double(maxValue);
}

FormBadge formBadge(long long code) {
    switch (code) {
    case 3:
        return {FormResult::Win, QStringLiteral("W"), QStringLiteral("#24aa23")};
    case 2:
        return {FormResult::Draw, QStringLiteral("D"), QStringLiteral("#aaaaaa")};
    case 0:
        return {FormResult::NotPlayed, QStringLiteral("?"), QStringLiteral("#aaaaaa")};
    default:
        return {FormResult::Loss, QStringLiteral("L"), QStringLiteral("#d44833")};
    }
}

long long nextSpinnerFrame(long long index, long long amount) {
    return index >= amount ? 0 : index + 1;
}

std::optional<int> PagerLogic::before(int index, int count, bool wrap) {
    if (index < 0 || index >= count) return std::nullopt;
    if (index == 0) return wrap ? std::optional<int>(count - 1) : std::nullopt;
    return index - 1;
}

std::optional<int> PagerLogic::after(int index, int count, bool wrap) {
    if (index < 0 || index >= count) return std::nullopt;
    if (index == count - 1) return wrap ? std::optional<int>(0) : std::nullopt;
    return index + 1;
}

int PagerLogic::clampIndex(int index, int count) {
    // std::clamp is undefined when the upper bound lies below the lower one, as it would for an
    // empty list.
    if (count <= 0) return -1;
    return std::clamp(index, 0, count - 1);
}

std::optional<double> PagerLogic::heldOffset(bool bounce, int currentPage, int count, double offset,
                                             double extent) {
    if (bounce || count <= 0) return std::nullopt;
    // An offset of one extent is the rest position. With extent 400, the first of several pages is
    // held at 400 when the offset is 350, but may move on at 450. A lone page is held both ways.
    const bool first = currentPage == 0 && offset < extent;
    const bool last = currentPage == count - 1 && offset > extent;
    if (first || last) return extent;
    return std::nullopt;
}

double PopupPlacement::shownTop(PopupType type, PopupPosition position, double screenHeight,
                                double sheetHeight, double bottomInset, double verticalPadding) {
    const bool top = position == PopupPosition::Top;
    switch (type) {
    case PopupType::Toast:
        return top ? 0 : screenHeight - sheetHeight - kToastLift - bottomInset;
    case PopupType::Floater:
        return top ? verticalPadding : screenHeight - sheetHeight - verticalPadding;
    case PopupType::Default:
        break;
    }
    return (screenHeight - sheetHeight) / 2;
}

double PopupPlacement::hiddenTop(PopupPosition position, double screenHeight, double sheetHeight,
                                 bool measured) {
    // For a screen of 800 and a sheet of 100, a measured sheet waits at 805 or -105, an unmeasured
    // one at 1350 or -650.
    if (position == PopupPosition::Bottom)
        return measured ? screenHeight + kHiddenGap : screenHeight / 2 + kUnmeasured - sheetHeight / 2;
    return measured ? -sheetHeight - kHiddenGap : screenHeight / 2 - kUnmeasured - sheetHeight / 2;
}

} // namespace zorv::ui
