/*
 * Holds the fixed catalogue of kit parts and turns a kit into two 64-bit words and back. Packing
 * looks up each placed part by name, then writes its catalogue position into the first word and
 * its palette indexes into the second; decoding splits both words into bytes and rebuilds the
 * parts kind by kind. Both directions walk kAllKitPartTypes in order and use colorsCount(), so
 * these two and the catalogue order together make up the stored format.
 */
#include "ui/customkit.h"

#include "base/fatal.h"
#include "base/screenservices.h"
#include "ui/colorsadapter.h"

#include <QDebug>
#include <QLoggingCategory>

namespace zorv::ui {

// The kit code's log lines; off unless "zorv.ui.info=true" is among the logging rules.
Q_LOGGING_CATEGORY(lcUi, "zorv.ui", QtWarningMsg)

int colorsCount(KitPartType type) {
    // These counts fix where each kind's colours sit in the second word: 1 + 1 + 1 + 2 + 0 + 1 = 6
    // of its 8 bytes. Changing one shifts the colours of the kinds after it in words already
    // stored.
    switch (type) {
    case KitPartType::COLLAR:
        return 2;
    case KitPartType::SPONSOR:
        return 0;
    default:
        return 1;
    }
}

QString kitPartTypeName(KitPartType type) {
    static const char* const names[] = {"PATTERN", "PATTERN2", "PATTERN3", "COLLAR", "SPONSOR", "BACKGROUND"};
    return QString::fromLatin1(names[static_cast<int>(type)]);
}

std::array<std::uint8_t, 8> wordBytes(std::int64_t value) {
    std::array<std::uint8_t, 8> bytes{};
    const auto u = static_cast<std::uint64_t>(value);
    for (int k = 0; k < 8; ++k)
        bytes[k] = static_cast<std::uint8_t>((u >> (8 * k)) & 0xFF);
    return bytes;
}

std::int64_t bytesWord(const std::array<std::uint8_t, 8>& bytes) {
    // Each byte is widened before its shift; promoted to a plain int it could not be shifted by 32
    // bits or more.
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k)
        u |= std::uint64_t(bytes[k]) << (8 * k);
    return static_cast<std::int64_t>(u);
}

std::vector<std::uint64_t> unpackPaletteColors(const std::array<std::uint8_t, 8>& bytes) {
    std::vector<std::uint64_t> colors;
    colors.reserve(8);
    // The list closes up over skipped bytes: 255, 4, 7 gives two colours, so a place in the list
    // is not a place in the word.
    for (std::uint8_t b : bytes)
        if (b != 255) colors.push_back(ColorsAdapter::colorAt(b));
    return colors;
}

const KitPart* KitPartOnMyKit::kitPart() const {
    return CustomKitDao::shared().partByName(kitPartName);
}

const KitPartOnMyKit* CustomKit::part(KitPartType type) const {
    const auto it = kitPartsOnMyKit.find(type);
    return it == kitPartsOnMyKit.end() ? nullptr : &it->second;
}

std::int64_t CustomKit::packPartIndexes() const {
    std::array<std::uint8_t, 8> bytes{};
    for (KitPartType type : kAllKitPartTypes) {
        const KitPartOnMyKit* p = part(type);
        const KitPart* entry = p ? p->kitPart() : nullptr;
        // Only catalogue parts reach a kit; a foreign name is written as absent, never as a
        // position that would name some other part on the receiving side.
        bytes[static_cast<int>(type)] = entry && entry->index < 255 ? std::uint8_t(entry->index) : 255;
    }
    return bytesWord(bytes);
}

std::int64_t CustomKit::packColors() const {
    // A missing part still fills its kind's bytes, with 255, which decoding drops. A lone collar
    // with palette indexes 4 and 7 is written as 255, 255, 255, 4, 7, 255, 0, 0. A placed part
    // with too few colours gets index 0 for the rest, since a 255 would make decoding hand it the
    // next kind's colours.
    std::array<std::uint8_t, 8> bytes{};
    std::size_t at = 0;
    for (KitPartType type : kAllKitPartTypes) {
        const KitPartOnMyKit* p = part(type);
        const int need = colorsCount(type);
        for (int i = 0; i < need && at < bytes.size(); ++i, ++at) {
            if (!p)
                bytes[at] = 255;
            else
                bytes[at] = i < int(p->colors.size()) ? ColorsAdapter::indexOf(p->colors[i]) : 0;
        }
    }
    return bytesWord(bytes);
}

std::array<std::optional<QString>, 6> CustomKit::unpackPartIndexes(const std::array<std::uint8_t, 8>& bytes) {
    std::array<std::optional<QString>, 6> names;
    const CustomKitDao& dao = CustomKitDao::shared();
    for (KitPartType type : kAllKitPartTypes) {
        const int k = static_cast<int>(type);
        // Tested before the lookup, so that an absent part is not logged as a missing catalogue
        // position.
        if (bytes[k] == 255) continue;
        if (const KitPart* p = dao.partAt(type, bytes[k])) names[k] = p->name;
    }
    return names;
}

