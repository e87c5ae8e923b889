#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The small pictures of the screens' controls and marks: tab and quick-menu icons (an outline
// and a filled form of each, white so the tab bar can tint them), ticks, crosses and arrows, the
// coloured corner marks of the card cells, coins, the match panel's goal kinds, the trade's
// moods, the squad rating's stars ("star_on", "star_half", "star_off") and the skill tree's arrow
// pieces and node hexagons ("skill_tree_hex_on", ..._archetype). Flat vector shapes, the same
// pixels for the same name and size, no text.
bool isUiIcon(const QString& name);
void paintUiIcon(QPainter& p, const QRectF& r, const QString& name);
QSize uiIconSize(const QString& name);
// True for the icons drawn white for a screen to colour (tabs, template marks, arrow pieces).
bool isTintableUiIcon(const QString& name);
// Every name this painter draws, sorted.
const QStringList& uiIconNames();

} // namespace zorv::art
