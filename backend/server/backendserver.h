#pragma once

#include "backend/requestdispatcher.h"

#include <QHostAddress>
#include <QObject>

#include <map>
#include <memory>

class QWebSocket;
class QWebSocketServer;

namespace zorv::backend {

// Serves the backend projects of one folder over WebSocket text messages (one JSON request or
// answer per message; see RequestDispatcher for the protocol).
class BackendServer : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 maxMessageBytes = 1 << 20;

    BackendServer(BackendHost& host, QObject* parent = nullptr);
    ~BackendServer() override;

    // Port 0 picks a free one. Binding to the loopback address keeps the server on this machine.
    bool listen(const QHostAddress& address = QHostAddress::LocalHost, quint16 port = 0);
    quint16 port() const;

private:
    void onNewConnection();
    void onMessage(QWebSocket* socket, const QString& message);
    void onDisconnected(QWebSocket* socket);

    BackendHost& m_host;
    RequestDispatcher m_dispatcher;
    QWebSocketServer* m_server;
    std::map<QWebSocket*, std::unique_ptr<ClientSession>> m_sessions;
};

} // namespace zorv::backend
