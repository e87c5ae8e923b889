#include "clans/clanserver.h"
#include "backend/serverclock.h"

#include "clans/clancalllimit.h"
#include "clans/clanchatserver.h"
#include "clans/clanmemberships.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "backend/storedrecords.h"
#include "clans/clanhelper.h"
#include "clans/clanrecords.h"
#include "clans/clanupgrades.h"
#include "clans/leaderboardserver.h"

#include <algorithm>
#include <memory>
#include <random>

namespace zorv::clans::server {

namespace {

using backend::Json;

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
constexpr std::int64_t kMinuteMs = 60LL * 1000;
// How stale a member's last-active date may grow before reading his clan writes it again.
constexpr std::int64_t kActivityRefreshMs = 5 * kMinuteMs;
constexpr std::size_t kMaxLoginBytes = 96;

enum Role : std::int64_t { kMember = 0, kCoLeader = 2, kLeader = 3 };

// Kinds of clan-log line.
enum LogKind : std::int64_t {
    kLogCreated = 0,
    kLogJoined = 1,
    kLogKicked = 2,
    kLogLeft = 3,
    kLogDonated = 4,
    kLogLook = 5,
    kLogRoleMember = 6,
    kLogRoleCoLeader = 8,
    kLogRoleLeader = 9,
    kLogUpgradeFirst = 11, // 11..14: upgrades 1..4
    kLogLeaderChanged = 99,
};

struct StoredMember {
    std::string uid;
    std::string lgn;
    std::int64_t role = kMember;
    std::int64_t joinDate = 0;
    std::int64_t donated = 0;
    std::int64_t lastActiveDate = 0;
    std::int64_t wins = 0, scored = 0, diff = 0;
};

struct StoredClan {
    std::string id;
    std::array<std::string, 3> badge;
    std::array<std::string, 2> kit;
    std::int64_t name1 = 0, name2 = 0, open = 0;
    std::array<std::int64_t, 4> upgrade{};
    std::int64_t clanPoints = 0, elo = 0, rank = 0, wins = 0, scored = 0, diff = 0;
    std::vector<std::int64_t> updates; // times of the look changes, for the daily limit
    std::vector<StoredMember> members;

