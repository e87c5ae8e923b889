#pragma once

#include "art/artcatalogue.h"

#include <QFont>
#include <QPainter>
#include <QRectF>

namespace zorv::art {

// The face the screens print with, at a pixel size.
QFont gameFont(qreal pixelSize);

// A pack's wrapper: a foil of its kind's colour and pattern, an emblem (the flag on nation packs)
// and the pack's display name. A name the catalogue does not list gets the foil without a title:
// the wrapper never prints the image's own name.
void paintPack(QPainter& p, const QRectF& r, const QString& name);
// What the catalogue says of a wrapper name, or nullptr.
const ArtCatalogue::PackArt* packArt(const QString& name);

} // namespace zorv::art
