#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <array>
#include <vector>

namespace zorv::match {
class PositionManager;
}

namespace zorv::matchview {

// Turns a recorded move's dot numbering into the numbers shown for the squad that plays: the
// scorer's dot carries the scorer's number, removed players land on dots the move can do without
// (the pitch hides them), the goalkeeper keeps 1, every other dot gets one of the rest.
class FieldRenderer {
public:
    static constexpr float kPitchWidth = 440.0f;
    static constexpr float kPitchLength = 656.0f;
    static constexpr float kFramesPerSecond = 30.0f;

    // Eleven numbers in `startArray`'s order. A move without dot 1 is broken shipped data and
    // stops. Removed players beyond the move's unnecessary dots have no dot and stay undrawn; a
    // number that finds no free dot is dropped, and a dot left without a number gets the
    // smallest number from 2 not yet shown, so no dot is ever written twice.
    static std::vector<int> renderNumbers(const std::vector<int>& startArray,
                                          const std::vector<int>& unnecessary,
                                          const std::vector<int>& removed, int scorerNum, int assistantNum,
                                          int scorerNumber, int assistantNumber);
};

// Where the dots pitch draws things, all as fractions of the frames the views measure.
struct PitchGeometry {
    // The pitch inside a stadium frame of the given height: 440 wide to 656 long, centred.
    static QRectF pitchRect(QSizeF area, double height);
    // The stadium stand image around the pitch.
    static QRectF standRect(QSizeF area, double height);
    // The dots' unit square inside a pitch of size W x H: 0.9 W x 0.907 H, centred.
    static QRectF dotsRect(QSizeF pitch);
    // Centres of the four corner flags (top left, top right, bottom left, bottom right) and their
    // height, 4 % of the pitch.
    static std::array<QPointF, 4> flagCentres(QSizeF pitch);
    static double flagHeight(QSizeF pitch) { return 0.04 * pitch.height(); }

    static double outlineWidth(double dotsWidth) { return dotsWidth / 250.0; }
    static double numberFontSize(double dotsWidth) { return dotsWidth / 20.0; }
    static double dotDiameter(double dotsWidth) { return dotsWidth / 15.0; }
    // The ball grows with its height: at z = 0.01 it is twice its ground size.
    static double ballSide(double groundSide, float z) {
        return groundSide * (1.0 + 100.0 * static_cast<double>(z));
    }

    // A dot's centre at time t (seconds) in a frame of xMulti x yMulti.
    static QPointF place(const match::PositionManager& pm, double t, double xMulti, double yMulti,
                         bool mirrorX, bool mirrorY);
    static QPointF place(float x, float y, double xMulti, double yMulti, bool mirrorX, bool mirrorY);
};

} // namespace zorv::matchview