    StoredMember* member(const std::string& uid) {
        const auto it =
            std::find_if(members.begin(), members.end(), [&](const auto& m) { return m.uid == uid; });
        return it == members.end() ? nullptr : &*it;
    }
    std::int64_t capacity() const { return ClanHelper::capacity(upgrade[0]); }
};

std::string clanPath(const std::string& id) {
    return "Clans/" + id;
}
std::string memberPath(const std::string& uid) {
    return "ClanMembers/" + uid;
}
// The locks that every unit writing a clan's record, or a player's membership, holds from before
// that write to its end (see registerFunctions).
std::string clanLock(const std::string& id) {
    return "clans:clan:" + id;
}
std::string playerLock(const std::string& uid) {
    return "clans:player:" + uid;
}

std::string textField(const Json& doc, const char* key, const std::string& where) {
    const auto it = doc.find(key);
    if (it == doc.end()) return {};
    if (!it->is_string()) throw backend::DamagedRecord(where);
    return it->get<std::string>();
}

std::vector<std::int64_t> timesField(const Json& doc, const char* key, const std::string& where) {
    std::vector<std::int64_t> out;
    const auto it = doc.find(key);
    if (it == doc.end()) return out;
    if (!it->is_array()) throw backend::DamagedRecord(where);
    for (const auto& t : *it) {
        if (!t.is_number_integer()) throw backend::DamagedRecord(where);
        out.push_back(t.get<std::int64_t>());
    }
    return out;
}

// What every form of a clan carries: its look, upgrades and results.
Json clanBase(const StoredClan& c) {
    return Json{{"clanId", c.id},
                {"badge1", c.badge[0]},
                {"badge2", c.badge[1]},
                {"badge3", c.badge[2]},
                {"kit1", c.kit[0]},
                {"kit2", c.kit[1]},
                {"name1", c.name1},
                {"name2", c.name2},
                {"upgrade1Lvl", c.upgrade[0]},
                {"upgrade2Lvl", c.upgrade[1]},
                {"upgrade3Lvl", c.upgrade[2]},
                {"upgrade4Lvl", c.upgrade[3]},
                {"rank", c.rank},
                {"wins", c.wins},
                {"scored", c.scored},
                {"diff", c.diff}};
}

// A member as both the stored record and the members' answer hold him.
Json memberBase(const StoredMember& m) {
    return Json{{"lgn", m.lgn},
                {"role", m.role},
                {"joinDate", m.joinDate},
                {"donated", m.donated},
                {"lastActiveDate", m.lastActiveDate},
                {"wins", m.wins},
                {"scored", m.scored},
                {"diff", m.diff}};
}

Json toJson(const StoredClan& c) {
    Json members = Json::array();
    for (const auto& m : c.members) {
        Json member = memberBase(m);
        member["uid"] = m.uid;
        members.push_back(std::move(member));
    }
    Json out = clanBase(c);
    out.update(Json{{"open", c.open},
                    {"clanPoints", c.clanPoints},
                    {"elo", c.elo},
                    {"updates", c.updates},
                    {"members", members},
                    {"membersCount", std::int64_t(c.members.size())},
                    {"isOpen", c.open == 0}});
    return out;
}

StoredClan clanFrom(const Json& doc, const std::string& where) {
    using backend::integerField;
    if (!doc.is_object()) throw backend::DamagedRecord(where);
    StoredClan c;
    c.id = textField(doc, "clanId", where);
    c.badge = {textField(doc, "badge1", where), textField(doc, "badge2", where),
               textField(doc, "badge3", where)};
    c.kit = {textField(doc, "kit1", where), textField(doc, "kit2", where)};
    c.name1 = integerField(doc, "name1", 0, where);
    c.name2 = integerField(doc, "name2", 0, where);
    c.open = integerField(doc, "open", 0, where);
    for (int i = 0; i < 4; ++i) {
        const std::string key = "upgrade" + std::to_string(i + 1) + "Lvl";
        c.upgrade[std::size_t(i)] = integerField(doc, key.c_str(), 0, where);
    }
    c.clanPoints = integerField(doc, "clanPoints", 0, where);
    c.elo = integerField(doc, "elo", 0, where);
    c.rank = integerField(doc, "rank", 0, where);
    c.wins = integerField(doc, "wins", 0, where);
    c.scored = integerField(doc, "scored", 0, where);
    c.diff = integerField(doc, "diff", 0, where);
    c.updates = timesField(doc, "updates", where);
    const auto it = doc.find("members");
    if (it == doc.end() || !it->is_array()) throw backend::DamagedRecord(where);
    for (const auto& m : *it) {
        if (!m.is_object()) throw backend::DamagedRecord(where);
        StoredMember s;
        s.uid = textField(m, "uid", where);
        s.lgn = textField(m, "lgn", where);
        s.role = integerField(m, "role", kMember, where);
        s.joinDate = integerField(m, "joinDate", 0, where);
        s.donated = integerField(m, "donated", 0, where);
        s.lastActiveDate = integerField(m, "lastActiveDate", 0, where);
        s.wins = integerField(m, "wins", 0, where);
        s.scored = integerField(m, "scored", 0, where);
        s.diff = integerField(m, "diff", 0, where);
        if (s.uid.empty()) throw backend::DamagedRecord(where);
        c.members.push_back(std::move(s));
    }
    for (auto v : c.upgrade)
        if (v < 0 || v > 10) throw backend::DamagedRecord(where);
    return c;
}

// A display name as sent: plain text, cut at a character boundary to a bounded size.
std::string readLogin(backend::PayloadReader& in) {
    auto lgn = in.text("lgn");
    if (lgn.size() > kMaxLoginBytes) {
        std::size_t cut = kMaxLoginBytes;
        while (cut > 0 && (static_cast<unsigned char>(lgn[cut]) & 0xC0) == 0x80)
            --cut;
        lgn.resize(cut);
    }
    return lgn;
}

struct Look {
    std::array<std::string, 3> badge;
    std::array<std::string, 2> kit;
    std::int64_t name1 = 0, name2 = 0, open = 0;
};

Look readLook(backend::PayloadReader& in) {
    Look look;
    const auto word = [&](const char* key) {
        auto w = in.text(key);
        if (!parsePackedWord(w)) in.refuse(key, "is not a packed word");
        return w; // kept exactly as sent
    };
    const auto nameWord = [&](const char* key) {
        const auto n = in.integer(key);
        if (!ClanHelper::validWordIndex(n)) in.refuse(key, "is out of range");
        return n;
    };
    look.badge = {word("badge1"), word("badge2"), word("badge3")};
    look.kit = {word("kit1"), word("kit2")};
    look.name1 = nameWord("name1");
    look.name2 = nameWord("name2");
    look.open = in.integer("open", {0, 1});
    return look;
}

std::vector<std::int64_t> within(std::vector<std::int64_t> times, std::int64_t now, std::int64_t window) {
    times.erase(std::remove_if(times.begin(), times.end(), [&](std::int64_t t) { return t <= now - window; }),
                times.end());
    return times;
}

Json res(std::int64_t code) {
    return Json{{"res", code}};
}

std::string freshClanId(std::mt19937_64& rng) {
    static constexpr char kAlphabet[] = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789"; // no look-alikes
    std::string id;
    for (int i = 0; i < 8; ++i)
        id += kAlphabet[rng() % (sizeof(kAlphabet) - 1)];
    return id;
}

struct Functions {
    backend::Backend& backend;
    FunctionOptions options;
    std::mt19937_64 rng{std::random_device{}()};

