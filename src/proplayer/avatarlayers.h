#pragma once

#include "proplayer/proplayer.h"

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::proplayer {

// One picture of the layered avatar, bottom to top. Sizes and centres are fractions of the canvas
// (width W, height H, drawn at 1 : 2.1); a full-canvas layer is fitted into the whole canvas.
struct AvatarLayer {
    QString image;
    std::optional<std::uint64_t> tint; // 0xAARRGGBB; the picture's shape drawn in this colour
    bool fullCanvas = false;
    double width = 0; // of W, or of H when widthFromHeight
    bool widthFromHeight = false;
    double centreX = 0; // of W
    double centreY = 0; // of H
    bool operator==(const AvatarLayer&) const = default;
};

// The avatar's layers. Whatever the words held, the result is drawable: a part the catalogue lacks,
// or one with fewer pictures than its layers use, is left out; a tinted part without a colour takes
// the first colour of its list; a position outside the list draws as a goalkeeper's.
std::vector<AvatarLayer> avatarLayers(const ProPlayer& player);
// The same as the avatar view takes them: maps of image, tint, fullCanvas, width,
// widthFromHeight, centreX and centreY.
QVariantList avatarLayerList(const ProPlayer& player);

} // namespace zorv::proplayer
