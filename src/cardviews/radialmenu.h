#pragma once

#include <QString>

#include <vector>

namespace zorv::cardviews {

// One arc sector of the radial action menu; angles in degrees from 3 o'clock, clockwise on screen.
struct Wedge {
    double startAngle = 0;
    double endAngle = 0;
    QString color;
    bool upper = false; // the lower half on screen: its arc centre sits 5 points lower
};

// The six sectors every detail screen uses; a sector's index is its place in the list.
std::vector<Wedge> makeStandardWedges();

// The sector whose stroked band holds the point (x, y) of a menu framed `width` wide and
// `width` + 10 high, or -1 for a gap, the centre, or outside the ring.
int wedgeAt(const std::vector<Wedge>& wedges, double width, double x, double y);

} // namespace zorv::cardviews
