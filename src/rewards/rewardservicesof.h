#pragma once

#include "rewards/rewarditem.h"
#include "services/gameservices.h"

namespace zorv::rewards {

// What a mode's reward items name themselves from and pay into: the game's stored packs, pack
// catalogue, club, card catalogue and wallet.
inline RewardServices rewardServicesOf(const services::GameServices& game) {
    return {game.storedPacks, game.packs, game.club, game.cards, game.wallet};
}

} // namespace zorv::rewards