    std::int64_t now() const { return backend::millisecondsNow(options.clock); }

    // How often each player called each function lately (see ClanCallLimit).
    std::shared_ptr<ClanCallLimit> limit;
    // The clan boards' tables, kept by the writes of the clans' records and the league's days.
    leaderboard::ClanBoardTables boards() { return leaderboard::ClanBoardTables(backend); }

    // True when the player has made too many of this function in the last minute.
    bool overLimit(const std::string& function, const std::string& uid) {
        return limit->overLimit(function, uid, now());
    }

    // The caller's clan id, or nothing.
    std::optional<std::string> membership(const std::string& uid) {
        const auto doc = backend.documents().get(memberPath(uid));
        if (!doc) return std::nullopt;
        const auto id = textField(*doc, "clanId", memberPath(uid));
        if (id.empty()) return std::nullopt;
        return id;
    }
    Json membershipDoc(const std::string& uid) {
        auto doc = backend.documents().get(memberPath(uid)).value_or(Json::object());
        return doc.is_object() ? doc : Json::object();
    }
    // Before a write of the player's membership (see registerFunctions).
    void lockPlayer(const std::string& uid) { backend.store().lockKey(playerLock(uid)); }
    void setMembership(const std::string& uid, const std::optional<std::string>& clanId) {
        lockPlayer(uid);
        Json doc = membershipDoc(uid);
        if (clanId)
            doc["clanId"] = *clanId;
        else
            doc.erase("clanId");
        backend.documents().set(memberPath(uid), doc);
    }

    std::optional<StoredClan> loadClan(const std::string& id) {
        const auto doc = backend.documents().get(clanPath(id));
        if (!doc) return std::nullopt;
        auto clan = clanFrom(*doc, clanPath(id));
        clan.id = id;
        return clan;
    }
    void saveClan(const StoredClan& clan) {
        backend.store().lockKey(clanLock(clan.id));
        backend.documents().set(clanPath(clan.id), toJson(clan));
    }

    // Who may read the line is the clan's membership at the time of reading (the log's rule).
    void log(const StoredClan& clan, Json line) { addLogLine(backend, clan.id, std::move(line), now()); }

    // The clan as its members see it; `me` marks the caller's own entry.
    Json clanAnswer(const StoredClan& clan, const std::string& caller) {
        Json members = Json::array();
        Json pros = Json::array();
        for (const auto& m : clan.members) {
            Json member = memberBase(m);
            member["memberId"] = m.uid;
            member["me"] = m.uid == caller;
            members.push_back(std::move(member));
            const auto pro = backend.documents().get("proPlayers/" + m.uid);
            if (!pro || !pro->is_object()) continue;
            try {
                const std::string where = "proPlayers/" + m.uid;
                const auto word = [&](const char* key) {
                    auto text = textField(*pro, key, where);
                    if (!parsePackedWord(text)) throw backend::DamagedRecord(where);
                    return text;
                };
                pros.push_back(Json{{"memberId", m.uid},
                                    {"ovr", backend::integerField(*pro, "ovr", 45, where)},
                                    {"colorsLong", word("colors")},
                                    {"partsLong1", word("parts1")},
                                    {"partsLong2", word("parts2")},
                                    {"infosLong", word("infos")},
                                    {"points", backend::integerField(*pro, "points", 0, where)}});
            } catch (const backend::DamagedRecord&) {
                // One member's unreadable avatar does not hide the clan from everyone.
            }
        }
        Json out = clanBase(clan);
        out.update(Json{{"clanPoints", clan.clanPoints},
                        {"open", clan.open},
                        {"elo", clan.elo},
                        {"members", members},
                        {"proPlayers", pros}});
        return out;
    }
    Json withClan(const StoredClan& clan, const std::string& caller) {
        return Json{{"res", kOk}, {"clan", clanAnswer(clan, caller)}};
    }
    static Json listEntry(const StoredClan& clan) {
        std::string leader;
        for (const auto& m : clan.members)
            if (m.role == kLeader) leader = m.lgn;
        Json out = clanBase(clan);
        out.update(Json{{"membersCount", std::int64_t(clan.members.size())}, {"leaderId", leader}});
        return out;
    }

