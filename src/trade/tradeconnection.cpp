/*
 * Carries one live trade over the cloud, from sign-in to the recorded outcome. Control moves
 * through a chain of callbacks: signing in leads to a registration call, its answer names a
 * response document to listen to, and that document names the trade and the opponent. From then on
 * the inbox listener feeds numbered documents to the session, while the channel's functions send
 * messages and ask for the check and the outcome. The trade id marks the switch between the two
 * phases, so cancelling knows whether there is still a place in the queue or an invitation to
 * withdraw. Callbacks share a flag that outlives the object, and they test it before using
 * members.
 */
#include "trade/tradeconnection.h"

#include "backend/payloadreader.h"
#include "base/localization.h"

#include <QDateTime>
#include <QDebug>

#include <limits>

namespace zorv::trade {
namespace {
// A peer's message or an answer is read loosely: a field sent wrong reads as absent, which each
// reader answers as a message or answer it cannot use.
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};

// A missing field and one of the wrong type both give nullopt, so a comparison such as `res == 1`
// is simply false for them.
std::optional<std::int64_t> integerOf(const cloud::Json& data, const char* key) {
    return backend::PayloadReader(data, kLoose).maybeInteger(key);
}
} // namespace

TradeConnection::TradeConnection(std::shared_ptr<online::OnlineCloud> cloud, TraderCard me)
    : m_cloud(std::move(cloud))
    , m_me(std::move(me)) {}

// Cancelling comes first because it still needs the cloud and the ids. Clearing the flag then
// silences answers still under way: their lambdas hold their own copy of the pointer, so they can
// read it after the object is gone.
TradeConnection::~TradeConnection() {
    cancel();
    *m_alive = false;
}

// Only reports. It neither cancels nor removes a listener, so callers that must stop listening do
// so before calling it.
void TradeConnection::fail(const QString& key) {
    // Only the first failure or upgrade notice of a trade is shown.
    if (m_failed || m_cancelled) return;
    // Set before the callback runs, so a second failure raised from inside it is dropped.
    m_failed = true;
    if (m_callbacks.failed) m_callbacks.failed(key);
}

// Shares the once-only flag with `fail`: a notice silences later errors, and an error silences
// later notices.
void TradeConnection::notice(const QString& key) {
    if (m_failed || m_cancelled) return;
    m_failed = true;
    if (m_callbacks.noticed)
        m_callbacks.noticed(key);
    else if (m_callbacks.failed)
        m_callbacks.failed(key);
}

// The listener goes before the document, so the deletion is not reported back as a change to the
// response.
void TradeConnection::stopResponse() {
    if (m_response) m_cloud->removeListener(*m_response);
    m_response.reset();
    if (!m_responseKey.isEmpty()) m_cloud->deleteDocument(QStringLiteral("TResp3/") + m_responseKey);
}

void TradeConnection::start(const TradeStart& how, Callbacks callbacks) {
    m_how = how;
    m_callbacks = std::move(callbacks);
    if (m_callbacks.progress) m_callbacks.progress(QStringLiteral("connecting_to_server"));
    m_cloud->signIn([this, alive = m_alive](const std::optional<QString>& uid) {
        // The flag is tested first, because `m_cancelled` is itself a member and may be read only
        // while the object lives.
        if (!*alive || m_cancelled) return;
        if (!uid) return fail(QStringLiteral("trade_error1"));
        m_uid = *uid;
        cloud::Json payload;
        QString function;
        // The three ways to meet differ only in the function called and its payload; `registered`
        // handles the answer to each.
        switch (m_how.kind) {
        case TradeStart::Kind::RandomPlayer:
            function = QStringLiteral("addToQueueTrade");
            payload = {{"version", m_me.appVersion}, {"rand", 0}};
            break;
        case TradeStart::Kind::Inviting:
            function = QStringLiteral("addTradeInvitation");
            payload = {{"code", m_how.code.toStdString()},
                       {"name", m_me.name.toStdString()},
                       {"badgeId", m_me.badgeId},
                       {"version", m_me.appVersion}};
            break;
        case TradeStart::Kind::Invited:
            function = QStringLiteral("acceptTradeInvitation");
            payload = {{"uid1", m_how.inviterUid.toStdString()}, {"version", m_me.appVersion}};
            break;
        }
        // Cancellation is not tested here: `registered` has to see a late answer, as only that
        // answer holds the key needed to undo the registration.
        m_cloud->call(function, payload, [this, alive](const std::optional<cloud::Json>& answer) {
            if (*alive) registered(answer);
        });
    });
}

