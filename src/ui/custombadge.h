#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace zorv::ui {

// The two kinds of badge part; the order is the order of the stored words.
enum class BadgePartType { PATTERN, SHAPE };

// One entry of the badge catalogue; `index` is its position among the parts of its kind, the number
// the stored form keeps. Each image is one colour layer, bottom first.
struct BadgePart {
    int index = 0;
    QString name;
    QStringList images;
    BadgePartType badgePartType = BadgePartType::SHAPE;
};

// A part placed on a badge: a catalogue name, five colours, and (kept for the pattern only) where
// the emblem sits.
struct BadgePartOnMyBadge {
    static constexpr int kColorSlots = 5;

    QString badgePartName;
    std::vector<std::uint64_t> colors;
    int x = 0;
    int y = 0;
    int scale = 50;
    bool flipped = false;

    const BadgePart* badgePart() const;
    bool operator==(const BadgePartOnMyBadge&) const = default;
};

struct SerializedCustomBadge {
    std::int64_t iconInfosLong = 0;
    std::int64_t colors1Long = 0;
    std::int64_t colors2Long = 0;
    bool operator==(const SerializedCustomBadge&) const = default;
};

class CustomBadge {
public:
    using Parts = std::map<BadgePartType, BadgePartOnMyBadge>;

    CustomBadge() = default;
    CustomBadge(std::int64_t id, Parts parts)
        : id(id)
        , badgePartsOnMyBadge(std::move(parts)) {}

    std::int64_t id = 0;
    Parts badgePartsOnMyBadge;

    const BadgePartOnMyBadge* part(BadgePartType type) const;

    std::int64_t packPartInfos() const;
    std::int64_t packColors(BadgePartType type) const;
    SerializedCustomBadge serialize() const {
        return {packPartInfos(), packColors(BadgePartType::PATTERN), packColors(BadgePartType::SHAPE)};
    }

    // Always both parts, whatever the words hold (they come from other players' records): a
    // position past the catalogue gives the kind's first part, a missing colour is white, and the
    // offsets and size are clamped into their ranges.
    static Parts decodeParts(std::int64_t iconInfosLong, std::int64_t colors1Long, std::int64_t colors2Long);

    bool operator==(const CustomBadge&) const = default;
};

// The fixed badge catalogue: 18 shapes, then 54 patterns, built once.
class CustomBadgeDao {
public:
    // Kept: immutable shipped data, the same for every mode and engine; no mode installs it.
    static const CustomBadgeDao& shared();

    std::vector<BadgePart> list; // catalogue order
    std::map<QString, const BadgePart*> badgeParts;

    const BadgePart* partByName(const QString& name) const;
    std::vector<const BadgePart*> partsOfType(BadgePartType type) const;
    const BadgePart* partAt(int position, BadgePartType type) const;
    std::vector<const BadgePart*> allParts() const;

private:
    CustomBadgeDao();
    std::array<std::vector<const BadgePart*>, 2> m_byType; // positions by kind, for the decoder
};

// Ready-made badges and the conversions to and from the stored words.
class CustomBadgeHelper {
public:
    static CustomBadge makeDefaultBadge();
    static std::vector<CustomBadge> presetBadges();
    // One of the presets, drawn with `draw(bound)` giving 0..bound-1.
    template <typename Draw> static CustomBadge randomPresetBadge(Draw&& draw) {
        auto presets = presetBadges();
        return presets[std::size_t(draw(int(presets.size()))) % presets.size()];
    }
    static SerializedCustomBadge serialize(const CustomBadge& badge) { return badge.serialize(); }
    static CustomBadge makeBadge(std::int64_t iconInfosLong, std::int64_t colors1Long,
                                 std::int64_t colors2Long) {
        return CustomBadge(0, CustomBadge::decodeParts(iconInfosLong, colors1Long, colors2Long));
    }
};

} // namespace zorv::ui
