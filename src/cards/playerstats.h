#pragma once

#include <QByteArray>
#include <QDate>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace zorv::cards {

// Real-life data of one player. The birth day is a calendar date, so it cannot shift with the
// device's time zone.
struct PlayerStat {
    std::optional<std::int64_t> playerId;
    std::optional<QDate> birthDay;
    std::optional<std::int64_t> heigth;
    std::optional<std::int64_t> weight;
};

class PlayerFutStatDao {
public:
    explicit PlayerFutStatDao(std::unordered_map<std::int64_t, PlayerStat> statMap)
        : m_statMap(std::move(statMap)) {}
    // The players born on that day of that month, in any year.
    std::unordered_set<std::int64_t> findPlayersBornOn(int day, int month) const;
    const std::unordered_map<std::int64_t, PlayerStat>& statMap() const { return m_statMap; }

private:
    std::unordered_map<std::int64_t, PlayerStat> m_statMap;
};

// The "stats" text: player id, days after 29 July 1856, height, weight. A later line of the same
// player replaces the earlier one; a line of two or three fields or a field that is not a number
// throws RuntimeError.
std::unordered_map<std::int64_t, PlayerStat> parseStatLines(const QByteArray& text);

// Reads "stats.json" from the bundle (RuntimeError when it is missing or unreadable).
PlayerFutStatDao loadPlayerFutStats();

} // namespace zorv::cards
