#pragma once

namespace zorv::packs {

// Where a pack being opened comes from; it decides what opening the next pack of the same code
// consumes.
enum class PackSource { SHOP, LIGHTING_ROUND, LIGHTING_ROUND_CLAN, MY_PACKS, REWARD_VIDEO };

} // namespace zorv::packs
