#include "club/clubmodule.h"

#include "base/screenservices.h"
#include "cardviews/cardsource.h"
#include "packs/cardservice.h"

#include <memory>

namespace zorv::club {

base::Installed install(base::ScreenServices& screens, const ClubServices& services) {
    auto club = std::make_shared<ClubServices>(services);
    screens.put(club.get());
    if (packs::CardService* cards = services.cardService)
        cardviews::CardSource::useOwnedCardIds([cards] { return cards->collectOwnedCardIds(); });
    return base::Installed([club, screens = &screens] {
        cardviews::CardSource::useOwnedCardIds({});
        screens->put<ClubServices>(nullptr);
    });
}

} // namespace zorv::club
