#pragma once

// The device's side of the lightning rounds: how many packs of each code the player has opened in
// each round. Kept in a table of the game's database, so round ids and pack codes from the server
// only ever travel as bound values.

#include "storage/table.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::clans {

// One pack a round offers.
struct LightningPack {
    std::optional<QString> packCode;
    std::optional<std::int64_t> count;
};

// The outcomes of a round check, as the screen tells them apart.
enum class LightningRoundStatus { IN_LIGHTING_ROUND, NO_LIGHTING_ROUND, NO_NETWORK, NEW_VERSION };

class LightningStateService {
public:
    // Counts one more opened pack of the code in the round.
    void incrementOpened(const QString& round, const QString& packCode);
    // One counter per entry, in order, read in one query; a missing counter reads 0.
    std::vector<std::int64_t> openedCounts(const QString& round,
                                           const std::vector<LightningPack>& entries) const;
    std::int64_t openedCount(const QString& round, const QString& packCode) const;

private:
    static storage::Table table() { return storage::Table("LightningOpenedPacks"); }
    storage::Connection open() const;

    storage::Column<qint64> m_id{"id"};
    storage::Column<QString> m_round{"round"};
    storage::Column<QString> m_code{"code"};
    storage::Column<qint64> m_opened{"opened"};
};

} // namespace zorv::clans
