/*
 * Turns raw clan and member figures into the texts, colours and player card that the clan screens
 * show. The functions keep no state and work from their arguments alone. A caller first gets an
 * activity state and then its colour, and both moment texts share one helper.
 */
#include "clans/clandisplay.h"

#include "base/dateutils.h"
#include "base/localization.h"
#include "clans/clanmodel.h"

namespace zorv::clans {

ClanDisplay::Activity ClanDisplay::activity(std::int64_t lastActiveSeconds, const QDateTime& now) {
    // Both ends are read in local time, so the days are the device's. Last active Monday 23:00,
    // now Tuesday 01:00: daysTo gives 1, but last plus 1 day is still ahead of now, so whole is 0
    // and the member is Recent.
    const QDateTime last = QDateTime::fromSecsSinceEpoch(lastActiveSeconds, Qt::UTC).toLocalTime();
    const qint64 days = last.daysTo(now.toLocalTime());
    // daysTo counts calendar midnights; a full day has to have passed, as a calendar's day component.
    const qint64 whole = last.addDays(days) > now.toLocalTime() ? days - 1 : days;
    if (whole <= 0) return Activity::Recent;
    return whole < 3 ? Activity::Days : Activity::Away;
}

QString ClanDisplay::activityColor(Activity a) {
    switch (a) {
    case Activity::Recent:
        return QStringLiteral("#24aa23");
    case Activity::Days:
        return QStringLiteral("#ff9500");
    case Activity::Away:
        break;
    }
    return QStringLiteral("#d44833");
}

QString ClanDisplay::membersText(std::int64_t count, std::int64_t capacity) {
    return QString::number(count) + QLatin1Char('/') + QString::number(capacity);
}

QString ClanDisplay::resultsText(std::int64_t wins, std::int64_t scored, std::int64_t diff) {
    // diff is scored minus conceded, so scored - diff gives conceded: 30 scored with a diff of 8
    // prints 30:22.
    return QStringLiteral("%1 (%2:%3)").arg(wins).arg(scored).arg(scored - diff);
}

QString ClanDisplay::rankText(std::int64_t rank) {
    if (rank == 0) return base::Localization::text(QStringLiteral("unranked"));
    return QLatin1Char('#') + QString::number(rank);
}

std::int64_t ClanDisplay::wheelAmount(const std::vector<int>& rows) {
    std::int64_t amount = 0;
    // Adding 10 before the second modulo keeps a negative row's digit in 0..9: -3 gives 7. Rows
    // 11, 2 and -3 make 127.
    for (int row : rows)
        amount = amount * 10 + ((row % 10) + 10) % 10;
    return amount;
}

namespace {

QString momentText(const char* key, std::int64_t seconds, const QDateTime& now) {
    if (seconds <= 0) return {};
    const QDateTime moment = QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC);
    return base::Localization::format(QString::fromLatin1(key),
                                      {base::DateUtils::relativeDateText(moment, now)});
}

} // namespace

QString ClanDisplay::joinedText(std::int64_t joiningSeconds, const QDateTime& now) {
    return momentText("joined_clan", joiningSeconds, now);
}

QString ClanDisplay::lastActiveText(std::int64_t lastActiveSeconds, const QDateTime& now) {
    return momentText("last_active_clan", lastActiveSeconds, now);
}

cards::Card ClanDisplay::memberCard(const ClanProPlayer& pro, const QString& lgn,
                                    const proplayer::CardReferences& refs) {
    // The four words go in by position, so their order must match ProPlayerSerialized.
    const proplayer::ProPlayerSerialized words{pro.colorsLong, pro.partsLong1, pro.partsLong2, pro.infosLong};
    cards::Card card = proplayer::ProPlayer::makeOpponentCard(pro.ovr, pro.ovr, words, refs);
    card.name = lgn;
    return card;
}

} // namespace zorv::clans
