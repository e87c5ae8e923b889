// Authors the fixed draft offers: the pools of the 20 draft challenges (data/draft_challenges.json)
// and the lines of the ranked drafts file (data/drafts.json). Deterministic: the same catalogue
// gives byte-identical files.
//
// Each offer plants one answer per slot: starters of one league on their own positions (so the
// eleven reach full chemistry), bench cards of the slot's group, overalls tuned until the squad of
// answers scores the target. The other four options of a slot are weaker, so no squad of the offer
// beats the answers: the search of draft/draftsearch.h then confirms both the target and the bound.
//
// Usage: zorv_draftpools <data dir>   (writes both files there)

#include "base/paths.h"
#include "base/random.h"
#include "cards/catalogue.h"
#include "draft/draftchallenges.h"
#include "draft/draftdrawer.h"
#include "draft/draftlines.h"
#include "draft/draftsearch.h"
#include "draft/draftsummary.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "squad/squadbuilder.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

using namespace zorv;
using draft::OneDraftDrawer;

namespace {

// Ids an offer has to use as given, each list standing on its own: an empty one means that part is
// drawn. A list that is not empty needs at least five ids, because tryLeague copies entries 0 to 4
// without checking the size.
struct Fixed {
    std::vector<std::int64_t> managers;
    std::vector<std::int64_t> captains;
    std::vector<std::int64_t> slot0;
};

const QStringList kDefence{"RB", "CB", "LB"};
const QStringList kMidfield{"CDM", "CM", "CAM", "RM", "LM", "RW", "LW"};

// Sorts the usable cards into pools once, then builds any number of offers from them. make() picks
// the leagues to try and tryLeague() builds a whole offer around one of them. Neither proves the
// score of the result: the caller runs the search on it and asks again with another seed if it
// falls short.
class Author {
public:
    Author(const cards::CardDao& dao, const squad::FormationDao& formations)
        : m_dao(dao)
        , m_formations(formations) {
        for (const auto& c : dao.cards()) {
            if (!c->position || c->overall < 80 || c->overall > 97) continue;
            if (c->nationId == 40 && !c->isIcon()) continue;
            if (c->cardType == cards::CardType::PRO) continue;
            m_byPosition[*c->position].push_back(c);
            // Icons and heroes stay out of the league pools, so a drawn starter answer is never
            // one of them. They remain in m_byPosition, where they can turn up as bench answers or
            // as weaker options.
            if (!c->isIcon() && !c->isHero()) m_byLeague[c->leagueId][*c->position].push_back(c);
        }
        // Ascending overall is relied on later: tryLeague takes the end of its filtered list as
        // the cards closest to the answer. The stable sort keeps cards of equal overall in
        // catalogue order, which the seeded draws need to give the same offer on each run.
        for (auto& [p, list] : m_byPosition)
            std::stable_sort(list.begin(), list.end(),
                             [](const auto& a, const auto& b) { return a->overall < b->overall; });
        for (auto& [l, m] : m_byLeague)
            for (auto& [p, list] : m)
                std::stable_sort(list.begin(), list.end(),
                                 [](const auto& a, const auto& b) { return a->overall < b->overall; });
    }

