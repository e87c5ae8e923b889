#pragma once

#include "proplayer/catalogue.h"

#include <array>
#include <cstdint>

namespace zorv::proplayer {

// The two words an inventory travels as: per slot the kind's number and the part's index.
struct ProPlayerInventorySerialized {
    std::int64_t partsLong1 = 0;
    std::int64_t partsLong2 = 0;
    bool operator==(const ProPlayerInventorySerialized&) const = default;
};

// The owned parts not worn: six slots, each empty or holding a catalogue part. Two words hold
// exactly six (kind, index) pairs, so the count is fixed everywhere.
class ProPlayerInventory {
public:
    static constexpr int kSlotCount = 6;
    using Slots = std::array<PartPtr, kSlotCount>;

    int refreshVersion = 0;

    const Slots& getParts() const { return m_slots; }
    void copyParts(const ProPlayerInventory& other) { m_slots = other.m_slots; }
    ProPlayerInventorySerialized serialize() const;
    // Unknown kinds and parts missing from the catalogue decode as empty slots.
    static ProPlayerInventory fromSerialized(const ProPlayerInventorySerialized& words);
    std::array<std::uint8_t, 16> toBytes() const;

    // Slot numbers outside 0..5 change nothing.
    void swapSlots(int a, int b);
    void setSlot(PartPtr part, int index);
    void clearSlot(int index) { setSlot(nullptr, index); }
    // Returns false, changing nothing, when all six slots are taken.
    bool addToFirstFreeSlot(PartPtr part);
    int firstFreeSlot() const;
    int occupiedCount() const;

private:
    static bool valid(int index) { return index >= 0 && index < kSlotCount; }
    Slots m_slots{};
};

} // namespace zorv::proplayer
