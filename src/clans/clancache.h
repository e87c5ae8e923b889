#pragma once

#include <QString>

namespace zorv::clans {

class Clan;

// Rebuilds the Pro Player screens' summary of the player's clan from `clan`; removes it without one.
void updateProPlayerClanCache(const Clan* clan);

// The id of the player's clan from the last clan answer ("" without a clan), which the clan's
// lightning round follows.
QString currentClanId();

} // namespace zorv::clans
