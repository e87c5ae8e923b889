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
    // ran nothing and is sent again a few times first (see TransportOnlineCloud). Every call ends
    // in `done`, also when the client that made it is gone by then.
    virtual void call(const QString& name, const cloud::Json& payload, Answer done) = 0;
    virtual void deleteDocument(const QString& path) = 0;
    virtual Token listen(const QString& path, Listener listener) = 0;
    virtual void removeListener(Token token) = 0;
};

// Over one transport and project; `signIn` finds the user the transport reads and writes as. The
// callers make one for an operation and let it go at once: a call's later tries keep what they
// need of it. A call waiting to be sent again ends in nothing once the transport it went through
// is destroyed, so the transport need not outlive the calls made through it.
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
    // The transport, the project and the signed-in user: shared with the calls on their way,
    // which may be tried again after this client is gone.
    struct Link {
        std::function<cloud::Transport&()> transport;
        QString project;
        QString uid;
    };
    static void attempt(std::shared_ptr<Link> link, const QString& name, const cloud::Json& payload,
                        Answer done, int tried);

    std::shared_ptr<Link> m_link;
    SignInGate m_gate;
};

// The game's: the simulation backend app behind the shared sign-in gate.
std::shared_ptr<OnlineCloud> simulationAppCloud();

// A fresh document id for a response document.
QString newDocumentId();

} // namespace zorv::online