    // An offer on `formationName` whose best squad scores `target` (within the search's reach).
    std::optional<OneDraftDrawer> make(const QString& formationName, int target, std::int64_t seed,
                                       const Fixed& fixed, int lowest, int highest) {
        const auto formation = m_formations.formation(formationName);
        // One generator serves the whole offer, and each draw moves it on. Adding, removing or
        // reordering a draw anywhere below changes the offers that come out of the existing seeds.
        base::Random random(seed);
        // Leagues that can field every starter position, in a seeded order.
        std::vector<std::int64_t> leagues;
        for (const auto& [league, positions] : m_byLeague) {
            bool ok = true;
            std::map<QString, int> need;
            for (int s = 0; s < 11; ++s)
                need[formation->positionName(s)]++;
            for (const auto& [p, n] : need) {
                const auto it = positions.find(p);
                // Asks for two cards more than the formation has slots for the position, so that
                // choosing and tuning have some room: two CB slots need at least four CB cards in
                // the league.
                ok = ok && it != positions.end() && static_cast<int>(it->second.size()) >= n + 2;
            }
            if (ok) leagues.push_back(league);
        }
        if (leagues.empty()) return std::nullopt;
        // Shuffles from the back, swapping each place with a drawn one at or before it. The list
        // starts in the key order of the map, so the seed alone decides the result.
        for (size_t i = leagues.size(); i > 1; --i)
            std::swap(leagues[i - 1], leagues[static_cast<size_t>(random.nextInt(static_cast<qint64>(i)))]);
        std::optional<std::int64_t> fixedLeague;
        if (!fixed.slot0.empty()) {
            // The given first options: the cluster follows the one that plays the first position.
            for (auto id : fixed.slot0) {
                const auto c = m_dao.cardLookup(id);
                if (c && c->position == formation->positionName(0)) fixedLeague = c->leagueId;
            }
            // Moves the league of the given first option to the front and keeps the order of the
            // rest. If that league cannot field the formation, the shuffled order stands.
            const auto eligible = std::find(leagues.begin(), leagues.end(), fixedLeague.value_or(-1));
            if (eligible != leagues.end()) std::rotate(leagues.begin(), eligible, eligible + 1);
        }
        // Tries at most 12 leagues. The generator is not reset between them, so a later league
        // depends on the draws spent on the earlier ones.
        for (size_t attempt = 0; attempt < leagues.size() && attempt < 12; ++attempt) {
            auto offer = tryLeague(formation, leagues[attempt], target, random, fixed, lowest, highest);
            if (offer) return offer;
        }
        return std::nullopt;
    }

private:
    // Bench slot 11 is the goalkeeper, 12 and 13 are defenders, 14 and 15 midfielders or wingers,
    // 16 and 17 strikers, and the rest take any position of the formation.
    QString benchPosition(int slot, const squad::SBFormation& f, base::Random& random) const {
        const QStringList names = *f.positionsNames;
        // Draws only among positions the formation really has, and a name it lists twice is twice
        // as likely. A formation with none of the group falls back to all its positions, so the
        // draw never runs on an empty list.
        auto pickFrom = [&](const QStringList& group) {
            QStringList in;
            for (const auto& n : names)
                if (group.contains(n)) in << n;
            if (in.isEmpty()) in = names;
            return in[static_cast<int>(random.nextInt(in.size()))];
        };
        if (slot == 11) return QStringLiteral("GK");
        if (slot <= 13) return pickFrom(kDefence);
        if (slot <= 15) return pickFrom(kMidfield);
        if (slot <= 17) return pickFrom({"ST"});
        return names[static_cast<int>(random.nextInt(names.size()))];
    }

    // The card of a list nearest to `overall` whose player is not used yet.
    cards::CardPtr nearest(const std::vector<cards::CardPtr>& list, int overall,
                           const std::set<std::int64_t>& used, base::Random& random) const {
        cards::CardPtr best;
        int bestGap = 1000;
        for (const auto& c : list) {
            if (used.count(c->playerId)) continue;
            // The factor 8 keeps the random part, 0 to 7, from outweighing a single point of
            // overall. An exact match scores 0 to 7 and a card one point away 8 to 15, so chance
            // only decides between cards equally far from the wanted overall.
            const int gap =
                std::abs(static_cast<int>(c->overall) - overall) * 8 + static_cast<int>(random.nextInt(8));
            if (gap < bestGap) {
                bestGap = gap;
                best = c;
            }
        }
        return best;
    }

