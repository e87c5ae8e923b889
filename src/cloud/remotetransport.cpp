#include "cloud/remotetransport.h"

#include <QDateTime>
#include <QTimer>

namespace zorv::cloud {
namespace {
CallResult fromReply(const Json& reply) {
    if (reply.value("ok", false)) return CallResult::success(reply.contains("data") ? reply["data"] : Json());
    const Json error = reply.value("error", Json::object());
    const auto field = [&](const char* key, const char* fallback) {
        return error.is_object() && error.contains(key) && error[key].is_string()
                   ? error[key].get<std::string>()
                   : std::string(fallback);
    };
    return CallResult::failure(field("code", "internal"), field("message", "INTERNAL"));
}

CallResult unreachable() {
    return CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
}

QString errorText(const CallResult& result) {
    return QString::fromStdString(result.error().code + ": " + result.error().message);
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
    , m_expiry(new QTimer(this)) {
    connect(&m_socket, &QWebSocket::connected, this, &RemoteTransport::onConnected);
    connect(&m_socket, &QWebSocket::disconnected, this, &RemoteTransport::onDisconnected);
    connect(&m_socket, &QWebSocket::textMessageReceived, this, &RemoteTransport::onMessage);
    m_expiry->setInterval(1000);
    connect(m_expiry, &QTimer::timeout, this, &RemoteTransport::expire);
}

RemoteTransport::~RemoteTransport() {
    m_socket.disconnect(this);
    m_socket.abort();
}

void RemoteTransport::transmit(const Json& request) {
    if (isConnected()) {
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
        return;
    }
    m_outbox.append(request);
    if (m_socket.state() == QAbstractSocket::UnconnectedState) m_socket.open(m_url);
}

void RemoteTransport::send(Json request, ReplyHandler handler) {
    const qint64 id = m_nextId++;
    request["id"] = id;
    m_pending.emplace(id, Pending{std::move(handler), QDateTime::currentMSecsSinceEpoch() + timeoutMs});
    if (!m_expiry->isActive()) m_expiry->start();
    transmit(request);
}

void RemoteTransport::onConnected() {
    for (const auto& [project, credential] : m_signIns)
        m_socket.sendTextMessage(QString::fromStdString(Json{
            {"op", "signIn"},
            {"project", project.toStdString()},
            {"playerId", credential.playerId.toStdString()},
            {"displayName", credential.displayName.toStdString()},
            {"id", nullptr}}.dump()));
    // Listeners live on the server per connection: register them again.
    for (const auto& [token, listener] : m_listeners)
        m_socket.sendTextMessage(QString::fromStdString(Json{
            {"op", "listen"},
            {"project", listener.project.toStdString()},
            {"path", listener.path.toStdString()},
            {"listener", token},
            {"id", nullptr}}.dump()));
    const QList<Json> outbox = std::exchange(m_outbox, {});
    for (const Json& request : outbox)
        m_socket.sendTextMessage(QString::fromStdString(request.dump()));
}

void RemoteTransport::onDisconnected() {
    m_outbox.clear();
    failAll();
}

void RemoteTransport::failAll() {
    auto pending = std::exchange(m_pending, {});
    for (auto& [id, p] : pending)
        p.handler(unreachable());
}

void RemoteTransport::expire() {
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    std::vector<ReplyHandler> late;
    for (auto it = m_pending.begin(); it != m_pending.end();) {
        if (it->second.deadline <= now) {
            late.push_back(std::move(it->second.handler));
            it = m_pending.erase(it);
        } else {
            ++it;
        }
    }
    if (m_pending.empty()) m_expiry->stop();
    for (auto& handler : late)
        handler(unreachable());
}

void RemoteTransport::onMessage(const QString& text) {
    const Json message = Json::parse(text.toStdString(), nullptr, false);
    if (!message.is_object()) return;
    if (message.value("event", std::string()) == "snapshot") {
        const auto token = message.value("listener", ListenerToken{0});
        const auto it = m_listeners.find(token);
        if (it == m_listeners.end()) return;
        DocumentSnapshot snapshot{QString::fromStdString(message.value("path", std::string())), std::nullopt};
        if (message.contains("data") && message["data"].is_object()) snapshot.data = message["data"];
        it->second.callback(snapshot);
        return;
    }
    if (!message.contains("id") || !message["id"].is_number_integer()) return;
    const auto it = m_pending.find(message["id"].get<qint64>());
    if (it == m_pending.end()) return;
    ReplyHandler handler = std::move(it->second.handler);
    m_pending.erase(it);
    handler(fromReply(message));
}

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
              {"displayName", credential.displayName.toStdString()}},
         [this, project, credential, done = std::move(done)](const CallResult& result) {
             if (!result.ok() || !result.data().is_object() || !result.data().contains("uid") ||
                 !result.data()["uid"].is_string()) {
                 done(std::nullopt,
                      result.ok() ? QStringLiteral("Malformed sign-in answer") : errorText(result));
                 return;
             }
             AuthUser user{QString::fromStdString(result.data()["uid"].get<std::string>()), std::nullopt};
             const std::string name = result.data().value("displayName", std::string());
             if (!name.empty()) user.displayName = QString::fromStdString(name);
             m_signIns[project] = credential;
             done(user, QString());
         });
}

void RemoteTransport::refreshToken(const QString& project, const QString& uid,
                                   std::function<void(bool)> done) {
    send(Json{{"op", "refresh"}, {"project", project.toStdString()}, {"uid", uid.toStdString()}},
         [done = std::move(done)](const CallResult& result) {
             done(result.ok() && result.data().is_object() && result.data().value("valid", false));
         });
}

void RemoteTransport::getDocument(const QString& project, const QString& path, DocumentDone done) {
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
    send(Json{{"op", "add"},
              {"project", project.toStdString()},
              {"collection", collectionPath.toStdString()},
              {"data", data}},
         [done = std::move(done)](const CallResult& result) {
             if (!result.ok()) {
                 done(QString(), errorText(result));
                 return;
             }
             const std::string id =
                 result.data().is_object() ? result.data().value("id", std::string()) : std::string();
             done(QString::fromStdString(id), id.empty() ? QStringLiteral("Malformed answer") : QString());
         });
}

Transport::ListenerToken RemoteTransport::listen(const QString& project, const QString& path,
                                                 SnapshotListener listener) {
    const ListenerToken token = m_nextToken++;
    m_listeners.emplace(token, Listener{project, path, std::move(listener)});
    if (isConnected()) {
        send(Json{{"op", "listen"},
                  {"project", project.toStdString()},
                  {"path", path.toStdString()},
                  {"listener", token}},
             [](const CallResult&) {});
    } else if (m_socket.state() == QAbstractSocket::UnconnectedState) {
        m_socket.open(m_url); // registered by onConnected
    }
    return token;
}

void RemoteTransport::removeListener(ListenerToken token) {
    const auto it = m_listeners.find(token);
    if (it == m_listeners.end()) return;
    const QString project = it->second.project;
    m_listeners.erase(it);
    if (isConnected())
        send(Json{{"op", "unlisten"}, {"project", project.toStdString()}, {"listener", token}},
             [](const CallResult&) {});
}

} // namespace zorv::cloud
