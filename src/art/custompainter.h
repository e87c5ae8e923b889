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
// The stadium's grass pattern masks ("pustak" is the blank one) and the supporters' banners.
bool isGrassPattern(const QString& name);
bool isTifo(const QString& name);
void paintGrassPattern(QPainter& p, const QRectF& r, const QString& name);
void paintTifo(QPainter& p, const QRectF& r, const QString& name);
const QStringList& grassPatternNames();
const QStringList& tifoNames();
const QStringList& badgeMaskNames();

} // namespace zorv::art
