#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zorv::quizzes {

// The scratch cover of an unsolved logo, cut to the logo's own outline: the strokes show only where
// the badge is painted, so the cover never spills onto the background around the badge. Both
// pictures are fitted into the item, centred, keeping their proportions.
class LogoScratchMask : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString logo READ logo WRITE setLogo NOTIFY logoChanged)
    Q_PROPERTY(QString mask READ mask WRITE setMask NOTIFY maskChanged)
public:
    explicit LogoScratchMask(QQuickItem* parent = nullptr);

    QString logo() const { return m_logo; }
    void setLogo(const QString& logo);
    QString mask() const { return m_mask; }
    void setMask(const QString& mask);

    void paint(QPainter* painter) override;
    // The cover at `side` pixels square: the mask's pixels kept only where the logo has paint.
    static QImage cover(const QString& logo, const QString& mask, int side);

Q_SIGNALS:
    void logoChanged();
    void maskChanged();

private:
    QString m_logo;
    QString m_mask;
};

} // namespace zorv::quizzes
