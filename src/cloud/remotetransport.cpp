/*
 * Carries the transport's operations as JSON messages over one WebSocket. send() numbers a request
 * and files its handler in m_pending, transmit() writes it or queues it in m_outbox while the
 * socket opens, and onMessage() matches the reply by number or passes a snapshot to its listeners.
 * Each filed request leaves m_pending by a reply, by expire() or by a lost connection. Sign-ins
 * and listeners are remembered across connections, and onConnected() sends them again before the
 * queued requests.
 */
#include "cloud/remotetransport.h"

#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "cloud/embeddedtransport.h"

#include <QDateTime>
#include <QTimer>

#include <limits>

namespace zorv::cloud {
namespace {

// The server's messages are read loosely: a field sent as something else reads as absent, and
// each reader answers that as it answers the field's absence (a message skipped, a failed call).
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};
// Stands in for an object that is missing, so that a reader over it finds each field absent.
const Json kNoFields;

// A collection listener's window (order and limit), as a query carries it.
Json withWindow(Json request, const QueryOptions& window) {
    // Only options that are set are written: ordering by "score", descending, with limit 50 adds
    // three fields, and default options add none.
    if (!window.orderBy.isEmpty()) request["orderBy"] = window.orderBy.toStdString();
    if (window.descending) request["descending"] = true;
    if (window.limit > 0) request["limit"] = window.limit;
    return request;
}

// A reply without a true "ok" is a failure, and missing details are filled in: {} becomes code
// "internal" with message "INTERNAL". A success without "data" carries a null value.
CallResult fromReply(const Json& reply) {
    backend::PayloadReader in(reply, kLoose);
    if (in.flagOr("ok", false)) {
        const Json* data = in.value("data");
        return CallResult::success(data ? *data : Json());
    }
    const Json* error = in.maybeObject("error");
    backend::PayloadReader why(error ? *error : kNoFields, kLoose);
    return CallResult::failure(why.textOr("code", "internal"), why.textOr("message", "INTERNAL"));
}

// The code matters to sendListen: this failure leaves a listener registered for the next
// connection, any other removes it.
CallResult unreachable() {
    return CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
}

QString errorText(const CallResult& result) {
    return QString::fromStdString(result.error().code + ": " + result.error().message);
}

// Checked here as the server checks them, so a bad id fails at once and is never sent.
bool badDocument(const QString& path) {
    return !backend::DocumentStore::isDocumentPath(path.toStdString());
}
bool badCollection(const QString& path) {
    return !backend::DocumentStore::isCollectionPath(path.toStdString());
}
// Has the same "code: message" form that errorText builds from a server's refusal, so callers see
// one format.
const QString kBadPath = QStringLiteral("invalid-argument: Invalid document path");

// An unknown name gives nothing, and onMessage then skips that change rather than guess its kind.
std::optional<backend::ChangeType> changeType(const std::string& name) {
    if (name == "added") return backend::ChangeType::Added;
    if (name == "modified") return backend::ChangeType::Modified;
    if (name == "removed") return backend::ChangeType::Removed;
    return std::nullopt;
}

// Codes not listed fall to 400, so "invalid-argument" answers as a bad request.
int httpStatusOf(const std::string& code) {
    if (code == backend::errc::unavailable) return 503;
    if (code == backend::errc::notFound) return 404;
    if (code == backend::errc::unauthenticated) return 401;
    if (code == backend::errc::internal) return 500;
    return 400;
}

const char* kindName(Transport::WriteKind kind) {
    switch (kind) {
    case Transport::WriteKind::Set:
        return "set";
    case Transport::WriteKind::Merge:
        return "merge";
    case Transport::WriteKind::Update:
        return "update";
    case Transport::WriteKind::Delete:
        return "delete";
    }
    return "set";
}
} // namespace

