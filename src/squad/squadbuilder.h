#pragma once

#include "squad/formation.h"
#include "squad/managers.h"
#include "squad/sbcardimpl.h"

#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::squad {

class SquadBuilder;

// What a squad calls after each saved edit.
class SquadPersistor {
public:
    virtual ~SquadPersistor() = default;
    virtual void save(const SquadBuilder& squad) = 0;
};

// Saves nothing: the persistor of squads that live only in memory.
class EmptySquadPersistor : public SquadPersistor {
public:
    void save(const SquadBuilder&) override {}
};

// One group of the chemistry dialog: the starters (and manager) sharing a nation, league or club.
struct ChemistryRow {
    enum class Type { CHEMISTRY_NATION, CHEMISTRY_LEAGUE, CHEMISTRY_CLUB };
    Type chemistryRowType = Type::CHEMISTRY_NATION;
    std::int64_t teamId = 0;
    int count = 0;

    static constexpr std::array<int, 3> playerDiamondsClub = {2, 2, 3};
    static constexpr std::array<int, 3> playerDiamondsLeague = {3, 2, 3};
    static constexpr std::array<int, 3> playerDiamondsNation = {2, 3, 3};

    const std::array<int, 3>& steps() const;
    // 0 below the first threshold, then one point per threshold reached, at most 3.
    int points() const;
    bool operator==(const ChemistryRow&) const = default;
};

// Points a row of this kind gives at this count.
int chemistryPoints(ChemistryRow::Type type, int count);

// Whole stars and a half star for a team rating.
struct Stars {
    int stars = 1;
    bool half = false;
    bool operator==(const Stars&) const = default;
};
Stars starsForRating(int rating);

using SquadSlots = std::array<SBCardImplPtr, 23>;

// The squad of every game mode: a formation, 23 card slots (0-10 starters on the formation's
// positions 0-10, 11-17 substitutes, 18-22 reserves) and an optional manager. A player stands in
// one slot only (unless in free mode). Every edit but the two unsaved ones calls the persistor
// once, after the whole change. Ratings and chemistry are computed from the slots on each call.
class SquadBuilder : public QObject {
    Q_OBJECT

public:
    static constexpr int kStartingSlots = 11;
    static constexpr int kBenchSlots = 12;
    static constexpr int kSubstituteSlots = 7;
    static constexpr int kTotalSlots = kStartingSlots + kBenchSlots;
    static constexpr int kGoalkeeperSlot = 10;

    SquadBuilder(SBFormationPtr formation, bool useBench,
                 std::shared_ptr<SquadPersistor> persistor = nullptr);

    // A squad with bench and no persistor, for a draft.
    static std::shared_ptr<SquadBuilder> makeDraftSquad(SBFormationPtr formation);
    // A draft squad saved under `code` with catalogue card ids.
    static std::shared_ptr<SquadBuilder> makeSavedDraftSquad(SBFormationPtr formation, const QString& code);
    // A squad with bench and no persistor; id 0 and unknown ids leave their slot empty.
    static std::shared_ptr<SquadBuilder> makeFromCardIds(SBFormationPtr formation,
                                                         const std::vector<std::int64_t>& cardIds,
                                                         const cards::CardLookupProvider& cardDao);
    // A squad of this squad's eleven on the same formation, without bench or persistor. The cards
    // are copies, so a change of the copy's formation never moves this squad's cards. Every starter
    // slot must be filled.
    std::shared_ptr<SquadBuilder> copyStartingEleven() const;

    // Published state.
    const SBFormationPtr& formation() const { return m_formation; }
    const SquadSlots& cards() const { return m_cards; }
    void setCards(const SquadSlots& cards);
    const SBManagerPtr& manager() const { return m_manager; }
    bool managerShown() const { return m_managerShown; }
    void setManagerShown(bool shown);
    const std::map<std::int64_t, int>& masks() const { return m_masks; }
    const std::map<std::int64_t, int>& stamina() const { return m_stamina; }
    int chosenIndex() const { return m_chosenIndex; }
    void setChosenIndex(int index);

    bool useBench() const { return m_useBench; }
    bool freeMode() const { return m_freeMode; }
    bool forDraft() const { return m_forDraft; }
    bool formationFixed() const { return m_formationFixed; }
    void setFormationFixed(bool fixed) { m_formationFixed = fixed; }
    bool withBenchPenalty() const { return m_withBenchPenalty; }
    const std::shared_ptr<SquadPersistor>& squadPersistor() const { return m_squadPersistor; }

    void setSquadPersistor(std::shared_ptr<SquadPersistor> persistor);
    void setWithBenchPenalty(bool flag) { m_withBenchPenalty = flag; }
    void setMasks(const std::map<std::int64_t, int>& masks);
    void replaceMasks(const std::map<std::int64_t, int>& masks);
    void setStamina(const std::map<std::int64_t, int>& stamina);
    void setFreeMode(bool flag) { m_freeMode = flag; }
    void setForDraft(bool flag) { m_forDraft = flag; }

    // Position groups.
    static bool isDefender(const QString& position);
    static bool isMidfielder(const QString& position);
    static bool isAttacker(const QString& position);
    static bool isWinger(const QString& position);
    // Index in "GK", "RB", "CB", "LB", "CDM", "CM", "CAM", "RM", "LM", "RW", "LW", "ST"; -1 when absent.
    static int positionOrderIndex(const QString& position);
    static const QStringList& positionOrder();

