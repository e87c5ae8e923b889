#include "backend/server/httpfront.h"

#include "backend/server/backendserver.h"
#include "backend/server/proxyheader.h"
#include "backend/server/requestworker.h"

#include "backend/httproutes.h"
#include "backend/inputchecks.h"

#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace zorv::backend {
namespace {
constexpr qint64 kMaxHttpBytes = 1 << 20;
// On an HTTP connection from a trusted balancer whose first bytes are still to come: its address.
constexpr const char* kProxied = "zorvProxied";
} // namespace

QByteArray httpAnswer(int status, const std::string& body, const std::string& type) {
    const char* reason = status == 200   ? "OK"
                         : status == 404 ? "Not Found"
                         : status == 401 ? "Unauthorized"
                         : status == 408 ? "Request Timeout"
                         : status == 429 ? "Too Many Requests"
                         : status == 500 ? "Internal Server Error"
                         : status == 503 ? "Service Unavailable"
                                         : "Bad Request";
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n";
    out += "Content-Type: " + QByteArray::fromStdString(type) + "\r\n";
    out += "Content-Length: " + QByteArray::number(static_cast<qint64>(body.size())) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += QByteArray::fromStdString(body);
    return out;
}

HttpFront::HttpFront(BackendServer* server)
    : QObject(server)
    , m_server(server)
    , m_limits(server->m_limits)
    , m_proxies(server->m_proxies)
    , m_http(new QTcpServer(this)) {
    connect(m_http, &QTcpServer::newConnection, this, &HttpFront::onHttpConnection);
}

void HttpFront::learnRoutes(BackendHost& host) {
    if (!m_routeTables.empty()) return;
    for (const auto& projectId : host.allowedProjects())
        m_routeTables.emplace(projectId, &host.project(projectId).routes());
}

void HttpFront::onHttpConnection() {
    while (QTcpSocket* socket = m_http->nextPendingConnection()) {
        const QHostAddress peer = plainAddress(socket->peerAddress());
        const QString from = peer.toString();
        // HTTP has a share of its own: slow requests fill it, never the players' connections.
        // Full, it makes room by dropping the oldest request not yet whole (slow clients are
        // the ones that stay), so a health check always gets in.
        const int cap = m_limits.maxHttpConnections;
        if (cap > 0 && m_httpOpen >= cap && !m_httpWaiting.empty()) {
            QTcpSocket* oldest = m_httpWaiting.begin()->second;
            oldest->abort();
            onHttpClosed(oldest);
        }
        // A balancer's connection counts as the client's its PROXY header names (onHttpData),
        // and its own health checks not at all.
        const bool proxied = m_proxies.contains(peer);
        const int perAddress = proxied ? 0 : m_limits.maxHttpPendingPerAddress;
        if ((cap > 0 && m_httpOpen >= cap) || (perAddress > 0 && m_httpPending[from] >= perAddress)) {
            if (const auto it = m_httpPending.find(from); it != m_httpPending.end() && it->second == 0)
                m_httpPending.erase(it);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_httpOpen;
        // Read no faster than it is parsed: the rest of a large body waits in the kernel.
        socket->setReadBufferSize(32 << 10);
        HttpClient& client = m_httpClients[socket];
        if (!proxied) {
            client.pendingFrom = from;
            ++m_httpPending[from];
        }
        client.order = m_nextHttp++;
        m_httpWaiting.emplace(client.order, socket);
        if (proxied) socket->setProperty(kProxied, from);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onHttpData(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { onHttpClosed(socket); });
        // A request that never finishes does not keep its descriptor: the headers get a while
        // from the connection, the body another from the headers.
        auto* deadline = new QTimer(socket);
        deadline->setObjectName(QStringLiteral("zorvDeadline"));
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, socket, [socket] {
            socket->write(httpAnswer(408, "too slow\n"));
            socket->flush();
            socket->abort();
        });
        deadline->start(std::max(1, m_limits.headerTimeoutMs));
    }
}

