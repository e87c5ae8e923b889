/*
 * Answers the market's server calls: listing, buying, price queries, removal, collection and
 * reversal. One Market object serves them all, reading the payload, running its checks and then
 * changing the store, with the outcome given as a code. A listing is added by its seller, gets a
 * buyer when sold, and is deleted when the seller collects; until then the buyer's purchase can be
 * reversed and the item listed again. Receipts per request id make repeated purchases and
 * cancellations give their first answer, and counters per player hold daily limits, used
 * identities and paid prices.
 */
#include "market/marketserver.h"

#include "backend/payloadreader.h"
#include "backend/serverclock.h"
#include "market/marketstore.h"

#include "backend/backend.h"
#include "backend/optionreader.h"
#include "backend/store.h"
#include "cards/carddao.h"
#include "trade/tradefunctions.h"
#include "trade/traderlevelfunctions.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <memory>
#include <unordered_set>

namespace zorv::market {

namespace {

using backend::Json;

// Past the eight price wheels a device can dial.
constexpr std::int64_t kHighestPrice = 99'999'999;
// A market identity is a UUID or a decimal row id; anything longer is not one of ours.
constexpr std::size_t kLongestGuid = 64;
// "checkPrices" asks for a wish list, never for the catalogue.
constexpr std::size_t kMostPricesAsked = 200;

// A stored record is read loosely: a field it holds wrong reads as absent, which each reader
// answers (a refusal, or the field's default).
constexpr backend::ReadRules kStored{.wrongTypeIsAbsent = true};

// Empty when the receipt holds no integer under "res". An empty optional differs from every code,
// so callers comparing with != treat such a receipt as not having that code.
std::optional<std::int64_t> storedCode(const Json& receipt) {
    return backend::PayloadReader(receipt, kStored).maybeInteger("res");
}

// The kind a payload names: a card when absent.
std::string readKind(backend::PayloadReader& in) {
    // A refused kind is still returned; the refusal shows only in the reader's ok(), which callers
    // must check before they use the kind.
    auto kind = in.textOr("kind", kCardKind);
    if (kind != kCardKind && kind != kBadgeKind) in.refuse("kind", "is not a card or a badge");
    return kind;
}

// A market identity: a UUID or a decimal row id; anything longer is not one of ours.
constexpr backend::TextRule kGuid{.minLength = 1, .maxLength = kLongestGuid};

Json res(std::int64_t code) {
    return Json{{"res", code}};
}
Json res(std::int64_t code, std::int64_t price) {
    return Json{{"res", code}, {"price", price}};
}

// Keeps no state between calls beyond its options; whatever has to last goes to the store or the
// documents.
class Market {
public:
    Market(backend::Backend& backend, MarketServerOptions options)
        : m_backend(backend)
        , m_store(backend.store())
        , m_options(std::move(options)) {}