    // Works in a fixed order: positions, reserved players, first answers, tuning, weaker options,
    // captains, managers. `used` holds player ids, not card ids, so two cards of one player are
    // not both drawn. Gives up with nullopt as soon as a slot or a captain cannot be filled.
    std::optional<OneDraftDrawer> tryLeague(const squad::SBFormationPtr& formation, std::int64_t league,
                                            int target, base::Random& random, const Fixed& fixed, int lowest,
                                            int highest) {
        const auto& pool = m_byLeague.at(league);
        std::set<std::int64_t> used;
        std::array<cards::CardPtr, 23> answer;
        std::array<QString, 23> slotPosition;
        std::array<const std::vector<cards::CardPtr>*, 23> source{};
        for (int s = 0; s < 23; ++s) {
            slotPosition[static_cast<size_t>(s)] =
                s < 11 ? formation->positionName(s) : benchPosition(s, *formation, random);
            // Starters come from the chosen league, the bench from all leagues. The `at` calls
            // rely on make() having checked that the league covers each starter position. The
            // pointers stay valid because a std::map does not move its values when keys are added.
            source[static_cast<size_t>(s)] = s < 11 ? &pool.at(slotPosition[static_cast<size_t>(s)])
                                                    : &m_byPosition[slotPosition[static_cast<size_t>(s)]];
        }
        std::vector<cards::CardPtr> fixedSlot0;
        for (auto id : fixed.slot0)
            if (auto c = m_dao.cardLookup(id)) fixedSlot0.push_back(c);
        // The given captains and first options are reserved before any card is drawn, otherwise
        // one of their players could also become an answer or a weaker option.
        for (auto id : fixed.captains)
            if (auto c = m_dao.cardLookup(id)) used.insert(c->playerId);
        for (const auto& c : fixedSlot0)
            used.insert(c->playerId);
        // The starting overall for each answer, from which the tuning below moves on: a target of
        // 125 starts at 92.
        int level = target - 33;
        for (int s = 0; s < 23; ++s) {
            if (s == 0 && !fixedSlot0.empty()) {
                // The strongest given option that plays the position of slot 0 counts as the
                // answer. If none plays it, the first option in the list stands in.
                for (const auto& c : fixedSlot0)
                    if (c->position == slotPosition[0] && (!answer[0] || c->overall > answer[0]->overall))
                        answer[0] = c;
                if (!answer[0]) answer[0] = fixedSlot0.front();
                continue;
            }
            answer[static_cast<size_t>(s)] = nearest(*source[static_cast<size_t>(s)], level, used, random);
            if (!answer[static_cast<size_t>(s)]) return std::nullopt;
            used.insert(answer[static_cast<size_t>(s)]->playerId);
        }
        // Tune: one card at a time towards the target rating of the answers.
        auto squadOf = [&] {
            auto squad = squad::SquadBuilder::makeDraftSquad(formation);
            for (int s = 0; s < 23; ++s)
                squad->placeCardUnsaved(s, squad->makeSlotCard(s, *answer[static_cast<size_t>(s)]));
            return squad;
        };
        // The score is computed afresh from a newly built squad at each step, since changing one
        // card can also alter chemistry. The loop may run out before it meets the target; the
        // cards reached by then are still used.
        for (int step = 0; step < 400; ++step) {
            const int score = draft::draftScore(*squadOf());
            if (score == target) break;
            const int dir = score < target ? 1 : -1;
            // Draws slots 1 to 17. Slot 0 keeps its first answer, and so do slots 18 to 22.
            const int s = 1 + static_cast<int>(random.nextInt(17)); // starters and substitutes count
            const auto& cur = answer[static_cast<size_t>(s)];
            if (s == 0 && !fixedSlot0.empty()) continue;
            // Frees the current player first, so that the card itself can be found again when
            // nothing better exists.
            used.erase(cur->playerId);
            auto next =
                nearest(*source[static_cast<size_t>(s)], static_cast<int>(cur->overall) + dir, used, random);
            // Refuses a step in the wrong direction. Going up from 90 the aim is 91; if the
            // nearest free card is an 89, the slot keeps its 90. A card of equal overall is
            // accepted, which can still change the score.
            if (!next || (dir > 0 ? next->overall < cur->overall : next->overall > cur->overall)) next = cur;
            answer[static_cast<size_t>(s)] = next;
            used.insert(next->playerId);
        }
        // The weaker options of every slot.
        OneDraftDrawer offer;
        for (int s = 0; s < 23; ++s) {
            auto& row = offer.cards[static_cast<size_t>(s)];
            if (s == 0 && !fixedSlot0.empty()) {
                for (size_t k = 0; k < 5; ++k)
                    row[k] = fixed.slot0[k];
                continue;
            }
            const auto& ans = answer[static_cast<size_t>(s)];
            std::vector<cards::CardPtr> weaker;
            // An option has to be strictly below the answer and from another league, so that it
            // brings neither a higher overall nor the league link of the starters. `used` already
            // holds all the answers, so the answer of one slot never appears as a weaker option in
            // another.
            for (const auto& c : m_byPosition[slotPosition[static_cast<size_t>(s)]])
                if (c->overall < ans->overall && c->overall >= lowest && !used.count(c->playerId) &&
                    c->leagueId != league)
                    weaker.push_back(c);
            if (weaker.size() < 4) return std::nullopt;
            // The answer lands in a drawn column, so its place in the row gives nothing away.
            const int place = static_cast<int>(random.nextInt(5));
            int k = 0;
            for (int j = 0; j < 5; ++j) {
                if (j == place) {
                    row[static_cast<size_t>(j)] = ans->id;
                    continue;
                }
                // Near the answer, so the choice is not obvious.
                const size_t from = weaker.size() > 12 ? weaker.size() - 12 : 0;
                cards::CardPtr c;
                // Redraws while the player is taken, up to 50 times, so a window whose players are
                // all used cannot hang the loop. If the last draw is still taken, the whole offer
                // is dropped.
                for (int guard = 0; guard < 50 && (!c || used.count(c->playerId)); ++guard)
                    c = weaker[from + static_cast<size_t>(
                                          random.nextInt(static_cast<qint64>(weaker.size() - from)))];
                if (!c || used.count(c->playerId)) return std::nullopt;
                used.insert(c->playerId);
                row[static_cast<size_t>(j)] = c->id;
                ++k;
            }
        }
        // Captains and managers.
        if (!fixed.captains.empty()) {
            for (size_t i = 0; i < 5; ++i)
                offer.captains[i] = fixed.captains[i];
        } else {
            // Drawn captains come from any position, without icons and heroes, from overall 86 up
            // to `highest`. They are chosen after the slots and skip every player already in
            // `used`.
            std::vector<cards::CardPtr> strong;
            for (const auto& [p, list] : m_byPosition)
                for (const auto& c : list)
                    if (c->overall >= 86 && c->overall <= highest && !c->isIcon() && !c->isHero())
                        strong.push_back(c);
            for (size_t i = 0; i < 5; ++i) {
                cards::CardPtr c;
                for (int guard = 0; guard < 200 && (!c || used.count(c->playerId)); ++guard)
                    c = strong[static_cast<size_t>(random.nextInt(static_cast<qint64>(strong.size())))];
                if (!c || used.count(c->playerId)) return std::nullopt;
                used.insert(c->playerId);
                offer.captains[i] = c->id;
            }
        }
        if (!fixed.managers.empty()) {
            for (size_t i = 0; i < 5; ++i)
                offer.managers[i] = fixed.managers[i];
        } else {
            const auto managers = draft::drawDistinctManagers(squad::ManagersDao::allManagers(), random);
            for (size_t i = 0; i < 5 && i < managers.size(); ++i)
                offer.managers[i] = managers[i]->id();
        }
        return offer;
    }

