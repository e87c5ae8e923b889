#pragma once

#include "tournaments/bracket.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::tournaments {

// The offline tournament for its screen: the bracket as drawable rows, the player's next match
// and, at the end, the placement.
class OfflineTournament : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList matches READ matches NOTIFY changed)
    Q_PROPERTY(QVariantMap finalMatch READ finalMatch NOTIFY changed)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)
public:
    explicit OfflineTournament(QObject* parent = nullptr);

    // A new run: new teams, new scores.
    Q_INVOKABLE void start();
    // Plays the player's next match with the bracket's score and moves the run on.
    Q_INVOKABLE void playNext();

    QVariantList matches() const;
    QVariantMap finalMatch() const;
    int currentRound() const { return m_run ? m_run->bracket().currentRound() : 0; }
    QString statusKey() const;
    QString opponentName() const;
    bool finished() const { return m_run && m_run->bracket().currentRound() == 4; }
    bool won() const { return finished() && m_run->bracket().finalPlacement() == 4; }
    QString lastResult() const { return m_lastResult; }

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<OfflineRun> m_run;
    QString m_lastResult;
};

} // namespace zorv::tournaments
