/*
 * Draws random codes from a given alphabet and tests text for ASCII letters and digits, keeping no
 * state.
 */
#include "rewards/codesutils.h"

#include "base/fatal.h"

#include <QRandomGenerator>

namespace zorv::rewards {

QString CodesUtils::randomCharacters(int from, int to, const QString& alphabet) {
    if (alphabet.isEmpty()) base::fatalStop("randomCharacters: empty alphabet");
    QString out;
    for (int i = from; i < to; ++i)
        out += alphabet.at(static_cast<qsizetype>(QRandomGenerator::system()->bounded(alphabet.size())));
    return out;
}

// Compares UTF-16 units with fixed ranges, so an accented letter or a non-Latin digit fails.
bool CodesUtils::isAlphanumeric(const QString& text) {
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        if (!ok) return false;
    }
    return true;
}

} // namespace zorv::rewards
