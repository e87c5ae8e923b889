/*
 * Gives tests a device that reaches the shared backend in-process, a recorder for what its search
 * reports, and a way to wait for both. DeviceLink turns the calls of a RankedLink into calls on
 * its own embedded transport and counts them. Answers arrive through the event loop, so a test
 * starts something and then lets waitFor run until a Screen or a counter shows the outcome.
 */
#pragma once

#include "backend/backendhost.h"
#include "cloud/embeddedtransport.h"
#include "draftmaster/firestoredraftmasterdao.h"
#include "draftmaster/rankedserver.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace zorv::draftmaster::test {

// The project of the ranked app in the game's default configuration.
inline const QString kProject = QStringLiteral("local-secondary");

// One device: its own connection to the shared in-process backend, signed in as its own player.
class DeviceLink final : public RankedLink {
public:
    DeviceLink(backend::BackendHost& host, QString playerId)
        : m_transport(host)
        , m_playerId(std::move(playerId)) {}

    // A failed sign-in reaches the caller as an empty uid; the transport's error text is dropped.
    void signIn(const QString& loginName, SignedIn done) override {
        m_transport.signInWithGameCenter(kProject, {m_playerId, loginName, {}},
                                         [done](const std::optional<cloud::AuthUser>& user, const QString&) {
                                             done(user ? std::optional(user->uid) : std::nullopt);
                                         });
    }
    // Callers give the path without the API prefix, which is added here. The request is counted
    // before it is sent, so one that fails counts too.
    void request(const QString& method, const QString& path, const QByteArray& body, Answer done) override {
        ++requests;
        m_transport.request(kProject, method, QString::fromStdString(RankedServer::kApiPath) + path, body,
                            done);
    }
    ListenerHandle listen(const QString& path, Snapshot listener) override {
        ++listeners;
        const auto token = m_transport.listen(kProject, path, [listener](const cloud::DocumentSnapshot& s) {
            // A snapshot with an error is passed on without data, even if it carries some, so a
            // listener sees either the error or the document.
            listener(s.error.isEmpty() ? s.data : std::nullopt, s.error);
        });
        // The handle's action lowers the count raised above, so zero listeners means that every
        // handle was ended. It captures this link, which must still exist when the action runs.
        return ListenerHandle([this, token] {
            --listeners;
            m_transport.removeListener(token);
        });
    }
    // Nobody is told how the deletion went; its result is ignored.
    void deleteDocument(const QString& path) override {
        m_transport.writeDocument(kProject, path, cloud::Transport::WriteKind::Delete, {},
                                  [](const QString&) {});
    }
    std::int64_t appVersionNumber() const override { return 250; }
    // The badge an opponent is expected to see for this device's player.
    std::int64_t badgeId() const override { return 4; }

    // Listeners open right now, whereas requests only grows.
    int listeners = 0;
    int requests = 0;

private:
    cloud::EmbeddedTransport m_transport;
    QString m_playerId;
};

// What a search reported to its screen.
struct Screen {
    std::shared_ptr<StartGameCallBackImpl> callback = std::make_shared<StartGameCallBackImpl>();
    std::optional<DraftMasterPlayer> opponent;
    QString formation;
    std::optional<draft::OneDraftDrawer> offer;
    QStringList failures;
    QStringList progress;
    // The callbacks capture this object's address, so a Screen must stay where it was made and
    // outlive any search that holds its callback.
    Screen() {
        callback->onStartMatchFunc = [this](const DraftMasterPlayer& p, const QString& f,
                                            const draft::OneDraftDrawer& d) {
            opponent = p;
            formation = f;
            offer = d;
        };
        // Messages are collected in a list, so a failure reported twice shows up as two entries.
        callback->onFailedToStartMatchFunc = [this](const QString& m) { failures << m; };
        callback->onProgressFunc = [this](const QString& m) { progress << m; };
    }
};

// Runs the event loop for up to 5 seconds until the condition holds. The condition is evaluated
// repeatedly, and once more at the end so that the last round of events still counts; it should be
// harmless to repeat.
inline bool waitFor(const std::function<bool()>& condition) {
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

} // namespace zorv::draftmaster::test
