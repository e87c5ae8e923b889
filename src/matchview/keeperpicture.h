#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::matchview {

// The penalty duel's pictures, drawn in code: "goal" (the goal with its net) in the goal scene's
// 98 : 39 frame, and in the 367 x 246 keeper frame "goal0" (the standing keeper) and the dives
// "goal1" … "goal7", each drawn with its catching glove at the pixel its pose names, so a saved
// ball lands in the hand.
class KeeperPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool flip READ flip WRITE setFlip NOTIFY nameChanged)
    // The keeper's shirt: the main colour of the kit of the side he keeps goal for.
    Q_PROPERTY(QColor kit READ kit WRITE setKit NOTIFY nameChanged)

public:
    explicit KeeperPicture(QQuickItem* parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool flip() const { return m_flip; }
    void setFlip(bool flip);
    QColor kit() const { return m_kit; }
    void setKit(const QColor& kit);
    void paint(QPainter* painter) override;
    // Width to height of the picture's own frame: 98 : 39 for "goal", 367 : 246 for the keepers.
    Q_INVOKABLE static double aspectOf(const QString& name);

    // The green of a side without a kit of its own.
    static QColor defaultKit() { return QColor(0x1b, 0xb3, 0x4a); }
    static QImage render(const QString& name, QSize size, bool flip = false,
                         const QColor& kit = defaultKit());

Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
    bool m_flip = false;
    QColor m_kit = defaultKit();
};

} // namespace zorv::matchview
