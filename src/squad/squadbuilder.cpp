/*
 * Keeps a squad as 23 card slots and works out its ratings and chemistry from them on each call,
 * storing no result that could go stale. An edit runs in a fixed order: the slot index is checked,
 * a player already standing in another slot is refused, makeSlotCard fits the card to the slot,
 * then the slot is written, the signal emitted and the persistor called. Chemistry questions go
 * through countChemistry, which tallies the groups of the starters in position and the manager;
 * chemistryOf then turns the tallies into points for one card.
 */
#include "squad/squadbuilder.h"

#include "base/fatal.h"
#include "cards/carddao.h"

#include <algorithm>

namespace zorv::squad {

using cards::CardType;

// ---- chemistry rows ----

const std::array<int, 3>& ChemistryRow::steps() const {
    // Any type other than club or league ends at the nation steps below the switch.
    switch (chemistryRowType) {
    case Type::CHEMISTRY_CLUB:
        return playerDiamondsClub;
    case Type::CHEMISTRY_LEAGUE:
        return playerDiamondsLeague;
    case Type::CHEMISTRY_NATION:
        break;
    }
    return playerDiamondsNation;
}

// The steps are increments, so they are summed into thresholds on the way. League steps 3, 2, 3
// give thresholds 3, 5 and 8: a count of 2 gives 0 points, 5 gives 2, and 8 or more gives 3.
int chemistryPoints(ChemistryRow::Type type, int count) {
    // The row is a temporary, but steps() returns a reference to a static array, so the reference
    // stays valid after this line.
    const auto& steps = ChemistryRow{type, 0, 0}.steps();
    int threshold = 0;
    for (int p = 0; p < 3; ++p) {
        threshold += steps[static_cast<size_t>(p)];
        if (count < threshold) return p;
    }
    return 3;
}

int ChemistryRow::points() const {
    return chemistryPoints(chemistryRowType, count);
}

// The tests run upwards, so each one needs only its upper bound. A rating of 62 fails the first
// two and gives two whole stars, 65 gives two and a half, and anything above 80 gives five. There
// is no result below one star.
Stars starsForRating(int rating) {
    if (rating < 60) return {1, false};
    if (rating <= 61) return {1, true};
    if (rating <= 63) return {2, false};
    if (rating <= 65) return {2, true};
    if (rating <= 69) return {3, false};
    if (rating <= 73) return {3, true};
    if (rating <= 76) return {4, false};
    if (rating <= 80) return {4, true};
    return {5, false};
}

namespace {

// At most twelve groups of a kind (eleven starters and a manager): a linear scan over a small
// array is much cheaper than any map for the counts chemistry needs.
struct SmallCounts {
    struct Entry {
        std::int64_t id;
        int count;
    };
    std::array<Entry, 12> entries{};
    int size = 0;

