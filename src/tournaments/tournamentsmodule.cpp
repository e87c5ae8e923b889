/*
 * Connects the tournament screens to the game's services by filling one TournamentsContext with
 * callbacks and putting it into the screens' entries. Each callback captures by value the one
 * service it uses, never the GameServices reference, which need not last beyond the call. One
 * cloud access serves the online runs; it is shared with the callbacks and the undo step, so it
 * can outlive the installation and has to be detached when that is undone.
 */
#include "tournaments/tournamentsmodule.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenentries.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "packs/additionalpackservice.h"
#include "rewards/eventservice.h"
#include "rewards/rewardservicesof.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "squad/formation.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentscontext.h"

#include <QCoreApplication>

#include <memory>

namespace zorv::tournaments {

base::Installed install(const services::GameServices& game) {
    const TournamentDao* kinds = game.tournamentKinds;
    auto context = std::make_shared<TournamentsContext>();
    auto cloudAccess = std::make_shared<FirebaseTournamentDao>();
    auto& c = *context;
    // A bare pointer: the copies of cloudAccess held by reportRound and by the undo step keep the
    // object alive.
    c.cloud = cloudAccess.get();
    // An unknown id and a nation without a name both give an empty text.
    c.nationName = [nations = game.nations](std::int64_t id) {
        const auto nation = nations->findById(id);
        return nation && nation->name ? base::Localization::text(*nation->name) : QString();
    };
    c.random = [random = game.random](std::int64_t bound) {
        return static_cast<std::int64_t>(random->nextInt(bound));
    };
    // The online runs: prizes through the ledger (the run's default), reports to the objectives
    // and the achievements.
    auto& cloud = *cloudAccess;
    cloud.setCatalogue(kinds);
    cloud.setAppVersion(
        packs::AdditionalPackService::appVersionNumber(QCoreApplication::applicationVersion()));
    // Without a club table no club id passes the check.
    cloud.setClubCheck(
        [clubs = game.clubs](std::int64_t id) { return clubs && clubs->findById(id) != nullptr; });
    c.catalogue = kinds;
    c.setTrophyCounter = [achievements = game.achievements](std::int64_t n) {
        achievements->post({rewards::AchievementType::TROPHIES, n});
    };
    c.run.rewards = rewards::rewardServicesOf(game);
    // Holds a share of the access, so a run copied out of the context can still report a round.
    c.run.reportRound = [cloud = cloudAccess](const ActiveTournament& t, int round) {
        cloud->increaseTournamentRound(t, round);
    };
    c.run.tournamentFinished = [events = game.events](std::int64_t winningMatches) {
        events->post(seasons::SeasonObjectiveTournamentFinishEvent(winningMatches));
    };
    c.run.matchPlayed = [events = game.events](const squad::SquadBuilder& squad,
                                               const match::MatchSimulationResult& result) {
        events->post(seasons::SeasonObjectiveMatchEvent(squad, match::MatchType::TOURNAMENT, result));
    };
    c.run.tournamentWon = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::WIN_TOURNAMENT});
    };
    c.run.knownCard = [cards = game.cards](std::int64_t id) { return cards->cardIds().count(id) > 0; };
    c.run.knownFormation = [formations = game.formations](const QString& name) {
        return formations->find(name) != nullptr;
    };
    base::ScreenEntries entries(game.screens);
    // A run a screen still holds may report through the access: it keeps nothing of this graph.
    entries.onUndo([cloudAccess] {
        // Both lead into the game's services and must go before those do; the version set above
        // stays.
        cloudAccess->setClubCheck({});
        cloudAccess->setCatalogue(nullptr);
    });
    // Handed over only now, with the slots above filled, because the local pointer is empty
    // afterwards.
    entries.put(std::move(context));
    return std::move(entries).installed();
}

} // namespace zorv::tournaments
