/*
 * Turns JSON answers into typed clan records, and reshapes the server's stored clan so that the
 * same decoder can take it. Each keyed decoder wraps its object in a Fields reader, copies the
 * keys one by one into a fresh record and returns it. Lists call the decoder of their element, so
 * an error deep inside a member or pack ends the whole decode. Judging whether a decoded clan is
 * complete is left to Clan::problemOf.
 */
#include "clans/clanrecords.h"

#include "backend/payloadreader.h"

namespace zorv::clans {

std::optional<std::int64_t> parsePackedWord(const std::string& text) {
    return backend::wordFromText(text, true);
}

namespace {

// A record's fields, read by the payload reader: an absent or null key leaves its field absent,
// and the first that does not read (or a required one missing) throws under its name.
class Fields {
public:
    Fields(const Json& j, const char* what)
        : m_in(j) {
        if (!j.is_object()) throw RecordError(std::string(what) + " is not a map");
    }

    // The value passes through checked before the assignment, so a failed read leaves `out` as it
    // was.
    void read(const char* key, std::optional<std::string>& out) { out = checked(m_in.maybeText(key)); }
    // A whole number only; 3.5 or a number past 64 bits is not an integer field.
    void read(const char* key, std::optional<std::int64_t>& out) { out = checked(m_in.maybeInteger(key)); }
    void read(const char* key, std::optional<bool>& out) { out = checked(m_in.maybeFlag(key)); }
    std::int64_t required(const char* key) { return checked(m_in.integer(key)); }
    template <typename T, typename F>
    void readList(const char* key, std::optional<std::vector<T>>& out, F f) {
        const Json* list = checked(m_in.maybeList(key));
        // An absent list leaves `out` unset, while [] goes on and gives an empty vector; callers
        // can tell the two apart.
        if (!list) return;
        // Built aside and moved in at the end: if the third of five elements throws, `out` has not
        // been touched.
        std::vector<T> items;
        items.reserve(list->size());
        for (const auto& e : *list)
            items.push_back(f(e));
        out = std::move(items);
    }

private:
    template <typename T> T checked(T value) const {
        // The argument is evaluated before this body runs, so ok() already reflects the read that
        // produced `value`.
        if (!m_in.ok()) throw RecordError(m_in.fault());
        return value;
    }

