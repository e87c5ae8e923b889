#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <cstdint>
#include <memory>
#include <vector>

class QObject;

namespace zorv::storage {
class Connection;
class GameEnvironmentData;
} // namespace zorv::storage
namespace zorv::cards {
class CardDao;
}
namespace zorv::packs {
class CardService;
class MyPacksDao;
class PackDao;
enum class PackReward;
} // namespace zorv::packs

namespace zorv::rewards {

// What claiming and naming rewards need of the club, the stored packs and the catalogues. Each
// item is made with the services of the game it pays into; with none given packs are still stored
// (in the game's database) and names fall back to codes.
struct RewardServices {
    const packs::MyPacksDao* myPacksDao = nullptr;
    const packs::PackDao* packDao = nullptr;
    packs::CardService* cardService = nullptr;
    const cards::CardDao* cardDao = nullptr;
    // Where coin rewards are paid.
    storage::GameEnvironmentData* wallet = nullptr;

    // The game's services `screenObject` finds through the engine that made it (the rewards unit
    // puts them there); none (names fall back to codes) for an object outside every wired engine.
    static const RewardServices& of(const QObject* screenObject);
};

// One reward that can be granted and shown: a pack, a card, an amount of coins (or a kind a later
// feature adds). Creating one grants nothing; only `claim` changes stored state.
//
// The pictures are type-erased view descriptions that `RewardItemView` (Zorv.Rewards) draws:
//   "kind"  "pack" | "coins" | "card" | "image"
//   "image" an image source (every kind but "card")
//   "cardId", "forceTrueName"  for "card"
//   "name"  the display name; "showName" whether the view puts it under the picture
// The caller gives the frame; the view fills it.
class RewardItem {
public:
    virtual ~RewardItem() = default;

    // Grants the reward in one unit of work (or the caller's): coins, cards and packs commit
    // together, and the club and balance in memory follow the commit. False when refused (a
    // balance that would overflow): nothing changed.
    bool claim() const;
    virtual QString getName() const = 0;
    // The picture alone, scaled to fit the caller's frame.
    virtual QVariantMap getImage() const = 0;
    // The picture above its name, filling the space it is given.
    virtual QVariantMap getView() const;

    // The parts of a claim, so a claim can land together with its record (RewardLedger):
    // `prepare` runs before the unit of work, `stage` writes everything the reward changes inside
    // it (throwing storage::LedgerError refuses the whole claim), `settle` runs after the commit
    // for what is not state (a sound, a toast). Defaults do nothing.
    virtual void prepare() const {}
    virtual void stage(storage::Connection& db) const;
    virtual void settle() const {}
};
using RewardItemPtr = std::shared_ptr<const RewardItem>;
using RewardList = std::vector<RewardItemPtr>;

// The view descriptions of a list, for a reward screen's `rewards` property.
QVariantList viewsOf(const RewardList& rewards);

// One unopened pack of a catalogue code, stored among the player's packs. The code is not
// checked: an unknown one is stored all the same and shows an empty name.
class PackRewardItem : public RewardItem {
public:
    PackRewardItem(const RewardServices& services, QString packCode)
        : packCode(std::move(packCode))
        , m_services(services) {}
    static std::shared_ptr<PackRewardItem> make(const RewardServices& services, const QString& packCode) {
        return std::make_shared<PackRewardItem>(services, packCode);
    }
    // The pack of a reward case: its code's string value.
    static std::shared_ptr<PackRewardItem> initWithPackReward(const RewardServices& services,
                                                              packs::PackReward code);

    const QString packCode;

    QString getName() const override;
    QVariantMap getImage() const override;
    void prepare() const override;
    void stage(storage::Connection& db) const override;

private:
    const RewardServices m_services;
};

// One catalogue card, added to the club with the first-owner mark. `forceTrueName` is handed to
// the card view as "show the true name".
class CardRewardItem : public RewardItem {
public:
    CardRewardItem(const RewardServices& services, std::int64_t cardId, bool forceTrueName = false)
        : cardId(cardId)
        , forceTrueName(forceTrueName)
        , m_services(services) {}
    static std::shared_ptr<CardRewardItem> make(const RewardServices& services, std::int64_t cardId,
                                                bool forceTrueName = false) {
        return std::make_shared<CardRewardItem>(services, cardId, forceTrueName);
    }

    const std::int64_t cardId;
    const bool forceTrueName;

    QString getName() const override;
    QVariantMap getImage() const override;
    void stage(storage::Connection& db) const override;

private:
    const RewardServices m_services;
};

// An amount of coins, added to the balance (which then checks the coin achievements).
class CoinsRewardItem : public RewardItem {
public:
    // `gameEnvironmentData` null: a stand-in over the same database (a tool, a test of one mode):
    // the coins are paid all the same, only no screen of this process sees the new balance.
    explicit CoinsRewardItem(std::int64_t coins, storage::GameEnvironmentData* gameEnvironmentData = nullptr);
    // Paid into the wallet of the services the reward is made with.
    static std::shared_ptr<CoinsRewardItem> make(const RewardServices& services, std::int64_t coins) {
        return std::make_shared<CoinsRewardItem>(coins, services.wallet);
    }

    const std::int64_t coins;
    storage::GameEnvironmentData* const gameEnvironmentData;

    // "100,000 Coins": grouped with the locale's separator.
    QString getName() const override;
    QVariantMap getImage() const override;
    void stage(storage::Connection& db) const override;
};

// Claims recorded once, table "RewardClaims": a key (a daily-reward day, a redeem code, ...) and
// the rewards it pays land in one transaction, so a second claim of the same key pays nothing.
class RewardLedger {
public:
    // True when this call recorded the key and paid; false when the key was recorded before or the
    // claim was refused (then nothing changed).
    bool claimOnce(const QString& key, const RewardList& rewards) const;
    bool isClaimed(const QString& key) const;
    // Every recorded key that starts with `prefix`, in one read (a list screen's ticks).
    std::vector<QString> claimedKeys(const QString& prefix) const;

    storage::Connection open() const;
};

} // namespace zorv::rewards
