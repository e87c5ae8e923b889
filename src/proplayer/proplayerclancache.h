#pragma once

#include <cstdint>
#include <optional>

namespace zorv::proplayer {

// What the Pro Player screens show of the player's clan: its name, badge and the two upgrade
// levels whose bonuses the tasks use.
struct ProPlayerClanResult {
    std::optional<std::int64_t> clanUpg2Lvl;
    std::optional<std::int64_t> clanUpg3Lvl;
    std::optional<std::int64_t> clanName1;
    std::optional<std::int64_t> clanName2;
    std::optional<std::int64_t> clanBadge1;
    std::optional<std::int64_t> clanBadge2;
    std::optional<std::int64_t> clanBadge3;
    bool operator==(const ProPlayerClanResult&) const = default;
};

// The one in-memory summary of the player's own clan: filled when the career starts and by the
// clan screens after every clan answer; absent when there is no clan (or nothing has arrived).
class ProPlayerClanCache {
public:
    static ProPlayerClanCache& shared();

    void setResult(std::optional<ProPlayerClanResult> result) { m_result = std::move(result); }
    const std::optional<ProPlayerClanResult>& getResult() const { return m_result; }
    void clear() { m_result.reset(); }

private:
    std::optional<ProPlayerClanResult> m_result;
};

} // namespace zorv::proplayer
