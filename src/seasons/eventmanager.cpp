/*
 * Hands each posted record to its consumers in a fixed order: the season objectives, then the two
 * match hooks if it is a match, then at most one pro-player task. Everything is called directly
 * from post(), so it returns when the last consumer has.
 */
#include "seasons/eventmanager.h"

#include "evolutions/evolutiontypes.h"
#include "squad/squadbuilder.h"

#include <optional>

namespace zorv::seasons {

// evolutionEvent converts the mode by its number, so both lists must keep the same order. A value
// inserted before either of these two in one list alone stops the build; other values aren't
// compared, so change both lists together.
static_assert(static_cast<int>(evolutions::MatchType::TOURNAMENT) ==
                      static_cast<int>(MatchType::TOURNAMENT) &&
                  static_cast<int>(evolutions::MatchType::DRAFT_ONLINE) ==
                      static_cast<int>(MatchType::DRAFT_ONLINE),
              "the two match type lists share their order");

EventManager::EventManager(ObjectiveDispatcher& objectives, Hooks hooks)
    : m_objectives(objectives)
    , m_hooks(std::move(hooks)) {}

namespace {

// The pro-player task a record of this kind advances, if any.
std::optional<QString> proPlayerTaskOf(const GameEvent& event) {
    const auto code = [](const char* task) { return std::optional<QString>(QString::fromLatin1(task)); };
    if (std::holds_alternative<SeasonObjectivePackOpenEvent>(event)) return code("TASK11");
    if (std::holds_alternative<SBCFinishEvent>(event)) return code("TASK13");
    if (std::holds_alternative<WinDraftEvent>(event)) return code("TASK14");
    // Only a win (3 points) of a pack-and-play game or a ranked-draft match counts.
    if (const auto* game = std::get_if<PackAndPlayEvent>(&event); game && game->points == 3)
        return code("TASK12");
    if (const auto* match = std::get_if<DraftMasterMatchEvent>(&event); match && match->points == 3)
        return code("TASK15");
    return std::nullopt;
}

} // namespace

void EventManager::post(const GameEvent& event) {
    // Compiles only while every kind in GameEvent can bind to a SeasonObjectiveEvent reference.
    std::visit([this](const SeasonObjectiveEvent& record) { m_objectives.processObjectiveEvent(record); },
               event);
    if (const auto* match = std::get_if<SeasonObjectiveMatchEvent>(&event)) {
        if (m_hooks.checkProPlayerMatch) m_hooks.checkProPlayerMatch(*match);
        if (m_hooks.evolutionProgress) m_hooks.evolutionProgress(evolutionEvent(*match));
    }
    if (const auto task = proPlayerTaskOf(event); task && m_hooks.reportProPlayerTask)
        m_hooks.reportProPlayerTask(*task);
}

evolutions::EvolutionMatchEvent EventManager::evolutionEvent(const SeasonObjectiveMatchEvent& event) {
    evolutions::EvolutionMatchEvent out;
    // A field the record lacks leaves the default of the evolution event in place.
    if (event.matchType) out.matchType = static_cast<evolutions::MatchType>(*event.matchType);
    if (event.score) {
        out.goals1 = event.score->goals1;
        out.goals2 = event.score->goals2;
    }
    if (event.squadBuilder) {
        const auto& slots = event.squadBuilder->cards();
        // Stops at the starting slots, so later cards are left out. Empty slots are skipped, so an
        // index in starters isn't a slot number: with only slot 3 empty, the card of slot 4 lands
        // at index 3.
        for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i)
            if (slots[i]) out.starters.push_back({slots[i]->sbInventoryId(), slots[i]->sbCardId()});
    }
    return out;
}

} // namespace zorv::seasons
