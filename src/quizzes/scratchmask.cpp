/*
 * Paints a square scratch cover whose transparency follows a logo picture. The setters only store
 * a name, signal it and request a repaint; paint then builds the picture anew through cover at the
 * screen's pixel size.
 */
#include "quizzes/scratchmask.h"

#include "art/artpainter.h"

#include <QPainter>
#include <QQuickWindow>
#include <QRegularExpression>

#include <cmath>

namespace zorv::quizzes {

namespace {

// The painted covers; any other name (a foreign table entry) falls back to the first one.
QString coverName(const QString& mask) {
    // Accepts exactly one digit, so "scratch10" also gets the fallback.
    static const QRegularExpression painted(QStringLiteral("^scratch[0-9]$"));
    return painted.match(mask).hasMatch() ? mask : QStringLiteral("scratch0");
}

} // namespace

LogoScratchMask::LogoScratchMask(QQuickItem* parent)
    : QQuickPaintedItem(parent) {}

void LogoScratchMask::setLogo(const QString& logo) {
    if (logo == m_logo) return;
    m_logo = logo;
    Q_EMIT logoChanged();
    update();
}

void LogoScratchMask::setMask(const QString& mask) {
    if (mask == m_mask) return;
    m_mask = mask;
    Q_EMIT maskChanged();
    update();
}

QImage LogoScratchMask::cover(const QString& logo, const QString& mask, int side) {
    if (side <= 0) return {};
    const QSize size(side, side);
    QImage out = art::ArtPainter::shared()
                     .image(coverName(mask), size)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (out.isNull()) return out;
    // Without a logo there is no outline to cut to: nothing is covered.
    if (logo.isEmpty()) {
        out.fill(Qt::transparent);
        return out;
    }
    QPainter p(&out);
    // Multiplies the cover's alpha by the logo's: under a logo alpha of 0 an opaque cover
    // vanishes, under 128 it becomes 128. This is why the cover was converted to a format with
    // alpha.
    p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    p.drawImage(QRect(QPoint(0, 0), size), art::ArtPainter::shared().image(logo, size));
    return out;
}

void LogoScratchMask::paint(QPainter* painter) {
    const qreal side = std::min(width(), height());
    if (side <= 0) return;
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Rounds up so the picture has no fewer pixels than the area it fills: 33.3 units at ratio 1.5
    // give 49.95, hence 50.
    const QImage img = cover(m_logo, m_mask, static_cast<int>(std::ceil(side * ratio)));
    if (img.isNull()) return;
    painter->drawImage(QRectF((width() - side) / 2, (height() - side) / 2, side, side), img);
}

} // namespace zorv::quizzes
