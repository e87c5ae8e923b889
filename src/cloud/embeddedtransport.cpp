/*
 * Answers cloud requests from a backend that runs in the same process, while keeping the timing of
 * a network client. A typical request checks the offline switch, reaches its project through
 * backendFor, does the work at once on the calling thread, and hands the finished answer to later,
 * which delivers it from the event loop. Document requests run as the user that
 * signInWithGameCenter last stored for the project, so the order of sign-in and requests matters.
 * A storage exception caught here costs only the request that met it. Listeners are tracked by
 * token until they are removed.
 */
#include "cloud/embeddedtransport.h"

#include "storage/connection.h"
#include "storage/ledger.h"
#include "storage/storagefault.h"

#include <SQLiteCpp/Exception.h>

#include <QDir>

#include <QMetaObject>
#include <QTimer>
#include <QtDebug>

namespace zorv::cloud {
namespace {
// Code "not-found" with message "No document" reads "not-found: No document". The separator keeps
// the text non-empty even when both parts are empty, which matters because an empty text means
// success to the callbacks.
QString errorText(const backend::FunctionError& error) {
    return QString::fromStdString(error.code + ": " + error.message);
}

backend::WriteKind backendKind(Transport::WriteKind kind) {
    switch (kind) {
    case Transport::WriteKind::Set:
        return backend::WriteKind::Set;
    case Transport::WriteKind::Merge:
        return backend::WriteKind::Merge;
    case Transport::WriteKind::Update:
        return backend::WriteKind::Update;
    case Transport::WriteKind::Delete:
        return backend::WriteKind::Delete;
    }
    // Reached only by a value outside the four enumerators. The switch has no default, so a
    // compiler can warn when a new kind is not mapped.
    return backend::WriteKind::Set;
}

// The in-process backend keeps its documents in files on the device. A request that the device
// refuses (no space left, a failing card) fails alone, as one to an unreachable server would, and
// the game goes on.
// The request fails as with no network; the player is told what the device needs, as for any
// other write it refused.
void logDeviceRefusal(const SQLite::Exception& e) {
    qWarning().noquote() << "backend: the device refused a request:" << e.what();
    const int code = e.getExtendedErrorCode();
    // An error that isDeviceFault does not recognise ends with the log line above; only the others
    // are reported to the ledger.
    if (!storage::isDeviceFault(code, 0)) return;
    const bool full = storage::isDiskFull(code, 0);
    storage::Ledger::reportStorageRefusal(
        storage::LedgerError(storage::LedgerError::Kind::Storage, std::string("Not saved: ") + e.what(),
                             full ? QStringLiteral("storage_full") : QStringLiteral("storage_unavailable")));
}

DocumentSnapshot snapshotOf(const QString& path, const backend::ListenerEvent& event) {
    DocumentSnapshot snapshot;
    snapshot.path = path;
    snapshot.initial = event.initial;
    // A document has a single current state, so only the newest change counts: an event with two
    // changes yields the data of the second, and one without changes leaves data unset. A
    // collection instead gets its changes one by one, in the order of the event.
    if (backend::DocumentStore::isDocumentPath(path.toStdString())) {
        if (!event.changes.empty()) snapshot.data = event.changes.back().data;
        return snapshot;
    }
    for (const auto& change : event.changes)
        snapshot.changes.push_back({change.type, QString::fromStdString(change.path), change.data});
    return snapshot;
}
} // namespace

// An answer of the wrong shape gives an empty list, while a bad entry is skipped without losing
// its neighbours. From the entries {path "a/1", data {}}, {path "a/2", data null} and {data {}}
// come two changes, the first with data and the second without.
std::vector<DocumentChange> queryDocuments(const Json& answer) {
    std::vector<DocumentChange> out;
    if (!answer.is_object() || !answer.contains("documents") || !answer["documents"].is_array()) return out;
    for (const auto& doc : answer["documents"]) {
        if (!doc.is_object() || !doc.contains("path") || !doc["path"].is_string()) continue;
        // A query result has no earlier state to be compared with, so each document is reported as
        // Added.
        DocumentChange change{backend::ChangeType::Added,
                              QString::fromStdString(doc["path"].get<std::string>()), std::nullopt};
        if (doc.contains("data") && doc["data"].is_object()) change.data = doc["data"];
        out.push_back(std::move(change));
    }
    return out;
}

// Members are initialised in the order the header declares them, so m_ownedHost has to stay
// declared before m_host, which refers to the object it owns.
EmbeddedTransport::EmbeddedTransport(QString folder, backend::BackendSettings settings, QObject* parent)
    : QObject(parent)
    , m_folder(folder)
    , m_ownedHost(std::make_unique<backend::BackendHost>(folder.toStdString(), std::move(settings)))
    , m_host(*m_ownedHost) {}

// Leaves m_ownedHost null, so destroying this transport does not destroy the host that others may
// still use.
EmbeddedTransport::EmbeddedTransport(backend::BackendHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host) {}

EmbeddedTransport::~EmbeddedTransport() {
    // A shared host outlives this transport: its listeners must not call into it.
    for (const auto& [token, registration] : m_listeners)
        m_host.project(registration.project.toStdString()).documents().unlisten(registration.id);
}

// Even without latency the work is queued, so a callback never runs inside the request that caused
// it. The transport is the context object, so work still pending when it is destroyed is dropped.
// The delay is read for each call: after a change from 250 to 0 ms, a newer answer can overtake an
// older one.
void EmbeddedTransport::later(std::function<void()> work) {
    if (m_latencyMs > 0)
        QTimer::singleShot(m_latencyMs, this, std::move(work));
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

backend::Backend& EmbeddedTransport::backendFor(const QString& project) {
    try {
        return m_host.project(project.toStdString());
    } catch (const SQLite::Exception& e) {
        // Once play has begun, a device that is full or failing for now refuses this request alone,
        // as it refuses a write to an open project: the caller answers as with no network, and the
        // next request opens the file again (nothing is kept of the failed open). At start-up the
        // game stops with the screen that says why, as for its own save.
        if (storage::Connection::loneWritesRefusable() && storage::isDeviceFault(e.getExtendedErrorCode(), 0))
            throw;
        // Opening a project's file writes to it (its tables, its version). The engine's connection
        // is gone with the failed constructor, so the kind of fault comes from the code and from the
        // folder itself.
        const QString file = QString::fromStdString(backend::BackendHost::fileNameFor(project.toStdString()));
        // With no folder there is nothing to join, so the fault is classified and shown under the
        // bare file name.
        const QString path = m_folder.isEmpty() ? file : QDir(m_folder).filePath(file);
        storage::stopOnStorageFault({storage::classifyStorageError(e.getExtendedErrorCode(), 0, path),
                                     path,
                                     QString::fromUtf8(e.what()),
                                     {}});
    }
}

// Runs as the uid passed in, not as the user stored for the project, unlike the document requests
// below.
void EmbeddedTransport::callFunction(const QString& project, const QString& /*region*/, const QString& name,
                                     const Json& payload, const QString& uid, CallDone done) {
    if (m_offline) {
        later([done] { done(CallResult::failure(backend::errc::unavailable, "UNAVAILABLE")); });
        return;
    }
    // The answer is computed now but delivered later, exactly once.
    CallResult result = CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
    // Errors that the function itself returns arrive in result unchanged; a storage exception
    // leaves the preset UNAVAILABLE in place, so the caller sees the same failure as when offline.
    try {
        result = backendFor(project).call(name.toStdString(), payload, uid.toStdString());
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
    }
    later([done, result] { done(result); });
}

void EmbeddedTransport::signInWithGameCenter(const QString& project, const GameCenterCredential& credential,
                                             SignInDone done) {
    if (m_offline) {
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    backend::SignInResult result;
    try {
        result = backendFor(project).auth().signInWithGameCenter(credential.playerId.toStdString(),
                                                                 credential.displayName.toStdString(),
                                                                 credential.secret.toStdString());
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    if (!result.user) {
        const QString text = QString::fromStdString(result.error.message);
        later([done, text] { done(std::nullopt, text); });
        return;
    }
    // Stored now rather than with the queued answer, so a document request made before the
    // callback runs already acts as the new user. A failed sign-in returns earlier and leaves the
    // previous user in place.
    m_users[project] = result.user->uid;
    AuthUser signedIn{QString::fromStdString(result.user->uid), std::nullopt,
                      QString::fromStdString(result.secret)};
    // An empty name is left out, so the callback can tell "no name" from a real one by the
    // optional alone.
    if (!result.user->displayName.empty())
        signedIn.displayName = QString::fromStdString(result.user->displayName);
    later([done, signedIn] { done(signedIn, QString()); });
}

// The result tells whether the backend has an account with this uid; the stored user in m_users is
// neither read nor changed.
void EmbeddedTransport::refreshToken(const QString& project, const QString& uid,
                                     std::function<void(bool)> done) {
    bool known = false;
    try {
        known = !m_offline && backendFor(project).auth().user(uid.toStdString()).has_value();
    } catch (const SQLite::Exception& e) {
        // Not known for now: the user stays signed in until the backend answers otherwise.
        logDeviceRefusal(e);
        later([done] { done(true); });
        return;
    }
    later([done, known] { done(known); });
}

// Gives an empty string until a sign-in for this project has succeeded. Requests are still passed
// on with it, and the backend decides what they may do.
std::string EmbeddedTransport::userOf(const QString& project) const {
    const auto it = m_users.find(project);
    return it == m_users.end() ? std::string() : it->second;
}

void EmbeddedTransport::getDocument(const QString& project, const QString& path, DocumentDone done) {
    if (m_offline) {
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    CallResult result = CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
    try {
        result = backendFor(project).clientGet(userOf(project), path.toStdString());
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    if (!result.ok()) {
        later([done, text = errorText(result.error())] { done(std::nullopt, text); });
        return;
    }
    std::optional<Json> data;
    // A successful answer that is not an object becomes no data with an empty error text, so the
    // callback can tell it from a failure, which has no data but does have a text.
    if (result.data().is_object()) data = result.data();
    later([done, data] { done(data, QString()); });
}

void EmbeddedTransport::writeDocument(const QString& project, const QString& path, WriteKind kind,
                                      const Json& data, Done done) {
    if (m_offline) {
        later([done] { done(networkError); });
        return;
    }
    std::optional<backend::FunctionError> error;
    try {
        error = backendFor(project).clientWrite(userOf(project), path.toStdString(), backendKind(kind), data);
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        later([done] { done(networkError); });
        return;
    }
    // The callback gets a single string, and an empty one means the write was accepted.
    const QString text = error ? errorText(*error) : QString();
    later([done, text] { done(text); });
}

void EmbeddedTransport::addDocument(const QString& project, const QString& collectionPath, const Json& data,
                                    AddDone done) {
    if (m_offline) {
        later([done] { done(QString(), networkError); });
        return;
    }
    CallResult result = CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
    try {
        result = backendFor(project).clientAdd(userOf(project), collectionPath.toStdString(), data);
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        later([done] { done(QString(), networkError); });
        return;
    }
    if (!result.ok()) {
        later([done, text = errorText(result.error())] { done(QString(), text); });
        return;
    }
    // Relies on a successful clientAdd answering with a string "id". It is copied into the closure
    // here because result is gone by the time the callback runs.
    later(
        [done, id = QString::fromStdString(result.data()["id"].get<std::string>())] { done(id, QString()); });
}

void EmbeddedTransport::queryCollection(const QString& project, const QString& collectionPath,
                                        const QueryOptions& options, QueryDone done) {
    if (m_offline) {
        later([done] { done({}, networkError); });
        return;
    }
    CallResult result = CallResult::failure(backend::errc::unavailable, "UNAVAILABLE");
    try {
        result = backendFor(project).clientQuery(
            userOf(project), collectionPath.toStdString(),
            backend::DocumentStore::Query{options.orderBy.toStdString(), options.descending, options.limit});
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        later([done] { done({}, networkError); });
        return;
    }
    if (!result.ok()) {
        later([done, text = errorText(result.error())] { done({}, text); });
        return;
    }
    later([done, documents = queryDocuments(result.data())] { done(documents, QString()); });
}

Transport::ListenerToken EmbeddedTransport::listen(const QString& project, const QString& path,
                                                   SnapshotListener listener) {
    return listenQuery(project, path, {}, std::move(listener));
}

Transport::ListenerToken EmbeddedTransport::listenQuery(const QString& project, const QString& path,
                                                        const QueryOptions& options,
                                                        SnapshotListener listener) {
    // Tokens count up from 1 and are not reused, even when the registration is refused. A snapshot
    // still queued for a removed listener therefore cannot reach a newer one.
    const ListenerToken token = m_nextToken++;
    m_listeners.emplace(token, Registration{project, 0});
    backend::DocumentStore::ListenerId id = 0;
    backend::Backend* backend = nullptr;
    try {
        backend = &backendFor(project);
    } catch (const SQLite::Exception& e) {
        logDeviceRefusal(e);
        // Once erased, the returned token is unknown, so passing it to removeListener does
        // nothing. The listener still gets one initial snapshot that carries the error.
        m_listeners.erase(token);
        DocumentSnapshot refused{path, std::nullopt, true, {}, networkError};
        later([listener, refused] { listener(refused); });
        return token;
    }
    // The user is read once, here: a later sign-in to the project does not change the user this
    // listener was registered with.
    const auto error = backend->clientListen(
        userOf(project), path.toStdString(),
        [this, token, listener, path](const backend::ListenerEvent& event) {
            // The event is only a reference, so its content is copied into a snapshot before the
            // delivery is queued.
            DocumentSnapshot snapshot = snapshotOf(path, event);
            // Removed between the change and the delivery: drop it.
            later([this, token, listener, snapshot] {
                if (m_listeners.count(token)) listener(snapshot);
            });
        },
        id, backend::DocumentStore::Query{options.orderBy.toStdString(), options.descending, options.limit});
    if (error) {
        m_listeners.erase(token);
        DocumentSnapshot refused{path, std::nullopt, true, {}, errorText(*error)};
        later([listener, refused] { listener(refused); });
        return token;
    }
    // The backend's id is known only after clientListen has accepted the listener; removeListener
    // and the destructor need it to unlisten.
    m_listeners[token].id = id;
    return token;
}

void EmbeddedTransport::removeListener(ListenerToken token) {
    const auto it = m_listeners.find(token);
    if (it == m_listeners.end()) return;
    // Stops new events first, then erasing the token makes the deliveries already queued drop
    // themselves. The erase comes last because the registration is read through the iterator.
    // Unknown or already removed tokens are ignored.
    backendFor(it->second.project).documents().unlisten(it->second.id);
    m_listeners.erase(it);
}

void EmbeddedTransport::request(const QString& project, const QString& method, const QString& path,
                                const QByteArray& body, RouteDone done) {
    if (m_offline) {
        later([done] { done(503, QByteArray()); });
        return;
    }
    // Stays 404 with an empty body when no route takes the request; a route that does answer
    // replaces both.
    int status = 404;
    QByteArray answer;
    try {
        const auto response = backendFor(project).routes().handle(backend::HttpRequest{
            method.toStdString(), path.toStdString(), body.toStdString(), userOf(project)});
        if (response) {
            status = response->status;
            answer = QByteArray::fromStdString(response->body);
        }
    } catch (const std::exception& e) {
        // A failing route answers as the server's would, and the game keeps running.
        qWarning().noquote() << "backend: route failed:" << e.what();
        status = 500;
    }
    later([done, status, answer] { done(status, answer); });
}

} // namespace zorv::cloud
