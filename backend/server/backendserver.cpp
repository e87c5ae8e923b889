#include "backend/server/backendserver.h"

#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtDebug>

#include <chrono>

#include <unistd.h>

namespace zorv::backend {
namespace {
constexpr qint64 kMaxHttpBytes = 1 << 20;

QByteArray httpAnswer(int status, const std::string& body, const std::string& type = "text/plain") {
    const char* reason = status == 200   ? "OK"
                         : status == 404 ? "Not Found"
                         : status == 401 ? "Unauthorized"
                         : status == 500 ? "Internal Server Error"
                                         : "Bad Request";
    QByteArray out = "HTTP/1.1 " + QByteArray::number(status) + " " + reason + "\r\n";
    out += "Content-Type: " + QByteArray::fromStdString(type) + "\r\n";
    out += "Content-Length: " + QByteArray::number(static_cast<qint64>(body.size())) + "\r\n";
    out += "Connection: close\r\n\r\n";
    out += QByteArray::fromStdString(body);
    return out;
}
} // namespace

// One socket thread: its WebSocket connections, their handshakes and frames. Everything here runs
// on that thread; the server's side of a connection is reached only through posted calls.
class SocketWorker : public QObject {
public:
    explicit SocketWorker(BackendServer* server)
        : m_server(server)
        , m_handshakes(
              new QWebSocketServer(QStringLiteral("zorv-backend"), QWebSocketServer::NonSecureMode, this)) {
        connect(m_handshakes, &QWebSocketServer::newConnection, this, &SocketWorker::onNewConnection);
    }

    void adopt(qintptr descriptor) {
        auto* tcp = new QTcpSocket(this);
        if (!tcp->setSocketDescriptor(descriptor)) {
            delete tcp;
            ::close(static_cast<int>(descriptor));
            return;
        }
        // A request and its answer are one small frame each: send them at once (no Nagle).
        tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The WebSocket made from it does not own it: it goes with its WebSocket (see
        // onNewConnection), or here when the handshake never finished.
        connect(tcp, &QAbstractSocket::disconnected, this, [this, tcp] {
            if (tcp->parent() == this) tcp->deleteLater();
        });
        m_handshakes->handleConnection(tcp);
    }

    void send(quint64 connection, const std::string& text) {
        const auto it = m_sockets.find(connection);
        if (it != m_sockets.end()) it->second->sendTextMessage(QString::fromStdString(text));
    }

    // The server is going away: no more posts to it, every connection dropped.
    void closeAll() {
        m_server = nullptr;
        for (auto& [id, socket] : std::exchange(m_sockets, {})) {
            socket->disconnect(this);
            socket->abort();
            delete socket;
        }
    }

private:
    void onNewConnection() {
        while (QWebSocket* socket = m_handshakes->nextPendingConnection()) {
            if (!m_server) {
                socket->deleteLater();
                continue;
            }
            socket->setParent(this);
            // Its TCP socket becomes its child, deleted after it: every connection's socket used to
            // stay behind after the connection ended.
            for (QTcpSocket* tcp : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly))
                if (tcp->peerPort() == socket->peerPort() && tcp->localPort() == socket->localPort() &&
                    tcp->peerAddress() == socket->peerAddress()) {
                    tcp->setParent(socket);
                    break;
                }
            socket->setMaxAllowedIncomingMessageSize(BackendServer::maxMessageBytes);
            const quint64 id = m_server->m_nextConnection++;
            m_sockets.emplace(id, socket);
            post([id, worker = this](BackendServer& server) { server.onOpened(id, worker); });
            connect(socket, &QWebSocket::textMessageReceived, this, [this, id](const QString& message) {
                post([id, text = message.toStdString()](BackendServer& server) {
                    server.onMessage(id, text);
                });
            });
            connect(socket, &QWebSocket::binaryMessageReceived, this, [socket](const QByteArray&) {
                socket->sendTextMessage(
                    QString::fromStdString(RequestDispatcher::failure(nullptr, errc::invalidArgument,
                                                                      "Binary messages are not requests")
                                               .dump()));
            });
            connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
                m_sockets.erase(id);
                socket->deleteLater();
                post([id](BackendServer& server) { server.onClosed(id); });
            });
        }
    }

    template <typename F> void post(F work) {
        if (!m_server) return;
        BackendServer* server = m_server;
        QMetaObject::invokeMethod(
            server, [server, work = std::move(work)] { work(*server); }, Qt::QueuedConnection);
    }

    BackendServer* m_server;
    QWebSocketServer* m_handshakes;
    std::map<quint64, QWebSocket*> m_sockets;
};

