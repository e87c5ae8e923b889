#pragma once

#include <QString>

namespace zorv::proplayer {
class ProPlayerClanCache;
struct ProPlayerClanReaders;
} // namespace zorv::proplayer

namespace zorv::clans {

class Clan;

// Rebuilds the game's summary of the player's clan (what the pro player screens show, and the id
// the clan's lightning round follows) from `clan`; removes it without one.
void updateProPlayerClanCache(const proplayer::ProPlayerClanCache& cache, const Clan* clan);

// The clan's name from the word table, and the tasks' bonuses from the upgrade table: fans give
// points at the fans' level, the coach experience at the coach's level (as the server grants them).
proplayer::ProPlayerClanReaders proPlayerClanReaders();

} // namespace zorv::clans