RemoteTransport::RemoteTransport(QUrl url, QObject* parent)
    : QObject(parent)
    , m_url(std::move(url))
    , m_expiry(new QTimer(this))
    , m_reconnect(new QTimer(this)) {
    connect(&m_socket, &QWebSocket::connected, this, &RemoteTransport::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &RemoteTransport::onDisconnected);
    // A refused or failed attempt may end without "disconnected".
    connect(&m_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this](QAbstractSocket::SocketError) {
                // Only an error that left the socket unconnected counts as a loss. If
                // "disconnected" arrives as well, the second run does little: the failed requests
                // are already gone and an active reconnect timer is not restarted.
                if (m_socket.state() == QAbstractSocket::UnconnectedState) onDisconnected();
            });
    m_reconnect->setSingleShot(true);
    connect(m_reconnect, &QTimer::timeout, this, [this] {
        // Checked again when the timer fires, since the last listener may have been removed or a
        // request may have opened the socket in the meantime.
        if (!m_listeners.empty() && m_socket.state() == QAbstractSocket::UnconnectedState)
            m_socket.open(m_url);
    });
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RemoteTransport::onMessage);
    m_expiry->setInterval(1000);
    connect(m_expiry, &QTimer::timeout, this, &RemoteTransport::expire);
}

RemoteTransport::~RemoteTransport() {
    // Signals are cut before the abort. Otherwise the closing socket could reach onDisconnected
    // and run handlers on an object being destroyed. Handlers still pending are dropped without
    // being called.
    m_socket.disconnect(this);
    m_socket.abort();
}

void RemoteTransport::transmit(const Json& request) {
    if (isConnected()) {
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
        return;
    }
    // Queued before the socket is opened, so the request is in place whenever the connection comes
    // up. While the socket is already connecting, queueing is all that is needed.
    m_outbox.append(request);
    if (m_socket.state() == QAbstractSocket::UnconnectedState) m_socket.open(m_url);
}

void RemoteTransport::send(Json request, ReplyHandler handler) {
    const qint64 id = m_nextId++;
    request["id"] = id;
    // Filed before transmitting, so a failure during opening finds the entry and answers it. The
    // deadline runs from here and therefore includes the time spent connecting.
    m_pending.emplace(id, InFlight{std::move(handler), QDateTime::currentMSecsSinceEpoch() + timeoutMs});
    // The timer runs only while something is pending; expire() stops it once the map is empty.
    if (!m_expiry->isActive()) m_expiry->start();
    transmit(request);
}

void RemoteTransport::sendListen(ListenerToken token, const Listener& listener) {
    send(withWindow(Json{{"op", "listen"},
                         {"project", listener.project.toStdString()},
                         {"path", listener.path.toStdString()},
                         {"listener", token}},
                    listener.window),
         [this, token](const CallResult& result) {
             // Unavailable means that the connection was lost or the answer came too late, not
             // that the listener was refused. It stays in m_listeners, and onConnected registers
             // it again.
             if (result.ok() || result.error().code == backend::errc::unavailable) return;
             // Refused (the rules): the listener hears that once, and nothing after it.
             const auto it = m_listeners.find(token);
             if (it == m_listeners.end()) return;
             // Callback and path are copied out and the entry erased before the call, so the
             // callback may add or remove listeners itself.
             const auto callback = it->second.callback;
             DocumentSnapshot refused{it->second.path, std::nullopt, true, {}, errorText(result)};
             m_listeners.erase(it);
             callback(refused);
         });
}

void RemoteTransport::onConnected() {
    // A connection that succeeded starts the waiting times over from the shortest.
    m_retryMs = firstRetryMs;
    // Sign-ins go first because messages keep their order on the socket: the player is then signed
    // in before his listeners and queued calls arrive. They bypass send() and carry a null id, as
    // no handler waits for them; onMessage drops an answer without an integer id.
    for (const auto& [project, credential] : m_signIns)
        m_socket.sendTextMessage(QString::fromStdString(Json{
            {"op", "signIn"},
            {"project", project.toStdString()},
            {"playerId", credential.playerId.toStdString()},
            {"displayName", credential.displayName.toStdString()},
            {"secret", credential.secret.toStdString()},
            {"id", nullptr}}.dump()));
    // Listeners live on the server per connection: register them again; each hears a fresh
    // first snapshot.
    for (const auto& [token, listener] : m_listeners)
        sendListen(token, listener);
    // A request whose time ran out while the connection opened was answered as failed: sent now,
    // it would still act on the server (a league finished after the player was told it had not).
    const QList<Json> outbox = std::exchange(m_outbox, {});
    for (const Json& request : outbox)
        if (m_pending.contains(request.value("id", qint64{0})))
            m_socket.sendTextMessage(QString::fromStdString(request.dump()));
}

