#include "backend/server/backendserver.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtDebug>

#include <chrono>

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

BackendServer::BackendServer(BackendHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
    , m_dispatcher(host)
    , m_server(new QWebSocketServer(QStringLiteral("zorv-backend"), QWebSocketServer::NonSecureMode, this))
    , m_tcp(new QTcpServer(this))
    , m_http(new QTcpServer(this)) {
    connect(m_server, &QWebSocketServer::newConnection, this, &BackendServer::onNewConnection);
    connect(m_tcp, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_tcp->nextPendingConnection()) {
            // A request and its answer are one small frame each: send them at once.
            socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            m_server->handleConnection(socket);
        }
    });
    connect(m_http, &QTcpServer::newConnection, this, &BackendServer::onHttpConnection);
    watchSharedStores();
}

BackendServer::~BackendServer() {
    for (auto& [socket, session] : m_sessions)
        m_dispatcher.close(*session);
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

void BackendServer::onNewConnection() {
    while (QWebSocket* socket = m_server->nextPendingConnection()) {
        socket->setParent(this);
        socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
        auto session = std::make_unique<ClientSession>();
        QPointer<QWebSocket> guard(socket);
        session->push = [guard](const Json& event) {
            if (guard)
                guard->sendTextMessage(
                    QString::fromStdString(event.dump(-1, ' ', false, Json::error_handler_t::replace)));
        };
        m_sessions.emplace(socket, std::move(session));
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, socket](const QString& message) { onMessage(socket, message); });
        connect(socket, &QWebSocket::binaryMessageReceived, this, [socket](const QByteArray&) {
            socket->sendTextMessage(QString::fromStdString(
                RequestDispatcher::failure(nullptr, errc::invalidArgument, "Binary messages are not requests")
                    .dump()));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, socket] { onDisconnected(socket); });
    }
}

void BackendServer::onMessage(QWebSocket* socket, const QString& message) {
    const auto it = m_sessions.find(socket);
    if (it == m_sessions.end()) return;
    const auto arrived = std::chrono::steady_clock::now();
    const Json reply = m_dispatcher.handleText(message.toStdString(), *it->second);
    // Text a function put together from bytes that are no UTF-8 must not stop the server.
    socket->sendTextMessage(
        QString::fromStdString(reply.dump(-1, ' ', false, Json::error_handler_t::replace)));
    if (!m_shared.empty()) pollSharedStores();
    if (m_keepTimes)
        m_requestTimes.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - arrived).count());
}

void BackendServer::onDisconnected(QWebSocket* socket) {
    const auto it = m_sessions.find(socket);
    if (it != m_sessions.end()) {
        m_dispatcher.close(*it->second);
        m_sessions.erase(it);
    }
    socket->deleteLater();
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
