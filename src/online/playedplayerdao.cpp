#include "online/playedplayerdao.h"

#include "storage/databaseutils.h"
#include "storage/table.h"

#include <algorithm>
#include <map>

namespace zorv::online {
namespace {
using storage::Column;
using storage::Connection;
using storage::Row;
using storage::Table;

const Column<qint64> kId{"id"};
const Column<QString> kUid{"uid"};
const Column<QString> kCode{"code"};
const Column<QString> kName{"name"};
const Column<qint64> kBadgeId{"badgeId"};
const Column<QString> kLastPlayed{"last_played"};

Table table() {
    return Table("PlayedPlayers");
}

std::map<int, std::function<void()>>& listeners() {
    static std::map<int, std::function<void()>> all;
    return all;
}

void tellListeners() {
    // A copy: a listener may remove itself while it is told.
    const auto all = listeners();
    for (const auto& [id, listener] : all)
        if (listener) listener();
}

Connection open() {
    return storage::DatabaseUtils::openConnection(
        table(), {kId.primaryKey(), kUid.def(), kCode.def(), kName.def(), kBadgeId.def(), kLastPlayed.def()});
}
} // namespace

QString PlayedPlayerDao::dateText(const QDateTime& date) {
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
}

QDateTime PlayedPlayerDao::dateFromText(const QString& text) {
    QDateTime d = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz"));
    d.setTimeSpec(Qt::UTC);
    return d;
}

std::int64_t PlayedPlayerDao::savePlayedPlayer(const PlayedPlayer& record, const QDateTime& now) {
    std::int64_t id = 0;
    {
        auto db = open();
        // The old row goes in the same unit as the new one, so a stop between them loses nobody.
        id = table().replace(db, kUid == record.uid,
                             {kUid.set(record.uid), kCode.set(record.code), kName.set(record.name),
                              kBadgeId.set(record.badgeId), kLastPlayed.set(dateText(now))});
    }
    tellListeners();
    return id;
}

int PlayedPlayerDao::addChangeListener(std::function<void()> listener) {
    static int next = 0;
    listeners()[++next] = std::move(listener);
    return next;
}

void PlayedPlayerDao::removeChangeListener(int id) {
    listeners().erase(id);
}

std::vector<PlayedPlayer> PlayedPlayerDao::getPlayedPlayers() {
    auto db = open();
    auto rows = db.map(table().select().orderBy(kId.asc()), [](const Row& row) {
        PlayedPlayer p;
        p.id = row[kId];
        p.uid = row[kUid];
        p.code = row[kCode];
        p.name = row[kName];
        p.badgeId = row[kBadgeId];
        p.lastPlayed = dateFromText(row[kLastPlayed]);
        return p;
    });
    std::stable_sort(rows.begin(), rows.end(), [](const PlayedPlayer& a, const PlayedPlayer& b) {
        return a.lastPlayed > b.lastPlayed;
    });
    return rows;
}

void PlayedPlayerDao::deletePlayedPlayer(const QString& uid) {
    {
        auto db = open();
        table().remove(db, kUid == uid);
    }
    tellListeners();
}

} // namespace zorv::online
