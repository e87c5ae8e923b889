#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The league-phase cup's pictures: its night-sky background, the star ball of its matches and the
// gold one of its final, the winner's and runner-up's trophies, the top scorer's boot and the
// panel's statistics switch.
bool isCupImage(const QString& name);
void paintCupImage(QPainter& p, const QRectF& r, const QString& name);
QSize cupImageSize(const QString& name);
const QStringList& cupImageNames();

} // namespace zorv::art
