#include "art/flagpainter.h"

#include <QColor>
#include <QPainterPath>
#include <QStringList>

namespace zorv::art {

namespace {

QColor colour(const QString& code) {
    if (code.startsWith(QLatin1Char('#'))) return QColor(code);
    if (code.size() != 1) return {};
    switch (code.at(0).toLatin1()) {
    case 'R':
        return QColor(0xce, 0x11, 0x26);
    case 'W':
        return QColor(0xff, 0xff, 0xff);
    case 'B':
        return QColor(0x00, 0x52, 0xb4);
    case 'N':
        return QColor(0x01, 0x21, 0x69);
    case 'G':
        return QColor(0x00, 0x9a, 0x44);
    case 'Y':
        return QColor(0xfc, 0xd1, 0x16);
    case 'K':
        return QColor(0x10, 0x10, 0x10);
    case 'O':
        return QColor(0xff, 0x82, 0x00);
    case 'L':
        return QColor(0x75, 0xaa, 0xdb);
    case 'M':
        return QColor(0x8a, 0x15, 0x38);
    case 'D':
        return QColor(0x00, 0x6a, 0x35);
    default:
        return {};
    }
}

struct Parsed {
    QString layout;
    QList<QColor> colours;
};

bool parse(const QString& description, Parsed& out) {
    const int colon = description.indexOf(QLatin1Char(':'));
    if (colon <= 0) return false;
    out.layout = description.left(colon);
    for (const QString& c : description.mid(colon + 1).split(QLatin1Char(','))) {
        QColor q = colour(c.trimmed());
        if (!q.isValid()) return false;
        out.colours.append(q);
    }
    static const QStringList layouts = {"h",     "v",   "nordic", "cross", "saltire", "disc",
                                        "hdisc", "tri", "canton", "diag",  "split",   "ensign"};
    static const QList<int> minimum = {1, 1, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3};
    const int i = layouts.indexOf(out.layout);
    return i >= 0 && out.colours.size() >= minimum[i];
}

void stripes(QPainter& p, const QRectF& r, const QList<QColor>& cs, bool horizontal) {
    const int n = int(cs.size());
    for (int i = 0; i < n; ++i) {
        QRectF s = horizontal ? QRectF(r.x(), r.y() + r.height() * i / n, r.width(), r.height() / n + 0.5)
                              : QRectF(r.x() + r.width() * i / n, r.y(), r.width() / n + 0.5, r.height());
        p.fillRect(s, cs[i]);
    }
}

} // namespace

bool isValidFlag(const QString& description) {
    Parsed parsed;
    return parse(description, parsed);
}

bool paintFlag(QPainter& p, const QRectF& r, const QString& description) {
    Parsed f;
    if (!parse(description, f)) return false;
    const auto& c = f.colours;
    const qreal w = r.width(), h = r.height();
    p.save();
    p.setPen(Qt::NoPen);
    if (f.layout == "h") {
        stripes(p, r, c, true);
    } else if (f.layout == "v") {
        stripes(p, r, c, false);
    } else if (f.layout == "nordic") {
        p.fillRect(r, c[0]);
        const qreal t = h * 0.2, x = r.x() + w * 0.3;
        p.fillRect(QRectF(x, r.y(), t, h), c[1]);
        p.fillRect(QRectF(r.x(), r.y() + (h - t) / 2, w, t), c[1]);
        if (c.size() > 2) {
            const qreal u = t * 0.5;
            p.fillRect(QRectF(x + (t - u) / 2, r.y(), u, h), c[2]);
            p.fillRect(QRectF(r.x(), r.y() + (h - u) / 2, w, u), c[2]);
        }
    } else if (f.layout == "cross") {
        p.fillRect(r, c[0]);
        const qreal t = h * 0.22;
        p.fillRect(QRectF(r.x() + (w - t) / 2, r.y(), t, h), c[1]);
        p.fillRect(QRectF(r.x(), r.y() + (h - t) / 2, w, t), c[1]);
    } else if (f.layout == "saltire") {
        p.fillRect(r, c[0]);
        QPen pen(c[1], h * 0.18);
        p.setPen(pen);
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
    } else if (f.layout == "disc") {
        p.fillRect(r, c[0]);
        p.setBrush(c[1]);
        p.drawEllipse(r.center(), h * 0.3, h * 0.3);
    } else if (f.layout == "hdisc") {
        stripes(p, r, c.mid(0, c.size() - 1), true);
        p.setBrush(c.last());
        p.drawEllipse(r.center(), h * 0.14, h * 0.14);
    } else if (f.layout == "tri") {
        stripes(p, r, c.mid(0, c.size() - 1), true);
        QPainterPath tri;
        tri.moveTo(r.topLeft());
        tri.lineTo(r.x() + w * 0.4, r.center().y());
        tri.lineTo(r.bottomLeft());
        tri.closeSubpath();
        p.fillPath(tri, c.last());
    } else if (f.layout == "canton") {
        for (int i = 0; i < 7; ++i)
            p.fillRect(QRectF(r.x(), r.y() + h * i / 7, w, h / 7 + 0.5), c[i % 2]);
        p.fillRect(QRectF(r.x(), r.y(), w * 0.45, h * 4 / 7), c[2]);
    } else if (f.layout == "split") { // field with a disc split into two halves
        p.fillRect(r, c[0]);
        const QRectF d(r.center().x() - h * 0.27, r.center().y() - h * 0.27, h * 0.54, h * 0.54);
        p.setBrush(c[1]);
        p.drawPie(d, 0, 180 * 16);
        p.setBrush(c[2]);
        p.drawPie(d, 180 * 16, 180 * 16);
    } else if (f.layout == "ensign") { // field, crossed canton, a star below it
        p.fillRect(r, c[0]);
        const QRectF k(r.x(), r.y(), w / 2, h / 2);
        p.save();
        p.setClipRect(k);
        p.setPen(QPen(c[1], h * 0.1));
        p.drawLine(k.topLeft(), k.bottomRight());
        p.drawLine(k.bottomLeft(), k.topRight());
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(k.x() + k.width() * 0.42, k.y(), k.width() * 0.16, k.height()), c[1]);
        p.fillRect(QRectF(k.x(), k.y() + k.height() * 0.38, k.width(), k.height() * 0.24), c[1]);
        p.fillRect(QRectF(k.x() + k.width() * 0.45, k.y(), k.width() * 0.1, k.height()), c[2]);
        p.fillRect(QRectF(k.x(), k.y() + k.height() * 0.42, k.width(), k.height() * 0.16), c[2]);
        p.restore();
        p.setBrush(c[1]);
        p.drawEllipse(QPointF(r.x() + w * 0.25, r.y() + h * 0.75), h * 0.09, h * 0.09);
        p.drawEllipse(QPointF(r.x() + w * 0.75, r.y() + h * 0.5), h * 0.06, h * 0.06);
    } else if (f.layout == "diag") {
        p.fillRect(r, c[0]);
        QPainterPath half;
        half.moveTo(r.topRight());
        half.lineTo(r.bottomRight());
        half.lineTo(r.bottomLeft());
        half.closeSubpath();
        p.fillPath(half, c[1]);
    }
    p.restore();
    return true;
}

QList<QColor> flagColours(const QString& description) {
    Parsed parsed;
    return parse(description, parsed) ? parsed.colours : QList<QColor>{};
}

} // namespace zorv::art
