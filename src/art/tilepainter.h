#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The 2048 board's tile pictures, "game_bronze_2" up to "game_icon_32768": a small card face in the
// colours of the tier its value pays, with the value on it.
bool isGameTile(const QString& name);
void paintGameTile(QPainter& p, const QRectF& r, const QString& name);
const QStringList& gameTileNames();

} // namespace zorv::art
