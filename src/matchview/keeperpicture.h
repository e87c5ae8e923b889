#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::matchview {

// The penalty duel's pictures, drawn in code in the 367 x 246 keeper frame: "goal" (the goal with
// its net), "goal0" (the standing keeper) and the dives "goal1" … "goal7", each drawn with its
// catching glove at the pixel its pose names, so a saved ball lands in the hand.
class KeeperPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool flip READ flip WRITE setFlip NOTIFY nameChanged)

public:
    explicit KeeperPicture(QQuickItem* parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString& name);
    bool flip() const { return m_flip; }
    void setFlip(bool flip);
    void paint(QPainter* painter) override;

    static QImage render(const QString& name, QSize size, bool flip = false);

Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
    bool m_flip = false;
};

} // namespace zorv::matchview
