#pragma once

#include "matchview/matchobservableobject.h"

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace zorv::matchview {

// The look of the top-down pitch, for the art's pictures the pitch stacks ("field", the grass
// pattern, "grass_lines", "goals", the corner flags' "flag" and "pole"): each colour as the six hex
// digits of a picture's tint and its opacity. Without a match it reads the stadium the context
// gives now (the stadium editor's preview); a change of `stadiumRevision` reads it again.
class DotPitchLook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* match READ match WRITE setMatch NOTIFY changed)
    Q_PROPERTY(int stadiumRevision READ stadiumRevision WRITE setStadiumRevision NOTIFY changed)
    // A look to show instead (the stadium editor's): linesColor, goalsColor, flagColor (ARGB
    // numbers) and grassPattern; empty keeps the match's or the context's.
    Q_PROPERTY(QVariantMap stadiumLook READ stadiumLook WRITE setStadiumLook NOTIFY changed)
    Q_PROPERTY(QString linesTint READ linesTint NOTIFY changed)
    Q_PROPERTY(double linesOpacity READ linesOpacity NOTIFY changed)
    Q_PROPERTY(QString goalsTint READ goalsTint NOTIFY changed)
    Q_PROPERTY(double goalsOpacity READ goalsOpacity NOTIFY changed)
    Q_PROPERTY(QString flagTint READ flagTint NOTIFY changed)
    Q_PROPERTY(double flagOpacity READ flagOpacity NOTIFY changed)
    // The grass pattern's mask, drawn in the second grass tone; empty or "pustak" draws none.
    Q_PROPERTY(QString grassPattern READ grassPattern NOTIFY changed)
    Q_PROPERTY(QString stripeTint READ stripeTint NOTIFY changed)
public:
    explicit DotPitchLook(QObject* parent = nullptr);
    MatchObservableObject* match() const { return m_match; }
    void setMatch(MatchObservableObject* match);
    int stadiumRevision() const { return m_revision; }
    void setStadiumRevision(int revision);
    QVariantMap stadiumLook() const { return m_look; }
    void setStadiumLook(const QVariantMap& look);

    QString linesTint() const { return tintOf(look().linesColor); }
    double linesOpacity() const { return opacityOf(look().linesColor); }
    QString goalsTint() const { return tintOf(look().goalsColor); }
    double goalsOpacity() const { return opacityOf(look().goalsColor); }
    QString flagTint() const { return tintOf(look().flagColor); }
    double flagOpacity() const { return opacityOf(look().flagColor); }
    QString grassPattern() const { return look().grassPattern; }
    QString stripeTint() const { return tintOf(look().grassStripeColor); }

    // "rrggbb" of a packed ARGB colour, and its alpha as an opacity.
    static QString tintOf(std::uint32_t argb);
    static double opacityOf(std::uint32_t argb) { return double((argb >> 24) & 0xff) / 255.0; }

Q_SIGNALS:
    void changed();

private:
    StadiumLook look() const;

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

} // namespace zorv::matchview
