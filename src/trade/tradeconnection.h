#pragma once

#include "online/onlinecloud.h"
#include "online/playedplayerdao.h"
#include "trade/traderecords.h"
#include "trade/tradesession.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::trade {

// How this player meets the other trader.
struct TradeStart {
    enum class Kind { RandomPlayer, Inviting, Invited } kind = Kind::RandomPlayer;
    QString code;       // Inviting: the friend's trade code
    QString inviterUid; // Invited: who sent the invitation
    // The friend's display name when known (Inviting), or the inviter's (Invited): the waiting
    // box names who it waits for.
    QString name;
};

// What this player shows the other trader, and what the server's check is told about the club.
struct TraderCard {
    QString name;
    std::int64_t badgeId = 0;
    std::vector<std::int64_t> wishlist;
    std::int64_t appVersion = 0;
    std::function<std::int64_t()> balance;
    std::function<std::pair<std::int64_t, std::int64_t>()> bestOverall; // overall, copies at it
    std::int64_t openedPacks = 0;
    // The market identities of the copies this player gives, for the check's market rule.
    std::function<std::vector<std::string>()> givenGuids;
    // A friend invited by code becomes a recently met player when the trade starts.
    std::function<void(const online::PlayedPlayer&)> recordPlayedPlayer;
};

// The transport of one live trade over the simulation backend: matchmaking by queue or code, the
// greeting, the inbox in the server's sending order, message writes, the check and the recorded
// outcome. Main thread only; callbacks never arrive after `cancel` or the object's end.
class TradeConnection {
public:
    struct Callbacks {
        std::function<void(const OpponentInfo&, const std::vector<std::int64_t>& wishlist)> started;
        std::function<void()> upgrade;
        std::function<void(const QString& key)> failed; // a localisation key, or the text itself
        std::function<void(const QString& key)> progress;
        std::function<void(const std::vector<std::uint32_t>& numbers)> message;
        // A notice rather than an error (the service under maintenance, an invitation declined or
        // withdrawn): told here when set, else through `failed`. Either way only the first
        // failure or notice of a trade is told.
        std::function<void(const QString& key)> noticed;
    };

    TradeConnection(std::shared_ptr<online::OnlineCloud> cloud, TraderCard me);
    ~TradeConnection();

    void start(const TradeStart& how, Callbacks callbacks);
    void cancel();

    const QString& tradeId() const { return m_tradeId; }
    bool live() const { return m_inbox.has_value(); }

    // The session's side of the channel, bound to this connection.
    TradeChannel channel();

private:
    void registered(const std::optional<cloud::Json>& answer);
    void responded(const cloud::DocumentSnapshot& snapshot);
    void listenInbox();
    void inbox(const cloud::DocumentSnapshot& snapshot);
    void fail(const QString& key);
    void notice(const QString& key);
    // Stops listening to the response document and deletes it.
    void stopResponse();

    std::shared_ptr<online::OnlineCloud> m_cloud;
    TraderCard m_me;
    Callbacks m_callbacks;
    TradeStart m_how;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    QString m_uid;
    QString m_responseKey;
    QString m_tradeId;
    QString m_opponentUid;
    std::int64_t m_opponentLevel = 0;
    std::optional<online::OnlineCloud::Token> m_response;
    std::optional<online::OnlineCloud::Token> m_inbox;
    bool m_cancelled = false;
    bool m_failed = false;
    bool m_greeted = false;
    std::int64_t m_nextSeq = 1;
    std::map<std::int64_t, cloud::Json> m_waiting; // inbox documents ahead of their turn
};

} // namespace zorv::trade