    // Adds to the id's entry, or appends one in order of first appearance, the order chemistryRows
    // later starts from. There is no bounds check: a caller may bring at most twelve different
    // ids.
    void add(std::int64_t id, int amount) {
        for (int i = 0; i < size; ++i) {
            if (entries[static_cast<size_t>(i)].id == id) {
                entries[static_cast<size_t>(i)].count += amount;
                return;
            }
        }
        entries[static_cast<size_t>(size++)] = {id, amount};
    }
    int get(std::int64_t id) const {
        for (int i = 0; i < size; ++i)
            if (entries[static_cast<size_t>(i)].id == id) return entries[static_cast<size_t>(i)].count;
        return 0;
    }
};

bool isRadioactive(CardType type) {
    return type == CardType::RADIOACTIVE || type == CardType::RADIOACTIVE_EVO;
}

// The same rule as chemistryPoints without the loop. The two must agree, because chemistry is
// computed here while ChemistryRow::points uses the other.
int pointsFor(const std::array<int, 3>& steps, int count) {
    if (count < steps[0]) return 0;
    if (count < steps[0] + steps[1]) return 1;
    if (count < steps[0] + steps[1] + steps[2]) return 2;
    return 3;
}

// The groups of one squad at one moment. inPosition marks the starters that were counted, and a
// set flag also means that the slot holds a card.
struct ChemistryCounts {
    SmallCounts clubs, nations, leagues;
    std::array<bool, 11> inPosition{};
};

// Weighs each starter into its groups. A normal card adds 1 to its club, nation and league, a hero
// adds 2 to its league and nothing to club or nation, and an icon or pro adds 1 to each league
// present but nothing to clubs or nations.
ChemistryCounts countChemistry(const SquadSlots& cards, const SBFormation& formation,
                               const SBManagerPtr& manager) {
    ChemistryCounts c;
    int icons = 0;
    for (int i = 0; i < SquadBuilder::kStartingSlots; ++i) {
        const auto& card = cards[static_cast<size_t>(i)];
        // A card out of position adds nothing to any group, so moving one card can also lower its
        // team mates' chemistry.
        if (!card || card->position() != formation.positionName(i)) continue;
        c.inPosition[static_cast<size_t>(i)] = true;
        const bool iconOrPro = card->isIconOrPro();
        const bool hero = card->isHero();
        const CardType type = card->cardType();
        const int radioactive = isRadioactive(type) ? 1 : 0;
        if (iconOrPro) {
            ++icons;
            continue;
        }
        if (!hero) {
            c.clubs.add(card->clubId(), 1 + radioactive);
            c.nations.add(card->nationId(), 1 + radioactive);
        }
        // The bonuses add up. A radioactive card counts 2 in club and nation, and in the league 2,
        // or 3 if it is also a hero or premium card. TOTS_PLUS puts 4 more on the league count
        // only.
        int league = (hero || cards::isCustomPremiumChemistry(type)) ? 2 : 1;
        league += radioactive;
        if (type == CardType::TOTS_PLUS) league += 4;
        c.leagues.add(card->leagueId(), league);
    }
    if (manager) {
        c.nations.add(manager->nationId(), 1);
        c.leagues.add(manager->leagueId(), 1);
    }
    // This must come after the manager is added, so that a league brought in by the manager alone
    // gets the icons too. With two icons, a league of three normal cards counts 5. Icons create no
    // league of their own.
    for (int i = 0; i < c.leagues.size; ++i)
        c.leagues.entries[static_cast<size_t>(i)].count += icons;
    return c;
}

// Expects a card that stands in position, since it does not test this itself. For a normal card
// with a club count of 4, a league count of 5 and a nation count of 2 the points are 2 + 2 + 1 =
// 5, capped at 3.
int chemistryOf(const SBCardImpl& card, const ChemistryCounts& c) {
    if (card.isIconOrPro() || card.isHero() || cards::isCustomPremiumChemistry(card.cardType())) return 3;
    const int points = pointsFor(ChemistryRow::playerDiamondsClub, c.clubs.get(card.clubId())) +
                       pointsFor(ChemistryRow::playerDiamondsLeague, c.leagues.get(card.leagueId())) +
                       pointsFor(ChemistryRow::playerDiamondsNation, c.nations.get(card.nationId()));
    return std::min(points, 3);
}

const QStringList kDefenders = {"RB", "CB", "LB"};
// RW and LW are midfielders here and also wingers, so isMidfielder and isWinger can both be true.
// GK belongs to none of the four groups.
const QStringList kMidfielders = {"CDM", "CM", "CAM", "RM", "LM", "RW", "LW"};
const QStringList kAttackers = {"ST"};
const QStringList kWingers = {"LW", "RW"};
const QStringList kPositionOrder = {"GK", "RB", "CB", "LB", "CDM", "CM", "CAM", "RM", "LM", "RW", "LW", "ST"};

bool listed(const std::vector<std::int64_t>& ids, std::int64_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

// ---- construction ----

SquadBuilder::SquadBuilder(SBFormationPtr formation, bool useBench, std::shared_ptr<SquadPersistor> persistor)
    : m_useBench(useBench)
    , m_formation(std::move(formation))
    , m_squadPersistor(persistor ? std::move(persistor) : std::make_shared<EmptySquadPersistor>()) {
    // The persistor is never null after construction, because a null argument is replaced by the
    // empty one; save() relies on this.
    if (!m_formation) base::fatalStop("A squad needs a formation");
}

std::shared_ptr<SquadBuilder> SquadBuilder::makeDraftSquad(SBFormationPtr formation) {
    auto squad = std::make_shared<SquadBuilder>(std::move(formation), true);
    // The flag makes rating() include the substitutes and lets putCard show the manager once the
    // last slot is filled.
    squad->m_forDraft = true;
    return squad;
}

std::shared_ptr<SquadBuilder> SquadBuilder::makeFromCardIds(SBFormationPtr formation,
                                                            const std::vector<std::int64_t>& cardIds,
                                                            const cards::CardLookupProvider& cardDao) {
    auto squad = std::make_shared<SquadBuilder>(std::move(formation), true);
    // Ids beyond the 23rd are ignored.
    const int n = std::min<int>(static_cast<int>(cardIds.size()), kTotalSlots);
    for (int i = 0; i < n; ++i) {
        const std::int64_t id = cardIds[static_cast<size_t>(i)];
        if (id == 0) continue;
        // The result of setCard is not looked at: a second card of a player already placed is
        // refused and its slot stays empty.
        if (auto card = cardDao.cardLookup(id)) squad->setCard(i, *card);
    }
    return squad;
}

std::shared_ptr<SquadBuilder> SquadBuilder::copyStartingEleven() const {
    auto copy = std::make_shared<SquadBuilder>(m_formation, false);
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        if (!card) base::fatalStop("Copy of an incomplete eleven: slot " + std::to_string(i) + " is empty");
        // setCard may change the position of the card it is given, so without initCopy this
        // squad's own cards would change too.
        copy->setCard(i, SBCardImpl::initCopy(*card));
    }
    return copy;
}

// ---- settings ----

void SquadBuilder::setCards(const SquadSlots& cards) {
    m_cards = cards;
    Q_EMIT cardsChanged();
}

void SquadBuilder::setManagerShown(bool shown) {
    // Unchanged values emit nothing, so a handler that writes the same value back does not start a
    // loop.
    if (m_managerShown == shown) return;
    m_managerShown = shown;
    Q_EMIT managerShownChanged();
}

void SquadBuilder::setChosenIndex(int index) {
    if (m_chosenIndex == index) return;
    m_chosenIndex = index;
    Q_EMIT chosenIndexChanged();
}

void SquadBuilder::setSquadPersistor(std::shared_ptr<SquadPersistor> persistor) {
    m_squadPersistor = persistor ? std::move(persistor) : std::make_shared<EmptySquadPersistor>();
}

void SquadBuilder::setMasks(const std::map<std::int64_t, int>& masks) {
    m_masks = masks;
    Q_EMIT masksChanged();
}

void SquadBuilder::replaceMasks(const std::map<std::int64_t, int>& masks) {
    // The argument must not be the map returned by masks(), since it would be emptied here before
    // it is read.
    m_masks.clear();
    for (const auto& [key, value] : masks)
        m_masks[key] = value;
    Q_EMIT masksChanged();
}

void SquadBuilder::setStamina(const std::map<std::int64_t, int>& stamina) {
    m_stamina = stamina;
    Q_EMIT staminaChanged();
}

bool SquadBuilder::isDefender(const QString& p) {
    return kDefenders.contains(p);
}
bool SquadBuilder::isMidfielder(const QString& p) {
    return kMidfielders.contains(p);
}
bool SquadBuilder::isAttacker(const QString& p) {
    return kAttackers.contains(p);
}
bool SquadBuilder::isWinger(const QString& p) {
    return kWingers.contains(p);
}
int SquadBuilder::positionOrderIndex(const QString& p) {
    return static_cast<int>(kPositionOrder.indexOf(p));
}
const QStringList& SquadBuilder::positionOrder() {
    return kPositionOrder;
}

// ---- editing ----

void SquadBuilder::checkSlot(int slot) {
    if (slot < 0 || slot >= kTotalSlots) base::fatalStop("Squad slot out of range: " + std::to_string(slot));
}

void SquadBuilder::save() {
    m_squadPersistor->save(*this);
}

// Looks at all 23 slots, the bench included. The slot itself is skipped, so a card can be replaced
// by another card of the same player.
bool SquadBuilder::holdsPlayerElsewhere(int slot, std::int64_t playerId) const {
    for (int j = 0; j < kTotalSlots; ++j)
        if (j != slot && m_cards[static_cast<size_t>(j)] &&
            m_cards[static_cast<size_t>(j)]->playerId() == playerId)
            return true;
    return false;
}

// Changes the card it is given instead of a copy. A card that cannot play the slot's position
// keeps its old one and is still placed; it is then out of position. On the bench a card keeps the
// position it last had.
SBCardImplPtr SquadBuilder::makeSlotCard(int slot, const SBCardImplPtr& card) const {
    checkSlot(slot);
    if (slot < kStartingSlots) {
        const QString& name = m_formation->positionName(slot);
        if (card->canPlay(name)) card->setPosition(name);
    }
    return card;
}

SBCardImplPtr SquadBuilder::makeSlotCard(int slot, const cards::SBCard& card) const {
    // A squad card is shared, not copied, so a position set here shows wherever else that object
    // is held. It must already be owned by a shared_ptr for shared_from_this to work, and the
    // const cast is needed because the position may be written.
    if (const auto* impl = dynamic_cast<const SBCardImpl*>(&card))
        return makeSlotCard(slot, std::const_pointer_cast<SBCardImpl>(impl->shared_from_this()));
    if (const auto* catalogue = dynamic_cast<const cards::Card*>(&card))
        return makeSlotCard(slot, SBCardImpl::initFromCard(*catalogue));
    return makeSlotCard(slot, SBCardImpl::initFromSBCard(card));
}

// The last step of the setCard overloads, which have checked slot and duplicates before. It
// returns true so that they can pass the result straight on.
bool SquadBuilder::putCard(int slot, SBCardImplPtr card) {
    const bool wasEmpty = !m_cards[static_cast<size_t>(slot)];
    m_cards[static_cast<size_t>(slot)] = std::move(card);
    Q_EMIT cardsChanged();
    save();
    // Only the edit that fills the last empty slot shows the manager. Without wasEmpty, replacing
    // a card in a full squad would show it again after it was hidden.
    if (m_forDraft && wasEmpty && !m_managerShown && isFull()) setManagerShown(true);
    return true;
}

bool SquadBuilder::setCard(int slot, const SBCardImplPtr& card) {
    checkSlot(slot);
    if (!card) base::fatalStop("A squad slot cannot be set to no card");
    // The test comes before makeSlotCard, so a refused card keeps its position.
    if (!m_freeMode && holdsPlayerElsewhere(slot, card->playerId())) return false;
    return putCard(slot, makeSlotCard(slot, card));
}

bool SquadBuilder::setCard(int slot, const cards::Card& card) {
    checkSlot(slot);
    if (!m_freeMode && holdsPlayerElsewhere(slot, card.playerId)) return false;
    return putCard(slot, makeSlotCard(slot, SBCardImpl::initFromCard(card)));
}

bool SquadBuilder::setCard(int slot, const cards::SBCard& card) {
    checkSlot(slot);
    if (!m_freeMode && holdsPlayerElsewhere(slot, card.sbPlayerId())) return false;
    return putCard(slot, makeSlotCard(slot, card));
}

bool SquadBuilder::placeCardUnsaved(int slot, const SBCardImplPtr& card) {
    checkSlot(slot);
    // The card is dereferenced without a test, so it must not be null.
    if (holdsPlayerElsewhere(slot, card->playerId())) return false;
    m_cards[static_cast<size_t>(slot)] = makeSlotCard(slot, card);
    Q_EMIT cardsChanged();
    return true;
}

// A refusal by setCard is not reported to the caller.
void SquadBuilder::setOrRemoveCard(int slot, const SBCardImplPtr& card) {
    if (!card)
        removeCard(slot);
    else
        setCard(slot, card);
}

// Writes the slots directly, because setCard would find each player still standing in the other
// slot and refuse. Swapping slot 0 with an empty slot 12 moves the card to the bench and leaves
// slot 0 empty.
void SquadBuilder::swapCards(int a, int b) {
    checkSlot(a);
    checkSlot(b);
    // Both pointers are held before either slot is written; otherwise the first write would lose a
    // card.
    SBCardImplPtr fromB = m_cards[static_cast<size_t>(b)];
    SBCardImplPtr fromA = m_cards[static_cast<size_t>(a)];
    m_cards[static_cast<size_t>(a)] = fromB ? makeSlotCard(a, fromB) : nullptr;
    m_cards[static_cast<size_t>(b)] = fromA ? makeSlotCard(b, fromA) : nullptr;
    Q_EMIT cardsChanged();
    save();
}

// The formation, masks, stamina and the manager-shown flag stay as they are.
void SquadBuilder::clear() {
    m_cards = {};
    m_manager.reset();
    Q_EMIT cardsChanged();
    Q_EMIT managerChanged();
    save();
}

void SquadBuilder::removeCard(int slot) {
    removeCardUnsaved(slot);
    save();
}

void SquadBuilder::removeCardUnsaved(int slot) {
    checkSlot(slot);
    m_cards[static_cast<size_t>(slot)].reset();
    Q_EMIT cardsChanged();
}

void SquadBuilder::setManager(SBManagerPtr manager) {
    m_manager = std::move(manager);
    Q_EMIT managerChanged();
    save();
}

void SquadBuilder::changeFormation(SBFormationPtr formation) {
    if (!formation) base::fatalStop("A squad needs a formation");
    // The new formation must be in place before the loop, because makeSlotCard reads the positions
    // from it. Signals and save follow once the cards fit, so listeners never see new positions
    // with cards not yet refitted.
    m_formation = std::move(formation);
    for (int i = 0; i < kStartingSlots; ++i)
        if (m_cards[static_cast<size_t>(i)])
            m_cards[static_cast<size_t>(i)] = makeSlotCard(i, m_cards[static_cast<size_t>(i)]);
    Q_EMIT formationChanged();
    Q_EMIT cardsChanged();
    save();
}

// ---- one slot ----

const SBCardImplPtr& SquadBuilder::cardAt(int slot) const {
    checkSlot(slot);
    return m_cards[static_cast<size_t>(slot)];
}

bool SquadBuilder::isInPosition(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return false;
    // Bench slots have no formation position, so this must be tested before positionName is asked.
    if (slot >= kStartingSlots) return false;
    return card->position() == m_formation->positionName(slot);
}

std::optional<QString> SquadBuilder::positionOfCard(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return std::nullopt;
    return card->position();
}

std::optional<std::int64_t> SquadBuilder::nationIdOfCard(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return std::nullopt;
    return card->nationId();
}

std::int64_t SquadBuilder::overallOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->overall() : 0;
}

QString SquadBuilder::clubCodeOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->clubCode() : QString();
}