    Json putOnSale(const Json& payload, const std::string& uid) {
        backend::PayloadReader in(payload);
        const auto kind = readKind(in);
        const auto price = in.integer("price");
        // Taken before the item fields are read, so the two failures stay apart: a bad kind or
        // price gives kRefused, a bad item id or identity kNotFound.
        const bool offered = in.ok();
        // An item the caller cannot name is not found, once the market is open.
        const auto itemId = in.integer("itemId");
        const auto guid = in.text("itemGuid", kGuid);

        if (uid.empty() || !offered) return res(sell::kRefused);
        if (m_options.maintenance) return res(sell::kMaintenance);
        if (!in.ok()) return res(sell::kNotFound);
        PriceBounds bounds;
        // Stays empty for a badge, which is how the limit on cards at the maximum further down
        // skips badges.
        std::optional<MarketCardFacts> facts;
        if (kind == kCardKind) {
            facts = factsOf(itemId);
            if (!facts) return res(sell::kNotFound);
            if (facts->event) return res(sell::kEvent);
            if (facts->challengeReward || !facts->tradeable) return res(sell::kUntradeable);
            if (facts->overall > maximumOf(uid)) return res(sell::kWrongLevel);
            bounds = cardPriceBounds(facts->price);
        } else {
            if (!clubExists(itemId)) return res(sell::kNotFound);
            bounds = badgePriceBounds();
        }
        if (price < bounds.min) return res(sell::kPriceTooLow);
        if (price > bounds.max) return res(sell::kPriceTooHigh);

        auto& store = m_store;
        // A listing with a buyer is sold but not yet collected, so its identity counts as used
        // rather than as still on offer.
        if (const auto existing = store.listing(uid, kind, guid))
            return res(existing->buyer ? sell::kUsed : sell::kAlreadyListed);
        // Adding 0 reads a counter without changing it, here and below. finalizeSell deletes the
        // listing but leaves this mark, so a collected identity cannot be listed by the same
        // player again.
        if (store.addMarketCount(uid, usedKey(kind, guid), 0) > 0) return res(sell::kUsed);
        const auto mine = store.listingsOf(uid);
        // Sold listings the player has not collected are in this list too, so they take up places
        // until they are collected.
        if (static_cast<std::int64_t>(mine.size()) >= m_options.maxListings) return res(sell::kTooMany);
        // Higher cards were refused above, so only a card exactly at the player's maximum gets
        // here. With a limit of 5, four such listings let a fifth in, and five refuse the next.
        // The >= also counts listings that stand above the present maximum.
        if (facts && facts->overall == maximumOf(uid)) {
            std::int64_t atMaximum = 0;
            for (const auto& l : mine)
                if (l.kind == kCardKind)
                    if (const auto f = factsOf(l.itemId); f && f->overall >= facts->overall) ++atMaximum;
            if (atMaximum >= m_options.maxAtMaximum) return res(sell::kTooManyAtMaximum);
        }
        if (store.addMarketCount(uid, dayKey("listed"), 0) >= m_options.maxListedPerDay)
            return res(sell::kTooManyToday);
        if (!store.addListing({uid, kind, guid, itemId, price, std::nullopt, 0}))
            return res(sell::kAlreadyListed);
        // Counted only after the listing was added, so a refused attempt uses up nothing of the
        // day's allowance.
        store.addMarketCount(uid, dayKey("listed"), 1);
        trade::countTraderTask(m_backend.documents(), uid, trade::TradeLevelTaskType::PUT_ON_SALE, now());
        return res(sell::kListed);
    }

    Json buyItem(const Json& payload, const std::string& uid) {
        backend::PayloadReader in(payload);
        // Without one, every call is a purchase of its own.
        const auto requestId = in.maybeText("requestId", kGuid);
        const bool asked = in.ok();
        // A request already answered is answered again, whatever else the repeat carries.
        const auto order = readOrder(in);
        if (uid.empty() || !asked) return res(buy::kRefused, 0);
        auto& store = m_store;
        if (requestId) {
            // A purchase taken back stays taken back, whatever the first answer was. One the cancel
            // found collected stands: its first answer is given again, so the buyer's device learns
            // the price it is to be charged.
            if (const auto cancelled = store.marketReceipt(uid, cancelKey(*requestId))) {
                const auto answer = Json::parse(*cancelled, nullptr, false);
                if (!answer.is_object() || storedCode(answer) != reversal::kCollected)
                    return res(buy::kNoOffer, 0);
            }
            // Refusals are kept as well as purchases: a request first answered with
            // kNotEnoughCoins gets that answer again even if the buyer now has the coins. A new
            // attempt needs a new request id.
            if (const auto first = store.marketReceipt(uid, *requestId)) {
                // With exceptions off, unreadable text gives a discarded value instead of
                // throwing, and is_object() is false for it.
                auto answer = Json::parse(*first, nullptr, false);
                if (answer.is_object()) return withoutSale(std::move(answer));
            }
        }
        const Json answer = settle(order, uid);
        // The receipt is written with the sale field still in it, because reverse needs it to put
        // the listing back; the field is dropped only from what the buyer receives.
        if (requestId) store.keepMarketReceipt(uid, *requestId, answer.dump());
        return withoutSale(answer);
    }

    Json cancelPurchase(const Json& payload, const std::string& uid) {
        backend::PayloadReader in(payload);
        const auto requestId = in.text("requestId", kGuid);
        if (uid.empty() || !in.ok()) return res(reversal::kRefused);
        auto& store = m_store;
        if (const auto done = store.marketReceipt(uid, cancelKey(requestId))) {
            auto answer = Json::parse(*done, nullptr, false);
            if (answer.is_object()) return answer;
        }
        const Json answer = reverse(requestId, uid);
        // reverse lowers the day's count and the trader task, so running it twice would take off
        // two purchases for one. Keeping its answer makes a repeated cancellation return early
        // instead.
        store.keepMarketReceipt(uid, cancelKey(requestId), answer.dump());
        return answer;
    }

