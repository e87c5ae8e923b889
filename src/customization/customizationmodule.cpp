#include "customization/customizationmodule.h"

#include "base/screenservices.h"
#include "customization/mykitsdao.h"
#include "customization/stadium.h"
#include "services/gameservices.h"
#include "ui/customkit.h"

namespace zorv::customization {

base::Installed install(const services::GameServices& game) {
    // The stadium design the editor changes and every match draws, over the balls the second pass
    // fills in.
    auto ballSource = std::make_shared<BallSource>();
    auto stadium = std::make_shared<StadiumSettings>(*ballSource);
    game.screens->put(ballSource.get());
    game.screens->put(stadium.get());
    // The club tile draws the club kit from the same two stored words as the online modes.
    auto clubKit = std::make_shared<ui::CurrentKitSource>();
    clubKit->read = [wallet = game.wallet] { return CustomKitHelper::currentSerializedKit(*wallet); };
    game.screens->put(clubKit.get());
    return base::Installed([ballSource, stadium, clubKit, screens = game.screens] {
        screens->put<ui::CurrentKitSource>(nullptr);
        screens->put<StadiumSettings>(nullptr);
        screens->put<BallSource>(nullptr);
    });
}

} // namespace zorv::customization