    backend::PayloadReader m_in;
};

} // namespace

ClanMemberData decodeClanMember(const Json& j) {
    Fields f(j, "member");
    ClanMemberData m;
    f.read("lgn", m.lgn);
    f.read("memberId", m.memberId);
    f.read("role", m.role);
    f.read("joinDate", m.joinDate);
    f.read("me", m.me);
    f.read("donated", m.donated);
    f.read("lastActiveDate", m.lastActiveDate);
    // The three counters are plain numbers with no absent state, so a member lacking one is
    // refused, and with him the clan that lists him.
    m.wins = f.required("wins");
    m.scored = f.required("scored");
    m.diff = f.required("diff");
    return m;
}

ClanProPlayerData decodeClanProPlayer(const Json& j) {
    Fields f(j, "pro player");
    ClanProPlayerData p;
    f.read("memberId", p.memberId);
    f.read("ovr", p.ovr);
    f.read("colorsLong", p.colorsLong);
    f.read("partsLong1", p.partsLong1);
    f.read("partsLong2", p.partsLong2);
    f.read("infosLong", p.infosLong);
    f.read("points", p.points);
    return p;
}

Json clanAnswerFromRecord(const Json& stored, const std::string& myUid) {
    // Passed through unchanged, so that decodeClanData is the one to refuse it.
    if (!stored.is_object()) return stored;
    Json out = stored;
    // Bookkeeping of the server's, not part of what the screens show.
    for (const char* key : {"updates", "membersCount", "isOpen"})
        out.erase(key);
    if (const auto it = out.find("members"); it != out.end() && it->is_array()) {
        for (Json& m : *it) {
            if (!m.is_object()) continue;
            // A uid of the wrong type counts as absent here, and that member is then left as
            // stored, without failing the others.
            auto uid = backend::PayloadReader(m, {.wrongTypeIsAbsent = true}).maybeText("uid");
            if (!uid) continue;
            // Compared before the move on the next line empties `uid`. With myUid "u2", members
            // "u1" and "u2" get false and true; an empty myUid marks nobody.
            m["me"] = !myUid.empty() && *uid == myUid;
            m["memberId"] = std::move(*uid);
            m.erase("uid");
        }
    }
    return out;
}

// What a clan is known by, in its own record and in a list of clans alike: its id, badge, kit and name.
template <typename Clan> void readIdentity(Fields& f, Clan& c) {
    // ClanData and ClanOnListData share no base; the template relies on both having fields of
    // these names.
    f.read("clanId", c.clanId);
    f.read("badge1", c.badge1);
    f.read("badge2", c.badge2);
    f.read("badge3", c.badge3);
    f.read("kit1", c.kit1);
    f.read("kit2", c.kit2);
    f.read("name1", c.name1);
    f.read("name2", c.name2);
}

// No key at this level is required: {} decodes to a clan with every field absent.
ClanData decodeClanData(const Json& j) {
    Fields f(j, "clan");
    ClanData c;
    readIdentity(f, c);
    f.read("upgrade1Lvl", c.upgrade1Lvl);
    f.read("upgrade2Lvl", c.upgrade2Lvl);
    f.read("upgrade3Lvl", c.upgrade3Lvl);
    f.read("upgrade4Lvl", c.upgrade4Lvl);
    f.read("clanPoints", c.clanPoints);
    f.read("open", c.open);
    f.read("elo", c.elo);
    f.read("rank", c.rank);
    f.readList("members", c.members, decodeClanMember);
    f.readList("proPlayers", c.proPlayers, decodeClanProPlayer);
    f.read("wins", c.wins);
    f.read("scored", c.scored);
    f.read("diff", c.diff);
    return c;
}

ClanOnListData decodeClanOnList(const Json& j) {
    Fields f(j, "listed clan");
    ClanOnListData c;
    readIdentity(f, c);
    f.read("membersCount", c.membersCount);
    // Despite the key, the server's listEntry fills this with the leader's display name, not his
    // uid.
    f.read("leaderId", c.leaderId);
    f.read("upgrade1Lvl", c.upgrade1Lvl);
    f.read("upgrade2Lvl", c.upgrade2Lvl);
    f.read("upgrade3Lvl", c.upgrade3Lvl);
    f.read("upgrade4Lvl", c.upgrade4Lvl);
    f.read("rank", c.rank);
    f.read("wins", c.wins);
    f.read("scored", c.scored);
    f.read("diff", c.diff);
    return c;
}

ClanListData decodeClanList(const Json& j) {
    Fields f(j, "clan list");
    ClanListData l;
    f.readList("clans", l.clans, decodeClanOnList);
    // The random open clans answer carries no page fields, so these three stay absent for it.
    f.read("pageNum", l.pageNum);
    f.read("seasonNum", l.seasonNum);
    f.read("remainingSeconds", l.remainingSeconds);
    return l;
}

ClansTop100Response decodeClansTop100(const Json& j) {
    if (!j.is_object() && !j.is_array()) throw RecordError("ranks are neither a map nor a list");
    // The braces belong to the struct: `ranks` becomes a copy of `j`, not a list holding it.
    return {j};
}

LightningClanResult decodeLightningClanResult(const Json& j) {
    Fields f(j, "lightning round");
    LightningClanResult r;
    f.read("roundId", r.roundId);
    f.read("remaining", r.remaining);
    f.readList("packs", r.packs, [](const Json& e) {
        // This `f` reads the single pack and hides the outer one, which reads the round.
        Fields f(e, "pack");
        LightningClanPack p;
        f.read("pack", p.pack);
        f.read("count", p.count);
        return p;
    });
    return r;
}

ReactionsListData decodeReactionsList(const Json& j) {
    Fields f(j, "reactions answer");
    std::optional<std::vector<ReactionOnListData>> list;
    f.readList("reactions", list, [](const Json& e) {
        Fields f(e, "reaction");
        ReactionOnListData r;
        f.read("lgn1", r.lgn1);
        f.read("memberId", r.memberId);
        f.read("reaction", r.reaction);
        return r;
    });
    // readList accepts a missing list, so the requirement is enforced here; an empty one passes as
    // no reactions.
    if (!list) throw RecordError("\"reactions\" is missing");
    return {std::move(*list)};
}

} // namespace zorv::clans
