/*
 * Draws custom kits, badges and part cells by stacking tinted masks. The kit and cell views turn
 * their properties into a list of layers for LayerPainter::paint, while the badge view goes
 * through renderBadge, which keeps whole badges. The masks come from the QML engine that
 * LayerMasks::of finds for the item. layerImage and renderBadge share one cache behind one mutex,
 * which must not be held while calling code that locks it again.
 */
#include "ui/customartitems.h"

#include <QCache>
#include <QMutex>
#include <QQmlEngine>
#include <QtMath>

#include <typeinfo>

namespace zorv::ui {

namespace {

// What an engine without art draws: no masks, so every layer is a filled box.
class NoMasks final : public LayerMasks {
public:
    QImage mask(const QString&, QSize) const override { return {}; }
};

// Masks of one kind paint a name alike (the art provider of every engine paints the same art), so
// the cache tells them apart by their kind alone and stays shared across engines.
QString kindOf(const LayerMasks& masks) {
    return QString::fromLatin1(typeid(masks).name());
}

QMutex& cacheMutex() {
    static QMutex m;
    return m;
}

// Hold cacheMutex() for every access, lookups included, because QCache::object also changes the
// order of recent use.
QCache<QString, QImage>& tintCache() {
    static QCache<QString, QImage> cache(32 * 1024); // cost in KiB
    return cache;
}

QColor toColor(std::uint64_t argb) {
    return QColor::fromRgba(static_cast<QRgb>(argb & 0xFFFFFFFFu));
}

// Gives the largest centred rectangle of the given width-to-height ratio inside the box. A 100 by
// 50 box with aspect 1 first tries 100 by 100, which is too high, and ends as 50 by 50 at x offset
// 25.
QRectF fitted(const QRectF& box, double aspect) {
    if (box.width() <= 0 || box.height() <= 0 || aspect <= 0) return {};
    double w = box.width();
    double h = w / aspect;
    if (h > box.height()) {
        h = box.height();
        w = h * aspect;
    }
    return QRectF(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
}

} // namespace

// Climbs the parents until one has a QML engine. An engine whose art provider is absent or is no
// LayerMasks gives the static empty masks, as does an item without an engine, so callers get a
// usable reference either way.
const LayerMasks& LayerMasks::of(const QObject* item) {
    static const NoMasks none;
    for (; item; item = item->parent())
        if (const QQmlEngine* engine = qmlEngine(item)) {
            const auto* masks = dynamic_cast<const LayerMasks*>(engine->imageProvider(QStringLiteral("art")));
            return masks ? *masks : none;
        }
    return none;
}

// Drops whole badges as well as single layers, since both live in this cache. Images already
// handed out are copies and stay valid.
void LayerPainter::clearCache() {
    QMutexLocker lock(&cacheMutex());
    tintCache().clear();
}

QImage LayerPainter::layerImage(const LayerMasks& masks, const QString& name, QSize size,
                                std::optional<std::uint64_t> argb) {
    // The null image returned here makes paint() skip the layer.
    if (size.isEmpty() || size.width() > 4096 || size.height() > 4096) return {};
    const QString key = kindOf(masks) + QLatin1Char(':') + name + QLatin1Char('@') +
                        QString::number(size.width()) + QLatin1Char('x') + QString::number(size.height()) +
                        QLatin1Char('#') +
                        (argb ? QString::number(*argb & 0xFFFFFFFFu, 16) : QStringLiteral("own"));
    // The lock is held from lookup to insertion, so two threads do not render the same layer
    // twice. The mutex is not recursive: mask() must not call back into this function.
    QMutexLocker lock(&cacheMutex());
    // Copied while locked, because a later insertion may evict and delete the cached object. The
    // copy shares its pixels, so it is cheap.
    if (QImage* hit = tintCache().object(key)) return *hit;
    QImage mask = masks.mask(name, size);
    if (mask.size() != size) mask = mask.isNull() ? QImage() : mask.scaled(size);
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return {};
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        if (mask.isNull())
            p.fillRect(out.rect(), Qt::white);
        else
            p.drawImage(0, 0, mask);
        if (argb) {
            // The colour takes the mask's alpha exactly: a single-colour layer, not a colourised copy.
            p.setCompositionMode(QPainter::CompositionMode_SourceIn);
            p.fillRect(out.rect(), toColor(*argb));
        }
    }
    // The cache owns the new image. A 256 by 256 layer costs 256 KiB, so 128 of them fill it; an
    // image above the whole budget is deleted at once, which is why out is returned instead of the
    // cached pointer.
    tintCache().insert(key, new QImage(out), qMax<qsizetype>(1, out.sizeInBytes() / 1024));
    return out;
}

void LayerPainter::paint(QPainter& p, const LayerMasks& masks, const std::vector<DrawLayer>& layers) {
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const DrawLayer& layer : layers) {
        const QRectF r = fitted(layer.box, maskAspect(layer.image));
        if (r.isEmpty()) continue;
        // Rounding up gives whole pixels for a fractional rectangle; drawImage below scales the
        // result back to the exact size.
        const QImage img =
            layerImage(masks, layer.image, QSize(qCeil(r.width()), qCeil(r.height())), layer.tint);
        if (img.isNull()) continue;
        p.save();
        // Set before the mirroring, so the clip rectangle is read in unmirrored coordinates.
        if (layer.clip) p.setClipRect(*layer.clip);
        if (layer.mirrored) {
            // Maps x to twice the centre minus x: for a layer from 10 to 30, the edge at 10 lands
            // on 30 and the layer stays in place.
            p.translate(r.center().x() * 2, 0);
            p.scale(-1, 1);
        }
        p.drawImage(r, img);
        p.restore();
    }
}

