#pragma once

#include "matchview/penaltykick.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::matchview {

class MatchObservableObject;

// One interactive chance of a live match played as a penalty duel: the player picks a goal place
// as shooter (the chance is the own team's) or as keeper, the other place is drawn, and 2.0 s
// later the match takes the outcome. Built over the match screen's current chance.
class PenaltyObservableObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::matchview::MatchObservableObject* match READ match WRITE setMatch NOTIFY matchChanged)
    Q_PROPERTY(int chances READ chances NOTIFY matchChanged)
    Q_PROPERTY(bool myShot READ myShot NOTIFY matchChanged)
    Q_PROPERTY(bool penalty MEMBER m_penalty NOTIFY matchChanged)
    Q_PROPERTY(QString chanceText MEMBER m_chanceText NOTIFY matchChanged)
    Q_PROPERTY(double team1Attribute MEMBER m_team1Attribute NOTIFY matchChanged)
    Q_PROPERTY(double team2Attribute MEMBER m_team2Attribute NOTIFY matchChanged)
    Q_PROPERTY(QString ballImage MEMBER m_ballImage NOTIFY matchChanged)
    Q_PROPERTY(qint64 card1 MEMBER m_card1 NOTIFY matchChanged)
    Q_PROPERTY(qint64 card2 MEMBER m_card2 NOTIFY matchChanged)
    // The shirt of the keeper: the main colour of the kit of the side that does not shoot.
    Q_PROPERTY(QColor keeperKit READ keeperKit NOTIFY matchChanged)
    Q_PROPERTY(bool active READ active NOTIFY changed)
    Q_PROPERTY(bool showLines READ showLines NOTIFY changed)
    Q_PROPERTY(bool showBall READ showBall NOTIFY changed)
    Q_PROPERTY(bool ballKicked READ ballKicked NOTIFY changed)
    Q_PROPERTY(bool goal READ goal NOTIFY changed)
    Q_PROPERTY(int ballPlaceNum READ ballPlaceNum NOTIFY changed)
    // {goalResId, handX, handY, saveNum, verticalBias, flip}; empty before the dive.
    Q_PROPERTY(QVariantMap goalkeeperPose READ goalkeeperPose NOTIFY changed)

public:
    explicit PenaltyObservableObject(QObject* parent = nullptr);
    ~PenaltyObservableObject() override;

    MatchObservableObject* match() const { return m_match; }
    void setMatch(MatchObservableObject* match);

    Q_INVOKABLE void choosePlace(int place);
    Q_INVOKABLE int targetPlace(int place) const { return matchview::targetPlace(chances(), place); }

    int chances() const { return m_kick ? m_kick->chances() : 0; }
    bool myShot() const { return m_kick && m_kick->myShot(); }
    QColor keeperKit() const;
    // The main colour of a kit from its two stored words: its background's first colour.
    static QColor kitColour(qint64 data1, qint64 data2);
    bool active() const { return m_kick && m_kick->active(); }
    bool showLines() const { return !m_kick || m_kick->showLines(); }
    bool showBall() const { return m_kick && m_kick->showBall(); }
    bool ballKicked() const { return m_kick && m_kick->ballKicked(); }
    bool goal() const { return m_kick && m_kick->goal(); }
    int ballPlaceNum() const { return m_kick ? m_kick->ballPlaceNum() : 0; }
    QVariantMap goalkeeperPose() const;

Q_SIGNALS:
    void matchChanged();
    void changed();

private:
    QPointer<MatchObservableObject> m_match;
    std::unique_ptr<PenaltyKick> m_kick;
    bool m_penalty = false;
    QString m_chanceText;
    double m_team1Attribute = 0;
    double m_team2Attribute = 0;
    QString m_ballImage;
    qint64 m_card1 = 0;
    qint64 m_card2 = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::matchview
