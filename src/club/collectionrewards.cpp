/*
 * Pays the reward for a completed card kind once and remembers the payment in a database table.
 * canClaimCollectionReward decides whether a claim may be offered, and claimCollectionReward pays
 * it and writes the record that later checks find. The claim doesn't compare owned and total
 * counts itself, so callers must settle that first.
 */
#include "club/collectionrewards.h"

#include "base/logging.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <QDebug>

namespace zorv::club {

QString rawValue(CollectionType type) {
    switch (type) {
    case CollectionType::LEAGUES:
        return QStringLiteral("leagues");
    case CollectionType::NATIONS:
        return QStringLiteral("nations");
    case CollectionType::CARDTYPES:
        return QStringLiteral("cardTypes");
    case CollectionType::POSITIONS:
        return QStringLiteral("positions");
    case CollectionType::OVERALLS:
        return QStringLiteral("overalls");
    }
    return {};
}

std::optional<CollectionType> collectionTypeFromRawValue(const QString& text) {
    // Matches through rawValue, so both directions share one spelling. A new enumerator needs a
    // case there and an entry in this list, or its text won't be recognized.
    for (auto type : {CollectionType::LEAGUES, CollectionType::NATIONS, CollectionType::CARDTYPES,
                      CollectionType::POSITIONS, CollectionType::OVERALLS}) {
        if (rawValue(type) == text) return type;
    }
    return std::nullopt;
}

storage::Connection CollectionCardTypeRewardDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    // Creating the table on each open lets the first query on a new database find an empty table.
    table().createIfAbsent(db, {id.primaryKey(true), cardType.def()});
    return db;
}

bool CollectionCardTypeRewardDao::hasCardType(storage::Connection& db, const QString& value) const {
    const bool found = db.count(table().where(cardType == value).limit(1)) > 0;
    qCDebug(lc::club).noquote() << "hasCardType " + value << (found ? "found" : "not found");
    return found;
}

bool CollectionCardTypeRewardDao::hasCardType(const QString& value) const {
    auto db = open();
    return hasCardType(db, value);
}

// Inserts without looking for an existing row; claimCollectionReward calls hasCardType first.
void CollectionCardTypeRewardDao::addCardType(storage::Connection& db, const QString& value) const {
    table().insert(db, {cardType.set(value)});
}

void CollectionCardTypeRewardDao::addCardType(const QString& value) const {
    auto db = open();
    addCardType(db, value);
}

bool canClaimCollectionReward(cards::CardType type, std::int64_t owned, std::int64_t all,
                              const CollectionCardTypeRewardDao& dao) {
    // The database is asked last, so a kind without a reward or an incomplete one is answered
    // without opening a connection.
    if (cards::makeCollectionRewards(type).empty()) return false;
    if (owned != all) return false;
    return !dao.hasCardType(cards::rawValueString(type));
}

bool claimCollectionReward(cards::CardType type, const CollectionCardTypeRewardDao& dao,
                           const packs::MyPacksDao& myPacks,
                           const std::function<void(std::int64_t)>& addCoins) {
    const auto rewards = cards::makeCollectionRewards(type);
    if (rewards.empty()) return false;
    const QString raw = cards::rawValueString(type);
    myPacks.open(); // makes sure the packs table exists
    // The record, the packs and the coins commit together: a second claim finds the record, and
    // a kill at any instant leaves the claim either whole or not made.
    bool paid = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        auto db = dao.open();
        // Checked inside the ledger run, next to the insert it guards. Returning here leaves paid
        // false, so a repeated claim answers false.
        if (dao.hasCardType(db, raw)) return;
        std::int64_t coins = 0;
        for (const auto& item : rewards) {
            if (item.kind == cards::CollectionRewardItem::Kind::Pack)
                packs::MyPacksDao::table().insert(db, {myPacks.packCode.set(item.packCode)});
            else
                coins += item.coins;
        }
        dao.addCardType(db, raw);
        if (coins != 0 && addCoins) addCoins(coins);
        paid = true;
    });
    if (refused) qWarning().noquote() << "Collection reward refused:" << refused->what();
    // paid may already be true when the run is refused, so both are needed to report a payment.
    return paid && !refused;
}

} // namespace zorv::club