void RemoteTransport::onDisconnected() {
    // Emptied before failAll, because a handler may send a new request at once, and that one
    // belongs in the new outbox. The requests cleared here are still in m_pending, so their
    // callers are told of the failure.
    m_outbox.clear();
    failAll();
    scheduleReconnect();
}

// Reconnects on its own only for listeners; without them the next request opens the socket.
// Starting from a wait of w, the attempts come after w, 2w, 4w and so on, up to maxRetryMs.
void RemoteTransport::scheduleReconnect() {
    if (m_listeners.empty() || m_reconnect->isActive()) return;
    m_reconnect->start(m_retryMs);
    m_retryMs = std::min(m_retryMs * 2, maxRetryMs);
}

void RemoteTransport::failAll() {
    // The map is swapped out first: a handler may call send(), which would otherwise add to the
    // map during the loop and have its new request failed too.
    auto pending = std::exchange(m_pending, {});
    for (auto& [id, p] : pending)
        p.handler(unreachable());
}

void RemoteTransport::expire() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Handlers are gathered and called after the loop, since one that sends again would change
    // m_pending while it is being walked.
    std::vector<ReplyHandler> late;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second.deadline <= now) {
            late.push_back(std::move(it->second.handler));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    // Stopped before the handlers run, so that a handler that sends a new request starts the timer
    // again.
    if (m_pending.empty()) m_expiry->stop();
    for (auto& handler : late)
        handler(unreachable());
}

void RemoteTransport::onMessage(const QString& text) {
    // Text that does not parse, or is not an object, is dropped; a request it was meant to answer
    // then ends by its deadline.
    const auto parsed = backend::parseBounded(text.toStdString());
    if (!parsed || !parsed->is_object()) return;
    backend::PayloadReader in(*parsed, kLoose);
    if (in.textOr("event", {}) == "snapshot") {
        // Listeners of one path and window share their events: "listeners" names them all.
        constexpr backend::FieldRange kToken{.min = 0};
        // The "listeners" list is preferred, and a single "listener" is read only when the list is
        // absent. With neither, the event reaches nobody.
        std::vector<ListenerToken> tokens;
        if (const auto all = in.maybeIntegers("listeners", std::numeric_limits<std::size_t>::max(), kToken))
            tokens.assign(all->begin(), all->end());
        else if (const auto one = in.maybeInteger("listener", kToken))
            tokens.push_back(ListenerToken(*one));
        DocumentSnapshot snapshot;
        snapshot.initial = in.flagOr("initial", false);
        // Without a "data" object the snapshot's data stays empty, which is different from an
        // empty document.
        if (const Json* data = in.maybeObject("data")) snapshot.data = *data;
        if (const Json* changes = in.maybeList("changes")) {
            for (const auto& change : *changes) {
                // A change that is no object reads as one without a type or path, and is skipped.
                backend::PayloadReader c(change, kLoose);
                const auto type = changeType(c.textOr("type", {}));
                const auto path = c.maybeText("path");
                if (!type || !path) continue;
                DocumentChange out{*type, QString::fromStdString(*path), std::nullopt};
                if (const Json* data = c.maybeObject("data")) out.data = *data;
                snapshot.changes.push_back(std::move(out));
            }
        }
        // Looked up one by one: a callback may remove another listener of the same event.
        for (const ListenerToken token : tokens) {
            const auto it = m_listeners.find(token);
            if (it == m_listeners.end()) continue;
            snapshot.path = it->second.path;
            // Copied because the callback may remove its own listener, which would destroy the
            // stored function while it runs.
            const auto callback = it->second.callback;
            callback(snapshot);
        }
        return;
    }
    const auto id = in.maybeInteger("id");
    if (!id) return;
    const auto it = m_pending.find(*id);
    // A reply that comes after its deadline finds no entry and is ignored, so a handler is not
    // called twice.
    if (it == m_pending.end()) return;
    // Taken out of the map before it is called, as the handler may send further requests.
    ReplyHandler handler = std::move(it->second.handler);
    m_pending.erase(it);
    handler(fromReply(*parsed));
}

