#include "customization/customizationmodule.h"

#include "base/screenentries.h"
#include "customization/mykitsdao.h"
#include "customization/stadium.h"
#include "matchview/matchviewcontext.h"
#include "services/gameservices.h"
#include "ui/customkit.h"

namespace zorv::customization {

base::Installed install(const services::GameServices& game) {
    // The stadium design the editor changes and every match draws, over the balls the second pass
    // fills in.
    base::ScreenEntries entries(game.screens);
    BallSource& ballSource = entries.put(std::make_shared<BallSource>());
    entries.put(std::make_shared<StadiumSettings>(ballSource));
    // The club tile draws the club kit from the same two stored words as the online modes.
    auto clubKit = std::make_shared<ui::CurrentKitSource>();
    clubKit->read = [wallet = game.wallet] { return CustomKitHelper::currentSerializedKit(*wallet); };
    entries.put(std::move(clubKit));
    return std::move(entries).installed();
}

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* matches = game.screens->find<matchview::MatchViewContext>();
    const auto* stadium = game.screens->find<StadiumSettings>();
    if (matches && stadium) entries.fill(matches->stadium, [stadium] { return stadium->look(); });
    return std::move(entries).installed();
}

} // namespace zorv::customization
