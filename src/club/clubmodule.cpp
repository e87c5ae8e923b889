#include "club/clubmodule.h"

#include "base/screenservices.h"
#include "cardviews/cardsource.h"
#include "packs/cardservice.h"

#include <memory>

namespace zorv::club {

base::Installed install(base::ScreenServices& screens, const ClubServices& services) {
    auto club = std::make_shared<ClubServices>(services);
    screens.put(club.get());
    // The card views' "only not owned" reads the club's cards.
    auto owned = std::make_shared<cardviews::OwnedCardIds>();
    if (packs::CardService* cards = services.cardService) {
        owned->collect = [cards] { return cards->collectOwnedCardIds(); };
        screens.put(owned.get());
    }
    return base::Installed([club, owned, screens = &screens] {
        if (owned->collect) screens->put<cardviews::OwnedCardIds>(nullptr);
        screens->put<ClubServices>(nullptr);
    });
}

} // namespace zorv::club
