#pragma once

#include "ui/custombadge.h"

#include <array>
#include <cstdint>
#include <map>

namespace zorv::customization {

// The rules behind the badge creator. It edits the owner's badge in place (a clan's) and keeps
// five colour slots per kind that outlive part changes: a part chosen later takes all five, so
// colours set for layers the current part lacks come back with a part that has them.
class BadgeEditor {
public:
    using Slots = std::array<std::uint64_t, ui::BadgePartOnMyBadge::kColorSlots>;

    explicit BadgeEditor(ui::CustomBadge& badge);

    const ui::CustomBadge& badge() const { return *m_badge; }
    const Slots& patternColors(ui::BadgePartType type) const { return m_slots.at(type); }
    int colorsCount(ui::BadgePartType type) const { return m_counts.at(type); }

    void refreshColorsCount();
    // The new part keeps where the old one stood, its size and its mirroring.
    void selectPart(ui::BadgePartType type, const ui::BadgePart& part, const Slots& colors);
    // A slot outside 0..4 changes nothing.
    void setColor(ui::BadgePartType type, int slot, std::uint64_t color);

    // The creator's pattern controls: one arrow tick moves by one within -50..50; the size slider
    // rounds to the nearest whole size within 1..100.
    void nudge(int dx, int dy);
    // One tick of the held arrows: opposite arrows cancel on their axis.
    void tick(bool right, bool left, bool up, bool down);
    void setScale(double sliderValue);
    void setFlipped(bool flipped);

    static int clampOffset(int value);
    static int sliderScale(double sliderValue);

private:
    ui::BadgePartOnMyBadge& part(ui::BadgePartType type);

    ui::CustomBadge* m_badge;
    std::map<ui::BadgePartType, Slots> m_slots;
    std::map<ui::BadgePartType, int> m_counts{{ui::BadgePartType::SHAPE, 0}, {ui::BadgePartType::PATTERN, 0}};
};

} // namespace zorv::customization
