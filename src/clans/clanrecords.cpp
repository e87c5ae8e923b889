#include "clans/clanrecords.h"

#include <charconv>

namespace zorv::clans {

std::optional<std::int64_t> parsePackedWord(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') { // from_chars takes "-" but not "+"
        ++begin;
        if (begin == end || *begin < '0' || *begin > '9') return std::nullopt;
    }
    std::int64_t value = 0;
    const auto [stop, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || stop != end) return std::nullopt;
    return value;
}

namespace {

void requireObject(const Json& j, const char* what) {
    if (!j.is_object()) throw RecordError(std::string(what) + " is not a map");
}

const Json* present(const Json& j, const char* key) {
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) return nullptr;
    return &*it;
}

void read(const Json& j, const char* key, std::optional<std::string>& out) {
    if (const Json* v = present(j, key)) {
        if (!v->is_string()) throw RecordError(std::string("\"") + key + "\" is not a text");
        out = v->get<std::string>();
    }
}

void read(const Json& j, const char* key, std::optional<std::int64_t>& out) {
    if (const Json* v = present(j, key)) {
        // A whole number only; 3.5 or a number past 64 bits is not an integer field.
        if (!v->is_number_integer() || (v->is_number_unsigned() && v->get<std::uint64_t>() > INT64_MAX))
            throw RecordError(std::string("\"") + key + "\" is not an integer");
        out = v->get<std::int64_t>();
    }
}

void read(const Json& j, const char* key, std::optional<bool>& out) {
    if (const Json* v = present(j, key)) {
        if (!v->is_boolean()) throw RecordError(std::string("\"") + key + "\" is not a Boolean");
        out = v->get<bool>();
    }
}

std::int64_t required(const Json& j, const char* key) {
    std::optional<std::int64_t> value;
    read(j, key, value);
    if (!value) throw RecordError(std::string("\"") + key + "\" is missing");
    return *value;
}

template <typename T, typename F>
void readList(const Json& j, const char* key, std::optional<std::vector<T>>& out, F f) {
    if (const Json* v = present(j, key)) {
        if (!v->is_array()) throw RecordError(std::string("\"") + key + "\" is not a list");
        std::vector<T> items;
        items.reserve(v->size());
        for (const auto& e : *v)
            items.push_back(f(e));
        out = std::move(items);
    }
}

} // namespace

ClanMemberData decodeClanMember(const Json& j) {
    requireObject(j, "member");
    ClanMemberData m;
    read(j, "lgn", m.lgn);
    read(j, "memberId", m.memberId);
    read(j, "role", m.role);
    read(j, "joinDate", m.joinDate);
    read(j, "me", m.me);
    read(j, "donated", m.donated);
    read(j, "lastActiveDate", m.lastActiveDate);
    m.wins = required(j, "wins");
    m.scored = required(j, "scored");
    m.diff = required(j, "diff");
    return m;
}

ClanProPlayerData decodeClanProPlayer(const Json& j) {
    requireObject(j, "pro player");
    ClanProPlayerData p;
    read(j, "memberId", p.memberId);
    read(j, "ovr", p.ovr);
    read(j, "colorsLong", p.colorsLong);
    read(j, "partsLong1", p.partsLong1);
    read(j, "partsLong2", p.partsLong2);
    read(j, "infosLong", p.infosLong);
    read(j, "points", p.points);
    return p;
}

Json clanAnswerFromRecord(const Json& stored, const std::string& myUid) {
    if (!stored.is_object()) return stored;
    Json out = stored;
    // Bookkeeping of the server's, not part of what the screens show.
    for (const char* key : {"updates", "membersCount", "isOpen"})
        out.erase(key);
    if (const auto it = out.find("members"); it != out.end() && it->is_array()) {
        for (Json& m : *it) {
            if (!m.is_object()) continue;
            const auto uid = m.find("uid");
            if (uid == m.end() || !uid->is_string()) continue;
            m["memberId"] = *uid;
            m["me"] = !myUid.empty() && uid->get_ref<const std::string&>() == myUid;
            m.erase("uid");
        }
    }
    return out;
}

