#include "menus/menupicture.h"

#include "art/artpainter.h"

#include <QPainter>

namespace zorv::menus {

namespace {

// Every menu picture is the art's, by the name the screen gives: a name the art has no picture for
// shows the art's placeholder, and the art logs it, so a gap is seen and never passes for a picture.
// A tint recolours the picture's opaque parts (the tab icons are white masks, inked when chosen).
void paintNamed(QPainter& p, const QRectF& r, const QString& name, bool stretch, const QColor& tint) {
    if (name.isEmpty() || r.isEmpty()) return;
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSizeF fit = art::ArtPainter::naturalSize(name);
    if (!stretch)
        fit.scale(r.size(), Qt::KeepAspectRatio);
    else
        fit = r.size();
    const QRectF target(r.center().x() - fit.width() / 2, r.center().y() - fit.height() / 2, fit.width(),
                        fit.height());
    QImage img = art::ArtPainter::shared().image(name, target.size().toSize().expandedTo(QSize(1, 1)));
    if (tint.isValid() && !img.isNull()) {
        img = img.convertToFormat(QImage::Format_ARGB32_Premultiplied); // a copy: the cache keeps it white
        QPainter ink(&img);
        ink.setCompositionMode(QPainter::CompositionMode_SourceIn);
        ink.fillRect(img.rect(), tint);
    }
    p.drawImage(target, img);
}

} // namespace

MenuPicture::MenuPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void MenuPicture::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void MenuPicture::setStretch(bool stretch) {
    if (m_stretch == stretch) return;
    m_stretch = stretch;
    Q_EMIT stretchChanged();
    update();
}

void MenuPicture::setTint(const QColor& tint) {
    if (m_tint == tint) return;
    m_tint = tint;
    Q_EMIT tintChanged();
    update();
}

void MenuPicture::paint(QPainter* painter) {
    paintNamed(*painter, QRectF(0, 0, width(), height()), m_name, m_stretch, m_tint);
}

QImage MenuPicture::render(const QString& name, QSize size, const QColor& tint) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintNamed(p, QRectF(QPointF(0, 0), QSizeF(size)), name, false, tint);
    return img;
}

} // namespace zorv::menus
