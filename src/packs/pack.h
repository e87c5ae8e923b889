#pragma once

#include "base/ordereddictionary.h"
#include "cards/cardfilter.h"
#include "cards/cardlist.h"
#include "cards/cardtype.h"
#include "cards/reference.h"
#include "packs/packkind.h"
#include "packs/shield.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::packs {

// A test over clubs for a pack's badge slots. Like card filters, badge filters are map keys and
// compared by identity.
class BadgeFilter {
public:
    using Fun = std::function<bool(const cards::ClubDao&, const cards::Club&)>;
    explicit BadgeFilter(Fun fun)
        : m_fun(std::move(fun)) {}
    BadgeFilter(const BadgeFilter&) = delete;
    BadgeFilter& operator=(const BadgeFilter&) = delete;

    const Fun& fun() const { return m_fun; }
    bool operator()(const cards::ClubDao& dao, const cards::Club& club) const { return m_fun(dao, club); }
    bool operator==(const BadgeFilter& other) const { return this == &other; }

    // The shared filters, made once on first use. A club without rarity fails the first three.
    static const BadgeFilter& topRarity(); // rarity 0 or 1
    static const BadgeFilter& midRarity(); // rarity 2 or 3
    static const BadgeFilter& lowRarity(); // rarity above 3
    static const BadgeFilter& anyClub();

private:
    Fun m_fun;
};

// A filter held by a pack: either one of the shared filters (not owned) or one made for this pack.
using CardFilterPtr = std::shared_ptr<const cards::CardFilter>;
// A non-owning handle on a shared filter, which lives for the whole run.
CardFilterPtr sharedFilter(const cards::CardFilter& filter);

// Slot tables in the order their filters were first set, so a seeded draw walks them the same way
// everywhere. Keys are shared filters or filters the pack itself holds (its extra-chance filter).
using CardContent = base::OrderedDictionary<const cards::CardFilter*, int>;
using BadgeContent = base::OrderedDictionary<const BadgeFilter*, int>;

// One odds row of a pack: a rating row or a card-kind row, with its chance in per mille.
class ChanceOdds {
public:
    std::optional<bool> forCardType;
    std::optional<int> overall;
    int percent = 0;
    std::optional<cards::CardType> cardType;

    static std::shared_ptr<ChanceOdds> initWithOverall(int overall);
    static std::shared_ptr<ChanceOdds> initWithCardType(cards::CardType type);

    void setPercent(int value) { percent = value; }
    int getPercent() const { return percent; }
    int getOverall() const;              // stops when the row has no rating
    cards::CardType getCardType() const; // stops when the row has no kind
    bool isOverallRow() const { return !cardType.has_value(); }
};

using ChanceOddsPtr = std::shared_ptr<ChanceOdds>;

// One pack of the catalogue: what it costs, where it is listed and the rules its cards and badges
// are drawn by. Made only by PackBuilder; equal and hashed by code.
class Pack {
public:
    std::optional<QString> code;
    std::optional<PackType> packType;
    std::optional<QString> name;
    std::optional<qint64> price;
    std::optional<QString> fileName;
    std::optional<PackSubType> packSubType;
    ShieldPtr shield;
    int rares = 0;
    std::optional<bool> hidden;
    std::optional<int> cardCount;
    CardFilterPtr withUndroppableCardFilter;
    bool withUndroppableCardFilterEqualChance = false;
    bool dontHaveGuaranteed = false;
    int posChanges = 0;
    int guaranteedOverall = 0;
    int guaranteedOverallCnt = 0;
    float additionalChance = 0;
    float additionalBadgeChance = 0;
    CardFilterPtr additionalChanceCardFilter;
    const BadgeFilter* additionalChanceBadgeFilter = nullptr;
    bool adPack = false;
    bool instaPack = false;
    GenderOption genderOption = GenderOption::ONLY_MEN;
    std::optional<std::vector<ChanceOddsPtr>> chancesList;
    std::optional<std::map<int, ChanceOddsPtr>> chancesOverallMap;
    std::optional<std::unordered_map<cards::CardType, ChanceOddsPtr>> chancesCardTypeMap;
    std::optional<std::vector<CardFilterPtr>> cardFilters;
    std::optional<CardContent> packContent;
    std::optional<BadgeContent> packBadgeContent;

    bool operator==(const Pack& other) const { return code == other.code; }

    qint64 getPrice() const; // stops when no price is set
    bool isPack() const { return packType == PackType::PACK; }
    bool isScratch() const { return packType == PackType::SCRATCH; }
    bool isCase() const { return packType == PackType::CASE; }
    bool isPack16() const { return packType == PackType::PACK16; }
    bool isPlayerPick() const { return packType == PackType::PLAYER_PICK; }
    bool isAdPack() const { return adPack; }
    bool isPlusPack() const; // the image name holds "+"; stops when no image is set

    const std::vector<ChanceOddsPtr>& getChancesList() const; // stops when no list is set
    // Replaces the rows and rebuilds both maps; a later row with the same key wins.
    void setChancesList(std::vector<ChanceOddsPtr> rows);
    // Set the per-mille value of an existing row; a missing row stops.
    void setOverallPercent(int overall, int perMille);
    void setCardTypePercent(cards::CardType type, int perMille);
    // The five rows the odds screen shows: the last five, or the five before the last when the
    // last is 4 per mille or less. Stops on fewer than five rows.
    std::vector<ChanceOddsPtr> chancesForDisplay() const;
};

using PackPtr = std::shared_ptr<Pack>;

struct PackHash {
    size_t operator()(const Pack& pack) const {
        return pack.code ? qHash(*pack.code) ^ 0x9e3779b9u : 0x51ed27u;
    }
};

// The result of one opened pack as the screens show it; the card service makes it.
class PackInfo {
public:
    bool isBest = false;
    std::optional<qint64> price;
    std::optional<std::vector<cards::CardInfo>> cards;

    // With two top cards the better one is revealed last: when the second entry rates 83 or more,
    // the first entry's card comes second.
    cards::CardPtr secondWalkoutCard() const;
    cards::CardPtr walkoutCard() const;
};

} // namespace zorv::packs
