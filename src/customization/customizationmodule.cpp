#include "customization/customizationmodule.h"

#include "base/screenservices.h"
#include "customization/mykitsdao.h"
#include "services/gameservices.h"
#include "ui/customkit.h"

namespace zorv::customization {

base::Installed install(const services::GameServices& game, std::vector<BallPart> balls) {
    // The stadium design the editor changes and every match draws, over the pro player's balls.
    auto ballSource = std::make_shared<BallSource>(std::move(balls));
    auto stadium = std::make_shared<StadiumSettings>(*ballSource);
    game.screens->put(stadium.get());
    // The club tile draws the club kit from the same two stored words as the online modes.
    auto clubKit = std::make_shared<ui::CurrentKitSource>();
    clubKit->read = [wallet = game.wallet] { return CustomKitHelper::currentSerializedKit(*wallet); };
    game.screens->put(clubKit.get());
    return base::Installed([ballSource, stadium, clubKit, screens = game.screens] {
        screens->put<ui::CurrentKitSource>(nullptr);
        screens->put<StadiumSettings>(nullptr);
    });
}

} // namespace zorv::customization
