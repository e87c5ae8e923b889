/*
 * Keeps the player's club in memory beside its stored rows, values cards and packs, counts the
 * collection and opens packs. Additions and removals are written to the device first and reach
 * m_myCards in an afterCommit step, so a unit that does not commit leaves the club in memory as it
 * was. An opening goes through open, which draws against the owned ids, prices the draw, stores it
 * with addCardInfos and then hands it to afterOpening. That last step replaces m_bestPack when the
 * pack beats it and sends the reports. Badges become inventory items of their own and do not enter
 * m_myCards.
 */
#include "packs/cardservice.h"

#include "base/logging.h"
#include "base/runtimeerror.h"
#include "packs/drawpackservice.h"
#include "storage/databaseutils.h"
#include "storage/ledger.h"

#include <QDebug>
#include <QStringList>

#include <algorithm>
#include <random>
#include <unordered_map>

namespace zorv::packs {

using cards::CardInfo;
using cards::CardPtr;

CardService::CardService(base::Random& random, const cards::CardDao& cardDao, CardServiceState& state,
                         const cards::NationDao& nationDao, const InventoryDao& inventoryDao,
                         const cards::PriceDao& priceDao, const cards::ClubDao& clubDao,
                         const cards::LeagueDao& leagueDao, PackLookup packLookup, TrueNameLoader trueNames)
    : m_random(random)
    , m_cardDao(cardDao)
    , m_state(state)
    , m_nationDao(nationDao)
    , m_inventoryDao(inventoryDao)
    , m_priceDao(priceDao)
    , m_clubDao(clubDao)
    , m_leagueDao(leagueDao)
    , m_inventoryItemDao(clubDao)
    , m_packLookup(std::move(packLookup))
    , m_trueNameLoader(std::move(trueNames)) {
    // Runs in the body because it needs the state, the price table and both catalogues to be set
    // already. The card and club catalogues must be filled before construction, since stored ids
    // that find nothing are dropped.
    loadBestPack();
    reloadMyCards();
}

// --- values -------------------------------------------------------------------------------------

std::int64_t CardService::entryValue(const CardInfo& entry) const {
    // A badge takes precedence: an entry with a club is valued as a badge even if a card is set as
    // well. An entry with neither is worth 0.
    if (entry.club) return entry.club->computeQuickSellValue();
    if (entry.card) {
        // An overall without a base price counts as 0, so the card adds nothing to a pack's value
        // instead of failing the sum.
        const auto base = m_priceDao.basePrice(entry.card->overall).value_or(0);
        // Multiplies before dividing, because this is integer arithmetic: a base of 255 at 50
        // percent gives 12750 / 100 = 127 with the remainder dropped, while 50 / 100 taken first
        // would give 0.
        return base * cards::PriceDao::percentageForCardType(entry.card->cardType) / 100;
    }
    return 0;
}

std::int64_t CardService::computePackValue(const std::vector<CardInfo>& entries) const {
    std::int64_t sum = 0;
    for (const auto& e : entries)
        sum += entryValue(e);
    return sum;
}

std::int64_t CardService::computeClubValue(const std::map<std::int64_t, CardInfo>& club) const {
    std::int64_t sum = 0;
    // Entries with a badge are left out, so the sum covers cards alone, one amount for each owned
    // copy, duplicates included.
    for (const auto& [id, e] : club)
        if (e.card && !e.club) sum += entryValue(e);
    return sum;
}

// --- best pack ----------------------------------------------------------------------------------

std::vector<CardInfo> CardService::makeBestPackCards(const QList<qint64>& stored) const {
    std::vector<CardInfo> out;
    for (const qint64 value : stored) {
        CardInfo info;
        // The sign tells the two kinds apart: -12 is the badge of club 12, 231 is the card with id
        // 231. An id that is no longer found is skipped, so the rebuilt pack can be shorter than
        // the stored list.
        if (value < 0) {
            info.club = m_clubDao.findById(-value);
            if (!info.club) continue;
        } else {
            info.card = m_cardDao.cardLookup(value);
            if (!info.card) continue;
        }
        out.push_back(std::move(info));
    }
    return out;
}

void CardService::loadBestPack() {
    const QList<qint64> stored = m_state.bestPackConv();
    // With nothing stored m_bestPack stays unset, and open then compares a new pack against 0.
    if (stored.isEmpty()) return;
    PackInfo best;
    best.cards = makeBestPackCards(stored);
    // The price is not stored but worked out again from the current price table, so a changed
    // table or a dropped entry moves the mark the next pack has to beat.
    best.price = computePackValue(*best.cards);
    best.isBest = true;
    m_bestPack = std::move(best);
}

// Gives a copy of the best pack that can be shown like an opened one. Without a best pack the
// result has an empty card list and a price of 0, not missing values.
PackInfo CardService::makePackInfo() const {
    PackInfo info;
    std::vector<CardInfo> entries;
    if (m_bestPack && m_bestPack->cards) {
        for (const auto& stored : *m_bestPack->cards) {
            CardInfo copy;
            copy.card = stored.card;
            copy.club = stored.club;
            // A fresh copy made for display: it is not stored and is no copy from the club, so
            // changes to it leave the club alone.
            if (stored.card) copy.inventoryCard = std::make_shared<InventoryCard>(stored.card);
            entries.push_back(std::move(copy));
        }
    }
    // Must come before the entries are moved out on the next line, or the sum would run over an
    // emptied list.
    info.price = computePackValue(entries);
    info.cards = std::move(entries);
    return info;
}

// --- the club in memory -------------------------------------------------------------------------

void CardService::reloadMyCards() {
    // Built aside and swapped in at the end, so an exception while loading leaves the previous
    // club in place.
    std::map<std::int64_t, CardInfo> club;
    for (auto& copy : m_inventoryDao.loadAll()) {
        // Read before the copy is moved into the entry, after which the pointer is empty. Each
        // loaded row must carry its inventory id, as it is dereferenced unchecked.
        const std::int64_t id = *copy->inventoryId;
        CardInfo info(std::move(copy));
        info.isNew = false;
        club.emplace(id, std::move(info));
    }
    m_myCards = std::move(club);
    m_trueNames = m_trueNameLoader ? m_trueNameLoader() : std::unordered_set<std::int64_t>{};
}

bool CardService::hasTrueName(std::int64_t playerId) const {
    return m_state.allTrueNames() || m_trueNames.count(playerId) != 0;
}

// Walks the club in ascending inventory id, so with several copies of one card the lowest id is
// returned. The search is linear in the size of the club.
std::optional<std::int64_t> CardService::findInventoryIdByCardId(std::int64_t cardId) const {
    for (const auto& [id, info] : m_myCards)
        if (info.card && info.card->id == cardId) return id;
    return std::nullopt;
}

InventoryCardPtr CardService::findInventoryCardByCardId(std::int64_t cardId) const {
    const auto id = findInventoryIdByCardId(cardId);
    return id ? ownedCopy(m_myCards.at(*id)) : nullptr;
}

std::unordered_set<std::int64_t> CardService::collectOwnedCardIds() const {
    std::unordered_set<std::int64_t> ids;
    // Sized for the club, not for the catalogue: a fixed 30,000 made every pack draw clear and
    // free a quarter-megabyte bucket array, most of a paid opening's time.
    ids.reserve(m_myCards.size());
    for (const auto& [id, info] : m_myCards)
        if (info.card) ids.insert(info.card->id);
    return ids;
}

std::vector<InventoryCardPtr> CardService::listInventoryCards() const {
    return filterInventoryCards([](const InventoryCard&) { return true; });
}

std::vector<InventoryCardPtr>
CardService::filterInventoryCards(const std::function<bool(const InventoryCard&)>& keep) const {
    std::vector<InventoryCardPtr> out;
    for (const auto& [id, info] : m_myCards) {
        auto copy = ownedCopy(info);
        if (copy && keep(*copy)) out.push_back(std::move(copy));
    }
    return out;
}

// Lists each owned catalogue card once, in catalogue order, however many copies the club holds. An
// owned card that is not in the catalogue does not appear.
std::vector<CardPtr> CardService::listOwnedCatalogueCards() const {
    const auto owned = collectOwnedCardIds();
    std::vector<CardPtr> out;
    for (const auto& card : m_cardDao.cards())
        if (owned.count(card->id)) out.push_back(card);
    return out;
}

void CardService::removeCard(const InventoryCard& card) {
    // A copy without an inventory id was never stored, so there is nothing to remove and no error
    // is raised.
    if (!card.inventoryId) return;
    // Taken by value because the step after the commit outlives this call, and erasing the club's
    // entry may free the very card that was passed in.
    const std::int64_t id = *card.inventoryId;
    auto db = m_inventoryDao.open();
    // Outside a player action's unit, a full or failing device refuses the removal alone (the
    // storage toast says so): the card stays, in the club and on the device.
    db.writeAlone([&] {
        // Decided on the stored row, not on the club in memory: a second sale of one card (two
        // screens, two taps) finds it gone and refuses its whole unit of work.
        if (!m_inventoryDao.deleteCard(db, id))
            throw storage::LedgerError(storage::LedgerError::Kind::Gone, "The card is no longer in the club");
        // What hangs on the copy goes in the same unit: no row is left pointing at a card that is gone.
        if (m_ties.release) m_ties.release(id);
        db.afterCommit([this, id] { m_myCards.erase(id); });
    });
}

void CardService::sellCard(const InventoryCard& card) {
    // The club's copy holds the mark the player last set; a screen's copy may be older.
    bool favourite = card.favorite;
    if (card.inventoryId) {
        const auto it = m_myCards.find(*card.inventoryId);
        if (it != m_myCards.end() && it->second.inventoryCard) favourite = it->second.inventoryCard->favorite;
    }
    if (favourite)
        throw storage::LedgerError(storage::LedgerError::Kind::Kept, "A favourite card is not sold",
                                   QStringLiteral("cant_sell_card_favorite"));
    // Only the copy is removed here; crediting coins is left to the caller, which should do it in
    // the same unit so that a refused removal also refuses the payment.
    removeCard(card);
}

// Collects the warnings for copies about to leave the club, one per line. Ids not in the club are
// skipped and equal lines appear once, so three cards with the same warning give a single line.
// The result is empty when there is nothing to warn about.
QString CardService::leavingWarning(const std::vector<std::int64_t>& inventoryIds) const {
    if (!m_ties.leavingWarning) return {};
    QStringList lines;
    for (const std::int64_t id : inventoryIds) {
        const auto it = m_myCards.find(id);
        const auto copy = it == m_myCards.end() ? nullptr : ownedCopy(it->second);
        if (!copy) continue;
        const QString line = m_ties.leavingWarning(*copy);
        if (!line.isEmpty() && !lines.contains(line)) lines << line;
    }
    return lines.join(QLatin1Char('\n'));
}

InventoryCardPtr CardService::addCard(const CardPtr& card, bool firstOwner) {
    auto copy = std::make_shared<InventoryCard>(card, firstOwner);
    auto db = m_inventoryDao.open();
    // Outside a player action's unit, a full or failing device refuses the card alone: the copy
    // comes back without an inventory id and the club does not take it.
    const bool stored = db.writeAlone([&] {
        copy->inventoryId = m_inventoryDao.insertCard(db, *copy);
        // Inside a unit of work the club takes the copy when the unit commits.
        db.afterCommit([this, copy] {
            CardInfo info(copy);
            info.isNew = true;
            m_myCards.insert_or_assign(*copy->inventoryId, std::move(info));
        });
    });
    // The insert may have set the id before the unit failed. Clearing it matters because a missing
    // id is how callers, addCardById among them, learn that the card was not stored.
    if (!stored) copy->inventoryId.reset();
    return copy;
}

// Returns nothing in two cases: the id is not in the catalogue, which is logged, or the store was
// refused, which leaves the copy without an id.
std::optional<std::int64_t> CardService::addCardById(std::int64_t cardId, bool firstOwner) {
    const CardPtr card = m_cardDao.cardLookup(cardId);
    if (!card) {
        qWarning().noquote() << "addCardById: no card" << cardId;
        return std::nullopt;
    }
    return addCard(card, firstOwner)->inventoryId;
}

cards::InventoryItemPtr CardService::addItem(const std::shared_ptr<const cards::Club>& club) {
    auto item = std::make_shared<cards::InventoryItem>();
    item->club = club;
    item->inventoryItemId = m_inventoryItemDao.insertItem(*item);
    return item;
}

void CardService::setFavorite(const InventoryCardPtr& card, bool favorite) {
    card->favorite = favorite;
    if (!card->inventoryId) return;
    const auto it = m_myCards.find(*card->inventoryId);
    // The club takes over the caller's object, so both share one copy from here on and sellCard,
    // which trusts the club's mark, sees the new value. A copy without an inventory id only gets
    // its flag set.
    if (it != m_myCards.end()) it->second.inventoryCard = card;
    m_inventoryDao.updateFavorite(*card->inventoryId, favorite);
}

void CardService::addCardInfos(std::vector<CardInfo>& entries, bool firstOwner) {
    // Both lists run parallel to the entries, with a null where the other kind or nothing applies.
    // New copies wait here so that the entries stay untouched until the store has succeeded.
    std::vector<InventoryCardPtr> copies(entries.size());
    std::vector<cards::InventoryItemPtr> items(entries.size());
    auto db = m_inventoryDao.open();
    m_inventoryItemDao.createTable(db);
    // Outside a player action's unit, a full or failing device refuses the whole store alone: the
    // entries get no copies and the club takes none.
    const bool stored = db.writeAlone([&] {
        for (size_t i = 0; i < entries.size(); ++i) {
            if (entries[i].club) {
                auto item = std::make_shared<cards::InventoryItem>();
                item->club = entries[i].club;
                item->inventoryItemId = m_inventoryItemDao.insertItem(db, *item);
                items[i] = std::move(item);
            } else if (entries[i].card) {
                auto copy = std::make_shared<InventoryCard>(entries[i].card, firstOwner);
                copy->inventoryId = m_inventoryDao.insertCard(db, *copy);
                copies[i] = std::move(copy);
            }
        }
    });
    if (!stored) return;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (items[i]) entries[i].inventoryItem = items[i];
        if (copies[i]) entries[i].inventoryCard = copies[i];
    }
    // Only a committed store reaches the club in memory (the transaction above may be part of a
    // larger unit of work that has yet to commit).
    db.afterCommit([this, copies = std::move(copies)] {
        for (const auto& copy : copies) {
            if (!copy) continue;
            CardInfo info(copy);
            info.isNew = true;
            m_myCards.insert_or_assign(*copy->inventoryId, std::move(info));
        }
    });
}