QImage LayerPainter::renderBadge(const LayerMasks& masks, const CustomBadge& badge, int px) {
    if (px <= 0 || px > 4096) return {};
    // Lists and leaderboards draw the same badges again and again: whole badges are kept by
    // everything that changes their look.
    QString key = kindOf(masks) + QStringLiteral(":badge@") + QString::number(px);
    for (const auto& [type, part] : badge.badgePartsOnMyBadge) {
        key += QLatin1Char('|') + part.badgePartName;
        for (std::uint64_t c : part.colors)
            key += QLatin1Char(',') + QString::number(c & 0xFFFFFFFFu, 16);
        // Placement enters the key for patterns alone. If badgeLayers comes to use it for another
        // part type, the key must include it there too, or differently placed badges would share
        // one image.
        if (type == BadgePartType::PATTERN)
            key += QStringLiteral(";%1;%2;%3;%4").arg(part.x).arg(part.y).arg(part.scale).arg(part.flipped);
    }
    {
        // Released before painting, because paint() reaches layerImage, which takes the same
        // mutex. Two threads may therefore draw the same badge, and the later insertion replaces
        // the earlier one.
        QMutexLocker lock(&cacheMutex());
        if (QImage* hit = tintCache().object(key)) return *hit;
    }
    QImage out(px, px, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        QPainter p(&out);
        paint(p, masks, badgeLayers(badge, QPointF(0, 0), px));
    }
    QMutexLocker lock(&cacheMutex());
    tintCache().insert(key, new QImage(out), qMax<qsizetype>(1, out.sizeInBytes() / 1024));
    return out;
}

// The finished kit is not cached, but its layers are, through layerImage.
QImage LayerPainter::renderKit(const LayerMasks& masks, const CustomKit& kit, QSize size,
                               const KitLook& look) {
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    paint(p, masks, kitLayers(kit, QSizeF(size), look));
    return out;
}

CustomKitView::CustomKitView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &CustomKitView::lookChanged, this, [this] { update(); });
}