QString SquadBuilder::leagueCodeOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->leagueCode() : QString();
}

QString SquadBuilder::nameOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->displayName() : QString();
}

std::optional<CardType> SquadBuilder::cardTypeAt(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return std::nullopt;
    return card->cardType();
}

// 0 means an empty slot, and -1 a card without a stamina entry. Stamina is keyed by card id,
// unlike the masks.
int SquadBuilder::staminaOfCard(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return 0;
    auto it = m_stamina.find(card->cardId());
    return it == m_stamina.end() ? -1 : it->second;
}

std::optional<int> SquadBuilder::maskOfCard(int slot) const {
    const auto& card = cardAt(slot);
    if (!card) return std::nullopt;
    // Owned cards are looked up by inventory id and catalogue cards by card id, so the mask map
    // must be filled with the same choice of key.
    const std::int64_t key = card->inventoryId().value_or(card->cardId());
    auto it = m_masks.find(key);
    if (it == m_masks.end()) return std::nullopt;
    return it->second;
}

std::int64_t SquadBuilder::pacOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getPac() : 0;
}
std::int64_t SquadBuilder::shoOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getSho() : 0;
}
std::int64_t SquadBuilder::pasOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getPas() : 0;
}
std::int64_t SquadBuilder::driOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getDri() : 0;
}
std::int64_t SquadBuilder::defOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getDef() : 0;
}
std::int64_t SquadBuilder::phyOfCard(int slot) const {
    const auto& card = cardAt(slot);
    return card ? card->getPhy() : 0;
}

