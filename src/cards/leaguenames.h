#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::cards {

class LeagueDao;

// The real league names that server-made titles carry ("TOTS LaLiga ..."): they stay in the titles
// as codes, and each stands for one league of our catalogue, which is what the player is shown.
// The game and the backend read the same table.
struct LeagueNameOverride {
    QString term;
    std::int64_t leagueId;
};

// In the order titles are matched against them.
const std::vector<LeagueNameOverride>& leagueNameOverrides();

// The league a title names right after `prefix` ("TOTS " + "Serie A ..." → 3), or none.
std::optional<std::int64_t> leagueAfterPrefix(const QString& title, const QString& prefix);

// The title as shown: every listed term replaced by its league's own name from the catalogue.
QString withLeagueDisplayNames(const QString& title, const LeagueDao& leagues);

} // namespace zorv::cards
