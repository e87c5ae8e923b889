#pragma once

#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::ui {

// One picture of a kit or badge drawing: the mask `image` fitted into `box` with its aspect kept,
// filled with `tint` (drawn in its own colours when there is none), mirrored left to right about
// the box's centre, and cut to `clip`. Layers are listed bottom first.
struct DrawLayer {
    QString image;
    std::optional<std::uint64_t> tint;
    QRectF box;
    bool mirrored = false;
    std::optional<QRectF> clip;
};

// The shape of each mask family, as width:height of the canvas the masks register on.
double maskAspect(const QString& image);

// A catalogue part's layers in `box`: the first image at the bottom takes the last used colour, the
// top one colour 0. A colour list shorter than the images gives white to the layers it misses.
std::vector<DrawLayer> partLayers(const QStringList& images, const std::vector<std::uint64_t>& colors,
                                  const QRectF& box);

// A badge in the square (left, top, width W): the shape untouched, the pattern scaled by
// scale × 0.8 / 50 about the centre, moved by (x, y) / 100 × W and clipped to the square. A missing
// part or an unknown name draws the kind's first catalogue part.
std::vector<DrawLayer> badgeLayers(const CustomBadge& badge, QPointF topLeft, double width);

struct KitLook {
    std::uint64_t defaultBackgroundColor = 0xFFFFFFFF;
    std::uint64_t defaultPrimaryCollarColor = 0xFFFFFFFF;
    std::uint64_t defaultSecondaryCollarColor = 0xFFFFFFFF;
    std::int64_t clubId = 0;
    bool realBadges = true;
    std::optional<CustomBadge> customBadge;
};

// A whole kit in a w × h rectangle: body, patterns, outline, sponsor, badge and collar.
std::vector<DrawLayer> kitLayers(const CustomKit& kit, QSizeF size, const KitLook& look = {});

} // namespace zorv::ui
