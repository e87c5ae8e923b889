#include "minigames/qml/tilepicture.h"

#include "minigames/game2048/draw2048service.h"

#include "art/artpainter.h"

#include <QPainter>

namespace zorv::minigames {

TilePicture::TilePicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void TilePicture::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

qint64 TilePicture::valueOf(const QString& name) {
    // "game_icon_8192_optimus_91" shows 8192: the value is the number right after the tier words.
    for (const QString& part : name.split(QLatin1Char('_'))) {
        bool ok = false;
        const qint64 v = part.toLongLong(&ok);
        if (ok && v >= 2 && (v & (v - 1)) == 0 && tileImageName(v) == name) return v;
    }
    return 0;
}

void TilePicture::paint(QPainter* painter) {
    // A value without a picture (past the last tier) shows nothing, never the art's placeholder.
    if (!art::ArtPainter::knowsName(m_name)) return;
    painter->setRenderHint(QPainter::Antialiasing);
    art::ArtPainter::paintOn(*painter, QRectF(0, 0, width(), height()), m_name);
}

QImage TilePicture::render(const QString& name, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    if (!art::ArtPainter::knowsName(name)) return img;
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    art::ArtPainter::paintOn(p, QRectF(QPointF(0, 0), QSizeF(size)), name);
    return img;
}

QString Tile2048Names::imageOf(qint64 value) const {
    return tileImageName(value);
}

} // namespace zorv::minigames