    // Editing. Slot indices outside 0..22 stop the application.
    // False (and nothing changed) when another slot holds the same player, unless in free mode.
    bool setCard(int slot, const cards::Card& card);
    bool setCard(int slot, const SBCardImplPtr& card);
    bool setCard(int slot, const cards::SBCard& card);
    // The squad card slot i would hold: the same object for a squad card, else a copy; a starter
    // slot gives it the slot's position when it can play it.
    SBCardImplPtr makeSlotCard(int slot, const SBCardImplPtr& card) const;
    SBCardImplPtr makeSlotCard(int slot, const cards::SBCard& card) const;
    // The duplicate test (also in free mode), then the card is placed; nothing is saved.
    bool placeCardUnsaved(int slot, const SBCardImplPtr& card);
    void setOrRemoveCard(int slot, const SBCardImplPtr& card);
    void swapCards(int a, int b);
    void clear();
    void removeCard(int slot);
    void removeCardUnsaved(int slot);
    void setManager(SBManagerPtr manager);
    const SBManagerPtr& getManager() const { return m_manager; }
    void changeFormation(SBFormationPtr formation);

    // One slot.
    bool isInPosition(int slot) const;
    std::optional<QString> positionOfCard(int slot) const;
    std::optional<std::int64_t> nationIdOfCard(int slot) const;
    std::int64_t overallOfCard(int slot) const;
    QString clubCodeOfCard(int slot) const;
    QString leagueCodeOfCard(int slot) const;
    QString nameOfCard(int slot) const;
    bool hasCardAt(int slot) const { return cardAt(slot) != nullptr; }
    std::optional<cards::CardType> cardTypeAt(int slot) const;
    const SBCardImplPtr& cardAt(int slot) const;
    int staminaOfCard(int slot) const;
    std::optional<int> maskOfCard(int slot) const;
    std::int64_t pacOfCard(int slot) const;
    std::int64_t shoOfCard(int slot) const;
    std::int64_t pasOfCard(int slot) const;
    std::int64_t driOfCard(int slot) const;
    std::int64_t defOfCard(int slot) const;
    std::int64_t phyOfCard(int slot) const;
    bool chosenCardCanPlay(int slot) const;

    // The squad.
    bool hasEmptyStarterSlot() const;
    bool startersComplete() const;
    bool startersEmpty() const;
    bool isFull() const;
    std::vector<SBCardImplPtr> filledCards() const;
    std::vector<std::int64_t> startingInventoryIds() const;
    // For squads of owned cards only: a catalogue card in any slot stops the application.
    std::vector<std::int64_t> allInventoryIds() const;
    bool containsInventoryCard(std::int64_t inventoryId, std::int64_t cardId) const;
    bool hasProPlayer() const;
    bool allMale() const;
    std::set<std::int64_t> playerIds() const;
    std::vector<std::int64_t> cardIds() const;
    std::vector<std::int64_t> startingCardIds() const;
    std::vector<std::optional<QString>> startingPositions() const;
    SBCardImplPtr cardWithId(std::int64_t cardId) const;
    SBCardImplPtr cardById(std::int64_t cardId) const { return cardWithId(cardId); }

    // Ratings and chemistry.
    int rating() const { return m_forDraft ? teamRatingWithBench() : teamRating(); }
    int teamRating() const;
    int teamRatingWithBench() const;
    int benchPenalty() const;
    int playerChemistry(int slot) const;
    int teamChemistry() const;
    int overallWithChemistry() const { return teamChemistry() + rating(); }
    // The chemistry of the eleven starter slots at once (0 for empty or out-of-position slots).
    std::array<int, 11> startersChemistry() const;
    std::vector<ChemistryRow> chemistryRows() const;
    // For each starter slot i whose card id is listed, 11 - i, in slot order. All eleven starter
    // slots must be filled.
    std::vector<int> positionWeightsForCardIds(const std::vector<std::int64_t>& ids) const;
    // The outfield average of one face value; listed excluded ids add nothing, half ids half.
    float teamAttributeAverage(cards::Stat stat, const std::vector<std::int64_t>& excludedCardIds,
                               const std::vector<std::int64_t>& halfCardIds) const;
    float teamPace(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Pace, ex, half);
    }
    float teamShooting(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Shooting, ex, half);
    }
    float teamPassing(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Passing, ex, half);
    }
    float teamDribbling(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Dribbling, ex, half);
    }
    float teamDefending(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Defending, ex, half);
    }
    float teamPhysical(const std::vector<std::int64_t>& ex, const std::vector<std::int64_t>& half) const {
        return teamAttributeAverage(cards::Stat::Physical, ex, half);
    }

Q_SIGNALS:
    void formationChanged();
    void cardsChanged();
    void managerChanged();
    void managerShownChanged();
    void masksChanged();
    void staminaChanged();
    void chosenIndexChanged();

private:
    static void checkSlot(int slot);
    bool holdsPlayerElsewhere(int slot, std::int64_t playerId) const;
    bool putCard(int slot, SBCardImplPtr card);
    void save();

    bool m_useBench;
    SBFormationPtr m_formation;
    bool m_freeMode = false;
    SquadSlots m_cards;
    SBManagerPtr m_manager;
    bool m_forDraft = false;
    bool m_formationFixed = false;
    bool m_withBenchPenalty = false;
    bool m_managerShown = false;
    std::shared_ptr<SquadPersistor> m_squadPersistor;
    std::map<std::int64_t, int> m_masks;
    std::map<std::int64_t, int> m_stamina;
    int m_chosenIndex = -1;
};

using SquadBuilderPtr = std::shared_ptr<SquadBuilder>;

} // namespace zorv::squad