// Uses only the catalogue card of each copy passed in and stores new copies of it. The caller's
// objects get no inventory id, and their own marks are not carried over.
void CardService::addCards(const std::vector<InventoryCardPtr>& cards, bool firstOwner) {
    std::vector<CardInfo> entries;
    for (const auto& c : cards) {
        CardInfo e;
        e.card = c->card;
        entries.push_back(std::move(e));
    }
    addCardInfos(entries, firstOwner);
}

// --- collection counts --------------------------------------------------------------------------

std::vector<CountryInfo> CardService::countCardsByNation() const {
    const auto owned = collectOwnedCardIds();
    std::vector<CountryInfo> groups;
    std::unordered_map<std::int64_t, size_t> index;
    for (const auto& card : m_cardDao.cards()) {
        // The index maps a nation to its position in the list, and the current size is the
        // position a new group will take. For nations 14, 27, 14 the first card opens group 0, the
        // second group 1, and the third finds group 0 and raises its count to 2. Groups therefore
        // come in order of first appearance in the catalogue.
        auto [it, fresh] = index.emplace(card->nationId, groups.size());
        if (fresh) {
            CountryInfo info;
            info.fileName = QStringLiteral("f_%1").arg(card->nationId);
            info.countryId = card->nationId;
            if (const auto nation = m_nationDao.findById(card->nationId))
                info.name = nation->name.value_or(QString());
            groups.push_back(info);
        }
        ++groups[it->second].all;
        // Counts owned catalogue cards, not copies: three copies of one card raise this by 1, so
        // it cannot exceed the group's total.
        if (owned.count(card->id)) ++groups[it->second].have;
    }
    return groups;
}

