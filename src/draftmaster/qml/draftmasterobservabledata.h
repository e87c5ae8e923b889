#pragma once

#include "draftmaster/firestoredraftmasterdao.h"
#include "squad/qml/squadmodel.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace zorv::draft {
class DraftContext;
}

namespace zorv::draftmaster {

// What the mode borrows from the composition root beside the draft's context: the season
// objectives' report of a finished match. Its unit hands them to the screens
// (base::ScreenServices); a screen whose engine has none (tests, the screenshot tool) reports
// nothing and makes its dao itself.
struct DraftMasterHooks {
    std::function<void(std::int64_t points)> matchFinished;
    // The dao of a new model; unset: the cloud's own link over the draft context's catalogue.
    std::function<std::unique_ptr<FirestoreDraftMasterDao>()> makeDao;

    // The hooks a screen object finds through its engine; unwired, none (no report, the cloud's dao).
    static const DraftMasterHooks& of(const QObject* screenObject);
};

// One side of a match as the result card shows it.
struct TeamSquad {
    QString teamName;
    std::int64_t badgeId = 0;
    std::int64_t kitId = 0;
    std::shared_ptr<squad::SquadBuilder> squadBuilder;
};

// The one model of the ranked mode, watched by every screen of it: the player's rating, form and
// points, the ladder, the current match's two sides and its result.
class DraftMasterObservableData : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(qint64 form READ form NOTIFY changed)
    Q_PROPERTY(int points READ points NOTIFY changed)
    Q_PROPERTY(qint64 eloRating READ eloRating NOTIFY changed)
    Q_PROPERTY(qint64 eloDiff READ eloDiff NOTIFY changed)
    Q_PROPERTY(int time1 READ time1 NOTIFY changed)
    Q_PROPERTY(int time2 READ time2 NOTIFY changed)
    Q_PROPERTY(bool matchFinished READ matchFinished NOTIFY changed)
    Q_PROPERTY(int pointsDif READ pointsDif NOTIFY changed)
    Q_PROPERTY(int division READ division NOTIFY changed)
    Q_PROPERTY(bool divisionCompleted READ isDivisionCompleted NOTIFY changed)
    Q_PROPERTY(QVariantList divisions READ divisions NOTIFY changed)
    Q_PROPERTY(QString eloRatingText READ eloRatingText NOTIFY changed)
    Q_PROPERTY(QString resultText READ resultText NOTIFY changed)
    Q_PROPERTY(QString pointsChangeText READ pointsChangeText NOTIFY changed)
    Q_PROPERTY(QString myName READ myName NOTIFY changed)
    Q_PROPERTY(QString myBadgeImage READ myBadgeImage NOTIFY changed)
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY changed)
    Q_PROPERTY(QString opponentBadgeImage READ opponentBadgeImage NOTIFY changed)
    Q_PROPERTY(qint64 opponentForm READ opponentForm NOTIFY changed)
    Q_PROPERTY(qint64 opponentRating READ opponentRating NOTIFY changed)
    Q_PROPERTY(QString formation READ formation NOTIFY changed)
    Q_PROPERTY(QString team1Name READ team1Name NOTIFY changed)
    Q_PROPERTY(QString team1Badge READ team1Badge NOTIFY changed)
    Q_PROPERTY(QString team2Name READ team2Name NOTIFY changed)
    Q_PROPERTY(QString team2Badge READ team2Badge NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad1 READ squad1 CONSTANT)
    Q_PROPERTY(zorv::squad::SquadModel* squad2 READ squad2 CONSTANT)

