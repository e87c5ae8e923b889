#pragma once

#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/skillprogress.h"
#include "proplayer/stateserviceproplayer.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::proplayer {

// The bonuses one bought node gives; the skill trees' registry answers, nothing until it is set.
using NodeBonuses = std::function<std::vector<ProPlayerBonus>(const SkillNode&)>;

// The six values per stat: 45 plus the bonuses of the bought nodes and worn parts, at most 99.
std::map<cards::Stat, std::int64_t> proPlayerAttributes(const ProPlayer& player,
                                                        const std::vector<SkillNode>& nodes,
                                                        const NodeBonuses& nodeBonuses);
std::int64_t overallFromAttributes(const std::map<cards::Stat, std::int64_t>& values);
cards::Card buildProCard(const std::shared_ptr<const ProPlayer>& player, const std::vector<SkillNode>& nodes,
                         const CardReferences& refs, const NodeBonuses& nodeBonuses);

// What the pro card is built with: the catalogues it is filed under and the skill trees' bonuses
// (none without them: a stand-alone cache, a test that leaves them out).
struct ProCardRules {
    CardReferences references;
    NodeBonuses nodeBonuses;
};

// The user's pro player: avatar, inventory, experience, points, bought nodes and the pro card
// standing for it in squads and matches. The app owns the game's one and the pro player's unit puts
// it into the screen services. It mirrors the stored player the screens edit, so they change it
// through the const look-up.
class ProPlayerCache : public QObject {
    Q_OBJECT

public:
    // The cache a screen object finds through its engine (base::ScreenServices), or the stand-alone
    // one over the standard store (a process without the game's wiring: the screenshot tool).
    static const ProPlayerCache& of(const QObject* screenObject);
    static const ProPlayerCache& unwired();
    // Loads from the stores it is given (the shared ones in the game) and builds the pro card by
    // `rules` (the game's catalogues and skill trees).
    ProPlayerCache(StateServiceProPlayer& state, SkillTreeProgressDao dao = {}, ProCardRules rules = {},
                   QObject* parent = nullptr);

    const CardReferences& cardReferences() const { return m_rules.references; }
    // The skill trees' bonuses for the cards built from now on.
    void setNodeBonuses(NodeBonuses bonuses) { m_rules.nodeBonuses = std::move(bonuses); }

    bool isProPlayerMissing() const { return m_state.isProPlayerMissing(); }
    StateServiceProPlayer& stateService() const { return m_state; }

    const std::shared_ptr<ProPlayer>& proPlayer() const { return m_proPlayer; }
    ProPlayerInventory& proPlayerInventory() const { return m_inventory; }
    std::int64_t xp() const { return m_xp; }
    std::int64_t points() const { return m_points; }
    const std::vector<SkillNode>& skillNodes() const { return m_skillNodes; }
    const std::shared_ptr<cards::Card>& card() const { return m_card; }
    int cardVersion() const { return m_cardVersion; }

    // The balance the server reported after a deal.
    void setPoints(std::int64_t points) const;
    void storeShop(const StateServiceProPlayer::ShopList& shop) const { m_state.storeShop(shop); }

    // Takes the server's record. A record lacking any field changes nothing and returns false.
    bool applyProPlayerResult(const ProPlayerResult& result) const;
    // A settled task's totals (each when given) and its won part (when any, and a slot is free),
    // stored with the avatar and inventory in one write; without a pro player nothing happens.
    void applyClaim(std::optional<std::int64_t> exp, std::optional<std::int64_t> points, PartPtr part) const;
    void saveInventory() const;
    // Stores avatar and inventory and rebuilds the card; without a pro player nothing happens.
    void saveAll() const;
    void refreshCard(const std::shared_ptr<ProPlayer>& player, const std::vector<SkillNode>& nodes) const;
    std::int64_t getSkillPoints() const;
    void addSkillNode(const SkillNode& node) const;
    void resetLocalState() const;

Q_SIGNALS:
    void proPlayerChanged() const;
    void inventoryChanged() const;
    void xpChanged() const;
    void pointsChanged() const;
    void skillNodesChanged() const;
    void cardVersionChanged() const;

private:
    cards::Card build(const std::shared_ptr<ProPlayer>& player, const std::vector<SkillNode>& nodes) const;

    mutable std::shared_ptr<ProPlayer> m_proPlayer;
    mutable ProPlayerInventory m_inventory;
    mutable std::int64_t m_xp = 0;
    mutable std::int64_t m_points = 0;
    mutable std::vector<SkillNode> m_skillNodes;
    mutable std::shared_ptr<cards::Card> m_card;
    mutable int m_cardVersion = 0;
    StateServiceProPlayer& m_state;
    SkillTreeProgressDao m_dao;
    ProCardRules m_rules;
};

} // namespace zorv::proplayer
