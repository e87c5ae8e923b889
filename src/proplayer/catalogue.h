#pragma once

#include "proplayer/parttype.h"

#include <QString>
#include <QStringList>

#include <array>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::proplayer {

// One catalogue part: what it draws for a man and a woman, its kind, bonuses and price in pro
// points. Parts are equal by (kind, index): that pair is what the packed forms carry.
struct ProPlayerPart {
    std::int64_t index = 0;
    QString name;
    QStringList images;
    QStringList imagesForWoman;
    ProPlayerPartType proPlayerPartType = ProPlayerPartType::BALL;
    std::optional<std::vector<ProPlayerBonus>> bonuses;
    QString desc;

    const QStringList& imagesFor(bool isMale) const { return isMale ? images : imagesForWoman; }
    std::int64_t bonusSum() const;
    std::int64_t price() const;
    std::int64_t sellPrice() const { return price() / 2; }
    bool operator==(const ProPlayerPart& other) const {
        return index == other.index && proPlayerPartType == other.proPlayerPartType;
    }
};

using PartPtr = std::shared_ptr<const ProPlayerPart>;

// The price of a part of `type` whose bonuses sum to `bonusSum` (clamped to the table, 0..30); the
// server charges by the same rule.
std::int64_t partPrice(ProPlayerPartType type, std::int64_t bonusSum);

// The level 1..100 that an experience total reaches.
int levelFromXp(std::int64_t xp);
// Entry n is the experience at which level n + 2 begins; the last only closes level 100's range.
const std::array<std::int64_t, 100>& levelXpThresholds();

// The built-in catalogue of 226 parts, built once and read-only afterwards.
class ProPlayerPartDao {
public:
    // Kept: immutable data compiled into the game, the same for every mode; nothing installs it.
    static const ProPlayerPartDao& shared();

    PartPtr findPartByName(const QString& name) const;
    PartPtr findPart(std::int64_t index, ProPlayerPartType type) const;
    // The same lookups without taking a share of the part: the packing of the words runs at every
    // save, send and decode, and the catalogue outlives every caller.
    const ProPlayerPart* partNamed(const QString& name) const;
    const ProPlayerPart* partAt(std::int64_t index, ProPlayerPartType type) const {
        return index < 0 || index > 255
                   ? nullptr
                   : m_byKey[static_cast<std::size_t>(position(type))][static_cast<std::size_t>(index)].get();
    }
    // `partTypeIdx` is a kind's stored number (1..13); any other number finds nothing.
    PartPtr getProPlayerPartFromIndex(std::int64_t index, long long partTypeIdx) const;
    const std::vector<PartPtr>& getAllParts() const { return m_parts; } // in build order
    std::vector<PartPtr> getPartsOfType(ProPlayerPartType type) const;  // by index
    // Parts whose bonus level lies within four of the player's level; parts without bonuses never.
    std::vector<PartPtr> getPartsForXp(std::int64_t xp) const;

private:
    ProPlayerPartDao();
    std::vector<std::unique_ptr<QChar[]>> m_nameStore; // every part name's characters
    std::vector<PartPtr> m_parts;
    std::unordered_map<QString, PartPtr> m_byName;
    // The names again in an open-addressed table of a plain FNV-1a over the code units: a lookup
    // is one short hash and, almost always, one comparison, where the map above hashes with Qt's
    // seeded hash and walks its bucket.
    static constexpr std::size_t kNameSlots = 1024; // a power of two, over four times the parts
    static std::uint64_t nameHash(const QString& name);
    std::array<const ProPlayerPart*, kNameSlots> m_nameSlots{};
    // Received words name parts by (kind, index) at every decode: a direct table, no search.
    std::array<std::array<PartPtr, 256>, kAllPartTypes.size()> m_byKey{};
};

} // namespace zorv::proplayer
