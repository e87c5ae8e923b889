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
// lower half of a disc), ensign (field, canton cross colours), swiss (field, short cross), quarters
// (first and fourth quarter, second and third, cross), serrate (toothed hoist band, field), x4
// (top and bottom, hoist and fly, cut by the diagonals), rays (field, rays and sun), starcanton
// (eleven stripes of two colours, a square canton, its star). Charges
// follow, each "|<kind>:<colour>[@<place>]": star, stars2, stars3, stars5, starring, disc, ring,
// crescent, sun, leaf, shield, chequy, cross, quad, triangle, temple, script, crown, flower or
// frame, at the centre (c, the default), the hoist (l), the fly (r), the top (t) or the canton
// (tl). Colours are single letters (R W B N G Y K O L M D) or #rrggbb. Returns false for a
// description it cannot read.
bool paintFlag(QPainter& p, const QRectF& r, const QString& description);
bool isValidFlag(const QString& description);
// The colours a description names, in order; empty for a description it cannot read. National
// shirts take their colours from here.
QList<QColor> flagColours(const QString& description);

} // namespace zorv::art
