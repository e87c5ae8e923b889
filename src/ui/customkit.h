#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QObject;

namespace zorv::ui {

// The kinds of part a kit is layered from. The order is the order of the bytes in the stored words,
// which travel in match, clan and tournament records: never reorder it.
enum class KitPartType { PATTERN, PATTERN2, PATTERN3, COLLAR, SPONSOR, BACKGROUND };
inline constexpr std::array<KitPartType, 6> kAllKitPartTypes{KitPartType::PATTERN,  KitPartType::PATTERN2,
                                                             KitPartType::PATTERN3, KitPartType::COLLAR,
                                                             KitPartType::SPONSOR,  KitPartType::BACKGROUND};
int colorsCount(KitPartType type);
QString kitPartTypeName(KitPartType type);

// One entry of the kit catalogue. `index` is its position among the parts of its kind: the number
// the stored form keeps.
struct KitPart {
    int index = 0;
    QString name;
    QStringList images;
    KitPartType kitPartType = KitPartType::BACKGROUND;
};

// A part placed on a kit: a catalogue name and as many colours (0xAARRGGBB) as its kind takes.
struct KitPartOnMyKit {
    std::vector<std::uint64_t> colors;
    QString kitPartName;

    // The catalogue entry; nothing for a name the catalogue does not hold.
    const KitPart* kitPart() const;
    bool operator==(const KitPartOnMyKit&) const = default;
};

struct SerializedCustomKit {
    std::int64_t data1 = 0;
    std::int64_t data2 = 0;
    bool operator==(const SerializedCustomKit&) const = default;
};

// A kit in memory: at most one part per kind. `id` is its row in the owned-kits table, 0 when it
// has none. Copies are deep (the parts are values).
class CustomKit {
public:
    using Parts = std::map<KitPartType, KitPartOnMyKit>;

    CustomKit() = default;
    CustomKit(std::int64_t id, Parts parts)
        : id(id)
        , kitPartsOnMyKit(std::move(parts)) {}

    std::int64_t id = 0;
    Parts kitPartsOnMyKit;

    const KitPartOnMyKit* part(KitPartType type) const;

    std::int64_t packPartIndexes() const;
    std::int64_t packColors() const;
    SerializedCustomKit serialize() const { return {packPartIndexes(), packColors()}; }

    // One optional part name per kind, in kind order. A position past the catalogue is logged and
    // gives no part.
    static std::array<std::optional<QString>, 6> unpackPartIndexes(const std::array<std::uint8_t, 8>& bytes);
    // Always a drawable kit, whatever the words hold: every kind whose byte is not 255 takes its
    // colours off the front of the list, also when its part is unknown, so the kinds after it keep
    // their own colours; missing colours are white.
    static Parts decodeParts(std::int64_t data1, std::int64_t data2);

    bool operator==(const CustomKit&) const = default;
};

// Little-endian bytes of a stored word and back.
std::array<std::uint8_t, 8> wordBytes(std::int64_t value);
std::int64_t bytesWord(const std::array<std::uint8_t, 8>& bytes);

// Palette colours of stored bytes: 255 is skipped, an index past the palette gives white.
std::vector<std::uint64_t> unpackPaletteColors(const std::array<std::uint8_t, 8>& bytes);

// The club kit's words for the screens below the kit store (the club tile): the customization unit
// hands its screens the store's answer; without one it is the default kit.
struct CurrentKitSource {
    std::function<SerializedCustomKit()> read;

    SerializedCustomKit current() const;
    // The source a kit view finds through its engine (base::ScreenServices), or the default kit's.
    static const CurrentKitSource& of(const QObject* screenObject);
};

// The fixed kit catalogue: 60 parts, built once.
class CustomKitDao {
public:
    // Kept: immutable shipped data, the same for every mode and engine; no mode installs it.
    static const CustomKitDao& shared();

    std::vector<KitPart> list;
    std::map<QString, const KitPart*> kitParts;

    const KitPart* partByName(const QString& name) const;
    std::vector<const KitPart*> partsOfType(KitPartType type) const;
    // Logs the not-found line and gives nothing past the parts of the kind.
    const KitPart* partAt(KitPartType type, int position) const;

private:
    CustomKitDao();
    std::array<std::vector<const KitPart*>, 6> m_byType; // positions by kind, for the decoder
};

} // namespace zorv::ui
