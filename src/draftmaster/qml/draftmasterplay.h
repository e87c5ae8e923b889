#pragma once

#include "draft/draftpresenter.h"
#include "draftmasterobservabledata.h"
#include "draftmodels.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace zorv::draftmaster {

// The play screen's state: the wait for an opponent, the opponent-found dialog, the draft and the
// score view, and the two delays between them. The delays belong to the screen: they stop when it
// goes away, and so does the search.
class DraftMasterPlay : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::draftmaster::DraftMasterObservableData* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(int screenNum READ screenNum NOTIFY changed)
    Q_PROPERTY(int maxSecondsWaiting READ maxSecondsWaiting NOTIFY changed)

public:
    static constexpr int kStartDelayMs = 1000;
    static constexpr int kDialogMs = 3000;
    static inline const QString kUpgradeText = QStringLiteral("Update the app to play Draft Master");

    explicit DraftMasterPlay(QObject* parent = nullptr);
    ~DraftMasterPlay() override;
    // Made in C++ rather than by the engine: the draft context to use (null: the one the engine
    // finds).
    void setContext(const draft::DraftContext* context) { m_context = context; }

    DraftMasterObservableData* model() const { return m_model; }
    void setModel(DraftMasterObservableData* model);
    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    QString message() const { return m_message; }
    int screenNum() const { return m_screenNum; }
    int maxSecondsWaiting() const { return m_maxSecondsWaiting; }
    bool pending() const { return m_startTimer.isActive() || m_dialogTimer.isActive(); }

    // The screen came on: matchmaking starts a second later (not again once it has ended).
    Q_INVOKABLE void appear();
    // The opponent-found dialog came on: the draft starts three seconds later.
    Q_INVOKABLE void opponentShown();
    // The draft pitch handed its squad over after `seconds`.
    Q_INVOKABLE void draftFinished(int seconds);
    // The screen went away: the delays stop, the idle timer is back on and the search ends.
    Q_INVOKABLE void disappear();
    // The first delay's end: the idle timer goes off and the player is queued.
    void startMatchmaking();

Q_SIGNALS:
    void changed();

private:
    void setIdleTimerDisabled(bool disabled);

    const draft::DraftContext* m_context = nullptr;
    QPointer<DraftMasterObservableData> m_model;
    bool m_inProgress = true;
    QString m_error;
    QString m_message;
    int m_screenNum = 0;
    int m_maxSecondsWaiting = 0;
    bool m_gone = false;
    QTimer m_startTimer;
    QTimer m_dialogTimer;
};

// The draft pitch of a ranked match: the shared offer through the fixed-offer presenter, picks and
// previews on the match's squad, and the one hand-over of the squad to the model, whichever of
// finish, time-up or leaving comes first.
class DraftMasterPitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::draftmaster::DraftMasterObservableData* model READ model WRITE setModel NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad CONSTANT)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(bool draftFinished READ draftFinished NOTIFY changed)
    Q_PROPERTY(bool canFinish READ canFinish NOTIFY changed)

public:
    explicit DraftMasterPitch(QObject* parent = nullptr);
    // Made in C++ rather than by the engine: the draft context to use (null: the one the engine
    // finds).
    void setContext(const draft::DraftContext* context) { m_context = context; }

    DraftMasterObservableData* model() const { return m_model; }
    void setModel(DraftMasterObservableData* model);
    squad::SquadModel* squad() { return &m_squad; }
    bool ready() const { return m_presenter != nullptr; }
    bool draftFinished() const { return m_draftFinished; }
    bool canFinish() const;

    Q_INVOKABLE QVariantList optionIds(int slot) const;
    Q_INVOKABLE QVariantList managers();
    Q_INVOKABLE bool pick(int slot, qint64 cardId);
    Q_INVOKABLE bool pickManager(qint64 managerId);
    // A card of the open picker shown on the pitch; ending the preview puts back what the slot held.
    Q_INVOKABLE void preview(int slot, qint64 cardId);
    Q_INVOKABLE void previewEnded();
    // The finish button (`seconds` drafted); false when the squad was handed over before.
    Q_INVOKABLE bool finish(int seconds);
    // The clock ran out: the squad goes as it is, with the whole clock.
    Q_INVOKABLE bool timeUp();
    // The pitch went away mid-draft: the squad goes with the seconds so far, nobody is told.
    Q_INVOKABLE bool disappear(int seconds);

Q_SIGNALS:
    void changed();
    // To the play screen: the draft ended after `seconds` (not sent when the pitch went away).
    void finished(int seconds);

private:
    bool handOver(int seconds);
    cards::CardPtr option(int slot, qint64 cardId) const;

    const draft::DraftContext* m_context = nullptr;
    QPointer<DraftMasterObservableData> m_model;
    std::unique_ptr<draft::DraftMasterPresenter> m_presenter;
    std::vector<squad::SBManagerPtr> m_managers;
    squad::SquadModel m_squad{this}; // a child, so it finds the squad context through this screen
    bool m_draftFinished = false;
    int m_previewSlot = -1;
    squad::SBCardImplPtr m_previewEarlier;
};

} // namespace zorv::draftmaster
