#pragma once

#include "base/random.h"
#include "cards/carddao.h"
#include "cards/cardlist.h"
#include "cards/reference.h"
#include "packs/inventorycard.h"
#include "packs/inventorydao.h"
#include "packs/inventoryitemdao.h"
#include "packs/pack.h"
#include "packs/packevents.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_set>
#include <vector>

namespace zorv::packs {

// Collection counts: owned (`have`) against catalogue (`all`) cards of a group.
struct CountryInfo {
    QString fileName; // "f_<nation id>"
    std::int64_t countryId = 0;
    QString name;
    int have = 0;
    int all = 0;
};
struct RankInfo {
    std::int64_t rank = 0;
    int have = 0;
    int all = 0;
};
struct LeagueInfo {
    std::shared_ptr<const cards::League> league;
    int have = 0;
    int all = 0;
};

// The outcome of opening a pack: the result, or the reason nothing changed.
struct PackOpening {
    std::optional<PackInfo> result;
    QString error; // "not_enough_coins" (a localisation key) or the draw's message
    bool ok() const { return result.has_value(); }
};

// What another part of the game keeps on an owned copy (an evolution under way or planned), so a
// screen where a copy leaves the club can say what goes with it, and the unit of work that removes
// the copy can drop it too.
struct CardTies {
    // The player's words for what the copy takes with it when it leaves; empty when nothing.
    std::function<QString(const InventoryCard& copy)> leavingWarning;
    // Drops what was kept on the copy; runs inside the unit that removes it, so both commit together.
    std::function<void(std::int64_t inventoryId)> release;
};

// The one way to read and change the player's club: the owned cards in memory and in their table,
// the owned badges, card values, collection counts, the best nine, the stored best pack and pack
// opening. Every change writes the table and the in-memory club together. Main thread only: the
// multi-sell job hands its removals back to the main thread instead of calling in from its queue.
class CardService {
public:
    static constexpr int kBestPackSize = 9; // PackBuilder::defaultCardCount
    static inline const QString kBestPackLeaderboard = QStringLiteral("BestPack25");

    // The unlocked true names (player ids), read at construction and on reload.
    using TrueNameLoader = std::function<std::unordered_set<std::int64_t>()>;
    // A catalogue pack by code; nothing for an unknown code.
    using PackLookup = std::function<PackPtr(const QString& code)>;

    CardService(base::Random& random, const cards::CardDao& cardDao, CardServiceState& state,
                const cards::NationDao& nationDao, const InventoryDao& inventoryDao,
                const cards::PriceDao& priceDao, const cards::ClubDao& clubDao,
                const cards::LeagueDao& leagueDao, PackLookup packLookup = {}, TrueNameLoader trueNames = {});

    void setEvents(PackEvents events) { m_events = events; }
    void setCardTies(CardTies ties) { m_ties = std::move(ties); }
    // One line per owned copy among `inventoryIds` that takes something with it when it leaves
    // the club; empty when none does (or no ties are installed).
    QString leavingWarning(const std::vector<std::int64_t>& inventoryIds) const;

    // In-memory club, keyed by inventory id (ascending, so "the first copy" is the oldest).
    const std::map<std::int64_t, cards::CardInfo>& myCards() const { return m_myCards; }
    const std::optional<PackInfo>& bestPack() const { return m_bestPack; }
    const InventoryItemDao& inventoryItemDao() const { return m_inventoryItemDao; }