    // Removes a member; hands the leadership on (co-leaders first, then the longest-serving member)
    // or removes the clan when nobody is left. Writes the clan (or deletes it) and the log lines.
    void removeMember(StoredClan& clan, const std::string& uid, Json line) {
        const auto it = std::find_if(clan.members.begin(), clan.members.end(),
                                     [&](const auto& m) { return m.uid == uid; });
        if (it == clan.members.end()) return;
        // The clan before the player, in the order a join takes them.
        backend.store().lockKey(clanLock(clan.id));
        const bool wasLeader = it->role == kLeader;
        clan.members.erase(it);
        setMembership(uid, std::nullopt);
        if (clan.members.empty()) {
            backend.documents().remove(clanPath(clan.id));
            return;
        }
        log(clan, std::move(line));
        if (wasLeader) {
            auto heir =
                std::min_element(clan.members.begin(), clan.members.end(), [](const auto& a, const auto& b) {
                    if (a.role != b.role) return a.role > b.role;
                    return a.joinDate < b.joinDate;
                });
            heir->role = kLeader;
            log(clan, Json{{"actionNum", kLogLeaderChanged}, {"lgn1", heir->lgn}});
        }
        saveClan(clan);
    }

    Json createClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto look = readLook(in);
        const auto lgn = readLogin(in);
        if (!in.ok()) return res(kBadInput);
        // Ordered by locks (see registerFunctions): the player's, before his membership is read.
        lockPlayer(uid);
        if (membership(uid)) return res(kCreateAlreadyInClan);
        Json doc = membershipDoc(uid);
        auto creates = within(timesField(doc, "creates", memberPath(uid)), now(), kDayMs);
        if (std::int64_t(creates.size()) >= options.createsPerDay) return res(kCreateLimit);
        StoredClan clan;
        do
            clan.id = freshClanId(rng);
        while (backend.documents().get(clanPath(clan.id)));
        clan.badge = look.badge;
        clan.kit = look.kit;
        clan.name1 = look.name1;
        clan.name2 = look.name2;
        clan.open = look.open;
        clan.members.push_back({uid, lgn, kLeader, now(), 0, now(), 0, 0, 0});
        saveClan(clan);
        creates.push_back(now());
        doc["creates"] = creates;
        doc["clanId"] = clan.id;
        backend.documents().set(memberPath(uid), doc);
        log(clan, Json{{"actionNum", kLogCreated}, {"lgn1", lgn}});
        return withClan(clan, uid);
    }

    Json changeClanInfo(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        const auto look = readLook(in);
        readLogin(in); // sent with every change, and checked as sent; the log names the member's own
        if (!in.ok()) return res(kBadInput);
        const auto mine = membership(uid);
        if (!mine) return res(kNotInClan);
        if (*mine != id) return res(kInfoOtherClan);
        auto clan = loadClan(id);
        if (!clan) return res(kNotInClan);
        auto* me = clan->member(uid);
        if (!me) return res(kNotInClan);
        if (me->role != kLeader && me->role != kCoLeader) return res(kInfoNoPermission);
        clan->updates = within(clan->updates, now(), kDayMs);
        if (std::int64_t(clan->updates.size()) >= options.updatesPerDay) return res(kUpdateLimit);
        clan->updates.push_back(now());
        clan->badge = look.badge;
        clan->kit = look.kit;
        clan->name1 = look.name1;
        clan->name2 = look.name2;
        clan->open = look.open;
        me->lastActiveDate = now();
        saveClan(*clan);
        log(*clan, Json{{"actionNum", kLogLook}, {"lgn1", me->lgn}});
        return withClan(*clan, uid);
    }

