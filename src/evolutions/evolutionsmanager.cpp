/*
 * Holds the evolution groups by id and checks the built-in ones before they are used. The
 * constructor passes the built-in definitions to validateGroups, which runs shapeError on one
 * group after another and carries a single control sum through them all. A fault found there stops
 * the application, while addGroups stores its groups without these checks. campLevelMinutes then
 * derives a table of camp times from whatever the manager holds.
 */
#include "evolutions/evolutionsmanager.h"

#include "base/fatal.h"
#include "base/logging.h"

#include <QDebug>

#include <limits>
#include <set>

namespace zorv::evolutions {

namespace {
constexpr const char* kOverflow = "EvolutionsManager control sum overflow";
// Nothing on overflow, so that a sum that cannot be formed is a refusal like any other shape fault.
std::optional<std::int64_t> mulChecked(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) return std::nullopt;
    return result;
}
// False covers both an amount that could not be formed and a sum that overflowed. In the second
// case the built-in has already stored the wrapped value in the sum, so the caller must give the
// sum up.
bool addChecked(std::int64_t& sum, std::optional<std::int64_t> amount) {
    if (!amount || __builtin_add_overflow(sum, *amount, &sum)) return false;
    return true;
}
} // namespace

EvolutionsManager::EvolutionsManager() {
    items = validateGroups(buildEvolutionDefinitions());
}

// Gives null for an unknown id, which callers must test.
EvolutionGroupPtr EvolutionsManager::group(std::int64_t id) const {
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

void EvolutionsManager::addGroups(const std::vector<EvolutionGroupPtr>& groups) {
    for (const auto& g : groups)
        if (g) items[g->id] = g;
}

// Stops at the first fault, with the shares counted so far already in the sum. An empty
// requirements list passes and adds 0; only a missing one is a fault.
std::optional<std::string> EvolutionsManager::shapeError(const EvolutionGroup& group, std::int64_t& sum) {
    const std::string id = std::to_string(group.id);
    if (!group.requirements) return "EvolutionGroup without requirements, id " + id;
    if (!group.evolutionLevels) return "EvolutionGroup without evolutionLevels, id " + id;
    if (!addChecked(sum, mulChecked(7, static_cast<std::int64_t>(group.requirements->size()))))
        return std::string(kOverflow);
    std::int64_t number = 0;
    for (const auto& level : *group.evolutionLevels) {
        // Counted from 1, so the first level has weight too: levels with 2 and 3 objectives add 1
        // * 2 + 2 * 3 = 8.
        ++number;
        if (group.trainingCamp) {
            if (!level.minutes || *level.minutes < 1) return "trainingCamp evo bad minutes " + id;
            if (level.evolutionObjectives) return "trainingCamp shouldnt have evolutionObjectives! " + id;
        } else {
            // A missing objective list counts as 0 and is refused like an empty one.
            const auto count = level.evolutionObjectives ? level.evolutionObjectives->size() : 0;
            if (count < 1 || count > 3)
                return "Too many or too few (or null) evolutionObjectives in evolutionGroup id " + id;
            if (!addChecked(sum, mulChecked(number, static_cast<std::int64_t>(count))))
                return std::string(kOverflow);
        }
        if (!level.bonuses) continue;
        std::set<EvolutionBonusType> seen;
        for (const auto& bonus : *level.bonuses) {
            if (!addChecked(sum, mulChecked(bonus.points, rawValue(bonus.evolutionBonusType))))
                return std::string(kOverflow);
            // The insert reports whether the type was new, so the first repeat within a level ends
            // the check. The set is made anew for each level, and the same type may return in the
            // next.
            if (!seen.insert(bonus.evolutionBonusType).second)
                return "Duplicate EvolutionBonusType in evolutionGroup id " + id + " evolutionLevel " +
                       std::to_string(number);
        }
    }
    return std::nullopt;
}

EvolutionGroupMap EvolutionsManager::validateGroups(const std::vector<EvolutionGroupPtr>& groups,
                                                    std::int64_t* controlSum) {
    EvolutionGroupMap map;
    std::int64_t sum = 0;
    for (const auto& group : groups) {
        base::require(group != nullptr, "EvolutionsManager: empty group");
        // Tested here because emplace would silently keep the first group and drop the second.
        if (map.count(group->id)) base::fatalStop("Duplicate EvolutionGroup id in EvolutionsManager");
        if (const auto error = shapeError(*group, sum)) base::fatalStop(*error);
        map.emplace(group->id, group);
    }
    qCInfo(lc::evolutions).noquote() << "ControlSum: " + QString::number(sum);
    if (controlSum) *controlSum = sum;
    return map;
}

} // namespace zorv::evolutions

namespace zorv::evolutions {
// Position in the list is the level's index. A level without minutes is entered as 0 instead of
// being left out, so later levels do not shift; a camp group with no levels gets an empty list.
std::map<std::int64_t, std::vector<std::int64_t>> campLevelMinutes(const EvolutionsManager& manager) {
    std::map<std::int64_t, std::vector<std::int64_t>> table;
    for (const auto& [id, group] : manager.items) {
        if (!group->trainingCamp || !group->evolutionLevels) continue;
        auto& minutes = table[id];
        for (const auto& level : *group->evolutionLevels)
            minutes.push_back(level.minutes.value_or(0));
    }
    return table;
}
} // namespace zorv::evolutions
