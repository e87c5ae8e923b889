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
    return id;
}

int PlayedPlayerChanges::follow(std::function<void()> listener) {
    m_listeners[++m_next] = std::move(listener);
    return m_next;
}

void PlayedPlayerChanges::stop(int id) {
    m_listeners.erase(id);
}

void PlayedPlayerChanges::tell() const {
    // A copy: a listener may stop itself while it is told.
    const auto all = m_listeners;
    for (const auto& [id, listener] : all)
        if (listener) listener();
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
    auto db = open();
    table().remove(db, kUid == uid);
}

} // namespace zorv::online
