#pragma once

#include "squad/squadbuilder.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::cards {
class CardLookupProvider;
}

namespace zorv::squad {

// One row of the table "Squads".
class InventorySquad {
public:
    std::optional<std::int64_t> id;
    QString code;
    QString name;
    QString formation;
    std::vector<std::int64_t> cards; // 23 ids in slot order; 0 empty, -1 the pro-player card
    std::optional<std::int64_t> managerId;
};

using InventorySquadPtr = std::shared_ptr<InventorySquad>;

// The lists of the "dbNum" column.
enum SquadList : int {
    kModeSquads = 0, // written by the persistor of a mode's squad
    kClubNamedSquads = 3,
    kConceptNamedSquads = 4,
};

// The owner of the table "Squads": every operation opens its own connection.
class SquadInventoryDao {
public:
    // Replaces the row of `code` (delete and insert in one transaction) and returns the new row
    // id. `cards` holds 11 ids (the bench is written as 0) or at least 23.
    static std::int64_t insertSquad(const QString& code, const QString& formation,
                                    const std::vector<std::int64_t>& cards, std::int64_t managerId, int dbNum,
                                    const QString& name);
    static InventorySquadPtr findSquad(const QString& code);
    // Newest first.
    static std::vector<InventorySquadPtr> listSquads(int dbNum);
    static void deleteSquad(const QString& code);
};

// Where a stored squad's ids are looked up.
struct SquadCardSources {
    const FormationDao* formations = nullptr;
    const cards::CardLookupProvider* catalogue = nullptr;
    // The owned card of an inventory id, or null when it is no longer owned.
    std::function<std::shared_ptr<const cards::SBCard>(std::int64_t inventoryId)> ownedCard;
    // The player's pro-player card (inventory id -1), or null when there is none.
    std::function<std::shared_ptr<const cards::SBCard>()> proPlayerCard;
    // Told of every save of the player's main squad ("friendly") loaded over these sources; the
    // achievements count its rating.
    std::function<void(const SquadBuilder&)> mainSquadSaved;
};

// Rewrites a squad's row after each edit.
class SquadPersistorImpl : public SquadPersistor {
public:
    // `mainSquadSaved`: told of every save when `code` is the main squad's ("friendly").
    SquadPersistorImpl(QString code, bool useInventoryId,
                       std::function<void(const SquadBuilder&)> mainSquadSaved = {})
        : m_code(std::move(code))
        , m_useInventoryId(useInventoryId)
        , m_mainSquadSaved(std::move(mainSquadSaved)) {}

    const QString& code() const { return m_code; }
    bool useInventoryId() const { return m_useInventoryId; }

    void save(const SquadBuilder& squad) override;

    // The squad stored under `code`, or an empty squad on "3-4-3" when none is stored; either
    // way bound to a persistor of the same code. A stored formation the catalogue no longer knows
    // loads on "3-4-3" (logged). Loading writes nothing.
    static std::shared_ptr<SquadBuilder> loadSavedSquad(const QString& code, bool useBench, bool forDraft,
                                                        bool useInventoryId, const SquadCardSources& sources);

private:
    QString m_code;
    bool m_useInventoryId;
    std::function<void(const SquadBuilder&)> m_mainSquadSaved;
};

// Fills an empty squad from a stored row, slot by slot, by the ordinary placing rules (a second
// card of a player already placed is refused). Ids no longer found leave their slot empty.
void fillFromSaved(SquadBuilder& squad, const InventorySquad& saved, bool useInventoryId,
                   const SquadCardSources& sources);

// The squads saved by name from the squad screens (club squads by inventory id, conceptSquad squads
// by card id): the eleven starters, no bench, no manager.
class NamedSquads {
public:
    // Returns the new row's code.
    static QString save(const SquadBuilder& squad, const QString& name, bool conceptSquad);
    static std::vector<InventorySquadPtr> list(bool conceptSquad);
    static void remove(const InventorySquad& saved);
    // Replaces the squad by a named one: all slots and the manager emptied, its formation (a
    // missing one keeps the squad's), then its eleven; saved once through the squad's persistor.
    static void load(SquadBuilder& squad, const InventorySquad& saved, bool conceptSquad,
                     const SquadCardSources& sources);
};

} // namespace zorv::squad
