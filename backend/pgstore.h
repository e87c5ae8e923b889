#pragma once

#include "backend/store.h"

#include <memory>
#include <string>

namespace zorv::backend {

// One backend project in a PostgreSQL database, in a schema of its own, for servers that share
// the database. Every committed write of any server sends a notification (the changed path and
// the write's sequence number) that every server's listeners hear.
class PgStore : public Store {
public:
    // `connection`: a libpq connection string. Throws when the database cannot be reached.
    PgStore(const std::string& connection, const std::string& projectId);
    ~PgStore() override;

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

    int changeSocket() override;
    std::vector<ChangeNotice> takeChanges() override;
    bool sharedAcrossProcesses() const override { return true; }

    // The notification channel of a project (a channel name is at most 63 bytes).
    static std::string channelFor(const std::string& projectId);

protected:
    void beginWork() override;
    void commitWork() override;
    void rollbackWork() override;

private:
    struct Impl;
    void announce(const std::string& path, std::int64_t seq);

    std::unique_ptr<Impl> m_impl;
};

} // namespace zorv::backend
