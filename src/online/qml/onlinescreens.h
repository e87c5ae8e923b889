#pragma once

#include "matchview/matchobservableobject.h"
#include "online/onlinecontext.h"
#include "online/playedplayerdao.h"
#include "squad/qml/squadscreens.h"

#include <QAbstractListModel>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQmlParserStatus>

#include <map>
#include <memory>

namespace zorv::online {

// One online friendly: the search through the engine, then the match played on this device from
// the server's seed, counted once. Configured with how it started (random, inviting a code,
// accepting an invitation) before startMatchmaking.
// The base is named in full: Qt 6.4's type registrar finds a base only by its qualified name.
class MatchObservableData : public zorv::squad::FriendlyMatchModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool matchStart READ matchStart NOTIFY changed)
    Q_PROPERTY(zorv::matchview::MatchSetup* friendlyMatch READ friendlyMatch NOTIFY changed)

public:
    explicit MatchObservableData(QObject* parent = nullptr);
    ~MatchObservableData() override;

    Q_INVOKABLE void setRandomPlayer() { m_invitationType = RandomPlayer{}; }
    Q_INVOKABLE void setInviting(const QString& code, const QString& name);
    void setInvited(const FriendlyInvitation& invitation) { m_invitationType = Invited{invitation}; }
    const InvitationType& invitationType() const { return m_invitationType; }
    // Tests play two devices in one process, each on a context of its own.
    void setContext(const OnlineContext* context) { m_context = context; }

    bool matchStart() const { return m_matchStart; }
    matchview::MatchSetup* friendlyMatch() const { return m_friendlyMatch; }
    const std::shared_ptr<match::MatchSimulation>& simulation() const { return m_simulation; }
    bool connecting() const { return m_connecting; }
    const QString& error() const { return m_error; }
    const QString& connectingMessage() const { return m_connectingMessage; }

    Q_INVOKABLE void startMatchmaking();
    Q_INVOKABLE void cancelMatchmaking();
    void playFriendlyMatch(const FriendlyDraftSimulationPlayer& opponent);
    // The played match counts (season event, statistics, a win's achievements) once its replay
    // ends or the player leaves it, never before: a toast on the line-up would give the result
    // away. The replay's end calls it itself; the screen calls it when the player leaves.
    Q_INVOKABLE void leaveMatch();

private:
    void startSearch();
    void failed(const QString& message);
    void idleTimer(bool disabled);
    const OnlineContext& context() const;

    const OnlineContext* m_context = nullptr;
    // The engine's set, kept once found: torn down, the object no longer finds its engine, and the
    // set outlives the engine's objects (a search cut off by closing the screen still ends).
    mutable const base::ScreenServices* m_screens = nullptr;
    InvitationType m_invitationType = RandomPlayer{};
    std::unique_ptr<FirebaseDraftFriendlySimulationDao> m_engine;
    std::shared_ptr<match::MatchSimulation> m_simulation;
    QPointer<matchview::MatchSetup> m_friendlyMatch;
    bool m_matchStart = false;
    // The count of the match on screen, until it has run.
    std::function<void()> m_pendingCount;
};

// The invitations sent to the player's code, newest first, at most three, followed live while
// the screen is shown, behind the sign-in gate.
class InvitationsModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool realImages READ realImages CONSTANT)
    // Friendly invitations (Invitations/<code>/Friendly) or trade invitations (.../Trades).
    Q_PROPERTY(bool forFriendly READ forFriendly WRITE setForFriendly NOTIFY forFriendlyChanged)

public:
    enum Role { NameRole = Qt::UserRole + 1, BadgeIdRole, AgeRole, UidRole };
    static constexpr int kShown = 3;

    explicit InvitationsModel(QObject* parent = nullptr);
    ~InvitationsModel() override;
    void setContext(const OnlineContext* context) { m_context = context; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString code() const { return m_code; }
    QString errorText() const { return m_errorText; }
    bool realImages() const;
    const std::vector<FriendlyInvitation>& invitations() const { return m_invitations; }

    Q_INVOKABLE void setPublishChanges(bool publish);
    Q_INVOKABLE void listen();
    Q_INVOKABLE void stopListening();
    // Sets up `match` to accept the row's invitation; the list stops following until shown again.
    Q_INVOKABLE bool accept(int row, zorv::online::MatchObservableData* match);
    Q_INVOKABLE void reject(int row);
    // The inviter's uid of the row's trade invitation ("" for none); the list stops following
    // until shown again.
    Q_INVOKABLE QString acceptTrade(int row);

    bool forFriendly() const { return m_forFriendly; }
    void setForFriendly(bool forFriendly);

Q_SIGNALS:
    void forFriendlyChanged();
    void codeChanged();
    void errorTextChanged();
    void countChanged();

private:
    void handleSnapshot(const cloud::DocumentSnapshot& snapshot);
    QString kindOf() const;
    void publish();
    void setError(const QString& key);
    const OnlineContext& context() const { return m_context ? *m_context : OnlineContext::of(this); }

    const OnlineContext* m_context = nullptr;
    std::shared_ptr<OnlineCloud> m_cloud;
    std::optional<OnlineCloud::Token> m_listener;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_code;
    QString m_errorText;
    bool m_publishChanges = true;
    bool m_forFriendly = true;
    std::map<QString, cloud::Json> m_documents;
    std::vector<FriendlyInvitation> m_invitations2;
    std::vector<FriendlyInvitation> m_invitations;
};

// The invite-friends screen: a typed code, checked, or a recently met opponent.
class InviteFriendsModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged)
    Q_PROPERTY(QString playerName READ playerName NOTIFY codeChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool showErrorToast READ showErrorToast NOTIFY errorChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
    Q_PROPERTY(bool realImages READ realImages CONSTANT)

public:
    enum Role { NameRole = Qt::UserRole + 1, BadgeIdRole, AgeRole, CodeRole };
    explicit InviteFriendsModel(QObject* parent = nullptr);
    ~InviteFriendsModel() override;
    // Made by the QML engine: the list follows its game's played opponents from here on.
    void classBegin() override;
    void componentComplete() override {}
    // The game whose played opponents the list follows, for a model made outside an engine.
    void setContext(const OnlineContext* context);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    QString code() const { return m_code; }
    void setCode(const QString& code);
    QString playerName() const { return m_playerName; }
    bool realImages() const;
    QString errorText() const { return m_errorText; }
    bool showErrorToast() const { return m_showErrorToast; }

    Q_INVOKABLE void editingChanged();
    // True when the invitation may go out: `code` is then the code to invite, in capitals.
    Q_INVOKABLE bool validateAndInvite();
    Q_INVOKABLE bool selectPlayedPlayer(int index);

Q_SIGNALS:
    void codeChanged();
    void errorChanged();
    void countChanged();

private:
    void reloadPlayedPlayers();
    const OnlineContext& context() const { return m_context ? *m_context : OnlineContext::of(this); }
    void follow(const OnlineContext& context);

    const OnlineContext* m_context = nullptr;
    std::shared_ptr<PlayedPlayerChanges> m_followed;
    int m_playedListener = 0;
    bool m_reloadPending = false;
    QString m_code;
    QString m_playerName;
    QString m_errorText;
    bool m_showErrorToast = false;
    std::vector<PlayedPlayer> m_playedPlayers;
};

} // namespace zorv::online