std::vector<RankInfo> CardService::countCardsByOverall() const {
    const auto owned = collectOwnedCardIds();
    // An ordered map, so the groups come out by ascending overall without a separate sort.
    std::map<std::int64_t, RankInfo> groups;
    for (const auto& card : m_cardDao.cards()) {
        RankInfo& g = groups[card->overall];
        g.rank = card->overall;
        ++g.all;
        if (owned.count(card->id)) ++g.have;
    }
    std::vector<RankInfo> out;
    for (auto& [rank, g] : groups)
        out.push_back(g);
    return out;
}

std::vector<cards::CardTypeInfo> CardService::countCardsByCardType() const {
    const auto owned = collectOwnedCardIds();
    std::vector<cards::CardTypeInfo> groups;
    std::unordered_map<int, size_t> index;
    // Groups are laid out beforehand in collection order, so a type with no cards still shows as 0
    // of 0. A type missing from that order is appended at the end when a card of it turns up
    // below.
    for (const cards::CardType type : cards::collectionOrder()) {
        index.emplace(cards::cardTypeIndex(type), groups.size());
        groups.push_back({type, 0, 0});
    }
    for (const auto& card : m_cardDao.cards()) {
        auto [it, fresh] = index.emplace(cards::cardTypeIndex(card->cardType), groups.size());
        if (fresh) groups.push_back({card->cardType, 0, 0});
        ++groups[it->second].all;
        if (owned.count(card->id)) ++groups[it->second].have;
    }
    return groups;
}

