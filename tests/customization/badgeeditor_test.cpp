/*
 * Runs BadgeEditor over a badge that each test owns and reads the results back from that badge, so
 * an edit counts only if it reached the caller's object. Edits go through part selection, colour
 * slots, and place, scale and flip, with catalogue parts fetched by name. The checks centre on
 * what must survive an edit: colours across a change of part, placement across a new pattern, and
 * limits under repeated moves.
 */
#include "customization/badgeeditor.h"
#include "ui/colorsadapter.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::customization;
using ui::BadgePartType;

namespace {

const ui::BadgePart& part(const char* name) {
    // The result is dereferenced at once, so the name has to be one the catalogue holds.
    return *ui::CustomBadgeDao::shared().partByName(name);
}

TEST(BadgeEditor, ColourSlotsOutlivePartChanges) {
    ui::CustomBadge badge = ui::CustomBadgeHelper::makeDefaultBadge(); // SHAPE1 (3 layers), PATTERN1 (4)
    BadgeEditor editor(badge);
    EXPECT_EQ(editor.colorsCount(BadgePartType::SHAPE), 3);
    EXPECT_EQ(editor.colorsCount(BadgePartType::PATTERN), 4);

    // The caller passes the kind's current colours back in with the new part; colorsCount then
    // follows the part's layers, here from 3 to 5.
    editor.selectPart(BadgePartType::SHAPE, part("SHAPE2"), editor.patternColors(BadgePartType::SHAPE));
    EXPECT_EQ(editor.colorsCount(BadgePartType::SHAPE), 5);
    const std::uint64_t c = ui::ColorsAdapter::colorAt(66);
    editor.setColor(BadgePartType::SHAPE, 4, c);
    EXPECT_EQ(badge.part(BadgePartType::SHAPE)->colors[4], c);
    // Through a three-layer shape and back, slot 4 still holds the colour.
    editor.selectPart(BadgePartType::SHAPE, part("SHAPE1"), editor.patternColors(BadgePartType::SHAPE));
    editor.selectPart(BadgePartType::SHAPE, part("SHAPE2"), editor.patternColors(BadgePartType::SHAPE));
    EXPECT_EQ(badge.part(BadgePartType::SHAPE)->colors[4], c);
    // The other kind and out-of-range slots are untouched.
    EXPECT_EQ(editor.patternColors(BadgePartType::PATTERN)[4], 0xFF00FFFFu);
    // Slots run from 0 to 4, so 5 and -1 are the first indexes outside on either side. Both calls
    // must leave the five default colours as they were.
    editor.setColor(BadgePartType::PATTERN, 5, c);
    editor.setColor(BadgePartType::PATTERN, -1, c);
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->colors, std::vector<std::uint64_t>(5, 0xFF00FFFF));
}

TEST(BadgeEditor, ANewPatternKeepsPlaceSizeAndMirroring) {
    ui::CustomBadge badge = ui::CustomBadgeHelper::presetBadges()[3];
    BadgeEditor editor(badge);
    // A nudge is relative, so the exact 10 and -5 expected below also depend on preset 3 starting
    // at 0, 0.
    editor.nudge(10, -5);
    editor.setScale(70);
    editor.setFlipped(true);
    editor.selectPart(BadgePartType::PATTERN, part("PATTERN31"),
                      editor.patternColors(BadgePartType::PATTERN));
    const auto& p = *badge.part(BadgePartType::PATTERN);
    EXPECT_EQ(p.badgePartName, "PATTERN31");
    EXPECT_EQ(std::tie(p.x, p.y, p.scale, p.flipped), std::make_tuple(10, -5, 70, true));
}

TEST(BadgeEditor, ArrowPadAndSliderStayInRange) {
    ui::CustomBadge badge = ui::CustomBadgeHelper::makeDefaultBadge();
    BadgeEditor editor(badge);
    // Ten ticks of right and up move by 10; opposite arrows cancel; the edge holds.
    for (int tick = 0; tick < 10; ++tick)
        editor.tick(true, false, true, false);
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->x, 10);
    // Up is negative y. The flags of tick run right, left, up, down.
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->y, -10);
    editor.tick(true, true, true, true);
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->x, 10);
    editor.nudge(39, 0);
    // x goes from 10 to 49 by the nudge, reaches 50 on the first tick and stays there for the
    // other nine. y still moves from -10 to 0, so a blocked axis does not stop the other one.
    for (int tick = 0; tick < 10; ++tick)
        editor.tick(true, false, false, true);
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->x, 50);
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->y, 0);
    // Halves round up, and results are held to 1 to 100. NaN compares false with everything, so a
    // plain range check would let it through; it has to give the middle value 50 instead.
    const std::pair<double, int> slider[] = {{37.5, 38}, {37.4, 37}, {0, 1}, {150, 100}, {std::nan(""), 50}};
    for (auto [value, scale] : slider)
        EXPECT_EQ(BadgeEditor::sliderScale(value), scale) << value;
}

TEST(BadgeEditor, ADamagedBadgeIsEditedAsTheDefaultParts) {
    // There is no shape at all, and the pattern has a name but no colours. Constructing the editor
    // already repairs the caller's badge, and it replaces both parts: PATTERN30 gives way to
    // PATTERN1.
    ui::CustomBadge badge(0, {{BadgePartType::PATTERN, {"PATTERN30", {}}}});
    BadgeEditor editor(badge);
    EXPECT_EQ(badge.part(BadgePartType::SHAPE)->badgePartName, "SHAPE1");
    EXPECT_EQ(badge.part(BadgePartType::PATTERN)->badgePartName, "PATTERN1");
    editor.setColor(BadgePartType::SHAPE, 2, 0xFF040404);
    // SHAPE1 shows three layers, yet the list keeps all five slots, which lets a later five-layer
    // shape find a colour for each.
    EXPECT_EQ(badge.part(BadgePartType::SHAPE)->colors.size(), 5u);
}

} // namespace
