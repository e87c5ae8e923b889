#include "clans/clanhelper.h"

#include "base/localization.h"

namespace zorv::clans {

QString ClanHelper::word(std::int64_t index) {
    return QString::fromLatin1(words()[validWordIndex(index) ? std::size_t(index) : 0]);
}

QString ClanHelper::fullName(std::int64_t name1, std::int64_t name2) {
    return word(name1) + QLatin1Char(' ') + word(name2);
}

const QStringList& ClanHelper::typeNames() {
    static const QStringList names{base::Localization::text(QStringLiteral("clan_open")),
                                   base::Localization::text(QStringLiteral("clan_closed"))};
    return names;
}

QString ClanHelper::typeName(std::int64_t open) {
    return typeNames().at(open == 0 ? 0 : 1);
}

} // namespace zorv::clans
