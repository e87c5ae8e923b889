#pragma once

#include <SQLiteCpp/Database.h>

#include <string>

namespace zorv::backend {

// The backend's own SQLite file (never the game's database). One connection for the backend's
// life: the backend serves its calls one at a time on its owner's thread.
class BackendDatabase {
public:
    static constexpr int schemaVersion = 1;

    // An empty path or ":memory:" keeps everything in memory.
    explicit BackendDatabase(const std::string& path);

    SQLite::Database& db() { return m_db; }

private:
    SQLite::Database m_db;
};

} // namespace zorv::backend
