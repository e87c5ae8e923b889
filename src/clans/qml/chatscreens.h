#pragma once

// The clan chat's screen objects: the live list of log lines, the chat screen's state and actions,
// and the reactions list of one message.

#include "clans/clanchat.h"
#include "clans/clancloudfundao.h"
#include "clans/clanmodel.h"
#include "clanscreens.h"
#include "cloud/backendapp.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <vector>

namespace zorv::clans {

// The newest lines of one clan's log, oldest first, through one document listener. The listener
// starts with startListening and stops with stopListening or when the model goes; starting again
// replaces it. Every delivery replaces the list; rows that stay keep their place, so the view
// keeps its scroll position.
class ChatViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString clanId READ clanId WRITE setClanId NOTIFY settingsChanged)
    Q_PROPERTY(bool showChatMessages READ showChatMessages WRITE setShowChatMessages NOTIFY settingsChanged)
    Q_PROPERTY(zorv::clans::Clan* clan READ clan WRITE setClan NOTIFY settingsChanged)
    Q_PROPERTY(int count READ count NOTIFY messagesChanged)
    Q_PROPERTY(bool listening READ listening NOTIFY listeningChanged)

public:
    enum Roles { LineId = Qt::UserRole + 1, IsChat, IsOwn, Line };
    explicit ChatViewModel(QObject* parent = nullptr);
    ~ChatViewModel() override;

    QString clanId() const { return m_clanId; }
    // The clan and the age rule are fixed once listening has started.
    void setClanId(const QString& id);
    bool showChatMessages() const { return m_showChatMessages; }
    void setShowChatMessages(bool show);
    Clan* clan() const { return m_clan; }
    void setClan(Clan* clan);
    int count() const { return int(m_lines.size()); }
    bool listening() const { return m_registration.active(); }
    const std::vector<ClanLog>& messages() const { return m_lines; }
    const ClanLog* lineById(const QString& id) const;

    Q_INVOKABLE void startListening();
    Q_INVOKABLE void stopListening();
    // One delivery of the listener.
    void applySnapshot(const cloud::DocumentSnapshot& snapshot);

    // Everything a cell shows of a line, for the views.
    QVariantMap lineData(const ClanLog& line) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void settingsChanged();
    void listeningChanged();
    // After every delivery, with the new number of lines.
    void messagesChanged();
    // The lines' times ("now", "1 minute ago", ...) were said again for the new time.
    void timesChanged();

private:
    void setLines(std::vector<ClanLog> lines);
    void retell();

    QString m_clanId;
    bool m_showChatMessages = false;
    QPointer<Clan> m_clan;
    QMetaObject::Connection m_clanWatch;
    ChatLogDocuments m_documents;
    std::vector<ClanLog> m_lines;
    cloud::ListenerRegistration m_registration;
    // Deliveries of a removed listener that were already on their way are dropped.
    quint64 m_generation = 0;
    // While listening, the times of the lines are said again every second.
    QTimer m_clock;
};

// The chat screen's state and its actions on messages: sending, the overlay of a selected
// message (reacting, deleting, reporting), the reactions sheet and the error toast.
class ChatActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(zorv::clans::MainClanObservableObject* mainClanModel READ mainClanModel WRITE setMainClanModel
                   NOTIFY changed)
    Q_PROPERTY(zorv::clans::ChatViewModel* chat READ chat WRITE setChat NOTIFY changed)
    Q_PROPERTY(
        QString newMessageText READ newMessageText WRITE setNewMessageText NOTIFY newMessageTextChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY selectionChanged)
    Q_PROPERTY(QVariantMap selectedLine READ selectedLine NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedOwn READ selectedOwn NOTIFY selectionChanged)
    Q_PROPERTY(bool selectedMayDelete READ selectedMayDelete NOTIFY selectionChanged)
    Q_PROPERTY(double offsetY READ offsetY NOTIFY selectionChanged)
    Q_PROPERTY(bool showReactions READ showReactions WRITE setShowReactions NOTIFY reactionsChanged)
    Q_PROPERTY(QString reactionsLineId READ reactionsLineId NOTIFY reactionsChanged)
    Q_PROPERTY(QString toastText READ toastText NOTIFY toastChanged)
    Q_PROPERTY(bool showToast READ showToast WRITE setShowToast NOTIFY toastChanged)
    Q_PROPERTY(QStringList quickReactions READ quickReactions CONSTANT)
    Q_PROPERTY(QStringList emojiCatalogue READ emojiCatalogue CONSTANT)

