#pragma once

#include "backend/authservice.h"
#include "backend/backenddatabase.h"
#include "backend/documentstore.h"
#include "backend/functionregistry.h"
#include "backend/leaderboards.h"

#include <cstdint>
#include <string>

namespace zorv::backend {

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
};

// One backend project: its functions, users, documents and leaderboards over one SQLite file.
class Backend {
public:
    explicit Backend(const std::string& databasePath, BackendSettings settings = {});
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    const BackendSettings& settings() const { return m_settings; }
    FunctionRegistry& functions() { return m_functions; }
    AuthService& auth() { return m_auth; }
    DocumentStore& documents() { return m_documents; }
    Leaderboards& leaderboards() { return m_leaderboards; }

    // A call from a client; `uid` is the caller's signed-in user, empty when anonymous. A uid the
    // backend never issued is refused as "unauthenticated".
    CallResult call(const std::string& name, const Json& payload, const std::string& uid = {});

private:
    BackendSettings m_settings;
    BackendDatabase m_database;
    FunctionRegistry m_functions;
    AuthService m_auth;
    DocumentStore m_documents;
    Leaderboards m_leaderboards;
};

} // namespace zorv::backend