public:
    // Made by the engine: the dao comes in classBegin, from the hooks and the draft context the
    // engine finds. C++ callers use the other constructor.
    explicit DraftMasterObservableData(QObject* parent = nullptr);
    // Over a dao of the caller's (tests).
    DraftMasterObservableData(std::unique_ptr<FirestoreDraftMasterDao> dao, QObject* parent = nullptr);
    ~DraftMasterObservableData() override;

    void classBegin() override;
    void componentComplete() override {}
    // Made in C++ rather than by the engine: the draft context and the hooks to use (null: what the
    // engine finds).
    void setContext(const draft::DraftContext* context) { m_context = context; }
    void setHooks(const DraftMasterHooks* hooks) { m_hooks = hooks; }

    qint64 form() const { return m_form; }
    int points() const { return m_points; }
    qint64 eloRating() const { return m_eloRating; }
    qint64 eloDiff() const { return m_eloDiff; }
    int time1() const { return m_time1; }
    int time2() const { return m_time2; }
    bool matchFinished() const { return m_matchFinished; }
    int pointsDif() const { return m_pointsDif; }
    int division() const { return m_dao->getDivision(); }
    bool isDivisionCompleted() const;
    QVariantList divisions() const;
    QString eloRatingText() const;
    QString resultText() const;
    QString pointsChangeText() const;
    QString myName() const;
    QString myBadgeImage() const;
    QString opponentName() const;
    QString opponentBadgeImage() const;
    qint64 opponentForm() const;
    qint64 opponentRating() const;
    QString formation() const { return m_formation.value_or(QString()); }
    QString team1Name() const { return m_team1.teamName; }
    QString team1Badge() const { return badgeImage(m_team1.badgeId); }
    QString team2Name() const { return m_team2.teamName; }
    QString team2Badge() const { return badgeImage(m_team2.badgeId); }
    squad::SquadModel* squad1() { return &m_squad1; }
    squad::SquadModel* squad2() { return &m_squad2; }

    // "club_<badge>", or "club_0" while real content is off.
    static QString badgeImage(std::int64_t badgeId);

    // Signs in with the Game Center name; `signedIn` reports the outcome.
    Q_INVOKABLE void signIn();
    Q_INVOKABLE void initDivisionIfNeeded();
    // Pays the completed division once and moves up; the paid rewards' views (empty: nothing paid).
    Q_INVOKABLE QVariantList claimRewards();
    // The last five results of a form number.
    Q_INVOKABLE QVariantList formList(qint64 form) const;
    Q_INVOKABLE void listenForOpponentSquad();
    // The result never came and the player goes back: one point.
    Q_INVOKABLE void incrementPoints();
    Q_INVOKABLE void addPoints(int n);
    // Game Center: whether the player is signed in, the sign-in screen, the mode's leaderboard
    // (the sign-in instead when signed out).
    Q_INVOKABLE bool playerIdentified() const;
    Q_INVOKABLE void presentGameCenterSignIn() const;
    Q_INVOKABLE void openLeaderboard() const;
    Q_INVOKABLE QString formatDraftTime(int seconds) const;
    // {"stars", "half"} of a rating.
    Q_INVOKABLE QVariantMap stars(int rating) const;

    void signIn(const QString& loginName, std::function<void(bool)> completion);
    void startMatchmaking(std::shared_ptr<StartGameCallBack> callback);
    void setMatchInfo(const DraftMasterPlayer& opponent, const QString& formation,
                      const draft::OneDraftDrawer& drawer);
    void finishDraft(std::shared_ptr<squad::SquadBuilder> squad, int seconds);
    void processMatchResult(const FinishMatchInfo& info);
    void cancelAddToQueue() { m_dao->cancelAddToQueue(); }

    FirestoreDraftMasterDao& dao() { return *m_dao; }
    const std::optional<draft::OneDraftDrawer>& draftDrawer() const { return m_draftDrawer; }
    const TeamSquad& team1() const { return m_team1; }
    const TeamSquad& team2() const { return m_team2; }

Q_SIGNALS:
    void changed();
    void signedIn(bool success);

private:
    const draft::DraftContext& context() const;
    const DraftMasterHooks& hooks() const;
    void adopt(std::unique_ptr<FirestoreDraftMasterDao> dao);
    std::shared_ptr<squad::SquadBuilder> buildOpponentSquad(const std::vector<std::int64_t>& ids,
                                                            std::optional<std::int64_t> managerId) const;
    void copyFromDao();

    const draft::DraftContext* m_context = nullptr;
    const DraftMasterHooks* m_hooks = nullptr;
    std::unique_ptr<FirestoreDraftMasterDao> m_dao;
    qint64 m_form = 0;
    int m_points = 0;
    qint64 m_eloRating = 1500;
    qint64 m_eloDiff = 0;
    std::optional<DraftMasterPlayer> m_opponent;
    std::optional<QString> m_formation;
    std::optional<draft::OneDraftDrawer> m_draftDrawer;
    TeamSquad m_team1;
    TeamSquad m_team2;
    int m_time1 = 0;
    int m_time2 = 0;
    bool m_matchFinished = false;
    int m_pointsDif = 0;
    // Children, so they find the squad context through this screen.
    squad::SquadModel m_squad1{this};
    squad::SquadModel m_squad2{this};
};

} // namespace zorv::draftmaster
