#include "backend/backend.h"

#include "backend/builtinfunctions.h"
#include "backend/rewardfunctions.h"

namespace zorv::backend {

Backend::Backend(const std::string& databasePath, BackendSettings settings)
    : m_settings(std::move(settings))
    , m_database(databasePath)
    , m_auth(m_database)
    , m_documents(m_database)
    , m_leaderboards(m_database) {
    registerBuiltinFunctions(*this);
    rewardfunctions::registerFunctions(*this);
}

CallResult Backend::call(const std::string& name, const Json& payload, const std::string& uid) {
    if (!uid.empty() && !m_auth.user(uid))
        return CallResult::failure(errc::unauthenticated, "UNAUTHENTICATED");
    return m_functions.call(name, payload, CallerContext{uid});
}

} // namespace zorv::backend
