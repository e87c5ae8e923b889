#include "app/modelinks.h"

#include "base/screenservices.h"
#include "clans/clansmodule.h"
#include "clans/lightninground.h"
#include "customization/stadium.h"
#include "draft/draftcontext.h"
#include "online/onlinecontext.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayercache.h"
#include "proplayer/proplayermodule.h"
#include "services/gameservices.h"
#include "tournaments/tournamentscontext.h"
#include "weekendleague/championscontext.h"
#include "weekendleague/weekendleaguemodule.h"

#include <utility>

namespace zorv::app {

namespace {

// A link whose ends are not both in the set (a test's or a tool's graph) fills nothing and hands
// back an empty handle.

// The lightning rounds of the clans say how many round packs the pack screens may open and count
// each opening.
base::Installed linkClansToPacks(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    auto* packScreens = screens->find<packs::PackScreenServices>();
    auto* rounds = screens->find<clans::LightningRoundContext>();
    if (!packScreens || !rounds) return {};
    clans::LightningHooks hooks = clans::lightningHooksOf(*rounds, game.achievements);
    packScreens->lightningCount = std::move(hooks.count);
    packScreens->markLightningPackOpened = std::move(hooks.markOpened);
    packScreens->lightningPackOpenedFromList = std::move(hooks.openedFromList);
    return base::Installed([packScreens] {
        packScreens->lightningCount = {};
        packScreens->markLightningPackOpened = {};
        packScreens->lightningPackOpenedFromList = {};
    });
}

// The pro player travels with the online matches: its avatar words go out with a search or an
// invitation, the server's record of it comes back with an online or a tournament answer, and the
// rated pro cards a match carries are built from its catalogue (in the online modes and in the
// weekend league, which decode the same squads).
base::Installed linkProPlayerToOnlinePlay(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    auto* cache = screens->find<proplayer::ProPlayerCache>();
    if (!cache) return {};
    auto* online = screens->find<online::OnlineContext>();
    auto* tournaments = screens->find<tournaments::TournamentsContext>();
    auto* league = screens->find<weekendleague::ChampionsContext>();
    if (online) {
        online->proPlayerPayload = proplayer::onlinePayloadOf(*cache);
        online->applyProPlayerResult = proplayer::resultApplierOf(*cache);
        online->catalogues.proCard = proplayer::proCardMakerOf(cache);
    }
    if (tournaments) tournaments->applyProPlayerResult = proplayer::resultApplierOf(*cache);
    if (league) league->catalogues.proCard = proplayer::proCardMakerOf(cache);
    return base::Installed([online, tournaments, league] {
        if (online) {
            online->proPlayerPayload = nullptr;
            online->applyProPlayerResult = nullptr;
            online->catalogues.proCard = nullptr;
        }
        if (tournaments) tournaments->applyProPlayerResult = nullptr;
        if (league) league->catalogues.proCard = nullptr;
    });
}

// The stadium picker offers the pro player's balls.
base::Installed linkProPlayerToStadium(const services::GameServices& game) {
    auto* balls = game.screens->find<customization::BallSource>();
    if (!balls) return {};
    balls->setBalls(proplayer::stadiumBalls());
    // The stored ball is resolved against the balls the design now offers.
    auto* stadium = game.screens->find<customization::StadiumSettings>();
    if (stadium) stadium->reload();
    return base::Installed([balls, stadium] {
        balls->setBalls({});
        if (stadium) stadium->reload();
    });
}

// A won tournament final and a won draft open the weekend league.
base::Installed linkWeekendLeagueUnlocks(const services::GameServices& game) {
    base::ScreenServices* screens = game.screens;
    const auto* league = screens->find<weekendleague::ChampionsContext>();
    if (!league) return {};
    auto* tournaments = screens->find<tournaments::TournamentsContext>();
    auto* draft = screens->find<draft::DraftContext>();
    if (tournaments) tournaments->run.unlockWeekendLeague = weekendleague::unlockOf(*league);
    if (draft) draft->unlockWeekendLeague = weekendleague::unlockOf(*league);
    return base::Installed([tournaments, draft] {
        if (tournaments) tournaments->run.unlockWeekendLeague = nullptr;
        if (draft) draft->unlockWeekendLeague = nullptr;
    });
}

} // namespace

std::vector<base::Installed> linkModes(const services::GameServices& game) {
    std::vector<base::Installed> links;
    links.push_back(linkClansToPacks(game));
    links.push_back(linkProPlayerToOnlinePlay(game));
    links.push_back(linkProPlayerToStadium(game));
    links.push_back(linkWeekendLeagueUnlocks(game));
    return links;
}

} // namespace zorv::app
