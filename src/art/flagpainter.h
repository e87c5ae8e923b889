#pragma once

#include <QColor>
#include <QList>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace zorv::art {

// Paints a flag from its description: "<layout>:<colour>,<colour>,...". Layouts: h (horizontal
// stripes), v (vertical stripes), nordic (field, cross[, inner cross]), cross (field, centred
// cross), saltire, disc (field, disc), hdisc (stripes, disc), tri (stripes, hoist triangle),
// canton (two alternating stripe colours, canton), diag (two halves), split (field, upper and
// lower half of a disc), ensign (field, canton cross colours). Colours are single letters
// (R W B N G Y K O L M D) or #rrggbb. Returns false for a description it cannot read.
bool paintFlag(QPainter& p, const QRectF& r, const QString& description);
bool isValidFlag(const QString& description);
// The colours a description names, in order; empty for a description it cannot read. National
// shirts take their colours from here.
QList<QColor> flagColours(const QString& description);

} // namespace zorv::art
