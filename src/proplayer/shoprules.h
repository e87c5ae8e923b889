#pragma once

#include "proplayer/catalogue.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace zorv::proplayer {

using ShopList = std::array<PartPtr, 6>;

// Six parts for the player's experience: all of them in catalogue order when there are six or
// fewer, else six distinct ones drawn with `nextBelow(n)` (0..n-1), in the order drawn.
ShopList rollShopParts(std::int64_t xp, const std::function<int(int bound)>& nextBelow);

// The server's last answer on the daily refresh, with when it was asked (seconds since 1970).
struct RequestResultShop {
    bool canRefresh = false;
    std::int64_t remaining = 0;
    std::int64_t requestUpTime = 0;
    // The answer holds from the second it was asked to its window's end, both included; a clock
    // set back before it was asked makes it stale.
    bool validAt(std::int64_t now) const { return requestUpTime <= now && now <= requestUpTime + remaining; }
};

// The shop header's wait: "SOON" under 61 s, then whole minutes, then whole hours from 3601 s.
QString remainingText(const RequestResultShop& result, std::int64_t now);

} // namespace zorv::proplayer
