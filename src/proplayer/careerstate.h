#pragma once

#include "proplayer/careerflow.h"

namespace zorv::proplayer {

class ProPlayerCache;

// The career's view of the game's one pro player: reads and writes go to the cache, which
// stores them at once.
class CacheCareerState final : public CareerState {
public:
    // `cache` null: the stand-alone cache (ProPlayerCache::unwired).
    explicit CacheCareerState(ProPlayerCache* cache = nullptr)
        : m_cache(cache) {}

    bool hasProPlayer() const override;
    bool isMale() const override;
    bool isGoalkeeper() const override;
    std::int64_t xp() const override;
    std::int64_t points() const override;
    const ProPlayerInventory& inventory() const override;
    std::int64_t wornParts1() const override;
    void applyClaim(std::optional<std::int64_t> exp, std::optional<std::int64_t> points,
                    PartPtr part) override;
    void applyProPlayerResult(const backend::Json& record) override;
    std::vector<BoughtNode> skillNodes() const override;
    void addSkillNode(BoughtNode node) override;
    void refreshCard() override;
    std::shared_ptr<const cards::Card> proCard() const override;
    void observe(QObject* receiver, std::function<void()> changed) const override;

private:
    const ProPlayerCache& cache() const;
    ProPlayerCache* m_cache;
};

} // namespace zorv::proplayer
