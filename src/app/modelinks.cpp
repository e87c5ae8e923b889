#include "app/modelinks.h"

#include "clans/clansmodule.h"
#include "customization/customizationmodule.h"
#include "online/onlinemodule.h"
#include "proplayer/proplayermodule.h"
#include "sbc/sbcmodule.h"
#include "seasons/seasonsmodule.h"
#include "trade/trademodule.h"
#include "weekendleague/weekendleaguemodule.h"

namespace zorv::app {

std::vector<base::Installed> linkModes(const services::GameServices& game) {
    // In the order of the units; each mode's link fills the slots of the modes below it that it
    // offers something to, and finds nothing to fill where their units are not in.
    std::vector<base::Installed> links;
    links.push_back(customization::link(game));
    links.push_back(online::link(game));
    links.push_back(trade::link(game));
    links.push_back(weekendleague::link(game));
    links.push_back(sbc::link(game));
    links.push_back(clans::link(game));
    links.push_back(proplayer::link(game));
    links.push_back(seasons::link(game));
    return links;
}

} // namespace zorv::app
