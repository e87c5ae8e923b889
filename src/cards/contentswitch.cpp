/*
 * Forwards each query to the cloud module and keeps no copy.
 */
#include "cards/contentswitch.h"

#include "cloud/realcontent.h"

namespace zorv::cards {

bool realContentEnabled() {
    return cloud::realContentEnabled();
}

} // namespace zorv::cards
