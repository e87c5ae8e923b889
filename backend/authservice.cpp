#include "backend/authservice.h"

#include <SQLiteCpp/Statement.h>

#include <random>

namespace zorv::backend {
namespace {
const char* const kGameCenter = "gamecenter";

std::string newUid() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    std::string uid(28, ' ');
    for (char& c : uid)
        c = alphabet[pick(device)];
    return uid;
}
} // namespace

std::optional<BackendUser> AuthService::signInWithGameCenter(const std::string& playerId,
                                                             const std::string& displayName) {
    if (playerId.empty()) return std::nullopt;
    auto& db = m_database.db();
    SQLite::Statement find(db, "SELECT uid, displayName FROM Users WHERE provider = ? AND externalId = ?");
    find.bind(1, kGameCenter);
    find.bind(2, playerId);
    if (find.executeStep()) {
        BackendUser user{find.getColumn(0).getString(), find.getColumn(1).getString()};
        if (user.displayName != displayName) {
            SQLite::Statement rename(db, "UPDATE Users SET displayName = ? WHERE uid = ?");
            rename.bind(1, displayName);
            rename.bind(2, user.uid);
            rename.exec();
            user.displayName = displayName;
        }
        return user;
    }
    BackendUser user{newUid(), displayName};
    SQLite::Statement insert(
        db, "INSERT INTO Users (uid, provider, externalId, displayName) VALUES (?, ?, ?, ?)");
    insert.bind(1, user.uid);
    insert.bind(2, kGameCenter);
    insert.bind(3, playerId);
    insert.bind(4, displayName);
    insert.exec();
    return user;
}

std::optional<BackendUser> AuthService::user(const std::string& uid) {
    SQLite::Statement find(m_database.db(), "SELECT uid, displayName FROM Users WHERE uid = ?");
    find.bind(1, uid);
    if (!find.executeStep()) return std::nullopt;
    return BackendUser{find.getColumn(0).getString(), find.getColumn(1).getString()};
}

} // namespace zorv::backend
