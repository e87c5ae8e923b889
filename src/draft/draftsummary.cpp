/*
 * Turns a squad into the figures of the draft summary. One pass over the cards feeds two tallies:
 * a running sum for each line of the pitch, and a count for each nation and league. The tallies
 * are then reduced to mean ratings, best cards and the three most frequent links, while chemistry
 * comes from a second pass over the starting slots only. The link helpers rely on the convention
 * set here that a nation id of 0 means the link is a league.
 */
#include "draft/draftsummary.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cards/reference.h"
#include "squad/squadbuilder.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace zorv::draft {

namespace {
enum class Line { None, Defence, Midfield, Attack };

// The order of the tests matters: LW and RW stand in the midfield list too, but the attack test
// runs first, so wingers count as attack. A position found in no list gives None; such a card adds
// to no line but still counts for its nation and league.
Line lineOf(const QString& position) {
    static const QStringList defence{"RB", "CB", "LB"};
    static const QStringList midfield{"CDM", "CM", "CAM", "RM", "LM", "RW", "LW"};
    static const QStringList wings{"LW", "RW"};
    if (defence.contains(position)) return Line::Defence;
    if (position == QLatin1String("ST") || wings.contains(position)) return Line::Attack;
    if (midfield.contains(position)) return Line::Midfield;
    return Line::None;
}

// Running total of one line. Because best starts at -1, even a card rated 0 becomes the best; the
// strict comparison keeps the earlier card on a tie. A bestId still at -1 means that no card was
// added.
struct LineSum {
    int count = 0;
    std::int64_t sum = 0;
    std::int64_t best = -1;
    std::int64_t bestId = -1;
    void add(const cards::SBCard& card) {
        ++count;
        sum += card.sbOverall();
        if (card.sbOverall() > best) {
            best = card.sbOverall();
            bestId = card.sbCardId();
        }
    }
    // Overalls 80 and 81 sum to 161, and 80.5 rounds to 81. The cast to double keeps the half that
    // integer division would drop.
    std::optional<int> mean() const {
        if (count == 0) return std::nullopt;
        return static_cast<int>(std::round(static_cast<double>(sum) / count)); // halves away from zero
    }
};
} // namespace

DraftSummaryModel DraftSummaryModel::build(std::shared_ptr<squad::SquadBuilder> squad,
                                           const cards::CardLookupProvider& cardDao) {
    DraftSummaryModel m;
    LineSum defence, midfield, attack;
    std::map<std::int64_t, int> counts;
    std::vector<std::int64_t> firstSeen; // keys in counting order, for a stable tie order
    // Nations and leagues share one map: a league is counted under its negated id, so nation 13
    // and league 13 stay apart as 13 and -13. An id of 0 is skipped by the callers because it has
    // no sign to tell the two apart.
    auto count = [&](std::int64_t key) {
        if (counts[key]++ == 0) firstSeen.push_back(key);
    };
    for (const auto& card : squad->cards()) {
        if (!card) continue;
        switch (lineOf(card->sbPosition())) {
        case Line::Defence:
            defence.add(*card);
            break;
        case Line::Midfield:
            midfield.add(*card);
            break;
        case Line::Attack:
            attack.add(*card);
            break;
        case Line::None:
            break;
        }
        if (card->sbNationId() != 0) count(card->sbNationId());
        if (card->sbLeagueId() != 0) count(-card->sbLeagueId());
    }
    std::vector<std::pair<std::int64_t, int>> links;
    for (auto key : firstSeen)
        links.emplace_back(key, counts[key]);
    // Two cards that both have nation 14 and league 13 give the keys 14 and -13 with count 2 each.
    // The nation is counted first for each card, so 14 takes the centre and league 13 the left.
    std::stable_sort(links.begin(), links.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // A missing link leaves all three values empty, while a present one sets both ids, the unused
    // one to 0. The sign of the key decides which id is real.
    auto fill = [&](size_t i, std::optional<std::int64_t>& nation, std::optional<std::int64_t>& league,
                    std::optional<int>& n) {
        if (i >= links.size()) return;
        nation = links[i].first > 0 ? links[i].first : 0;
        league = links[i].first < 0 ? -links[i].first : 0;
        n = links[i].second;
    };
    fill(0, m.nationCenterId, m.leagueCenterId, m.nationCenterCount);
    fill(1, m.nationLeftId, m.leagueLeftId, m.nationLeftCount);
    fill(2, m.nationRightId, m.leagueRightId, m.nationRightCount);
    int chemistry = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot)
        if (squad->hasCardAt(slot)) chemistry += squad->playerChemistry(slot);
    m.chemistry = std::min(chemistry, 33);
    m.rating = squad->forDraft() ? squad->teamRatingWithBench() : squad->teamRating();
    m.defenderRating = defence.mean();
    m.midfielderRating = midfield.mean();
    m.strikerRating = attack.mean();
    // The default id -1 must not reach the lookup, so a line without cards gets a null card.
    m.cardLeft = attack.bestId >= 0 ? cardDao.cardLookup(attack.bestId) : nullptr;
    m.cardCenter = midfield.bestId >= 0 ? cardDao.cardLookup(midfield.bestId) : nullptr;
    m.cardRight = defence.bestId >= 0 ? cardDao.cardLookup(defence.bestId) : nullptr;
    // The pointer is moved only here because the ratings and chemistry above still read the squad
    // through it.
    m.squadBuilder = std::move(squad);
    return m;
}

QString DraftSummaryModel::linkImageName(std::int64_t nationId, std::int64_t leagueId, bool realNames) {
    if (nationId != 0) return QStringLiteral("f_%1").arg(nationId);
    return realNames ? QStringLiteral("l_%1").arg(leagueId) : QStringLiteral("club_0");
}

// A nation's stored name is passed through the localisation, a league's is returned as it is. A
// null DAO is treated like an unknown id.
QString DraftSummaryModel::linkName(std::int64_t nationId, std::int64_t leagueId,
                                    const cards::NationDao* nations, const cards::LeagueDao* leagues) {
    if (nationId != 0) {
        const auto nation = nations ? nations->findById(nationId) : nullptr;
        return nation && nation->name ? base::Localization::text(*nation->name) : QString();
    }
    const auto league = leagues ? leagues->findById(leagueId) : nullptr;
    return league && league->name ? *league->name : QString();
}

// Sums and caps chemistry the same way as build does; a change to one must be made in the other,
// or this score drifts from the model's score().
int draftScore(const squad::SquadBuilder& squad) {
    int chemistry = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot)
        if (squad.hasCardAt(slot)) chemistry += squad.playerChemistry(slot);
    return squad.rating() + std::min(chemistry, 33);
}

} // namespace zorv::draft
