/*
 * Turns reward tracks, earned XP and stored claims into the values that the season screens show.
 * The level list is computed purely from its arguments, with seasonLevels fetching the claims for
 * it, while loadSeasonProgress reads storage for each season in turn. Thresholds are running
 * totals, and the code relies on them rising along the track.
 */
#include "seasons/seasonlevels.h"

#include "base/fatal.h"
#include "base/localization.h"
#include "cards/carddao.h"
#include "seasons/seasonsservice.h"
#include "seasons/seasonstorage.h"

#include <QHash>

namespace zorv::seasons {

std::vector<SeasonLevelState> buildLevelList(const std::vector<SeasonReward>& track, std::int64_t xp,
                                             const std::set<std::int64_t>& claimedFree,
                                             const std::set<std::int64_t>& claimedPaid) {
    std::vector<SeasonLevelState> out;
    out.reserve(track.size());
    for (std::size_t i = 0; i < track.size(); ++i) {
        SeasonLevelState level;
        level.levelNum = static_cast<std::int64_t>(i) + 1;
        level.seasonReward = &track[i];
        // `h` is this level's threshold, `p` the one before (0 for the first) and `n` the one
        // after. The last level has `n` equal to `h`, so its upper half is empty and its bias is
        // unset once it is reached.
        const std::int64_t h = track[i].xp;
        const std::int64_t p = i == 0 ? 0 : track[i - 1].xp;
        const std::int64_t n = i + 1 < track.size() ? track[i + 1].xp : h;
        const std::int64_t lower = i == 0 ? 0 : h - (h - p) / 2;
        const std::int64_t upper = h + (n - h) / 2;
        // With thresholds 100, 200 and 300, level 2 covers 150 up to but not including 250: 175 XP
        // gives 0.25, 200 gives 0.5 and 225 gives 0.75. Each condition also guarantees a divisor
        // of at least 1.
        if (lower <= xp && xp < h)
            level.xpBias = static_cast<float>(xp - lower) / static_cast<float>(h - lower) * 0.5F;
        else if (h <= xp && xp < upper)
            level.xpBias = static_cast<float>(xp - h) / static_cast<float>(upper - h) * 0.5F + 0.5F;
        // With a first threshold of 100, 10 XP would give 0.05 and is raised to 0.12.
        if (i == 0 && xp < h && level.xpBias && *level.xpBias < 0.12F) level.xpBias = 0.12F;
        level.finished = xp >= h;
        level.claimed = claimedFree.contains(level.levelNum);
        level.claimedPaid = claimedPaid.contains(level.levelNum);
        level.last = i + 1 == track.size();
        out.push_back(level);
    }
    return out;
}

std::vector<SeasonLevelState> seasonLevels(std::int64_t seasonNum, const std::vector<SeasonReward>& track,
                                           std::int64_t xp) {
    if (SeasonsService::hasPaidLine(seasonNum)) {
        SeasonLevelsPaidDao dao;
        return buildLevelList(track, xp, dao.getClaimedLevels(seasonNum, false),
                              dao.getClaimedLevels(seasonNum, true));
    }
    // One-line seasons have no paid claims, so the empty set leaves claimedPaid false on each
    // level.
    return buildLevelList(track, xp, SeasonLevelsDao().getClaimedLevels(seasonNum), {});
}

// The comparison is strict: with thresholds 100 and 200, 100 XP already returns 200, and so does
// 200 XP or more.
std::int64_t nextLevelXP(const std::vector<SeasonReward>& track, std::int64_t xp) {
    if (track.empty()) base::fatalStop("Zorv_Games_25/SeasonXPObservableData: empty reward track");
    for (const auto& entry : track)
        if (entry.xp > xp) return entry.xp;
    return track.back().xp;
}

QString SeasonProgress::levelsText() const {
    if (!doneLevels || !allLevels) base::fatalStop("Zorv_Games_25/SeasonProgress: levels not set");
    return QString::number(*doneLevels) + "/" + QString::number(*allLevels);
}

float SeasonProgress::progressFraction() const {
    if (!doneLevels || !allLevels) base::fatalStop("Zorv_Games_25/SeasonProgress: levels not set");
    return static_cast<float>(*doneLevels) / static_cast<float>(*allLevels);
}

// Mixes the same fields that operator== compares; change both together. The presence flags keep an
// empty XP distinct from an XP of 0.
std::size_t SeasonProgress::hashValue() const {
    std::size_t seed = 0;
    const auto mix = [&seed](std::size_t v) { seed = qHashMulti(seed, v); };
    for (const auto* field : {&seasonNum, &xp}) {
        mix(field->has_value() ? 1 : 0);
        if (*field) mix(static_cast<std::size_t>(**field));
    }
    mix(active ? 1 : 0);
    mix(doneLevels.has_value() ? 1 : 0);
    if (doneLevels) mix(static_cast<std::size_t>(*doneLevels));
    return seed;
}

std::vector<SeasonProgress> loadSeasonProgress(std::int64_t currentSeason,
                                               const cards::CardLookupProvider& cards) {
    std::vector<SeasonProgress> out;
    for (std::int64_t n = 1; n <= SeasonsService::kSeasonCount; ++n) {
        SeasonProgress p;
        p.seasonNum = n;
        p.name = seasonText("menu_seasons_" + QString::number(n)).toUpper();
        p.mainCard = cards.cardLookup(SeasonsService::seasonMainCardId(n));
        p.active = n == currentSeason;
        const auto track = SeasonsService::seasonRewards(n);
        if (track.empty()) base::fatalStop("Zorv_Games_25/SeasonListObservableObject: empty reward track");
        p.total = track.back().xp;
        p.xp = SeasonXPDao().getXP(n);
        // Only the free line is counted, since allLevels counts each level once; adding paid
        // claims could show 40 of 20.
        p.doneLevels = static_cast<std::int64_t>(SeasonsService::hasPaidLine(n)
                                                     ? SeasonLevelsPaidDao().getClaimedLevels(n, false).size()
                                                     : SeasonLevelsDao().getClaimedLevels(n).size());
        p.allLevels = static_cast<std::int64_t>(track.size());
        out.push_back(std::move(p));
    }
    return out;
}

} // namespace zorv::seasons
