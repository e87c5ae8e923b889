#include "proplayer/proplayerclancache.h"

namespace zorv::proplayer {

ProPlayerClanCache& ProPlayerClanCache::shared() {
    static ProPlayerClanCache cache;
    return cache;
}

} // namespace zorv::proplayer
