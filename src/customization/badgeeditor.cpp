/*
 * Applies the badge creator's edits straight to a badge that the caller owns. Edits reach a shape
 * or pattern through part(), which first repairs a missing or unknown one. Colours are held both
 * in the badge and in the editor's slots, so a colour change has to write both.
 */
#include "customization/badgeeditor.h"

#include <algorithm>
#include <cmath>

namespace zorv::customization {

using ui::BadgePartType;

// Only a pointer is kept, so the badge must outlive the editor. Reading the parts may already
// repair the caller's badge.
BadgeEditor::BadgeEditor(ui::CustomBadge& badge)
    : m_badge(&badge) {
    for (BadgePartType type : {BadgePartType::SHAPE, BadgePartType::PATTERN}) {
        Slots slots;
        slots.fill(0xFFFFFFFF);
        const ui::BadgePartOnMyBadge& p = part(type);
        for (std::size_t i = 0; i < p.colors.size() && i < slots.size(); ++i)
            slots[i] = p.colors[i];
        m_slots[type] = slots;
    }
    refreshColorsCount();
}

ui::BadgePartOnMyBadge& BadgeEditor::part(BadgePartType type) {
    auto& parts = m_badge->badgePartsOnMyBadge;
    auto it = parts.find(type);
    // A badge from damaged data may lack a part or name an unknown one; the editor works on the
    // default badge's part of that kind instead of failing.
    if (it == parts.end() || !it->second.badgePart())
        it = parts
                 .insert_or_assign(type,
                                   ui::CustomBadgeHelper::makeDefaultBadge().badgePartsOnMyBadge.at(type))
                 .first;
    // Pads short colour lists with opaque white, which lets setColor() index any valid slot
    // directly.
    if (it->second.colors.size() < Slots().size()) it->second.colors.resize(Slots().size(), 0xFFFFFFFF);
    return it->second;
}

// The count is the number of images the chosen part has, so it must be refreshed whenever the part
// changes.
void BadgeEditor::refreshColorsCount() {
    for (BadgePartType type : {BadgePartType::SHAPE, BadgePartType::PATTERN})
        m_counts[type] = int(part(type).badgePart()->images.size());
}

void BadgeEditor::selectPart(BadgePartType type, const ui::BadgePart& chosen, const Slots& colors) {
    // A copy, not a reference, because the map entry is replaced below.
    const ui::BadgePartOnMyBadge old = part(type);
    ui::BadgePartOnMyBadge fresh{chosen.name, std::vector<std::uint64_t>(colors.begin(), colors.end())};
    fresh.x = old.x;
    fresh.y = old.y;
    fresh.scale = old.scale;
    fresh.flipped = old.flipped;
    m_badge->badgePartsOnMyBadge[type] = std::move(fresh);
    refreshColorsCount();
}

void BadgeEditor::setColor(BadgePartType type, int slot, std::uint64_t color) {
    if (slot < 0 || slot >= int(Slots().size())) return;
    m_slots[type][std::size_t(slot)] = color;
    part(type).colors[std::size_t(slot)] = color;
    refreshColorsCount();
}

int BadgeEditor::clampOffset(int value) {
    return std::clamp(value, -50, 50);
}

int BadgeEditor::sliderScale(double value) {
    // Rounding a NaN or an infinity to an integer has no defined result, so such input gives 50.
    if (!std::isfinite(value)) return 50;
    // Rounds before clamping: 0.3 becomes 0 and then 1, while 49.5 becomes 50.
    return std::clamp(int(std::lround(value)), 1, 100);
}

void BadgeEditor::nudge(int dx, int dy) {
    ui::BadgePartOnMyBadge& p = part(BadgePartType::PATTERN);
    // The sum is clamped, so a pattern at 50 moved by 1 stays at 50.
    p.x = clampOffset(p.x + dx);
    p.y = clampOffset(p.y + dy);
}

// Down raises y. Right and up together give nudge(1, -1).
void BadgeEditor::tick(bool right, bool left, bool up, bool down) {
    nudge(right != left ? (right ? 1 : -1) : 0, up != down ? (down ? 1 : -1) : 0);
}

void BadgeEditor::setScale(double sliderValue) {
    part(BadgePartType::PATTERN).scale = sliderScale(sliderValue);
}

void BadgeEditor::setFlipped(bool flipped) {
    part(BadgePartType::PATTERN).flipped = flipped;
}

} // namespace zorv::customization