public:
    static constexpr int kToastDelayMs = 600;
    using QObject::QObject;

    MainClanObservableObject* mainClanModel() const { return m_model; }
    void setMainClanModel(MainClanObservableObject* m);
    ChatViewModel* chat() const { return m_chat; }
    void setChat(ChatViewModel* c);
    QString newMessageText() const { return m_newMessageText; }
    void setNewMessageText(const QString& text);
    bool hasSelection() const { return m_selected.has_value(); }
    QVariantMap selectedLine() const;
    bool selectedOwn() const;
    bool selectedMayDelete() const;
    double offsetY() const { return m_offsetY; }
    bool showReactions() const { return m_showReactions; }
    void setShowReactions(bool show);
    QString reactionsLineId() const { return m_reactionsLine ? m_reactionsLine->id : QString(); }
    QString toastText() const { return m_toastText; }
    bool showToast() const { return m_showToast; }
    void setShowToast(bool show);
    QStringList quickReactions() const { return clans::quickReactions(); }
    QStringList emojiCatalogue() const { return clans::emojiCatalogue(); }

    // Sends the typed text (nothing when it is empty) and clears the field at once; a send that
    // fails puts the text back when the field is still empty.
    Q_INVOKABLE void sendMessage();
    // A long press on a message row whose top stands at `rowTop`; deleted messages and events
    // open nothing.
    Q_INVOKABLE void selectMessage(const QString& lineId, double rowTop);
    Q_INVOKABLE void closeOverlay();
    // The player's reaction to the selected message: exactly one emoji, sent even when it is the
    // one chosen last time.
    Q_INVOKABLE void chooseReaction(const QString& emoji);
    Q_INVOKABLE void deleteMessage();
    Q_INVOKABLE void reportMessage();
    // The reactions control of a message: opens the sheet for it.
    Q_INVOKABLE void openReactions(const QString& lineId);
    // The reactions sheet's own row: closes the sheet and takes the player's reaction back.
    Q_INVOKABLE void removeMyReaction();
    Q_INVOKABLE void showError(const QString& text);
    Q_INVOKABLE double validOffset(double screenHeight, double overlayHeight, double y) const {
        return clans::validOffset(screenHeight, overlayHeight, y);
    }
    Q_INVOKABLE bool chatAllowed() const;

Q_SIGNALS:
    void changed();
    void newMessageTextChanged();
    void selectionChanged();
    void reactionsChanged();
    void toastChanged();

private:
    QString clanId() const;
    void presentErrorToast(const QString& text);
    void messageAction(bool remove);
    // An answer that the player is in no clan also tells the clan screens.
    void noticeRemoval(bool failed, std::int64_t code);

    QPointer<MainClanObservableObject> m_model;
    QPointer<ChatViewModel> m_chat;
    QString m_newMessageText;
    std::optional<ClanLog> m_selected;
    double m_offsetY = 0;
    bool m_showReactions = false;
    std::optional<ClanLog> m_reactionsLine;
    QString m_toastText;
    bool m_showToast = false;
};

// The reactions of one message, in the order of the answer, with who gave them.
class ReactionsViewModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY loadingChanged)
    Q_PROPERTY(int count READ count NOTIFY loadingChanged)

public:
    enum Roles { RowId = Qt::UserRole + 1, Name, RoleName, Ovr, Reaction, IsOwn };
    using QAbstractListModel::QAbstractListModel;

    bool isLoading() const { return m_loading; }
    int count() const { return int(m_rows.size()); }
    // Fetches the reactions of the message `lineId` of the screens' clan.
    Q_INVOKABLE void loadReactions(zorv::clans::MainClanObservableObject* mainClanModel,
                                   const QString& lineId);
    // Turns an answer into the list, or into an error text for the sheet's toast.
    void handleReactionsResult(const ClanOutcome<ReactionsListData>& outcome, const Clan* clan);
    Q_INVOKABLE bool isOwnRow(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void loadingChanged();
    void errorShown(const QString& text);

private:
    struct Row {
        QString id, name, roleName, reaction;
        qint64 ovr = 45;
        bool own = false;
    };
    bool m_loading = true;
    std::vector<Row> m_rows;
};

} // namespace zorv::clans
