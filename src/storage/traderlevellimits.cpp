#include "storage/traderlevellimits.h"

#include "base/screenservices.h"

namespace zorv::storage {

const TraderLevelLimits& TraderLevelLimits::of(const QObject* screenObject) {
    static const TraderLevelLimits none;
    const auto* limits = base::screenService<TraderLevelLimits>(screenObject);
    return limits ? *limits : none;
}

} // namespace zorv::storage