    Json getMyClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto version = in.maybeInteger("version");
        if (options.maintenance) return res(kMaintenance);
        if (options.minVersion > 0 && (!version || *version < options.minVersion)) return res(kUpdateApp);
        const auto mine = membership(uid);
        if (!mine) return res(kNotInClan);
        auto clan = loadClan(*mine);
        auto* me = clan ? clan->member(uid) : nullptr;
        if (!me) {
            setMembership(uid, std::nullopt); // a membership of a clan that no longer holds the player
            return res(kNotInClan);
        }
        // Loading one's clan counts as activity, but the date is written only when it has gone
        // stale: the members' screens show it in whole days and "minutes ago" at the finest, and
        // a write per read made every member's reload collide with the others' on the clan's one
        // record (and told every listening member of a change that changed nothing they see).
        // A moment ahead of the clock (it was set back) is not kept either.
        // The clan's standing is the season leaderboard's, read from the boards' tables as the
        // leaderboard reads them, so both screens tell the same. Only the load asks for it: the
        // actions' answers leave it to the screens, which keep the load's.
        auto tables = boards();
        const auto standing = leaderboard::seasonStanding(tables, clan->id, now());
        if (now() - me->lastActiveDate >= kActivityRefreshMs || me->lastActiveDate > now()) {
            me->lastActiveDate = now();
            saveClan(*clan);
        }
        Json out = withClan(*clan, uid);
        out["clan"].update(Json{{"rank", standing.rank},
                                {"wins", standing.results.wins},
                                {"scored", standing.results.scored},
                                {"diff", standing.results.diff}});
        // Each member's row shows the share of those figures the member brought in.
        for (auto& member : out["clan"]["members"]) {
            const auto it = standing.members.find(member.value("memberId", std::string()));
            const leaderboard::ClanResults share =
                it == standing.members.end() ? leaderboard::ClanResults{} : it->second;
            member.update(Json{{"wins", share.wins}, {"scored", share.scored}, {"diff", share.diff}});
        }
        return out;
    }

