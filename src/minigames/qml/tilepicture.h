#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::minigames {

// The 2048 tile pictures ("game_bronze_2" … "game_icon_32768"), drawn in code: a small card face in
// the colours of the tier its value pays, with the value on it. An unknown name draws nothing.
class TilePicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)

public:
    explicit TilePicture(QQuickItem* parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString& name);
    void paint(QPainter* painter) override;

    // The value a picture name shows (its last number), 0 for none.
    static qint64 valueOf(const QString& name);
    static QImage render(const QString& name, QSize size);

Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
};

// Tile2048.imageOf(value): the picture name of a tile value for the views.
class Tile2048Names : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Tile2048)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE QString imageOf(qint64 value) const;
};

} // namespace zorv::minigames
