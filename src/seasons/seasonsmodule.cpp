/*
 * Connects the seasons code to the running game in two passes. install() builds the season screen
 * store with the hooks that pay claims and points the objective dispatcher at the toasts. link()
 * then routes finished matches and draft results to the event hub and the achievements. Both
 * collect their changes in a ScreenEntries and return its handle, which the caller must hold for
 * as long as the wiring should last. link() finds the match and draft contexts among the screens,
 * so these must be registered before it runs.
 */
#include "seasons/seasonsmodule.h"

#include "base/screenentries.h"
#include "cards/carddao.h"
#include "draft/draftcontext.h"
#include "draft/draftevents.h"
#include "matchview/matchviewcontext.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "rewards/eventservice.h"
#include "rewards/rewardservicesof.h"
#include "seasons/eventmanager.h"
#include "seasons/objectivedispatch.h"
#include "seasons/qml/objectivetoasts.h"
#include "seasons/views/seasonrewardpayer.h"
#include "seasons/views/seasonscreenstore.h"
#include "services/gameservices.h"
#include "storage/gameenvironmentdata.h"
#include "ui/ontheflyobservable.h"

#include <memory>

namespace zorv::seasons {

namespace {

// Forwards draft reports: matches go to the hub, challenges to the achievements and wins to both.
// It holds plain references, so both targets must outlive it.
class DraftEvents : public draft::DraftEventsSink {
public:
    DraftEvents(EventManager& hub, rewards::EventService& achievements)
        : m_hub(hub)
        , m_achievements(achievements) {}
    void draftMatchPlayed(const squad::SquadBuilder& squad, match::MatchType type,
                          const match::MatchSimulationResult& result) override {
        m_hub.post(SeasonObjectiveMatchEvent(squad, type, result));
    }
    void draftWon(bool withBot) override {
        m_achievements.post({rewards::AchievementType::WIN_DRAFT});
        m_hub.post(WinDraftEvent(withBot));
    }
    void draftFinished(int) override {}
    void draftChallengeCompleted(int, int) override {
        m_achievements.post({rewards::AchievementType::DRAFT_CHALLENGE});
    }

private:
    EventManager& m_hub;
    rewards::EventService& m_achievements;
};

} // namespace

// The hooks capture the service pointers, not game itself, so they do not depend on that object
// after the call. The services must still exist when a claim pays.
base::Installed install(const services::GameServices& game) {
    // Season claims pay into the stored packs, the club and the balance.
    SeasonRewardPayer::Hooks pay{[packs = game.storedPacks](const QString& code) { packs->addPack(code); },
                                 [club = game.club](qint64 cardId) { club->addCardById(cardId, true); },
                                 [wallet = game.wallet](qint64 coins) { wallet->addCoins(coins); },
                                 [achievements = game.achievements] {
                                     // Achievements are optional: without them this hook does
                                     // nothing.
                                     if (achievements)
                                         achievements->post({rewards::AchievementType::SEASON_FINISHED});
                                 }};
    auto store = makeSeasonScreenStore(
        *game.wallet, std::move(pay),
        [cards = game.cards](qint64 cardId) { return cards->cardIds().count(cardId) > 0; },
        game.seasonCalendar);
    // Has to happen before put(), which takes the store pointer away from this function.
    store->rewards = rewards::rewardServicesOf(game);
    // The handle keeps the store the screens find for as long as it lives.
    base::ScreenEntries entries(game.screens);
    entries.put(std::move(store));
    // The objective toasts go to the app's toast queue from the game's dispatcher.
    OnTheFlyObjectiveToasts* toasts =
        game.toasts ? entries.keep(std::make_shared<OnTheFlyObjectiveToasts>(*game.toasts)) : nullptr;
    if (ObjectiveDispatcher* objectives = game.objectives) {
        objectives->setToasts(toasts);
        // The dispatcher holds a raw pointer to toasts that the handle keeps alive, so it must be
        // cleared on undo or it would dangle.
        entries.onUndo([objectives] { objectives->setToasts(nullptr); });
    }
    return std::move(entries).installed();
}

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    EventManager* const hub = game.events;
    // Without a hub nothing is wired, not even the draft's achievement reports, and the handle is
    // empty.
    if (!hub) return {};
    if (auto* matches = game.screens->find<matchview::MatchViewContext>())
        entries.fill(matches->matchPlayed, [hub](const squad::SquadBuilder& squad, match::MatchType type,
                                                 const match::MatchSimulationResult& result) {
            hub->post(SeasonObjectiveMatchEvent(squad, type, result));
        });
    auto* draft = game.screens->find<draft::DraftContext>();
    // DraftEvents needs a reference to the achievements, so it is made only when they exist.
    if (draft && game.achievements)
        // The handle keeps the sink alive while the draft may reach it.
        entries.fill(draft->events, entries.keep(std::make_shared<DraftEvents>(*hub, *game.achievements)));
    return std::move(entries).installed();
}

} // namespace zorv::seasons