// The region is part of the interface but is not sent.
void RemoteTransport::callFunction(const QString& project, const QString& /*region*/, const QString& name,
                                   const Json& payload, const QString& uid, CallDone done) {
    send(Json{{"op", "call"},
              {"project", project.toStdString()},
              {"name", name.toStdString()},
              {"payload", payload},
              {"uid", uid.toStdString()}},
         std::move(done));
}

void RemoteTransport::signInWithGameCenter(const QString& project, const GameCenterCredential& credential,
                                           SignInDone done) {
    send(Json{{"op", "signIn"},
              {"project", project.toStdString()},
              {"playerId", credential.playerId.toStdString()},
              {"displayName", credential.displayName.toStdString()},
              {"secret", credential.secret.toStdString()}},
         [this, project, credential, done = std::move(done)](const CallResult& result) {
             // A failed result is read as an object without fields, so refusal and malformed
             // answer both end in the branch for a missing uid; only the error text differs.
             backend::PayloadReader in(result.ok() ? result.data() : kNoFields, kLoose);
             const auto uid = in.maybeText("uid");
             if (!uid) {
                 done(std::nullopt,
                      result.ok() ? QStringLiteral("Malformed sign-in answer") : errorText(result));
                 return;
             }
             AuthUser user{QString::fromStdString(*uid), std::nullopt};
             const std::string name = in.textOr("displayName", {});
             if (!name.empty()) user.displayName = QString::fromStdString(name);
             user.secret = QString::fromStdString(in.textOr("secret", {}));
             // Made again after a reconnect, with the secret this sign-in established.
             GameCenterCredential again = credential;
             if (!user.secret.isEmpty()) again.secret = user.secret;
             // Kept per project, so a later sign-in to the same project replaces the earlier one.
             // It is stored before `done` runs, which lets a reconnect caused later repeat it.
             m_signIns[project] = again;
             done(user, QString());
         });
}

// Answers true only for a successful reply with "valid" true; a refusal, a timeout and a lost
// connection all give false.
void RemoteTransport::refreshToken(const QString& project, const QString& uid,
                                   std::function<void(bool)> done) {
    send(Json{{"op", "refresh"}, {"project", project.toStdString()}, {"uid", uid.toStdString()}},
         [done = std::move(done)](const CallResult& result) {
             done(result.ok() && backend::PayloadReader(result.data(), kLoose).flagOr("valid", false));
         });
}

void RemoteTransport::getDocument(const QString& project, const QString& path, DocumentDone done) {
    if (badDocument(path)) {
        // Answered from the event loop, so that `done` does not run before the caller has
        // returned.
        QTimer::singleShot(0, this, [done] { done(std::nullopt, kBadPath); });
        return;
    }
    send(Json{{"op", "get"}, {"project", project.toStdString()}, {"path", path.toStdString()}},
         [done = std::move(done)](const CallResult& result) {
             if (!result.ok())
                 done(std::nullopt, errorText(result));
             else
                 done(result.data().is_object() ? std::optional<Json>(result.data()) : std::nullopt,
                      QString());
         });
}

void RemoteTransport::writeDocument(const QString& project, const QString& path, WriteKind kind,
                                    const Json& data, Done done) {
    if (badDocument(path)) {
        QTimer::singleShot(0, this, [done] { done(kBadPath); });
        return;
    }
    send(Json{{"op", "write"},
              {"project", project.toStdString()},
              {"path", path.toStdString()},
              {"kind", kindName(kind)},
              {"data", data}},
         [done = std::move(done)](const CallResult& result) {
             done(result.ok() ? QString() : errorText(result));
         });
}

void RemoteTransport::addDocument(const QString& project, const QString& collectionPath, const Json& data,
                                  AddDone done) {
    if (badCollection(collectionPath)) {
        QTimer::singleShot(0, this, [done] { done(QString(), kBadPath); });
        return;
    }
    send(Json{{"op", "add"},
              {"project", project.toStdString()},
              {"collection", collectionPath.toStdString()},
              {"data", data}},
         [done = std::move(done)](const CallResult& result) {
             if (!result.ok()) {
                 done(QString(), errorText(result));
                 return;
             }
             const std::string id = backend::PayloadReader(result.data(), kLoose).textOr("id", {});
             // A success without an id is reported as an error, because the caller could not
             // address the new document.
             done(QString::fromStdString(id), id.empty() ? QStringLiteral("Malformed answer") : QString());
         });
}

