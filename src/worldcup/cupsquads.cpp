/*
 * Picks squads from the card catalogue and presents them to the match engine. cardIds chooses the
 * cards a club enters with; squad later turns such a card list back into a built squad and wraps
 * it with the strength the cup asks for. Built squads are cached by card list and shared between
 * the wrappers, so a change to one would show in each match that uses it.
 */
#include "worldcup/cupsquads.h"

#include "squad/simulatorsquad.h"
#include "squad/squadbuilder.h"

#include <stdexcept>

namespace zorv::worldcup {

namespace {
// A built squad seen by the match engine at a fixed strength.
class CupSimulatorSquad : public squad::SimulatorSquad {
public:
    CupSimulatorSquad(std::shared_ptr<squad::SquadBuilder> builder, int overall)
        : m_builder(std::move(builder))
        , m_overall(overall) {}
    int overall() const override { return m_overall; }
    // A slot beyond the squad and an empty slot both end in std::out_of_range, the first thrown by
    // at().
    const cards::SBCard& card(int slot) const override {
        const auto& c = m_builder->cards().at(static_cast<size_t>(slot));
        if (!c) throw std::out_of_range("No card in cup squad slot " + std::to_string(slot));
        return *c;
    }
    std::int64_t shooting(int slot) const override { return card(slot).sbStat(cards::Stat::Shooting); }
    QString positionName(int slot) const override { return m_builder->formation()->positionName(slot); }

private:
    std::shared_ptr<squad::SquadBuilder> m_builder;
    int m_overall;
};

std::string idList(const std::vector<std::int64_t>& ids) {
    std::string text;
    for (const auto id : ids)
        text += (text.empty() ? "" : ",") + std::to_string(id);
    return text;
}
} // namespace

std::vector<std::int64_t> CatalogueSquadGenerator::cardIds(std::int64_t teamId) const {
    const squad::ClubSquadFinder finder(m_lookup);
    auto squads = finder.bestClubSquads(m_catalogue, m_formations, teamId, true);
    // A club whose cards give no squad with a bench is tried again without one before it is turned
    // down.
    if (squads.empty()) squads = finder.bestClubSquads(m_catalogue, m_formations, teamId, false);
    if (squads.empty()) throw std::runtime_error("empty squad for: " + std::to_string(teamId));
    std::vector<std::int64_t> ids;
    for (const auto& c : squads.front()->cards())
        if (c) ids.push_back(c->sbCardId());
    return ids;
}

std::shared_ptr<const squad::SimulatorSquad> CatalogueSquadGenerator::squad(const WCTeam& team,
                                                                            int overall) const {
    // operator[] adds a null entry for a new list, which marks it as not built yet. The key is the
    // ordered list, so the same cards in another order are built again.
    auto& builder = m_bestSquads[team.players];
    if (!builder) {
        std::vector<cards::CardPtr> cards;
        for (const auto id : team.players)
            if (auto c = m_lookup.cardLookup(id)) cards.push_back(std::move(c));
        const squad::ClubSquadFinder finder(m_lookup);
        auto best = finder.bestSquad(cards, m_formations, false);
        if (!best || !best->startersComplete()) {
            // `builder` refers into this entry and must not be touched once it is erased.
            m_bestSquads.erase(team.players);
            throw std::runtime_error("empty squad for: " + idList(team.players));
        }
        builder = std::move(best);
    }
    // The wrapper is new for each call, so one built squad can serve at 80 and later at 85 without
    // a rebuild.
    return std::make_shared<CupSimulatorSquad>(builder, overall);
}

} // namespace zorv::worldcup