    // Both are held by reference, so the catalogue and the formations have to outlive the Author.
    // main() creates them before it.
    const cards::CardDao& m_dao;
    const squad::FormationDao& m_formations;
    std::map<QString, std::vector<cards::CardPtr>> m_byPosition;
    std::map<std::int64_t, std::map<QString, std::vector<cards::CardPtr>>> m_byLeague;
};

QString listText(const std::vector<std::int64_t>& ids) {
    QStringList parts;
    for (auto id : ids)
        parts << QString::number(id);
    return parts.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorv_draftpools <data dir>\n");
        return 2;
    }
    const QString dataDir = QString::fromLocal8Bit(argv[1]);
    // The folder given by the user is both the bundle folder for the loads below and the place
    // where the two files are written.
    base::Paths::setBundleDir(dataDir);
    const auto catalogue = cards::ShippedCatalogue::loadOrStop();
    const auto formations = squad::FormationDao::loadShipped();
    Author author(*catalogue.cardDao, *formations);

    struct Row {
        const char* name;
        const char* formation;
        int overall;
        std::int64_t seed;
    };
    // The rows of the challenge table (names, formations, minimum scores, seeds).
    const Row rows[] = {
        {"challenge_winners", "4-2-3-1 (2)", 124, 123},      {"challenge_flashback", "4-1-4-1", 124, 288},
        {"challenge_team_of_the_week", "4-5-1", 125, 106},   {"challenge_penalty_kick", "5-2-1-2", 124, 304},
        {"challenge_iconic_defence", "4-1-3-2", 124, 231},   {"challenge_extra_time", "4-3-3 (3)", 124, 241},
        {"challenge_all_attack", "3-4-2-1", 124, 422},       {"challenge_hero", "4-1-3-2", 124, 147},
        {"challenge_the_champions", "4-4-2", 124, 384},      {"challenge_goat", "4-3-3 (2)", 125, 72},
        {"challenge_defence", "4-3-3 (4)", 125, 74},         {"challenge_corner", "4-3-3 (2)", 125, 184},
        {"challenge_quorter_finals", "4-3-3 (4)", 125, 298}, {"challenge_pure_skill", "3-4-3", 125, 339},
        {"challenge_master_class", "3-4-2-1", 125, 366},     {"challenge_nominees", "4-3-1-2", 125, 433},
        {"challenge_semi_final", "4-3-3", 125, 463},         {"challenge_joker", "4-2-4", 125, 488},
        {"challenge_stars", "4-3-3 (3)", 125, 493},          {"challenge_final", "3-4-2-1", 126, 310},
    };
    // Managers, captains and first options, in the order of the fields of Fixed. Only the first
    // challenge gets them; the others pass an empty Fixed and have everything drawn.
    const Fixed first{{1181465, 1008885, 1268352, 13, 1249422},
                      {300214, 318553, 319375, 300156, 319283},
                      {319374, 300144, 320643, 300282, 319024}};

