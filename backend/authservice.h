#pragma once

#include "backend/backenddatabase.h"

#include <optional>
#include <string>

namespace zorv::backend {

struct BackendUser {
    std::string uid;
    std::string displayName;
};

// Sign-in with a Game Center identity: the same player always gets the same user id on this
// backend, and a different backend (another project) gives it a different one.
class AuthService {
public:
    explicit AuthService(BackendDatabase& database)
        : m_database(database) {}

    // Nothing for an empty player id. A changed display name is stored.
    std::optional<BackendUser> signInWithGameCenter(const std::string& playerId,
                                                    const std::string& displayName);
    std::optional<BackendUser> user(const std::string& uid);

private:
    BackendDatabase& m_database;
};

} // namespace zorv::backend