    Json findBestPrice(const Json& payload) {
        backend::PayloadReader in(payload);
        const auto kind = readKind(in);
        const auto itemId = in.integer("itemId");
        if (!in.ok()) return res(0);
        const auto best = m_store.bestListing(kind, itemId);
        // A player's listing goes before the market maker even when the maker would ask less. 0
        // stands for no offer, and also answers a payload that could not be read.
        return res(best ? best->price : makerPrice(kind, itemId).value_or(0));
    }

    Json checkPrices(const Json& payload) {
        backend::PayloadReader in(payload);
        const auto kind = readKind(in);
        const auto ids = in.integers("cardIds", kMostPricesAsked);
        Json data = Json::array();
        if (!in.ok()) return Json{{"data", data}};
        // One statement for the whole list, not one round trip per card.
        const auto best = m_store.bestListings(kind, ids);
        // Walks the ids as asked, since the caller matches prices by position. For ids 7, 9, 7
        // with a listing of 5000 for 7 and no offer for 9 the answer is 5000, 0, 5000.
        for (const auto id : ids) {
            const auto found = best.find(id);
            data.push_back(found != best.end() ? found->second.price : makerPrice(kind, id).value_or(0));
        }
        return Json{{"data", data}};
    }

    Json findPlayerItems(const std::string& uid) {
        Json data = Json::array();
        if (!uid.empty())
            for (const auto& l : m_store.listingsOf(uid)) {
                Json item{{"itemGuid", l.guid}, {"itemId", l.itemId}, {"price", l.price}, {"kind", l.kind}};
                // The key is left out while the item is unsold, so its presence tells the seller's
                // device that there is a sale to collect.
                if (l.buyer) item["buyerUid"] = *l.buyer;
                data.push_back(std::move(item));
            }
        return Json{{"data", data}};
    }

    Json takeFromSale(const Json& payload, const std::string& uid) {
        backend::PayloadReader in(payload);
        const auto kind = readKind(in);
        const auto guid = in.text("itemGuid");
        if (uid.empty() || !in.ok()) return res(closing::kRefused);
        auto& store = m_store;
        const auto listed = store.listing(uid, kind, guid);
        // Nothing listed under this identity: the item is off the market, as asked.
        if (!listed) return res(closing::kDone);
        // A sold listing is the seller's to collect, forced or not.
        if (listed->buyer || !store.removeListing(uid, kind, guid, false)) return res(closing::kSoldOrGone);
        return res(closing::kDone);
    }

    Json finalizeSell(const Json& payload, const std::string& uid) {
        backend::PayloadReader in(payload);
        const auto kind = readKind(in);
        const auto guid = in.text("itemGuid");
        if (uid.empty() || !in.ok()) return res(closing::kRefused, 0);
        auto& store = m_store;
        const auto listed = store.listing(uid, kind, guid);
        if (!listed) {
            // No listing can mean that the sale was already collected and the answer lost. The
            // paid counter then holds the price, so the repeat gets the same price and sale id
            // under kCollected; a count of 0 means nothing was collected here.
            const auto paid = store.addMarketCount(uid, paidKey(kind, guid), 0);
            if (paid <= 0) return res(closing::kSoldOrGone, 0);
            auto again = res(closing::kCollected, paid);
            again["saleId"] = store.addMarketCount(uid, saleKey(kind, guid), 0);
            return again;
        }
        if (!listed->buyer) return res(closing::kNotSold, 0);
        // The listing goes, and three counters take over its role. A sale at 5000 with seq 42
        // leaves paid 5000, used 1 and sale 42, which is what a repeated call reads back. They are
        // added to, not set, and hold single values because the used mark keeps the identity from
        // being listed and collected again.
        store.removeListing(uid, kind, guid, true);
        store.addMarketCount(uid, paidKey(kind, guid), listed->price);
        store.addMarketCount(uid, usedKey(kind, guid), 1);
        store.addMarketCount(uid, saleKey(kind, guid), listed->seq);
        auto paid = res(closing::kDone, listed->price);
        paid["saleId"] = listed->seq;
        return paid;
    }

private:
    // What a receipt records of the sale, for a reversal; never sent to the buyer.
    static constexpr const char* kSaleField = "sale";
    static Json withoutSale(Json answer) {
        answer.erase(kSaleField);
        return answer;
    }
    static std::string cancelKey(const std::string& requestId) { return "cancel:" + requestId; }

