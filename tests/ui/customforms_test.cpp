/*
 * Pins how custom kits and badges are packed into 64-bit words, decoded again, looked up in their
 * catalogues and laid out for drawing. Each packed byte holds a catalogue position, a palette
 * index or a placement value, with the first slot in the lowest byte. The tests pack a kit or
 * badge, decode the words and compare by value, then decode hand-made words whose bytes name no
 * part or colour. The shared catalogues feed the exhaustive loops, while the golden words are
 * fixed numbers that stored kits and badges depend on.
 */
#include "ui/colorsadapter.h"
#include "ui/custombadge.h"
#include "ui/customdrawing.h"
#include "ui/customkit.h"

#include <gtest/gtest.h>

using namespace zorv::ui;

namespace {

using T = KitPartType;
using B = BadgePartType;

// Both parts sit at position 0 of their catalogues and are white, palette index 0, so the slots in
// use pack to zeros and the empty ones to 255.
CustomKit defaultKit() {
    return CustomKit(0, {{T::BACKGROUND, {{0xFFFFFFFF}, "BACKGROUND"}},
                         {T::COLLAR, {{0xFFFFFFFF, 0xFFFFFFFF}, "COLLAR1"}}});
}

// Takes a palette index from 0 to 111. Packed colour bytes hold the same indexes, so a colour
// given as pal(5) is expected as byte 5.
std::uint64_t pal(int i) {
    return ColorsAdapter::colorAt(i);
}

TEST(KitWords, GoldenValues) {
    // From the lowest byte up, 1095233437695 is 255, 255, 255, 0, 255, 0: three empty pattern
    // slots, collar 0, no sponsor, background 0. In the colour word 16777215, three 255 bytes
    // stand for the patterns and zeros for two collar colours and the background.
    EXPECT_EQ(defaultKit().serialize(), (SerializedCustomKit{1095233437695, 16777215}));
    EXPECT_EQ(CustomKit().serialize(), (SerializedCustomKit{0xFFFFFFFFFFFF, 0xFFFFFFFFFFFF}));
    const CustomKit example(0, {{T::PATTERN, {{pal(5)}, "PATTERN3_1"}},
                                {T::COLLAR, {{pal(10), pal(11)}, "COLLAR2"}},
                                {T::SPONSOR, {{}, "SPONSOR3"}},
                                {T::BACKGROUND, {{pal(20)}, "BACKGROUND"}}});
    // Names count from 1 and positions from 0, so the position bytes are 2, 255, 255, 1, 2, 0. The
    // colour bytes are 5, 255, 255, 10, 11, 20: a sponsor has no colour byte, so the background's
    // follows the collar's two.
    EXPECT_EQ(example.serialize(), (SerializedCustomKit{8623488770, 22037661744901}));
    EXPECT_EQ(CustomKit::decodeParts(8623488770, 22037661744901), example.kitPartsOnMyKit);
    EXPECT_EQ(CustomKit::decodeParts(1095233437695, 16777215), defaultKit().kitPartsOnMyKit);
    EXPECT_TRUE(CustomKit::decodeParts(0xFFFFFFFFFFFF, 0xFFFFFFFFFFFF).empty());
}

TEST(KitWords, EveryCataloguePartRoundTripsOverPaletteSamples) {
    for (const KitPart& part : CustomKitDao::shared().list) {
        for (int colour : {0, 6, 37, 53, 111}) {
            // The parentheses ask for that many copies of one colour, none for a sponsor; braces
            // would be read as a list of two values.
            std::vector<std::uint64_t> colours(colorsCount(part.kitPartType), pal(colour));
            const CustomKit kit(0, {{part.kitPartType, {colours, part.name}}});
            const auto back = CustomKit::decodeParts(kit.packPartIndexes(), kit.packColors());
            // The whole maps are compared, so a part that turns up in an empty slot fails as well
            // as one that is lost or changed.
            EXPECT_EQ(back, kit.kitPartsOnMyKit) << part.name.toStdString() << " in " << colour;
        }
    }
    // Index 54 holds the same value as 53 and an off-palette colour is stored as white.
    const CustomKit odd(
        0, {{T::PATTERN, {{pal(54)}, "PATTERN1_1"}}, {T::BACKGROUND, {{0xFF123456}, "BACKGROUND"}}});
    EXPECT_EQ(wordBytes(odd.packColors())[0], 53);
    const auto back = CustomKit::decodeParts(odd.packPartIndexes(), odd.packColors());
    EXPECT_EQ(back.at(T::PATTERN).colors, std::vector<std::uint64_t>{pal(53)});
    EXPECT_EQ(back.at(T::BACKGROUND).colors, std::vector<std::uint64_t>{0xFFFFFFFF});
}

// The list reads in slot order, lowest byte first: {255, 255, 255, 0, 255, 0, 0, 0} is
// 1095233437695, the default kit's position word.
std::int64_t word(std::array<std::uint8_t, 8> bytes) {
    return bytesWord(bytes);
}

TEST(KitWords, ForeignWordsAlwaysDecodeToDrawableKits) {
    // Collar position 20 does not exist: the collar is dropped but its two colour bytes are still
    // its own, so the background keeps colour 20 instead of taking the first collar colour.
    const auto missingCollar = CustomKit::decodeParts(word({255, 255, 255, 20, 255, 0, 0, 0}),
                                                      word({255, 255, 255, 10, 11, 20, 0, 0}));
    EXPECT_FALSE(missingCollar.contains(T::COLLAR));
    EXPECT_EQ(missingCollar.at(T::BACKGROUND).colors, std::vector<std::uint64_t>{pal(20)});

    // Colours all 255: the parts still get as many colours as they need, white.
    const auto noColours = CustomKit::decodeParts(1095233437695, -1);
    EXPECT_EQ(noColours.at(T::COLLAR).colors, (std::vector<std::uint64_t>{0xFFFFFFFF, 0xFFFFFFFF}));
    EXPECT_EQ(noColours.at(T::BACKGROUND).colors.size(), 1u);

    // A colour byte of 112 or more is white; negative and huge words decode without reading past
    // a catalogue.
    EXPECT_EQ(CustomKit::decodeParts(word({255, 255, 255, 255, 255, 0, 0, 0}),
                                     word({255, 255, 255, 255, 255, 200, 0, 0}))
                  .at(T::BACKGROUND)
                  .colors,
              std::vector<std::uint64_t>{0xFFFFFFFF});
    for (std::int64_t w :
         {std::int64_t(-1), std::int64_t(0), INT64_MIN, INT64_MAX, std::int64_t(0x1234567890AB)}) {
        // For 0 the six position bytes each name the first part of their slot, so the body runs.
        // INT64_MIN has the same six low bytes as 0, and INT64_MAX the same as -1, where they are
        // all 255.
        for (const auto& [type, part] : CustomKit::decodeParts(w, w)) {
            ASSERT_NE(part.kitPart(), nullptr);
            EXPECT_EQ(int(part.colors.size()), colorsCount(type));
        }
    }
}

TEST(KitCatalogue, CountsAndPositions) {
    const CustomKitDao& dao = CustomKitDao::shared();
    // Three pattern slots of 17, 3 collars, 5 sponsors and 1 background make 60. A part inserted
    // before others shifts their positions and so changes what stored words mean.
    EXPECT_EQ(dao.list.size(), 60u);
    const std::pair<T, std::size_t> counts[] = {{T::PATTERN, 17}, {T::PATTERN2, 17}, {T::PATTERN3, 17},
                                                {T::COLLAR, 3},   {T::SPONSOR, 5},   {T::BACKGROUND, 1}};
    for (auto [type, n] : counts)
        EXPECT_EQ(dao.partsOfType(type).size(), n) << kitPartTypeName(type).toStdString();
    // The number after the underscore picks the pattern slot and the one before it the place in
    // the catalogue, so PATTERN12_3 is position 11 of PATTERN3.
    const KitPart* p = dao.partByName("PATTERN12_3");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->kitPartType, T::PATTERN3);
    EXPECT_EQ(p->index, 11);
    EXPECT_EQ(p->images, QStringList{"croatian_pattern"});
    EXPECT_EQ(dao.partAt(T::SPONSOR, 5), nullptr);
    EXPECT_EQ(dao.partAt(T::SPONSOR, 4)->name, "SPONSOR5");
    EXPECT_EQ(dao.partByName("PATTERN18_1"), nullptr);
    // Addresses are compared, so the loop must take references into the shared list; a copied part
    // would never equal the pointer partAt returns.
    for (const KitPart& part : dao.list)
        EXPECT_EQ(dao.partAt(part.kitPartType, part.index), &part);
}

