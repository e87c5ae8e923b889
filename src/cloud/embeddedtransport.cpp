#include "cloud/embeddedtransport.h"

#include <QDir>
#include <QMetaObject>
#include <QRegularExpression>
#include <QTimer>

namespace zorv::cloud {
namespace {
// A project id comes from configuration: keep it to a plain file name.
QString fileNameFor(const QString& project) {
    QString name = project;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("_");
    return name + QStringLiteral(".sqlite");
}

QString errorText(const backend::FunctionError& error) {
    return QString::fromStdString(error.code + ": " + error.message);
}
} // namespace

EmbeddedTransport::EmbeddedTransport(QString folder, backend::BackendSettings settings, QObject* parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_settings(std::move(settings)) {}

EmbeddedTransport::~EmbeddedTransport() = default;

void EmbeddedTransport::later(std::function<void()> work) {
    if (m_latencyMs > 0)
        QTimer::singleShot(m_latencyMs, this, std::move(work));
    else
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

backend::Backend& EmbeddedTransport::backendFor(const QString& project) {
    auto it = m_backends.find(project);
    if (it == m_backends.end()) {
        const std::string path =
            m_folder.isEmpty() ? std::string() : QDir(m_folder).filePath(fileNameFor(project)).toStdString();
        it = m_backends.emplace(project, std::make_unique<backend::Backend>(path, m_settings)).first;
    }
    return *it->second;
}

void EmbeddedTransport::callFunction(const QString& project, const QString& /*region*/, const QString& name,
                                     const Json& payload, const QString& uid, CallDone done) {
    if (m_offline) {
        later([done] { done(CallResult::failure(backend::errc::unavailable, "UNAVAILABLE")); });
        return;
    }
    // The answer is computed now but delivered later, exactly once.
    CallResult result = backendFor(project).call(name.toStdString(), payload, uid.toStdString());
    later([done, result] { done(result); });
}

void EmbeddedTransport::signInWithGameCenter(const QString& project, const GameCenterCredential& credential,
                                             SignInDone done) {
    if (m_offline) {
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    const auto user = backendFor(project).auth().signInWithGameCenter(credential.playerId.toStdString(),
                                                                      credential.displayName.toStdString());
    if (!user) {
        later([done] { done(std::nullopt, QStringLiteral("The supplied auth credential is malformed.")); });
        return;
    }
    AuthUser signedIn{QString::fromStdString(user->uid), std::nullopt};
    if (!user->displayName.empty()) signedIn.displayName = QString::fromStdString(user->displayName);
    later([done, signedIn] { done(signedIn, QString()); });
}

void EmbeddedTransport::refreshToken(const QString& project, const QString& uid,
                                     std::function<void(bool)> done) {
    const bool known = !m_offline && backendFor(project).auth().user(uid.toStdString()).has_value();
    later([done, known] { done(known); });
}

void EmbeddedTransport::getDocument(const QString& project, const QString& path, DocumentDone done) {
    if (m_offline) {
        later([done] { done(std::nullopt, networkError); });
        return;
    }
    auto data = backendFor(project).documents().get(path.toStdString());
    later([done, data] { done(data, QString()); });
}

void EmbeddedTransport::writeDocument(const QString& project, const QString& path, WriteKind kind,
                                      const Json& data, Done done) {
    if (m_offline) {
        later([done] { done(networkError); });
        return;
    }
    auto& documents = backendFor(project).documents();
    const std::string p = path.toStdString();
    std::optional<backend::FunctionError> error;
    switch (kind) {
    case WriteKind::Set:
        error = documents.set(p, data, false);
        break;
    case WriteKind::Merge:
        error = documents.set(p, data, true);
        break;
    case WriteKind::Update:
        error = documents.update(p, data);
        break;
    case WriteKind::Delete:
        error = documents.remove(p);
        break;
    }
    const QString text = error ? errorText(*error) : QString();
    later([done, text] { done(text); });
}

void EmbeddedTransport::addDocument(const QString& project, const QString& collectionPath, const Json& data,
                                    AddDone done) {
    if (m_offline) {
        later([done] { done(QString(), networkError); });
        return;
    }
    const auto id = backendFor(project).documents().add(collectionPath.toStdString(), data);
    if (!id) {
        later([done, collectionPath] {
            done(QString(), QStringLiteral("Invalid collection or data: ") + collectionPath);
        });
        return;
    }
    later([done, id = QString::fromStdString(*id)] { done(id, QString()); });
}

Transport::ListenerToken EmbeddedTransport::listen(const QString& project, const QString& path,
                                                   SnapshotListener listener) {
    auto& documents = backendFor(project).documents();
    const ListenerToken token = m_nextToken++;
    const auto id =
        documents.listen(path.toStdString(), [this, token, listener](const std::string& changed,
                                                                     const std::optional<Json>& data) {
            DocumentSnapshot snapshot{QString::fromStdString(changed), data};
            // Removed between the change and the delivery: drop it.
            later([this, token, listener, snapshot] {
                if (m_listeners.count(token)) listener(snapshot);
            });
        });
    m_listeners.emplace(token, Registration{project, id});
    if (backend::DocumentStore::isDocumentPath(path.toStdString())) {
        DocumentSnapshot current{path, documents.get(path.toStdString())};
        later([this, token, listener, current] {
            if (m_listeners.count(token)) listener(current);
        });
    }
    return token;
}

void EmbeddedTransport::removeListener(ListenerToken token) {
    const auto it = m_listeners.find(token);
    if (it == m_listeners.end()) return;
    backendFor(it->second.project).documents().unlisten(it->second.id);
    m_listeners.erase(it);
}

} // namespace zorv::cloud
