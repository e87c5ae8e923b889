#include "backend/backenddatabase.h"

#include <filesystem>

namespace zorv::backend {
namespace {
std::string prepared(const std::string& path) {
    if (path.empty() || path == ":memory:") return ":memory:";
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent);
    return path;
}
} // namespace

BackendDatabase::BackendDatabase(const std::string& path)
    : m_db(prepared(path), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE) {
    // A server and an embedded copy may share the file; wait rather than fail on a busy lock.
    m_db.setBusyTimeout(5000);
    m_db.exec("PRAGMA journal_mode=WAL");
    m_db.exec("CREATE TABLE IF NOT EXISTS Users (uid TEXT PRIMARY KEY NOT NULL, provider TEXT NOT NULL,"
              " externalId TEXT NOT NULL, displayName TEXT NOT NULL, UNIQUE(provider, externalId))");
    m_db.exec("CREATE TABLE IF NOT EXISTS Documents (path TEXT PRIMARY KEY NOT NULL, parent TEXT NOT NULL,"
              " docId TEXT NOT NULL, data TEXT NOT NULL)");
    m_db.exec("CREATE INDEX IF NOT EXISTS DocumentsByParent ON Documents(parent)");
    m_db.exec("CREATE TABLE IF NOT EXISTS Scores (leaderboard TEXT NOT NULL, playerId TEXT NOT NULL,"
              " displayName TEXT NOT NULL, score INTEGER NOT NULL, PRIMARY KEY(leaderboard, playerId))");
    m_db.exec("PRAGMA user_version=" + std::to_string(schemaVersion));
}

} // namespace zorv::backend