// The default placement is the neutral one: centred, half scale, not flipped. A decoded shape
// comes back with the same values.
BadgePartOnMyBadge badgePart(const char* name, std::vector<std::uint64_t> colours, int x = 0, int y = 0,
                             int scale = 50, bool flipped = false) {
    return {name, std::move(colours), x, y, scale, flipped};
}

TEST(BadgeWords, GoldenValues) {
    // 842150400 is the bytes 0, 50, 50, 50, 0, 0: pattern position, x, y, scale, flip, shape
    // position. Offsets are stored with 50 added, so the centre is 50 and not 0.
    EXPECT_EQ(CustomBadgeHelper::serialize(CustomBadgeHelper::makeDefaultBadge()),
              (SerializedCustomBadge{842150400, 0, 0}));
    const CustomBadge example(
        0, {{B::PATTERN, badgePart("PATTERN4", std::vector<std::uint64_t>(5, pal(0)), -10, 25, 80, true)},
            {B::SHAPE, badgePart("SHAPE8", std::vector<std::uint64_t>(5, pal(0)))}});
    // The bytes are 3, 40, 75, 80, 1, 7: PATTERN4, x -10 + 50, y 25 + 50, scale 80, flipped,
    // SHAPE8.
    EXPECT_EQ(example.packPartInfos(), 7702223464451);
    const auto presets = CustomBadgeHelper::presetBadges();
    ASSERT_EQ(presets.size(), 31u);
    EXPECT_EQ(CustomBadgeHelper::serialize(presets[0]),
              (SerializedCustomBadge{4398553117184, 105005568, 101277184}));
    // The default badge's pattern colour is not in the palette: it comes back white.
    const CustomBadge back = CustomBadgeHelper::makeBadge(842150400, 0, 0);
    EXPECT_EQ(back.part(B::PATTERN)->colors, std::vector<std::uint64_t>(5, 0xFFFFFFFF));
    for (const CustomBadge& preset : presets) {
        const auto words = preset.serialize();
        CustomBadge copy =
            CustomBadgeHelper::makeBadge(words.iconInfosLong, words.colors1Long, words.colors2Long);
        // makeBadge is handed just the three words, which hold no id, so the id is carried over
        // before the comparison.
        copy.id = preset.id;
        EXPECT_EQ(copy, preset) << preset.id;
    }
}

