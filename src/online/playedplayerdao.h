#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace zorv::online {

// An opponent met online after inviting him by his code.
struct PlayedPlayer {
    std::int64_t id = 0;
    QString code;
    QString uid;
    QString name;
    std::int64_t badgeId = 0;
    QDateTime lastPlayed;
};

// Who follows one game's played opponents: told after every meeting that game records (on the
// thread that made it), so a list on screen follows a meeting made while it is shown. Each game
// has its own (its online context's); the id `follow` answers stops the listener again.
class PlayedPlayerChanges {
public:
    int follow(std::function<void()> listener);
    void stop(int id);
    void tell() const;

private:
    std::map<int, std::function<void()>> m_listeners;
    int m_next = 0;
};

// The table "PlayedPlayers": one row per opponent uid, stamped with the last meeting.
class PlayedPlayerDao {
public:
    // Replaces the opponent's row (by uid) with one stamped `now`, in one transaction; the new id.
    std::int64_t savePlayedPlayer(const PlayedPlayer& record,
                                  const QDateTime& now = QDateTime::currentDateTimeUtc());
    // Latest meeting first.
    std::vector<PlayedPlayer> getPlayedPlayers();
    void deletePlayedPlayer(const QString& uid);

    // "yyyy-MM-dd'T'HH:mm:ss.SSS" in UTC.
    static QString dateText(const QDateTime& date);
    static QDateTime dateFromText(const QString& text);
};

} // namespace zorv::online
