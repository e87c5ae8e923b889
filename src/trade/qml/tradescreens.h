#pragma once

#include "squad/qml/squadscreens.h"
#include "trade/tradeconnection.h"
#include "trade/tradecontext.h"
#include "trade/tradesession.h"

#include <QObject>
#include <QQmlEngine>
#include <QVariantList>

#include <memory>
#include <set>

namespace zorv::trade {

// One live trade for the trade screen: the search, then both offers, the coin field, the
// negotiation and the exchange, applied to the club once the server recorded it. Configured with
// how it started before `start`.
class TradeObservable : public zorv::squad::FriendlyMatchModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString opponentName READ opponentName NOTIFY changed)
    Q_PROPERTY(int opponentBadgeId READ opponentBadgeId NOTIFY changed)
    Q_PROPERTY(QVariantList myCards READ myCards NOTIFY changed)
    Q_PROPERTY(QVariantList secondCards READ secondCards NOTIFY changed)
    Q_PROPERTY(QVariantList chooser READ chooser NOTIFY changed)
    Q_PROPERTY(QVariantList opponentWishlist READ opponentWishlist NOTIFY changed)
    Q_PROPERTY(QString myCoins READ myCoins NOTIFY changed)
    Q_PROPERTY(int opponentCoins READ opponentCoins NOTIFY changed)
    Q_PROPERTY(QString myStatus READ myStatus NOTIFY changed)
    Q_PROPERTY(QString secondStatus READ secondStatus NOTIFY changed)
    Q_PROPERTY(bool canEdit READ canEdit NOTIFY changed)
    Q_PROPERTY(bool canPropose READ canPropose NOTIFY changed)
    Q_PROPERTY(bool canAnswer READ canAnswer NOTIFY changed)
    Q_PROPERTY(bool waiting READ waiting NOTIFY changed)
    Q_PROPERTY(bool finished READ finished NOTIFY changed)
    Q_PROPERTY(bool disconnected READ disconnected NOTIFY changed)
    Q_PROPERTY(bool rejected READ rejected NOTIFY changed)
    Q_PROPERTY(QString tradeError READ tradeError NOTIFY changed)
    Q_PROPERTY(QString leftMessage READ leftMessage NOTIFY changed)
    Q_PROPERTY(QString rightMessage READ rightMessage NOTIFY changed)
    Q_PROPERTY(int cap READ cap NOTIFY changed)

public:
    explicit TradeObservable(QObject* parent = nullptr);
    ~TradeObservable() override;

    Q_INVOKABLE void setRandomPlayer();
    // The friend's (or the inviter's) name, when known, names who the waiting box waits for.
    Q_INVOKABLE void setInviting(const QString& code, const QString& name = {});
    Q_INVOKABLE void setInvited(const QString& inviterUid, const QString& name = {});
    // Tests trade two devices in one process, each on a context of its own.
    void setContext(const TradeContext* context) { m_context = context; }

    Q_INVOKABLE void start();
    Q_INVOKABLE void leave();
    Q_INVOKABLE void addCard(int inventoryId);
    Q_INVOKABLE void removeCard(int inventoryId);
    Q_INVOKABLE void react(int inventoryId, bool up);
    // The field's text as it is kept: digits within the limits.
    Q_INVOKABLE QString editCoins(const QString& typed);
    Q_INVOKABLE void propose();
    Q_INVOKABLE bool shouldWarnUnfairDeal();
    Q_INVOKABLE QString unfairDealText() const;
    // What the proposed cards take with them when they leave the club (an evolution under way or
    // planned), one line each; empty when nothing.
    Q_INVOKABLE QString leavingWarning() const;
    Q_INVOKABLE void accept();
    Q_INVOKABLE void reject();
    Q_INVOKABLE void sendQuickMessage(int type);
    Q_INVOKABLE QString quickMessageText(int type) const;
    Q_INVOKABLE void dismissRejected();

    QString opponentName() const { return m_opponentName; }
    int opponentBadgeId() const { return int(m_opponentBadgeId); }
    QVariantList myCards() const;
    QVariantList secondCards() const;
    QVariantList chooser() const;
    QVariantList opponentWishlist() const;
    QString myCoins() const { return m_myCoins; }
    int opponentCoins() const { return m_session ? int(m_session->opponentCoins()) : 0; }
    QString myStatus() const;
    QString secondStatus() const;
    bool canEdit() const {
        return m_session && m_session->state() == TradeState::AddingCards && !m_session->left();
    }
    bool canPropose() const { return canEdit(); }
    bool canAnswer() const { return m_session && m_session->canAnswerProposal() && !m_session->left(); }
    bool waiting() const { return m_session && m_session->isWaiting(); }
    bool finished() const { return m_session && m_session->finished(); }
    bool disconnected() const { return m_session && m_session->disconnected() && !m_session->finished(); }
    bool rejected() const { return m_session && m_session->rejected() && !m_rejectedSeen; }
    QString tradeError() const;
    // The speech bubbles: this player's last quick message and the other trader's, each for a
    // while after it was sent or received.
    QString leftMessage() const { return m_leftMessage; }
    QString rightMessage() const { return m_rightMessage; }
    static constexpr int kBubbleMs = 2500;
    int cap() const { return m_session ? int(m_session->cap()) : 90; }

    TradeSession* session() const { return m_session.get(); }

private:
    const TradeContext& context() const;
    QVariantList cardsOf(const std::vector<TradeCard>& cards, bool mine) const;
    // A notice is titled "dialog_info", an error "error".
    void fail(const QString& key, bool notice = false);
    void sessionChanged();

    const TradeContext* m_context = nullptr;
    TradeStart m_how;
    std::unique_ptr<TradeConnection> m_connection;
    std::unique_ptr<TradeSession> m_session;
    QString m_opponentName;
    std::int64_t m_opponentBadgeId = 0;
    std::vector<std::int64_t> m_opponentWishlist;
    QString m_myCoins = QStringLiteral("0");
    bool m_started = false;
    bool m_rejectedSeen = false;
    bool m_unknownCardTold = false;
    QString m_leftMessage, m_rightMessage;
    std::int64_t m_quickMessagesSeen = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::set<std::int64_t> m_pendingCopies;
};

} // namespace zorv::trade
