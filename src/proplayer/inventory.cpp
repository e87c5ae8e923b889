/*
 * Keeps six slots of shared catalogue parts and converts them to and from two 64-bit words. Slot i
 * takes bytes 2i and 2i + 1, kind first and index second, so slots 0..3 fill the first word and
 * slots 4 and 5 the start of the second. toBytes() and fromSerialized() must agree on this layout.
 */
#include "proplayer/inventory.h"

#include <algorithm>
#include <utility>

namespace zorv::proplayer {

std::array<std::uint8_t, 16> ProPlayerInventory::toBytes() const {
    std::array<std::uint8_t, 16> bytes{};
    for (int i = 0; i < kSlotCount; ++i) {
        const auto& part = m_slots[static_cast<std::size_t>(i)];
        // An empty slot leaves both bytes 0; kinds are numbered from 1, so a zero kind cannot be
        // mistaken for a part.
        if (!part) continue;
        bytes[static_cast<std::size_t>(2 * i)] = static_cast<std::uint8_t>(rawValue(part->proPlayerPartType));
        bytes[static_cast<std::size_t>(2 * i + 1)] = static_cast<std::uint8_t>(part->index);
    }
    return bytes;
}

ProPlayerInventorySerialized ProPlayerInventory::serialize() const {
    const auto bytes = toBytes();
    std::array<std::uint8_t, 8> low{};
    std::array<std::uint8_t, 8> high{};
    std::copy_n(bytes.begin(), 8, low.begin());
    std::copy_n(bytes.begin() + 8, 8, high.begin());
    return {bytesWord(low), bytesWord(high)};
}

ProPlayerInventory ProPlayerInventory::fromSerialized(const ProPlayerInventorySerialized& words) {
    const auto low = wordBytes(words.partsLong1);
    const auto high = wordBytes(words.partsLong2);
    std::array<std::uint8_t, 16> bytes{};
    std::ranges::copy(low, bytes.begin());
    std::ranges::copy(high, bytes.begin() + 8);
    ProPlayerInventory inventory;
    const auto& dao = ProPlayerPartDao::shared();
    // Only bytes 0..11 are read; whatever the last four hold is dropped and becomes zero when the
    // inventory is serialized again.
    for (int i = 0; i < kSlotCount; ++i)
        inventory.m_slots[static_cast<std::size_t>(i)] = dao.getProPlayerPartFromIndex(
            bytes[static_cast<std::size_t>(2 * i + 1)], bytes[static_cast<std::size_t>(2 * i)]);
    return inventory;
}

void ProPlayerInventory::swapSlots(int a, int b) {
    // One invalid number cancels the whole swap, so no part is lost.
    if (valid(a) && valid(b))
        std::swap(m_slots[static_cast<std::size_t>(a)], m_slots[static_cast<std::size_t>(b)]);
}

void ProPlayerInventory::setSlot(PartPtr part, int index) {
    if (valid(index)) m_slots[static_cast<std::size_t>(index)] = std::move(part);
}

bool ProPlayerInventory::addToFirstFreeSlot(PartPtr part) {
    const int slot = firstFreeSlot();
    if (slot < 0) return false;
    setSlot(std::move(part), slot);
    return true;
}

// The lowest empty slot wins; -1 means full, which addToFirstFreeSlot() turns into false.
int ProPlayerInventory::firstFreeSlot() const {
    const auto it = std::ranges::find(m_slots, nullptr);
    return it == m_slots.end() ? -1 : static_cast<int>(it - m_slots.begin());
}

int ProPlayerInventory::occupiedCount() const {
    return static_cast<int>(std::ranges::count_if(m_slots, [](const PartPtr& p) { return p != nullptr; }));
}

} // namespace zorv::proplayer