std::vector<LeagueInfo> CardService::countCardsByLeague() const {
    const auto owned = collectOwnedCardIds();
    std::vector<LeagueInfo> groups;
    std::unordered_map<std::int64_t, size_t> index;
    for (const auto& league : m_leagueDao.listPngLeagues()) {
        if (!league->id) continue;
        if (index.emplace(*league->id, groups.size()).second) groups.push_back({league, 0, 0});
    }
    for (const auto& card : m_cardDao.cards()) {
        const auto it = index.find(card->leagueId);
        // Cards of a league that is not listed are left out of the counts, unlike the nation and
        // type counts, which open a group for them.
        if (it == index.end()) continue;
        ++groups[it->second].all;
        if (owned.count(card->id)) ++groups[it->second].have;
    }
    return groups;
}

// --- best nine ----------------------------------------------------------------------------------

PackInfo CardService::bestNineOf(std::vector<const CardInfo*> ordered) const {
    std::vector<CardInfo> taken;
    std::unordered_set<std::int64_t> takenIds;
    for (const CardInfo* e : ordered) {
        if (taken.size() == static_cast<size_t>(kBestPackSize)) break;
        const bool evolved = e->inventoryCard && e->inventoryCard->evolved;
        // A plain copy is skipped once its card is in the list, while an evolved copy counts as a
        // card of its own. With copies of card 7 ordered evolved, plain, evolved, the first and
        // third are taken; ordered plain, evolved, both are.
        if (!evolved && takenIds.count(e->card->id)) continue;
        takenIds.insert(e->card->id);
        taken.push_back(*e);
    }
    PackInfo info;
    info.price = computePackValue(taken);
    info.cards = std::move(taken);
    return info;
}