TEST(BadgeWords, EveryCataloguePartRoundTrips) {
    for (const BadgePart* part : CustomBadgeDao::shared().allParts()) {
        for (int colour : {0, 9, 54, 108}) {
            // Starting from the default badge keeps the other part present while one slot is
            // replaced by the part under test.
            CustomBadge badge = CustomBadgeHelper::makeDefaultBadge();
            badge.badgePartsOnMyBadge[part->badgePartType] =
                badgePart(part->name.toLatin1().constData(), std::vector<std::uint64_t>(5, pal(colour)), 7,
                          -3, 61, true);
            const auto w = badge.serialize();
            const auto back = CustomBadge::decodeParts(w.iconInfosLong, w.colors1Long, w.colors2Long);
            const auto& got = back.at(part->badgePartType);
            EXPECT_EQ(got.badgePartName, part->name);
            // Two indexes share one value and the packer writes the lower, so 54 is expected back
            // as 53.
            EXPECT_EQ(got.colors, std::vector<std::uint64_t>(5, pal(colour == 54 ? 53 : colour)));
            if (part->badgePartType == B::PATTERN) {
                EXPECT_EQ(std::tie(got.x, got.y, got.scale, got.flipped), std::make_tuple(7, -3, 61, true));
            } else {
                // The word has one set of placement bytes and it belongs to the pattern, so a
                // shape's 7, -3, 61 and flip are not kept.
                EXPECT_EQ(std::tie(got.x, got.y, got.scale, got.flipped), std::make_tuple(0, 0, 50, false));
            }
        }
    }
}

