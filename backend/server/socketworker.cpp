#include "backend/server/socketworker.h"

#include "backend/server/proxyheader.h"
#include "backend/server/requestworker.h"

#include "backend/inputchecks.h"

#include <QThread>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <QtDebug>

#include <algorithm>

#include <unistd.h>

namespace zorv::backend {
namespace {
// How often connections whose reading is paused are looked at again.
constexpr int kResumeIntervalMs = 10;
// On a WebSocket connection's TCP socket: the timer that ends its handshake, and whether a user
// signed in on it.
const QString kHandshakeDeadline = QStringLiteral("zorvHandshakeDeadline");
constexpr const char* kSignedIn = "zorvSignedIn";
// The client's address (the PROXY header's, else the peer's) once it is counted under the caps.
constexpr const char* kClient = "zorvClient";
// A connection closed for not reading what it is sent goes this long after its close frame.
constexpr int kSlowConsumerGraceMs = 1000;

// The request's id, echoed in an answer given without handling the request.
Json requestId(const std::string& text) {
    const auto parsed = parseBounded(text);
    if (!parsed || !parsed->is_object()) return nullptr;
    const auto it = parsed->find("id");
    return it != parsed->end() && it->is_number_integer() ? *it : Json();
}

// Runs `work` on `target`'s thread: at once when that is this thread (a request thread that
// shares its thread with the connection's sockets hands nothing over), else posted to it.
template <typename Work> void onThreadOf(QObject* target, Work&& work) {
    if (target->thread() == QThread::currentThread())
        work();
    else
        QMetaObject::invokeMethod(target, std::forward<Work>(work), Qt::QueuedConnection);
}
} // namespace

SocketWorker::SocketWorker(BackendServer* server)
    : m_server(server)
    , m_handshakes(
          new QWebSocketServer(QStringLiteral("zorv-backend"), QWebSocketServer::NonSecureMode, this)) {
    m_handshakes->setHandshakeTimeout(std::max(1, server->m_limits.headerTimeoutMs));
    m_rate = server->m_limits.maxMessagesPerSecond;
    connect(m_handshakes, &QWebSocketServer::newConnection, this, &SocketWorker::onNewConnection);
    m_resumeTimer = new QTimer(this);
    m_resumeTimer->setInterval(kResumeIntervalMs);
    connect(m_resumeTimer, &QTimer::timeout, this, &SocketWorker::resumePaused);
}

void SocketWorker::adopt(qintptr descriptor) {
    auto* tcp = new GatedSocket(this);
    if (!tcp->setSocketDescriptor(descriptor)) {
        delete tcp;
        ::close(static_cast<int>(descriptor));
        return;
    }
    const QHostAddress peer = plainAddress(tcp->peerAddress());
    // A balancer's connection is counted under the client its PROXY header names, once read.
    const bool proxied = m_server && m_server->m_proxies.contains(peer);
    if (!m_server || (!proxied && !m_server->admit(peer, true))) {
        // Over a cap: this client goes; every other one stays served.
        tcp->abort();
        delete tcp;
        return;
    }
    if (!proxied) tcp->setProperty(kClient, peer.toString());
    // A request and its answer are one small frame each: send them at once (no Nagle).
    tcp->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // Its handshake is a few hundred bytes; what a client sends past it before the upgrade
    // waits in the kernel until the meter reads it.
    tcp->makeRoom(0);
    // Its frames are metered before the WebSocket reads them (connected first, on the socket
    // itself, so that the handshake's hand-over leaves it in place).
    connect(tcp, &QTcpSocket::readyRead, tcp, [this, tcp] { meter(tcp); });
    // The WebSocket made from it does not own it: it goes with its WebSocket (see
    // onNewConnection), or here when the handshake never finished. Its place among the
    // address's connections that have not signed in goes with it unless it signed in.
    connect(tcp, &QAbstractSocket::disconnected, this, [this, tcp] {
        const QString client = tcp->property(kClient).toString();
        if (m_server && !client.isEmpty())
            m_server->release(QHostAddress(client), !tcp->property(kSignedIn).toBool());
        if (tcp->parent() == this) tcp->deleteLater();
    });
    // The handshake server's own time-out covers only the sockets its own listener accepts:
    // a socket that is silent, or stops halfway through its handshake, is closed here.
    auto* deadline = new QTimer(tcp);
    deadline->setObjectName(kHandshakeDeadline);
    deadline->setSingleShot(true);
    connect(deadline, &QTimer::timeout, tcp, [tcp] { tcp->abort(); });
    deadline->start(std::max(1, m_server->m_limits.headerTimeoutMs));
    connect(tcp, &QTcpSocket::readyRead, this,
            [this, tcp, peer, proxied] { onFirstBytes(tcp, peer, proxied); });
}

void SocketWorker::onFirstBytes(QTcpSocket* tcp, const QHostAddress& peer, bool proxied) {
    const ProxyHeader header = ProxyHeader::read(tcp->peek(ProxyHeader::maxLength));
    if (header.state == ProxyHeader::State::Incomplete) return;
    if (header.state == ProxyHeader::State::Invalid ||
        (!proxied && header.state == ProxyHeader::State::Complete)) {
        qInfo().noquote() << "backend: refused a PROXY header from" << peer.toString()
                          << (proxied ? "(malformed)" : "(not a trusted proxy)");
        tcp->abort();
        return;
    }
    if (proxied) {
        // No header, or one that names nobody: the balancer's own connection (a health check).
        const QHostAddress client = header.source ? plainAddress(*header.source) : peer;
        tcp->skip(header.length);
        if (!m_server || !m_server->admit(client, true)) {
            tcp->abort();
            return;
        }
        tcp->setProperty(kClient, client.toString());
    }
    disconnect(tcp, &QTcpSocket::readyRead, this, nullptr);
    m_handshakes->handleConnection(tcp);
}

void SocketWorker::signedIn(quint64 connection, const std::string& player) {
    const auto it = m_sockets.find(connection);
    if (it == m_sockets.end() || it->second.signedIn) return;
    Open& open = it->second;
    open.signedIn = true;
    open.player = player;
    open.sharedPlayer = std::make_shared<const std::string>(player);
    delete open.signInDeadline;
    open.signInDeadline = nullptr;
    if (open.tcp) {
        open.tcp->setProperty(kSignedIn, true);
        if (m_server) m_server->signedIn(QHostAddress(open.tcp->property(kClient).toString()));
    }
}

void SocketWorker::send(quint64 connection, const std::string& text) {
    if (!write(connection, text)) return;
    flushAndWeigh(connection);
}

void SocketWorker::queue(quint64 connection, std::string text) {
    m_outbox.emplace_back(connection, std::move(text));
    if (m_outbox.size() == 1 && !m_running)
        QMetaObject::invokeMethod(
            this, [this] { sendQueued(); }, Qt::QueuedConnection);
}

void SocketWorker::closeAll() {
    m_last = nullptr;
    for (auto& [id, open] : std::exchange(m_sockets, {})) {
        open.socket->disconnect(this);
        open.socket->abort();
        delete open.socket;
        if (m_server) {
            RequestWorker* worker = open.worker;
            onThreadOf(worker, [worker, id = id] { worker->closed(id); });
        }
    }
    for (QTcpSocket* tcp : findChildren<QTcpSocket*>(Qt::FindDirectChildrenOnly)) {
        tcp->disconnect(this);
        tcp->abort();
        delete tcp;
    }
    m_outbox.clear();
    m_inbox.clear();
    m_server = nullptr;
}

void SocketWorker::refill(Open& open) {
    const auto now = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(now - open.refilled).count();
    open.tokens = std::min(2.0 * m_rate, open.tokens + seconds * m_rate);
    open.refilled = now;
}

bool SocketWorker::receiveOver(const Open& open) const {
    if (!m_server) return false;
    const qint64 share = m_server->m_limits.maxReceiveQueueBytes;
    if (share > 0 && open.waiting->load() > share) return true;
    return m_server->m_received->over(open.client, open.player);
}

bool SocketWorker::mayResume(Open& open) {
    if (!m_server) return true;
    if (m_rate > 0) {
        refill(open);
        if (open.tokens < 1) return false;
    }
    const qint64 share = m_server->m_limits.maxReceiveQueueBytes;
    if (share > 0 && open.waiting->load() > share / 2) return false;
    return !m_server->m_received->over(open.client, open.player);
}

void SocketWorker::pauseReading(Open& open) {
    if (open.readPaused || !open.tcp) return;
    open.readPaused = true;
    // Held back at the socket: it reads a piece more at most, then the kernel holds the
    // rest and the client's sends wait. Its writes go on.
    open.tcp->gated = true;
    open.tcp->makeRoom(0);
    // A message held back by the server is not the client's delay: its deadline starts
    // again once it is read on.
    open.messageDeadline->stop();
    if (m_server) ++m_server->m_pausedReading;
    if (!m_resumeTimer->isActive()) m_resumeTimer->start();
}

void SocketWorker::resumeReading(Open& open) {
    if (!open.readPaused) return;
    open.readPaused = false;
    if (m_server) --m_server->m_pausedReading;
    GatedSocket* tcp = open.tcp;
    if (!tcp) return;
    tcp->gated = false;
    tcp->makeRoom(open.frames.frameLeft());
    if (open.frames.unfinished() && m_server)
        open.messageDeadline->start(std::max(1, m_server->m_limits.messageTimeoutMs));
    if (tcp->buffered() > 0) Q_EMIT tcp->readyRead();
}

void SocketWorker::resumePaused() {
    std::vector<quint64> ready;
    bool paused = false;
    for (auto& [id, open] : m_sockets) {
        if (!open.readPaused || open.closing) continue;
        if (mayResume(open))
            ready.push_back(id);
        else
            paused = true;
    }
    if (!paused) m_resumeTimer->stop();
    // One at a time: what a socket reads may close it, and it leaves the list.
    for (const quint64 id : ready)
        if (Open* open = openOf(id)) resumeReading(*open);
}

void SocketWorker::closeWith(Open& open, QWebSocketProtocol::CloseCode code, const QString& why) {
    if (open.closing) return;
    open.closing = true;
    pauseReading(open);
    QWebSocket* socket = open.socket;
    socket->close(code, why);
    QTimer::singleShot(kSlowConsumerGraceMs, socket, [socket] { socket->abort(); });
}

void SocketWorker::meter(GatedSocket* tcp) {
    const quint64 id = tcp->connection;
    Open* found = id ? openOf(id) : nullptr;
    if (!found || !m_server) return;
    Open& open = *found;
    const qint64 available = tcp->buffered();
    if (available <= open.metered) return;
    FrameMeter::Seen seen;
    if (open.frames.withinPayload(available - open.metered)) {
        // The middle of a large frame: nothing to read in it.
        open.frames.skipPayload(available - open.metered);
    } else {
        // Read into the thread's own buffer: a request's frame is a few hundred bytes, and a
        // buffer made for each read cost more than the meter's reading of it.
        QByteArray large;
        QByteArray& bytes = available <= kPeekBufferBytes ? m_peek : large;
        bytes.resize(available);
        const qint64 peeked = std::max<qint64>(0, tcp->peek(bytes.data(), available));
        if (peeked > open.metered)
            seen = open.frames.feed(bytes.constData() + open.metered, peeked - open.metered);
    }
    open.metered = available;
    countBuffer(open);
    if (seen.binary) {
        qInfo().noquote() << "backend: closed a connection from" << open.client
                          << "that sent a binary message";
        pauseReading(open);
        closeWith(open, QWebSocketProtocol::CloseCodeDatatypeNotSupported,
                  QStringLiteral("Binary messages are not requests"));
        return;
    }
    if (m_rate > 0 && seen.frames > 0) {
        refill(open);
        open.tokens -= seen.frames;
    }
    countUnfinished(open);
    if (open.frames.unfinished() && m_server->m_received->over(open.client, open.player)) {
        // A message still arriving while its address (or its player, or the server) is past
        // its budget of bytes received: what it holds goes at once.
        qInfo().noquote() << "backend: dropped a connection from" << open.client
                          << "whose unfinished message is past its budget of bytes received";
        open.socket->abort();
        return;
    }
    if (open.frames.unfinished()) {
        // Each message has its own time, from the end of the one before.
        if (!open.messageDeadline->isActive() || seen.ended > 0)
            open.messageDeadline->start(std::max(1, m_server->m_limits.messageTimeoutMs));
    } else {
        open.messageDeadline->stop();
    }
    if ((m_rate > 0 && open.tokens < 1) || receiveOver(open))
        pauseReading(open);
    else if (!open.readPaused)
        tcp->makeRoom(open.frames.frameLeft());
}

void SocketWorker::countBuffer(Open& open) {
    const qint64 now = open.tcp ? open.tcp->buffered() : 0;
    if (m_server && now != open.inBuffer) m_server->countSocketBuffered(now - open.inBuffer, now);
    open.inBuffer = now;
}

void SocketWorker::countUnfinished(Open& open) {
    const qint64 now = open.frames.messageBytes();
    const qint64 change = now - open.unfinished;
    if (change == 0 || !m_server) return;
    open.unfinished = now;
    *open.waiting += change;
    m_server->m_received->add(open.client, open.player, change);
}

void SocketWorker::afterRead(quint64 id) {
    Open* open = openOf(id);
    if (!open || !open->tcp) return;
    open->metered = open->tcp->buffered();
    countBuffer(*open);
    // What the WebSocket took leaves room to read on.
    if (!open->readPaused) open->tcp->makeRoom(open->frames.frameLeft());
    weigh(*open);
}

BackendServer::SendBudget SocketWorker::account(Open& open) {
    const qint64 now = open.socket->bytesToWrite();
    const qint64 change = now - open.counted;
    if (!m_server || (change == 0 && now == 0)) return {};
    open.counted = now;
    return m_server->queuedToSend(open.client, change);
}

void SocketWorker::weigh(Open& open) {
    const BackendServer::SendBudget budget = account(open);
    if (open.counted > 0 && (budget.addressOver || budget.serverOver))
        closeTooSlow(open, budget.addressOver ? "past its address's budget of bytes to send"
                                              : "past the server's budget of bytes to send");
}

void SocketWorker::closeTooSlow(Open& open, const char* why) {
    if (open.tooSlow) return;
    open.tooSlow = true;
    open.held.clear();
    open.heldBytes = 0;
    qInfo().noquote() << "backend: closed a connection from" << open.client << why << "("
                      << open.socket->bytesToWrite() << "bytes waiting to be sent)";
    closeWith(open, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Too slow to read"));
}

void SocketWorker::onWritten(quint64 id) {
    const auto it = m_sockets.find(id);
    if (it == m_sockets.end()) return;
    Open& open = it->second;
    account(open);
    if (!open.paused || open.tooSlow || !m_server) return;
    if (open.counted > m_server->m_limits.pauseAboveBytes / 2) return;
    open.paused = false;
    --m_server->m_pausedServing;
    open.heldBytes = 0;
    for (auto& [text, ticket] : std::exchange(open.held, {}))
        toWorker(open.worker, id, std::move(text), std::move(ticket), false);
}

void SocketWorker::toLocal(Inbound inbound) {
    m_inbox.push_back(std::move(inbound));
    if (m_inbox.size() == 1 && !m_running)
        QMetaObject::invokeMethod(
            this, [this] { runInbox(); }, Qt::QueuedConnection);
}

void SocketWorker::runInbox() {
    m_running = true;
    takeInbox();
    if (m_local) m_local->runNext();
    m_running = false;
    sendQueued();
}

void SocketWorker::takeInbox() {
    for (std::size_t i = 0; i < m_inbox.size(); ++i) {
        Inbound inbound = std::move(m_inbox[i]);
        if (!m_local) break;
        if (inbound.close)
            m_local->closed(inbound.connection);
        else
            m_local->message(inbound.connection, std::move(inbound.text), std::move(inbound.ticket));
    }
    m_inbox.clear();
}

void SocketWorker::sendQueuedNow() {
    if (!m_running) sendQueued();
}

void SocketWorker::toWorker(RequestWorker* worker, quint64 connection, std::string text, Ticket ticket,
                            bool close) {
    if (worker == m_local) {
        toLocal(Inbound{connection, std::move(text), std::move(ticket), close});
    } else if (close) {
        QMetaObject::invokeMethod(
            worker, [worker, connection] { worker->closed(connection); }, Qt::QueuedConnection);
    } else {
        QMetaObject::invokeMethod(
            worker,
            [worker, connection, text = std::move(text), ticket = std::move(ticket)]() mutable {
                worker->message(connection, std::move(text), std::move(ticket), true);
            },
            Qt::QueuedConnection);
    }
}

void SocketWorker::sendQueued() {
    std::vector<quint64> written;
    for (auto& [connection, text] : std::exchange(m_outbox, {})) {
        if (!write(connection, text)) continue;
        if (written.empty() || written.back() != connection) written.push_back(connection);
    }
    // Written now, not on the loop's next round: that round polls every socket of the thread
    // again only to learn that these are writable. A socket that breaks here closes, and is
    // deleted later, so the list stays valid.
    for (const quint64 connection : written)
        flushAndWeigh(connection);
}

SocketWorker::Open* SocketWorker::openOf(quint64 connection) {
    // The meter, the WebSocket's read and what follows it ask for one connection in a row.
    if (m_last && m_lastId == connection) return m_last;
    const auto it = m_sockets.find(connection);
    if (it == m_sockets.end()) return nullptr;
    m_lastId = connection;
    return m_last = &it->second;
}

void SocketWorker::flushAndWeigh(quint64 connection) {
    if (Open* open = openOf(connection)) open->socket->flush();
    if (Open* open = openOf(connection)) weigh(*open);
}

bool SocketWorker::write(quint64 connection, const std::string& text) {
    Open* open = openOf(connection);
    if (!open || open->tooSlow) return false;
    const qint64 cap = m_server ? m_server->m_limits.maxSendQueueBytes : 0;
    const auto over = [&] { return open->socket->bytesToWrite() + static_cast<qint64>(text.size()) > cap; };
    // What the kernel takes now does not count: written out first.
    if (cap > 0 && over()) {
        open->socket->flush();
        if (!(open = openOf(connection))) return false;
        if (over()) {
            closeTooSlow(*open, "that does not read what it is sent");
            return false;
        }
    }
    if (open->counted > 0) {
        flushAndWeigh(connection);
        open = openOf(connection);
        if (!open || open->tooSlow) return false;
    }
    // After its close frame nothing more goes out, as the WebSocket itself sends nothing then.
    if (open->socket->state() != QAbstractSocket::ConnectedState) return false;
    if (open->tcp)
        writeTextFrames(*open->tcp, text);
    else
        open->socket->sendTextMessage(QString::fromStdString(text));
    return true;
}

void SocketWorker::writeTextFrames(QTcpSocket& tcp, const std::string& text) {
    constexpr std::size_t kFrameBytes = 512 << 10;
    std::size_t at = 0;
    do {
        const std::size_t size = std::min(kFrameBytes, text.size() - at);
        char header[10];
        int length = 0;
        header[length++] = char((at + size == text.size() ? 0x80 : 0) | (at == 0 ? 0x1 : 0x0));
        if (size < 126) {
            header[length++] = char(size);
        } else if (size < 65536) {
            header[length++] = char(126);
            header[length++] = char(size >> 8);
            header[length++] = char(size & 0xff);
        } else {
            header[length++] = char(127);
            for (int shift = 56; shift >= 0; shift -= 8)
                header[length++] = char((quint64(size) >> shift) & 0xff);
        }
        tcp.write(header, length);
        tcp.write(text.data() + at, static_cast<qint64>(size));
        at += size;
    } while (at < text.size());
}

void SocketWorker::onNewConnection() {
    while (QWebSocket* socket = m_handshakes->nextPendingConnection()) {
        if (!m_server) {
            socket->deleteLater();
            continue;
        }
        socket->setParent(this);
        // Its TCP socket becomes its child, deleted after it: every connection's socket used to
        // stay behind after the connection ended.
        GatedSocket* tcp = nullptr;
        for (GatedSocket* child : findChildren<GatedSocket*>(Qt::FindDirectChildrenOnly))
            if (child->peerPort() == socket->peerPort() && child->localPort() == socket->localPort() &&
                child->peerAddress() == socket->peerAddress()) {
                tcp = child;
                tcp->setParent(socket);
                delete tcp->findChild<QTimer*>(kHandshakeDeadline, Qt::FindDirectChildrenOnly);
                break;
            }
        socket->setMaxAllowedIncomingMessageSize(BackendServer::maxMessageBytes);
        socket->setMaxAllowedIncomingFrameSize(BackendServer::maxMessageBytes);
        const quint64 id = m_server->m_nextConnection++;
        RequestWorker* worker = m_local ? m_local : m_server->nextRequestWorker();
        auto* deadline = new QTimer(socket);
        deadline->setSingleShot(true);
        connect(deadline, &QTimer::timeout, this, [this, id] {
            // A peer that never answers the closing handshake is dropped a moment later.
            if (Open* open = openOf(id))
                closeWith(*open, QWebSocketProtocol::CloseCodePolicyViolated,
                          QStringLiteral("Sign in first"));
        });
        deadline->start(std::max(1, m_server->m_limits.signInTimeoutMs));
        const QString client = tcp ? tcp->property(kClient).toString() : socket->peerAddress().toString();
        Open open{socket, worker, 2.0 * m_rate, std::chrono::steady_clock::now(), tcp, deadline, false};
        open.client = client;
        open.messageDeadline = new QTimer(socket);
        open.messageDeadline->setSingleShot(true);
        connect(open.messageDeadline, &QTimer::timeout, this, [this, id] {
            Open* late = openOf(id);
            if (!late) return;
            qInfo().noquote() << "backend: closed a connection from" << late->client
                              << "whose message did not arrive in time";
            closeWith(*late, QWebSocketProtocol::CloseCodePolicyViolated, QStringLiteral("Message too slow"));
        });
        if (tcp) {
            // From here on the meter reads its frames: what the handshake left is the WebSocket's.
            open.metered = tcp->buffered();
            tcp->connection = id;
            connect(tcp, &QTcpSocket::readyRead, this, [this, id] { afterRead(id); });
        }
        m_sockets.emplace(id, std::move(open));
        connect(socket, &QWebSocket::bytesWritten, this, [this, id] { onWritten(id); });
        onThreadOf(worker, [worker, id, self = this, client] { worker->opened(id, self, client); });
        connect(socket, &QWebSocket::textMessageReceived, this,
                [this, id](const QString& message) { onText(id, message); });
        // A binary message is no request: the meter closed its connection when it began (1003).
        connect(socket, &QWebSocket::binaryMessageReceived, this, [this, id](const QByteArray&) {
            if (Open* open = openOf(id))
                closeWith(*open, QWebSocketProtocol::CloseCodeDatatypeNotSupported,
                          QStringLiteral("Binary messages are not requests"));
        });
        connect(socket, &QWebSocket::disconnected, this, [this, id, socket] {
            const auto it = m_sockets.find(id);
            if (it != m_sockets.end()) {
                RequestWorker* worker = it->second.worker;
                // What waited for it goes with it.
                if (m_server && it->second.counted > 0) {
                    m_server->queuedToSend(it->second.client, -it->second.counted);
                    m_server->m_releasedSinceTrim += it->second.counted;
                }
                if (m_server) {
                    m_server->m_received->add(it->second.client, it->second.player, -it->second.unfinished);
                    if (it->second.readPaused) --m_server->m_pausedReading;
                    m_server->countSocketBuffered(-it->second.inBuffer, 0);
                    if (it->second.paused) --m_server->m_pausedServing;
                }
                if (it->second.tcp) it->second.tcp->connection = 0;
                if (m_last == &it->second) m_last = nullptr;
                m_sockets.erase(it);
                if (m_server) toWorker(worker, id, {}, {}, true);
            }
            socket->deleteLater();
        });
    }
}

void SocketWorker::onText(quint64 id, const QString& message) {
    const auto it = m_sockets.find(id);
    if (it == m_sockets.end() || !m_server) return;
    Open& open = it->second;
    std::string text = message.toStdString();
    countUnfinished(open);
    if (m_rate > 0) {
        refill(open);
        if (open.tokens < 1) {
            // Answered without a request thread's time, under the send caps as every answer
            // is, and the socket read no further until the budget allows: the client slows
            // down or waits.
            queue(id, answerText(RequestDispatcher::failure(requestId(text), errc::resourceExhausted,
                                                            "Too many requests on this connection")));
            pauseReading(open);
            return;
        }
        open.tokens -= 1;
    }
    // Counted as received until it has run or gone; past the connection's share, or its
    // player's, address's or the server's budget, its socket is read no further.
    Ticket ticket = std::make_shared<Receipt>(m_server->m_received, open.waiting, open.client,
                                              open.sharedPlayer, static_cast<qint64>(text.size()));
    if (receiveOver(open)) pauseReading(open);
    // A connection that has not read what it was sent gets no more answers built for it
    // until it has; a client that keeps sending meanwhile is not reading at all.
    const qint64 pauseAbove = m_server->m_limits.pauseAboveBytes;
    if (pauseAbove > 0 && (open.paused || open.counted > pauseAbove)) {
        if (!open.paused) ++m_server->m_pausedServing;
        open.paused = true;
        open.heldBytes += static_cast<qint64>(text.size());
        open.held.emplace_back(std::move(text), std::move(ticket));
        if (open.heldBytes > pauseAbove) closeTooSlow(open, "that sends on without reading");
        return;
    }
    RequestWorker* worker = open.worker;
    toWorker(worker, id, std::move(text), std::move(ticket), false);
}

} // namespace zorv::backend
