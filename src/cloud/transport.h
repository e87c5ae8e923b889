#pragma once

#include "backend/callresult.h"
#include "backend/documentstore.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::backend {
class Backend;
}

namespace zorv::cloud {

using Json = nlohmann::json;
using backend::CallResult;

// A user signed in on one backend app.
struct AuthUser {
    QString uid;
    std::optional<QString> displayName;
    // The install's secret, to be presented at every later sign-in of this player.
    QString secret;
};

// The Game Center identity a backend signs in with, and the secret of this install's earlier
// sign-in (empty on the first).
struct GameCenterCredential {
    QString playerId;
    QString displayName;
    QString secret;
};

struct DocumentChange {
    backend::ChangeType type = backend::ChangeType::Added;
    QString path;
    std::optional<Json> data; // nothing when removed
};

// One callback of a listener. For a watched document: its path and data. For a watched collection:
// its path and the changes, in commit order; the first snapshot (`initial`, also the first after
// a reconnect) lists every document as added, in creation order. A refused listener gets one
// snapshot with `error` and nothing after it.
struct DocumentSnapshot {
    QString path;
    std::optional<Json> data; // nothing: the document does not exist (or was deleted)
    bool initial = false;
    std::vector<DocumentChange> changes;
    QString error;
};

struct QueryOptions {
    QString orderBy; // a top-level field; empty: creation order
    bool descending = false;
    int limit = 0; // 0: all
};

// How the clients reach a backend. Every callback runs later, on the thread that made the request
// (the UI thread), never inside the request: callers may rely on their own code after the request
// having run first. Documents are read, written and watched as the user last signed in to the
// project through this transport, under the project's rules; every id that becomes a path
// segment is checked here before it is sent (see backend::isValidId). An embedded transport runs the backend
// in-process; a remote one would speak to the standalone server, behind the same interface.
class Transport {
public:
    using CallDone = std::function<void(const CallResult&)>;
    using SignInDone = std::function<void(const std::optional<AuthUser>& user, const QString& error)>;
    using Done = std::function<void(const QString& error)>; // empty error: success
    using DocumentDone = std::function<void(const std::optional<Json>& data, const QString& error)>;
    using AddDone = std::function<void(const QString& id, const QString& error)>;
    using QueryDone = std::function<void(const std::vector<DocumentChange>& documents, const QString& error)>;
    using SnapshotListener = std::function<void(const DocumentSnapshot&)>;
    using ListenerToken = quint64;
    enum class WriteKind { Set, Merge, Update, Delete };

    Transport() = default;
    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;
    virtual ~Transport() = default;

    // Expires when this transport is destroyed: work that reaches it again later (a call sent
    // again after a pause) checks it first instead of calling into a transport that is gone.
    std::weak_ptr<const void> lifetime() const { return m_lifetime; }

    virtual void callFunction(const QString& project, const QString& region, const QString& name,
                              const Json& payload, const QString& uid, CallDone done) = 0;
    virtual void signInWithGameCenter(const QString& project, const GameCenterCredential& credential,
                                      SignInDone done) = 0;
    // Answers whether the backend still knows the user (a fresh token could be issued).
    virtual void refreshToken(const QString& project, const QString& uid, std::function<void(bool)> done) = 0;

    virtual void getDocument(const QString& project, const QString& path, DocumentDone done) = 0;
    virtual void writeDocument(const QString& project, const QString& path, WriteKind kind, const Json& data,
                               Done done) = 0;
    virtual void addDocument(const QString& project, const QString& collectionPath, const Json& data,
                             AddDone done) = 0;
    // The collection's documents the user may read, ordered as asked.
    virtual void queryCollection(const QString& project, const QString& collectionPath,
                                 const QueryOptions& options, QueryDone done) = 0;
    // The listener first gets the current state of a watched document, then every change of the
    // document (or of any document directly in a watched collection), until removed.
    virtual ListenerToken listen(const QString& project, const QString& path, SnapshotListener listener) = 0;
    // A collection's first `options.limit` documents in the options' order, followed: a document
    // that leaves that window comes as removed, one that enters it as added. A transport without
    // windows watches the whole collection, so a caller keeps its own limit as well.
    virtual ListenerToken listenQuery(const QString& project, const QString& collectionPath,
                                      const QueryOptions& options, SnapshotListener listener) {
        (void)options;
        return listen(project, collectionPath, std::move(listener));
    }
    virtual void removeListener(ListenerToken token) = 0;

    // The app's REST routes (a method and a path below the app, such as "/ranked/season"), called
    // as the user signed in to the project. `status` is the route's HTTP status: 404 for a route
    // the app does not have, 503 with no body when the backend cannot be reached.
    using RouteDone = std::function<void(int status, const QByteArray& body)>;
    virtual void request(const QString& project, const QString& method, const QString& path,
                         const QByteArray& body, RouteDone done) = 0;

    // The functions, routes and rules every project of the backend serves, set up on each project
    // when it opens (and on those open now). Only a backend in this process takes them: a remote
    // server registers its own from the same list.
    using FunctionInstaller = std::function<void(backend::Backend&)>;
    virtual void installFunctions(FunctionInstaller) {}

private:
    std::shared_ptr<const bool> m_lifetime = std::make_shared<const bool>(true);
};

} // namespace zorv::cloud