bool SquadBuilder::chosenCardCanPlay(int slot) const {
    checkSlot(slot);
    // setChosenIndex accepts any number, and -1 is the initial value for no choice, so the range
    // is tested here. The chosen card may stand on the bench, but the target must be a starter
    // slot.
    if (slot >= kStartingSlots || m_chosenIndex < 0 || m_chosenIndex >= kTotalSlots) return false;
    const auto& chosen = m_cards[static_cast<size_t>(m_chosenIndex)];
    if (!chosen) return false;
    return chosen->canPlay(m_formation->positionName(slot));
}

// ---- the squad ----

bool SquadBuilder::hasEmptyStarterSlot() const {
    return !startersComplete();
}

bool SquadBuilder::startersComplete() const {
    for (int i = 0; i < kStartingSlots; ++i)
        if (!m_cards[static_cast<size_t>(i)]) return false;
    return true;
}

bool SquadBuilder::startersEmpty() const {
    for (int i = 0; i < kStartingSlots; ++i)
        if (m_cards[static_cast<size_t>(i)]) return false;
    return true;
}

// Counts all 23 slots, even in a squad made without a bench.
bool SquadBuilder::isFull() const {
    for (const auto& card : m_cards)
        if (!card) return false;
    return true;
}

std::vector<SBCardImplPtr> SquadBuilder::filledCards() const {
    std::vector<SBCardImplPtr> out;
    for (const auto& card : m_cards)
        if (card) out.push_back(card);
    return out;
}

