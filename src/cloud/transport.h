#pragma once

#include "backend/callresult.h"

#include <QString>

#include <functional>
#include <optional>

namespace zorv::cloud {

using Json = nlohmann::json;
using backend::CallResult;

// A user signed in on one backend app.
struct AuthUser {
    QString uid;
    std::optional<QString> displayName;
};

// The Game Center identity a backend signs in with.
struct GameCenterCredential {
    QString playerId;
    QString displayName;
};

struct DocumentSnapshot {
    QString path;
    std::optional<Json> data; // nothing: the document does not exist (or was deleted)
};

// How the clients reach a backend. Every callback runs later, on the thread that made the request
// (the UI thread), never inside the request: callers may rely on their own code after the request
// having run first. An embedded transport runs the backend in-process; a remote one would speak to
// the standalone server, behind the same interface.
class Transport {
public:
    using CallDone = std::function<void(const CallResult&)>;
    using SignInDone = std::function<void(const std::optional<AuthUser>& user, const QString& error)>;
    using Done = std::function<void(const QString& error)>; // empty error: success
    using DocumentDone = std::function<void(const std::optional<Json>& data, const QString& error)>;
    using AddDone = std::function<void(const QString& id, const QString& error)>;
    using SnapshotListener = std::function<void(const DocumentSnapshot&)>;
    using ListenerToken = quint64;
    enum class WriteKind { Set, Merge, Update, Delete };

    virtual ~Transport() = default;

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
    // The listener first gets the current state of a watched document, then every change of the
    // document (or of any document directly in a watched collection), until removed.
    virtual ListenerToken listen(const QString& project, const QString& path, SnapshotListener listener) = 0;
    virtual void removeListener(ListenerToken token) = 0;
};

} // namespace zorv::cloud