PackInfo CardService::findBestNineCards() const {
    std::vector<const CardInfo*> ordered;
    for (const auto& [id, e] : m_myCards)
        ordered.push_back(&e);
    const cards::CardComparator comparator(cards::GridSort{cards::GridSortType::OVR, false});
    // Stable, so copies the comparator ranks equal keep ascending inventory id and the same club
    // gives the same nine each time. The pointers refer into m_myCards, which must not change
    // until bestNineOf has copied the entries.
    std::stable_sort(ordered.begin(), ordered.end(), [&](const CardInfo* a, const CardInfo* b) {
        return comparator.compareInventoryCards(*a->inventoryCard, *b->inventoryCard);
    });
    return bestNineOf(std::move(ordered));
}

PackInfo CardService::findBestNineCardsByOverall() const {
    std::vector<const CardInfo*> ordered;
    for (const auto& [id, e] : m_myCards)
        ordered.push_back(&e);
    std::stable_sort(ordered.begin(), ordered.end(), [](const CardInfo* a, const CardInfo* b) {
        // Ranks by the overall of the copy itself rather than by the grid's comparator. Entries
        // without an inventory copy are not allowed here, as the pointer is not checked.
        return a->inventoryCard->currentOverall() > b->inventoryCard->currentOverall();
    });
    return bestNineOf(std::move(ordered));
}

