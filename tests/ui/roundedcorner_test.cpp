#include "ui/roundedcorner.h"

#include <gtest/gtest.h>

using zorv::ui::RoundedCorner;

namespace {

// Points just inside each corner of a 100 x 60 rectangle: inside a rounded corner they fall outside
// the shape, inside a square one they stay in.
bool cornerFilled(const QPainterPath& p, int corner) {
    const QPointF probes[] = {{1, 1}, {99, 1}, {1, 59}, {99, 59}};
    const int order[] = {RoundedCorner::TopLeft, RoundedCorner::TopRight, RoundedCorner::BottomLeft,
                         RoundedCorner::BottomRight};
    for (int i = 0; i < 4; ++i)
        if (order[i] == corner) return p.contains(probes[i]);
    return false;
}

TEST(RoundedCorner, RoundsOnlyTheChosenCorners) {
    const QRectF rect(0, 0, 100, 60);
    struct Case {
        int corners;
        bool tl, tr, bl, br; // filled (square) corners
    } cases[] = {
        {RoundedCorner::TopLeft | RoundedCorner::TopRight, false, false, true, true},
        {RoundedCorner::AllCorners, false, false, false, false},
        {0, true, true, true, true},
        {RoundedCorner::BottomRight, true, true, true, false},
    };
    for (const auto& c : cases) {
        const QPainterPath p = RoundedCorner::path(rect, 20, c.corners);
        EXPECT_EQ(cornerFilled(p, RoundedCorner::TopLeft), c.tl) << c.corners;
        EXPECT_EQ(cornerFilled(p, RoundedCorner::TopRight), c.tr) << c.corners;
        EXPECT_EQ(cornerFilled(p, RoundedCorner::BottomLeft), c.bl) << c.corners;
        EXPECT_EQ(cornerFilled(p, RoundedCorner::BottomRight), c.br) << c.corners;
        EXPECT_EQ(p.boundingRect(), rect);
        EXPECT_TRUE(p.contains(QPointF(50, 30)));
    }
    // All four corners trace the same outline as a rounded rectangle of that radius.
    QPainterPath reference;
    reference.addRoundedRect(rect, 20, 20);
    const QPainterPath all = RoundedCorner::path(rect, 20, RoundedCorner::AllCorners);
    for (double x = 0.5; x < 100; x += 3.3)
        for (double y = 0.5; y < 60; y += 3.1)
            EXPECT_EQ(all.contains(QPointF(x, y)), reference.contains(QPointF(x, y))) << x << "," << y;
    // A radius larger than the shape allows is held to half the shorter side.
    EXPECT_EQ(RoundedCorner::path(rect, 500, RoundedCorner::AllCorners).boundingRect(), rect);
}

} // namespace
