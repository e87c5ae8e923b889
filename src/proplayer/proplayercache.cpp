/*
 * Keeps the user's pro player in memory beside its stores, works out its attributes and keeps the
 * pro card in step. The constructor loads the stored state; afterwards server records, claims and
 * screen edits change it. The state is mutable and the methods are const, so holders of a const
 * reference can change it too. Methods that both store and signal write first, so a slot that
 * reads the store finds the new state.
 */
#include "proplayer/proplayercache.h"

#include "base/screenservices.h"
#include "proplayer/careerflow.h"
#include "proplayer/catalogue.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zorv::proplayer {

Q_LOGGING_CATEGORY(lcProPlayerCache, "zorv.proplayer.cache", QtWarningMsg)

namespace {
// Bonus kinds in the card's stat terms (the goalkeeper meanings share the same stat).
cards::Stat statOf(ProPlayerBonusType type) {
    switch (type) {
    case ProPlayerBonusType::PAC_DIV:
        return cards::Stat::Pace;
    case ProPlayerBonusType::SHO_HAN:
        return cards::Stat::Shooting;
    case ProPlayerBonusType::PAS_KIC:
        return cards::Stat::Passing;
    case ProPlayerBonusType::DRI_REF:
        return cards::Stat::Dribbling;
    case ProPlayerBonusType::DEF_SPE:
        return cards::Stat::Defending;
    case ProPlayerBonusType::PHY_POS:
        return cards::Stat::Physical;
    }
    // Reached only by a value outside the enum, which then counts as Pace.
    return cards::Stat::Pace;
}
} // namespace

std::map<cards::Stat, std::int64_t> proPlayerAttributes(const ProPlayer& player,
                                                        const std::vector<SkillNode>& nodes,
                                                        const NodeBonuses& nodeBonuses) {
    std::map<cards::Stat, std::int64_t> values;
    // Gives every stat an entry even without bonuses, which overallFromAttributes() relies on when
    // it divides by six.
    for (const auto stat : cards::kAllStats)
        values[stat] = 45;
    // An empty function cannot be called, so without the skill trees' rules the nodes add nothing.
    if (nodeBonuses)
        for (const auto& node : nodes) {
            if (node.treeId < 1 || node.treeId > 6) continue;
            for (const auto& bonus : nodeBonuses(node))
                values[statOf(bonus.type)] += bonus.points;
        }
    for (const auto& [type, worn] : player.proPlayerPartsOnMyPlayer) {
        const auto part = ProPlayerPartDao::shared().findPartByName(worn->proPlayerPartName);
        // A worn name the catalogue lacks, or a part without bonuses, adds nothing.
        if (!part || !part->bonuses) continue;
        for (const auto& bonus : *part->bonuses)
            values[statOf(bonus.type)] += bonus.points;
    }
    // Capped after all sums: 45 + 30 from nodes + 30 from parts is 105 and becomes 99.
    for (auto& [stat, v] : values)
        v = std::min<std::int64_t>(v, 99);
    return values;
}

std::int64_t overallFromAttributes(const std::map<cards::Stat, std::int64_t>& values) {
    std::int64_t sum = 0;
    for (const auto& [stat, v] : values)
        sum += v;
    // Whole division rounds down: five stats at 45 and one at 50 add up to 275, which gives 45.
    return sum / 6;
}

cards::Card buildProCard(const std::shared_ptr<const ProPlayer>& player, const std::vector<SkillNode>& nodes,
                         const CardReferences& refs, const NodeBonuses& nodeBonuses) {
    auto card = ProPlayer::makeCard(player, refs);
    const auto values = proPlayerAttributes(*player, nodes, nodeBonuses);
    for (const auto& [stat, v] : values)
        card.vals.set(stat, v);
    card.overall = overallFromAttributes(values);
    card.name = QStringLiteral("Pro card");
    qCDebug(lcProPlayerCache) << "pro card overall" << card.overall;
    return card;
}