class BackendServer::Acceptor : public QTcpServer {
public:
    explicit Acceptor(BackendServer* server)
        : QTcpServer(server)
        , m_server(server) {}

protected:
    // The descriptor goes straight to a socket thread, which makes its socket there.
    void incomingConnection(qintptr descriptor) override {
        auto& workers = m_server->m_workers;
        SocketWorker* worker = workers[m_server->m_nextWorker++ % workers.size()];
        QMetaObject::invokeMethod(
            worker, [worker, descriptor] { worker->adopt(descriptor); }, Qt::QueuedConnection);
    }

private:
    BackendServer* m_server;
};

BackendServer::BackendServer(BackendHost& host, QObject* parent, int socketThreads)
    : QObject(parent)
    , m_host(host)
    , m_dispatcher(host)
    , m_tcp(new Acceptor(this))
    , m_http(new QTcpServer(this)) {
    for (int i = 0; i < std::max(1, socketThreads); ++i) {
        auto thread = std::make_unique<QThread>();
        thread->setObjectName(QStringLiteral("zorv-sockets-%1").arg(i));
        auto* worker = new SocketWorker(this);
        worker->moveToThread(thread.get());
        connect(thread.get(), &QThread::finished, worker, &QObject::deleteLater);
        thread->start();
        m_workers.push_back(worker);
        m_threads.push_back(std::move(thread));
    }
    connect(m_http, &QTcpServer::newConnection, this, &BackendServer::onHttpConnection);
    watchSharedStores();
}

BackendServer::~BackendServer() {
    stopSocketThreads();
    for (auto& [id, connection] : m_sessions)
        m_dispatcher.close(*connection.session);
}

void BackendServer::stopSocketThreads() {
    m_tcp->close();
    for (SocketWorker* worker : m_workers)
        QMetaObject::invokeMethod(
            worker, [worker] { worker->closeAll(); }, Qt::BlockingQueuedConnection);
    for (auto& thread : m_threads) {
        thread->quit();
        thread->wait();
    }
    m_workers.clear();
    m_threads.clear();
}

void BackendServer::watchSharedStores() {
    // Served projects open now, so their notifications are heard before the first client comes.
    for (const auto& projectId : m_host.allowedProjects()) {
        Backend& backend = m_host.project(projectId);
        if (!backend.store().sharedAcrossProcesses() || backend.store().changeSocket() < 0) continue;
        m_shared.push_back(&backend);
        auto* notifier = new QSocketNotifier(backend.store().changeSocket(), QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [this] { pollSharedStores(); });
    }
    if (m_shared.empty()) return;
    // Notifications that arrived while a statement ran were read with its answer and leave the
    // socket quiet: look for them after every request and now and then.
    auto* timer = new QTimer(this);
    timer->setInterval(100);
    connect(timer, &QTimer::timeout, this, &BackendServer::pollSharedStores);
    timer->start();
}

void BackendServer::pollSharedStores() {
    for (Backend* backend : m_shared) {
        try {
            backend->documents().pollChanges();
        } catch (const std::exception& e) {
            qWarning().noquote() << "backend: reading shared changes failed:" << e.what();
        }
    }
}

bool BackendServer::listen(const QHostAddress& address, quint16 port) {
    return m_tcp->listen(address, port);
}

quint16 BackendServer::port() const {
    return m_tcp->serverPort();
}

bool BackendServer::listenHttp(const QHostAddress& address, quint16 port) {
    return m_http->listen(address, port);
}

quint16 BackendServer::httpPort() const {
    return m_http->serverPort();
}