    Json reverse(const std::string& requestId, const std::string& uid) {
        auto& store = m_store;
        const auto receipt = store.marketReceipt(uid, requestId);
        if (!receipt) {
            // Nothing bought yet: a late purchase under this id buys nothing.
            store.keepMarketReceipt(uid, requestId, res(buy::kNoOffer, 0).dump());
            return res(reversal::kReversed);
        }
        const auto first = Json::parse(*receipt, nullptr, false);
        // The first answer was not a purchase, so there is nothing to undo and the buyer may take
        // the request as reversed.
        if (!first.is_object() || storedCode(first) != buy::kBought) return res(reversal::kReversed);
        const Json* sale = backend::PayloadReader(first, kStored).maybeObject(kSaleField);
        if (!sale) return res(reversal::kRefused);
        backend::PayloadReader stored(*sale, kStored);
        // A market maker purchase has no listing behind it, so only the count and the trader task
        // below are undone.
        if (!stored.flagOr("maker", false)) {
            const auto seller = stored.maybeText("seller");
            const auto kind = stored.maybeText("kind");
            const auto guid = stored.maybeText("guid");
            const auto itemId = stored.maybeInteger("itemId");
            const auto price = stored.maybeInteger("price");
            // The listing is rebuilt from the receipt alone, so it takes all five values; nothing
            // has been changed yet when one is absent.
            if (!seller || !kind || !guid || !itemId || !price) return res(reversal::kRefused);
            const auto listed = store.listing(*seller, *kind, *guid);
            // Either the seller has collected and the listing is gone, or it no longer names this
            // buyer. An unsold listing has an empty buyer, which also differs from `uid`. The
            // purchase then stands.
            if (!listed || listed->buyer != uid) return res(reversal::kCollected);
            // On sale again, as the seller listed it.
            store.removeListing(*seller, *kind, *guid, true);
            store.addListing({*seller, *kind, *guid, *itemId, *price, std::nullopt, 0});
        }
        // The purchase leaves the count of the day it was made.
        store.addMarketCount(uid, stored.textOr("day", dayKey("bought")), -1);
        trade::uncountTraderTask(m_backend.documents(), uid, trade::TradeLevelTaskType::BUY, now());
        return res(reversal::kReversed);
    }

    // A purchase as the buyer asks for it: the item, the price it accepts and the coins it holds.
    struct Order {
        std::string kind;
        std::int64_t itemId, accepted, coins;
        bool read;
    };
    static Order readOrder(backend::PayloadReader& in) {
        auto kind = readKind(in);
        Order order{std::move(kind), in.integer("itemId"), in.integer("price"), in.integer("coins"), false};
        // Set after the last field, so it covers all of them. settle checks it later, which lets a
        // repeat with a damaged order still get its stored answer.
        order.read = in.ok();
        return order;
    }

    Json settle(const Order& order, const std::string& uid) {
        const auto& [kind, itemId, accepted, coins, read] = order;
        if (!read) return res(buy::kRefused, 0);
        if (m_options.maintenance) return res(buy::kMaintenance, 0);
        if (kind == kCardKind) {
            const auto facts = factsOf(itemId);
            if (!facts) return res(buy::kNotFound, 0);
            if (facts->event) return res(buy::kEvent, 0);
            if (facts->challengeReward || !facts->tradeable) return res(buy::kUntradeable, 0);
            if (facts->overall > maximumOf(uid)) return res(buy::kWrongLevel, 0);
        } else if (!clubExists(itemId)) {
            return res(buy::kNotFound, 0);
        }
        auto& store = m_store;
        // The buyer pays the listing's own price, with `accepted` as the ceiling: accepting 5000
        // buys a 4500 listing for 4500, while a cheapest listing of 5200 is refused with 5200 as
        // the new price.
        const auto best = store.bestListing(kind, itemId);
        if (!best) return fromMarketMaker(kind, itemId, accepted, coins, uid);
        // The cheapest listing alone decides, so a buyer whose own listing is the cheapest is
        // stopped here even when others list the item for more.
        if (best->seller == uid) return res(buy::kOwnListing, best->price);
        // The offer the buyer saw is gone and the cheapest left asks more.
        if (best->price > accepted) return res(buy::kNewBestPrice, best->price);
        if (coins < best->price) return res(buy::kNotEnoughCoins, best->price);
        if (store.addMarketCount(uid, dayKey("bought"), 0) >= m_options.maxBoughtPerDay)
            return res(buy::kLimit, 0);
        // Inside the unit of work: a second buyer of the same listing finds it sold (or, on a
        // shared database, collides and runs again from the start).
        if (!store.sellListing(best->seller, best->kind, best->guid, uid)) return res(buy::kNoOffer, 0);
        store.addMarketCount(uid, dayKey("bought"), 1);
        trade::countTraderTask(m_backend.documents(), uid, trade::TradeLevelTaskType::BUY, now());
        auto bought = res(buy::kBought, best->price);
        // These are the values reverse reads to list the item again for the seller and to find the
        // right day's count.
        bought[kSaleField] =
            Json{{"day", dayKey("bought")}, {"seller", best->seller}, {"kind", best->kind},
                 {"guid", best->guid},      {"itemId", best->itemId}, {"price", best->price}};
        return bought;
    }