const ProPlayerCache& ProPlayerCache::unwired() {
    // Made on first use, as it loads the stored player.
    static StateServiceProPlayer standardStore;
    // The cache holds a reference to the store, so the store is declared first; statics are
    // destroyed in reverse order and it outlives the cache.
    static const ProPlayerCache standAlone(standardStore);
    return standAlone;
}

const ProPlayerCache& ProPlayerCache::of(const QObject* screenObject) {
    return base::serviceOf<ProPlayerCache>(screenObject);
}

ProPlayerCache::ProPlayerCache(StateServiceProPlayer& state, SkillTreeProgressDao dao, ProCardRules rules,
                               QObject* parent)
    : QObject(parent)
    , m_state(state)
    , m_dao(dao)
    , m_rules(std::move(rules)) {
    // Without a stored player m_proPlayer and m_card stay null until applyProPlayerResult() brings
    // a record, so users of proPlayer() and card() must expect null.
    if (m_state.isProPlayerMissing()) return;
    m_proPlayer = m_state.readProPlayer();
    m_inventory = m_state.readInventory();
    m_xp = m_state.getXp();
    m_points = m_state.getPoints();
    m_skillNodes = m_dao.getAllNodes();
    m_card = std::make_shared<cards::Card>(build(m_proPlayer, m_skillNodes));
}

cards::Card ProPlayerCache::build(const std::shared_ptr<ProPlayer>& player,
                                  const std::vector<SkillNode>& nodes) const {
    return buildProCard(player, nodes, m_rules.references, m_rules.nodeBonuses);
}

// Signals even when the balance is unchanged, unlike applyClaim().
void ProPlayerCache::setPoints(std::int64_t points) const {
    m_points = points;
    m_state.setPoints(points);
    Q_EMIT pointsChanged();
}

bool ProPlayerCache::applyProPlayerResult(const ProPlayerResult& result) const {
    // Checked before anything is touched, because the optional fields below are dereferenced
    // without another test.
    if (!result.complete()) {
        qCWarning(lcProPlayerCache) << "pro player record lacks a field; nothing applied";
        return false;
    }
    // The decoded player is what gets stored, not the received words, so parts and nations unknown
    // here are already replaced by their fallbacks.
    const auto player = ProPlayer::fromSerialized(result.avatar(), m_rules.references.nations);
    const auto inventory = ProPlayerInventory::fromSerialized(result.inventory());
    std::vector<SkillNode> nodes;
    // Trees count from 1 and the array from 0: tree 1 is read from skillTrees[0], tree 6 from
    // skillTrees[5].
    for (std::int64_t t = 1; t <= 6; ++t) {
        const auto tree = skillNodesFromTreeWord(t, *result.skillTrees[static_cast<std::size_t>(t - 1)]);
        nodes.insert(nodes.end(), tree.begin(), tree.end());
    }
    m_state.storeRecord(player->serialize(), inventory.serialize(), *result.points, *result.exp);
    m_dao.replaceAll(nodes);

    m_xp = *result.exp;
    Q_EMIT xpChanged();
    m_points = *result.points;
    Q_EMIT pointsChanged();
    if (m_proPlayer) {
        // The object is kept and refilled, so screens holding the pointer see the new values; the
        // raised version tells them that it changed.
        m_proPlayer->assign(*player);
        ++m_proPlayer->proPlayerVersion;
    } else {
        m_proPlayer = player;
    }
    Q_EMIT proPlayerChanged();
    m_inventory.copyParts(inventory);
    ++m_inventory.refreshVersion;
    Q_EMIT inventoryChanged();
    m_skillNodes = nodes;
    Q_EMIT skillNodesChanged();
    // Comes last, as the card is built from the player and nodes set above.
    refreshCard(m_proPlayer, m_skillNodes);
    return true;
}

