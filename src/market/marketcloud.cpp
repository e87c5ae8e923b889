/*
 * Carries the market's requests to cloud functions and turns their JSON answers into typed
 * results. Apart from callFunction, each request signs in first, sends its payload through the
 * MarketTransport, and passes the answer to one of the decoders at the end. A failed sign-in, a
 * missing answer and an undecodable one all reach the caller as nullopt. Buying and cancelling
 * repeat a lost call with an unchanged payload, while the other requests are sent once. Pending
 * callbacks hold the transport by shared pointer and do not capture the DAO.
 */
#include "market/marketcloud.h"

#include "backend/payloadreader.h"
#include "base/optionaltext.h"
#include "cards/inventory.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"
#include "market/marketserver.h"
#include "packs/inventorycard.h"
#include "packs/inventorydao.h"
#include "platform/notificationcenter.h"

#include <QTimer>
#include <QUuid>

#include <limits>

namespace zorv::market {

using nlohmann::json;

namespace {

// Keeps no state of its own: each method forwards to a shared helper or to Qt. The DAO knows only
// the MarketTransport interface, so another transport can take its place.
class CloudMarketTransport final : public MarketTransport {
public:
    bool playerIdentified() override { return cloud::GameKitHelper::isLocalPlayerIdentified(); }
    QString playerName() override { return cloud::GameKitHelper::localPlayerDisplayName(); }
    void presentAuthentication() override {
        platform::NotificationCenter::shared().post(QStringLiteral("PresentAuthenticationViewController"));
    }
    void signIn(SignedIn done) override {
        // Only the success flag is passed on; the optional text that comes with it is dropped.
        cloud::AuthenticationManager::sharedInstance().getFirebaseSimulationPlayer(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
    void later(int milliseconds, std::function<void()> work) override {
        // The work runs from the calling thread's event loop, never inside this call, even for 0
        // milliseconds.
        QTimer::singleShot(milliseconds, std::move(work));
    }
    QString newRequestId() override { return QUuid::createUuid().toString(QUuid::WithoutBraces); }
};

const char* kindOf(bool forCard) {
    return forCard ? kCardKind : kBadgeKind;
}

// Market answers are read loosely, as they always were: a field sent wrong reads as absent, and an
// answer without what it must carry is no answer.
constexpr backend::ReadRules kLoose{.wrongTypeIsAbsent = true};
constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();

using Transport = std::shared_ptr<MarketTransport>;

// Calls one function; an answer that is not an object is no answer.
void callOn(const Transport& transport, const QString& name, const json& payload,
            MarketTransport::Answer done) {
    // A JSON null, list or plain number is turned into nullopt here, so the decoders below are
    // given objects only.
    transport->call(name, payload, [done = std::move(done)](const std::optional<json>& answer) {
        if (!answer || !answer->is_object()) return done(std::nullopt);
        done(answer);
    });
}

// Signs in, then calls; a failed sign-in reaches `done` as no answer.
void signedCall(const Transport& transport, const QString& name, json payload, MarketTransport::Answer done) {
    // The lambda is mutable so that `done` can be moved on to the call; in a const lambda the move
    // would quietly become a copy.
    transport->signIn(
        [transport, name, payload = std::move(payload), done = std::move(done)](bool ok) mutable {
            if (!ok) return done(std::nullopt);
            callOn(transport, name, payload, std::move(done));
        });
}

// For requests answered by a single "res" number. An answer lacking "res" looks the same to the
// caller as a call that never got through.
void callForCode(const Transport& transport, const QString& name, json payload,
                 FirebaseMarketDao::CodeDone done) {
    signedCall(transport, name, std::move(payload),
               [done = std::move(done)](const std::optional<json>& answer) {
                   done(answer ? decodeCode(*answer) : std::nullopt);
               });
}

} // namespace

std::shared_ptr<MarketTransport> cloudMarketTransport() {
    return std::make_shared<CloudMarketTransport>();
}

FirebaseMarketDao::FirebaseMarketDao(std::shared_ptr<MarketTransport> transport)
    : m_transport(std::move(transport)) {}

// Does not sign in, unlike the named requests below, so a caller that needs a signed-in player
// must see to that first.
void FirebaseMarketDao::callFunction(const QString& name, const json& payload,
                                     MarketTransport::Answer done) const {
    callOn(m_transport, name, payload, std::move(done));
}

void FirebaseMarketDao::findPlayerItems(ItemsDone done) const {
    signedCall(m_transport, QStringLiteral("findPlayerItems"), json::object(),
               [done = std::move(done)](const std::optional<json>& answer) {
                   done(answer ? decodePlayerItems(*answer) : std::nullopt);
               });
}

void FirebaseMarketDao::findBestPrice(std::int64_t itemId, bool forCard, CodeDone done) const {
    callForCode(m_transport, QStringLiteral("findBestPrice"),
                json{{"itemId", itemId}, {"kind", kindOf(forCard)}}, std::move(done));
}

void FirebaseMarketDao::buyItem(std::int64_t itemId, bool forCard, std::int64_t price,
                                const BuyerAccount& account, const QString& requestId, BuyDone done) const {
    // Built once, before the first attempt, so a repeat sends the same price, coins and request id
    // even if the player's account has changed meanwhile.
    const json payload{{"itemId", itemId},
                       {"kind", kindOf(forCard)},
                       {"price", price},
                       {"coins", account.coins},
                       {"bestOverall", account.bestOverall},
                       {"howManyWithBestOverall", account.howManyWithBestOverall},
                       {"quickSellCoins", 0},
                       {"diff", 0},
                       {"rrr", false},
                       {"ppp", account.openedPacks},
                       {"name", transport().playerName().toStdString()},
                       {"requestId", requestId.toStdString()}};
    // Delays the final outcome, failures included, by kBuyAnswerDelayMs. The repeats themselves
    // are sent without this wait.
    auto report = [transport = m_transport, done = std::move(done)](std::optional<BuyItemResult> result) {
        transport->later(kBuyAnswerDelayMs, [done, result] { done(result); });
    };
    // A lost answer is asked again under the same request id: the server answers what it settled.
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [transport = m_transport, payload, report, attempt](int left) {
        // Each attempt signs in again, so a failed sign-in uses up an attempt just as a lost
        // answer does.
        signedCall(transport, QStringLiteral("buyItem"), payload,
                   [report, attempt, left](const std::optional<json>& answer) {
                       // `left` counts this attempt too: starting from 3, a lost answer at 3 or 2
                       // asks again, and one at 1 is reported as nullopt. An answer that did
                       // arrive but cannot be decoded is not asked again.
                       if (!answer && left > 1) return (*attempt)(left - 1);
                       // The stored function captures the pointer that owns it, so it would never
                       // be freed by itself. Any new path that ends the attempts has to clear it
                       // too.
                       auto decoded = answer ? decodeBuyResult(*answer) : std::nullopt;
                       *attempt = nullptr; // breaks the cycle
                       // This `report` is the callback's own copy, so clearing the stored function
                       // does not take it away.
                       report(decoded);
                   });
    };
    (*attempt)(kBuyAttempts);
}

// The card is kept by address and the DAO by reference until the sign-in answers, so the caller
// must keep both alive until then. The card itself may be given a guid.
void FirebaseMarketDao::putOnSale(packs::InventoryCard& card, const packs::InventoryDao& inventoryDao,
                                  std::int64_t price, CodeDone done) const {
    auto* target = &card;
    m_transport->signIn([transport = m_transport, target, &inventoryDao, price,
                         done = std::move(done)](bool ok) {
        // Leaving before the guid is made keeps the card unchanged when the sign-in fails.
        if (!ok) return done(std::nullopt);
        auto& c = *target;
        // A guid is made once and then kept, so a card offered again goes out under the same guid.
        if (!c.guid) {
            const QString guid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
            // Only a copy that has an inventory id can have its guid stored; for any other it
            // lives in this object alone.
            if (c.inventoryId) inventoryDao.updateGuid(*c.inventoryId, guid);
            c.guid = guid;
        }
        const json payload{{"itemId", c.card ? c.card->id : 0},
                           {"itemGuid", c.guid->toStdString()},
                           {"kind", kCardKind},
                           {"price", price},
                           {"name", transport->playerName().toStdString()}};
        // Uses callOn, not signedCall, because this already runs inside a successful sign-in.
        callOn(transport, QStringLiteral("putOnSale"), payload, [done](const std::optional<json>& answer) {
            done(answer ? decodeCode(*answer) : std::nullopt);
        });
    });
}

void FirebaseMarketDao::putOnSaleClub(const cards::InventoryItem& badge, std::int64_t price,
                                      CodeDone done) const {
    // The badge is read in full here, before the sign-in starts, so it need not outlive this call.
    json payload{{"itemGuid", badgeGuid(badge).toStdString()},
                 {"kind", kBadgeKind},
                 {"price", price},
                 {"name", transport().playerName().toStdString()}};
    // A badge without a club id sends an explicit null, whereas a card without its catalogue entry
    // sends 0.
    payload["itemId"] = badge.club && badge.club->id ? json(*badge.club->id) : json(nullptr);
    callForCode(m_transport, QStringLiteral("putOnSale"), std::move(payload), std::move(done));
}

void FirebaseMarketDao::takeFromSale(const QString& itemGuid, bool forCard, bool forceRemove,
                                     CodeDone done) const {
    callForCode(
        m_transport, QStringLiteral("takeFromSale"),
        json{{"itemGuid", itemGuid.toStdString()}, {"kind", kindOf(forCard)}, {"forceRemove", forceRemove}},
        std::move(done));
}

// The answer has the same shape as a purchase's and shares its decoder, but it is neither asked
// again nor delayed.
void FirebaseMarketDao::finalizeSell(const QString& itemGuid, bool forCard, BuyDone done) const {
    signedCall(m_transport, QStringLiteral("finalizeSell"),
               json{{"itemGuid", itemGuid.toStdString()}, {"kind", kindOf(forCard)}},
               [done = std::move(done)](const std::optional<json>& answer) {
                   done(answer ? decodeBuyResult(*answer) : std::nullopt);
               });
}

// Names the purchase by its request id alone and repeats lost answers as buyItem does, up to the
// same number of attempts. The code is handed over as soon as it arrives, without buyItem's delay.
void FirebaseMarketDao::cancelPurchase(const QString& requestId, CodeDone done) const {
    const json payload{{"requestId", requestId.toStdString()}};
    auto attempt = std::make_shared<std::function<void(int)>>();
    *attempt = [transport = m_transport, payload, done = std::move(done), attempt](int left) {
        signedCall(transport, QStringLiteral("cancelPurchase"), payload,
                   [done, attempt, left](const std::optional<json>& answer) {
                       if (!answer && left > 1) return (*attempt)(left - 1);
                       auto code = answer ? decodeCode(*answer) : std::nullopt;
                       auto finish = done;
                       *attempt = nullptr; // breaks the cycle
                       finish(code);
                   });
    };
    (*attempt)(kBuyAttempts);
}

void FirebaseMarketDao::checkPrices(const std::vector<std::int64_t>& cardIds, PricesDone done) const {
    // The ids are copied into the callback because the answer holds bare prices, which can be
    // matched to cards only by their position in the request.
    signedCall(m_transport, QStringLiteral("checkPrices"), json{{"cardIds", cardIds}},
               [cardIds, done = std::move(done)](const std::optional<json>& answer) {
                   done(answer ? decodeCheckPrices(cardIds, *answer) : std::nullopt);
               });
}

std::optional<std::int64_t> decodeCode(const json& answer) {
    return backend::PayloadReader(answer, kLoose).maybeInteger("res");
}

// "res" and "price" are both required, and "saleId" may be absent. {"res": 0, "price": 500} is a
// full result with no sale id, since the test is for presence and not for a value other than zero.
std::optional<BuyItemResult> decodeBuyResult(const json& answer) {
    backend::PayloadReader in(answer, kLoose);
    const auto res = in.maybeInteger("res");
    const auto price = in.maybeInteger("price", {.min = 0});
    if (!res || !price) return std::nullopt;
    return BuyItemResult{*res, *price, in.maybeInteger("saleId")};
}

// An empty "data" list gives an empty vector, the answer for a player with nothing on sale, while
// nullopt means the answer could not be read.
std::optional<std::vector<MySaleItem>> decodePlayerItems(const json& answer) {
    const json* data = backend::PayloadReader(answer, kLoose).maybeList("data");
    if (!data) return std::nullopt;
    std::vector<MySaleItem> out;
    for (const auto& entry : *data) {
        // One unreadable entry rejects the whole answer, so a partial list cannot pass for the
        // player's full set of sales.
        if (!entry.is_object()) return std::nullopt;
        backend::PayloadReader in(entry, kLoose);
        const auto guid = in.maybeText("itemGuid");
        const auto itemId = in.maybeInteger("itemId");
        const auto price = in.maybeInteger("price", {.min = 0});
        if (!guid || !itemId || !price) return std::nullopt;
        MySaleItem item;
        item.itemGuid = QString::fromStdString(*guid);
        item.itemId = *itemId;
        item.price = *price;
        // The buyer and the kind are optional, and their absence does not reject the entry.
        item.buyerUid = base::optionalText(in.maybeText("buyerUid"));
        item.kind = base::optionalText(in.maybeText("kind"));
        out.push_back(std::move(item));
    }
    return out;
}

std::optional<std::map<std::int64_t, std::int64_t>>
decodeCheckPrices(const std::vector<std::int64_t>& cardIds, const json& answer) {
    const auto prices = backend::PayloadReader(answer, kLoose).maybeIntegers("data", kAnyLength, {.min = 0});
    if (!prices) return std::nullopt;
    std::map<std::int64_t, std::int64_t> out;
    // Stops at the shorter of the two lists. Ids 11, 12 and 13 with prices 500 and 0 give 11 → 500
    // and 12 → 0, and 13 has no entry, so callers must allow for missing ids. If an id was asked
    // twice, its later price stays.
    for (std::size_t i = 0; i < prices->size() && i < cardIds.size(); ++i)
        out[cardIds[i]] = (*prices)[i];
    return out;
}

// A badge is identified by its inventory row, so row 17 gives "17" and no guid has to be made or
// stored. A badge without a row id gives an empty text.
QString badgeGuid(const cards::InventoryItem& badge) {
    return badge.inventoryItemId ? QString::number(*badge.inventoryItemId) : QString();
}

} // namespace zorv::market
