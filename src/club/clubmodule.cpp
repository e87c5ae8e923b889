#include "club/clubmodule.h"

#include "cardviews/cardsource.h"
#include "packs/cardservice.h"

namespace zorv::club {

base::Installed install(const ClubServices& services) {
    ClubServices::install(services);
    if (packs::CardService* club = services.cardService)
        cardviews::CardSource::useOwnedCardIds([club] { return club->collectOwnedCardIds(); });
    return base::Installed([] {
        cardviews::CardSource::useOwnedCardIds({});
        ClubServices::install({});
    });
}

} // namespace zorv::club