CustomKit::Parts CustomKit::decodeParts(std::int64_t data1, std::int64_t data2) {
    const auto indexBytes = wordBytes(data1);
    const auto names = unpackPartIndexes(indexBytes);
    const auto colors = unpackPaletteColors(wordBytes(data2));
    // One cursor runs over the whole list. For a lone collar the list holds colours 4, 7, 0, 0:
    // the collar takes the first two and the padding is left over.
    std::size_t next = 0;
    Parts parts;
    for (KitPartType type : kAllKitPartTypes) {
        const int k = static_cast<int>(type);
        // The raw byte is tested, not the name: an empty name can also mean an unknown position,
        // which still has colours to consume.
        if (indexBytes[k] == 255) continue;
        std::vector<std::uint64_t> own;
        for (int i = 0; i < colorsCount(type); ++i)
            own.push_back(next < colors.size() ? colors[next++] : ColorsAdapter::colorAt(0));
        if (names[k]) parts[type] = KitPartOnMyKit{std::move(own), *names[k]};
    }
    return parts;
}

SerializedCustomKit CurrentKitSource::current() const {
    if (read) return read();
    return {1095233437695, 16777215};
}

const CurrentKitSource& CurrentKitSource::of(const QObject* screenObject) {
    return base::serviceOf<CurrentKitSource>(screenObject);
}

const CustomKitDao& CustomKitDao::shared() {
    // The lookup tables point into this object's own list, so it is handed out by reference; the
    // pointers in a copy would still lead here.
    static const CustomKitDao dao;
    return dao;
}

CustomKitDao::CustomKitDao() {
    using T = KitPartType;
    // The index must equal the number of parts of that kind added before it: packing writes the
    // index, while decoding uses it as a position in m_byType. New parts go at the end of their
    // kind, or stored kits would change their look.
    auto add = [&](int index, QString name, QStringList images, T type) {
        list.push_back({index, std::move(name), std::move(images), type});
    };
    add(0, QStringLiteral("BACKGROUND"), {QStringLiteral("kit_background")}, T::BACKGROUND);
    for (int c = 1; c <= 3; ++c) {
        const QString n = QString::number(c);
        add(c - 1, QStringLiteral("COLLAR") + n,
            {"collar" + n + "_inside", "collar" + n + "_outside", "collar" + n + "_obw"}, T::COLLAR);
    }
    static const char* const patterns[] = {
        "new_pattern1", "new_pattern2",     "new_pattern3",      "new_pattern4",      "new_pattern5",
        "new_pattern6", "pattern1",         "pattern2",          "juve_middle",       "sides",
        "side_bars",    "croatian_pattern", "croatian_pattern2", "kit_part_gradient", "middle_stripe",
        "stripes2",     "rekawki"};
    const T layers[] = {T::PATTERN, T::PATTERN2, T::PATTERN3};
    for (int layer = 1; layer <= 3; ++layer)
        for (int n = 1; n <= 17; ++n)
            add(n - 1, QStringLiteral("PATTERN%1_%2").arg(n).arg(layer),
                {QString::fromLatin1(patterns[n - 1])}, layers[layer - 1]);
    static const char* const sponsors[] = {"about_menu", "fut_champions_menu", "splash", "insta_icon",
                                           "doge_sponsor"};
    for (int s = 1; s <= 5; ++s)
        add(s - 1, QStringLiteral("SPONSOR%1").arg(s), {QString::fromLatin1(sponsors[s - 1])}, T::SPONSOR);

    // Runs only once the list is complete, as pointers taken while the vector was growing would
    // dangle after a reallocation.
    for (const KitPart& p : list) {
        if (kitParts.contains(p.name)) base::fatalStop(("powielony klucz: " + p.name).toStdString());
        kitParts[p.name] = &p;
        m_byType[static_cast<int>(p.kitPartType)].push_back(&p);
    }
}

const KitPart* CustomKitDao::partByName(const QString& name) const {
    const auto it = kitParts.find(name);
    return it == kitParts.end() ? nullptr : it->second;
}

std::vector<const KitPart*> CustomKitDao::partsOfType(KitPartType type) const {
    std::vector<const KitPart*> out;
    for (const KitPart& p : list)
        if (p.kitPartType == type) out.push_back(&p);
    return out;
}

const KitPart* CustomKitDao::partAt(KitPartType type, int position) const {
    const auto& parts = m_byType[static_cast<int>(type)];
    if (position >= 0 && position < int(parts.size())) return parts[position];
    qCInfo(lcUi).noquote() << "kitPartType " + kitPartTypeName(type) + " at pos " +
                                  QString::number(position) + " not found!";
    return nullptr;
}

} // namespace zorv::ui
