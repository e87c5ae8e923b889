#pragma once

#include "evolutions/evolutionsmanager.h"
#include "packs/packevents.h"

#include <nlohmann/json.hpp>

namespace zorv::evolutions {

// Turns the "evos" list of a downloaded content package into groups. Everything is decoded,
// checked (the constructor checks of requirements and objectives and the catalogue's shape rules)
// and converted before anything is returned, so a faulty package is refused whole: it throws
// base::RuntimeError naming the first fault and never stops the game.
std::vector<EvolutionGroupPtr> makeEvolutionGroups(const nlohmann::json& evos);

// The content update's sink for evolutions: `check` converts without keeping anything, `add`
// converts again and enters the groups into the catalogue (replacing groups of the same id). Both
// refuse a faulty list with packs::ContentError.
class EvolutionsContentSink final : public packs::ContentEvolutionsSink {
public:
    explicit EvolutionsContentSink(EvolutionsManager& manager)
        : m_manager(manager) {}
    void check(const nlohmann::json& evolutionGroups) override;
    void add(const nlohmann::json& evolutionGroups) override;

private:
    EvolutionsManager& m_manager;
};

} // namespace zorv::evolutions
