#pragma once

#include "backend/accessrules.h"
#include "backend/authservice.h"
#include "backend/documentstore.h"
#include "backend/functionregistry.h"
#include "backend/httproutes.h"
#include "backend/leaderboards.h"
#include "backend/store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace zorv::backend {

// What the backends of one process's request threads share: a player's counts over all his
// connections, whichever thread serves each. Made once by a server with several request threads
// and handed to each of their backends in its settings; a backend given none serves alone.
class SharedState {
public:
    // The one `T` of this name, made on the first ask; from any thread (T guards itself).
    template <typename T> std::shared_ptr<T> of(const std::string& name) {
        std::lock_guard guard(m_lock);
        auto& slot = m_items[name];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::shared_ptr<void>> m_items;
};

struct BackendSettings {
    // "sayHi" answers 0 (neutral content) to every caller ...
    bool sayHiNeutral = false;
    // ... or to callers whose version is this one or newer (a release still under review).
    std::string sayHiNeutralFromVersion;
    // Folders of content packages (one JSON object per file) answered by "checkForCards" and
    // "checkForCardsTest"; empty or missing folders answer no packages.
    std::string contentDir;
    std::string testContentDir;
    // "checkForCards" asks callers below this version to upgrade first; 0: never.
    std::int64_t contentUpgradeBelow = 0;
    // Shared with the backends of the process's other request threads (see SharedState).
    std::shared_ptr<SharedState> shared;
};

enum class WriteKind { Set, Merge, Update, Delete };

// One backend project: its functions, users, documents and leaderboards over one store.
class Backend {
public:
    // A SQLite file (empty: in memory).
    explicit Backend(const std::string& databasePath, BackendSettings settings = {});
    Backend(std::unique_ptr<Store> store, BackendSettings settings = {});
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    const BackendSettings& settings() const { return m_settings; }
    // Null for a backend that serves alone.
    SharedState* shared() { return m_settings.shared.get(); }
    Store& store() { return *m_store; }
    FunctionRegistry& functions() { return m_functions; }
    AuthService& auth() { return m_auth; }
    DocumentStore& documents() { return m_documents; }
    Leaderboards& leaderboards() { return m_leaderboards; }
    AccessRules& rules() { return m_rules; }
    HttpRoutes& routes() { return m_routes; }

    // A call from a client; `uid` is the caller's signed-in user, empty when anonymous. A uid the
    // backend never issued is refused as "unauthenticated". The function's writes commit together,
    // or not at all when it fails with an exception.
    CallResult call(const std::string& name, const Json& payload, const std::string& uid = {});

    // Document access from a client signed in as `uid` (empty: anonymous), under the rules.
    CallResult clientGet(const std::string& uid, const std::string& path);
    std::optional<FunctionError> clientWrite(const std::string& uid, const std::string& path, WriteKind kind,
                                             const Json& data);
    CallResult clientAdd(const std::string& uid, const std::string& collectionPath, const Json& data);
    // {"documents": [{"id", "path", "data"}]} ordered as asked, the ones the caller may read. A
    // query or a listener reads only the caller's reach of the collection (see reachOf), at most
    // DocumentStore::kMaxRead documents: one whose answer needs more is refused.
    CallResult clientQuery(const std::string& uid, const std::string& collectionPath,
                           const DocumentStore::Query& query);
    // The listener's first event arrives before this returns.
    std::optional<FunctionError> clientListen(const std::string& uid, const std::string& path,
                                              DocumentStore::Listener listener, DocumentStore::ListenerId& id,
                                              const DocumentStore::Query& window = {});

    // What the backend and its functions keep of players between their calls (remembered uids,
    // watched memberships, recent call counts) is given up for every player `present` does not
    // name. A server whose players left calls it before it gives memory back: what they left
    // alive would otherwise hold on to the pages their sessions used. Each function's set-up
    // adds what it keeps with onForget.
    using Present = std::function<bool(const std::string& uid)>;
    void onForget(std::function<void(const Present&)> forget) { m_forgets.push_back(std::move(forget)); }
    void forgetAbsent(const Present& present);

private:
    // The query as the store reads it for the caller: of a collection read by pairing only the
    // documents naming him. Nothing (and `error`) for a bad path, a collection he may not read,
    // or one of which he may read only his own document.
    std::optional<DocumentStore::Query> reachOf(const std::string& uid, const std::string& collectionPath,
                                                const DocumentStore::Query& query, FunctionError& error);

    BackendSettings m_settings;
    std::unique_ptr<Store> m_store;
    FunctionRegistry m_functions;
    AuthService m_auth;
    DocumentStore m_documents;
    Leaderboards m_leaderboards;
    AccessRules m_rules;
    HttpRoutes m_routes;
    // Per function: how its last call ran (see Backend::call), and its calls.
    struct CallShape {
        int kind = 0;
        // Calls since it last ran a kind higher, or was last tried a kind lower; and after how
        // many it is tried a kind lower next.
        unsigned calls = 0;
        unsigned probeAfter = 4;
    };
    std::map<std::string, CallShape> m_shapes;
    std::vector<std::function<void(const Present&)>> m_forgets;
};

} // namespace zorv::backend
