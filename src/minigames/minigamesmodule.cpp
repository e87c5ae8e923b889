/*
 * Connects the mini-games to the running game's services. install fills a team catalogue and a
 * MiniGamesContext, registers both with the game's screens and returns the handle for that
 * registration. Most of the context is callbacks, through which finished games become season
 * events and achievement posts. They capture copies of the service members they use, not the game
 * argument itself.
 */
#include "minigames/minigamesmodule.h"

#include "base/random.h"
#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "minigames/common/minigamescontext.h"
#include "packs/cardservice.h"
#include "packs/packdao.h"
#include "quizzes/teamcatalogue.h"
#include "rewards/eventservice.h"
#include "rewards/rewardservicesof.h"
#include "seasons/eventmanager.h"
#include "services/gameservices.h"
#include "storage/gameenvironmentdata.h"

#include <memory>

namespace zorv::minigames {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    // The team guesser names teams from the game's catalogues.
    auto teams = std::make_shared<quizzes::TeamGuesserServices>();
    teams->nationDao = game.nations;
    teams->clubDao = game.clubs;
    entries.put(std::move(teams));
    // Starts from the stand-alone context, so what the game does not set (the system random
    // source, the scheduler, the payouts) stays as the games have it on their own.
    auto context = std::make_shared<MiniGamesContext>(MiniGamesContext::standAlone());
    // All assignments through c come before context is moved into entries, so what gets registered
    // is complete.
    auto& c = *context;
    c.cardDao = game.cards;
    c.rewards = rewards::rewardServicesOf(game);
    // Returns a reference to the game's own generator, so draws in the mini-games advance that
    // same sequence.
    c.random = [random = game.random]() -> base::Random& { return *random; };
    c.stateService = game.state;
    // The season event and the achievement have separate callbacks: this one posts the event,
    // onMemoryFinished below posts the achievement with the score.
    c.memoryFinished = [events = game.events](std::int64_t score) {
        events->post(seasons::MemoryFinishEvent(score));
    };
    c.duelFinished = [events = game.events](std::int64_t points) {
        events->post(seasons::DuelEvent(points));
    };
    c.packAndPlayFinished = [events = game.events](std::int64_t points) {
        events->post(seasons::PackAndPlayEvent(points));
    };
    c.packAndPlayWon = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::PACK_AND_PLAY_WON});
    };
    c.formations = game.formations;
    // Gives the caller its own Pack object instead of the one getPack returned; pack and play asks
    // again for the bot's side for this reason. A code without a pack gives null, which makes
    // PackAndPlayDao::newGame return its error text.
    c.packByCode = [packs = game.packs](const QString& code) -> packs::PackPtr {
        const packs::PackPtr pack = packs->getPack(code);
        return pack ? std::make_shared<packs::Pack>(*pack) : nullptr;
    };
    c.openPack = [club = game.club](const packs::Pack& pack) { return club->drawPack(pack); };
    c.packValue = [club = game.club](const std::vector<cards::CardInfo>& entries) {
        return club->computePackValue(entries);
    };
    c.playerName = [] { return cloud::GameKitHelper::localPlayerDisplayName(); };
    c.badgeId = [wallet = game.wallet] { return std::int64_t(wallet->badge()); };
    c.checkDuelAchievements = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::FUT_QUIZ});
    };
    c.onMemoryFinished = [achievements = game.achievements](std::int64_t score) {
        achievements->post({rewards::AchievementType::MEMORY_11, score});
    };
    c.on2048Finished = [achievements = game.achievements](std::int64_t tile) {
        achievements->post({rewards::AchievementType::TILE_2048, tile});
    };
    c.isPlayerIdentified = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    // Submits without asking whether the player is identified; PackAndPlayDao::finish checks
    // isPlayerIdentified before it calls this.
    c.reportScore = [](const QString& board, std::int64_t score) {
        cloud::GameKitHelper::shared().submitScore(board, score);
    };
    c.showLeaderboard = [](const QString& board) {
        // Without an identified player the request becomes an authentication prompt, and the board
        // name is not passed on.
        if (cloud::GameKitHelper::isLocalPlayerIdentified())
            cloud::PopupControllerMessage::leaderboardNotification(
                cloud::PopupControllerMessage::LeaderBoardGameCenter, board);
        else
            cloud::PopupControllerMessage::leaderboardNotification(
                cloud::PopupControllerMessage::PresentAuthentication, QString());
    };
    entries.put(std::move(context));
    // installed() is called on an rvalue, so entries counts as used up here and further put calls
    // belong above.
    return std::move(entries).installed();
}

} // namespace zorv::minigames
