/*
 * Turns a kit or badge into a flat list of image layers, each with a box, an optional tint and
 * sometimes a clip, ordered from bottom to top. Nothing is painted here; the order of the list is
 * what puts one layer over another. kitLayers works inside a canvas of the given size and calls
 * badgeLayers for a custom badge, which in turn uses partLayers to match images with colours.
 * Absent or unknown parts are either skipped or replaced by a default.
 */
#include "ui/customdrawing.h"

namespace zorv::ui {

namespace {

constexpr std::uint64_t kWhite = 0xFFFFFFFF;

const KitPart* kitCataloguePart(const KitPartOnMyKit* p) {
    return p ? p->kitPart() : nullptr;
}

// Covers both an absent part and one with too few colours.
std::uint64_t colorOr(const KitPartOnMyKit* p, std::size_t i, std::uint64_t fallback) {
    return p && i < p->colors.size() ? p->colors[i] : fallback;
}

// Works image by image, so a collar entry with fewer than three images takes the rest from the
// default collar.
QString imageOr(const KitPart* entry, int i, const QString& fallback) {
    return entry && i < entry->images.size() ? entry->images[i] : fallback;
}

} // namespace

// Width divided by height, so a height is a width divided by this: a club image 34 wide becomes 34
// / (80/96) = 40.8 high. Names that match no prefix and are not in the square list get the shirt's
// proportions, so a new image of another shape needs its own case.
double maskAspect(const QString& image) {
    if (image.startsWith(QLatin1String("collar"))) return 378.0 / 270.0;
    if (image.startsWith(QLatin1String("badge_"))) return 1.0;
    if (image.startsWith(QLatin1String("club_"))) return 80.0 / 96.0;
    if (image.startsWith(QLatin1String("grass_"))) return 440.0 / 656.0; // the pitch
    static const QStringList square = {"about_menu", "fut_champions_menu", "splash", "insta_icon",
                                       "doge_sponsor"};
    if (square.contains(image)) return 1.0;
    return 916.0 / 1273.0; // the shirt canvas: body, outline and the pattern masks
}

std::vector<DrawLayer> partLayers(const QStringList& images, const std::vector<std::uint64_t>& colors,
                                  const QRectF& box) {
    std::vector<DrawLayer> out;
    const int n = int(images.size());
    for (int i = 0; i < n; ++i) {
        // Colours run from the top down while images run from the bottom up. With three images,
        // image 0 takes colour 2 and image 2 takes colour 0.
        const std::size_t c = std::size_t(n - 1 - i);
        out.push_back({images[i], c < colors.size() ? colors[c] : kWhite, box});
    }
    return out;
}

std::vector<DrawLayer> badgeLayers(const CustomBadge& badge, QPointF topLeft, double w) {
    const CustomBadgeDao& dao = CustomBadgeDao::shared();
    const QRectF square(topLeft, QSizeF(w, w));
    // An unknown name gets the first part of its kind but keeps the colours set on the badge,
    // unlike the collar in kitLayers, which drops them.
    auto entryOf = [&](BadgePartType type, const BadgePartOnMyBadge* p) {
        const BadgePart* e = p ? p->badgePart() : nullptr;
        return e ? e : dao.partAt(0, type);
    };
    const BadgePartOnMyBadge* shape = badge.part(BadgePartType::SHAPE);
    const BadgePartOnMyBadge* pattern = badge.part(BadgePartType::PATTERN);
    const std::vector<std::uint64_t> none;

    std::vector<DrawLayer> out =
        partLayers(entryOf(BadgePartType::SHAPE, shape)->images, shape ? shape->colors : none, square);

    const BadgePartOnMyBadge placed = pattern ? *pattern : BadgePartOnMyBadge{};
    // The default scale of 50 makes the emblem 0.8 of the badge's width, and 100 makes it 1.6,
    // wider than the badge itself.
    const double s = placed.scale * 0.8 / 50.0;
    // Offsets are hundredths of the badge's width, so x = 25 on a badge 200 wide moves the emblem
    // 50 to the right, and the look is the same at every size.
    const QPointF centre = square.center() + QPointF(placed.x / 100.0 * w, placed.y / 100.0 * w);
    const QRectF box(centre.x() - s * w / 2, centre.y() - s * w / 2, s * w, s * w);
    for (DrawLayer layer : partLayers(entryOf(BadgePartType::PATTERN, pattern)->images,
                                      pattern ? pattern->colors : none, box)) {
        layer.mirrored = placed.flipped;
        // Large or shifted emblems can reach past the badge, so their layers are limited to its
        // square, not to their own box.
        layer.clip = square;
        out.push_back(std::move(layer));
    }
    return out;
}

std::vector<DrawLayer> kitLayers(const CustomKit& kit, QSizeF size, const KitLook& look) {
    const double w = size.width();
    const double h = size.height();
    const QRectF all(0, 0, w, h);
    std::vector<DrawLayer> out;

    const KitPartOnMyKit* background = kit.part(KitPartType::BACKGROUND);
    out.push_back(
        {QStringLiteral("kit_background"), colorOr(background, 0, look.defaultBackgroundColor), all});
    for (KitPartType type : {KitPartType::PATTERN, KitPartType::PATTERN2, KitPartType::PATTERN3}) {
        const KitPartOnMyKit* p = kit.part(type);
        const KitPart* entry = kitCataloguePart(p);
        if (!entry || entry->images.isEmpty()) continue;
        out.push_back({entry->images.front(), colorOr(p, 0, kWhite), all});
    }
    // Comes after the patterns, which fill the whole canvas and would otherwise cover it. It has
    // no tint, so it keeps its own colours.
    out.push_back({QStringLiteral("kit_obwodka"), std::nullopt, all});
    if (const KitPart* sponsor = kitCataloguePart(kit.part(KitPartType::SPONSOR));
        sponsor && !sponsor->images.isEmpty()) {
        const double sw = 0.54 * w;
        const double sh = sw / maskAspect(sponsor->images.front());
        out.push_back({sponsor->images.front(), std::nullopt, QRectF((w - sw) / 2, (h - sh) / 2, sw, sh)});
    }

    // On a 200 by 300 canvas the badge centre is (140, 96). Custom and club badges share it, so
    // switching between them does not move the badge.
    const QPointF badgeCentre(w / 2 + 0.2 * w, h / 2 - 0.18 * h);
    if (look.customBadge) {
        const double bw = std::min(0.17 * w, 0.17 * h);
        for (DrawLayer& layer : badgeLayers(*look.customBadge, badgeCentre - QPointF(bw / 2, bw / 2), bw))
            out.push_back(std::move(layer));
    } else {
        // With real badges off, each club gets the image club_0.
        const QString club = QStringLiteral("club_%1").arg(look.realBadges ? look.clubId : 0);
        const double bw = 0.17 * w;
        const double bh = bw / maskAspect(club);
        out.push_back(
            {club, std::nullopt, QRectF(badgeCentre.x() - bw / 2, badgeCentre.y() - bh / 2, bw, bh)});
    }

    // Added last, so the collar lies over everything else. Its colours run in image order, 0
    // inside and 1 outside, the reverse of partLayers.
    const KitPartOnMyKit* collar = kit.part(KitPartType::COLLAR);
    const KitPart* collarEntry = kitCataloguePart(collar);
    const double cw = 0.41226 * w;
    const QRectF collarBox((w - cw) / 2, 0, cw, cw * 270.0 / 378.0);
    // Colours come from the part only when its catalogue entry is known, so a foreign name draws
    // the default collar in the default colours instead of a gap.
    const KitPartOnMyKit* known = collarEntry ? collar : nullptr;
    out.push_back({imageOr(collarEntry, 0, QStringLiteral("collar1_inside")),
                   colorOr(known, 0, look.defaultPrimaryCollarColor), collarBox});
    out.push_back({imageOr(collarEntry, 1, QStringLiteral("collar1_outside")),
                   colorOr(known, 1, look.defaultSecondaryCollarColor), collarBox});
    out.push_back({imageOr(collarEntry, 2, QStringLiteral("collar1_obw")), std::nullopt, collarBox});
    return out;
}

} // namespace zorv::ui