std::vector<std::int64_t> SquadBuilder::startingInventoryIds() const {
    std::vector<std::int64_t> out;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        // 0 stands both for an empty slot and for a catalogue card; allInventoryIds stops on the
        // latter instead.
        out.push_back(card ? card->inventoryId().value_or(0) : 0);
    }
    return out;
}

std::vector<std::int64_t> SquadBuilder::allInventoryIds() const {
    std::vector<std::int64_t> out;
    for (const auto& card : m_cards) {
        if (!card) {
            out.push_back(0);
            continue;
        }
        if (!card->inventoryId())
            base::fatalStop("A squad of owned cards holds catalogue card " + std::to_string(card->cardId()));
        out.push_back(*card->inventoryId());
    }
    return out;
}

bool SquadBuilder::containsInventoryCard(std::int64_t inventoryId, std::int64_t cardId) const {
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        // Looks at starters only, and either id is enough. A card without an inventory id never
        // matches on the first test.
        if (card && (card->inventoryId() == inventoryId || card->cardId() == cardId)) return true;
    }
    return false;
}

bool SquadBuilder::hasProPlayer() const {
    for (const auto& card : m_cards)
        if (card && card->proPlayer()) return true;
    return false;
}

// True for a squad without cards as well.
bool SquadBuilder::allMale() const {
    for (const auto& card : m_cards)
        if (card && !card->male()) return false;
    return true;
}