// --- drawing and opening ------------------------------------------------------------------------

std::vector<CardInfo> CardService::draw(const Pack& pack) {
    const auto ownedCards = collectOwnedCardIds();
    std::unordered_set<std::int64_t> ownedBadges;
    // Owned badges are read from storage, since the club in memory holds cards only. Items without
    // a club or club id are ignored.
    for (const auto& item : m_inventoryItemDao.loadAll())
        if (item->club && item->club->id) ownedBadges.insert(*item->club->id);
    DrawPackService service(m_cardDao, m_clubDao, pack, m_random);
    return service.drawPack(ownedCards, ownedBadges);
}

std::vector<CardInfo> CardService::drawPack(const Pack& pack) {
    return draw(pack);
}

// Throws RuntimeError for an unknown code, and likewise when no lookup was supplied. An impossible
// draw surfaces as DrawPackError here; only open turns that into an error text.
std::vector<CardInfo> CardService::drawPack(const QString& code) {
    const PackPtr pack = m_packLookup ? m_packLookup(code) : nullptr;
    if (!pack) throw base::RuntimeError("Unknown pack: [" + code.toStdString() + "]");
    return draw(*pack);
}

std::vector<CardPtr> CardService::drawPackCards(const QString& code) {
    const PackPtr pack = m_packLookup ? m_packLookup(code) : nullptr;
    if (!pack) throw base::RuntimeError("Unknown pack: [" + code.toStdString() + "]");
    return drawPackCards(*pack);
}

std::vector<CardPtr> CardService::drawPackCards(const Pack& pack) {
    std::vector<CardPtr> cards;
    for (auto& e : draw(pack))
        if (e.card) cards.push_back(e.card); // a pick offers cards; a badge entry has no place in it
    // The shuffle hides the draw's order from the player. It seeds its own generator, so the order
    // here does not follow from m_random even when the draw itself does.
    std::random_device device;
    std::mt19937 generator(device());
    std::shuffle(cards.begin(), cards.end(), generator);
    return cards;
}

PackOpening CardService::openPack(const Pack& pack, bool addToClub) {
    return open(pack, addToClub, nullptr, 0);
}

PackOpening CardService::openPackPaying(const Pack& pack, CoinWallet& wallet, std::int64_t price) {
    return open(pack, true, &wallet, price);
}

