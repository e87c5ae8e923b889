#include "club/clubmodule.h"

#include "base/screenentries.h"
#include "cardviews/cardsource.h"
#include "club/clubqml.h"
#include "packs/cardservice.h"
#include "rewards/eventservice.h"

#include <memory>

namespace zorv::club {

namespace {

// The club screens and the card views work on the player's own club.
ClubServices clubOf(const services::GameServices& game) {
    ClubServices s;
    s.cardService = game.club;
    s.cardDao = game.cards;
    s.nationDao = game.nations;
    s.leagueDao = game.leagues;
    s.clubDao = game.clubs;
    s.myPacksDao = game.storedPacks;
    s.packDao = game.packs;
    s.environment = game.wallet;
    s.checkCoinAchievements = [achievements = game.achievements] {
        achievements->post({rewards::AchievementType::COINS});
    };
    s.random = game.random;
    return s;
}

} // namespace

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    const ClubServices& club = entries.put(std::make_shared<ClubServices>(clubOf(game)));
    // The card views' "only not owned" reads the club's cards.
    if (packs::CardService* cards = club.cardService) {
        auto owned = std::make_shared<cardviews::OwnedCardIds>();
        owned->collect = [cards] { return cards->collectOwnedCardIds(); };
        entries.put(std::move(owned));
    }
    return std::move(entries).installed();
}

} // namespace zorv::club
