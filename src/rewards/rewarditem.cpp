/*
 * Grants packs, cards and coins, and describes them for the screens. A claim runs in three steps:
 * prepare before the unit of work, stage inside it, and settle after the commit. RewardItem::claim
 * takes one reward through these steps, while RewardLedger::claimOnce takes a whole list through
 * them together with a key that marks it as paid. Items reach the game through the service
 * pointers they were made with, and several of those may be null.
 */
#include "rewards/rewarditem.h"

#include "base/screenservices.h"
#include "cards/carddao.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "packs/packdao.h"
#include "packs/packreward.h"
#include "storage/databaseutils.h"
#include "storage/gameenvironmentdata.h"
#include "storage/ledger.h"
#include "storage/table.h"

#include <QLocale>

namespace zorv::rewards {
namespace {

// Stands in for the app's stored packs when none are given; storing needs no prices.
const packs::MyPacksDao& myPacks(const RewardServices& services) {
    if (const auto* given = services.myPacksDao) return *given;
    static const packs::MyPacksDao fallback([](const QString&) { return std::optional<std::int64_t>(); });
    return fallback;
}

// Stands in for the game's wallet when a reward is made without one (a tool, a test of one mode):
// the balance paid into is the database's all the same; only this process's screens see no change.
storage::GameEnvironmentData& standInWallet() {
    // Created on first use and never deleted, so its destructor does not run at exit and cannot
    // depend on the order in which other statics are destroyed.
    static auto* standIn = new storage::GameEnvironmentData();
    return *standIn;
}

const storage::Table kClaims("RewardClaims");
const storage::Column<qint64> kClaimId("id");
const storage::Column<QString> kClaimKey("key");

// Takes the map by value, so the caller's copy stays as it is. Inserting replaces existing keys,
// which lets getView turn the showName false set by getImage into true.
QVariantMap view(QVariantMap image, const QString& name, bool showName) {
    image.insert(QStringLiteral("name"), name);
    image.insert(QStringLiteral("showName"), showName);
    return image;
}

} // namespace

const RewardServices& RewardServices::of(const QObject* screenObject) {
    return base::serviceOf<RewardServices>(screenObject);
}

// Keeps no record of the claim, so calling it twice grants the reward twice; claimOnce is the way
// to pay once. A refusal returns before settle, so no sound or toast announces a reward that was
// not granted.
bool RewardItem::claim() const {
    prepare();
    const auto refused = storage::Ledger::run([&](storage::Connection& db) { stage(db); });
    if (refused) {
        qWarning().noquote() << "Reward refused:" << refused->what();
        return false;
    }
    settle();
    return true;
}

QVariantMap RewardItem::getView() const {
    return view(getImage(), getName(), true);
}

// A reward kind that changes stored state has to override this, or its claim succeeds without
// granting anything.
void RewardItem::stage(storage::Connection&) const {}

// Null entries are skipped, so positions can shift: a pack, a null and coins give two views, with
// the coins at index 1.
QVariantList viewsOf(const RewardList& rewards) {
    QVariantList out;
    for (const auto& reward : rewards)
        if (reward) out.push_back(reward->getView());
    return out;
}

std::shared_ptr<PackRewardItem> PackRewardItem::initWithPackReward(const RewardServices& services,
                                                                   packs::PackReward code) {
    return make(services, packs::rawValueString(code));
}

// Gives an empty name when there is no catalogue, the code is unknown or the pack has no name.
QString PackRewardItem::getName() const {
    const auto* dao = m_services.packDao;
    const auto pack = dao ? dao->getPack(packCode) : nullptr;
    return pack && pack->name ? *pack->name : QString();
}

QVariantMap PackRewardItem::getImage() const {
    const auto* dao = m_services.packDao;
    const auto pack = dao ? dao->getPack(packCode) : nullptr;
    // An unknown code keeps a neutral wrapper rather than a gap.
    const QString file = pack && pack->fileName ? *pack->fileName : QStringLiteral("pack_gold");
    return view({{QStringLiteral("kind"), QStringLiteral("pack")},
                 {QStringLiteral("image"), QStringLiteral("image://art/") + file},
                 {QStringLiteral("packCode"), packCode}},
                getName(), false);
}

void PackRewardItem::prepare() const {
    myPacks(m_services).open(); // the table exists before the claim's transaction takes the write lock
}

// Writes through the claim's own connection, so the pack row is dropped with the rest if the claim
// is refused.
void PackRewardItem::stage(storage::Connection& db) const {
    packs::MyPacksDao::table().insert(db, {myPacks(m_services).packCode.set(packCode)});
}

QString CardRewardItem::getName() const {
    const auto* dao = m_services.cardDao;
    const auto card = dao ? dao->cardLookup(cardId) : nullptr;
    return card ? card->name : QString();
}

QVariantMap CardRewardItem::getImage() const {
    return view({{QStringLiteral("kind"), QStringLiteral("card")},
                 {QStringLiteral("cardId"), qint64(cardId)},
                 {QStringLiteral("forceTrueName"), forceTrueName}},
                getName(), false);
}

void CardRewardItem::stage(storage::Connection&) const {
    // The row joins the claim's unit of work; the club in memory takes it after the commit.
    if (auto* service = m_services.cardService) service->addCardById(cardId, true);
}

CoinsRewardItem::CoinsRewardItem(std::int64_t coins, storage::GameEnvironmentData* gameEnvironmentData)
    : coins(coins)
    , gameEnvironmentData(gameEnvironmentData) {}

// Clears only the omit-separator flag on a local copy, so other number options and the
// application's default locale stay unchanged. Where the separator is a comma, 25000 becomes
// "25,000 Coins".
QString CoinsRewardItem::getName() const {
    QLocale locale; // the C locale leaves out separators unless asked
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return locale.toString(qint64(coins)) + QStringLiteral(" Coins");
}

QVariantMap CoinsRewardItem::getImage() const {
    return view({{QStringLiteral("kind"), QStringLiteral("coins")},
                 {QStringLiteral("image"), QString()},
                 {QStringLiteral("coins"), qint64(coins)}},
                getName(), false);
}

void CoinsRewardItem::stage(storage::Connection&) const {
    // A credit past the largest balance refuses the whole claim.
    (gameEnvironmentData ? *gameEnvironmentData : standInWallet()).addCoins(coins);
}

storage::Connection RewardLedger::open() const {
    // The unique key column backs up the count check in claimOnce: the table itself does not take
    // a second row for the same key.
    return storage::DatabaseUtils::openConnection(kClaims, {kClaimId.primaryKey(), kClaimKey.unique()});
}

// The answer can be outdated by the time a claim starts, so it suits display; claimOnce checks
// again inside its unit of work.
bool RewardLedger::isClaimed(const QString& key) const {
    auto db = open();
    return kClaims.count(db, kClaimKey == key) > 0;
}

std::vector<QString> RewardLedger::claimedKeys(const QString& prefix) const {
    auto db = open();
    std::vector<QString> out;
    // Reads every row and filters here, so the match is case-sensitive and characters such as % or
    // _ in the prefix have no special meaning.
    db.each(kClaims.select(), [&](const storage::Row& row) {
        const QString key = row[kClaimKey];
        if (key.startsWith(prefix)) out.push_back(key);
    });
    return out;
}

// Every prepare runs before the key is checked, even for a key already paid, so prepare must not
// grant anything. An empty reward list still records its key and returns true.
bool RewardLedger::claimOnce(const QString& key, const RewardList& rewards) const {
    for (const auto& reward : rewards)
        if (reward) reward->prepare();
    bool recorded = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        auto db = open();
        // Leaving here is not a refusal: nothing is written, recorded stays false, and the caller
        // gets false without a warning in the log.
        if (kClaims.count(db, kClaimKey == key) > 0) return;
        // The key is written in the same unit of work as the rewards. If the third reward of a
        // list refuses, the key and the first two go too, and the key can be claimed again later.
        kClaims.insert(db, {kClaimKey.set(key)});
        for (const auto& reward : rewards)
            if (reward) reward->stage(db);
        recorded = true;
    });
    if (refused) {
        qWarning().noquote() << "Claim" << key << "refused:" << refused->what();
        return false;
    }
    if (recorded)
        for (const auto& reward : rewards)
            if (reward) reward->settle();
    return recorded;
}

} // namespace zorv::rewards
