#pragma once

#include "cards/card.h"
#include "storage/connection.h"
#include "storage/table.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::packs {

// One line of a card's statistics view: a localised label and the number.
struct PlayerOneStat {
    QString name;
    QString stat;
    PlayerOneStat(QString label, QString text)
        : name(std::move(label))
        , stat(std::move(text)) {}
    PlayerOneStat(QString label, std::int64_t value)
        : name(std::move(label))
        , stat(QString::number(value)) {}
    bool operator==(const PlayerOneStat&) const = default;
};

// The career record of one owned copy.
struct PlayerStats {
    std::int64_t inventoryId = 0;
    std::int64_t appearances = 0;
    std::int64_t yellows = 0;
    std::int64_t reds = 0;
    std::int64_t goals = 0;
    std::int64_t goalsLost = 0;
    std::int64_t assists = 0; // stored and summed; match recording always adds 0

    // Games, goals, (goals conceded for a goalkeeper), yellow and red cards.
    std::vector<PlayerOneStat> makeStatLines(bool isGoalkeeper) const;
    bool operator==(const PlayerStats&) const = default;
};

// Table "PlayerStats": one row per owned copy that has started a match; rows outlive the copy.
class PlayerStatsDao {
public:
    // The stored rows of these copies, by inventory id.
    std::unordered_map<std::int64_t, PlayerStats>
    loadStats(const std::vector<std::int64_t>& inventoryIds) const;
    // Adds one match: an existing row gains one appearance and the record's values; a new copy
    // gets a row with one appearance. All rows change in one transaction.
    void saveMatchStats(const std::vector<PlayerStats>& records) const;

    storage::Connection open() const;
    static storage::Table table() { return storage::Table("PlayerStats"); }

    const storage::Column<qint64> id{"id"};
    const storage::Column<qint64> inventoryId{"inventoryId"};
    const storage::Column<qint64> appearances{"appearances"};
    const storage::Column<qint64> yellows{"yellows"};
    const storage::Column<qint64> reds{"reds"};
    const storage::Column<qint64> goals{"goals"};
    const storage::Column<qint64> goalsLost{"goalsLost"};
    const storage::Column<qint64> assists{"assists"};

private:
    PlayerStats read(const storage::Row& row) const;
};

// What recording needs of one played match, in the match engine's order. The squad and match
// modes fill it from their squad and result.
struct MatchStatsInput {
    enum class EventKind { Goal, YellowCard, RedCard, Other };
    struct Event {
        bool forFirstTeam = true;
        const cards::SBCard* player = nullptr;
        EventKind kind = EventKind::Other;
    };
    static constexpr size_t kStarters = 11;
    std::array<const cards::SBCard*, kStarters> starters{}; // slots 0..10; nullptr = empty slot
    std::int64_t secondTeamGoals = 0;                       // without penalty shoot-out goals
    std::vector<Event> events;                              // minute by minute, in order
};

class PlayerStatsService {
public:
    // The club's first copy of a catalogue card (CardService::findInventoryIdByCardId).
    using InventoryIdLookup = std::function<std::optional<std::int64_t>(std::int64_t cardId)>;

    explicit PlayerStatsService(InventoryIdLookup lookup)
        : m_lookup(std::move(lookup)) {}

    // The stored record, or an empty one (all 0) when the copy never played.
    PlayerStats findStats(std::int64_t inventoryId) const;
    // Adds the match to the records of the owned starters.
    void recordMatchStats(const MatchStatsInput& match) const;

    // The owned copy a squad card stands for: its own inventory id, else the club's first copy of
    // the same catalogue card, else none.
    std::optional<std::int64_t> resolveInventoryId(const cards::SBCard& card) const;

private:
    PlayerStatsDao m_playerStatsDao;
    InventoryIdLookup m_lookup;
};

} // namespace zorv::packs