    Json getClanOnListByClanId(const Json& p) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        if (!in.ok()) return res(kJoinNotFound);
        const auto clan = loadClan(id);
        if (!clan) return res(kJoinNotFound);
        Json out = listEntry(*clan);
        out["res"] = kOk;
        return out;
    }

    Json getRandomOpenClans() {
        Json open = Json::array();
        for (auto& entry : boards().openClans(std::size_t(std::max(0, options.randomClans)), rng))
            open.push_back(std::move(entry));
        return Json{{"res", kOk}, {"clans", open}};
    }

    // A clan's record as the boards keep it: nothing for one that cannot be read, which is on no
    // board and offered to nobody.
    static std::optional<leaderboard::BoardClan> boardClan(const std::string& id, const Json& record) {
        StoredClan clan;
        try {
            clan = clanFrom(record, clanPath(id));
        } catch (const backend::DamagedRecord&) {
            return std::nullopt;
        }
        clan.id = id;
        leaderboard::BoardClan out{
            listEntry(clan), {}, clan.open == 0 && std::int64_t(clan.members.size()) < clan.capacity()};
        for (const auto& m : clan.members)
            out.members.push_back({m.uid, m.joinDate});
        return out;
    }

    Json joinClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto lgn = readLogin(in);
        const bool named = in.ok();
        const auto id = in.id("clanId");
        if (!named) return res(kBadInput);
        if (!in.ok()) return res(kJoinNotFound);
        // Ordered by locks (see registerFunctions): both clans the join writes, in the order of
        // their ids so that two players trading places wait for each other rather than deadlock,
        // then the player. Which clan he leaves is read before the locks and again under them.
        const auto left = membership(uid);
        std::vector<std::string> clans{id};
        if (left && *left != id) clans.push_back(*left);
        std::sort(clans.begin(), clans.end());
        for (const auto& c : clans)
            backend.store().lockKey(clanLock(c));
        lockPlayer(uid);
        if (membership(uid) != left)
            throw backend::StoreConflict("the player's clan changed while his join waited for it");
        auto clan = loadClan(id);
        if (!clan) return res(kJoinNotFound);
        if (clan->member(uid)) return res(kJoinAlreadyMember);
        if (clan->open != 0) return res(kJoinClosed);
        if (std::int64_t(clan->members.size()) >= clan->capacity()) return res(kJoinFull);
        Json doc = membershipDoc(uid);
        auto joins = within(timesField(doc, "joins", memberPath(uid)), now(), kDayMs);
        if (std::int64_t(joins.size()) >= options.joinsPerDay) return res(kJoinLimit);
        // One clan per player: joining another one leaves the old one first.
        if (const auto old = membership(uid)) {
            if (auto previous = loadClan(*old)) {
                const auto* m = previous->member(uid);
                removeMember(*previous, uid, Json{{"actionNum", kLogLeft}, {"lgn1", m ? m->lgn : lgn}});
            }
        }
        clan->members.push_back({uid, lgn, kMember, now(), 0, now(), 0, 0, 0});
        saveClan(*clan);
        joins.push_back(now());
        doc = membershipDoc(uid);
        doc["joins"] = joins;
        doc["clanId"] = id;
        backend.documents().set(memberPath(uid), doc);
        log(*clan, Json{{"actionNum", kLogJoined}, {"lgn1", lgn}});
        return res(kOk);
    }

    Json leaveClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto sent = in.text("clientClanId");
        const auto mine = membership(uid);
        if (!mine) return res(kLeaveNotInClan);
        if (!in.ok() || sent != *mine) return res(kLeaveOtherClan);
        auto clan = loadClan(*mine);
        if (!clan || !clan->member(uid)) {
            setMembership(uid, std::nullopt);
            return res(kLeaveNotInClan);
        }
        const std::string lgn = clan->member(uid)->lgn;
        removeMember(*clan, uid, Json{{"actionNum", kLogLeft}, {"lgn1", lgn}});
        return res(kOk);
    }

    // The caller's own clan by the id the client sent; a code when it is not that.
    // (`sent` is the id read from the payload, empty when it sent none.)
    std::variant<StoredClan, std::int64_t> ownClan(const std::string& sent, const std::string& uid,
                                                   std::int64_t otherClan) {
        const auto mine = membership(uid);
        if (!mine) return kNotInClan;
        if (sent.empty() || sent != *mine) return otherClan;
        auto clan = loadClan(*mine);
        if (!clan || !clan->member(uid)) return kNotInClan;
        return std::move(*clan);
    }

    Json donatePointsToClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        const auto points = in.integer("pointsToAdd", {.min = 1});
        auto own = ownClan(id, uid, kOtherClan);
        if (auto* code = std::get_if<std::int64_t>(&own)) return res(*code);
        auto& clan = std::get<StoredClan>(own);
        if (!in.ok()) return res(kDonateBadAmount);
        const std::string proPath = "proPlayers/" + uid;
        const auto pro = backend.documents().get(proPath);
        if (!pro) return res(kDonateNoProPlayer);
        const auto balance = backend::integerField(*pro, "points", 0, proPath);
        if (balance < points) return res(kDonateShort);
        // Both writes belong to this call's one transaction: the points move whole or not at all.
        backend.documents().set(proPath, Json{{"points", balance - points}}, true);
        auto* me = clan.member(uid);
        me->donated += points;
        me->lastActiveDate = now();
        clan.clanPoints += points;
        saveClan(clan);
        log(clan, Json{{"actionNum", kLogDonated}, {"lgn1", me->lgn}, {"donated", points}});
        return withClan(clan, uid);
    }

    Json upgradeClan(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        const auto num = in.integer("upgradeNum", {1, 4});
        const auto level = in.integer("currentUpgradeLvlOnClient");
        auto own = ownClan(id, uid, kOtherClan);
        if (auto* code = std::get_if<std::int64_t>(&own)) return res(*code);
        auto& clan = std::get<StoredClan>(own);
        auto* me = clan.member(uid);
        if (me->role != kLeader && me->role != kCoLeader) return res(kUpgradeNoPermission);
        if (!in.ok()) return res(kUpgradeBadNumber);
        auto& stored = clan.upgrade[std::size_t(num - 1)];
        if (level != stored) return res(kUpgradeStale);
        static constexpr std::array<std::int64_t, 10> kPrices{60,   140,  300,  550,   1800,
                                                              2800, 4000, 5600, 11000, 14000};
        if (stored >= std::int64_t(kPrices.size())) return res(kUpgradeMaxed);
        const auto price = kPrices[std::size_t(stored)];
        if (clan.clanPoints < price) return res(kUpgradeShort);
        clan.clanPoints -= price;
        ++stored;
        me->lastActiveDate = now();
        saveClan(clan);
        log(clan, Json{{"actionNum", kLogUpgradeFirst + num - 1}, {"lgn1", me->lgn}});
        return withClan(clan, uid);
    }

    Json changeClanRole(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        const auto target = in.text("memberId");
        const auto role = in.integer("role");
        if (role != kMember && role != kCoLeader && role != kLeader) in.refuse("role", "is no role");
        auto own = ownClan(id, uid, kRoleBad);
        if (auto* code = std::get_if<std::int64_t>(&own)) return res(*code);
        auto& clan = std::get<StoredClan>(own);
        if (!in.ok()) return res(kRoleBad);
        auto* me = clan.member(uid);
        if (me->role != kLeader) return res(kRoleNotLeader);
        if (target == uid) return res(kRoleBad);
        auto* other = clan.member(target);
        if (!other) return res(kRoleTargetMissing);
        if (role == kLeader) {
            // Handing over: the old leader stays on as a co-leader.
            other->role = kLeader;
            me->role = kCoLeader;
            log(clan, Json{{"actionNum", kLogRoleLeader}, {"lgn1", me->lgn}, {"lgn2", other->lgn}});
        } else {
            other->role = role;
            log(clan, Json{{"actionNum", role == kCoLeader ? kLogRoleCoLeader : kLogRoleMember},
                           {"lgn1", me->lgn},
                           {"lgn2", other->lgn}});
        }
        me->lastActiveDate = now();
        saveClan(clan);
        return withClan(clan, uid);
    }

    Json kickClanMember(const Json& p, const std::string& uid) {
        backend::PayloadReader in(p);
        const auto id = in.id("clanId");
        const auto target = in.text("memberId");
        auto own = ownClan(id, uid, kKickOtherClan);
        if (auto* code = std::get_if<std::int64_t>(&own)) return res(*code);
        auto& clan = std::get<StoredClan>(own);
        if (!in.ok()) return res(kKickTargetMissing);
        if (target == uid) return res(kKickSelf);
        auto* me = clan.member(uid);
        const auto* other = clan.member(target);
        if (!other) return res(kKickTargetMissing);
        // The leader removes anyone else, a co-leader only members.
        const bool allowed = me->role == kLeader || (me->role == kCoLeader && other->role == kMember);
        if (!allowed) return res(kKickNoPermission);
        me->lastActiveDate = now(); // saved with the clan by the removal
        const std::string lgn1 = me->lgn, lgn2 = other->lgn;
        removeMember(clan, target, Json{{"actionNum", kLogKicked}, {"lgn1", lgn1}, {"lgn2", lgn2}});
        return withClan(clan, uid);
    }
};

