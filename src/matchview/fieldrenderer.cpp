/*
 * Numbers the dots of a recorded move for the squad that plays, and turns fractions of the pitch
 * into rectangles and points. The numbering works in passes over one result array in which 0 marks
 * a dot still free, so the order of the passes decides who gets a dot first. The geometry is plain
 * arithmetic on its arguments and keeps no state.
 */
#include "matchview/fieldrenderer.h"

#include "base/fatal.h"
#include "match/trackingdata.h"

#include <algorithm>
#include <string>

namespace zorv::matchview {

namespace {
bool contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}
std::string listText(const std::vector<int>& list) {
    std::string text = "[";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i) text += ", ";
        text += std::to_string(list[i]);
    }
    return text + "]";
}
} // namespace

// The arrays run in parallel: result[i] is the number shown on the dot recorded as startArray[i].
// With -1 as scorerNumber or assistantNumber that dot gets no fixed number and is filled like the
// others.
std::vector<int> FieldRenderer::renderNumbers(const std::vector<int>& startArray,
                                              const std::vector<int>& unnecessary,
                                              const std::vector<int>& removed, int scorerNum,
                                              int assistantNum, int scorerNumber, int assistantNumber) {
    const int n = static_cast<int>(startArray.size());
    std::vector<int> result(startArray.size(), 0);
    int goalkeeper = -1, scorer = -1, assistant = -1;
    for (int i = 0; i < n; ++i) {
        const int v = startArray[static_cast<std::size_t>(i)];
        if (v == 1) goalkeeper = i;
        if (v == scorerNum) scorer = i;
        if (v == assistantNum) assistant = i;
    }
    if (goalkeeper < 0) base::fatalStop("goalkeeperIdx = -1, startArray: " + listText(startArray));
    auto at = [&](int i) -> int& { return result[static_cast<std::size_t>(i)]; };

    // With 1 among the removed, the goalkeeper's dot stays 0 here for a later pass to fill;
    // whatever lands there other than 1 ends as 12.
    if (!contains(removed, 1)) at(goalkeeper) = 1;
    std::vector<int> unnecessaryPositions;
    for (int i = 0; i < n; ++i)
        if (contains(unnecessary, startArray[static_cast<std::size_t>(i)])) unnecessaryPositions.push_back(i);
    if (scorer >= 0 && scorerNumber != -1) at(scorer) = scorerNumber;
    if (assistant >= 0 && assistantNumber != -1) at(assistant) = assistantNumber;

    // Removed players park on the free unnecessary dots, in order; the surplus has no dot.
    std::size_t next = 0;
    for (int number : removed) {
        // Skips dots that already hold a number, so a removed player cannot take the scorer's dot.
        while (next < unnecessaryPositions.size() && at(unnecessaryPositions[next]) != 0)
            ++next;
        if (next == unnecessaryPositions.size()) break;
        at(unnecessaryPositions[next++]) = number;
    }

    std::vector<int> remaining;
    for (int v : startArray)
        if (!contains(result, v)) remaining.push_back(v);
    // The smallest unused number goes to the smallest free dot. With dots {1, 2, 3} and the
    // scorer's dot 3 showing 2, the number 3 is left over and lands on dot 2, giving {1, 3, 2}.
    std::sort(remaining.begin(), remaining.end());
    for (int number : remaining) {
        int best = -1;
        for (int i = 0; i < n; ++i) {
            const int v = startArray[static_cast<std::size_t>(i)];
            if (at(i) != 0 || v >= 12) continue;
            if (best < 0 || v < startArray[static_cast<std::size_t>(best)]) best = i;
        }
        if (best < 0) break;
        at(best) = number;
    }
    if (at(goalkeeper) != 1) at(goalkeeper) = 12;
    // result is searched again for each dot, so a number given out here counts as taken for the
    // next one.
    for (int i = 0; i < n; ++i) {
        if (at(i) != 0) continue;
        int number = 2;
        while (contains(result, number))
            ++number;
        at(i) = number;
    }
    return result;
}

// An area of 500 x 700 with height 656 gives a 440 x 656 pitch at (30, 22).
QRectF PitchGeometry::pitchRect(QSizeF area, double height) {
    const double w = height * FieldRenderer::kPitchWidth / FieldRenderer::kPitchLength;
    return {(area.width() - w) / 2.0, (area.height() - height) / 2.0, w, height};
}

// The stand may exceed the area, which makes its origin negative: area height 100 and height 100
// give y = -80.5.
QRectF PitchGeometry::standRect(QSizeF area, double height) {
    const double h = 2.61 * height;
    const double w = h * 490.0 / 613.0;
    return {(area.width() - w) / 2.0, (area.height() - h) / 2.0, w, h};
}

// Relative to the pitch, not the area: a 1000 x 1000 pitch gives 900 x 907 at (50, 46.5).
QRectF PitchGeometry::dotsRect(QSizeF pitch) {
    const double w = 0.9 * pitch.width(), h = 0.907 * pitch.height();
    return {(pitch.width() - w) / 2.0, (pitch.height() - h) / 2.0, w, h};
}

std::array<QPointF, 4> PitchGeometry::flagCentres(QSizeF pitch) {
    const double w = pitch.width(), h = pitch.height();
    return {QPointF(0.06 * w, 0.023 * h), QPointF(0.97 * w, 0.023 * h), QPointF(0.06 * w, 0.93 * h),
            QPointF(0.97 * w, 0.93 * h)};
}

// Mirroring happens in the unit square, before scaling: x = 0.2 with xMulti 300 lands at 60,
// mirrored at 240.
QPointF PitchGeometry::place(float x, float y, double xMulti, double yMulti, bool mirrorX, bool mirrorY) {
    const double px = mirrorX ? 1.0 - static_cast<double>(x) : static_cast<double>(x);
    const double py = mirrorY ? 1.0 - static_cast<double>(y) : static_cast<double>(y);
    return {xMulti * px, yMulti * py};
}

QPointF PitchGeometry::place(const match::PositionManager& pm, double t, double xMulti, double yMulti,
                             bool mirrorX, bool mirrorY) {
    const auto tau = static_cast<float>(t);
    return place(pm.getX(tau), pm.getY(tau), xMulti, yMulti, mirrorX, mirrorY);
}

} // namespace zorv::matchview
