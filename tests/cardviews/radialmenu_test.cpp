/*
 * Probes the ring menu's hit test: a point on the frame goes in, and the index of the wedge under
 * it, or -1, comes out. Most points are built from an angle and a radius, so the expected sectors
 * can be read off in degrees.
 */
#include "cardviews/radialmenu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace zorv::cardviews {
namespace {

TEST(RadialMenu, EachBandReportsItsSectorAndGapsCentreAndOutsideReportNone) {
    const auto wedges = makeStandardWedges();
    ASSERT_EQ(wedges.size(), 6u);
    const double w = 375; // frame 375 x 385, bands 115..175 around (187.5, 192.5) / (187.5, 182.5)
    // With y growing downwards, 90 degrees points down: {90, 145, true} becomes x 187.5 and y
    // 192.5 + 145 = 337.5.
    auto at = [&](double degrees, double radius, bool upper) {
        const double a = degrees * std::numbers::pi / 180;
        const double cy = w / 2 + (upper ? 5 : -5);
        return wedgeAt(wedges, w, w / 2 + radius * std::cos(a), cy + radius * std::sin(a));
    };
    struct Case {
        double degrees, radius;
        bool upperCentre;
        int expected;
    };
    // Radii 116 and 174 lie just inside the band of 115 to 175, 114 and 176 just outside.
    for (const Case& c : std::vector<Case>{{30, 145, true, 0},
                                           {90, 145, true, 1},
                                           {150, 145, true, 2},
                                           {210, 145, false, 3},
                                           {270, 145, false, 4},
                                           {330, 145, false, 5},
                                           {2, 116, true, 0},
                                           {358, 174, false, 5},
                                           {60, 145, true, -1},   // the 2-degree gap between 0 and 1
                                           {240, 145, false, -1}, // between 3 and 4
                                           {90, 114, true, -1},   // on the card
                                           {90, 176, true, -1}})  // outside the ring
        EXPECT_EQ(at(c.degrees, c.radius, c.upperCentre), c.expected) << c.degrees << " at " << c.radius;
    // The strip between the two halves at 3 and 9 o'clock belongs to neither.
    EXPECT_EQ(wedgeAt(wedges, w, 30, w / 2), -1);
    // Both points are about 157.5 from the centre, well inside the band's radii, so only their
    // angle keeps them out.
    EXPECT_EQ(wedgeAt(wedges, w, w - 30, w / 2), -1);
    for (const auto& wedge : wedges)
        EXPECT_EQ(wedge.color, "#f0141b1e");
}

} // namespace
} // namespace zorv::cardviews
