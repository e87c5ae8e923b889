/*
 * Parses lines of player data into a map by player id and searches that map by birthday.
 * loadPlayerFutStats reads the bundled file, passes its text to parseStatLines and wraps the
 * result in a DAO that offers only reads.
 */
#include "cards/playerstats.h"

#include "base/paths.h"
#include "base/runtimeerror.h"
#include "cards/fields.h"

#include <QFile>

namespace zorv::cards {

std::unordered_set<std::int64_t> PlayerFutStatDao::findPlayersBornOn(int day, int month) const {
    std::unordered_set<std::int64_t> result;
    // Scans every player, since the map is keyed by id. Asking for 29 February finds only players
    // born in leap years.
    for (const auto& [playerId, stat] : m_statMap) {
        if (!stat.birthDay) continue;
        if (stat.birthDay->day() == day && stat.birthDay->month() == month) result.insert(playerId);
    }
    return result;
}

std::unordered_map<std::int64_t, PlayerStat> parseStatLines(const QByteArray& text) {
    // The date that a day count of 0 stands for: 3 gives 1 August 1856, and a negative count gives
    // an earlier date.
    static const QDate kEpoch(1856, 7, 29);
    std::unordered_map<std::int64_t, PlayerStat> map;
    std::vector<QByteArrayView> lines, fields;
    detail::splitInto(text, '\n', lines);
    int lineNumber = 0;
    for (QByteArrayView line : lines) {
        // Counted before any line is skipped, so messages give the line's place in the text.
        ++lineNumber;
        if (line.endsWith('\r')) line.chop(1);
        detail::splitInto(line, ',', fields);
        // A blank line splits into one empty field and is skipped, as is a line without a comma.
        if (fields.size() < 2) continue;
        const auto fail = [&](const char* what) {
            throw base::RuntimeError("stats line " + std::to_string(lineNumber) + ": " + what + ": [" +
                                     line.toByteArray().toStdString() + "]");
        };
        if (fields.size() < 4) fail("expected 4 fields");
        const auto id = detail::parseInteger(fields[0]);
        const auto days = detail::parseInteger(fields[1]);
        const auto height = detail::parseInteger(fields[2]);
        const auto weight = detail::parseInteger(fields[3]);
        // All four are checked before the entry is built, so entries made here have every field
        // set.
        if (!id || !days || !height || !weight) fail("not a number");
        map[*id] = PlayerStat{id, kEpoch.addDays(*days), height, weight};
    }
    return map;
}

PlayerFutStatDao loadPlayerFutStats() {
    const QString path = base::Paths::bundleResource(QStringLiteral("stats"), QStringLiteral("json"));
    if (path.isEmpty()) throw base::RuntimeError("Missing bundle resource: stats.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw base::RuntimeError("Cannot read stats.json: " + file.errorString().toStdString());
    return PlayerFutStatDao(parseStatLines(file.readAll()));
}

} // namespace zorv::cards
