#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace zorv::art {

// A club's badge: an outline, a division of the field in the club's two colours, a charge and
// an optional founding year. Never any letters, so a badge does not give the club away.
struct BadgeDesign {
    int shape = 0;    // shield, pointed shield, roundel, ring, diamond, crest, octagon, pennant, oval
    int division = 0; // plain, halves, stripes, hoops, sash, quarters, chevron, cross, saltire, chief,
                      // border, per bend
    int charge = 0;   // star, three stars, ball, tower, waves, crown, eagle, tree, anchor, bolt, key,
                      // sun, moon, lion
    QColor field;
    QColor second;
    QColor metal;       // the charge and the rim: gold, silver or black
    int metalSlot = 0;  // which of the two metals that stand out best on the field
    int year = 0;       // 0: none
    int kitPattern = 0; // the shirt the club's players wear (see portraitpainter.h)

    int index() const; // the design's place in the whole space, one per design
};

// Designs are handed out in a fixed scramble of the whole space, one per club of the catalogue
// in id order, so no two clubs share one; ids outside the catalogue draw from their hash.
BadgeDesign badgeDesign(qint64 clubId);
// How many designs there are.
int badgeDesignCount();

void paintBadge(QPainter& p, const QRectF& r, const BadgeDesign& design);
// The grey badge of no club (cards without real pictures, unknown clubs).
void paintNeutralBadge(QPainter& p, const QRectF& r);

// The outline of a shape, filling r (shared with the league logos and the menu tiles).
QPainterPath badgeOutline(const QRectF& r, int shape);
// One charge centred in r, in `colour` with a dark edge.
void paintCharge(QPainter& p, const QRectF& r, int charge, const QColor& colour);

} // namespace zorv::art
