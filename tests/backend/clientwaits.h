#pragma once

#include "cloud/transport.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <optional>

namespace zorv::test {

// Signs `player` in on `t` and waits for the answer: none on a refusal, whose reason goes to
// `error` when given.
inline std::optional<cloud::AuthUser> signInAndWait(cloud::Transport& t, const QString& project,
                                                    const QString& player, const QString& secret = {},
                                                    QString* error = nullptr, int timeoutMs = 10000) {
    bool done = false;
    std::optional<cloud::AuthUser> out;
    t.signInWithGameCenter(project, cloud::GameCenterCredential{player, player, secret},
                           [&](const std::optional<cloud::AuthUser>& user, const QString& e) {
                               out = user;
                               if (error) *error = e;
                               done = true;
                           });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done; }, timeoutMs));
    return out;
}

// Calls `name` on `t` as `uid` and waits for the answer; a call nobody answered reads as a timeout.
inline cloud::CallResult callAndWait(cloud::Transport& t, const QString& project, const QString& name,
                                     const cloud::Json& payload, const QString& uid, int timeoutMs = 10000) {
    std::optional<cloud::CallResult> out;
    t.callFunction(project, {}, name, payload, uid, [&](const cloud::CallResult& r) { out = r; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, timeoutMs));
    return out.value_or(cloud::CallResult::failure("timeout", "no answer"));
}

// The WebSocket address of a server listening on this machine.
inline QUrl localServer(quint16 port) {
    return QUrl(QStringLiteral("ws://127.0.0.1:%1").arg(port));
}

// The status of an HTTP request's answer, 0 when nothing answered; sent from `from` when given.
inline int httpStatus(quint16 port, const QByteArray& request, const QHostAddress& from = {}) {
    QTcpSocket socket;
    if (!from.isNull()) socket.bind(from, 0);
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!socket.waitForConnected(2000)) return 0;
    socket.write(request);
    QByteArray answer;
    (void)QTest::qWaitFor(
        [&] {
            answer += socket.readAll();
            return answer.contains("\r\n") || socket.state() == QAbstractSocket::UnconnectedState;
        },
        2000);
    return answer.split(' ').value(1).toInt();
}

} // namespace zorv::test
