#pragma once

#include <QString>

namespace zorv::rewards {

// Codes the player types or shares (install codes, trade codes, invites).
class CodesUtils {
public:
    CodesUtils() = delete;

    // The alphabet the game's codes are drawn from: no vowels, no look-alike characters.
    static inline const QString kCodeAlphabet = QStringLiteral("BCDFGHKLMNPQRSTVWX2345679");

    // `to - from` characters, each drawn uniformly and independently from `alphabet` with the
    // system's random source (not the seeded game source). An empty alphabet stops the
    // application; an empty range gives an empty text.
    static QString randomCharacters(int from, int to, const QString& alphabet);
    // True when every character is an ASCII letter or digit (so also for the empty text).
    static bool isAlphanumeric(const QString& text);
};

} // namespace zorv::rewards