void RemoteTransport::queryCollection(const QString& project, const QString& collectionPath,
                                      const QueryOptions& options, QueryDone done) {
    if (badCollection(collectionPath)) {
        QTimer::singleShot(0, this, [done] { done({}, kBadPath); });
        return;
    }
    Json request{
        {"op", "query"}, {"project", project.toStdString()}, {"collection", collectionPath.toStdString()}};
    // The same rule as in withWindow: options left at their defaults are not sent.
    if (!options.orderBy.isEmpty()) request["orderBy"] = options.orderBy.toStdString();
    if (options.descending) request["descending"] = true;
    if (options.limit > 0) request["limit"] = options.limit;
    send(std::move(request), [done = std::move(done)](const CallResult& result) {
        if (!result.ok())
            done({}, errorText(result));
        else
            done(queryDocuments(result.data()), QString());
    });
}

Transport::ListenerToken RemoteTransport::listen(const QString& project, const QString& path,
                                                 SnapshotListener listener) {
    return listenQuery(project, path, {}, std::move(listener));
}

Transport::ListenerToken RemoteTransport::listenQuery(const QString& project, const QString& path,
                                                      const QueryOptions& options,
                                                      SnapshotListener listener) {
    // A token is handed out even for a bad path. That listener is never stored, hears one refusal,
    // and removing its token later does nothing.
    const ListenerToken token = m_nextToken++;
    // A listener may watch a document or a collection, so the path is refused only when it is
    // neither.
    if (badDocument(path) && badCollection(path)) {
        DocumentSnapshot refused{path, std::nullopt, true, {}, kBadPath};
        QTimer::singleShot(0, this, [listener, refused] { listener(refused); });
        return token;
    }
    const auto& registered =
        m_listeners.emplace(token, Listener{project, path, std::move(listener), options}).first->second;
    // While the socket is still connecting, neither branch runs: the entry is already in
    // m_listeners, and onConnected goes through all of them.
    if (isConnected()) {
        sendListen(token, registered);
    } else if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        m_socket.open(m_url); // registered by onConnected
    }
    return token;
}

void RemoteTransport::removeListener(ListenerToken token) {
    const auto it = m_listeners.find(token);
    if (it == m_listeners.end()) return;
    // Copied because erasing the entry invalidates the iterator. The local entry goes first, so
    // events already on their way find no listener.
    const QString project = it->second.project;
    m_listeners.erase(it);
    // Without a connection there is nothing to tell the server, since its listeners end with the
    // connection.
    if (isConnected())
        send(Json{{"op", "unlisten"}, {"project", project.toStdString()}, {"listener", token}},
             [](const CallResult&) {});
}

void RemoteTransport::request(const QString& project, const QString& method, const QString& path,
                              const QByteArray& body, RouteDone done) {
    send(Json{{"op", "route"},
              {"project", project.toStdString()},
              {"method", method.toStdString()},
              {"path", path.toStdString()},
              {"body", backend::bytesValue(body.toStdString())}},
         [done = std::move(done)](const CallResult& result) {
             if (!result.ok()) {
                 // Unreachable, or refused before any route ran (an unserved project): the
                 // status the HTTP listener would have answered.
                 done(httpStatusOf(result.error().code), QByteArray());
                 return;
             }
             backend::PayloadReader in(result.data(), kLoose);
             // The range is that of int, so the narrowing cast below keeps the value.
             const auto status = in.maybeInteger(
                 "status", {.min = std::numeric_limits<int>::min(), .max = std::numeric_limits<int>::max()});
             const Json* body = in.value("body");
             const auto answer = body ? backend::bytesOf(*body) : std::nullopt;
             if (!status || !answer) {
                 // The server answered, but without a usable status or body; 502 keeps this apart
                 // from the 503 given when it cannot be reached.
                 done(502, QByteArray());
                 return;
             }
             done(int(*status), QByteArray::fromStdString(*answer));
         });
}

} // namespace zorv::cloud
