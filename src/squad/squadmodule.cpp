#include "squad/squadmodule.h"

#include "base/screenentries.h"
#include "cloud/gamekithelper.h"
#include "packs/cardservice.h"
#include "packs/inventorycard.h"
#include "rewards/eventservice.h"
#include "squad/squadbuilder.h"
#include "squad/squadcontext.h"

#include <memory>

namespace zorv::squad {

namespace {

// The formations, the catalogue and the player's club, as the squad screens borrow them.
SquadContext squadOf(const services::GameServices& game) {
    SquadContext c;
    c.formations = game.formations;
    c.cardDao = game.cards;
    // The achievements count the rating of every save of the player's main squad.
    c.mainSquadSaved = [achievements = game.achievements](const SquadBuilder& squad) {
        if (achievements) achievements->post({rewards::AchievementType::SQUAD_RATING, squad.rating()});
    };
    c.ownedCards = [club = game.club] {
        std::vector<std::shared_ptr<const cards::SBCard>> owned;
        for (const auto& card : club->listInventoryCards())
            owned.push_back(card);
        return owned;
    };
    c.ownedCard = [club = game.club](std::int64_t inventoryId) -> std::shared_ptr<const cards::SBCard> {
        const auto& cards = club->myCards();
        const auto it = cards.find(inventoryId);
        return it == cards.end() ? nullptr : packs::ownedCopy(it->second);
    };
    // Playing the squad online and posting its score need the game service's sign-in.
    c.isAuthenticated = [] { return cloud::GameKitHelper::isLocalPlayerIdentified(); };
    c.reportScore = [](const QString& leaderboard, int score, std::function<void()> reported) {
        cloud::GameKitHelper::shared().submitScore(leaderboard, score, [reported](bool) {
            if (reported) reported();
        });
    };
    c.showLeaderboard = [](const QString& leaderboard) {
        cloud::PopupControllerMessage::leaderboardNotification(
            cloud::PopupControllerMessage::LeaderBoardGameCenter, leaderboard);
    };
    c.isOnSale = [](const cards::SBCard& card) {
        const auto* owned = dynamic_cast<const packs::InventoryCard*>(&card);
        return owned && owned->onSale;
    };
    return c;
}

} // namespace

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    entries.put(std::make_shared<SquadContext>(squadOf(game)));
    return std::move(entries).installed();
}

} // namespace zorv::squad
