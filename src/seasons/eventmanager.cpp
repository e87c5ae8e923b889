#include "seasons/eventmanager.h"

#include "evolutions/evolutiontypes.h"
#include "squad/squadbuilder.h"

namespace zorv::seasons {

static_assert(static_cast<int>(evolutions::MatchType::TOURNAMENT) ==
                      static_cast<int>(MatchType::TOURNAMENT) &&
                  static_cast<int>(evolutions::MatchType::DRAFT_ONLINE) ==
                      static_cast<int>(MatchType::DRAFT_ONLINE),
              "the two match type lists share their order");

EventManager::EventManager(ObjectiveDispatcher& objectives, Hooks hooks)
    : m_objectives(objectives)
    , m_hooks(std::move(hooks)) {}

void EventManager::task(const char* code) {
    if (m_hooks.reportProPlayerTask) m_hooks.reportProPlayerTask(QString::fromLatin1(code));
}

void EventManager::matchFinished(const squad::SquadBuilder& squadBuilder, MatchType matchType,
                                 const match::MatchSimulationResult& score) {
    postMatchEvent(squadBuilder, matchType, score);
}

void EventManager::postMatchEvent(const squad::SquadBuilder& squadBuilder, MatchType matchType,
                                  const match::MatchSimulationResult& score) {
    SeasonObjectiveMatchEvent event;
    event.squadBuilder = &squadBuilder;
    event.matchType = matchType;
    event.score = &score;
    m_objectives.processObjectiveEvent(event);
    if (m_hooks.checkProPlayerMatch) m_hooks.checkProPlayerMatch(event);
    if (m_hooks.evolutionProgress) m_hooks.evolutionProgress(evolutionEvent(event));
}

void EventManager::tournamentFinished(std::int64_t winningMatches) {
    SeasonObjectiveTournamentFinishEvent event;
    event.winningMatches = winningMatches;
    m_objectives.processObjectiveEvent(event);
}

void EventManager::tradeFinished(bool completed) {
    SeasonObjectiveTradeEvent event;
    event.completed = completed;
    m_objectives.processObjectiveEvent(event);
}

void EventManager::memoryFinished(std::int64_t score) {
    MemoryFinishEvent event;
    event.score = score;
    m_objectives.processObjectiveEvent(event);
}

void EventManager::packOpened(const packs::PackInfo& packInfo) {
    SeasonObjectivePackOpenEvent event;
    event.packInfo = &packInfo;
    m_objectives.processObjectiveEvent(event);
    task("TASK11");
}

void EventManager::sbcFinished(const sbc::SquadBuilderChallange& sbcChallenge) {
    SBCFinishEvent event;
    event.sbcChallenge = &sbcChallenge;
    m_objectives.processObjectiveEvent(event);
    task("TASK13");
}

void EventManager::buyFinished(const QVariant& item) {
    BuyFinishEvent event;
    event.item = item;
    m_objectives.processObjectiveEvent(event);
}

void EventManager::draftWon(bool withBot) {
    WinDraftEvent event;
    event.withBot = withBot;
    m_objectives.processObjectiveEvent(event);
    task("TASK14");
}

void EventManager::packAndPlayFinished(std::int64_t points) {
    PackAndPlayEvent event;
    event.points = points;
    m_objectives.processObjectiveEvent(event);
    if (points == 3) task("TASK12");
}

void EventManager::duelFinished(std::int64_t points) {
    DuelEvent event;
    event.points = points;
    m_objectives.processObjectiveEvent(event);
}

void EventManager::draftMasterMatchFinished(std::int64_t points) {
    DraftMasterMatchEvent event;
    event.points = points;
    m_objectives.processObjectiveEvent(event);
    if (points == 3) task("TASK15");
}

evolutions::EvolutionMatchEvent EventManager::evolutionEvent(const SeasonObjectiveMatchEvent& event) {
    evolutions::EvolutionMatchEvent out;
    if (event.matchType) out.matchType = static_cast<evolutions::MatchType>(*event.matchType);
    if (event.score) {
        out.goals1 = event.score->goals1;
        out.goals2 = event.score->goals2;
    }
    if (event.squadBuilder) {
        const auto& slots = event.squadBuilder->cards();
        for (int i = 0; i < squad::SquadBuilder::kStartingSlots; ++i)
            if (slots[i]) out.starters.push_back({slots[i]->sbInventoryId(), slots[i]->sbCardId()});
    }
    return out;
}

} // namespace zorv::seasons