void CustomKitView::paint(QPainter* painter) {
    KitLook look;
    look.clubId = m_clubId;
    look.realBadges = m_realBadges;
    if (m_hasBadge) look.customBadge = CustomBadgeHelper::makeBadge(m_badge1, m_badge2, m_badge3);
    // With m_clubKit set, the kit words come from the current kit source and the item's own
    // m_data1 and m_data2 are ignored.
    const SerializedCustomKit words =
        m_clubKit ? CurrentKitSource::of(this).current() : SerializedCustomKit{m_data1, m_data2};
    const CustomKit kit(0, CustomKit::decodeParts(words.data1, words.data2));
    LayerPainter::paint(*painter, LayerMasks::of(this), kitLayers(kit, QSizeF(width(), height()), look));
}

CustomBadgeView::CustomBadgeView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &CustomBadgeView::lookChanged, this, [this] { update(); });
}

void CustomBadgeView::paint(QPainter* painter) {
    // The badge is a centred square on the shorter side: in a 100 by 60 item it is 60 wide and
    // starts at x 20.
    const double w = qMin(width(), height());
    const int px = qCeil(w);
    if (px <= 0) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(QRectF((width() - w) / 2, (height() - w) / 2, w, w),
                       LayerPainter::renderBadge(LayerMasks::of(this),
                                                 CustomBadgeHelper::makeBadge(m_badge1, m_badge2, m_badge3),
                                                 px));
}

CustomPartCellView::CustomPartCellView(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    connect(this, &CustomPartCellView::lookChanged, this, [this] { update(); });
}

// Looks the name up as a badge part first, then as grass by its prefix, then as a kit part. An
// unknown name gives no layers, so the cell stays blank.
std::vector<DrawLayer> CustomPartCellView::cellLayers(const QString& partName,
                                                      const std::vector<std::uint64_t>& colors, QSizeF size) {
    const QRectF all(QPointF(0, 0), size);
    if (const BadgePart* badgePart = CustomBadgeDao::shared().partByName(partName))
        return partLayers(badgePart->images, colors, all);
    // A colour missing from the list counts as opaque white, so a short list never reads out of
    // range.
    auto color = [&](std::size_t i) { return i < colors.size() ? colors[i] : std::uint64_t(0xFFFFFFFF); };
    if (partName.startsWith(QLatin1String("grass_"))) return {{partName, color(0), all}};
    const KitPart* kitPart = CustomKitDao::shared().partByName(partName);
    if (!kitPart || kitPart->images.isEmpty()) return {};
    switch (kitPart->kitPartType) {
    case KitPartType::SPONSOR:
        return {{kitPart->images.front(), std::nullopt, all}};
    case KitPartType::COLLAR: {
        std::vector<DrawLayer> out;
        // The first two images take colours 0 and 1, the third keeps its own, and further images
        // are not drawn.
        for (int i = 0; i < kitPart->images.size() && i < 3; ++i)
            out.push_back({kitPart->images[i], i < 2 ? std::optional(color(i)) : std::nullopt, all});
        return out;
    }
    case KitPartType::BACKGROUND:
        return {{QStringLiteral("kit_background"), color(0), all},
                {QStringLiteral("kit_obwodka"), std::nullopt, all}};
    default: // a pattern on a shirt: colour 0 the shirt, colour 1 the pattern
        return {{QStringLiteral("kit_background"), color(0), all},
                {kitPart->images.front(), color(1), all},
                {QStringLiteral("kit_obwodka"), std::nullopt, all}};
    }
}

void CustomPartCellView::paint(QPainter* painter) {
    std::vector<std::uint64_t> colors;
    // Opaque colours exceed a signed 32-bit int, hence the 64-bit read. The mask also accepts the
    // signed form: -1 becomes 0xFFFFFFFF.
    for (const QVariant& v : m_colors)
        colors.push_back(static_cast<std::uint64_t>(v.toLongLong()) & 0xFFFFFFFFu);
    LayerPainter::paint(*painter, LayerMasks::of(this),
                        cellLayers(m_partName, colors, QSizeF(width(), height())));
}

} // namespace zorv::ui
