#pragma once

namespace zorv::clans {

class Clan;

// Rebuilds the Pro Player screens' summary of the player's clan from `clan`; removes it without one.
void updateProPlayerClanCache(const Clan* clan);

} // namespace zorv::clans
