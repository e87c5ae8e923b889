/*
 * Looks up clan-name words and recruitment texts by index, and draws the random indexes for a new
 * clan's name and badge.
 */
#include "clans/clanhelper.h"

#include "base/localization.h"
#include "base/random.h"
#include "base/screenservices.h"

namespace zorv::clans {

QString ClanHelper::word(std::int64_t index) {
    // The index is checked before the cast, because -1 as std::size_t would become a huge index.
    return QString::fromLatin1(words()[validWordIndex(index) ? std::size_t(index) : 0]);
}

QString ClanHelper::fullName(std::int64_t name1, std::int64_t name2) {
    return word(name1) + QLatin1Char(' ') + word(name2);
}

const QStringList& ClanHelper::typeNames() {
    // Localised once, on the first call; later calls return the same texts.
    static const QStringList names{base::Localization::text(QStringLiteral("clan_open")),
                                   base::Localization::text(QStringLiteral("clan_closed"))};
    return names;
}

QString ClanHelper::typeName(std::int64_t open) {
    return typeNames().at(open == 0 ? 0 : 1);
}

std::int64_t ClanDraws::below(std::int64_t bound) const {
    if (bound <= 0) return 0;
    if (m_below) {
        const auto value = m_below(bound);
        return value >= 0 && value < bound ? value : 0;
    }
    // One source shared by every ClanDraws that has no draw function, created on first use.
    static base::Random own;
    return own.nextIntWithUpperBound(bound);
}

const ClanDraws& ClanDraws::of(const QObject* screenObject) {
    return base::serviceOf<ClanDraws>(screenObject);
}

} // namespace zorv::clans
