#include "backend/server/backendserver.h"

#include <QPointer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtDebug>

namespace zorv::backend {

BackendServer::BackendServer(BackendHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_dispatcher(host)
    , m_server(new QWebSocketServer(QStringLiteral("zorv-backend"), QWebSocketServer::NonSecureMode, this)) {
    connect(m_server, &QWebSocketServer::newConnection, this, &BackendServer::onNewConnection);
}

BackendServer::~BackendServer() {
    for (auto& [socket, session] : m_sessions)
        m_dispatcher.close(*session);
}

bool BackendServer::listen(const QHostAddress& address, quint16 port) {
    return m_server->listen(address, port);
}

quint16 BackendServer::port() const {
    return m_server->serverPort();
}

void BackendServer::onNewConnection() {
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
        auto session = std::make_unique<ClientSession>();
        QPointer<QWebSocket> guard(socket);
        session->push = [guard](const Json& event) {
            if (guard) guard->sendTextMessage(QString::fromStdString(event.dump()));
        };
        m_sessions.emplace(socket, std::move(session));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { onMessage(socket, message); });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void BackendServer::onMessage(QWebSocket* socket, const QString& message) {
    const auto it = m_sessions.find(socket);
    if (it == m_sessions.end()) return;
    const Json request = Json::parse(message.toStdString(), nullptr, false);
    const Json reply = request.is_discarded()
                           ? Json{{"id", nullptr},
                                  {"ok", false},
                                  {"error", {{"code", errc::invalidArgument}, {"message", "Not JSON"}}}}
                           : m_dispatcher.handle(request, *it->second);
    socket->sendTextMessage(QString::fromStdString(reply.dump()));
}

void BackendServer::onDisconnected(QWebSocket* socket) {
    const auto it = m_sessions.find(socket);
    if (it != m_sessions.end()) {
        m_dispatcher.close(*it->second);
        m_sessions.erase(it);
    }
    socket->deleteLater();
}

} // namespace zorv::backend