    // What the market maker asks for an item no player offers; nothing when it is off or does
    // not offer the item (badges, and cards no player could list).
    std::optional<std::int64_t> makerPrice(const std::string& kind, std::int64_t itemId) const {
        // Price queries and purchases both come through here, so the price shown and the price
        // charged follow one rule. The card conditions are those that stop a player from listing
        // it, apart from the trader level.
        if (!m_options.marketMaker || kind != kCardKind) return std::nullopt;
        const auto facts = factsOf(itemId);
        if (!facts || facts->event || facts->challengeReward || !facts->tradeable) return std::nullopt;
        return marketMakerPrice(facts->price);
    }

    // A purchase from the market maker: nothing is listed or sold, so only the buyer's limits and
    // tasks move.
    Json fromMarketMaker(const std::string& kind, std::int64_t itemId, std::int64_t accepted,
                         std::int64_t coins, const std::string& uid) {
        const auto price = makerPrice(kind, itemId);
        if (!price) return res(buy::kNoOffer, 0);
        if (*price > accepted) return res(buy::kNewBestPrice, *price);
        if (coins < *price) return res(buy::kNotEnoughCoins, *price);
        auto& store = m_store;
        // The same counter as for purchases from players, so the daily limit covers both together.
        if (store.addMarketCount(uid, dayKey("bought"), 0) >= m_options.maxBoughtPerDay)
            return res(buy::kLimit, 0);
        store.addMarketCount(uid, dayKey("bought"), 1);
        trade::countTraderTask(m_backend.documents(), uid, trade::TradeLevelTaskType::BUY, now());
        auto bought = res(buy::kBought, *price);
        bought[kSaleField] = Json{{"maker", true}, {"day", dayKey("bought")}};
        return bought;
    }

    std::optional<MarketCardFacts> factsOf(std::int64_t id) const {
        // Without a facts function no card is known, and listing or buying one answers kNotFound.
        return m_options.cardFacts ? m_options.cardFacts(id) : std::nullopt;
    }
    bool clubExists(std::int64_t id) const {
        // Without a catalogue check, any positive club id is accepted.
        return m_options.clubExists ? m_options.clubExists(id) : id > 0;
    }

    std::int64_t maximumOf(const std::string& uid) {
        // A supplied level function goes before the stored document. A missing document, or a
        // level that is absent or of the wrong type, counts as level 0.
        if (m_options.traderLevel) return trade::marketMaximum(m_options.traderLevel(uid));
        const auto doc = m_backend.documents().get("TradeLevels/" + uid);
        return trade::marketMaximum(doc ? backend::PayloadReader(*doc, kStored).integerOr("level", 0) : 0);
    }

    std::int64_t now() const { return backend::secondsNow(m_options.clock); }
    std::string dayKey(const char* what) const {
        // The day number is part of the key, so limits start from zero each day without a reset.
        // At second 1700000000 the division gives 19675, and the key for purchases is
        // "bought:19675".
        return std::string(what) + ":" + std::to_string(now() / 86400);
    }
    static std::string usedKey(const std::string& kind, const std::string& guid) {
        // The kind is part of the key because a badge's identity is just a row id and could equal
        // a card's. The sale and paid keys follow the same pattern, and the prefixes keep the
        // three counters apart.
        return "used:" + kind + ":" + guid;
    }
    static std::string saleKey(const std::string& kind, const std::string& guid) {
        return "sale:" + kind + ":" + guid;
    }
    static std::string paidKey(const std::string& kind, const std::string& guid) {
        return "paid:" + kind + ":" + guid;
    }

