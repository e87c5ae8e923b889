#pragma once

#include "evolutions/evolutiontypes.h"

#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace zorv::evolutions {

using EvolutionGroupMap = std::unordered_map<std::int64_t, EvolutionGroupPtr>;

// Every evolution definition of the game by group id: the built-in catalogue, checked at
// construction, plus the downloaded groups added later.
class EvolutionsManager {
public:
    // Builds and validates the built-in catalogue; a broken definition stops the application.
    EvolutionsManager();

    const EvolutionGroupMap& allGroups() const { return items; }
    EvolutionGroupPtr group(std::int64_t id) const;
    // Stores each group under its id in list order, replacing one of the same id. Unchecked: the
    // callers convert and check downloaded groups first.
    void addGroups(const std::vector<EvolutionGroupPtr>& groups);

    // Checks the shape of every group (unique ids; 1..3 objectives per regular level; minutes and no
    // objective list per camp level; no bonus type twice in a level), logs "ControlSum: <sum>" and
    // returns the groups by id. `controlSum` receives the sum when given.
    static EvolutionGroupMap validateGroups(const std::vector<EvolutionGroupPtr>& groups,
                                            std::int64_t* controlSum = nullptr);

    // The first shape fault of one group (the rules of validateGroups), adding its share to `sum`.
    static std::optional<std::string> shapeError(const EvolutionGroup& group, std::int64_t& sum);

    EvolutionGroupMap items;
};

// The built-in groups in builder order (251..247, 919..901, 246..1).
std::vector<EvolutionGroupPtr> buildEvolutionDefinitions();

} // namespace zorv::evolutions

namespace zorv::evolutions {
// The minutes of every level of every camp group, by group id: the table the camp server times.
std::map<std::int64_t, std::vector<std::int64_t>> campLevelMinutes(const EvolutionsManager& manager);
} // namespace zorv::evolutions
