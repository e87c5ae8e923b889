#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

namespace zorv::art {

// The pictures of the home tiles: what each tile opens (a tactics board for drafts, two arrows for
// exchanges, a trophy for tournaments...), on a glossy disc of the feature's colour.
bool isTileIcon(const QString& name);
void paintTileIcon(QPainter& p, const QRectF& r, const QString& name);
const QStringList& tileIconNames();

} // namespace zorv::art
