/*
 * Draws the random content of a draft: captains, options for 23 picks, managers and the choice of
 * formations. DraftPool filters the catalogue once and sorts it by position and overall;
 * DraftDrawerImpl then draws from it, marking cards and players as used so that none comes up
 * twice in a draft. drawDraft() or restore() has to fill the drawer before pickOptions() and
 * capitanIndex() are called, since both stop the application on an index that is not there.
 * stored() and restore() turn a draft into card ids and back. The retry loops are bounded and fall
 * back to wider choices.
 */
#include "draft/draftdrawer.h"

#include "base/fatal.h"
#include "base/random.h"
#include "squad/managers.h"

#include <QDebug>

#include <unordered_set>

namespace zorv::draft {

namespace {
// bucket() and allOf() return references, so a miss needs an empty list that outlives the call.
const std::vector<cards::CardPtr> kNoCards;
} // namespace

// Cards that are null, lack a position or rate below kLowestOverall are left out, as are those of
// kExcludedNation unless they are icons. Players are counted apart from cards because one player
// may have several cards, and a draft uses up players.
DraftPool::DraftPool(const CardList& catalogue) {
    std::unordered_set<std::int64_t> players;
    std::map<QString, std::unordered_set<std::int64_t>> playersAt;
    for (const auto& card : catalogue) {
        if (!card || !card->position || card->overall < kLowestOverall) continue;
        if (card->nationId == kExcludedNation && !card->isIcon()) continue;
        auto& pos = m_positions[*card->position];
        pos.byOverall[static_cast<int>(card->overall)].push_back(card);
        // emplace keeps the first card if the catalogue repeats an id.
        m_byId.emplace(card->id, card);
        players.insert(card->playerId);
        playersAt[*card->position].insert(card->playerId);
    }
    // Runs after the buckets are complete, so `all` holds the position's whole list.
    for (auto& [name, pos] : m_positions) {
        for (const auto& [overall, list] : pos.byOverall)
            pos.all.insert(pos.all.end(), list.begin(), list.end());
        // Three cards of one player at a position count as 1 here.
        pos.players = static_cast<int>(playersAt[name].size());
    }
    m_totalPlayers = static_cast<int>(players.size());
}

const std::vector<cards::CardPtr>& DraftPool::bucket(const QString& position, int overall) const {
    const auto it = m_positions.find(position);
    if (it == m_positions.end()) return kNoCards;
    const auto b = it->second.byOverall.find(overall);
    return b == it->second.byOverall.end() ? kNoCards : b->second;
}

const std::vector<cards::CardPtr>& DraftPool::allOf(const QString& position) const {
    const auto it = m_positions.find(position);
    return it == m_positions.end() ? kNoCards : it->second.all;
}

int DraftPool::playerCount(const QString& position) const {
    const auto it = m_positions.find(position);
    return it == m_positions.end() ? 0 : it->second.players;
}

cards::CardPtr DraftPool::findCard(std::int64_t id) const {
    const auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
}

// Tests that a draft can be completed whatever is rolled. The 120 used players are 5 captains plus
// 23 picks of 5 options, 5 + 115.
QStringList checkDraftData(const DraftPool& pool, const squad::FormationDao& formations) {
    QStringList problems;
    if (formations.formationMap().size() < FormationDrawerImpl::kChoices)
        problems << QStringLiteral("fewer than %1 formations").arg(FormationDrawerImpl::kChoices);
    if (squad::ManagersDao::allManagers().size() < 5) problems << QStringLiteral("fewer than 5 managers");
    // A draft marks 120 players used; any position must still have one to offer.
    if (pool.totalPlayers() < 120 + 1) problems << QStringLiteral("the draft pool holds too few players");
    // GK is listed up front because pick 11 asks for a goalkeeper whatever the formation's names
    // are.
    QStringList positions{QStringLiteral("GK")};
    for (const auto& formation : formations.formationList()) {
        const QStringList names = formation->positionsNames.value_or(QStringList{});
        auto has = [&](const QStringList& group) {
            for (const auto& n : names)
                if (group.contains(n)) return true;
            return false;
        };
        // Picks 12 to 17 draw from these three groups, so a formation has to offer a position in
        // each.
        if (!has(DraftDrawerImpl::defenceGroup()) || !has(DraftDrawerImpl::midfieldGroup()) ||
            !has(DraftDrawerImpl::attackGroup()))
            problems << QStringLiteral("formation %1 lacks a defence, midfield or attack position")
                            .arg(formation->formationName());
        for (const auto& n : names)
            if (!positions.contains(n)) positions << n;
    }
    for (const auto& p : positions)
        if (pool.playerCount(p) < 10)
            problems << QStringLiteral("position %1 has %2 players in the draft pool")
                            .arg(p)
                            .arg(pool.playerCount(p));
    return problems;
}

// Starting picks roll 0 to 19 and bench picks 0 to 22, so the last band is reached by the bench
// alone. For a starter, rolls 0 to 3 give 86-90 in 4 of 20 cases and rolls 17 to 19 give 91-95 in
// 3 of 20.
DraftDrawerImpl::Band DraftDrawerImpl::bandForRoll(int roll) {
    if (roll <= 3) return {86, 90};
    if (roll <= 8) return {89, 94};
    if (roll <= 11) return {83, 87};
    if (roll <= 13) return {82, 86};
    if (roll <= 16) return {83, 90};
    if (roll <= 19) return {91, 95};
    return {82, 87};
}

const QStringList& DraftDrawerImpl::defenceGroup() {
    static const QStringList g{QStringLiteral("RB"), QStringLiteral("CB"), QStringLiteral("LB")};
    return g;
}
// The wide positions RW and LW count as midfield, which leaves ST as the one attack position. A
// formation name found in no group can still come up on picks 18 to 22.
const QStringList& DraftDrawerImpl::midfieldGroup() {
    static const QStringList g{QStringLiteral("CDM"), QStringLiteral("CM"), QStringLiteral("CAM"),
                               QStringLiteral("RM"),  QStringLiteral("LM"), QStringLiteral("RW"),
                               QStringLiteral("LW")};
    return g;
}
const QStringList& DraftDrawerImpl::attackGroup() {
    static const QStringList g{QStringLiteral("ST")};
    return g;
}

// drawDraft() takes its randomness from this seeded generator alone, so adding, dropping or
// reordering a nextInt call changes what a seed yields.
DraftDrawerImpl::DraftDrawerImpl(std::int64_t seed, DraftPoolPtr pool, squad::SBFormationPtr formation)
    : m_seed(seed)
    , m_pool(std::move(pool))
    , m_formation(std::move(formation))
    , m_random(std::make_unique<base::Random>(seed)) {
    // Tests the members, as the parameters have already been moved from.
    base::require(m_pool != nullptr && m_formation != nullptr, "draft drawer without pool or formation");
}

DraftDrawerImpl::~DraftDrawerImpl() = default;

// Rebuilds the draft from ids without drawing, so the seed 0 has no effect on the options. One id
// that the pool no longer holds makes the whole result null; no partly restored draft is returned.
std::unique_ptr<DraftDrawerImpl> DraftDrawerImpl::restore(const StoredDraft& stored, DraftPoolPtr pool,
                                                          squad::SBFormationPtr formation) {
    auto drawer = std::make_unique<DraftDrawerImpl>(0, pool, std::move(formation));
    for (int i = 0; i < 5; ++i) {
        auto card = pool->findCard(stored.captains[static_cast<size_t>(i)]);
        if (!card) return nullptr;
        drawer->m_capitans.push_back(card);
        drawer->m_capitansIndexes.push_back(stored.captainSlots[static_cast<size_t>(i)]);
        drawer->markUsed(*card);
    }
    for (const auto& pick : stored.options) {
        CardList options;
        for (auto id : pick) {
            auto card = pool->findCard(id);
            if (!card) return nullptr;
            // Has to come before the move below, which leaves `card` null.
            drawer->markUsed(*card);
            options.push_back(std::move(card));
        }
        drawer->m_draft.push_back(std::move(options));
    }
    return drawer;
}

// Matching on the player as well keeps out another card of someone already drawn.
bool DraftDrawerImpl::isUsed(const cards::Card& card) const {
    return m_usedCards.count(card.id) != 0 || m_usedPlayers.count(card.playerId) != 0;
}

void DraftDrawerImpl::markUsed(const cards::Card& card) {
    m_usedCards.insert(card.id);
    m_usedPlayers.insert(card.playerId);
}

void DraftDrawerImpl::drawDraft() {
    m_capitans.clear();
    m_capitansIndexes.clear();
    const auto& positions = *m_formation->positions;
    // Captains come first, so their players are taken before the options are drawn. Slots are
    // drawn independently and may repeat, but the cards may not. nextInt(11) needs a formation
    // with at least 11 positions.
    for (int i = 0; i < 5; ++i) {
        const int slot = static_cast<int>(m_random->nextInt(11));
        const QString position = positions[static_cast<size_t>(slot)].positionName.value_or(QString());
        m_capitans.push_back(drawCard(86, 99, position, false, false));
        m_capitansIndexes.push_back(slot);
    }
    const QStringList names = m_formation->positionsNames.value_or(QStringList{});
    auto groupOf = [&](const QStringList& group) {
        QStringList out;
        for (const auto& n : names)
            if (group.contains(n)) out << n;
        return out;
    };
    const QStringList defence = groupOf(defenceGroup());
    const QStringList midfield = groupOf(midfieldGroup());
    const QStringList attack = groupOf(attackGroup());
    // Picks 0 to 10 follow the formation's slots, 11 is the spare goalkeeper, 12-13 defence, 14-15
    // midfield, 16-17 attack and 18-22 any position of the formation. The band is rolled once per
    // pick and shared by its five options.
    for (int pick = 0; pick < 23; ++pick) {
        const int roll = static_cast<int>(m_random->nextInt(pick <= 10 ? 20 : 23));
        const Band band = bandForRoll(roll);
        QString position;
        const QStringList* list = nullptr;
        if (pick <= 10)
            position = positions[static_cast<size_t>(pick)].positionName.value_or(QString());
        else if (pick == 11)
            position = QStringLiteral("GK");
        else if (pick <= 13)
            list = &defence;
        else if (pick <= 15)
            list = &midfield;
        else if (pick <= 17)
            list = &attack;
        else
            list = &names;
        CardList options;
        for (int k = 0; k < 5; ++k) {
            // Rolled anew for each option: one in 45 admits icons and one in 30 admits heroes.
            const bool icons = m_random->nextInt(45) == 0;
            const bool heroes = m_random->nextInt(30) == 0;
            if (list) {
                // A formation without the group (refused at start-up) falls back to all its names.
                const QStringList& from = list->isEmpty() ? names : *list;
                // Drawn per option, so the five cards of a bench pick can be for different
                // positions; picks 0 to 11 keep one position.
                position = from[static_cast<int>(m_random->nextInt(from.size()))];
            }
            options.push_back(drawCard(band.low, band.high, position, icons, heroes));
        }
        m_draft.push_back(std::move(options));
    }
}

// Widens the search in stages: random cards of the wanted band, random cards of the position at
// any overall, then the first unused card. The icon and hero flags bind the first stage alone.
cards::CardPtr DraftDrawerImpl::drawCard(int low, int high, const QString& position, bool allowIcons,
                                         bool allowHeroes) {
    int attempts = 0;
    // `attempts` starts at 0 and the band test includes its limit, giving kBandAttempts + 1 band
    // tries followed by up to kFallbackAttempts wider ones.
    while (attempts <= kBandAttempts + kFallbackAttempts) {
        cards::CardPtr card;
        if (attempts <= kBandAttempts) {
            // Eight times in nine the overall lies within the band, otherwise 1 to 5 above it. For
            // 86-90 that is 86 to 90, or now and then 91 to 95.
            const int r = static_cast<int>(m_random->nextInt(9));
            const int overall = r != 0 ? low + static_cast<int>(m_random->nextInt(high - low + 1))
                                       : high + 1 + static_cast<int>(m_random->nextInt(5));
            // Counted before the result is known, so an empty bucket or a used card still brings
            // the loop nearer its end.
            ++attempts;
            auto found = drawFromBucket(overall, position, allowIcons, allowHeroes);
            if (!found) continue;
            card = *found;
        } else {
            card = drawAnyCard(position);
            ++attempts;
            // The position has no cards at all, so further tries could not succeed.
            if (!card) break;
        }
        if (isUsed(*card)) continue;
        // The counter has already moved on: a hit on the last band try leaves it at kBandAttempts
        // + 1, so larger values come from the wider stage.
        if (attempts > kBandAttempts + 1) ++m_fallbackDraws;
        markUsed(*card);
        return card;
    }
    // Every random try met used cards: the first unused card of the position, then of any position.
    ++m_fallbackDraws;
    cards::CardPtr card = firstUnused(position);
    if (!card) {
        qWarning().noquote() << "draft: no unused card at" << position << "- taking any position";
        for (const QString& other : defenceGroup() + midfieldGroup() + attackGroup() + QStringList{"GK"}) {
            card = firstUnused(other);
            if (card) break;
        }
    }
    // Callers use the card without a null test, as stored() does, so an exhausted pool stops here.
    if (!card) base::fatalStop("Zorv_Games_25/DraftDrawerImpl: the draft pool is exhausted");
    markUsed(*card);
    return card;
}

cards::CardPtr DraftDrawerImpl::firstUnused(const QString& position) const {
    for (const auto& card : m_pool->allOf(position))
        if (!isUsed(*card)) return card;
    return nullptr;
}

// Empty when the bucket has no cards or the flags filter out all of them; drawCard() then rolls
// another overall.
std::optional<cards::CardPtr> DraftDrawerImpl::drawFromBucket(int overall, const QString& position,
                                                              bool allowIcons, bool allowHeroes) {
    const auto& list = m_pool->bucket(position, overall);
    if (list.empty()) return std::nullopt;
    if (allowIcons && allowHeroes)
        return list[static_cast<size_t>(m_random->nextInt(static_cast<qint64>(list.size())))];
    // Filter in place of a copy: count the kept cards, then walk to the drawn one.
    auto kept = [&](const cards::Card& c) {
        return (allowIcons || !c.isIcon()) && (allowHeroes || !c.isHero());
    };
    qint64 n = 0;
    for (const auto& c : list)
        if (kept(*c)) ++n;
    if (n == 0) return std::nullopt;
    // The index counts kept cards, not list places. With the second and fourth of four cards kept
    // and index 1, the second lowers it to 0 and the fourth is returned; skipped cards leave it
    // alone because && stops before the decrement.
    qint64 index = m_random->nextInt(n);
    for (const auto& c : list)
        if (kept(*c) && index-- == 0) return c;
    return std::nullopt;
}

// The empty test keeps nextInt() from being asked for a range of 0.
cards::CardPtr DraftDrawerImpl::drawAnyCard(const QString& position) {
    const auto& all = m_pool->allOf(position);
    if (all.empty()) return nullptr;
    return all[static_cast<size_t>(m_random->nextInt(static_cast<qint64>(all.size())))];
}

CardList DraftDrawerImpl::pickOptions(int pick) const {
    if (pick < 0 || pick >= static_cast<int>(m_draft.size()))
        base::fatalStop("Zorv_Games_25/DraftDrawerImpl: pick " + std::to_string(pick) + " outside the draft");
    return m_draft[static_cast<size_t>(pick)];
}

int DraftDrawerImpl::capitanIndex(int captain) const {
    if (captain < 0 || captain >= static_cast<int>(m_capitansIndexes.size()))
        base::fatalStop("Zorv_Games_25/DraftDrawerImpl: captain " + std::to_string(captain) +
                        " outside the draft");
    return m_capitansIndexes[static_cast<size_t>(captain)];
}

// Uses a generator of its own, so managers do not follow from the draft's seed and the draft's
// sequence is not advanced. stored() does not save them.
std::vector<SBManagerPtr> DraftDrawerImpl::drawManagers() {
    base::Random random;
    return drawDistinctManagers(squad::ManagersDao::allManagers(), random);
}

// Writes the ids restore() reads back. The size tests let it run on an unfilled drawer, whose
// entries keep the values StoredDraft starts with.
StoredDraft DraftDrawerImpl::stored() const {
    StoredDraft out;
    out.formation = m_formation->formationName();
    for (size_t i = 0; i < 5 && i < m_capitans.size(); ++i) {
        out.captains[i] = m_capitans[i]->id;
        out.captainSlots[i] = m_capitansIndexes[i];
    }
    for (size_t p = 0; p < 23 && p < m_draft.size(); ++p)
        for (size_t k = 0; k < 5 && k < m_draft[p].size(); ++k)
            out.options[p][k] = m_draft[p][k]->id;
    return out;
}

std::vector<SBManagerPtr> drawDistinctManagers(const std::vector<SBManagerPtr>& all,
                                               base::RandomGenerator& random) {
    std::vector<SBManagerPtr> drawn;
    std::unordered_set<std::int64_t> ids;
    for (const auto& m : all)
        ids.insert(m->id());
    // Counts distinct ids, so a list with repeats cannot ask for more managers than exist. An
    // empty list gives 0 and the loop below does not run.
    const size_t wanted = std::min<size_t>(5, ids.size());
    // Distinct ids are at least `wanted`, so this ends; the bound guards against a broken generator.
    for (int guard = 0; drawn.size() < wanted && guard < 100000; ++guard) {
        const auto& pick = all[static_cast<size_t>(random.nextInt(static_cast<qint64>(all.size())))];
        bool present = false;
        for (const auto& m : drawn)
            present = present || m->id() == pick->id();
        if (!present) drawn.push_back(pick);
    }
    return drawn;
}

// A null generator is replaced by a new one; passing one in lets the caller control the sequence.
FormationDrawerImpl::FormationDrawerImpl(const squad::FormationDao& formationDao,
                                         std::unique_ptr<base::Random> random)
    : m_formationDao(formationDao)
    , m_random(random ? std::move(random) : std::make_unique<base::Random>()) {}

FormationDrawerImpl::~FormationDrawerImpl() = default;

QStringList FormationDrawerImpl::allFormationCodes() const {
    QStringList codes;
    for (const auto& name : m_formationDao.formationMap().keys())
        codes << name;
    return codes;
}

QStringList FormationDrawerImpl::drawFormations() {
    const QStringList codes = allFormationCodes();
    // Capped at the formations available, otherwise a short list would spin until the guard ran
    // out. With no formations nothing is drawn and the result is empty.
    const int wanted = std::min<int>(kChoices, static_cast<int>(codes.size()));
    QStringList out;
    for (int guard = 0; out.size() < wanted && guard < 100000; ++guard) {
        const QString& code = codes[static_cast<int>(m_random->nextInt(codes.size()))];
        if (!out.contains(code)) out << code;
    }
    return out;
}

} // namespace zorv::draft