void BackendServer::onOpened(quint64 connection, SocketWorker* worker) {
    auto session = std::make_unique<ClientSession>();
    session->push = [worker, connection](const Json& event) {
        QMetaObject::invokeMethod(
            worker,
            [worker, connection, text = event.dump(-1, ' ', false, Json::error_handler_t::replace)] {
                worker->send(connection, text);
            },
            Qt::QueuedConnection);
    };
    m_sessions[connection] = Connection{std::move(session), worker};
}

void BackendServer::onMessage(quint64 connection, const std::string& message) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end()) return;
    const auto arrived = std::chrono::steady_clock::now();
    const Json reply = m_dispatcher.handleText(message, *it->second.session);
    SocketWorker* worker = it->second.worker;
    // Text a function put together from bytes that are no UTF-8 must not stop the server.
    QMetaObject::invokeMethod(
        worker,
        [worker, connection, text = reply.dump(-1, ' ', false, Json::error_handler_t::replace)] {
            worker->send(connection, text);
        },
        Qt::QueuedConnection);
    if (!m_shared.empty()) pollSharedStores();
    if (m_keepTimes)
        m_requestTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - arrived).count());
}

void BackendServer::onClosed(quint64 connection) {
    const auto it = m_sessions.find(connection);
    if (it == m_sessions.end()) return;
    m_dispatcher.close(*it->second.session);
    m_sessions.erase(it);
}

void BackendServer::onHttpConnection() {
    while (QTcpSocket* socket = m_http->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onHttpData(socket); });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

// One request per connection: "/healthz", or "/<project>/<route>" with the caller named by
// "X-Zorv-Uid" and proven by "Authorization: Bearer <secret>".
void BackendServer::onHttpData(QTcpSocket* socket) {
    QByteArray buffer = socket->property("zorvBuffer").toByteArray() + socket->readAll();
    if (buffer.size() > kMaxHttpBytes) {
        socket->write(httpAnswer(400, "too large\n"));
        socket->disconnectFromHost();
        return;
    }
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("zorvBuffer", buffer);
        return;
    }
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    qint64 length = 0;
    QByteArray uid, secret;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        if (colon < 0) continue;
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") length = value.toLongLong();
        if (name == "x-zorv-uid") uid = value;
        if (name == "authorization" && value.startsWith("Bearer ")) secret = value.mid(7);
    }
    const QByteArray body = buffer.mid(headerEnd + 4);
    if (length < 0 || length > kMaxHttpBytes) {
        socket->write(httpAnswer(400, "bad length\n"));
        socket->disconnectFromHost();
        return;
    }
    if (body.size() < length) {
        socket->setProperty("zorvBuffer", buffer);
        return;
    }
    socket->setProperty("zorvBuffer", QByteArray());
    const QByteArray method = requestLine.value(0);
    const QByteArray target = requestLine.value(1).split('?').value(0);
    QByteArray reply;
    if (target == "/healthz") {
        reply = httpAnswer(200, "ok\n");
    } else {
        const qsizetype slash = target.indexOf('/', 1);
        const std::string project = target.mid(1, slash < 0 ? -1 : slash - 1).toStdString();
        if (slash < 0 || !m_host.allows(project)) {
            reply = httpAnswer(404, "not found\n");
        } else {
            try {
                Backend& backend = m_host.project(project);
                HttpRequest request{method.toStdString(),
                                    target.mid(slash).toStdString(),
                                    body.left(length).toStdString(),
                                    {}};
                if (!uid.isEmpty() && !backend.auth().verify(uid.toStdString(), secret.toStdString())) {
                    reply = httpAnswer(401, "unauthenticated\n");
                } else {
                    request.uid = uid.toStdString();
                    const auto response = backend.routes().handle(request);
                    reply = response ? httpAnswer(response->status, response->body, response->contentType)
                                     : httpAnswer(404, "not found\n");
                }
            } catch (const std::exception& e) {
                qWarning().noquote() << "backend: route failed:" << e.what();
                reply = httpAnswer(500, "error\n");
            }
        }
    }
    socket->write(reply);
    socket->disconnectFromHost();
}

} // namespace zorv::backend
