/*
 * Holds the working parts of a catalogue pack: the shared badge filters, the odds rows with their
 * lookup maps, and the choice of walkout cards for an opened pack. The odds list and both maps
 * point to the same ChanceOdds objects, so setting a chance through a map also changes what the
 * list shows. Reading a value that was never set stops the program instead of returning a default.
 */
#include "packs/pack.h"

#include "base/fatal.h"

#include <string>

namespace zorv::packs {

using base::fatalStop;
using base::require;

namespace {

// Each expansion defines one accessor with its own function-local static, so the filter keeps one
// address for the whole run. BadgeContent uses that address as its key, which is why the accessors
// return references and never copies.
#define ZORV_BADGE_FILTER(name, body)                                                                        \
    const BadgeFilter& BadgeFilter::name() {                                                                 \
        static const BadgeFilter filter(                                                                     \
            [](const cards::ClubDao&, const cards::Club& club) -> bool { return body; });                    \
        return filter;                                                                                       \
    }

} // namespace

ZORV_BADGE_FILTER(topRarity, club.rarity && (*club.rarity == 0 || *club.rarity == 1))
ZORV_BADGE_FILTER(midRarity, club.rarity && (*club.rarity == 2 || *club.rarity == 3))
ZORV_BADGE_FILTER(lowRarity, club.rarity&&* club.rarity > 3)
ZORV_BADGE_FILTER(anyClub, ((void)club, true))

#undef ZORV_BADGE_FILTER

CardFilterPtr sharedFilter(const cards::CardFilter& filter) {
    // Aliasing constructor with no owner: the shared filters are never freed.
    return CardFilterPtr(std::shared_ptr<void>(), &filter);
}

// The cardType stays empty here, and that is what isOverallRow and setChancesList test to tell the
// two kinds of row apart; they do not read forCardType.
std::shared_ptr<ChanceOdds> ChanceOdds::initWithOverall(int overall) {
    auto row = std::make_shared<ChanceOdds>();
    row->forCardType = false;
    row->overall = overall;
    return row;
}

std::shared_ptr<ChanceOdds> ChanceOdds::initWithCardType(cards::CardType type) {
    auto row = std::make_shared<ChanceOdds>();
    row->forCardType = true;
    row->cardType = type;
    return row;
}

int ChanceOdds::getOverall() const {
    require(overall.has_value(), "ChanceOdds.getOverall of a card-kind row");
    return *overall;
}

cards::CardType ChanceOdds::getCardType() const {
    require(cardType.has_value(), "ChanceOdds.getCardType of a rating row");
    return *cardType;
}

qint64 Pack::getPrice() const {
    require(price.has_value(), "Pack.getPrice of a pack without price");
    return *price;
}

bool Pack::isPlusPack() const {
    require(fileName.has_value(), "Pack.isPlusPack of a pack without image");
    return fileName->contains(QLatin1Char('+'));
}

const std::vector<ChanceOddsPtr>& Pack::getChancesList() const {
    require(chancesList.has_value(), "Pack.getChancesList of a pack without odds");
    return *chancesList;
}

void Pack::setChancesList(std::vector<ChanceOddsPtr> rows) {
    chancesOverallMap.emplace();
    chancesCardTypeMap.emplace();
    // Two rows with the same key both stay in the list, but the map keeps the later one, so the
    // percent setters reach only that one. A row with neither kind nor rating stops in getOverall.
    for (const ChanceOddsPtr& row : rows) {
        if (row->cardType) {
            (*chancesCardTypeMap)[*row->cardType] = row;
        } else {
            (*chancesOverallMap)[row->getOverall()] = row;
        }
    }
    // The rows are moved only after the loop, which still reads them.
    chancesList = std::move(rows);
}

void Pack::setOverallPercent(int overall, int perMille) {
    // The maps exist only once setChancesList has run; a pack without them ends in the same stop
    // as one without the row.
    if (chancesOverallMap) {
        auto it = chancesOverallMap->find(overall);
        if (it != chancesOverallMap->end()) {
            it->second->setPercent(perMille);
            return;
        }
    }
    fatalStop("Pack " + code.value_or(QString()).toStdString() + " has no odds row for rating " +
              std::to_string(overall));
}

void Pack::setCardTypePercent(cards::CardType type, int perMille) {
    if (chancesCardTypeMap) {
        auto it = chancesCardTypeMap->find(type);
        if (it != chancesCardTypeMap->end()) {
            it->second->setPercent(perMille);
            return;
        }
    }
    fatalStop("Pack " + code.value_or(QString()).toStdString() + " has no odds row for kind " +
              std::string(cards::rawValue(type)));
}

std::vector<ChanceOddsPtr> Pack::chancesForDisplay() const {
    const auto& rows = getChancesList();
    require(rows.size() >= 5, "Pack.chancesForDisplay needs five odds rows");
    size_t last = rows.size() - 1;
    // With 8 rows and a last chance of 3 per mille, last goes from 7 to 6 and rows 2 to 6 are
    // returned; with a last chance of 5, rows 3 to 7. Exactly five rows are returned whole,
    // because stepping back would make last - 4 wrap below zero.
    if (rows.size() > 5 && rows[last]->percent <= 4) --last;
    return {rows.begin() + static_cast<std::ptrdiff_t>(last - 4),
            rows.begin() + static_cast<std::ptrdiff_t>(last + 1)};
}

// A result entry that holds no card (a club badge) is no walkout card: a pack of one card and
// badges walks out its one card, and a result without any card walks out nothing.
cards::CardPtr PackInfo::secondWalkoutCard() const {
    if (!cards || cards->size() < 2) return nullptr;
    const cards::CardPtr& second = (*cards)[1].card;
    if (second && second->overall >= 83) return (*cards)[0].card;
    return nullptr;
}

cards::CardPtr PackInfo::walkoutCard() const {
    // Entries rated 90 and 85 give the 85 card here and the 90 card as the second walkout. Entries
    // rated 90 and 80 give the 90 card here and no second one.
    if (secondWalkoutCard()) return (*cards)[1].card;
    if (!cards || cards->empty()) return nullptr;
    return (*cards)[0].card;
}

} // namespace zorv::packs