std::set<std::int64_t> SquadBuilder::playerIds() const {
    std::set<std::int64_t> out;
    for (const auto& card : m_cards)
        if (card) out.insert(card->playerId());
    return out;
}

std::vector<std::int64_t> SquadBuilder::cardIds() const {
    std::vector<std::int64_t> out;
    for (const auto& card : m_cards)
        out.push_back(card ? card->cardId() : 0);
    return out;
}

std::vector<std::int64_t> SquadBuilder::startingCardIds() const {
    std::vector<std::int64_t> out;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        out.push_back(card ? card->cardId() : 0);
    }
    return out;
}

std::vector<std::optional<QString>> SquadBuilder::startingPositions() const {
    std::vector<std::optional<QString>> out;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        out.push_back(card ? std::optional<QString>(card->position()) : std::nullopt);
    }
    return out;
}

// The first match in slot order, or null. In free mode the same card id can stand in several
// slots.
SBCardImplPtr SquadBuilder::cardWithId(std::int64_t cardId) const {
    for (const auto& card : m_cards)
        if (card && card->cardId() == cardId) return card;
    return nullptr;
}

// ---- ratings and chemistry ----

int SquadBuilder::teamRating() const {
    // Exact in integers: with A = S / 11, 11 * (S + D) = 11 * S + sum(11 * o - S) over o above A.
    std::int64_t sum = 0;
    std::array<std::int64_t, 11> overalls{};
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        // An empty slot counts as 0 and the divisor stays 11. Ten cards of 88 and one gap give S =
        // 880 and D = 80, and 960 / 11 is cut to 87.
        overalls[static_cast<size_t>(i)] = card ? card->overall() : 0;
        sum += overalls[static_cast<size_t>(i)];
    }
    // Ten cards of 80 and one of 90 give S = 890 and 11 * S = 9790. Only the 90 lies above the
    // average and adds 990 - 890 = 100, so 9890 / 11 rounds to 899 and 899 / 11 is cut to 81; the
    // plain average would be cut to 80.
    std::int64_t scaled = 11 * sum;
    for (std::int64_t o : overalls)
        if (11 * o > sum) scaled += 11 * o - sum;
    // (S + D) = scaled / 11, rounded half up (values are never negative), then / 11 truncated.
    const std::int64_t rounded = (2 * scaled + 11) / 22;
    return static_cast<int>(rounded / 11);
}

