/*
 * Finds a screen's trader level limits by handing the lookup to base::serviceOf.
 */
#include "storage/traderlevellimits.h"

#include "base/screenservices.h"

namespace zorv::storage {

const TraderLevelLimits& TraderLevelLimits::of(const QObject* screenObject) {
    return base::serviceOf<TraderLevelLimits>(screenObject);
}

} // namespace zorv::storage
