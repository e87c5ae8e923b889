#include "backend/backend.h"

#include "backend/backenddatabase.h"
#include "backend/builtinfunctions.h"

#include <QtDebug>

#include <algorithm>

namespace zorv::backend {
namespace {
constexpr int kConflictAttempts = 5;
// How a call runs (see Backend::call): a one-statement read, a read unit, a unit that may write.
constexpr int kOneRead = 0;
constexpr int kRead = 1;
constexpr int kWrites = 2;
// A function that had to run a kind higher is tried a kind lower again after 4 calls, then after
// twice as many each time the lower kind did not do, up to every 64th call.
constexpr unsigned kFirstProbe = 4;
constexpr unsigned kProbe = 64;

FunctionError denied(const std::string& path) {
    return {errc::permissionDenied, "Missing or insufficient permissions: " + path};
}

FunctionError badPath(const std::string& path) {
    return {errc::invalidArgument, "Invalid document path: " + path};
}

CallResult failure(const FunctionError& error) {
    return CallResult::failure(error.code, error.message);
}
} // namespace

Backend::Backend(const std::string& databasePath, BackendSettings settings)
    : Backend(std::make_unique<BackendDatabase>(databasePath), std::move(settings)) {}

Backend::Backend(std::unique_ptr<Store> store, BackendSettings settings)
    : m_settings(std::move(settings))
    , m_store(std::move(store))
    , m_auth(*m_store)
    , m_documents(*m_store)
    , m_leaderboards(*m_store) {
    registerBuiltinFunctions(*this);
}

void Backend::forgetAbsent(const Present& present) {
    m_auth.forgetAbsent(present);
    for (const auto& forget : m_forgets)
        forget(present);
}

CallResult Backend::call(const std::string& name, const Json& payload, const std::string& uid) {
    try {
        const auto* handler = m_functions.find(name);
        if (!handler) return CallResult::failure(errc::notFound, "NOT_FOUND");
        // A function runs as it ran lately: most calls only read, and a read needs neither the
        // serializable checks nor their locks, and one that makes a single statement not even a
        // BEGIN and a COMMIT. One that does more than it was run as runs again from the start as
        // the next kind (its effects are its store writes, and a read made none), and its next
        // calls start there. A few calls later one is tried a kind lower again, then less and less
        // often while that does not do: a function that writes only now and then (a stale date
        // refreshed) goes back to reading at once, one that always writes wastes a run at most
        // every kProbe calls.
        const bool outermost = !m_store->inTransaction();
        // The shared turns its units take are the caller's (Store::lockKey).
        const TurnGate::Caller caller(uid);
        auto& shape = m_shapes[name];
        const bool probe = outermost && shape.kind > 0 && ++shape.calls >= shape.probeAfter;
        int kind = !outermost ? kWrites : probe ? shape.kind - 1 : shape.kind;
        for (;;) {
            try {
                auto result = runRetrying(
                    *m_store,
                    [&] {
                        if (kind < kWrites) m_store->beginAsRead(kind == kOneRead);
                        // In the call's unit: the sign-in check costs no commit of its own.
                        if (!uid.empty() && !m_auth.exists(uid))
                            return CallResult::failure(errc::unauthenticated, "UNAUTHENTICATED");
                        return (*handler)(payload, CallerContext{uid});
                    },
                    kConflictAttempts);
                if (outermost) {
                    if (probe) {
                        // The lower kind did: it is the function's again; else it is tried later.
                        shape.probeAfter =
                            kind < shape.kind ? kFirstProbe : std::min(2 * shape.probeAfter, kProbe);
                        shape.calls = 0;
                    } else if (kind > shape.kind) {
                        shape.probeAfter = kFirstProbe;
                        shape.calls = 0;
                    }
                    shape.kind = kind;
                }
                return result;
            } catch (const StoreNeedsSnapshot&) {
                if (kind != kOneRead) throw;
                kind = kRead;
            } catch (const StoreNeedsWrite&) {
                if (kind == kWrites) throw;
                kind = kWrites;
            }
        }
    } catch (const StoreConflict&) {
        return CallResult::failure(errc::unavailable, "UNAVAILABLE");
    } catch (const StoreTurnsTaken&) {
        return CallResult::failure(errc::unavailable, kTurnsTakenMessage);
    } catch (const StoreUnavailable&) {
        // The database went away (a restart): nothing was committed, and the store reconnects.
        return CallResult::failure(errc::unavailable, "UNAVAILABLE");
    } catch (const std::exception& e) {
        qWarning().noquote() << "backend: function" << QString::fromStdString(name) << "failed:" << e.what();
        return CallResult::failure(errc::internal, "INTERNAL");
    }
}

CallResult Backend::clientGet(const std::string& uid, const std::string& path) {
    if (!DocumentStore::isDocumentPath(path)) return failure(badPath(path));
    const auto doc = m_documents.stored(path);
    const Json data = doc ? doc->data : Json();
    if (!m_rules.allows(DocumentOp::Read, path, uid, data)) return failure(denied(path));
    return CallResult::success(data);
}

std::optional<FunctionError> Backend::clientWrite(const std::string& uid, const std::string& path,
                                                  WriteKind kind, const Json& data) {
    if (!DocumentStore::isDocumentPath(path)) return badPath(path);
    StoreTransaction work(*m_store);
    const auto existing = m_documents.stored(path);
    if (kind == WriteKind::Delete) {
        if (!m_rules.allows(DocumentOp::Delete, path, uid, existing ? existing->data : Json()))
            return denied(path);
        return m_documents.remove(path);
    }
    if (!data.is_object()) return FunctionError{errc::invalidArgument, "Document data must be an object"};
    if (existing) {
        // Both the document as it is and as it would be: a player cannot write itself into a pair,
        // nor keep writing after writing itself out.
        Json after = kind == WriteKind::Set ? data : existing->data;
        if (kind != WriteKind::Set && after.is_object()) after.update(data);
        if (!m_rules.allows(DocumentOp::Update, path, uid, existing->data) ||
            !m_rules.allows(DocumentOp::Update, path, uid, after))
            return denied(path);
    } else {
        if (kind == WriteKind::Update) return FunctionError{errc::notFound, "No document to update: " + path};
        if (!m_rules.allows(DocumentOp::Create, path, uid, data)) return denied(path);
    }
    auto error = kind == WriteKind::Update ? m_documents.update(path, data)
                                           : m_documents.set(path, data, kind == WriteKind::Merge);
    work.commit();
    return error;
}

CallResult Backend::clientAdd(const std::string& uid, const std::string& collectionPath, const Json& data) {
    if (!DocumentStore::isCollectionPath(collectionPath) || !data.is_object())
        return CallResult::failure(errc::invalidArgument, "Invalid collection or data: " + collectionPath);
    // Whether the caller may create here does not depend on the id the store will pick.
    if (!m_rules.allows(DocumentOp::Create, collectionPath + "/new", uid, data))
        return failure(denied(collectionPath));
    const auto id = m_documents.add(collectionPath, data);
    if (!id)
        return CallResult::failure(errc::invalidArgument, "Invalid collection or data: " + collectionPath);
    return CallResult::success(Json{{"id", *id}});
}

namespace {
FunctionError tooMany(const std::string& path) {
    return {errc::failedPrecondition,
            "More than " + std::to_string(DocumentStore::kMaxRead) + " documents of " + path +
                " are in this read's reach: ask for the first ones by creation, with a limit"};
}

FunctionError ownDocumentOnly(const std::string& path, const std::string& uid) {
    return {errc::failedPrecondition,
            "Of " + path + " only " + path + "/" + uid + " is yours to read: read it"};
}
} // namespace

std::optional<DocumentStore::Query> Backend::reachOf(const std::string& uid,
                                                     const std::string& collectionPath,
                                                     const DocumentStore::Query& query,
                                                     FunctionError& error) {
    if (!DocumentStore::isCollectionPath(collectionPath)) {
        error = badPath(collectionPath);
        return std::nullopt;
    }
    // The caller's share of the collection is read through the store's indexes, never the whole
    // collection filtered: by pairing, the documents naming him.
    DocumentStore::Query reach = query;
    reach.player.clear();
    switch (m_rules.readReach(collectionPath, uid)) {
    case AccessRules::ReadReach::None:
        error = denied(collectionPath);
        return std::nullopt;
    case AccessRules::ReadReach::OwnDocument:
        error = ownDocumentOnly(collectionPath, uid);
        return std::nullopt;
    case AccessRules::ReadReach::Paired:
        reach.player = uid;
        break;
    case AccessRules::ReadReach::Every:
        break;
    }
    return reach;
}

CallResult Backend::clientQuery(const std::string& uid, const std::string& collectionPath,
                                const DocumentStore::Query& query) {
    FunctionError error;
    const auto reach = reachOf(uid, collectionPath, query, error);
    if (!reach) return failure(error);
    auto read = m_documents.read(collectionPath, *reach, [&](const StoredDocument& doc) {
        return m_rules.allows(DocumentOp::Read, doc.path, uid, doc.data);
    });
    if (!read.complete) return failure(tooMany(collectionPath));
    Json documents = Json::array();
    for (auto& doc : read.documents)
        documents.push_back(Json{{"id", doc.id}, {"path", doc.path}, {"data", std::move(doc.data)}});
    return CallResult::success(Json{{"documents", std::move(documents)}});
}

std::optional<FunctionError> Backend::clientListen(const std::string& uid, const std::string& path,
                                                   DocumentStore::Listener listener,
                                                   DocumentStore::ListenerId& id,
                                                   const DocumentStore::Query& window) {
    DocumentStore::Query reach;
    if (DocumentStore::isDocumentPath(path)) {
        const auto doc = m_documents.stored(path);
        if (!m_rules.allows(DocumentOp::Read, path, uid, doc ? doc->data : Json())) return denied(path);
    } else {
        FunctionError error;
        const auto scoped = reachOf(uid, path, window, error);
        if (!scoped) return error;
        reach = *scoped;
    }
    id = m_documents.listen(
        path, std::move(listener),
        [this, uid](const StoredDocument& doc) {
            return m_rules.allows(DocumentOp::Read, doc.path, uid, doc.data);
        },
        reach);
    if (id == 0) return tooMany(path);
    return std::nullopt;
}

} // namespace zorv::backend
