/*
 * Turns hex colour texts into 0xAARRGGBB numbers. fromHex trims both ends, lets scanHex read the
 * digits and picks the channel layout by the trimmed length, while fromArgbHex trims nothing and
 * wants # plus eight characters. A wrong length gives kFallback from the first and nothing from
 * the second.
 */
#include "ui/colorhex.h"

#include <limits>

namespace zorv::ui {
namespace {

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

// Reads a hex number from the start like a string scanner: an optional "0x", then digits up to the
// first other character. Too many digits saturate rather than wrap.
std::optional<std::uint64_t> scanHex(const QString& s) {
    qsizetype i = 0;
    if (s.size() > 2 && s[0] == u'0' && (s[1] == u'x' || s[1] == u'X') && hexDigit(s[2]) >= 0) i = 2;
    std::uint64_t v = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        const int d = hexDigit(s[i]);
        if (d < 0) break;
        any = true;
        // Another shift would push set bits out of the top, so the value sticks at the maximum
        // from here on.
        if (v > (std::numeric_limits<std::uint64_t>::max() >> 4))
            v = std::numeric_limits<std::uint64_t>::max();
        else
            v = (v << 4) | std::uint64_t(d);
    }
    if (!any) return std::nullopt;
    return v;
}

QString trimNonAlphanumeric(const QString& text) {
    qsizetype begin = 0, end = text.size();
    while (begin < end && !text[begin].isLetterOrNumber())
        ++begin;
    while (end > begin && !text[end - 1].isLetterOrNumber())
        --end;
    return text.mid(begin, end - begin);
}

} // namespace

Argb Color::fromHex(const QString& text) {
    const QString hex = trimNonAlphanumeric(text);
    const std::uint64_t v = scanHex(hex).value_or(0);
    // The length counts characters, not digits read: 12g has three and scans to 0x12, giving red
    // 0, green 17, blue 34.
    switch (hex.size()) {
    case 3:
        // Times 17 doubles a digit, so 8 becomes 0x88 and F becomes 0xFF: f80 gives 0xFFFF8800.
        return argb(255, std::uint8_t(((v >> 8) & 0xF) * 17), std::uint8_t(((v >> 4) & 0xF) * 17),
                    std::uint8_t((v & 0xF) * 17));
    case 6:
        return argb(255, std::uint8_t((v >> 16) & 0xFF), std::uint8_t((v >> 8) & 0xFF),
                    std::uint8_t(v & 0xFF));
    case 8:
        return argb(std::uint8_t((v >> 24) & 0xFF), std::uint8_t((v >> 16) & 0xFF),
                    std::uint8_t((v >> 8) & 0xFF), std::uint8_t(v & 0xFF));
    default:
        return kFallback;
    }
}

std::optional<Argb> fromArgbHex(const QString& text) {
    if (!text.startsWith(u'#') || text.size() != 9) return std::nullopt;
    const auto v = scanHex(text.mid(1));
    if (!v) return std::nullopt;
    return Argb(*v & 0xFFFFFFFFu);
}

} // namespace zorv::ui
