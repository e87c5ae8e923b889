#pragma once

#include "matchview/matchobservableobject.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::matchview {

// The top-down pitch: grass in its pattern, the markings, both goals and the four corner flags.
// Without a match it draws the stadium the context gives now (the stadium editor's preview); a
// change of `stadiumRevision` repaints it.
class DotPitchItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* match READ match WRITE setMatch NOTIFY matchChanged)
    Q_PROPERTY(int stadiumRevision READ stadiumRevision WRITE setStadiumRevision NOTIFY matchChanged)
    // A look to draw instead (the stadium editor's): linesColor, goalsColor, flagColor (ARGB
    // numbers) and grassPattern; empty keeps the match's or the context's.
    Q_PROPERTY(QVariantMap stadiumLook READ stadiumLook WRITE setStadiumLook NOTIFY matchChanged)
public:
    explicit DotPitchItem(QQuickItem* parent = nullptr);
    MatchObservableObject* match() const { return m_match; }
    void setMatch(MatchObservableObject* match);
    int stadiumRevision() const { return m_revision; }
    void setStadiumRevision(int revision);
    QVariantMap stadiumLook() const { return m_look; }
    void setStadiumLook(const QVariantMap& look);
    void paint(QPainter* painter) override;
Q_SIGNALS:
    void matchChanged();

private:
    QPointer<MatchObservableObject> m_match;
    int m_revision = 0;
    QVariantMap m_look;
};

// The dots and the ball of the current move at the model's time t, in the unit square of the
// pitch's play area.
class DotSimulationItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* match READ match WRITE setMatch NOTIFY matchChanged)
public:
    explicit DotSimulationItem(QQuickItem* parent = nullptr);
    MatchObservableObject* match() const { return m_match; }
    void setMatch(MatchObservableObject* match);
    void paint(QPainter* painter) override;
Q_SIGNALS:
    void matchChanged();

private:
    QPointer<MatchObservableObject> m_match;
};

// The match's own icons (goal balls, cards, injury, substitution, goal kinds, tabs, the ball).
class MatchIconItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QColor tint MEMBER m_tint NOTIFY nameChanged)
public:
    explicit MatchIconItem(QQuickItem* parent = nullptr);
    QString name() const { return m_name; }
    void setName(const QString& name);
    void paint(QPainter* painter) override;
    // Whether a name has a drawing (an empty or unknown name draws nothing).
    Q_INVOKABLE static bool knows(const QString& name);
Q_SIGNALS:
    void nameChanged();

private:
    QString m_name;
    QColor m_tint = Qt::white;
};

} // namespace zorv::matchview
