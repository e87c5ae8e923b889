#pragma once

#include "base/observableobject.h"
#include "clans/clanrecords.h"
#include "ui/custombadge.h"
#include "ui/customkit.h"

#include <QDateTime>
#include <QString>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zorv::clans {

// A member's standing. The raw values are what the server keeps and what a role change sends.
enum class ClanRole : int { MEMBER = 0, CO_LEADER = 2, LEADER = 3 };

struct ClanRoles {
    // Exactly 0, 2 and 3; nothing for any other value.
    static std::optional<ClanRole> fromRaw(std::int64_t raw);
    // A member record's role: 3 leader, 2 co-leader, anything else a member.
    static ClanRole fromWire(std::int64_t raw);
    static int raw(ClanRole role) { return int(role); }
    static QString nameKey(ClanRole role);
    static QString descriptionKey(ClanRole role);
    static QString localizedName(ClanRole role);
    static QString localizedDescription(ClanRole role);
};

class ClanPlayer {
public:
    static ClanPlayer initWithData(const ClanMemberData& data);

    QString memberId;
    QString lgn;
    std::int64_t joiningDate = 0; // seconds since the epoch
    ClanRole clanRole = ClanRole::MEMBER;
    bool me = false;
    std::int64_t donated = 0;
    std::int64_t lastActiveDate = 0; // seconds since the epoch
    std::int64_t wins = 0;
    std::int64_t scored = 0;
    std::int64_t diff = 0;

    QDateTime joiningDateTime() const { return QDateTime::fromSecsSinceEpoch(joiningDate, Qt::UTC); }
    QDateTime lastActiveDateTime() const { return QDateTime::fromSecsSinceEpoch(lastActiveDate, Qt::UTC); }

    // The counters are not part of a member's identity.
    bool operator==(const ClanPlayer& o) const {
        return memberId == o.memberId && lgn == o.lgn && clanRole == o.clanRole && donated == o.donated &&
               lastActiveDate == o.lastActiveDate && joiningDate == o.joiningDate && me == o.me;
    }
};

class ClanProPlayer {
public:
    ClanProPlayer(QString memberId, std::int64_t ovr, std::int64_t colorsLong, std::int64_t partsLong1,
                  std::int64_t partsLong2, std::int64_t infosLong, std::int64_t points)
        : memberId(std::move(memberId))
        , ovr(ovr)
        , colorsLong(colorsLong)
        , partsLong1(partsLong1)
        , partsLong2(partsLong2)
        , infosLong(infosLong)
        , points(points) {}

    QString memberId;
    std::int64_t ovr = 45;
    std::int64_t colorsLong = 0;
    std::int64_t partsLong1 = 0;
    std::int64_t partsLong2 = 0;
    std::int64_t infosLong = 0;
    std::int64_t points = 0;
};

// The player's own clan as the screens watch it. Answers build a short-lived Clan that is copied
// into the watched one with updateFrom, so views keep one object for the whole visit.
class Clan : public zorv::base::ObservableObject {
    Q_OBJECT
    Q_PROPERTY(QString clanId READ clanId NOTIFY changed)
    Q_PROPERTY(int open READ open NOTIFY changed)
    Q_PROPERTY(int name1 READ name1 NOTIFY changed)
    Q_PROPERTY(int name2 READ name2 NOTIFY changed)
    Q_PROPERTY(QString fullName READ fullName NOTIFY changed)
    Q_PROPERTY(int upgrade1Lvl READ upgrade1Lvl NOTIFY changed)
    Q_PROPERTY(int upgrade2Lvl READ upgrade2Lvl NOTIFY changed)
    Q_PROPERTY(int upgrade3Lvl READ upgrade3Lvl NOTIFY changed)
    Q_PROPERTY(int upgrade4Lvl READ upgrade4Lvl NOTIFY changed)
    Q_PROPERTY(qint64 clanPoints READ clanPoints NOTIFY changed)
    Q_PROPERTY(qint64 wins READ wins NOTIFY changed)
    Q_PROPERTY(qint64 diff READ diff NOTIFY changed)
    Q_PROPERTY(qint64 scored READ scored NOTIFY changed)
    Q_PROPERTY(qint64 rank READ rank NOTIFY changed)
    Q_PROPERTY(int memberCount READ memberCount NOTIFY changed)
    Q_PROPERTY(int capacity READ capacity NOTIFY changed)
    Q_PROPERTY(qint64 badge1 READ badge1 NOTIFY changed)
    Q_PROPERTY(qint64 badge2 READ badge2 NOTIFY changed)
    Q_PROPERTY(qint64 badge3 READ badge3 NOTIFY changed)
    Q_PROPERTY(qint64 kit1 READ kit1 NOTIFY changed)
    Q_PROPERTY(qint64 kit2 READ kit2 NOTIFY changed)
    Q_PROPERTY(int myRoleValue READ myRoleValue NOTIFY changed)

public:
    // The empty clan: no id, no members, the default badge and kit.
    explicit Clan(QObject* parent = nullptr);
    static std::unique_ptr<Clan> initEmpty() { return std::make_unique<Clan>(); }
    // Why the record cannot become a clan (a missing field, a name index outside the word table,
    // a malformed packed word), or nothing when it can.
    static std::optional<std::string> problemOf(const ClanData& data);
    // Nothing for a record problemOf refuses.
    static std::unique_ptr<Clan> initWithData(const ClanData& data);

