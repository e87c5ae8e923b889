/*
 * Answers the career's questions from one ProPlayerCache and passes its changes back, keeping no
 * player data here. Every method goes through cache(), so the fallback for a null pointer is
 * decided in one place. observe() joins the cache's separate change signals into one callback.
 */
#include "proplayer/careerstate.h"

#include "proplayer/proplayercache.h"
#include "proplayer/proplayerresult.h"

#include <QLoggingCategory>

#include <algorithm>

namespace zorv::proplayer {

Q_LOGGING_CATEGORY(lcCareerState, "zorv.proplayer.careerstate", QtWarningMsg)

const ProPlayerCache& CacheCareerState::cache() const {
    return m_cache ? *m_cache : ProPlayerCache::unwired();
}

// A player object alone is not enough: the cache must also not have marked the player as missing.
bool CacheCareerState::hasProPlayer() const {
    return !cache().isProPlayerMissing() && cache().proPlayer() != nullptr;
}

// With no player the answer is true, while isGoalkeeper() and wornParts1() fall back to false and
// 0.
bool CacheCareerState::isMale() const {
    const auto& player = cache().proPlayer();
    return !player || player->isMale;
}

bool CacheCareerState::isGoalkeeper() const {
    const auto& player = cache().proPlayer();
    return player && player->isGoalkeeper();
}

std::int64_t CacheCareerState::xp() const {
    return cache().xp();
}

std::int64_t CacheCareerState::points() const {
    return cache().points();
}

const ProPlayerInventory& CacheCareerState::inventory() const {
    return cache().proPlayerInventory();
}

std::int64_t CacheCareerState::wornParts1() const {
    const auto& player = cache().proPlayer();
    return player ? player->serialize().partsLong1 : 0;
}

void CacheCareerState::applyClaim(std::optional<std::int64_t> exp, std::optional<std::int64_t> points,
                                  PartPtr part) {
    cache().applyClaim(exp, points, std::move(part));
}

void CacheCareerState::applyProPlayerResult(const backend::Json& record) {
    // A malformed record is refused by the cache, which then keeps what it has.
    if (!cache().applyProPlayerResult(parseProPlayerResult(record)))
        qCWarning(lcCareerState) << "server's pro player record not applied";
}

std::vector<BoughtNode> CacheCareerState::skillNodes() const {
    return cache().skillNodes();
}

// A node already in the list returns before the cache is touched, so reporting a purchase twice
// adds one entry.
void CacheCareerState::addSkillNode(BoughtNode node) {
    const auto& nodes = cache().skillNodes();
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) return;
    cache().addSkillNode(node);
}

void CacheCareerState::refreshCard() {
    auto& c = cache();
    if (!c.proPlayer()) return;
    c.refreshCard(c.proPlayer(), c.skillNodes());
}

std::shared_ptr<const cards::Card> CacheCareerState::proCard() const {
    return cache().card();
}

// Each of the six signals gets its own connection and copy of the callback, so a change that emits
// several signals runs it several times. The connections end when the receiver or the cache is
// destroyed.
void CacheCareerState::observe(QObject* receiver, std::function<void()> changed) const {
    auto* c = &cache();
    for (auto signal : {&ProPlayerCache::proPlayerChanged, &ProPlayerCache::inventoryChanged,
                        &ProPlayerCache::xpChanged, &ProPlayerCache::pointsChanged,
                        &ProPlayerCache::skillNodesChanged, &ProPlayerCache::cardVersionChanged})
        QObject::connect(c, signal, receiver, changed);
}

} // namespace zorv::proplayer
