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
    bool addListing(const MarketListing& listing) override;
    std::optional<MarketListing> listing(const std::string& seller, const std::string& kind,
                                         const std::string& guid) override;
    std::vector<MarketListing> listingsOf(const std::string& seller) override;
    std::optional<MarketListing> bestListing(const std::string& kind, std::int64_t itemId) override;
    bool sellListing(const std::string& seller, const std::string& kind, const std::string& guid,
                     const std::string& buyer) override;
    bool removeListing(const std::string& seller, const std::string& kind, const std::string& guid,
                       bool evenSold) override;
    std::int64_t addMarketCount(const std::string& uid, const std::string& name, std::int64_t delta) override;
    std::optional<std::string> marketReceipt(const std::string& uid, const std::string& requestId) override;
    void keepMarketReceipt(const std::string& uid, const std::string& requestId,
                           const std::string& answer) override;

protected:
    void beginWork() override;
    void commitWork() override;
    void rollbackWork() override;

private:
    std::int64_t nextSeq();

    SQLite::Database m_db;
};

} // namespace zorv::backend