int SquadBuilder::teamRatingWithBench() const {
    std::int64_t sum = 0;
    std::array<std::int64_t, 11> starters{};
    std::array<std::int64_t, 7> subs{};
    int k = 0;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        starters[static_cast<size_t>(i)] = card ? card->overall() : 0;
        sum += starters[static_cast<size_t>(i)];
    }
    for (int i = kStartingSlots; i < kStartingSlots + kSubstituteSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        // Unlike an empty starter slot, an empty substitute slot leaves both the sum and the
        // divisor alone. Reserves in slots 18 to 22 are not read.
        if (!card) continue;
        subs[static_cast<size_t>(k++)] = card->overall();
        sum += card->overall();
    }
    // Eleven starters of 80 and one substitute of 92 give n = 12, S = 972 and 24 * 972 = 23328.
    // The substitute adds 1104 - 972 = 132, so 23460 / 24 = 977.5 rounds to 978, and 978 / 12 is
    // cut to 81.
    const std::int64_t n = 11 + k;
    // Everything times 2n: a starter above A adds 2 (n o - S), a substitute (n o - S).
    std::int64_t scaled = 2 * n * sum;
    for (std::int64_t o : starters)
        if (n * o > sum) scaled += 2 * (n * o - sum);
    for (int j = 0; j < k; ++j)
        if (n * subs[static_cast<size_t>(j)] > sum) scaled += n * subs[static_cast<size_t>(j)] - sum;
    const std::int64_t rounded = (scaled + n) / (2 * n);
    int result = static_cast<int>(rounded / n);
    // Each empty substitute slot costs one point when the penalty is on. With six of seven empty,
    // 81 becomes 75; the result does not go below 0.
    if (m_withBenchPenalty) result = std::max(0, result - benchPenalty());
    return result;
}

int SquadBuilder::benchPenalty() const {
    if (!m_withBenchPenalty) return 0;
    int empty = 0;
    for (int i = kStartingSlots; i < kStartingSlots + kSubstituteSlots; ++i)
        if (!m_cards[static_cast<size_t>(i)]) ++empty;
    return empty;
}

