#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The masks of the kit and badge designer: single-colour alpha pictures that register on one
// canvas per family (shirts 916:1273, collars 378:270, badges square), so layers stacked in the same
// box line up. Outlines ("kit_obwodka", "collarN_obw") and the sponsor logos keep their own colours.
bool isKitMask(const QString& name);
bool isBadgeMask(const QString& name);
void paintKitMask(QPainter& p, const QRectF& r, const QString& name);
void paintBadgeMask(QPainter& p, const QRectF& r, const QString& name);
const QStringList& kitMaskNames();
const QStringList& badgeMaskNames();

} // namespace zorv::art
