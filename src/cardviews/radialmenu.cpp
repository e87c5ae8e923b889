/*
 * Holds the fixed sector list and finds the sector under a point by radius and angle, trying the
 * sectors in list order.
 */
#include "cardviews/radialmenu.h"

#include <cmath>
#include <numbers>

namespace zorv::cardviews {

std::vector<Wedge> makeStandardWedges() {
    const QString color = QStringLiteral("#f0141b1e");
    return {{0, 59, color, true},     {61, 119, color, true},   {121, 180, color, true},
            {180, 239, color, false}, {241, 299, color, false}, {301, 360, color, false}};
}

int wedgeAt(const std::vector<Wedge>& wedges, double width, double x, double y) {
    if (width <= 0) return -1;
    // At a width of 100 the band runs from 27 to 43. The point (50, 90) lies 35 below (50, 55),
    // the centre for sectors marked upper, at 90 degrees, so it hits sector 1.
    const double inner = 0.32 * width - 5;
    const double outer = 0.48 * width - 5;
    for (size_t i = 0; i < wedges.size(); ++i) {
        const Wedge& w = wedges[i];
        const double cx = width / 2;
        const double cy = width / 2 + (w.upper ? 5.0 : -5.0);
        const double dx = x - cx, dy = y - cy;
        const double r = std::hypot(dx, dy);
        if (r < inner || r > outer) continue;
        double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi;
        // atan2 gives -180 to 180, while the sectors count from 0 to 360.
        if (angle < 0) angle += 360.0;
        if (angle >= w.startAngle && angle <= w.endAngle) return static_cast<int>(i);
        // The last sector ends at 360, which atan2 reports as 0.
        if (w.endAngle >= 360.0 && angle == 0.0) return static_cast<int>(i);
    }
    return -1;
}

} // namespace zorv::cardviews