std::array<int, 11> SquadBuilder::startersChemistry() const {
    // One tally serves all eleven cards, which is cheaper than calling playerChemistry for each
    // slot.
    const ChemistryCounts counts = countChemistry(m_cards, *m_formation, m_manager);
    std::array<int, 11> out{};
    for (int i = 0; i < kStartingSlots; ++i)
        if (counts.inPosition[static_cast<size_t>(i)])
            out[static_cast<size_t>(i)] = chemistryOf(*m_cards[static_cast<size_t>(i)], counts);
    return out;
}

int SquadBuilder::playerChemistry(int slot) const {
    checkSlot(slot);
    if (slot >= kStartingSlots || !isInPosition(slot)) return 0;
    const auto& card = *m_cards[static_cast<size_t>(slot)];
    // These cards get 3 whatever the counts are, so the tally is skipped; chemistryOf would give
    // the same.
    if (card.isIconOrPro() || card.isHero() || cards::isCustomPremiumChemistry(card.cardType())) return 3;
    return chemistryOf(card, countChemistry(m_cards, *m_formation, m_manager));
}

int SquadBuilder::teamChemistry() const {
    int total = 0;
    for (int c : startersChemistry())
        total += c;
    // Each starter gives at most 3, so eleven of them reach 33 at most.
    return std::min(total, 33);
}

std::vector<ChemistryRow> SquadBuilder::chemistryRows() const {
    const ChemistryCounts counts = countChemistry(m_cards, *m_formation, m_manager);
    std::vector<ChemistryRow> rows;
    auto append = [&](const SmallCounts& group, ChemistryRow::Type type) {
        for (int i = 0; i < group.size; ++i)
            rows.push_back({type, group.entries[static_cast<size_t>(i)].id,
                            group.entries[static_cast<size_t>(i)].count});
    };
    append(counts.nations, ChemistryRow::Type::CHEMISTRY_NATION);
    append(counts.clubs, ChemistryRow::Type::CHEMISTRY_CLUB);
    append(counts.leagues, ChemistryRow::Type::CHEMISTRY_LEAGUE);
    // Sorts by count, with leagues last among equals: a nation of 5 has key 51, a club of 4 has 41
    // and a league of 4 has 40. The stable sort keeps nations before clubs when their keys are
    // equal, as they were appended.
    auto key = [](const ChemistryRow& r) {
        return r.count * 10 + (r.chemistryRowType == ChemistryRow::Type::CHEMISTRY_LEAGUE ? 0 : 1);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const ChemistryRow& a, const ChemistryRow& b) { return key(a) > key(b); });
    return rows;
}

std::vector<int> SquadBuilder::positionWeightsForCardIds(const std::vector<std::int64_t>& ids) const {
    std::vector<int> out;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        if (!card)
            base::fatalStop("Position weights of an incomplete eleven: slot " + std::to_string(i) +
                            " is empty");
        // The order of the weights follows the slots, not the ids. If the cards in slots 3 and 0
        // are listed, in whatever order, the result is 11, 8.
        if (listed(ids, card->cardId())) out.push_back(11 - i);
    }
    return out;
}

float SquadBuilder::teamAttributeAverage(cards::Stat stat, const std::vector<std::int64_t>& excludedCardIds,
                                         const std::vector<std::int64_t>& halfCardIds) const {
    float sum = 0;
    for (int i = 0; i < kStartingSlots; ++i) {
        const auto& card = m_cards[static_cast<size_t>(i)];
        // Either sign of a goalkeeper is enough: the card's own position or the slot's.
        if (!card || card->position() == QLatin1String("GK") ||
            m_formation->positionName(i) == QLatin1String("GK"))
            continue;
        const std::int64_t id = card->cardId();
        // Exclusion is tested first, so an id in both lists adds nothing.
        if (listed(excludedCardIds, id)) continue;
        const auto value = static_cast<float>(card->sbStat(stat));
        sum += listed(halfCardIds, id) ? value / 2.0f : value;
    }
    // The divisor is 10 however many cards were added, so gaps and exclusions lower the value. Ten
    // outfield cards of 80, with one excluded and one halved, give (640 + 40) / 10 = 68.
    return sum / 10.0f;
}

} // namespace zorv::squad