void TradeConnection::registered(const std::optional<cloud::Json>& answer) {
    const auto key = answer ? answer->find("responseKey") : cloud::Json::const_iterator{};
    // `answer` is tested first, so the empty iterator made for a missing answer is never compared
    // or read.
    const bool hasKey = answer && key != answer->end() && key->is_string();
    if (m_cancelled) {
        // The answer came after the player left: take nothing, and leave no response behind.
        if (!hasKey) return;
        if (m_how.kind == TradeStart::Kind::Inviting && !m_uid.isEmpty())
            m_cloud->deleteDocument(QStringLiteral("Invitations/%1/Trades/%2").arg(m_how.code, m_uid));
        // The reply is ignored and nothing is captured, so this call may outlast the connection.
        m_cloud->call(QStringLiteral("cancelAddToQueueTrade"),
                      {{"response", key->get<std::string>()}, {"rand", 0}}, [](const auto&) {});
        return;
    }
    if (!answer)
        return fail(m_how.kind == TradeStart::Kind::RandomPlayer ? QStringLiteral("trade_error1")
                                                                 : QStringLiteral("draftmaster_error1"));
    // An absent `res` matches none of the codes below and goes on to the key check. An answer with
    // `res` 3 ends as a notice even if it also carries a key.
    const auto res = integerOf(*answer, "res");
    if (res == 1) return notice(QStringLiteral("draftmaster_maintenance"));
    if (res == 2) {
        if (m_failed) return;
        // An upgrade has its own callback but uses the same flag, so no error or notice follows
        // it.
        m_failed = true;
        if (m_callbacks.upgrade) m_callbacks.upgrade();
        return;
    }
    if (res == 3) return notice(QStringLiteral("Invitation has been removed"));
    if (!hasKey) return fail(QStringLiteral("trade_error1"));
    m_responseKey = QString::fromStdString(key->get<std::string>());
    if (m_callbacks.progress) {
        if (m_how.kind == TradeStart::Kind::RandomPlayer) {
            m_callbacks.progress(QStringLiteral("draftmaster_connected"));
        } else {
            // Who the box waits for: the friend's name, or his code when the name is not known;
            // the inviter as the server names him.
            QString who = m_how.name;
            if (who.isEmpty() && m_how.kind == TradeStart::Kind::Invited)
                if (const auto it = answer->find("name"); it != answer->end() && it->is_string())
                    who = QString::fromStdString(it->get<std::string>());
            if (who.isEmpty()) who = m_how.code;
            m_callbacks.progress(
                base::Localization::format(QStringLiteral("connecting_to_second_player"), {who}));
        }
    }
    m_response = m_cloud->listen(QStringLiteral("TResp3/") + m_responseKey,
                                 [this, alive = m_alive](const cloud::DocumentSnapshot& s) {
                                     if (*alive) responded(s);
                                 });
}

void TradeConnection::responded(const cloud::DocumentSnapshot& snapshot) {
    // A trade id already set means the match was taken; a later snapshot must not replace it or
    // send a second greeting.
    if (m_cancelled || !m_tradeId.isEmpty()) return;
    if (!snapshot.error.isEmpty()) {
        stopResponse();
        return fail(QStringLiteral("draftmaster_error2"));
    }
    // No document yet is the normal state while nobody has been matched.
    if (!snapshot.data) return;
    const auto response = decodeTradeResponse(*snapshot.data);
    if (response.reject) {
        stopResponse();
        return notice(QStringLiteral("player_reject_invitation"));
    }
    if (!response.matchId || !response.uid) return; // still waiting
    // From here `cancel` no longer withdraws the queue entry or invitation, since it does that
    // only while the trade id is empty.
    m_tradeId = *response.matchId;
    m_opponentUid = *response.uid;
    m_opponentLevel = response.tradeLevel.value_or(0);
    stopResponse();
    // The same account on two devices: a trade with oneself moves nothing, so it never starts.
    if (m_opponentUid == m_uid) return fail(QStringLiteral("trade_same_player"));
    if (m_callbacks.progress) m_callbacks.progress(QStringLiteral("trade_opponent_found"));
    // The inbox first, so nothing the other trader sends after its greeting is missed.
    listenInbox();
    // Made as an array at once, so an empty wishlist is sent as an empty list and not as null.
    cloud::Json wishlist = cloud::Json::array();
    for (const auto id : m_me.wishlist)
        wishlist.push_back(id);
    m_cloud->call(QStringLiteral("sendHelloMessage"),
                  {{"name", m_me.name.toStdString()},
                   {"badgeId", m_me.badgeId},
                   {"wishlist", wishlist},
                   {"opponentUid", m_opponentUid.toStdString()},
                   {"tradeKey", m_tradeId.toStdString()}},
                  [this, alive = m_alive](const std::optional<cloud::Json>& answer) {
                      if (*alive && !answer) fail(QStringLiteral("trade_error2"));
                  });
}

