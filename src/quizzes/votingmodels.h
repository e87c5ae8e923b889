#pragma once

#include "quizzes/votingcloud.h"
#include "rewards/rewarditem.h"
#include "squad/qml/squadmodel.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace zorv::quizzes {

// What both voting screens share: the busy flag, the status text, the server's time, the chosen
// item's leaderboard and its reward. A load sets `inProgress` while it runs; a successful load
// clears an earlier error; a failed one keeps the old list and shows the error.
class VotingObservableBase : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool inProgress READ inProgress NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(qint64 currentTime READ currentTime NOTIFY changed)
    Q_PROPERTY(QVariantList leaderboard READ leaderboard NOTIFY changed)
    Q_PROPERTY(QVariant myScore READ myScore NOTIFY changed)
    Q_PROPERTY(bool rewardTaken READ rewardTaken NOTIFY changed)
    Q_PROPERTY(QString message READ message NOTIFY changed)
    // The reward list: one row per threshold ({threshold, pack, view}; who-wins rows also carry
    // "matches", the fewest matches of a group their table is for), best first.
    Q_PROPERTY(QVariantList rewardRows READ rewardRows CONSTANT)
public:
    using QObject::QObject;
    bool inProgress() const { return m_inProgress; }
    QString error() const { return m_error; }
    qint64 currentTime() const { return m_currentTime; }
    QVariantList leaderboard() const { return m_leaderboard; }
    QVariant myScore() const { return m_myScore ? QVariant(static_cast<qint64>(*m_myScore)) : QVariant(); }
    bool rewardTaken() const { return m_rewardTaken; }
    QString message() const { return m_message; }
    virtual QVariantList rewardRows() const = 0;
    // The reward list's description of a pack.
    Q_INVOKABLE QVariant packRewardView(const QString& packCode) const;
    Q_INVOKABLE void clearMessage();

    // Pays the rewards the server gave that this device could not take when they were claimed (a
    // full or failing device refused the unit), each once under its own key; a reward the device
    // still refuses stays owed. Run at start-up, when a voting list loads and before a claim.
    // Answers the packs paid now, stored through `rewards`.
    static QStringList payOwedRewards(const rewards::RewardServices& rewards);

Q_SIGNALS:
    void changed();
    // A pack was paid into the stored packs.
    void rewardPaid(const QString& pack);

protected:
    // The transport this model's engine holds (a model made outside one calls the cloud's).
    std::shared_ptr<VotingTransport> transport() const { return VotingCloud::of(this).transport; }
    VotingCatalogue catalogue() const;
    // False (and the Game Center text shown, no call made) when no player is signed in.
    bool beginLoad();
    void failLoad(const QString& key);
    template <typename Result> bool applyEnvelope(const std::optional<Result>& result);
    void applyLeaderboard(const std::optional<PredictorLeaderboard>& board);
    // The request id of the claim under `key`: the one of a claim whose answer never came, else a
    // new one, kept until an answer comes.
    static QString claimRequestId(const QString& key);
    // Whether a claim under `key` went out and no answer came back.
    static bool hasPendingClaim(const QString& key);
    // The server's answer to a reward claim: only its "taken now" (0) pays, once under `key`. A
    // reward taken before (on another device, or before a reinstall) pays nothing here.
    // When the server took the claim but the device refuses the unit that pays it, the reward is
    // kept as owed, with its claim, and paid by `payOwedRewards`.
    void applyReward(const std::optional<std::int64_t>& code, const QString& key,
                     const std::optional<QString>& pack);
    // Pays what is owed; true when the reward under `key` was owed and is paid now.
    bool payOwedHere(const QString& key = {});
    void showCode(const std::optional<std::int64_t>& code, const char* acceptedKey);
    static std::int64_t appVersion();

    bool m_inProgress = false;
    QString m_error;
    qint64 m_currentTime = 0;
    QVariantList m_leaderboard;
    std::optional<std::int64_t> m_myScore;
    bool m_rewardTaken = false;
    QString m_message;
};

// The predictor: the squads to vote on, the chosen squad's pitch, the vote, and after the squad
// closes the hits, the leaderboard and the reward.
// The base is named in full: Qt 6.4's type registrar finds a base only by its qualified name.
class PredictorObservableObject : public zorv::quizzes::VotingObservableBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList squads READ squads NOTIFY changed)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    Q_PROPERTY(zorv::squad::SquadModel* squad READ squadModel CONSTANT)
public:
    explicit PredictorObservableObject(QObject* parent = nullptr);
    ~PredictorObservableObject() override;

    QVariantList squads() const;
    QVariantMap selected() const;
    squad::SquadModel* squadModel() const { return m_squadModel; }
    QVariantList rewardRows() const override;

    Q_INVOKABLE void loadSquads();
    // Shows a squad on the pitch: the vote once sent, else the picks saved so far.
    Q_INVOKABLE bool selectSquad(qint64 squadId);
    // The cards the chosen squad's slots take, for the browser.
    Q_INVOKABLE QVariantList cardsToChooseIds() const;
    // Puts a card on a slot of an open, unvoted squad (saved at once); false when refused.
    Q_INVOKABLE bool placeCard(int slot, qint64 cardId);
    Q_INVOKABLE void sendVote();
    Q_INVOKABLE void loadLeaderboard();
    Q_INVOKABLE void claimReward();

    // The records of the last load (tests).
    const std::vector<PredictorSquad>& records() const { return m_squads; }

private:
    const PredictorSquad* chosen() const;

    std::vector<PredictorSquad> m_squads;
    std::optional<std::int64_t> m_selectedId;
    std::shared_ptr<squad::SquadBuilder> m_builder;
    squad::SquadModel* m_squadModel = nullptr;
};

// Who wins: the groups of matches, a score entered per match, the vote, and after the group
// closes the real scores, the points, the leaderboard and the reward.
// The base is named in full: Qt 6.4's type registrar finds a base only by its qualified name.
class WhoWinObservableObject : public zorv::quizzes::VotingObservableBase {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList groups READ groups NOTIFY changed)
    Q_PROPERTY(QVariantMap selected READ selected NOTIFY changed)
    Q_PROPERTY(bool realContentOff READ realContentOff CONSTANT)
public:
    using VotingObservableBase::VotingObservableBase;

    QVariantList groups() const;
    QVariantMap selected() const;
    static bool realContentOff();
    QVariantList rewardRows() const override;

    Q_INVOKABLE void loadGroups();
    Q_INVOKABLE bool selectGroup(qint64 groupId);
    // The predicted goals of one match of the chosen group; refused once voted or closed.
    Q_INVOKABLE bool setPrediction(int match, int goals1, int goals2);
    Q_INVOKABLE void sendVote();
    Q_INVOKABLE void loadLeaderboard();
    Q_INVOKABLE void claimReward();

    const std::vector<WhoWinGroup>& records() const { return m_groups; }

private:
    WhoWinGroup* chosen();
    const WhoWinGroup* chosen() const;

    std::vector<WhoWinGroup> m_groups;
    std::optional<std::int64_t> m_selectedId;
};

} // namespace zorv::quizzes