// Starts from a neutral word and changes one byte at a time. Byte 150 would be offset 100 and is
// held at 50, scale stays within 1 to 100, and a flip byte of 2 does not flip.
TEST(BadgeWords, StoredBytesAreClamped) {
    struct Case {
        int byte;
        int slot;
        int x, y, scale;
        bool flipped;
    };
    const Case cases[] = {{0, 1, -50, 0, 50, false},  {150, 1, 50, 0, 50, false}, {0, 2, 0, -50, 50, false},
                          {150, 2, 0, 50, 50, false}, {0, 3, 0, 0, 1, false},     {200, 3, 0, 0, 100, false},
                          {2, 4, 0, 0, 50, false},    {1, 4, 0, 0, 50, true}};
    for (const Case& c : cases) {
        std::array<std::uint8_t, 8> info{0, 50, 50, 50, 0, 0, 0, 0};
        info[c.slot] = std::uint8_t(c.byte);
        // The part is copied because the decoded map is a temporary that is gone after this
        // statement.
        const auto p = CustomBadge::decodeParts(bytesWord(info), 0, 0).at(B::PATTERN);
        EXPECT_EQ(std::tie(p.x, p.y, p.scale, p.flipped), std::tie(c.x, c.y, c.scale, c.flipped))
            << "byte " << c.byte << " in slot " << c.slot;
    }
}

TEST(BadgeWords, ForeignWordsAlwaysGiveBothParts) {
    // Position 200 names no part; colours of only 255 bytes leave none; a byte past the palette.
    const auto parts = CustomBadge::decodeParts(bytesWord({200, 50, 50, 50, 0, 99, 0, 0}), -1,
                                                bytesWord({112, 250, 255, 255, 255, 255, 255, 255}));
    // A kit drops a part it cannot find, but a badge needs both, so each unknown position falls
    // back to the first part of its type.
    EXPECT_EQ(parts.at(B::PATTERN).badgePartName, "PATTERN1");
    EXPECT_EQ(parts.at(B::SHAPE).badgePartName, "SHAPE1");
    EXPECT_EQ(parts.at(B::PATTERN).colors, std::vector<std::uint64_t>(5, 0xFFFFFFFF));
    EXPECT_EQ(parts.at(B::SHAPE).colors, std::vector<std::uint64_t>(5, 0xFFFFFFFF));
    // 255 bytes are skipped and the later colours move forward.
    const auto moved = CustomBadge::decodeParts(0, bytesWord({5, 255, 7, 8, 9, 10, 0, 0}), 0);
    EXPECT_EQ(moved.at(B::PATTERN).colors,
              (std::vector<std::uint64_t>{pal(5), pal(7), pal(8), pal(9), pal(10)}));
}

TEST(BadgeCatalogue, CountsAndPositions) {
    const CustomBadgeDao& dao = CustomBadgeDao::shared();
    EXPECT_EQ(dao.partsOfType(B::SHAPE).size(), 18u);
    EXPECT_EQ(dao.partsOfType(B::PATTERN).size(), 54u);
    EXPECT_EQ(dao.allParts().front()->name, "SHAPE1");
    // There is no PATTERN30, so from position 29 on a name's number is two ahead of its position
    // and the last of 54 patterns is PATTERN55.
    EXPECT_EQ(dao.allParts().back()->name, "PATTERN55");
    EXPECT_EQ(dao.partAt(28, B::PATTERN)->name, "PATTERN29");
    EXPECT_EQ(dao.partAt(29, B::PATTERN)->name, "PATTERN31");
    EXPECT_EQ(dao.partByName("PATTERN30"), nullptr);
    EXPECT_EQ(dao.partAt(18, B::SHAPE), nullptr);
    EXPECT_EQ(dao.partAt(54, B::PATTERN), nullptr);
    EXPECT_EQ(dao.partAt(-1, B::SHAPE), nullptr);
    // Image names do not follow the part's number, so they must be read from the catalogue and not
    // built from the name.
    EXPECT_EQ(dao.partByName("SHAPE5")->images.front(), "badge_part6_2");
    EXPECT_EQ(dao.partByName("SHAPE12")->images, (QStringList{"badge_part_14_1", "badge_part_14_2"}));
    for (const BadgePart* part : dao.allParts()) {
        EXPECT_EQ(dao.partAt(part->index, part->badgePartType), part);
        // Each image layer takes one colour and a part carries five, so a sixth image would have
        // no colour of its own.
        EXPECT_LE(part->images.size(), 5);
    }
}

