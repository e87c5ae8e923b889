#pragma once

#include "customization/stadium.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zorv::customization {

// The stadium editor's state over the shared settings: every setter stores at once, and
// `revision` counts the changes so the preview repaints.
class CustomStadiumObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor linesColor READ linesColor NOTIFY changed)
    Q_PROPERTY(QColor goalsColor READ goalsColor NOTIFY changed)
    Q_PROPERTY(QColor flagColor READ flagColor NOTIFY changed)
    Q_PROPERTY(int tifoIndex READ tifoIndex NOTIFY changed)
    Q_PROPERTY(QString tifo READ tifo NOTIFY changed)
    Q_PROPERTY(QString ball READ ball NOTIFY changed)
    Q_PROPERTY(int grassIndex READ grassIndex NOTIFY changed)
    Q_PROPERTY(QString grassPattern READ grassPattern NOTIFY changed)
    Q_PROPERTY(int revision READ revision NOTIFY changed)
    Q_PROPERTY(QVariantMap look READ look NOTIFY changed)
    Q_PROPERTY(QStringList tifos READ tifos CONSTANT)
    Q_PROPERTY(QStringList balls READ balls CONSTANT)
    Q_PROPERTY(QStringList grassPatterns READ grassPatterns CONSTANT)
    Q_PROPERTY(bool showColorDailog MEMBER m_showColorDialog NOTIFY showColorDailogChanged)

public:
    explicit CustomStadiumObservableObject(QObject* parent = nullptr);
    static CustomStadiumObservableObject* create(QQmlEngine*, QJSEngine*);

    QColor linesColor() const { return QColor::fromRgba(QRgb(m_settings.linesColor())); }
    QColor goalsColor() const { return QColor::fromRgba(QRgb(m_settings.goalsColor())); }
    QColor flagColor() const { return QColor::fromRgba(QRgb(m_settings.flagColor())); }
    int tifoIndex() const { return m_settings.tifoIndex(); }
    QString tifo() const { return m_settings.tifo().resId; }
    QString ball() const { return m_settings.ball().images.value(0); }
    int grassIndex() const { return m_settings.grassIndex(); }
    QString grassPattern() const { return m_settings.grassPattern().resId; }
    int revision() const { return m_revision; }
    // The pitch preview's look, whatever stadium the match context holds.
    QVariantMap look() const;
    QStringList tifos() const;
    QStringList balls() const;
    QStringList grassPatterns() const;

    Q_INVOKABLE void setTifo(int position);
    Q_INVOKABLE void setBall(int position);
    Q_INVOKABLE void setGrassPattern(int position);
    // The dialog cycle: a chooser arms "lines", "goals" or "flags"; the dialog's colour goes there.
    Q_INVOKABLE void armColor(const QString& target);
    Q_INVOKABLE void chooseColor(const QColor& color);

Q_SIGNALS:
    void changed();
    void showColorDailogChanged();

private:
    void bump();

    StadiumSettings& m_settings;
    QString m_target;
    bool m_showColorDialog = false;
    int m_revision = 0;
};

} // namespace zorv::customization