ClanData decodeClanData(const Json& j) {
    requireObject(j, "clan");
    ClanData c;
    read(j, "clanId", c.clanId);
    read(j, "badge1", c.badge1);
    read(j, "badge2", c.badge2);
    read(j, "badge3", c.badge3);
    read(j, "kit1", c.kit1);
    read(j, "kit2", c.kit2);
    read(j, "name1", c.name1);
    read(j, "name2", c.name2);
    read(j, "upgrade1Lvl", c.upgrade1Lvl);
    read(j, "upgrade2Lvl", c.upgrade2Lvl);
    read(j, "upgrade3Lvl", c.upgrade3Lvl);
    read(j, "upgrade4Lvl", c.upgrade4Lvl);
    read(j, "clanPoints", c.clanPoints);
    read(j, "open", c.open);
    read(j, "elo", c.elo);
    read(j, "rank", c.rank);
    readList(j, "members", c.members, decodeClanMember);
    readList(j, "proPlayers", c.proPlayers, decodeClanProPlayer);
    read(j, "wins", c.wins);
    read(j, "scored", c.scored);
    read(j, "diff", c.diff);
    return c;
}

ClanOnListData decodeClanOnList(const Json& j) {
    requireObject(j, "listed clan");
    ClanOnListData c;
    read(j, "clanId", c.clanId);
    read(j, "badge1", c.badge1);
    read(j, "badge2", c.badge2);
    read(j, "badge3", c.badge3);
    read(j, "kit1", c.kit1);
    read(j, "kit2", c.kit2);
    read(j, "name1", c.name1);
    read(j, "name2", c.name2);
    read(j, "membersCount", c.membersCount);
    read(j, "leaderId", c.leaderId);
    read(j, "upgrade1Lvl", c.upgrade1Lvl);
    read(j, "upgrade2Lvl", c.upgrade2Lvl);
    read(j, "upgrade3Lvl", c.upgrade3Lvl);
    read(j, "upgrade4Lvl", c.upgrade4Lvl);
    read(j, "rank", c.rank);
    read(j, "wins", c.wins);
    read(j, "scored", c.scored);
    read(j, "diff", c.diff);
    return c;
}

ClanListData decodeClanList(const Json& j) {
    requireObject(j, "clan list");
    ClanListData l;
    readList(j, "clans", l.clans, decodeClanOnList);
    read(j, "pageNum", l.pageNum);
    read(j, "seasonNum", l.seasonNum);
    read(j, "remainingSeconds", l.remainingSeconds);
    return l;
}

ClansTop100Response decodeClansTop100(const Json& j) {
    if (!j.is_object() && !j.is_array()) throw RecordError("ranks are neither a map nor a list");
    return {j};
}

LightningClanResult decodeLightningClanResult(const Json& j) {
    requireObject(j, "lightning round");
    LightningClanResult r;
    read(j, "roundId", r.roundId);
    read(j, "remaining", r.remaining);
    readList(j, "packs", r.packs, [](const Json& e) {
        requireObject(e, "pack");
        LightningClanPack p;
        read(e, "pack", p.pack);
        read(e, "count", p.count);
        return p;
    });
    return r;
}

ReactionsListData decodeReactionsList(const Json& j) {
    requireObject(j, "reactions answer");
    std::optional<std::vector<ReactionOnListData>> list;
    readList(j, "reactions", list, [](const Json& e) {
        requireObject(e, "reaction");
        ReactionOnListData r;
        read(e, "lgn1", r.lgn1);
        read(e, "memberId", r.memberId);
        read(e, "reaction", r.reaction);
        return r;
    });
    if (!list) throw RecordError("\"reactions\" is missing");
    return {std::move(*list)};
}

} // namespace zorv::clans
