#include "evolutions/evolutionsmanager.h"

#include "base/fatal.h"

#include <QDebug>

#include <limits>
#include <set>

namespace zorv::evolutions {

namespace {
void addChecked(std::int64_t& sum, std::int64_t amount) {
    if ((amount > 0 && sum > std::numeric_limits<std::int64_t>::max() - amount) ||
        (amount < 0 && sum < std::numeric_limits<std::int64_t>::min() - amount))
        base::fatalStop("EvolutionsManager control sum overflow");
    sum += amount;
}
std::int64_t mulChecked(std::int64_t a, std::int64_t b) {
    std::int64_t result = 0;
    if (__builtin_mul_overflow(a, b, &result)) base::fatalStop("EvolutionsManager control sum overflow");
    return result;
}
} // namespace

EvolutionsManager::EvolutionsManager() {
    items = validateGroups(buildEvolutionDefinitions());
}

EvolutionGroupPtr EvolutionsManager::group(std::int64_t id) const {
    const auto it = items.find(id);
    return it == items.end() ? nullptr : it->second;
}

void EvolutionsManager::addGroups(const std::vector<EvolutionGroupPtr>& groups) {
    for (const auto& g : groups)
        if (g) items[g->id] = g;
}

EvolutionGroupMap EvolutionsManager::validateGroups(const std::vector<EvolutionGroupPtr>& groups,
                                                    std::int64_t* controlSum) {
    EvolutionGroupMap map;
    std::int64_t sum = 0;
    for (const auto& group : groups) {
        base::require(group != nullptr, "EvolutionsManager: empty group");
        const std::string id = std::to_string(group->id);
        if (map.count(group->id)) base::fatalStop("Duplicate EvolutionGroup id in EvolutionsManager");
        base::require(group->requirements.has_value(), "EvolutionGroup without requirements, id " + id);
        base::require(group->evolutionLevels.has_value(), "EvolutionGroup without evolutionLevels, id " + id);
        addChecked(sum, mulChecked(7, static_cast<std::int64_t>(group->requirements->size())));
        std::int64_t number = 0;
        for (const auto& level : *group->evolutionLevels) {
            ++number;
            if (group->trainingCamp) {
                base::require(level.minutes && *level.minutes >= 1, "trainingCamp evo bad minutes " + id);
                base::require(!level.evolutionObjectives,
                              "trainingCamp shouldnt have evolutionObjectives! " + id);
            } else {
                const auto count = level.evolutionObjectives ? level.evolutionObjectives->size() : 0;
                base::require(count >= 1 && count <= 3,
                              "Too many or too few (or null) evolutionObjectives in evolutionGroup id " + id);
                addChecked(sum, mulChecked(number, static_cast<std::int64_t>(count)));
            }
            if (!level.bonuses) continue;
            std::set<EvolutionBonusType> seen;
            for (const auto& bonus : *level.bonuses) {
                addChecked(sum, mulChecked(bonus.points, rawValue(bonus.evolutionBonusType)));
                if (!seen.insert(bonus.evolutionBonusType).second)
                    base::fatalStop("Duplicate EvolutionBonusType in evolutionGroup id " + id +
                                    " evolutionLevel " + std::to_string(number));
            }
        }
        map.emplace(group->id, group);
    }
    qInfo().noquote() << "ControlSum: " + QString::number(sum);
    if (controlSum) *controlSum = sum;
    return map;
}

} // namespace zorv::evolutions
