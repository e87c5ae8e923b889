#pragma once

#include "customization/stadium.h"

#include <QColor>
#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::base {
class ScreenServices;
}

namespace zorv::customization {

// The stadium editor's state over the game's stadium settings (those its engine's screen services
// hold, else its own over the default ball): every setter stores at once, and `revision` counts the
// changes so the preview repaints.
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
    // Over the settings `services` holds at each use (null: none), else over settings of its own.
    // No default constructor: the engine would make the singleton with it and never call create.
    explicit CustomStadiumObservableObject(const base::ScreenServices* services, QObject* parent = nullptr);
    ~CustomStadiumObservableObject() override;
    static CustomStadiumObservableObject* create(QQmlEngine* engine, QJSEngine*);

    QColor linesColor() const { return QColor::fromRgba(QRgb(settings().linesColor())); }
    QColor goalsColor() const { return QColor::fromRgba(QRgb(settings().goalsColor())); }
    QColor flagColor() const { return QColor::fromRgba(QRgb(settings().flagColor())); }
    int tifoIndex() const { return settings().tifoIndex(); }
    QString tifo() const { return settings().tifo().resId; }
    QString ball() const { return settings().ball().images.value(0); }
    int grassIndex() const { return settings().grassIndex(); }
    QString grassPattern() const { return settings().grassPattern().resId; }
    int revision() const { return m_revision; }
    // The pitch preview's look, whatever stadium the match context holds.
    QVariantMap look() const;
    QStringList tifos() const;
    QStringList balls() const;
    QStringList grassPatterns() const;
    // The tifo and ball pictures need the real content: after a failed version check the editor
    // offers only the grass and the colours. Read when the editor is built.
    Q_INVOKABLE bool realImagesEnabled() const;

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

    StadiumSettings& settings() const;

    const base::ScreenServices* m_services;
    const std::unique_ptr<StadiumSettings> m_own;
    QString m_target;
    bool m_showColorDialog = false;
    int m_revision = 0;
};

} // namespace zorv::customization