    backend::Backend& m_backend;
    MarketStore m_store;
    MarketServerOptions m_options;
};

} // namespace

PriceBounds cardPriceBounds(std::int64_t catalogPrice) {
    // Clamping first keeps the products small and turns a negative price into 0. A price of 2000
    // gives 3000 to 100000, 50000 gives 75000 to 500000, and 80000000 gives 99999999 for both
    // ends. Halves round down: 5 gives a minimum of 7.
    const std::int64_t p = std::clamp<std::int64_t>(catalogPrice, 0, kHighestPrice);
    return {std::min(3 * p / 2, kHighestPrice),
            std::min(std::max<std::int64_t>(10 * p, 100000), kHighestPrice)};
}

PriceBounds badgePriceBounds() {
    return {10000, 200000};
}

std::int64_t marketMakerPrice(std::int64_t catalogPrice) {
    const auto bounds = cardPriceBounds(catalogPrice);
    // Twice the catalogue price, so 2000 gives 4000. The bounds matter near the top: 60000000
    // would double to 120000000 and is held at 99999999.
    return std::clamp<std::int64_t>(2 * std::clamp<std::int64_t>(catalogPrice, 0, kHighestPrice), bounds.min,
                                    bounds.max);
}

std::function<bool(const std::string&, const std::string&)> listedOnMarketOf(backend::Backend& backend) {
    // Keeps a reference, so the backend must outlive the returned function. A card that is sold
    // but not collected still counts as listed, and badges are not looked up.
    return [&backend](const std::string& uid, const std::string& guid) {
        return MarketStore(backend.store()).listing(uid, kCardKind, guid).has_value();
    };
}

void readOptions(backend::OptionReader& reader, MarketServerOptions& options) {
    reader.flag("maintenance", options.maintenance);
    reader.flag("marketMaker", options.marketMaker);
}

void registerMarketFunctions(backend::Backend& backend, MarketServerOptions options) {
    // The tables have to exist before a registered function can be called.
    MarketStore::createTables(backend.store());
    // Each function below shares ownership of this object, which lasts as long as one of them
    // does. It refers to the backend without owning it.
    auto market = std::make_shared<Market>(backend, std::move(options));
    auto& functions = backend.functions();
    functions.add("putOnSale", [market](const Json& payload, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->putOnSale(payload, caller.uid));
    });
    functions.add("buyItem", [market](const Json& payload, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->buyItem(payload, caller.uid));
    });
    // Price queries ignore the caller and answer everyone alike; the other functions act for the
    // uid of the caller's context, not for one named in the payload.
    functions.add("findBestPrice", [market](const Json& payload, const backend::CallerContext&) {
        return backend::CallResult::success(market->findBestPrice(payload));
    });
    functions.add("checkPrices", [market](const Json& payload, const backend::CallerContext&) {
        return backend::CallResult::success(market->checkPrices(payload));
    });
    functions.add("findPlayerItems", [market](const Json&, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->findPlayerItems(caller.uid));
    });
    functions.add("takeFromSale", [market](const Json& payload, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->takeFromSale(payload, caller.uid));
    });
    functions.add("cancelPurchase", [market](const Json& payload, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->cancelPurchase(payload, caller.uid));
    });
    functions.add("finalizeSell", [market](const Json& payload, const backend::CallerContext& caller) {
        return backend::CallResult::success(market->finalizeSell(payload, caller.uid));
    });
}

std::function<std::optional<MarketCardFacts>(std::int64_t)>
cardFactsOf(const cards::CardDao* catalogue, std::function<bool(std::int64_t)> isChallengeReward) {
    // Holds the catalogue as a plain pointer, which must outlive the returned function. A null
    // catalogue is allowed and knows no cards.
    return [catalogue, isChallengeReward](std::int64_t id) -> std::optional<MarketCardFacts> {
        const auto card = catalogue ? catalogue->cardLookup(id) : nullptr;
        if (!card) return std::nullopt;
        // A card was found, so the catalogue is not null here. The event list is read at each
        // call, so a change to it shows at the next question.
        const auto& events = catalogue->droppableInforms();
        return MarketCardFacts{card->overall, card->price, card->isTradeable(),
                               std::find(events.begin(), events.end(), id) != events.end(),
                               isChallengeReward && isChallengeReward(id)};
    };
}

} // namespace zorv::market
