#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::menus {

// A menu picture drawn by name from the art's catalogue: backgrounds, tab icons, tile pictures. A
// name the art lacks shows the art's placeholder (and is logged). Scaled to fit, keeping its aspect
// ratio, unless `stretch` is set; with a `tint`, its opaque parts take that colour.
class MenuPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch NOTIFY stretchChanged)
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY tintChanged)

public:
    explicit MenuPicture(QQuickItem* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);
    QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);

    void paint(QPainter* painter) override;

    // The picture alone, for tests and tools.
    static QImage render(const QString& name, QSize size, const QColor& tint = {});

Q_SIGNALS:
    void nameChanged();
    void stretchChanged();
    void tintChanged();

private:
    QString m_name;
    bool m_stretch = false;
    QColor m_tint; // none: the picture keeps its own colours
};

} // namespace zorv::menus
