#include "matchview/keeperpicture.h"

#include "matchview/penaltykick.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace zorv::matchview {

namespace {

constexpr qreal kW = GoalkeeperPose::imageWidth;
constexpr qreal kH = GoalkeeperPose::imageHeight;
// The goal has the proportions of the goal scene (98 : 39), so the place grid, which covers all
// but a thin margin of the scene, lies inside its posts and under its bar.
constexpr qreal kGoalW = 980;
constexpr qreal kGoalH = 390;
constexpr qreal kGoalPost = 14;

QSizeF frameOf(const QString& name) {
    return name == QLatin1String("goal") ? QSizeF(kGoalW, kGoalH) : QSizeF(kW, kH);
}

void paintGoal(QPainter& p) {
    // The net is solid: nothing of the pitch behind the duel shows through it, so the only marks
    // inside the goal are the places' numbers and the lines between them.
    p.fillRect(QRectF(kGoalPost, kGoalPost, kGoalW - 2 * kGoalPost, kGoalH - kGoalPost),
               QColor(0xd9, 0xde, 0xe3));
    p.setPen(QPen(QColor(0xa9, 0xb2, 0xbb), 2));
    for (qreal x = 2 * kGoalPost; x < kGoalW - kGoalPost; x += 28)
        p.drawLine(QPointF(x, kGoalPost), QPointF(x, kGoalH));
    for (qreal y = 2 * kGoalPost; y < kGoalH; y += 28)
        p.drawLine(QPointF(kGoalPost, y), QPointF(kGoalW - kGoalPost, y));
    p.setPen(QPen(QColor(0xf4, 0xf6, 0xf8), kGoalPost, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPainterPath frame;
    const qreal half = kGoalPost / 2;
    frame.moveTo(half, kGoalH);
    frame.lineTo(half, half);
    frame.lineTo(kGoalW - half, half);
    frame.lineTo(kGoalW - half, kGoalH);
    p.drawPath(frame);
}

// A keeper figure: the body from the hips towards the shoulders, the far arm to the glove.
void paintKeeper(QPainter& p, const QColor& kit, QPointF hips, QPointF shoulders, QPointF glove,
                 QPointF otherGlove) {
    const QColor skin(0xe8, 0xb9, 0x8c);
    const QColor gloveColor(0xff, 0xe0, 0x3d);
    QPen limb(kit, 16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(limb);
    // Legs trail behind the hips, away from the shoulders.
    const QPointF back = hips - (shoulders - hips) * 0.9;
    p.drawLine(hips, back + QPointF(-10, 8));
    p.drawLine(hips, back + QPointF(10, -6));
    limb.setWidth(24);
    p.setPen(limb);
    p.drawLine(hips, shoulders);
    limb.setWidth(11);
    p.setPen(limb);
    p.drawLine(shoulders, glove);
    p.drawLine(shoulders, otherGlove);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    const QPointF head = shoulders + (shoulders - hips) * 0.35;
    p.drawEllipse(head, 11, 11);
    p.setBrush(gloveColor);
    p.drawEllipse(glove, 9, 9);
    p.drawEllipse(otherGlove, 8, 8);
}

void paintNamed(QPainter& p, const QString& name, const QColor& kit) {
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("goal")) {
        paintGoal(p);
        return;
    }
    if (name == QLatin1String("goal0")) {
        paintKeeper(p, kit, QPointF(kW / 2, kH * 0.62), QPointF(kW / 2, kH * 0.38),
                    QPointF(kW / 2 - 40, kH * 0.3), QPointF(kW / 2 + 40, kH * 0.3));
        return;
    }
    for (const GoalkeeperPose& pose : GoalkeeperPose::allPoses()) {
        if (pose.flip || pose.goalResId != name) continue;
        const QPointF glove(*pose.handX, *pose.handY);
        // The body leans from the picture's centre towards the glove.
        const QPointF centre(kW / 2, kH * 0.6);
        const QPointF towards = glove - centre;
        const qreal length = std::hypot(towards.x(), towards.y());
        const QPointF unit = length > 0 ? towards / length : QPointF(0, -1);
        const QPointF shoulders = glove - unit * std::min(60.0, length * 0.5);
        const QPointF hips = shoulders - unit * 55;
        const QPointF other = shoulders + QPointF(-unit.y(), unit.x()) * 28 + unit * 20;
        paintKeeper(p, kit, hips, shoulders, glove, other);
        return;
    }
}

} // namespace

KeeperPicture::KeeperPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void KeeperPicture::setName(const QString& name) {
    if (m_name == name) return;
    m_name = name;
    Q_EMIT nameChanged();
    update();
}

void KeeperPicture::setFlip(bool flip) {
    if (m_flip == flip) return;
    m_flip = flip;
    Q_EMIT nameChanged();
    update();
}

void KeeperPicture::setKit(const QColor& kit) {
    const QColor shown = kit.isValid() ? kit : defaultKit();
    if (m_kit == shown) return;
    m_kit = shown;
    Q_EMIT nameChanged();
    update();
}

void KeeperPicture::paint(QPainter* painter) {
    // The picture's own frame is stretched onto the item, so a pixel of the pose table lands at
    // the same fraction of the item.
    painter->save();
    if (m_flip) {
        painter->translate(width(), 0);
        painter->scale(-1, 1);
    }
    const QSizeF frame = frameOf(m_name);
    painter->scale(width() / frame.width(), height() / frame.height());
    paintNamed(*painter, m_name, m_kit);
    painter->restore();
}

double KeeperPicture::aspectOf(const QString& name) {
    const QSizeF frame = frameOf(name);
    return frame.width() / frame.height();
}

QImage KeeperPicture::render(const QString& name, QSize size, bool flip, const QColor& kit) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    if (flip) {
        p.translate(size.width(), 0);
        p.scale(-1, 1);
    }
    const QSizeF frame = frameOf(name);
    p.scale(size.width() / frame.width(), size.height() / frame.height());
    paintNamed(p, name, kit.isValid() ? kit : defaultKit());
    return img;
}

} // namespace zorv::matchview
