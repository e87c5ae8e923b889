/*
 * Turns a WebSocket's asynchronous messages into plain calls by running Qt's event loop until the
 * answer is there. request() numbers each message, and the handler set up in the constructor
 * stores the answer bearing that number; call() and signIn() only build requests on top. signIn()
 * comes before call(), which sends the uid it stored.
 */
#include "wireclient.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace zorv::bench {

// Returns after ten seconds even without a connection, so callers check connected().
WireClient::WireClient(quint16 port, std::string project)
    : m_project(std::move(project)) {
    QEventLoop loop;
    QObject::connect(&m_socket, &QWebSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&m_socket, &QWebSocket::textMessageReceived, &m_socket, [this](const QString& text) {
        const Json message = Json::parse(text.toStdString(), nullptr, false);
        // Text that is not JSON parses to a discarded value, which is no object. Pushed events are
        // passed over, and so is a late answer to request 4 while 5 is waiting.
        if (message.is_object() && !message.contains("event") &&
            message.value("id", std::int64_t{0}) == m_sent)
            m_answer = message;
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    m_socket.open(QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port)));
    loop.exec();
}

WireClient::Json WireClient::request(Json request) {
    request["id"] = ++m_sent;
    request["project"] = m_project;
    m_answer.reset();
    m_socket.sendTextMessage(QString::fromStdString(request.dump()));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // The handler runs only while events are processed here, on this same thread.
    while (!m_answer && std::chrono::steady_clock::now() < until && connected())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!m_answer) return Json{{"ok", false}, {"error", {{"code", "timeout"}, {"message", "no answer"}}}};
    return *m_answer;
}

WireClient::Json WireClient::call(const std::string& name, Json payload) {
    return request({{"op", "call"}, {"name", name}, {"uid", uid}, {"payload", std::move(payload)}});
}

WireClient::Json WireClient::signIn(const std::string& playerId, const std::string& displayName,
                                    std::string& secret) {
    Json ask{{"op", "signIn"}, {"playerId", playerId}, {"displayName", displayName}};
    if (!secret.empty()) ask["secret"] = secret;
    const Json answer = request(ask);
    if (answer.value("ok", false)) {
        uid = answer["data"].value("uid", std::string());
        const std::string given = answer["data"].value("secret", std::string());
        // An answer without a secret leaves the caller's own in place.
        if (!given.empty()) secret = given;
    }
    return answer;
}

} // namespace zorv::bench
