#pragma once

#include "backend/store.h"

#include <SQLiteCpp/Database.h>

#include <string>

namespace zorv::backend {

// The backend's own SQLite file (never the game's database). One connection for the backend's
// life: the backend serves its calls one at a time on its owner's thread.
class BackendDatabase : public Store {
public:
    // 2: sequence numbers on documents, secret hashes on users.
    static constexpr int schemaVersion = 2;

    // An empty path or ":memory:" keeps everything in memory.
    explicit BackendDatabase(const std::string& path);

    SQLite::Database& db() { return m_db; }

    std::optional<StoredDocument> document(const std::string& path) override;
    std::vector<StoredDocument> documents(const std::string& parent) override;
    CollectionStamp collectionStamp(const std::vector<std::string>& parents) override;
    StoredDocument putDocument(const std::string& path, const std::string& parent, const std::string& id,
                               const std::string& data) override;
    std::optional<std::int64_t> removeDocument(const std::string& path) override;
    std::optional<UserRecord> userByExternalId(const std::string& provider,
                                               const std::string& externalId) override;
    std::optional<UserRecord> userByUid(const std::string& uid) override;
    void insertUser(const UserRecord& user) override;
    void updateUser(const UserRecord& user) override;
    void reportScore(const std::string& board, const std::string& playerId, const std::string& displayName,
                     std::int64_t score) override;
    std::vector<ScoreRecord> topScores(const std::string& board, int limit) override;
    void createTables(const std::vector<TableStatement>& statements) override;
    StoreRows run(const TableStatement& statement, const std::vector<StoreValue>& values) override;

protected:
    void beginWork() override;
    void commitWork() override;
    void rollbackWork() override;

private:
    std::int64_t nextSeq();

    SQLite::Database m_db;
};

} // namespace zorv::backend
