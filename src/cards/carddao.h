#pragma once

#include "cards/card.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace zorv::cards {

// Looks a catalogue card up by id.
class CardLookupProvider {
public:
    virtual ~CardLookupProvider() = default;
    virtual CardPtr cardLookup(std::int64_t id) const = 0;
};

// The plain list of the players file with an id map (a later duplicate id wins in the map).
class SimpleCardDao : public CardLookupProvider {
public:
    explicit SimpleCardDao(std::vector<CardPtr> cards);
    CardPtr cardLookup(std::int64_t id) const override;
    const std::vector<CardPtr>& cards() const { return m_cards; }

private:
    std::vector<CardPtr> m_cards;
    std::unordered_map<std::int64_t, CardPtr> m_cardMap;
};

// A named group of card ids of the latest-cards screen.
struct LatestGroup {
    QString name;
    std::vector<std::int64_t> cardIds;
};

// One row of the latest-cards screen: a title row (name, no cards) or up to three cards.
struct LatestGroupRow {
    QString id;
    QString name;
    std::vector<CardPtr> cards;
};

// The card ids built into the program.
namespace builtin {
const std::vector<std::int64_t>& undroppableIds();
const std::vector<std::int64_t>& challengeRewardIds(); // repeats included
std::unordered_set<std::int64_t> challengeRewardIdSet();
const std::vector<std::int64_t>& unusedIds();
const std::vector<std::int64_t>& totsGroupIds();
const std::vector<std::int64_t>& initialDroppableInforms();
const std::vector<std::int64_t>& totsChampionsInforms();
} // namespace builtin

// The catalogue the game uses for the whole run: every card, the id map and the derived indices.
// Building it marks the undroppable, challenge-reward and ancient flags of every card.
class CardDao : public CardLookupProvider {
public:
    // Throws RuntimeError "Duplicate:<id>" for a repeated card id.
    CardDao(std::vector<CardPtr> cards, const std::unordered_set<std::int64_t>& challengeRewardIds,
            const std::vector<std::int64_t>& undroppableIds = builtin::undroppableIds(),
            const std::vector<std::int64_t>& initialInforms = builtin::initialDroppableInforms());

    CardPtr cardLookup(std::int64_t id) const override;
    const std::vector<CardPtr>& cards() const { return m_cards; }

    std::vector<CardPtr> findCards(std::optional<std::int64_t> nationId, std::optional<std::int64_t> overall,
                                   std::optional<CardType> type, std::optional<std::int64_t> leagueId,
                                   std::optional<std::int64_t> clubId, const std::optional<QString>& position,
                                   const std::unordered_set<std::int64_t>& excludedCardIds = {}) const;
    std::vector<CardPtr>
    findCardsExcludingPlayers(std::optional<std::int64_t> nationId, std::optional<std::int64_t> overall,
                              std::optional<CardType> type, std::optional<std::int64_t> leagueId,
                              std::optional<std::int64_t> clubId, const std::optional<QString>& position,
                              const std::unordered_set<std::int64_t>& excludedPlayerIds) const;
    std::vector<CardPtr> legendCards() const;
    std::vector<CardPtr> droppableCards() const;
    // Each player's last regular card, in catalogue order.
    std::vector<CardPtr> latestRegularCards() const;
    std::int64_t photoCardId(std::int64_t cardId) const;

    // Replaces the droppable informs; every id must be in the catalogue (the application stops
    // otherwise). Their players are appended to regularPlayersWithInform.
    void setDroppableInform(const std::vector<std::int64_t>& ids);
    // Downloaded cards: a known id updates the stored card in place, a new one is appended.
    void addCardOnTheFly(const std::vector<CardPtr>& cards);
    void prependLatestGroups(const std::vector<LatestGroup>& groups);
    std::vector<LatestGroupRow> makeLatestGroups() const;

    const std::unordered_map<std::int64_t, std::int64_t>& photoCardMap() const { return m_photoCardMap; }
    const std::vector<std::int64_t>& regularPlayersWithInform() const { return m_regularPlayersWithInform; }
    const std::unordered_map<std::int64_t, CardPtr>& cardIds() const { return m_cardIds; }
    const std::unordered_map<std::int64_t, CardPtr>& cardClubs() const { return m_cardClubs; }
    const std::unordered_map<std::int64_t, CardPtr>& lastRegularCards() const { return m_lastRegularCards; }
    const std::vector<std::int64_t>& droppableInforms() const { return m_droppableInforms; }
    bool isDroppableInform(std::int64_t id) const { return m_droppableInformSet.count(id) != 0; }
    const std::vector<LatestGroup>& latestGroupList() const { return m_latestGroupList; }

private:
    template <typename Excluded>
    std::vector<CardPtr> find(std::optional<std::int64_t> nationId, std::optional<std::int64_t> overall,
                              std::optional<CardType> type, std::optional<std::int64_t> leagueId,
                              std::optional<std::int64_t> clubId, const std::optional<QString>& position,
                              Excluded excluded) const;

    std::unordered_map<std::int64_t, std::int64_t> m_photoCardMap;
    std::vector<std::int64_t> m_regularPlayersWithInform;
    std::unordered_map<std::int64_t, CardPtr> m_cardIds;
    std::unordered_map<std::int64_t, CardPtr> m_cardClubs;
    std::unordered_map<std::int64_t, CardPtr> m_lastRegularCards;
    std::vector<CardPtr> m_cards;
    std::vector<std::int64_t> m_droppableInforms;
    std::unordered_set<std::int64_t> m_droppableInformSet;
    std::vector<LatestGroup> m_latestGroupList;
};

// The latest-cards rows of one group: a title row, then rows of up to three of its known cards.
std::vector<LatestGroupRow> makeLatestGroupRows(const QString& name, const std::vector<std::int64_t>& ids,
                                                const CardDao& dao);

} // namespace zorv::cards
