#pragma once

#include "backend/store.h"

#include <SQLiteCpp/Database.h>

#include <memory>
#include <string>
#include <unordered_map>

namespace zorv::backend {

// The backend's own SQLite file (never the game's database). One connection for the backend's
// life: the backend serves its calls one at a time on its owner's thread.
class BackendDatabase : public Store {
public:
    // 2: sequence numbers on documents, secret hashes on users. 3: the users' count kept, the
    // collections' stamps read from an index and a row of removals, the scores' board index, the
    // players documents name.
    static constexpr int schemaVersion = 3;

    // An empty path or ":memory:" keeps everything in memory.
    explicit BackendDatabase(const std::string& path);

    SQLite::Database& db() { return m_db; }

    std::optional<StoredDocument> document(const std::string& path) override;
    std::vector<StoredDocument> documents(const std::string& parent) override;
    std::vector<StoredDocument> documentsAfter(const std::string& parent, const StoredDocument* after,
                                               std::size_t limit) override;
    std::vector<StoredDocument> firstDocuments(const std::string& parent, const std::string& player,
                                               std::size_t limit) override;
    StoredDocument putDocument(const std::string& path, const std::string& parent, const std::string& id,
                               const std::string& data, const std::vector<std::string>& players) override;
    std::optional<std::int64_t> removeDocument(const std::string& path) override;
    std::vector<std::pair<std::string, std::int64_t>>
    trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection) override;
    std::optional<UserRecord> userByExternalId(const std::string& provider,
                                               const std::string& externalId) override;
    std::optional<UserRecord> userByUid(const std::string& uid) override;
    std::int64_t userCount() override;
    bool insertUserWithin(const UserRecord& user, std::int64_t most) override;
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
    class Prepared;
    std::int64_t nextSeq();
    // The index of the players documents name (DocumentReaders), made and filled once.
    void addReaders();
    // The document's readers as its write leaves them, in the write's unit.
    void keepReaders(const StoredDocument& doc, const std::string& parent,
                     const std::vector<std::string>& players);
    // The documents a statement of kDocumentColumns' columns gives, `values` bound in order.
    std::vector<StoredDocument> readPage(const std::string& sql, const std::vector<StoreValue>& values);
    // The paths of the collection's first `limit` documents in creation order (-1: all).
    std::vector<std::string> paths(const std::string& parent, std::int64_t limit = -1);

    SQLite::Database m_db;
    // Statements prepared once for the file's life, by their text (a handful of fixed texts and
    // the modes' table statements): preparing each again took a fifth of a SQLite server's
    // request thread. A statement in use is out of the map until it is done.
    std::unordered_map<std::string, std::unique_ptr<SQLite::Statement>> m_prepared;
};

} // namespace zorv::backend