PackOpening CardService::open(const Pack& pack, bool addToClub, CoinWallet* wallet, std::int64_t price) {
    PackOpening outcome;
    // Draws and prices the pack; false (with the outcome's error) when it cannot be opened.
    const auto drawInto = [&](PackInfo& result) {
        // Having exactly the price is enough: 500 coins pay for a pack of 500, 499 do not. A
        // negative price is refused too, as spending it would not be a payment. Without a wallet
        // the check is skipped.
        if (wallet && (price < 0 || wallet->coins() < price)) {
            outcome.error = QStringLiteral("not_enough_coins");
            return false;
        }
        // Only a failed draw becomes an error text in the outcome; other exceptions pass through
        // to the caller, and inside the unit to the ledger.
        try {
            result.cards = draw(pack);
        } catch (const DrawPackError& e) {
            qWarning().noquote() << "Pack not drawn:" << e.what();
            outcome.error = QString::fromStdString(e.what());
            return false;
        }
        result.price = computePackValue(*result.cards);
        return true;
    };
    PackInfo result;
    // A pack not meant for the club is drawn and priced, but nothing is stored, counted, compared
    // with the best pack or reported.
    if (!addToClub) {
        if (drawInto(result)) outcome.result = std::move(result);
        return outcome;
    }

    // One unit of work: the balance check, the draw over the club it reads, the price, the card
    // and badge rows and the opened-pack count commit together or not at all; the club in memory
    // and the reports follow the commit. Reading inside the unit also spares the opening a read
    // transaction of its own for each of its reads.
    bool drawn = false;
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        drawn = drawInto(result);
        // Leaves the unit with nothing written. The outcome already holds the error, and the check
        // after the unit returns it.
        if (!drawn) return;
        addCardInfos(*result.cards, true);
        m_state.countOpenedPack();
        if (wallet) wallet->spendCoins(price);
    });
    if (refused) {
        outcome.error = refused->textKey();
        return outcome;
    }
    if (!drawn) return outcome;

    // No best pack, or one without a price, counts as 0, so a pack worth nothing never becomes the
    // best.
    const std::int64_t best = m_bestPack && m_bestPack->price ? *m_bestPack->price : 0;
    // The new pack must be worth strictly more and be of full size: against a best of 12000,
    // another 12000 changes nothing and 12001 replaces it. The flag has to be set before the copy
    // for afterOpening is taken, because that is where it is read.
    result.isBest = *result.price > best && result.cards->size() == static_cast<size_t>(kBestPackSize);
    // The best pack and the reports follow the commit (of the caller's unit, when this opening is
    // part of a larger one, such as taking a stored pack).
    storage::Ledger::afterCommit([this, result] { afterOpening(result); });
    // Moving is fine although afterOpening may not have run yet, since the commit step holds its
    // own copy.
    outcome.result = std::move(result);
    return outcome;
}

// Records and reports an opening once its rows are committed. Objectives hear of every opening
// that gets here, the leaderboard only of a new best pack, and each sink may be absent.
void CardService::afterOpening(const PackInfo& result) {
    if (result.isBest) {
        QList<qint64> stored;
        for (const auto& e : *result.cards)
            stored.append(e.listId());
        m_bestPack = result;
        // Stores the list ids that makeBestPackCards turns back into cards and badges at the next
        // start; the price is left out because loadBestPack computes it anew.
        m_state.setBestPackConv(stored);
        if (m_events.leaderboard) {
            // The answer is only logged, so a failed submission does not undo the best pack kept
            // on the device.
            m_events.leaderboard->reportScore(
                kBestPackLeaderboard, *result.price, [](std::optional<QString> error) {
                    if (error) {
                        qCInfo(lc::packs).noquote() << *error;
                    } else {
                        qCInfo(lc::packs).noquote() << "Best Score submitted to your Leaderboard!";
                    }
                });
        }
    }
    if (m_events.objectives) m_events.objectives->packOpened(result);
    // Achievements look at the first entry alone. An empty pack, or one that starts with a badge,
    // reports nothing to them.
    if (m_events.achievements && !result.cards->empty() && result.cards->front().card)
        m_events.achievements->packOpened(*result.cards->front().card);
}

} // namespace zorv::packs