void HttpFront::releaseHttpPending(HttpClient& client) {
    m_httpWaiting.erase(client.order);
    if (client.pendingFrom.isEmpty()) return;
    if (const auto it = m_httpPending.find(client.pendingFrom);
        it != m_httpPending.end() && --it->second <= 0)
        m_httpPending.erase(it);
    client.pendingFrom.clear();
}

void HttpFront::onHttpClosed(QTcpSocket* socket) {
    const auto it = m_httpClients.find(socket);
    if (it == m_httpClients.end()) return;
    releaseHttpPending(it->second);
    m_httpClients.erase(it);
    --m_httpOpen;
    socket->deleteLater();
}

// The request's one answer; what else the client sends is read no more.
void HttpFront::answerHttp(QTcpSocket* socket, const QByteArray& answer) {
    const auto it = m_httpClients.find(socket);
    if (it != m_httpClients.end()) {
        it->second.answering = true;
        it->second.buffer = QByteArray();
        releaseHttpPending(it->second);
    }
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline"))) deadline->stop();
    socket->write(answer);
    socket->disconnectFromHost();
}

// One request per connection: "/healthz", or "/<project>/<route>" with the caller named by
// "X-Zorv-Uid" and proven by "Authorization: Bearer <secret>". What comes is appended to the
// connection's buffer and only its new part searched; a body is read only for a route that
// exists, and only as long as the routes' small JSON.
void HttpFront::onHttpData(QTcpSocket* socket) {
    const auto found = m_httpClients.find(socket);
    if (found == m_httpClients.end()) {
        socket->readAll();
        return;
    }
    HttpClient& client = found->second;
    if (client.answering) {
        socket->readAll();
        return;
    }
    const qint64 bodyCap =
        m_limits.maxHttpBodyBytes > 0 ? std::min(m_limits.maxHttpBodyBytes, kMaxHttpBytes) : kMaxHttpBytes;
    // Headers are small: what they may take, and a body's cap once they have come.
    constexpr qint64 kMaxHeaderBytes = 16 << 10;
    const qint64 room = (client.headerEnd < 0 ? kMaxHeaderBytes + ProxyHeader::maxLength
                                              : client.headerEnd + 4 + client.length) -
                        client.buffer.size();
    client.buffer += socket->read(std::max<qint64>(room, 0) + 1);
    QByteArray& buffer = client.buffer;
    if (!client.proxyRead) {
        // Until the first bytes tell: a PROXY header, from a trusted balancer only (its health
        // checks send none and count as the balancer's own connections).
        const ProxyHeader header = ProxyHeader::read(buffer);
        if (header.state == ProxyHeader::State::Incomplete) return;
        const QString peer = socket->property(kProxied).toString();
        if (header.state == ProxyHeader::State::Invalid ||
            (peer.isEmpty() && header.state == ProxyHeader::State::Complete))
            return answerHttp(socket, httpAnswer(400, "no PROXY header from this address\n"));
        client.proxyRead = true;
        if (!peer.isEmpty() && header.source) {
            // Counted from now on under the client the balancer names.
            const QString named = plainAddress(*header.source).toString();
            const int perAddress = m_limits.maxHttpPendingPerAddress;
            if (perAddress > 0 && m_httpPending[named] >= perAddress) {
                if (m_httpPending[named] == 0) m_httpPending.erase(named);
                socket->abort();
                return;
            }
            client.pendingFrom = named;
            ++m_httpPending[named];
        }
        buffer.remove(0, header.length);
    }
    if (client.headerEnd < 0) {
        // Only the new part is searched (from a little before it: the end may straddle reads).
        const qsizetype end = buffer.indexOf("\r\n\r\n", std::max<qsizetype>(0, client.scanned - 3));
        client.scanned = buffer.size();
        if (end < 0) {
            if (buffer.size() > kMaxHeaderBytes) return answerHttp(socket, httpAnswer(400, "too large\n"));
            return;
        }
        client.headerEnd = end;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        client.method = requestLine.value(0);
        client.target = requestLine.value(1).split('?').value(0);
        bool lengthOk = true;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QByteArray line = lines[i].trimmed();
            const qsizetype colon = line.indexOf(':');
            if (colon < 0) continue;
            const QByteArray name = line.left(colon).trimmed().toLower();
            const QByteArray value = line.mid(colon + 1).trimmed();
            if (name == "content-length") client.length = value.toLongLong(&lengthOk);
            if (name == "x-zorv-uid") client.uid = value;
            if (name == "authorization" && value.startsWith("Bearer ")) client.secret = value.mid(7);
        }
        if (client.target == "/healthz")
            // From the store's last check, never behind the requests nor a body: a busy server
            // stays in rotation.
            return answerHttp(socket, m_server->healthy() ? httpAnswer(200, "ok\n")
                                                          : httpAnswer(503, "store unavailable\n"));
        const qsizetype slash = client.target.indexOf('/', 1);
        const std::string project = client.target.mid(1, slash < 0 ? -1 : slash - 1).toStdString();
        if (slash < 0 || !isValidId(project) || m_server->m_requestWorkers.empty())
            return answerHttp(socket, httpAnswer(404, "not found\n"));
        // No body is read for a route that does not exist (a project served by a host that makes
        // its projects on demand has no table here: its body is read under the cap all the same).
        if (const auto table = m_routeTables.find(project); table != m_routeTables.end()) {
            if (!table->second->knows(client.method.toStdString(), client.target.mid(slash).toStdString()))
                return answerHttp(socket, httpAnswer(404, "not found\n"));
        } else if (!m_routeTables.empty()) {
            return answerHttp(socket, httpAnswer(404, "not found\n"));
        }
        if (!lengthOk || client.length < 0 || client.length > bodyCap)
            return answerHttp(socket, httpAnswer(400, "bad length\n"));
        if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline")))
            deadline->start(std::max(1, m_limits.bodyTimeoutMs));
    }
    const qint64 whole = client.headerEnd + 4 + client.length;
    if (buffer.size() < whole) {
        // What the socket holds beyond what was read comes with its next readyRead.
        if (socket->bytesAvailable() > 0)
            QMetaObject::invokeMethod(
                this,
                [this, target = QPointer<QTcpSocket>(socket)] {
                    if (target) onHttpData(target);
                },
                Qt::QueuedConnection);
        return;
    }
    const QByteArray target = client.target;
    const qsizetype slash = target.indexOf('/', 1);
    const std::string project = target.mid(1, slash - 1).toStdString();
    HttpRequest request{client.method.toStdString(), target.mid(slash).toStdString(),
                        buffer.mid(client.headerEnd + 4, client.length).toStdString(),
                        client.uid.toStdString()};
    const std::string secret = client.secret.toStdString();
    client.answering = true;
    client.buffer = QByteArray();
    releaseHttpPending(client);
    if (auto* deadline = socket->findChild<QTimer*>(QStringLiteral("zorvDeadline"))) deadline->stop();
    RequestWorker* worker = m_server->nextRequestWorker();
    QPointer<QTcpSocket> answerTo(socket);
    QMetaObject::invokeMethod(
        worker,
        [this, worker, answerTo, project, request = std::move(request), secret] {
            QByteArray reply = httpAnswer(404, "not found\n");
            if (worker->allows(project)) reply = worker->route(project, request, secret);
            QMetaObject::invokeMethod(
                this,
                [answerTo, reply] {
                    if (!answerTo) return;
                    answerTo->write(reply);
                    answerTo->disconnectFromHost();
                },
                Qt::QueuedConnection);
        },
        Qt::QueuedConnection);
}

} // namespace zorv::backend
