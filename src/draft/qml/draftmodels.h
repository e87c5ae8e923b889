#pragma once

// The observable objects the draft screens bind to. Views (.qml) are separate files; every rule
// lives in the core beside these.

#include "draft/draftchallenges.h"
#include "draft/draftpresenter.h"
#include "draft/draftstate.h"
#include "draft/draftsummary.h"
#include "squad/qml/squadmodel.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::draft {

class DraftContext;

// The draft menu: start or continue, the prize tables, the leaderboard.
class DraftMenuModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int draftState READ draftState NOTIFY changed)
    Q_PROPERTY(bool isDialogActive READ isDialogActive WRITE setDialogActive NOTIFY changed)
    Q_PROPERTY(bool showToastNoAuth READ showToastNoAuth WRITE setShowToastNoAuth NOTIFY changed)
public:
    explicit DraftMenuModel(QObject* parent = nullptr);
    // Made in C++ rather than by the engine: the context to read (null: the one the engine finds).
    void setContext(const DraftContext* context) { m_context = context; }
    int draftState() const;
    bool isDialogActive() const { return m_dialog; }
    void setDialogActive(bool v);
    bool showToastNoAuth() const { return m_toast; }
    void setShowToastNoAuth(bool v);

    // The draft tile. "dialog" when a draft exists (continue or new?), else a new draft is started
    // and "formation" is returned: open the draft screen on a fresh squad with the formation chooser.
    Q_INVOKABLE QString enterDraft();
    // "New draft" in the dialog: starts it, returns "formation".
    Q_INVOKABLE QString confirmNewDraft();
    // "Continue" in the dialog: "formation" when the draft was left before its formation was chosen,
    // "draft" while picking, "prizes" from the complete squad on.
    Q_INVOKABLE QString continueDraft();
    // The crown: shows the leaderboard when signed in (true); otherwise the toast and the sign-in.
    Q_INVOKABLE bool openLeaderboard();
    // Rows {img, name, prizes: [{kind, packCode, cardId}] x 3} for 0..4 wins.
    Q_INVOKABLE QVariantList rewards(bool isBot) const;

Q_SIGNALS:
    void changed();

private:
    const DraftContext& context() const;

    const DraftContext* m_context = nullptr;
    bool m_dialog = false;
    bool m_toast = false;
};

// A manager as the manager picker shows it: id, name, nation, league and card type.
QVariantMap managerView(const squad::SBManager& manager);

// One draft on the pitch: the offline draft or a draft challenge, behind the same calls. Cards are
// handed out as catalogue ids (CardFaces.card(id) gives their faces), managers as maps.
class DraftSession : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool started READ started NOTIFY changed)
    Q_PROPERTY(bool isChallenge READ isChallenge NOTIFY changed)
    Q_PROPERTY(int minDraftOverall READ minDraftOverall NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString squadCode READ squadCode NOTIFY changed)
    Q_PROPERTY(QString formation READ formation NOTIFY changed)
    // The challenge's reward as a reward view, for the reward screen.
    Q_PROPERTY(QVariantMap rewardItem READ rewardItem NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
public:
    explicit DraftSession(QObject* parent = nullptr);
    ~DraftSession() override;
    // Made in C++ rather than by the engine: the context to read (null: the one the engine finds).
    void setContext(const DraftContext* context) { m_context = context; }

    bool started() const { return m_presenter && m_presenter->hasDrawer(); }
    bool isChallenge() const { return m_level > 0; }
    int minDraftOverall() const;
    QString title() const;
    QString squadCode() const;
    QString formation() const { return m_formation; }
    QVariantMap rewardItem() const;
    bool finished() const { return m_finished; }

    // The offline draft on the squad saved under "draft". New: a fresh draft squad on "4-4-2" and
    // the formation chooser (returns true). Resumed: the saved squad and, on its formation, the
    // options stored with the draft (returns false).
    Q_INVOKABLE bool openOffline(zorv::squad::SquadModel* squad, bool newDraft);
    // A draft challenge of a level (1, 2) and position (0..9), on the squad saved for it and the
    // challenge's formation; false for an unknown one.
    Q_INVOKABLE bool openChallenge(zorv::squad::SquadModel* squad, int level, int position);
    // The formation chooser's choice: the squad moves to it and the draft is drawn.
    Q_INVOKABLE void chooseFormation(zorv::squad::SquadModel* squad, const QString& formation);

    Q_INVOKABLE QStringList drawFormations();
    // The formation is chosen (new draft) or the screen opens on a draft in progress.
    Q_INVOKABLE void startDraft(const QString& formation, bool newDraft);
    Q_INVOKABLE QVariantList captainIds();
    Q_INVOKABLE int captainPosition(int index);
    Q_INVOKABLE QVariantList optionIds(int slot);
    // {id, name, nationId, leagueId, cardType} x 5; ask once per opening of the chooser.
    Q_INVOKABLE QVariantList managers();

    // Puts one option in a squad slot (a captain at its slot); false when refused (another slot
    // holds the player) or the id is not on offer for the slot.
    Q_INVOKABLE bool pick(zorv::squad::SquadModel* squad, int slot, qint64 cardId);
    Q_INVOKABLE bool pickManager(zorv::squad::SquadModel* squad, qint64 managerId);

    // The draft score of the squad (rating with bench + chemistry capped at 33).
    Q_INVOKABLE int score(zorv::squad::SquadModel* squad) const;
    Q_INVOKABLE bool canFinish(zorv::squad::SquadModel* squad) const;
    // Offline: stage 2, the score to "BestDraft25", the finished-draft event, the interstitial.
    // Challenge: when the squad reaches the minimum, records the completion once and pays the
    // reward once. Returns whether it finished.
    Q_INVOKABLE bool finish(zorv::squad::SquadModel* squad);

    DraftPresenter* presenter() const { return m_presenter.get(); }

Q_SIGNALS:
    void changed();
    // A challenge was completed (the lists refresh).
    void challengeCompleted(int level, int position);

private:
    const DraftContext& context() const;

    const DraftContext* m_context = nullptr;
    std::unique_ptr<DraftPresenter> m_presenter;
    DraftChallengePtr m_challenge;
    int m_level = 0;
    int m_position = 0;
    QString m_formation;
    bool m_finished = false;
    std::vector<SBManagerPtr> m_lastManagers;
};

