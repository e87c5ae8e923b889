#pragma once

#include "cloud/transport.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::online {

// What the online match engine and the invitation screens need of the simulation backend app:
// the sign-in gate, its functions and its documents, all answering later on the UI thread.
class OnlineCloud {
public:
    using SignedIn = std::function<void(const std::optional<QString>& uid)>;
    using Answer = std::function<void(const std::optional<cloud::Json>& answer)>;
    using Listener = cloud::Transport::SnapshotListener;
    using Token = cloud::Transport::ListenerToken;

    virtual ~OnlineCloud() = default;
    virtual void signIn(SignedIn done) = 0;
    // The answer when it is a JSON object; nothing on any failure. A call answered "unavailable"
    // ran nothing and is sent again a few times first (see TransportOnlineCloud).
    virtual void call(const QString& name, const cloud::Json& payload, Answer done) = 0;
    virtual void deleteDocument(const QString& path) = 0;
    virtual Token listen(const QString& path, Listener listener) = 0;
    virtual void removeListener(Token token) = 0;
};

// Over one transport and project; `signIn` finds the user the transport reads and writes as.
class TransportOnlineCloud : public OnlineCloud {
public:
    using SignInGate = std::function<void(SignedIn done)>;
    TransportOnlineCloud(std::function<cloud::Transport&()> transport, QString project, SignInGate gate);

    void signIn(SignedIn done) override;
    void call(const QString& name, const cloud::Json& payload, Answer done) override;
    void deleteDocument(const QString& path) override;
    Token listen(const QString& path, Listener listener) override;
    void removeListener(Token token) override;

    // Tries of a call answered "unavailable" (the server's store restarts, or the player's turn
    // in a queue stayed busy longer than a call of his takes), the first pause, doubled each time.
    static constexpr int kTries = 4;
    static constexpr int kFirstPauseMs = 250;

private:
    void attempt(const QString& name, const cloud::Json& payload, Answer done, int tried);

    std::function<cloud::Transport&()> m_transport;
    QString m_project;
    SignInGate m_gate;
    // Gone with this client: a call to try again later is then dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    // Shared with a sign-in still on its way, which may answer after this client is gone.
    std::shared_ptr<QString> m_uid = std::make_shared<QString>();
};

// The game's: the simulation backend app behind the shared sign-in gate.
std::shared_ptr<OnlineCloud> simulationAppCloud();

// A fresh document id for a response document.
QString newDocumentId();

} // namespace zorv::online
