/*
 * Walks one fixed table of league names, either to tell which league a title names or to swap
 * those names for the catalogue's.
 */
#include "cards/leaguenames.h"

#include "cards/reference.h"

namespace zorv::cards {

const std::vector<LeagueNameOverride>& leagueNameOverrides() {
    static const std::vector<LeagueNameOverride> table = {
        {QStringLiteral("LaLiga"), 2},
        {QStringLiteral("Serie A"), 3},
        {QStringLiteral("Ligue 1"), 5},
        {QStringLiteral("Premier League"), 1},
    };
    return table;
}

std::optional<std::int64_t> leagueAfterPrefix(const QString& title, const QString& prefix) {
    // The prefix must bring its own blank: "TOTS" alone does not match "TOTS Serie A".
    for (const LeagueNameOverride& o : leagueNameOverrides())
        if (title.startsWith(prefix + o.term)) return o.leagueId;
    return std::nullopt;
}

QString withLeagueDisplayNames(const QString& title, const LeagueDao& leagues) {
    QString out = title;
    for (const LeagueNameOverride& o : leagueNameOverrides()) {
        const auto league = leagues.findById(o.leagueId);
        // A league that is missing or has no name leaves its term in the title.
        if (league && league->name) out.replace(o.term, *league->name);
    }
    return out;
}

} // namespace zorv::cards
