/*
 * Indexes the shared catalogue cards and answers lookups and searches over them. Construction
 * walks the list once to mark cards and gather groups per player, then links photos, and sets the
 * droppable informs last because that step needs the finished id index. Cards are held by shared
 * pointer, so marks and later updates made here show up for other holders of the same card.
 * Searches scan the list and keep its order. Cards added later join the list and the id index; the
 * per-player and photo maps stay as construction left them.
 */
#include "cards/carddao.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/runtimeerror.h"
#include "cards/cardlist.h"
#include "cards/textclean.h"

#include <QDebug>
#include <QUuid>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace zorv::cards {

namespace builtin {

namespace {

// Ids given as single ids and inclusive ranges.
std::vector<std::int64_t> expand(std::initializer_list<std::pair<std::int64_t, std::int64_t>> ranges) {
    std::vector<std::int64_t> ids;
    // Both ends count and the order of the pairs is kept: {323154, 323154} gives one id, {326929,
    // 326933} gives five. A pair whose first id is above its second adds nothing.
    for (const auto& [from, to] : ranges)
        for (std::int64_t id = from; id <= to; ++id)
            ids.push_back(id);
    return ids;
}

} // namespace

// The two lists below belong to the content release: they hold the reward cards of the
// challenges and the cards that only seasons and drafts give.
const std::vector<std::int64_t>& undroppableIds() {
    static const std::vector<std::int64_t> ids = {300556, 318444, 326929};
    return ids;
}

const std::vector<std::int64_t>& challengeRewardIds() {
    // The three long-standing reward cards, then the reward cards of the challenge table: every
    // seventh id down from 329900, newest first (see tools/sbc and tests/fixtures/sbc).
    static const std::vector<std::int64_t> ids = [] {
        // The loop adds 352 ids to these three, 355 in all: 329900, 329893 and so on down to
        // 329900 - 7 * 351 = 327443.
        std::vector<std::int64_t> v = {300475, 318443, 326493};
        for (std::int64_t i = 0; i < 352; ++i)
            v.push_back(329'900 - 7 * i);
        return v;
    }();
    return ids;
}

std::unordered_set<std::int64_t> challengeRewardIdSet() {
    // The set is built anew on each call, so a caller with many lookups should keep the result.
    const auto& ids = challengeRewardIds();
    return {ids.begin(), ids.end()};
}

// Kept for completeness: nothing reads these ids and the catalogue holds no card for them.
const std::vector<std::int64_t>& unusedIds() {
    static const auto ids = expand({{322'732, 322'740}, {322'743, 322'743}, {322'745, 322'753}});
    return ids;
}

const std::vector<std::int64_t>& totsGroupIds() {
    static const auto ids = expand({{326929, 326933}});
    return ids;
}

const std::vector<std::int64_t>& initialDroppableInforms() {
    // Ids used as the initial informs of a CardDao must exist in its catalogue, since
    // setDroppableInform treats an unknown one as fatal. A gap such as 326569 is therefore kept
    // out by splitting the range.
    static const auto ids = expand({{323154, 323154},
                                    {323165, 323170},
                                    {323342, 323350},
                                    {324418, 324418},
                                    {324421, 324421},
                                    {324427, 324427},
                                    {325478, 325489},
                                    {326563, 326568},
                                    {326570, 326575},
                                    {326739, 326749}});
    return ids;
}

const std::vector<std::int64_t>& totsChampionsInforms() {
    static const auto ids = expand({{323254, 323254},
                                    {323265, 323270},
                                    {324342, 324350},
                                    {325418, 325418},
                                    {325421, 325421},
                                    {325427, 325427},
                                    {326478, 326489},
                                    {326663, 326675},
                                    {326839, 326849}});
    return ids;
}

} // namespace builtin

SimpleCardDao::SimpleCardDao(std::vector<CardPtr> cards)
    : m_cards(std::move(cards)) {
    // Reads m_cards, as the parameter has been moved from. On a repeated id the later card wins in
    // the map while both stay in the list; CardDao throws in that case.
    m_cardMap.reserve(m_cards.size());
    for (const CardPtr& card : m_cards)
        m_cardMap[card->id] = card;
}

CardPtr SimpleCardDao::cardLookup(std::int64_t id) const {
    const auto it = m_cardMap.find(id);
    return it == m_cardMap.end() ? nullptr : it->second;
}

namespace {

// Shared by the constructor and addCardOnTheFly, so a new card is marked by the same kinds
// whichever way it arrives.
bool marksAncient(CardType type) {
    return isRed(type) || isTotw(type) || isPromo(type);
}

using Group = std::unordered_map<std::int64_t, std::vector<CardPtr>>;

} // namespace

// Expects non-null cards with distinct ids. Marks are written on the shared cards and are set here
// but not cleared, so a card that arrives already marked stays marked. List order matters: it
// decides which basic card of a player counts as the last one and which photo wins.
CardDao::CardDao(std::vector<CardPtr> cards, const std::unordered_set<std::int64_t>& challengeRewardIds,
                 const std::vector<std::int64_t>& undroppableIds,
                 const std::vector<std::int64_t>& initialInforms)
    : m_cards(std::move(cards)) {
    const std::unordered_set<std::int64_t> undroppable(undroppableIds.begin(), undroppableIds.end());
    // Working groups of the photo redirections, per player, in list order.
    Group totw, red, tots, champions;
    std::vector<std::int64_t>
        playersInOrder; // first appearance, so the redirections are built in a fixed order
    m_cardIds.reserve(m_cards.size());

    for (const CardPtr& card : m_cards) {
        // A failed emplace means the id is taken. Lookups and photo links go by id, so two cards
        // with one id could not be told apart.
        if (!m_cardIds.emplace(card->id, card).second)
            throw base::RuntimeError("Duplicate:" + std::to_string(card->id));
        const CardType type = card->cardType;
        if (marksAncient(type)) card->ancient = true;
        if (isUndroppable(type)) card->undroppable = true;
        if (undroppable.count(card->id)) card->undroppable = true;
        if (challengeRewardIds.count(card->id)) {
            // Reward cards are also taken out of droppableCards, even when their type and the
            // undroppable list would leave them in.
            card->undroppable = true;
            card->usedInSBC = true;
        }
        // Just these kinds take part in photo links; silver and bronze TOTW cards stay outside.
        // Both TOTS kinds share one group.
        Group* group = nullptr;
        switch (type) {
        case CardType::TOTW_GOLD:
            group = &totw;
            break;
        case CardType::RED_GOLD:
            group = &red;
            break;
        case CardType::TOTS_GOLD:
        case CardType::TOTS_HIGHLIGHTS:
            group = &tots;
            break;
        case CardType::TOTS_CHAMPIONS:
            group = &champions;
            break;
        default:
            break;
        }
        if (group) {
            auto& list = (*group)[card->playerId];
            // A player is noted once per group, so one with TOTW and red cards is listed twice.
            // The second pass below then writes the same links again.
            if (list.empty()) playersInOrder.push_back(card->playerId);
            list.push_back(card);
        }
        if (isBasic(type)) {
            // Keeps one basic card per player for comparing clubs. When clubs differ, the higher
            // id wins and the other card becomes ancient: card 10 of club 1 followed by card 20 of
            // club 2 marks 10 and stores 20. With the same club the stored card stays.
            auto [club, inserted] = m_cardClubs.emplace(card->playerId, card);
            if (!inserted) {
                CardPtr& stored = club->second;
                if (stored->clubId != card->clubId) {
                    if (stored->id >= card->id) {
                        card->ancient = true;
                    } else {
                        // The old card must be marked before the assignment, because stored refers
                        // to the map entry itself and would afterwards name the new card.
                        stored->ancient = true;
                        stored = card;
                    }
                }
            }
            // Separate from the club rule and based on list order, not on ids: a further basic
            // card of the player makes the previous one ancient, even within the same club.
            auto [last, fresh] = m_lastRegularCards.emplace(card->playerId, card);
            if (!fresh) {
                last->second->ancient = true;
                last->second = card;
            }
        }
    }

    for (const std::int64_t player : playersInOrder) {
        const auto t = totw.find(player);
        const auto r = red.find(player);
        if (t != totw.end() && r != red.end()) {
            // A red card borrows the photo of a TOTW card with the same overall: red card 50 and
            // TOTW card 40, both rated 84, give 50 -> 40. Without an equal rating it keeps its own
            // photo; with several matches the last in list order wins.
            for (const CardPtr& totwCard : t->second)
                for (const CardPtr& redCard : r->second)
                    if (totwCard->overall == redCard->overall) m_photoCardMap[redCard->id] = totwCard->id;
        }
        const auto s = tots.find(player);
        const auto c = champions.find(player);
        if (s != tots.end() && c != champions.end()) {
            // Ratings are not compared here, so all champions cards of the player end up with the
            // photo of the player's last TOTS card in the list.
            for (const CardPtr& totsCard : s->second)
                for (const CardPtr& championsCard : c->second)
                    m_photoCardMap[championsCard->id] = totsCard->id;
        }
    }
    setDroppableInform(initialInforms);
}

CardPtr CardDao::cardLookup(std::int64_t id) const {
    const auto it = m_cardIds.find(id);
    return it == m_cardIds.end() ? nullptr : it->second;
}

// Shared scan behind both public searches. An absent filter lets all cards through, the given ones
// must all match, and excluded returns true for a card to leave out. It is asked last, so it sees
// just the cards that passed the filters.
template <typename Excluded>
std::vector<CardPtr> CardDao::find(std::optional<std::int64_t> nationId, std::optional<std::int64_t> overall,
                                   std::optional<CardType> type, std::optional<std::int64_t> leagueId,
                                   std::optional<std::int64_t> clubId, const std::optional<QString>& position,
                                   Excluded excluded) const {
    std::vector<CardPtr> result;
    for (const CardPtr& card : m_cards) {
        if (nationId && card->nationId != *nationId) continue;
        if (overall && card->overall != *overall) continue;
        if (type && card->cardType != *type) continue;
        if (leagueId && card->leagueId != *leagueId) continue;
        if (clubId && card->clubId != *clubId) continue;
        // A card without a position fails any position filter. Additional positions are not
        // considered, so a "ST" card that can also play "LW" is not found under "LW".
        if (position && (!card->position || *card->position != *position)) continue;
        if (excluded(*card)) continue;
        result.push_back(card);
    }
    return result;
}

std::vector<CardPtr> CardDao::findCards(std::optional<std::int64_t> nationId,
                                        std::optional<std::int64_t> overall, std::optional<CardType> type,
                                        std::optional<std::int64_t> leagueId,
                                        std::optional<std::int64_t> clubId,
                                        const std::optional<QString>& position,
                                        const std::unordered_set<std::int64_t>& excludedCardIds) const {
    // Excludes single cards; other cards of the same player can still be found.
    return find(nationId, overall, type, leagueId, clubId, position,
                [&](const Card& card) { return excludedCardIds.count(card.id) != 0; });
}

std::vector<CardPtr>
CardDao::findCardsExcludingPlayers(std::optional<std::int64_t> nationId, std::optional<std::int64_t> overall,
                                   std::optional<CardType> type, std::optional<std::int64_t> leagueId,
                                   std::optional<std::int64_t> clubId, const std::optional<QString>& position,
                                   const std::unordered_set<std::int64_t>& excludedPlayerIds) const {
    // Excludes by player, which drops all cards of that player, whatever their kind.
    return find(nationId, overall, type, leagueId, clubId, position,
                [&](const Card& card) { return excludedPlayerIds.count(card.playerId) != 0; });
}

std::vector<CardPtr> CardDao::legendCards() const {
    std::vector<CardPtr> result;
    for (const CardPtr& card : m_cards)
        if (card->cardType == CardType::LEGEND) result.push_back(card);
    return result;
}

std::vector<CardPtr> CardDao::droppableCards() const {
    std::vector<CardPtr> result;
    for (const CardPtr& card : m_cards)
        if (!card->undroppable) result.push_back(card);
    return result;
}

std::vector<CardPtr> CardDao::latestRegularCards() const {
    std::vector<CardPtr> result;
    result.reserve(m_lastRegularCards.size());
    // Walks the list instead of the map, whose order is unspecified, so the result keeps catalogue
    // order. The pointer comparison lets through just the card the map holds for the player.
    for (const CardPtr& card : m_cards) {
        const auto it = m_lastRegularCards.find(card->playerId);
        if (it != m_lastRegularCards.end() && it->second == card) result.push_back(card);
    }
    return result;
}

std::int64_t CardDao::photoCardId(std::int64_t cardId) const {
    const auto it = m_photoCardMap.find(cardId);
    // A card without a link answers with its own id, and so does an unknown id. One step is
    // enough: links start at red or champions cards and end at TOTW or TOTS cards, which have no
    // link of their own.
    return it == m_photoCardMap.end() ? cardId : it->second;
}

void CardDao::setDroppableInform(const std::vector<std::int64_t>& ids) {
    m_droppableInforms = ids;
    m_droppableInformSet = {ids.begin(), ids.end()};
    for (const std::int64_t id : ids) {
        const CardPtr card = cardLookup(id);
        // The next line dereferences the card, so this relies on fatalStop not returning.
        if (!card) base::fatalStop("setDroppableInform: cardId not found: " + std::to_string(id));
        m_regularPlayersWithInform.push_back(card->playerId);
    }
}

void CardDao::addCardOnTheFly(const std::vector<CardPtr>& cards) {
    for (const CardPtr& card : cards) {
        qCInfo(lc::cards).noquote() << QStringLiteral("onthefly adding card: %1").arg(card->id);
        // A known card is updated field by field instead of being replaced, because others hold
        // the same pointer and would keep the old data. Fields not copied, such as undroppable,
        // ancient, usedInSBC and proPlayer, keep their stored values. An id repeated within one
        // batch updates the card added just before.
        if (const CardPtr stored = cardLookup(card->id)) {
            stored->male = card->male;
            stored->cardType = card->cardType;
            stored->club = card->club;
            stored->clubId = card->clubId;
            stored->league = card->league;
            stored->leagueId = card->leagueId;
            stored->name = card->name;
            // Derived from the new name, not taken from the incoming card, so the search text
            // matches the stored name.
            stored->cleanName = cleanSearchName(card->name);
            stored->nation = card->nation;
            stored->nationId = card->nationId;
            stored->overall = card->overall;
            stored->position = card->position;
            stored->additionalPositions = card->additionalPositions;
            stored->playerId = card->playerId;
            stored->price = card->price;
            stored->vals = card->vals;
            continue;
        }
        // Marks by kind alone; the id lists given to the constructor are not consulted here.
        if (isUndroppable(card->cardType)) card->undroppable = true;
        if (marksAncient(card->cardType)) card->ancient = true;
        m_cards.push_back(card);
        m_cardIds.emplace(card->id, card);
    }
}

void CardDao::prependLatestGroups(const std::vector<LatestGroup>& groups) {
    // The new batch goes in front with its own order kept: B, C added to a list holding A gives B,
    // C, A.
    m_latestGroupList.insert(m_latestGroupList.begin(), groups.begin(), groups.end());
}

std::vector<LatestGroupRow> makeLatestGroupRows(const QString& name, const std::vector<std::int64_t>& ids,
                                                const CardDao& dao) {
    // Ids are random, so rebuilding the same group gives its rows new ids; they cannot serve to
    // recognise a row across calls.
    const auto freshId = [] { return QUuid::createUuid().toString(QUuid::WithoutBraces); };
    std::vector<LatestGroupRow> rows;
    // The title row carries the name and no cards, the card rows the reverse. It is added before
    // the lookup, so a group whose ids are all unknown still yields its title. Seven found cards
    // give four rows: the title, then 3, 3 and 1 cards.
    rows.push_back({freshId(), name, {}});
    std::vector<CardPtr> found;
    for (const std::int64_t id : ids)
        if (CardPtr card = dao.cardLookup(id)) found.push_back(std::move(card));
    // A group shows its best cards first, whatever order its ids were listed in.
    const CardComparator bestFirst;
    // The stable sort leaves cards that the comparator ranks equal in the order their ids were
    // listed.
    std::stable_sort(found.begin(), found.end(), [&bestFirst](const CardPtr& a, const CardPtr& b) {
        return bestFirst.compareCards(*a, *b);
    });
    LatestGroupRow current;
    for (CardPtr& card : found) {
        current.cards.push_back(std::move(card));
        if (current.cards.size() == 3) {
            current.id = freshId();
            rows.push_back(std::move(current));
            // The row was moved from, so it is reset to a known empty state before the next three
            // cards go in.
            current = {};
        }
    }
    if (!current.cards.empty()) {
        current.id = freshId();
        rows.push_back(std::move(current));
    }
    return rows;
}

std::vector<LatestGroupRow> CardDao::makeLatestGroups() const {
    std::vector<LatestGroupRow> rows;
    for (const LatestGroup& group : m_latestGroupList) {
        auto groupRows = makeLatestGroupRows(group.name, group.cardIds, *this);
        rows.insert(rows.end(), std::make_move_iterator(groupRows.begin()),
                    std::make_move_iterator(groupRows.end()));
    }
    // The TOTS group comes after the stored groups and is added even when there are none, so the
    // result holds at least its title row.
    auto tots = makeLatestGroupRows(QStringLiteral("TOTS"), builtin::totsGroupIds(), *this);
    rows.insert(rows.end(), std::make_move_iterator(tots.begin()), std::make_move_iterator(tots.end()));
    return rows;
}

} // namespace zorv::cards
