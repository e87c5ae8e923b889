/*
 * Holds the catalogue of badge parts and converts badges between their editable form and three
 * 64-bit words. Parts on a badge refer to the catalogue by name, while the words hold a part's
 * position among those of its kind, so packing looks names up and decoding turns positions back
 * into names. Both directions go through the one shared catalogue, which is built on first use and
 * then only read. Colours make the same trip through the palette in ColorsAdapter, one byte for
 * each colour. The default badge and the presets are put together from part names, without the
 * words.
 */
#include "ui/custombadge.h"

#include "base/fatal.h"
#include "ui/colorsadapter.h"
#include "ui/customkit.h"

#include <algorithm>

namespace zorv::ui {

// Looks the name up in the shared catalogue on each call, so the result follows a changed
// badgePartName. Null when the catalogue has no such name; the entry belongs to the catalogue, not
// to the caller.
const BadgePart* BadgePartOnMyBadge::badgePart() const {
    return CustomBadgeDao::shared().partByName(badgePartName);
}

// Null when the badge has no part of this kind, which a default-constructed badge shows for both
// kinds. The pointer leads into the badge's own map, so it must not outlive the badge or that
// entry.
const BadgePartOnMyBadge* CustomBadge::part(BadgePartType type) const {
    const auto it = badgePartsOnMyBadge.find(type);
    return it == badgePartsOnMyBadge.end() ? nullptr : &it->second;
}

namespace {

// A missing part and a name outside the catalogue both give 0, which is also the position of the
// kind's first part. Such a badge therefore comes back from the words with SHAPE1 or PATTERN1.
std::uint8_t catalogueIndex(const BadgePartOnMyBadge* p) {
    const BadgePart* entry = p ? p->badgePart() : nullptr;
    return entry ? std::uint8_t(std::clamp(entry->index, 0, 255)) : 0;
}

} // namespace

// Byte layout, which decodeParts reads back: 0 pattern position, 1 and 2 the offsets, 3 the scale,
// 4 the flip, 5 shape position; bytes 6 and 7 stay zero. Changing a slot here without changing it
// there would make existing words decode to different badges.
std::int64_t CustomBadge::packPartInfos() const {
    std::array<std::uint8_t, 8> bytes{};
    const BadgePartOnMyBadge* pattern = part(BadgePartType::PATTERN);
    bytes[0] = catalogueIndex(pattern);
    if (pattern) {
        // The editor keeps these in range; clamping here keeps a stray value from spilling into
        // the neighbouring byte.
        bytes[1] = std::uint8_t(std::clamp(pattern->x, -50, 50) + 50);
        // Offsets are shifted by 50 because a byte holds no negative number: y = -20 is stored as
        // 30, and decoding takes the 50 off again.
        bytes[2] = std::uint8_t(std::clamp(pattern->y, -50, 50) + 50);
        bytes[3] = std::uint8_t(std::clamp(pattern->scale, 1, 100));
        bytes[4] = pattern->flipped ? 1 : 0;
    }
    // The shape sits behind the pattern's four placement bytes and is written even without a
    // pattern. Only its position is kept, since a shape's own x, y, scale and flip are not stored.
    bytes[5] = catalogueIndex(part(BadgePartType::SHAPE));
    return bytesWord(bytes);
}

// Colour k goes to byte k as a palette index. Without the part the whole word is made of zero
// bytes, and colours past the eighth are dropped; decodeParts keeps just the first five anyway.
std::int64_t CustomBadge::packColors(BadgePartType type) const {
    std::array<std::uint8_t, 8> bytes{};
    if (const BadgePartOnMyBadge* p = part(type))
        for (std::size_t k = 0; k < p->colors.size() && k < bytes.size(); ++k)
            bytes[k] = ColorsAdapter::indexOf(p->colors[k]);
    return bytesWord(bytes);
}

CustomBadge::Parts CustomBadge::decodeParts(std::int64_t iconInfosLong, std::int64_t colors1Long,
                                            std::int64_t colors2Long) {
    const auto info = wordBytes(iconInfosLong);
    const CustomBadgeDao& dao = CustomBadgeDao::shared();
    // The resize settles the count at five whatever the unpacking returned: surplus colours are
    // cut off and absent ones filled with palette colour 0.
    auto fiveColors = [](std::int64_t word) {
        auto colors = unpackPaletteColors(wordBytes(word));
        colors.resize(BadgePartOnMyBadge::kColorSlots, ColorsAdapter::colorAt(0));
        return colors;
    };
    // With 54 patterns, a stored position of 200 finds nothing and falls back to PATTERN1. The
    // second lookup can be dereferenced unchecked because the catalogue has parts of both kinds;
    // emptying either table would break that.
    auto named = [&](BadgePartType type, int position) {
        const BadgePart* p = dao.partAt(position, type);
        return (p ? p : dao.partAt(0, type))->name;
    };
    Parts parts;
    BadgePartOnMyBadge pattern{named(BadgePartType::PATTERN, info[0]), fiveColors(colors1Long)};
    // The upper limit is applied before the shift, so a byte of 255 becomes 100 and then 50, the
    // largest offset, while 0 gives -50. The result stays within the range packPartInfos can
    // write.
    pattern.x = std::min<int>(info[1], 100) - 50;
    pattern.y = std::min<int>(info[2], 100) - 50;
    // Packing never writes a scale of 0 for a pattern, but a word may hold one; raising it to 1
    // keeps the emblem from shrinking to an empty box.
    pattern.scale = info[3] == 0 ? 1 : std::min<int>(info[3], 100);
    // Just the exact value 1 means flipped; any other byte reads as not flipped.
    pattern.flipped = info[4] == 1;
    parts[BadgePartType::PATTERN] = std::move(pattern);
    parts[BadgePartType::SHAPE] =
        BadgePartOnMyBadge{named(BadgePartType::SHAPE, info[5]), fiveColors(colors2Long)};
    return parts;
}

const CustomBadgeDao& CustomBadgeDao::shared() {
    // A function-local static is built once, even if several threads arrive together, and lasts
    // until the program ends, so entry pointers handed out earlier stay valid in normal running.
    static const CustomBadgeDao dao;
    return dao;
}

// A row's place in its table becomes the stored position. Inserting, removing or reordering rows
// would make existing words decode to other parts; a new row at the end of its table leaves the
// old positions alone. Within a row the images run from bottom to top.
CustomBadgeDao::CustomBadgeDao() {
    // Shape n is drawn from the image sets listed here; the numbering of the sets has gaps and
    // two sets stack their second image first.
    static const std::vector<std::vector<const char*>> shapes = {
        {"badge_part1_1", "badge_part1_2", "badge_part1_3"},
        {"badge_part2_1", "badge_part2_2", "badge_part2_3", "badge_part2_4", "badge_part2_5"},
        {"badge_part4_1", "badge_part4_2", "badge_part4_3", "badge_part4_4"},
        {"badge_part5_1", "badge_part5_2", "badge_part5_3", "badge_part5_4"},
        {"badge_part6_2", "badge_part6_1"},
        {"badge_part7_1", "badge_part7_2", "badge_part7_3"},
        {"badge_part8_1", "badge_part8_2", "badge_part8_3"},
        {"badge_part9_1", "badge_part9_2", "badge_part9_3", "badge_part9_4"},
        {"badge_part10_1", "badge_part10_2", "badge_part10_3"},
        {"badge_part11_1", "badge_part11_2", "badge_part11_3"},
        {"badge_part13_1", "badge_part13_2", "badge_part13_3", "badge_part13_4", "badge_part13_5"},
        {"badge_part_14_1", "badge_part_14_2"},
        {"badge_part15_1", "badge_part15_2"},
        {"badge_part16_1", "badge_part16_2", "badge_part16_3", "badge_part16_4", "badge_part16_5"},
        {"badge_part17_2", "badge_part17_1"},
        {"badge_part18_1", "badge_part18_2", "badge_part18_3", "badge_part18_4", "badge_part18_5"},
        {"badge_part19_1", "badge_part19_2", "badge_part19_3", "badge_part19_4"},
        {"badge_part20_1", "badge_part20_2", "badge_part20_3"},
    };
    // Patterns 1..29 and 31..55: there is no pattern 30.
    static const std::vector<std::vector<const char*>> patterns = {
        {"badge_icon1_1", "badge_icon1_2", "badge_icon1_3", "badge_icon1_4"},
        {"badge_icon2_1", "badge_icon2_2"},
        {"badge_icon5_1", "badge_icon5_2"},
        {"badge_icon6_1", "badge_icon6_2"},
        {"badge_icon7_1", "badge_icon7_2"},
        {"badge_icon10_1", "badge_icon10_2"},
        {"badge_icon11_1", "badge_icon11_2"},
        {"badge_icon12_1", "badge_icon12_2", "badge_icon12_3"},
        {"badge_icon13_1", "badge_icon13_2", "badge_icon13_3"},
        {"badge_icon_14"},
        {"badge_icon15_1", "badge_icon15_2"},
        {"badge_icon16_1", "badge_icon16_2", "badge_icon16_3"},
        {"badge_icon17_1"},
        {"badge_icon18_1"},
        {"badge_icon19"},
        {"badge_icon20"},
        {"badge_icon21"},
        {"badge_icon22"},
        {"badge_icon23_1", "badge_icon23_2"},
        {"badge_icon24"},
        {"badge_icon25"},
        {"badge_icon26_1", "badge_icon26_2"},
        {"badge_icon27"},
        {"badge_icon28"},
        {"badge_icon29"},
        {"badge_icon30"},
        {"badge_icon31_1", "badge_icon31_2"},
        {"badge_icon32"},
        {"badge_icon33"},
        {"badge_icon34"},
        {"badge_icon35"},
        {"badge_icon36_1", "badge_icon36_2", "badge_icon36_3"},
        {"badge_icon37"},
        {"badge_icon38_1", "badge_icon38_2"},
        {"badge_icon39_1", "badge_icon39_2"},
        {"badge_icon40"},
        {"badge_icon41"},
        {"badge_icon41_1", "badge_icon41_2", "badge_icon41_3"},
        {"badge_icon42_1", "badge_icon42_2", "badge_icon42_3"},
        {"badge_icon43_1", "badge_icon43_2"},
        {"badge_icon44"},
        {"badge_icon45"},
        {"badge_icon46_1", "badge_icon46_2"},
        {"badge_icon47_1", "badge_icon47_2"},
        {"badge_icon48_1", "badge_icon48_2", "badge_icon48_3"},
        {"badge_icon49"},
        {"badge_icon50"},
        {"badge_icon51_1", "badge_icon51_2", "badge_icon51_3"},
        {"badge_icon52_1", "badge_icon52_2", "badge_icon52_3"},
        {"badge_icon53_1", "badge_icon53_2"},
        {"badge_icon54"},
        {"badge_icon55"},
        {"badge_icon56"},
        {"badge_icon57_1", "badge_icon57_2", "badge_icon57_3"},
    };
    auto images = [](const std::vector<const char*>& names) {
        QStringList out;
        for (const char* n : names)
            out << QString::fromLatin1(n);
        return out;
    };
    list.reserve(shapes.size() + patterns.size());
    for (std::size_t i = 0; i < shapes.size(); ++i)
        list.push_back(
            {int(i), QStringLiteral("SHAPE%1").arg(i + 1), images(shapes[i]), BadgePartType::SHAPE});
    for (std::size_t i = 0; i < patterns.size(); ++i) {
        // Names skip 30 but positions do not: i = 28 gives PATTERN29 and i = 29 gives PATTERN31.
        // From there on the position is the number minus 2, so a position must not be worked out
        // as number minus 1.
        const int number = int(i) + (i >= 29 ? 2 : 1);
        list.push_back(
            {int(i), QStringLiteral("PATTERN%1").arg(number), images(patterns[i]), BadgePartType::PATTERN});
    }
    // Pointers are taken only now that the list is complete. Adding to it while they were being
    // collected could reallocate its storage and leave them dangling.
    for (const BadgePart& p : list) {
        // Without this check a second entry of the same name would silently replace the first in
        // the map, while both stayed in the list.
        if (badgeParts.contains(p.name)) base::fatalStop(("powielony klucz: " + p.name).toStdString());
        badgeParts[p.name] = &p;
        // The kind's enum value picks the slot: PATTERN is 0, SHAPE is 1. Entries arrive in table
        // order, so a slot's n-th pointer is the entry whose index is n. A third kind would need a
        // larger array.
        m_byType[static_cast<int>(p.badgePartType)].push_back(&p);
    }
}

const BadgePart* CustomBadgeDao::partByName(const QString& name) const {
    const auto it = badgeParts.find(name);
    return it == badgeParts.end() ? nullptr : it->second;
}

std::vector<const BadgePart*> CustomBadgeDao::partsOfType(BadgePartType type) const {
    std::vector<const BadgePart*> out;
    for (const BadgePart& p : list)
        if (p.badgePartType == type) out.push_back(&p);
    return out;
}

// Bounds are checked here so that a raw byte from a stored word can be passed straight in; outside
// the kind's range the answer is null.
const BadgePart* CustomBadgeDao::partAt(int position, BadgePartType type) const {
    const auto& parts = m_byType[static_cast<int>(type)];
    return position >= 0 && position < int(parts.size()) ? parts[position] : nullptr;
}

std::vector<const BadgePart*> CustomBadgeDao::allParts() const {
    std::vector<const BadgePart*> out;
    for (const BadgePart& p : list)
        out.push_back(&p);
    return out;
}

// These colours are ARGB values, not palette indexes. The initialisers leave out the placement, so
// the pattern takes the struct defaults: centred, scale 50, not flipped.
CustomBadge CustomBadgeHelper::makeDefaultBadge() {
    CustomBadge::Parts parts;
    parts[BadgePartType::SHAPE] = {QStringLiteral("SHAPE1"), std::vector<std::uint64_t>(5, 0xFFFFFFFF)};
    parts[BadgePartType::PATTERN] = {QStringLiteral("PATTERN1"), std::vector<std::uint64_t>(5, 0xFF00FFFF)};
    return CustomBadge(0, std::move(parts));
}

std::vector<CustomBadge> CustomBadgeHelper::presetBadges() {
    // Shape and pattern are the numbers in the part names, not positions: pattern 33 means
    // PATTERN33, which sits at position 31. The colours are palette indexes, and colour 0 belongs
    // to the top image. In the first row SHAPE5 has two images, so 0 tints the upper one, 94 the
    // lower one, and the other three colours go unused.
    struct Row {
        int shape;
        std::array<int, 5> shapeColors;
        int pattern;
        int scale;
        std::array<int, 5> patternColors;
    };
    static const Row rows[] = {
        {5, {0, 94, 9, 6, 0}, 1, 30, {0, 66, 66, 6, 0}},
        {6, {0, 37, 6, 0, 0}, 7, 40, {6, 66, 66, 6, 0}},
        {9, {0, 37, 6, 0, 0}, 15, 35, {6, 37, 0, 0, 0}},
        {7, {0, 26, 6, 0, 0}, 16, 35, {6, 37, 6, 0, 0}},
        {12, {6, 53, 0, 37, 0}, 6, 35, {0, 6, 37, 0, 0}},
        {12, {6, 107, 0, 37, 0}, 7, 35, {0, 6, 37, 0, 6}},
        {10, {4, 80, 6, 6, 0}, 19, 40, {0, 6, 37, 0, 6}},
        {3, {0, 38, 38, 67, 0}, 24, 40, {6, 0, 37, 0, 6}},
        {2, {0, 38, 38, 67, 0}, 21, 35, {6, 0, 37, 0, 6}},
        {13, {0, 90, 38, 67, 0}, 22, 40, {6, 0, 37, 0, 6}},
        {8, {6, 0, 108, 37, 0}, 11, 20, {6, 66, 37, 0, 6}},
        {1, {6, 0, 108, 37, 0}, 4, 35, {6, 66, 37, 0, 6}},
        {13, {0, 6, 108, 37, 0}, 33, 50, {6, 66, 37, 0, 6}},
        {1, {0, 6, 108, 37, 0}, 5, 30, {6, 66, 37, 0, 6}},
        {3, {0, 108, 6, 108, 0}, 23, 35, {0, 66, 37, 6, 6}},
        {15, {6, 3, 6, 108, 0}, 29, 30, {0, 66, 37, 6, 6}},
        {6, {6, 0, 74, 108, 0}, 28, 30, {6, 66, 37, 6, 6}},
        {5, {6, 0, 74, 108, 0}, 10, 30, {6, 66, 37, 6, 6}},
        {2, {6, 0, 74, 108, 0}, 13, 50, {4, 66, 37, 6, 6}},
        {7, {11, 0, 53, 108, 0}, 20, 20, {6, 66, 37, 6, 6}},
        {7, {11, 0, 53, 108, 0}, 20, 30, {6, 66, 37, 6, 6}},
        {3, {6, 0, 53, 108, 0}, 9, 50, {6, 66, 37, 6, 6}},
        {12, {10, 0, 53, 108, 0}, 25, 30, {6, 0, 37, 6, 6}},
        {5, {6, 0, 53, 108, 0}, 3, 35, {0, 20, 37, 6, 6}},
        {11, {6, 0, 6, 20, 0}, 12, 45, {6, 37, 4, 6, 6}},
        {9, {26, 37, 6, 20, 0}, 26, 40, {6, 37, 4, 6, 6}},
        {5, {0, 11, 6, 20, 0}, 44, 30, {6, 0, 4, 6, 6}},
        {12, {0, 24, 6, 20, 0}, 47, 34, {6, 0, 4, 6, 6}},
        {10, {0, 24, 6, 20, 0}, 45, 35, {6, 0, 4, 6, 6}},
        {15, {6, 9, 6, 20, 0}, 46, 27, {66, 6, 0, 6, 6}},
        {6, {6, 9, 6, 20, 0}, 38, 36, {66, 6, 0, 6, 6}},
    };
    auto colors = [](const std::array<int, 5>& indexes) {
        std::vector<std::uint64_t> out;
        for (int i : indexes)
            out.push_back(ColorsAdapter::colorAt(i));
        return out;
    };
    std::vector<CustomBadge> out;
    // Ids follow the row order from 0, so moving a row changes the ids of the presets around it.
    std::int64_t id = 0;
    for (const Row& r : rows) {
        CustomBadge::Parts parts;
        parts[BadgePartType::SHAPE] = {QStringLiteral("SHAPE%1").arg(r.shape), colors(r.shapeColors)};
        BadgePartOnMyBadge pattern{QStringLiteral("PATTERN%1").arg(r.pattern), colors(r.patternColors)};
        pattern.scale = r.scale;
        parts[BadgePartType::PATTERN] = std::move(pattern);
        out.emplace_back(id++, std::move(parts));
    }
    return out;
}

} // namespace zorv::ui
