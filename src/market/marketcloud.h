#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::packs {
class InventoryCard;
class InventoryDao;
} // namespace zorv::packs
namespace zorv::cards {
class InventoryItem;
}

namespace zorv::market {

// The answer of "buyItem" and of "finalizeSell". `saleId` names a collected sale on the server, so
// a repeated collection is recognised on the device too.
struct BuyItemResult {
    std::int64_t res = 0;
    std::int64_t price = 0;
    std::optional<std::int64_t> saleId;
    bool operator==(const BuyItemResult&) const = default;
};

// One of the player's own listings, as "findPlayerItems" gives it.
struct MySaleItem {
    std::optional<QString> buyerUid;
    QString itemGuid;
    std::int64_t itemId = 0;
    std::int64_t price = 0;
    // "card" or "badge"; absent when the server did not say.
    std::optional<QString> kind;
};

// What the market needs of the cloud: the Game Center identity, the sign-in to the simulation
// backend app, one call by name, and a pause on the UI thread. Tests give a fake.
class MarketTransport {
public:
    using SignedIn = std::function<void(bool success)>;
    using Answer = std::function<void(const std::optional<nlohmann::json>& answer)>;
    virtual ~MarketTransport() = default;
    virtual bool playerIdentified() = 0;
    virtual QString playerName() = 0;
    // Asks the app shell to offer the Game Center sign-in.
    virtual void presentAuthentication() = 0;
    virtual void signIn(SignedIn done) = 0;
    virtual void call(const QString& name, const nlohmann::json& payload, Answer done) = 0;
    virtual void later(int milliseconds, std::function<void()> work) = 0;
    // A fresh request id for a purchase.
    virtual QString newRequestId() = 0;
};
std::shared_ptr<MarketTransport> cloudMarketTransport();

// The buyer's account as "buyItem" reports it.
struct BuyerAccount {
    std::int64_t coins = 0;
    std::int64_t bestOverall = 0;
    std::int64_t howManyWithBestOverall = 0;
    std::int64_t openedPacks = 0;
};

// The market's calls over one transport. Every operation reports exactly once; an absent value
// means no answer came (the sign-in failed, the call failed, or the answer was not of the expected
// shape). A call in flight keeps the transport alive, so the object itself may go at once.
class FirebaseMarketDao {
public:
    // `transport` is never null (MarketServices::cloud gives the wired one or the platform's).
    explicit FirebaseMarketDao(std::shared_ptr<MarketTransport> transport);

    MarketTransport& transport() const { return *m_transport; }

    using CodeDone = std::function<void(std::optional<std::int64_t>)>;
    using BuyDone = std::function<void(std::optional<BuyItemResult>)>;
    using ItemsDone = std::function<void(std::optional<std::vector<MySaleItem>>)>;
    using PricesDone = std::function<void(std::optional<std::map<std::int64_t, std::int64_t>>)>;

    void findPlayerItems(ItemsDone done) const;
    void findBestPrice(std::int64_t itemId, bool forCard, CodeDone done) const;
    // Retries a lost answer with the same request id (the server settles a request once), then
    // reports after the purchase pause. `requestId` is the one the purchase is recorded under.
    void buyItem(std::int64_t itemId, bool forCard, std::int64_t price, const BuyerAccount& account,
                 const QString& requestId, BuyDone done) const;
    // Gives the card its market identity first when it has none (stored at once, kept when the
    // call fails).
    void putOnSale(packs::InventoryCard& card, const packs::InventoryDao& inventoryDao, std::int64_t price,
                   CodeDone done) const;
    void putOnSaleClub(const cards::InventoryItem& badge, std::int64_t price, CodeDone done) const;
    void takeFromSale(const QString& itemGuid, bool forCard, bool forceRemove, CodeDone done) const;
    void finalizeSell(const QString& itemGuid, bool forCard, BuyDone done) const;
    // Asks the server to take back the purchase made under `requestId` (reversal:: codes); a lost
    // answer is asked again like a purchase's.
    void cancelPurchase(const QString& requestId, CodeDone done) const;
    void checkPrices(const std::vector<std::int64_t>& cardIds, PricesDone done) const;
    void callFunction(const QString& name, const nlohmann::json& payload, MarketTransport::Answer done) const;

    // The purchase answer's pause and the number of calls a lost purchase answer is sent again.
    static constexpr int kBuyAnswerDelayMs = 1500;
    static constexpr int kBuyAttempts = 3;

private:
    std::shared_ptr<MarketTransport> m_transport;
};

// The answers, decoded. Anything of the wrong shape (a missing key, a wrong type, a negative
// price) gives nothing.
std::optional<std::int64_t> decodeCode(const nlohmann::json& answer);
std::optional<BuyItemResult> decodeBuyResult(const nlohmann::json& answer);
std::optional<std::vector<MySaleItem>> decodePlayerItems(const nlohmann::json& answer);
// The i-th price belongs to the i-th id; a repeated id keeps its later price, prices past the ids
// asked are ignored, and ids past the prices get none.
std::optional<std::map<std::int64_t, std::int64_t>>
decodeCheckPrices(const std::vector<std::int64_t>& cardIds, const nlohmann::json& answer);

// The market identity of a badge: its row id in decimal.
QString badgeGuid(const cards::InventoryItem& badge);

} // namespace zorv::market