    PackInfo makePackInfo() const;
    std::vector<CountryInfo> countCardsByNation() const;
    std::vector<RankInfo> countCardsByOverall() const;
    std::vector<cards::CardTypeInfo> countCardsByCardType() const;
    std::vector<LeagueInfo> countCardsByLeague() const;
    PackInfo findBestNineCards() const;
    PackInfo findBestNineCardsByOverall() const;
    bool hasTrueName(std::int64_t playerId) const;
    std::optional<std::int64_t> findInventoryIdByCardId(std::int64_t cardId) const;
    // Badges 5000/2000/500/300/200 for rarity 0..4 else 100; cards base price × kind percentage / 100
    // (0 for an overall without a base price). Each entry is truncated on its own.
    std::int64_t computePackValue(const std::vector<cards::CardInfo>& entries) const;
    std::int64_t computeClubValue(const std::map<std::int64_t, cards::CardInfo>& club) const;
    std::int64_t entryValue(const cards::CardInfo& entry) const;
    void loadBestPack();
    std::vector<cards::CardInfo> makeBestPackCards(const QList<qint64>& stored) const;
    void reloadMyCards();
    InventoryCardPtr findInventoryCardByCardId(std::int64_t cardId) const;
    std::unordered_set<std::int64_t> collectOwnedCardIds() const;
    std::vector<InventoryCardPtr> listInventoryCards() const;
    std::vector<InventoryCardPtr>
    filterInventoryCards(const std::function<bool(const InventoryCard&)>& keep) const;
    void removeCard(const InventoryCard& card);
    // Removes the copy as a sale, inside the caller's unit that credits its price: a copy the club
    // holds as a favourite is refused with "cant_sell_card_favorite", so no screen sells one,
    // whatever it shows.
    void sellCard(const InventoryCard& card);
    // Nothing for an id the catalogue lacks.
    std::optional<std::int64_t> addCardById(std::int64_t cardId, bool firstOwner);
    cards::InventoryItemPtr addItem(const std::shared_ptr<const cards::Club>& club);
    InventoryCardPtr addCard(const cards::CardPtr& card, bool firstOwner);
    // Sets the flag on the copy the caller holds and makes that object the club's copy.
    void setFavorite(const InventoryCardPtr& card, bool favorite);
    // Stores every entry in one transaction: all of them or, when the database refuses, none.
    void addCardInfos(std::vector<cards::CardInfo>& entries, bool firstOwner);
    void addCards(const std::vector<InventoryCardPtr>& cards, bool firstOwner);
    std::vector<cards::CardPtr> listOwnedCatalogueCards() const;

    // The drawn entries of a catalogue pack, best card first; nothing stored. Throws
    // DrawPackError for a pack that cannot be drawn, RuntimeError for an unknown code.
    std::vector<cards::CardInfo> drawPack(const QString& code);
    std::vector<cards::CardInfo> drawPack(const Pack& pack);
    // A player pick's choices in random order (the system's generator, not the seeded one).
    std::vector<cards::CardPtr> drawPackCards(const QString& code);
    std::vector<cards::CardPtr> drawPackCards(const Pack& pack);

    // Draws and, with addToClub, opens the pack: stores the entries, keeps the best pack, counts
    // the opening and reports it. The caller takes the price itself.
    PackOpening openPack(const Pack& pack, bool addToClub);
    // The same with the price taken in the same unit: the balance is checked before the draw, and
    // the cards, the badges, the coins and the counters change together or not at all.
    PackOpening openPackPaying(const Pack& pack, CoinWallet& wallet, std::int64_t price);

private:
    PackOpening open(const Pack& pack, bool addToClub, CoinWallet* wallet, std::int64_t price);
    void afterOpening(const PackInfo& result);
    std::vector<cards::CardInfo> draw(const Pack& pack);
    PackInfo bestNineOf(std::vector<const cards::CardInfo*> ordered) const;

    base::Random& m_random;
    const cards::CardDao& m_cardDao;
    CardServiceState& m_state;
    const cards::NationDao& m_nationDao;
    std::map<std::int64_t, cards::CardInfo> m_myCards;
    std::unordered_set<std::int64_t> m_trueNames;
    std::optional<PackInfo> m_bestPack;
    const InventoryDao& m_inventoryDao;
    const cards::PriceDao& m_priceDao;
    const cards::ClubDao& m_clubDao;
    const cards::LeagueDao& m_leagueDao;
    InventoryItemDao m_inventoryItemDao;
    PackLookup m_packLookup;
    TrueNameLoader m_trueNameLoader;
    PackEvents m_events;
    CardTies m_ties;
};

} // namespace zorv::packs
