#pragma once

#include "tournaments/bracket.h"

#include "matchview/matchobservableobject.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::tournaments {

// The offline tournament for its screen: the bracket as drawable rows, the player's next match
// and, at the end, the placement.
class OfflineTournament : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QVariantList matches READ matches NOTIFY changed)
    Q_PROPERTY(QVariantMap finalMatch READ finalMatch NOTIFY changed)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY changed)
    Q_PROPERTY(QString statusKey READ statusKey NOTIFY changed)
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString lastResult READ lastResult NOTIFY changed)
    // The replay of the player's next match on the shared match screen, shown while matchStart.
    Q_PROPERTY(zorv::matchview::MatchSetup* matchSetup READ matchSetup NOTIFY changed)
    Q_PROPERTY(bool matchStart READ matchStart WRITE setMatchStart NOTIFY changed)
public:
    explicit OfflineTournament(QObject* parent = nullptr);

    // Made by the engine: the first run starts over the context found through it.
    void classBegin() override;
    void componentComplete() override {}

    // A new run: new teams, new scores.
    Q_INVOKABLE void start();
    // Builds the player's next match, two generated elevens replaying the bracket's score, and
    // opens the match screen on it.
    Q_INVOKABLE void playNext();
    // The end of the watched replay: the run moves on, once per match.
    Q_INVOKABLE void finishMatch();

    matchview::MatchSetup* matchSetup() const { return m_setup; }
    bool matchStart() const { return m_matchStart; }
    void setMatchStart(bool start);

    QVariantList matches() const;
    QVariantMap finalMatch() const;
    int currentRound() const { return m_run ? m_run->bracket().currentRound() : 0; }
    // The round while the run lasts; once it is over, how far the player got.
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
    QPointer<matchview::MatchSetup> m_setup;
    bool m_matchStart = false;
    bool m_replayDone = true;
};

} // namespace zorv::tournaments