void TradeConnection::listenInbox() {
    // The path ends in this player's own uid, so each trader listens to a separate inbox under the
    // same trade.
    m_inbox = m_cloud->listen(QStringLiteral("Trade3/%1/%2").arg(m_tradeId, m_uid),
                              [this, alive = m_alive](const cloud::DocumentSnapshot& s) {
                                  if (*alive) inbox(s);
                              });
}

void TradeConnection::inbox(const cloud::DocumentSnapshot& snapshot) {
    if (m_cancelled || !m_inbox) return;
    if (!snapshot.error.isEmpty()) {
        m_cloud->removeListener(*m_inbox);
        m_inbox.reset();
        return fail(QStringLiteral("trade_error2"));
    }
    for (const auto& change : snapshot.changes) {
        // Only additions carry messages; changes to documents already listed are passed over.
        if (change.type != backend::ChangeType::Added || !change.data) continue;
        const auto seq = integerOf(*change.data, "seq");
        // The server numbers every document; one without a number is not the server's.
        if (!seq || *seq < m_nextSeq) continue;
        // A number already delivered was skipped above, and `emplace` keeps the first document for
        // one still waiting, so a repeat is delivered once.
        m_waiting.emplace(*seq, *change.data);
    }
    // In sending order, whatever order the store listed them in.
    const auto alive = m_alive;
    // Delivers only an unbroken run. With 1 expected, documents 2 and 3 wait; when 1 arrives, all
    // three go out in order and 4 is expected next. The lookup is repeated each round because the
    // callbacks may change the state.
    for (auto it = m_waiting.find(m_nextSeq); it != m_waiting.end(); it = m_waiting.find(m_nextSeq)) {
        // Copied, erased and counted before any callback runs, as a callback may end the trade and
        // destroy this object with its map.
        const cloud::Json doc = it->second;
        m_waiting.erase(it);
        ++m_nextSeq;
        const auto hello = decodeHello(doc);
        // The first document must be a greeting and no later one may be. Either breach takes the
        // last branch and ends the listening.
        if (hello && !m_greeted) {
            m_greeted = true;
            if (m_how.kind == TradeStart::Kind::Inviting && m_me.recordPlayedPlayer)
                m_me.recordPlayedPlayer({0, m_how.code, m_opponentUid, hello->name.value_or(QString()),
                                         hello->badgeId.value_or(0), QDateTime::currentDateTimeUtc()});
            OpponentInfo info{m_opponentUid, hello->badgeId, hello->name, m_opponentLevel};
            if (m_callbacks.started)
                m_callbacks.started(info, hello->wishlist.value_or(std::vector<std::int64_t>{}));
        } else if (!hello && m_greeted) {
            const auto values = backend::PayloadReader(doc, kLoose)
                                    .maybeIntegers("m", std::numeric_limits<std::size_t>::max());
            // A message that cannot be read is skipped, but its number is used up, so those after
            // it still arrive.
            const auto numbers = values ? numbersOf(*values) : std::nullopt;
            if (numbers && m_callbacks.message) m_callbacks.message(*numbers);
        } else {
            m_cloud->removeListener(*m_inbox);
            m_inbox.reset();
            return fail(QStringLiteral("trade_same_player"));
        }
        // The message ended the trade, or its screen and this connection with it.
        if (!*alive || m_cancelled || !m_inbox) return;
    }
}