    QString clanId() const { return m_clanId; }
    int open() const { return int(m_open); }
    int name1() const { return int(m_name1); }
    int name2() const { return int(m_name2); }
    int upgrade1Lvl() const { return int(m_upgrade[0]); }
    int upgrade2Lvl() const { return int(m_upgrade[1]); }
    int upgrade3Lvl() const { return int(m_upgrade[2]); }
    int upgrade4Lvl() const { return int(m_upgrade[3]); }
    // Level of upgrade 1..4; 0 for any other number.
    std::int64_t upgradeLevel(int upgradeNum) const;
    qint64 clanPoints() const { return m_clanPoints; }
    qint64 wins() const { return m_wins; }
    qint64 diff() const { return m_diff; }
    qint64 scored() const { return m_scored; }
    qint64 rank() const { return m_rank; }
    int memberCount() const { return int(m_players.size()); }
    int capacity() const { return int(10 + m_upgrade[0]); }
    qint64 badge1() const { return m_customBadge->packPartInfos(); }
    qint64 badge2() const { return m_customBadge->packColors(ui::BadgePartType::PATTERN); }
    qint64 badge3() const { return m_customBadge->packColors(ui::BadgePartType::SHAPE); }
    qint64 kit1() const { return m_customKit->packPartIndexes(); }
    qint64 kit2() const { return m_customKit->packColors(); }
    int myRoleValue() const { return int(myRole()); }

    const std::shared_ptr<ui::CustomBadge>& customBadge() const { return m_customBadge; }
    const std::shared_ptr<ui::CustomKit>& customKit() const { return m_customKit; }
    const std::vector<std::shared_ptr<const ClanPlayer>>& players() const { return m_players; }
    const std::map<QString, ClanProPlayer>& proPlayers() const { return m_proPlayers; }

    ClanRole roleOfMember(const QString& id) const;
    ClanRole myRole() const;
    std::optional<QString> myMemberId() const;
    // The viewer: the first member flagged as the asking player.
    const ClanPlayer* me() const;
    QString fullName() const;
    std::optional<ClanProPlayer> myProPlayer() const;
    ClanProPlayer proPlayerOfMember(const QString& id) const;
    void updateFrom(const Clan& other);

    static ClanProPlayer defaultProPlayer(const QString& memberId);

Q_SIGNALS:
    void changed();

private:
    void announce();

    QString m_clanId;
    std::int64_t m_open = 0;
    std::int64_t m_name1 = 0;
    std::int64_t m_name2 = 0;
    std::shared_ptr<ui::CustomBadge> m_customBadge;
    std::shared_ptr<ui::CustomKit> m_customKit;
    std::vector<std::shared_ptr<const ClanPlayer>> m_players;
    std::array<std::int64_t, 4> m_upgrade{};
    std::int64_t m_clanPoints = 0;
    std::int64_t m_wins = 0;
    std::int64_t m_diff = 0;
    std::int64_t m_scored = 0;
    std::int64_t m_rank = 0;
    std::map<QString, ClanProPlayer> m_proPlayers;
};

} // namespace zorv::clans