    QStringList entries;
    int index = 0;
    for (const auto& row : rows) {
        // Aims one to three points above the minimum, in turn: row 0 asks for 124 and aims at 125,
        // row 1 for 124 and aims at 126, row 2 for 125 and aims at 128.
        const int target = row.overall + 1 + index % 3;
        std::optional<OneDraftDrawer> offer;
        draft::OfferReach reach;
        for (int attempt = 0; attempt < 40 && !offer; ++attempt) {
            // Each row has its own range of seeds: seed 123 tries 123000 to 123039. The row seeds
            // differ, so no two challenges share a generator seed.
            offer = author.make(QString::fromLatin1(row.formation), target, row.seed * 1000 + attempt,
                                index == 0 ? first : Fixed{}, 80, 97);
            if (!offer) continue;
            reach = draft::searchOffer(*offer, formations->formation(QString::fromLatin1(row.formation)),
                                       *catalogue.cardDao);
            // Keeps an offer only if the search finds a squad that meets the minimum, the upper
            // bound is at most five points above it, and checkOffer returns nothing. With a
            // minimum of 124 the bound may be at most 129. Otherwise the next seed is tried.
            if (reach.found < row.overall || reach.upperBound > row.overall + 5 ||
                !draft::checkOffer(*offer, *catalogue.cardDao).isEmpty())
                offer.reset();
        }
        if (!offer) {
            std::fprintf(stderr, "no pool for %s\n", row.name);
            return 1;
        }
        std::printf("%-28s min %d found %d bound %d\n", row.name, row.overall, reach.found, reach.upperBound);
        entries << QStringLiteral("    {\"name\": \"%1\", \"players\": [%2]}")
                       .arg(QString::fromLatin1(row.name), listText(offer->toList()));
        ++index;
    }
    // Reached only when every challenge has its offer, so a row without a pool ends the run with
    // the old file untouched.
    QFile pools(dataDir + QStringLiteral("/draft_challenges.json"));
    if (!pools.open(QIODevice::WriteOnly)) return 1;
    pools.write(("{\"challenges\": [\n" + entries.join(QStringLiteral(",\n")) + "\n]}\n").toUtf8());

    // The ranked drafts: line L on formation L mod 28, a target from 120 to 128.
    QStringList lines;
    for (int line = 0; line < 280; ++line) {
        const QString formation = draft::DraftLines::formationForLine(line, *formations);
        const int target = 120 + line % 9;
        std::optional<OneDraftDrawer> offer;
        for (int attempt = 0; attempt < 40 && !offer; ++attempt) {
            offer = author.make(formation, target, 7000 + line * 100 + attempt, Fixed{}, 80, 97);
            if (!offer) continue;
            const auto reach =
                draft::searchOffer(*offer, formations->formation(formation), *catalogue.cardDao);
            // The floor is 120 for every line, whatever its own target, and the upper bound is not
            // tested here.
            if (reach.found < 120 || !draft::checkOffer(*offer, *catalogue.cardDao).isEmpty()) offer.reset();
        }
        if (!offer) {
            std::fprintf(stderr, "no drafts line %d\n", line);
            return 1;
        }
        // The position in the list is the line number that picked the formation, so entries must
        // not be skipped or reordered.
        lines << listText(offer->toList());
    }
    QFile drafts(dataDir + QStringLiteral("/drafts.json"));
    if (!drafts.open(QIODevice::WriteOnly)) return 1;
    drafts.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    std::printf("wrote %lld drafts lines\n", static_cast<long long>(lines.size()));
    return 0;
}