// The level list: one row per level.
class ChallengeLevelObservableObject : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    enum Role {
        LevelNumberRole = Qt::UserRole + 1,
        ChallengesToUnlockRole,
        ChallengesCompletedRole,
        AllChallengesRole,
        ProgressTextRole,
        ProgressRole,
        IsUnlockedRole,
        IsCompletedRole
    };
    explicit ChallengeLevelObservableObject(QObject* parent = nullptr);
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const std::vector<DBCLevelScore>& levelScores() const { return m_scores; }
    // Recomputes every level in place.
    Q_INVOKABLE void reload();
    Q_INVOKABLE bool isUnlocked(int levelNumber) const;

Q_SIGNALS:
    void countChanged();

private:
    std::vector<DBCLevelScore> m_scores;
};

// The ten challenges of one level.
class ChallengeObservableObject : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int levelNumber READ levelNumber WRITE setLevelNumber NOTIFY levelNumberChanged)
    Q_PROPERTY(zorv::draft::ChallengeLevelObservableObject* challengeLevelObservableObject MEMBER m_levels
                   NOTIFY levelNumberChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY levelNumberChanged)
public:
    enum Role {
        NameRole = Qt::UserRole + 1,
        TitleRole,
        NumberRole,
        OverallRole,
        FormationRole,
        CompletedRole,
        SquadNameRole,
        RewardRole
    };
    explicit ChallengeObservableObject(QObject* parent = nullptr);
    // Made in C++ rather than by the engine: the context to read (null: the one the engine finds).
    void setContext(const DraftContext* context) { m_context = context; }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    int levelNumber() const { return m_level; }
    void setLevelNumber(int level);
    const std::vector<DBCChallengeScore>& challengeScores() const { return m_scores; }

    // Records a completion: stored, achievements checked, the row marked, the levels reloaded. A
    // completion already stored (DraftSession stores its own) is only shown.
    Q_INVOKABLE void completeChallenge(int level, int position);

Q_SIGNALS:
    void levelNumberChanged();

private:
    const DraftContext& context() const;

    const DraftContext* m_context = nullptr;
    int m_level = 0;
    QPointer<ChallengeLevelObservableObject> m_levels;
    std::vector<DBCChallengeScore> m_scores;
};

// The summary of a finished draft, built once from the squad.
class DraftSummaryObject : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squad WRITE setSquad NOTIFY changed)
    Q_PROPERTY(int chemistry READ chemistry NOTIFY changed)
    Q_PROPERTY(int rating READ rating NOTIFY changed)
    Q_PROPERTY(int score READ score NOTIFY changed)
    Q_PROPERTY(int defenderRating READ defenderRating NOTIFY changed)
    Q_PROPERTY(int midfielderRating READ midfielderRating NOTIFY changed)
    Q_PROPERTY(int strikerRating READ strikerRating NOTIFY changed)
    // {image, name, count} x 3: left, centre, right (entries may be missing).
    Q_PROPERTY(QVariantList links READ links NOTIFY changed)
    // Catalogue ids of the best attacker, midfielder and defender (0 when a line is empty).
    Q_PROPERTY(qint64 cardLeft READ cardLeft NOTIFY changed)
    Q_PROPERTY(qint64 cardCenter READ cardCenter NOTIFY changed)
    Q_PROPERTY(qint64 cardRight READ cardRight NOTIFY changed)
public:
    explicit DraftSummaryObject(QObject* parent = nullptr);
    // Made in C++ rather than by the engine: the context to read (null: the one the engine finds).
    void setContext(const DraftContext* context) { m_context = context; }
    squad::SquadModel* squad() const { return m_squad; }
    void setSquad(squad::SquadModel* squad);
    int chemistry() const { return m_model.chemistry.value_or(0); }
    int rating() const { return m_model.rating.value_or(0); }
    int score() const { return m_model.score(); }
    int defenderRating() const { return m_model.defenderRating.value_or(0); }
    int midfielderRating() const { return m_model.midfielderRating.value_or(0); }
    int strikerRating() const { return m_model.strikerRating.value_or(0); }
    QVariantList links() const;
    qint64 cardLeft() const { return m_model.cardLeft ? m_model.cardLeft->id : 0; }
    qint64 cardCenter() const { return m_model.cardCenter ? m_model.cardCenter->id : 0; }
    qint64 cardRight() const { return m_model.cardRight ? m_model.cardRight->id : 0; }

Q_SIGNALS:
    void changed();

private:
    const DraftContext& context() const;

    const DraftContext* m_context = nullptr;
    QPointer<squad::SquadModel> m_squad;
    DraftSummaryModel m_model;
};

} // namespace zorv::draft
