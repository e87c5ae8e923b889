#pragma once

#include "rewards/rewarditem.h"
#include "services/gameservices.h"

namespace zorv::services {

// What a mode's reward items name themselves from and pay into: the game's stored packs, pack
// catalogue, club, card catalogue and wallet.
inline rewards::RewardServices rewardServicesOf(const GameServices& game) {
    return {game.storedPacks, game.packs, game.club, game.cards, game.wallet};
}

} // namespace zorv::services