using Method = Json (Functions::*)(const Json&, const std::string&);

} // namespace

void registerFunctions(backend::Backend& backend, FunctionOptions options) {
    // A clan's record is the server's to write; its members read and watch it, so their screens
    // follow what the others do (a member who is removed stops seeing it).
    // Every change of the record is checked for each member listening, so the membership is the
    // watched one (see ClanMemberships), not a store read per change and listener.
    auto members = std::make_shared<ClanMemberships>(
        backend, [clock = options.clock] { return backend::millisecondsNow(clock); });
    backend.rules().add({"Clans/*", backend::Access::Server, backend::Access::Server, backend::Access::Server,
                         backend::Access::Checked,
                         [members](const std::string& uid, const std::vector<std::string>& segments) {
                             return segments.size() == 2 && backend::isValidId(segments[1]) &&
                                    members->isMember(uid, segments[1]);
                         }});
    auto f = std::make_shared<Functions>(Functions{backend, std::move(options)});
    f->limit = ClanCallLimit::of(backend, f->options.callsPerMinute);
    // The boards follow every write of a clan's record and of a player's league day, in its unit.
    leaderboard::ClanBoardTables::install(
        backend, [clock = f->options.clock] { return backend::millisecondsNow(clock); },
        &Functions::boardClan);
    backend.onForget([members = std::weak_ptr(members), limit = std::weak_ptr(f->limit),
                      clock = f->options.clock](const auto& present) {
        if (const auto m = members.lock()) m->forgetAbsent(present);
        if (const auto l = limit.lock()) l->forgetAbsent(present, backend::millisecondsNow(clock));
    });
    // The chat, and the rule that the members of a clan read its log.
    registerChatFunctions(backend, f->options, members);
    // Players who set up a clan together found it and join it at the same moment. As
    // serializable units those calls collided: the joins of one clan on its record (each round of
    // them let one in and ran the others again, the last ones past their attempts, answered
    // "unavailable"), and every join and founding with the others on PostgreSQL's index pages,
    // where a new player's missing membership record is looked up and then written. So joining
    // and founding are ordered by locks instead (Store::orderByLocks): each statement reads what
    // was committed before it, and the locks keep that still for the rest of the unit. That holds
    // because every unit that writes a clan's record takes the clan's lock first (saveClan,
    // removeMember), and every unit that writes a player's membership the player's (lockPlayer):
    // a serializable unit takes it just before its write, and when a join committed meanwhile it
    // collides with it there and runs again. Where a unit takes both, the clan's comes first.
    const auto add = [&](const std::string& name,
                         std::function<Json(Functions&, const Json&, const std::string&)> body,
                         bool byLocks = false) {
        backend.functions().add(
            name, [f, name, body, byLocks](const Json& payload, const backend::CallerContext& caller) {
                if (caller.uid.empty())
                    return backend::CallResult::failure(backend::errc::unauthenticated, "UNAUTHENTICATED");
                return backend::readingRecords([&] {
                    if (f->overLimit(name, caller.uid)) return res(kOperationLimit);
                    if (byLocks) f->backend.store().orderByLocks();
                    return body(*f, payload.is_object() ? payload : Json::object(), caller.uid);
                });
            });
    };
    const auto method = [](Method m) {
        return [m](Functions& f, const Json& p, const std::string& uid) { return (f.*m)(p, uid); };
    };
    add("createClan", method(&Functions::createClan), true);
    add("changeClanInfo", method(&Functions::changeClanInfo));
    add("getMyClan", method(&Functions::getMyClan));
    add("getClanOnListByClanId",
        [](Functions& f, const Json& p, const std::string&) { return f.getClanOnListByClanId(p); });
    add("getRandomOpenClans",
        [](Functions& f, const Json&, const std::string&) { return f.getRandomOpenClans(); });
    add("joinClan", method(&Functions::joinClan), true);
    add("leaveClan", method(&Functions::leaveClan));
    add("donatePointsToClan", method(&Functions::donatePointsToClan));
    add("upgradeClan", method(&Functions::upgradeClan));
    add("changeClanRole", method(&Functions::changeClanRole));
    add("kickClanMember", method(&Functions::kickClanMember));
    add("getClanLeaderboardPage", [](Functions& f, const Json& p, const std::string& uid) {
        auto tables = f.boards();
        return leaderboard::seasonPage(tables, p, f.membership(uid), f.now());
    });
    add("champGetDailyClansTop100", [](Functions& f, const Json&, const std::string&) {
        auto tables = f.boards();
        return leaderboard::dailyTop100(tables, f.now());
    });
}

