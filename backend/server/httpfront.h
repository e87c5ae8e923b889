#pragma once

// The HTTP front: "/healthz" and the projects' REST routes over HTTP, beside the WebSocket. It owns
// its listener, its connections with their buffers and deadlines, and HTTP's share of connections;
// it runs no route itself (a request thread does) and touches no WebSocket connection.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <map>
#include <string>

class QTcpServer;
class QTcpSocket;

namespace zorv::backend {

class BackendHost;
class BackendServer;
class HttpRoutes;
class TrustedProxies;
struct ServerLimits;

// An HTTP answer with its status line and headers; the connection closes after it.
QByteArray httpAnswer(int status, const std::string& body, const std::string& type = "text/plain");

// One request per connection, on the server's own thread: the health check is answered there at
// once, a route's request is read whole under the limits and handed to a request thread, whose
// answer comes back here to be written.
class HttpFront : public QObject {
public:
    explicit HttpFront(BackendServer* server);

    QTcpServer* listener() const { return m_http; }
    int connectionCount() const { return m_httpOpen; }
    // The routes each project of `host` has, from the first request thread's host (fixed once
    // made): a request for a route that does not exist is answered without its body being read.
    void learnRoutes(BackendHost& host);

private:
    void onHttpConnection();
    void onHttpData(QTcpSocket* socket);
    void onHttpClosed(QTcpSocket* socket);
    void answerHttp(QTcpSocket* socket, const QByteArray& answer);

    BackendServer* m_server;
    const ServerLimits& m_limits;
    const TrustedProxies& m_proxies;
    QTcpServer* m_http;
    // HTTP connections open, and by address those whose request has not all arrived.
    int m_httpOpen = 0;
    std::map<QString, int> m_httpPending;
    // What one HTTP connection sent so far, and what its headers said once they came.
    struct HttpClient {
        QByteArray buffer;
        // Where the search for the headers' end goes on; where they end (-1: not yet).
        qsizetype scanned = 0;
        qsizetype headerEnd = -1;
        qint64 length = 0;
        bool proxyRead = false;
        bool answering = false;
        // Counted among its address's requests not yet whole, under `pendingFrom`.
        QString pendingFrom;
        quint64 order = 0;
        QByteArray method, target, uid, secret;
    };
    std::map<QTcpSocket*, HttpClient> m_httpClients;
    // The requests not yet whole, oldest first: with the HTTP share full, the oldest goes to make
    // room for a new one, so that slow clients cannot keep out a health check.
    std::map<quint64, QTcpSocket*> m_httpWaiting;
    quint64 m_nextHttp = 1;
    // The routes each served project has (see learnRoutes).
    std::map<std::string, const HttpRoutes*> m_routeTables;
    void releaseHttpPending(HttpClient& client);
};

} // namespace zorv::backend