TEST(BadgeDrawing, LayoutModel) {
    CustomBadge badge = CustomBadgeHelper::presetBadges()[0]; // SHAPE5 (2 layers), PATTERN1 (4 layers)
    // A reference into the badge's own map, so the later edits of x, y and flip reach the badge
    // that is laid out again.
    auto& pattern = badge.badgePartsOnMyBadge[B::PATTERN];
    pattern.scale = 50;
    const double w = 200;
    auto layers = badgeLayers(badge, {0, 0}, w);
    ASSERT_EQ(layers.size(), 6u);
    // The bottom layer of each part takes its last used colour, the top one colour 0.
    EXPECT_EQ(layers[0].tint, badge.part(B::SHAPE)->colors[1]);
    EXPECT_EQ(layers[1].tint, badge.part(B::SHAPE)->colors[0]);
    // The pattern has four images, so colours 3 down to 0 are used from the bottom up and its
    // fifth colour is not drawn.
    EXPECT_EQ(layers[2].tint, pattern.colors[3]);
    EXPECT_EQ(layers[5].tint, pattern.colors[0]);
    // The shape fills the square unclipped; the pattern at scale 50 is 0.8 W, centred, clipped.
    EXPECT_EQ(layers[0].box, QRectF(0, 0, w, w));
    EXPECT_FALSE(layers[0].clip.has_value());
    EXPECT_DOUBLE_EQ(layers[2].box.width(), 0.8 * w);
    EXPECT_EQ(layers[2].box.center(), QPointF(w / 2, w / 2));
    EXPECT_EQ(layers[2].clip, QRectF(0, 0, w, w));
    // x = 50 puts the emblem's centre on the right edge; y = -50 on the top edge; flipping mirrors
    // in place.
    pattern.x = 50;
    pattern.y = -50;
    pattern.flipped = true;
    layers = badgeLayers(badge, {0, 0}, w);
    // Offsets are hundredths of the width from the middle: 100 + 50 % of 200 is 200 across, and
    // 100 - 50 % of 200 is 0 down.
    EXPECT_EQ(layers[2].box.center(), QPointF(w, 0));
    EXPECT_TRUE(layers[2].mirrored);
    EXPECT_FALSE(layers[0].mirrored);
    // An unknown name and a short colour list still draw: the first part, white layers.
    badge.badgePartsOnMyBadge[B::SHAPE] = {"SHAPE99", {}};
    layers = badgeLayers(badge, {0, 0}, w);
    EXPECT_EQ(layers[0].image, "badge_part1_1");
    EXPECT_EQ(layers[0].tint, 0xFFFFFFFFu);
}

TEST(KitDrawing, LayerOrderAndFallbacks) {
    // With neither background nor collar set, the layers below show the look's default background
    // colour and the three images of the first collar.
    CustomKit kit(0, {{T::PATTERN2, {{pal(37)}, "PATTERN9_2"}}, {T::SPONSOR, {{}, "SPONSOR1"}}});
    KitLook look;
    look.defaultBackgroundColor = pal(94);
    look.clubId = 7;
    const auto layers = kitLayers(kit, QSizeF(200, 400), look);
    std::vector<QString> names;
    for (const auto& l : layers)
        names.push_back(l.image);
    EXPECT_EQ(names, (std::vector<QString>{"kit_background", "juve_middle", "kit_obwodka", "about_menu",
                                           "club_7", "collar1_inside", "collar1_outside", "collar1_obw"}));
    EXPECT_EQ(layers[0].tint, pal(94));
    EXPECT_FALSE(layers[3].tint.has_value());
    EXPECT_DOUBLE_EQ(layers[3].box.width(), 0.54 * 200);
    // The collar follows the width: about 82.45 wide and 58.89 high in a 200 x 400 view.
    EXPECT_NEAR(layers[5].box.width(), 82.45, 0.01);
    EXPECT_NEAR(layers[5].box.height(), 58.89, 0.01);
    EXPECT_EQ(layers[5].box.top(), 0);
    look.realBadges = false;
    // With real badges off, the club layer keeps its place in the order but shows club_0 in place
    // of club_7.
    EXPECT_EQ(kitLayers(kit, QSizeF(200, 400), look)[4].image, "club_0");
}

} // namespace
