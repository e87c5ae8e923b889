#pragma once

// A cloud transport that only keeps document listeners, so a test sees how many are registered
// and delivers their snapshots by hand. Everything else answers nothing.
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/transport.h"

#include <map>

namespace zorv::clans {

class FakeCloud : public cloud::Transport {
public:
    void callFunction(const QString&, const QString&, const QString&, const cloud::Json&, const QString&,
                      CallDone) override {}
    void signInWithGameCenter(const QString&, const cloud::GameCenterCredential&, SignInDone) override {}
    void refreshToken(const QString&, const QString&, std::function<void(bool)>) override {}
    void getDocument(const QString&, const QString&, DocumentDone) override {}
    void writeDocument(const QString&, const QString&, WriteKind, const cloud::Json&, Done) override {}
    void addDocument(const QString&, const QString&, const cloud::Json&, AddDone) override {}
    void queryCollection(const QString&, const QString&, const cloud::QueryOptions&, QueryDone) override {}
    ListenerToken listen(const QString&, const QString& path, SnapshotListener listener) override {
        const ListenerToken token = ++m_next;
        listeners[token] = {path, std::move(listener)};
        ++registered;
        return token;
    }
    void removeListener(ListenerToken token) override { listeners.erase(token); }
    void request(const QString&, const QString&, const QString&, const QByteArray&, RouteDone) override {}

    // Delivers to every listener of `path`.
    void deliver(const QString& path, const cloud::DocumentSnapshot& snapshot) {
        auto copy = listeners;
        for (auto& [token, entry] : copy)
            if (entry.first == path) entry.second(snapshot);
    }

    std::map<ListenerToken, std::pair<QString, SnapshotListener>> listeners;
    int registered = 0;

private:
    ListenerToken m_next = 0;
};

// Puts a FakeCloud in as the process's transport for the life of the object.
struct FakeCloudScope {
    FakeCloudScope() {
        cloud::resetExtraBackendAppHelpers();
        cloud::BackendApp::resetAll();
        cloud::BackendApp::setTransport(cloud);
    }
    ~FakeCloudScope() {
        cloud::resetExtraBackendAppHelpers();
        cloud::BackendApp::resetAll();
    }
    std::shared_ptr<FakeCloud> cloud = std::make_shared<FakeCloud>();
};

// One stored log line as a listener reports it.
inline cloud::DocumentChange logDocument(const QString& clanId, const QString& id, cloud::Json data,
                                         backend::ChangeType type = backend::ChangeType::Added) {
    cloud::DocumentChange change;
    change.type = type;
    change.path = "ClanLog/" + clanId + "/Log/" + id;
    if (type != backend::ChangeType::Removed) change.data = std::move(data);
    return change;
}

} // namespace zorv::clans