bool isClanMember(backend::Backend& backend, const std::string& uid, const std::string& clanId) {
    if (uid.empty() || clanId.empty()) return false;
    const auto doc = backend.documents().get(memberPath(uid));
    if (!doc || !doc->is_object()) return false;
    const auto it = doc->find("clanId");
    return it != doc->end() && it->is_string() && it->get_ref<const std::string&>() == clanId;
}

proplayer::server::ClanTaskBonus clanTaskBonus(backend::Backend& backend, const std::string& uid) {
    proplayer::server::ClanTaskBonus bonus;
    if (uid.empty()) return bonus;
    const auto member = backend.documents().get(memberPath(uid));
    if (!member || !member->is_object()) return bonus;
    const auto id = member->find("clanId");
    if (id == member->end() || !id->is_string() || !backend::isValidId(id->get_ref<const std::string&>()))
        return bonus;
    const std::string path = clanPath(id->get<std::string>());
    const auto doc = backend.documents().get(path);
    if (!doc) return bonus;
    try {
        const StoredClan clan = clanFrom(*doc, path);
        for (const auto& upgrade : ClanUpgrade::makeUpgrades(nullptr)) {
            if (!upgrade.upgradeNum || !upgrade.clanBonus1 || !upgrade.clanBonus1->clanBonusType) continue;
            const auto n = *upgrade.upgradeNum;
            if (n < 1 || n > 4) continue;
            const auto value = upgrade.clanBonus1->valueAt(clan.upgrade[std::size_t(n - 1)]).value_or(0);
            if (*upgrade.clanBonus1->clanBonusType == ClanBonusType::PRO_EXP) bonus.exp += value;
            if (*upgrade.clanBonus1->clanBonusType == ClanBonusType::PRO_POINTS) bonus.points += value;
        }
    } catch (const backend::DamagedRecord&) {
        return {}; // a damaged clan record gives no bonus
    }
    return bonus;
}

backend::Json proPlayerClanFields(backend::Backend& backend, const std::string& uid) {
    if (uid.empty()) return Json::object();
    const auto member = backend.documents().get(memberPath(uid));
    if (!member || !member->is_object()) return Json::object();
    const auto id = member->find("clanId");
    if (id == member->end() || !id->is_string() || !backend::isValidId(id->get_ref<const std::string&>()))
        return Json::object();
    const std::string path = clanPath(id->get<std::string>());
    const auto doc = backend.documents().get(path);
    if (!doc) return Json::object();
    try {
        const StoredClan clan = clanFrom(*doc, path);
        return Json{{"clanName1", clan.name1},       {"clanName2", clan.name2},
                    {"clanBadge1", clan.badge[0]},   {"clanBadge2", clan.badge[1]},
                    {"clanBadge3", clan.badge[2]},   {"clanUpg2Lvl", clan.upgrade[1]},
                    {"clanUpg3Lvl", clan.upgrade[2]}};
    } catch (const backend::DamagedRecord&) {
        return Json::object();
    }
}

} // namespace zorv::clans::server