// May run more than once, as the destructor calls it too. Before the registration answer there is
// no listener to find here, and `registered` then does the withdrawing when the answer comes.
void TradeConnection::cancel() {
    if (m_cancelled) return;
    m_cancelled = true;
    // A response listener without a trade id means the player is registered but unmatched, the one
    // case with something to withdraw.
    if (m_response && m_tradeId.isEmpty()) {
        if (m_how.kind == TradeStart::Kind::Inviting)
            m_cloud->deleteDocument(QStringLiteral("Invitations/%1/Trades/%2").arg(m_how.code, m_uid));
        else
            m_cloud->call(QStringLiteral("cancelAddToQueueTrade"),
                          {{"response", m_responseKey.toStdString()}, {"rand", 0}}, [](const auto&) {});
        // Nobody answers a response document once its owner left.
        stopResponse();
    }
    if (m_response) m_cloud->removeListener(*m_response);
    m_response.reset();
    if (m_inbox) m_cloud->removeListener(*m_inbox);
    m_inbox.reset();
}

TradeChannel TradeConnection::channel() {
    TradeChannel c;
    const auto alive = m_alive;
    // `done(false)` comes at once when there is no trade yet. If the connection ends while a
    // message is under way, `done` is not called at all.
    c.send = [this, alive](const std::vector<std::uint32_t>& numbers, std::function<void(bool)> done) {
        if (!*alive || m_tradeId.isEmpty()) return done(false);
        m_cloud->call(QStringLiteral("sendTradeMessage"),
                      {{"tradeKey", m_tradeId.toStdString()}, {"m", numbers}},
                      [alive, done](const std::optional<cloud::Json>& answer) {
                          // True means only that an answer came; its content is not looked at.
                          if (*alive) done(answer.has_value());
                      });
    };
    c.check = [this, alive](const std::vector<std::int64_t>& give, const std::vector<std::int64_t>& get,
                            std::int64_t giveCoins, std::int64_t getCoins,
                            std::function<void(std::optional<std::int64_t>)> done) {
        // Club figures are read when the check is made, not when the channel is built. A function
        // left unset sends zeros, or an empty list for the identities.
        const auto best = m_me.bestOverall ? m_me.bestOverall() : std::pair<std::int64_t, std::int64_t>{0, 0};
        cloud::Json guids = cloud::Json::array();
        if (m_me.givenGuids)
            for (const auto& guid : m_me.givenGuids())
                guids.push_back(guid);
        m_cloud->call(QStringLiteral("confirmAndCheckTrade"),
                      {{"tradeId", m_tradeId.toStdString()},
                       {"cardGuids", guids},
                       {"cardIds", give},
                       {"oppCardsIds", get},
                       {"coins", m_me.balance ? m_me.balance() : 0},
                       {"offerCoins", giveCoins},
                       {"oppCoins", getCoins},
                       {"bestOverall", best.first},
                       {"howManyWithBestOverall", best.second},
                       {"ppp", m_me.openedPacks},
                       {"name", m_me.name.toStdString()}},
                      [alive, done](const std::optional<cloud::Json>& answer) {
                          // No answer and an answer without a usable `res` look the same to the
                          // session: nullopt.
                          if (*alive) done(answer ? integerOf(*answer, "res") : std::nullopt);
                      });
    };
    c.outcome = [this, alive](std::function<void(std::optional<TradeOutcome>)> done) {
        m_cloud->call(QStringLiteral("getTradeOutcome"), {{"tradeId", m_tradeId.toStdString()}},
                      [alive, done](const std::optional<cloud::Json>& answer) {
                          if (!*alive) return;
                          // Nullopt covers both a failed call and an outcome that could not be
                          // decoded.
                          done(answer ? decodeTradeOutcome(*answer) : std::nullopt);
                      });
    };
    // Stopping from inside a message callback is allowed for: `cancel` empties `m_inbox`, and the
    // delivery loop tests that before its next round.
    c.stop = [this, alive] {
        if (*alive) cancel();
    };
    c.balance = m_me.balance;
    return c;
}

} // namespace zorv::trade
