#include "customization/customizationmodule.h"

#include "customization/mykitsdao.h"
#include "ui/customkit.h"

namespace zorv::customization {

base::Installed install(const services::GameServices&, std::vector<BallPart> balls) {
    BallSource::install(std::move(balls));
    // The club tile draws the club kit from the same two stored words as the online modes.
    ui::CurrentKitSource::install([] { return CustomKitHelper::currentSerializedKit(); });
    return base::Installed([] {
        ui::CurrentKitSource::install({});
        BallSource::install({});
    });
}

} // namespace zorv::customization
