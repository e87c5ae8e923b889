#pragma once

// A client of one zorv_backend_server over its WebSocket, for the benchmarks that ask one request
// at a time: each request waits for its answer. It lives on the thread that made it.

#include <QWebSocket>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace zorv::bench {

class WireClient {
public:
    using Json = nlohmann::json;

    // Connects (waiting up to ten seconds) to the server on 127.0.0.1:port, for `project`.
    WireClient(quint16 port, std::string project);

    // The answer ({"ok", "data" | "error"}), or an error answer when none came within a minute or
    // the connection closed.
    Json request(Json request);
    // A call of the function `name` as `uid`.
    Json call(const std::string& name, Json payload);
    // Signs in as `playerId` (a returning player when `secret` is given); on success `uid` is his
    // and `secret` the one to sign in with again.
    Json signIn(const std::string& playerId, const std::string& displayName, std::string& secret);

    bool connected() const { return m_socket.state() == QAbstractSocket::ConnectedState; }

    std::string uid;

private:
    std::string m_project;
    QWebSocket m_socket;
    std::int64_t m_sent = 0;
    std::optional<Json> m_answer;
};

} // namespace zorv::bench