void ProPlayerCache::applyClaim(std::optional<std::int64_t> exp, std::optional<std::int64_t> points,
                                PartPtr part) const {
    if (!m_proPlayer) return;
    // Work on a copy, so the store is written before the inventory that screens see changes.
    auto inventory = m_inventory;
    // With no free slot the part is not added, but the new totals are still stored and announced.
    const bool partAdded = part && inventory.addToFirstFreeSlot(std::move(part));
    const auto newXp = exp.value_or(m_xp);
    const auto newPoints = points.value_or(m_points);
    m_state.storeRecord(m_proPlayer->serialize(), inventory.serialize(), newPoints, newXp);
    if (partAdded) {
        m_inventory.copyParts(inventory);
        ++m_inventory.refreshVersion;
        Q_EMIT inventoryChanged();
    }
    // A total that was not given falls back to the current one, so it compares equal here and
    // sends no signal.
    if (newXp != m_xp) {
        m_xp = newXp;
        Q_EMIT xpChanged();
    }
    if (newPoints != m_points) {
        m_points = newPoints;
        Q_EMIT pointsChanged();
    }
}

// Only writes: no version is raised and no signal sent, unlike saveAll().
void ProPlayerCache::saveInventory() const {
    m_state.saveInventory(m_inventory);
}

void ProPlayerCache::saveAll() const {
    if (!m_proPlayer) return;
    m_state.saveProPlayer(*m_proPlayer);
    m_state.saveInventory(m_inventory);
    ++m_proPlayer->proPlayerVersion;
    ++m_inventory.refreshVersion;
    Q_EMIT proPlayerChanged();
    Q_EMIT inventoryChanged();
    refreshCard(m_proPlayer, m_skillNodes);
}

void ProPlayerCache::refreshCard(const std::shared_ptr<ProPlayer>& player,
                                 const std::vector<SkillNode>& nodes) const {
    auto fresh = build(player, nodes);
    if (m_card) {
        // Squads and matches may hold this card, so it is updated in place and their pointer stays
        // valid. Only what depends on the player is copied; id, name and club keep their values.
        m_card->overall = fresh.overall;
        m_card->vals = fresh.vals;
        m_card->position = fresh.position;
        m_card->nationId = fresh.nationId;
        m_card->nation = fresh.nation;
        m_card->male = fresh.male;
        m_card->proPlayer = fresh.proPlayer;
    } else {
        m_card = std::make_shared<cards::Card>(std::move(fresh));
    }
    // The pointer stays the same after an update in place, so this counter is how a holder can
    // tell that the card changed.
    ++m_cardVersion;
    Q_EMIT cardVersionChanged();
}

// Worked out from experience and bought nodes on each call, so there is no stored count to keep in
// step.
std::int64_t ProPlayerCache::getSkillPoints() const {
    const auto points = skillPointsOf(m_xp, m_skillNodes);
    qCDebug(lcProPlayerCache) << "getSkillPoints called: " << points;
    return points;
}

void ProPlayerCache::addSkillNode(const SkillNode& node) const {
    m_skillNodes.push_back(node);
    // The whole list is written again, not just the new node. The card keeps its values until the
    // next refreshCard().
    m_dao.replaceAll(m_skillNodes);
    Q_EMIT skillNodesChanged();
}

void ProPlayerCache::resetLocalState() const {
    // Without this the calls below would write a default player into a store that has none.
    if (m_state.isProPlayerMissing()) return;
    m_proPlayer = ProPlayer::makeDefault(true);
    m_inventory = ProPlayerInventory{};
    m_xp = 0;
    m_points = 0;
    m_skillNodes.clear();
    m_card = std::make_shared<cards::Card>(build(m_proPlayer, m_skillNodes));
    m_state.storeRecord(m_proPlayer->serialize(), m_inventory.serialize(), 0, 0);
    m_dao.deleteAll();
    Q_EMIT proPlayerChanged();
    Q_EMIT inventoryChanged();
    Q_EMIT xpChanged();
    Q_EMIT pointsChanged();
    Q_EMIT skillNodesChanged();
}

} // namespace zorv::proplayer
