#include "tournaments/tournamentserver.h"
#include "backend/serverclock.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/optionreader.h"
#include "backend/payloadreader.h"
#include "base/javarandom.h"
#include "cards/carddao.h"
#include "match/matchsimulator.h"
#include "online/onlinecontext.h"
#include "squad/formation.h"
#include "squad/simulatorsquad.h"
#include "squad/squadcontext.h"
#include "tournaments/bracket.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentdefs.h"
#include "tournaments/tournamentrun.h"
#include "tournaments/tournamentscontext.h"

#include <QRandomGenerator>
#include <QTimer>
#include <QtDebug>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace zorv::tournaments::server {
namespace {
using backend::Access;
using backend::CallerContext;
using backend::CallResult;
using backend::Json;
namespace errc = backend::errc;
using backend::PayloadReader;
// The server's own records are read loosely: a field held as something else reads as absent,
// which each reader answers as it answers the field's absence.
backend::PayloadReader storedFields(const Json& record) {
    return backend::PayloadReader(record, {.wrongTypeIsAbsent = true});
}

const std::string kResponses = "TourResp";
const std::string kRooms = "TourRoom";
// The server's own records; no rule row, so no client reads or writes them.
const std::string kFilling = "TourFilling"; // per tournament number: the room taking seats
const std::string kRoomInfo = "TourRoomInfo";
const std::string kEntries = "TourEntries"; // per uid: {"<num>": {"s", "r"}}
const std::string kTrophies = "TourTrophies";
const std::string kNoCatalogue =
    "Tournaments are closed on this server: it has no card catalogue to check entries against";

constexpr std::int64_t kSeats = 16;
constexpr std::size_t kSquadSlots = 11;
constexpr std::size_t kMaxNameLength = 40;
constexpr std::size_t kMaxEvolutionBuffer = 11 * 40;
constexpr std::int64_t kAverageOverall = 75;
constexpr std::int64_t kMaxSeed = 100000;

enum Status : std::int64_t { Ready = 0, Waiting = 1, Watched1 = 2, Watched2 = 3, Watched3 = 4, Finished = 5 };

std::int64_t endOfWeek(std::int64_t now) {
    // The epoch was a Thursday: Monday 00:00 UTC is 4 days past each multiple of a week.
    constexpr std::int64_t day = 86400, week = 7 * day, offset = 4 * day;
    return ((now - offset) / week + 1) * week + offset;
}

// A tournament's filling record is written over, never removed: a record made and removed at
// every room would leave a dead row version per room on PostgreSQL under one path and one
// collection, and every read of either would walk them until a vacuum came.
void clearFilling(backend::Backend& backend, std::int64_t num) {
    backend.documents().set(kFilling + "/" + std::to_string(num), Json{{"room", ""}});
}

} // namespace

std::vector<std::int64_t> allTournamentNumbers() {
    // The catalogue's numbers in its order; the server holds no league catalogue to build the
    // catalogue itself (a test keeps the two lists equal).
    return {2,  20, 26, 6,  3,  5,  7,  25, 1,  22, 23, 24, 27, 8,  9,  10, 12, 37,
            32, 33, 39, 38, 29, 30, 40, 41, 11, 14, 15, 13, 17, 19, 21, 18, 4};
}

std::vector<std::pair<int, int>> scoreRoom(const std::vector<SeatStrength>& seats) {
    std::vector<std::pair<int, int>> scores;
    if (seats.size() != static_cast<std::size_t>(kSeats)) return scores;
    std::vector<const SeatStrength*> alive;
    for (const auto& s : seats)
        alive.push_back(&s);
    while (alive.size() > 1) {
        std::vector<const SeatStrength*> next;
        for (std::size_t i = 0; i + 1 < alive.size(); i += 2) {
            const auto& a = *alive[i];
            const auto& b = *alive[i + 1];
            const auto clamp = [](std::int64_t o) {
                return static_cast<int>(std::clamp<std::int64_t>(o, 40, 99));
            };
            auto squadA = std::make_shared<squad::SimulatorSquadImpl>(clamp(a.overall), 1);
            auto squadB = std::make_shared<squad::SimulatorSquadImpl>(clamp(b.overall), 101);
            const std::int64_t seed = a.seed + b.seed;
            match::MatchSimulator sim(squadA, squadB, seed, QString::fromStdString(a.uid),
                                      QString::fromStdString(b.uid));
            const auto result = sim.simulateMatch(true);
            int g1 = result ? result->goals1 : 0;
            int g2 = result ? result->goals2 : 0;
            if (g1 == g2) {
                // The shoot-out: its winner takes the tie by one goal, so the room never holds a
                // draw and every device sends the same side through.
                base::JavaRandom shootOut(seed + 7);
                (shootOut.nextInt(2) == 0 ? g1 : g2) += 1;
            }
            scores.emplace_back(g1, g2);
            next.push_back(g1 > g2 ? &a : &b);
        }
        alive = std::move(next);
    }
    return scores;
}

bool meetsEntryRule(const TournamentCatalogue& catalogue, std::int64_t tournamentNum,
                    const std::string& formation, const std::vector<std::int64_t>& players,
                    const std::optional<Json>& pro, const std::vector<std::int64_t>& evolutionBuffer) {
    if (!catalogue.complete() || players.size() != kSquadSlots) return false;
    const auto* def = catalogue.tournaments->findTournament(tournamentNum);
    if (!def) return false;
    // The squad as every device of the room rebuilds it; the pro card as this server rated it.
    Participant p;
    p.formation = QString::fromStdString(formation);
    p.players = players;
    if (pro && pro->is_object()) {
        const auto word = [&](const char* key) -> std::optional<std::int64_t> {
            const auto t = storedFields(*pro).maybeText(key);
            if (!t) return std::nullopt;
            try {
                std::size_t used = 0;
                const auto v = std::stoll(*t, &used);
                return used == t->size() ? std::optional<std::int64_t>(v) : std::nullopt;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        };
        p.proOverall = storedFields(*pro).maybeInteger("ovr");
        p.proSho = storedFields(*pro).maybeInteger("sho");
        p.proColors = word("colorsLong");
        p.proParts1 = word("partsLong1");
        p.proParts2 = word("partsLong2");
        p.proInfos = word("infosLong");
    }
    p.evolutionBuffer = evolutionBuffer;
    const auto squad = makeChampionSquad(*catalogue.formations, *catalogue.cards, p, catalogue.evolutions,
                                         catalogue.proCard);
    if (!squad || squad->startingCardIds().size() != kSquadSlots) return false;
    for (const auto& requirement : ActiveTournament::fromDef(*def).getRequirements())
        if (!requirement->isFulfilled(*squad)) return false;
    return true;
}

std::vector<std::int64_t>
generatedEleven(const cards::CardDao& cards, const std::vector<std::int64_t>& model,
                const std::function<std::int64_t(std::int64_t bound)>& draw,
                const std::function<bool(const std::vector<std::int64_t>&)>& meetsRule) {
    // How alike a stand-in must be, loosest first: the same kind and gender always (what most
    // rules look at), then also the position, the club (and so the league) or the nation. The
    // loosest eleven that still meets the rule is taken, else the entrant's own.
    struct Tier {
        bool position, club, nation;
    };
    static constexpr Tier kTiers[] = {{true, false, false},
                                      {false, true, false},
                                      {true, false, true},
                                      {false, true, true},
                                      {true, true, true}};
    for (const auto& tier : kTiers) {
        std::vector<std::int64_t> out;
        std::set<std::int64_t> usedPlayers;
        for (const auto id : model)
            if (const auto card = id > 0 ? cards.cardLookup(id) : nullptr) usedPlayers.insert(card->playerId);
        for (const auto id : model) {
            const auto card = id > 0 ? cards.cardLookup(id) : nullptr;
            if (!card) {
                out.push_back(id);
                continue;
            }
            std::vector<const cards::CardPtr*> pool;
            for (const auto& c : cards.cards()) {
                if (c->cardType != card->cardType || c->male != card->male ||
                    usedPlayers.count(c->playerId) || (tier.position && c->position != card->position) ||
                    (tier.club && c->clubId != card->clubId) ||
                    (tier.nation && c->nationId != card->nationId))
                    continue;
                pool.push_back(&c);
            }
            if (pool.empty()) {
                out.push_back(id);
                continue;
            }
            const auto& chosen =
                *pool[static_cast<std::size_t>(draw(static_cast<std::int64_t>(pool.size())) - 1)];
            out.push_back(chosen->id);
            usedPlayers.insert(chosen->playerId);
        }
        if (out != model && (!meetsRule || meetsRule(out))) return out;
    }
    return model;
}

class TournamentRooms {
public:
    TournamentRooms(backend::Backend& b, TournamentServerOptions o)
        : m_backend(b)
        , m_options(std::move(o)) {
        if (m_options.openTournaments.empty()) m_options.openTournaments = allTournamentNumbers();
    }

    std::int64_t now() const { return backend::secondsNow(m_options.clock); }
    std::int64_t draw(std::int64_t bound) const {
        if (m_options.random) return std::clamp<std::int64_t>(m_options.random(bound), 1, bound);
        return 1 +
               static_cast<std::int64_t>(QRandomGenerator::global()->bounded(static_cast<quint64>(bound)));
    }
    bool isOpen(std::int64_t num) const {
        const auto& open = m_options.openTournaments;
        return std::find(open.begin(), open.end(), num) != open.end();
    }

    Json entries(const std::string& uid) {
        auto doc = m_backend.documents().get(kEntries + "/" + uid);
        return doc && doc->is_object() ? *doc : Json::object();
    }
    std::optional<Json> entry(const std::string& uid, std::int64_t num) {
        const auto all = entries(uid);
        const auto it = all.find(std::to_string(num));
        if (it == all.end() || !it->is_object()) return std::nullopt;
        return *it;
    }
    void setEntry(const std::string& uid, std::int64_t num, std::int64_t status, const std::string& room) {
        m_backend.documents().set(kEntries + "/" + uid,
                                  Json{{std::to_string(num), Json{{"s", status}, {"r", room}}}}, true);
    }

    // ----- the functions -----

    CallResult list(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto version = in.integerOr("version", 0);
        if (caller.uid.empty()) return CallResult::failure(errc::unauthenticated, "sign in first");
        if (auto refused = unchecked()) return *refused;
        if (m_options.maintenance) return CallResult::success(Json{{"maintenance", true}});
        // An app that does not say its version is as old as any.
        if (m_options.minVersion > 0 && (!in.ok() || version < m_options.minVersion))
            return CallResult::success(Json{{"wrongVersion", true}});
        const auto t = now();
        const auto closes = m_options.closesAt > 0 ? m_options.closesAt : endOfWeek(t);
        const auto mine = entries(caller.uid);
        Json list = Json::array();
        for (const auto num : m_options.openTournaments) {
            Json e{{"n", num}};
            const auto it = mine.find(std::to_string(num));
            if (it != mine.end() && it->is_object() && it->contains("s")) {
                e["s"] = (*it)["s"];
                e["r"] = storedFields(*it).textOr("r", "");
            }
            list.push_back(std::move(e));
        }
        return CallResult::success(Json{{"version", m_options.tournamentVersion},
                                        {"secondsLeft", std::max<std::int64_t>(0, closes - t)},
                                        {"uid", caller.uid},
                                        {"tournaments", std::move(list)}});
    }

    // An entry this server cannot check against its rule is never seated, and a run that could
    // not have been entered is not played on either.
    std::optional<CallResult> unchecked() const {
        if (m_options.catalogue.complete() || m_options.uncheckedEntries) return std::nullopt;
        return CallResult::failure(errc::failedPrecondition, kNoCatalogue);
    }

    // The fields every call on a room starts with.
    struct RoomCall {
        std::int64_t version;
        std::int64_t num;
        bool read;
    };
    static RoomCall readRoomCall(PayloadReader& in) {
        RoomCall call{in.integerOr("tournamentVersion", -1), in.integer("tournamentNum"), false};
        call.read = in.ok();
        return call;
    }

    std::optional<CallResult> gates(const RoomCall& call, const CallerContext& caller) const {
        if (caller.uid.empty()) return CallResult::failure(errc::unauthenticated, "sign in first");
        if (auto refused = unchecked()) return *refused;
        if (m_options.maintenance)
            return CallResult::success(Json{{"maintenance", true}, {"res", res::kRefused}});
        if (!call.read || call.version != m_options.tournamentVersion || !isOpen(call.num))
            return CallResult::success(Json{{"res", res::kRefused}});
        return std::nullopt;
    }

    bool seated(const std::string& uid, std::int64_t num) {
        const auto e = entry(uid, num);
        if (!e) return false;
        const auto s = storedFields(*e).integerOr("s", Finished);
        return s != Ready && s != Finished;
    }

    CallResult check(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto call = readRoomCall(in);
        if (auto refused = gates(call, caller)) return *refused;
        const bool waiting = seated(caller.uid, call.num);
        // A seated player's room that waited its time is filled now, not at the next sweep; in
        // turn with the entrants, as the sweep is. No other tournament's room is looked at.
        if (waiting && dueRoom(fillingRoom(call.num))) {
            m_backend.store().lockKey("tour:queue");
            fillIfDue(fillingRoom(call.num));
        }
        return CallResult::success(Json{{"res", waiting ? res::kNotFinished : res::kOk}});
    }

    CallResult queue(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto call = readRoomCall(in);
        const auto formation = in.text("formation", {.minLength = 1, .maxLength = kMaxNameLength});
        auto name = in.text("teamName");
        // Eleven cards: a slot left empty makes a squad no device can rebuild.
        const auto players = in.integers("players", kSquadSlots,
                                         {online::kProCardId, std::numeric_limits<std::int32_t>::max()});
        const auto flag = in.integer("flag");
        const auto kit = in.integerOr("kitId", 0);
        const auto kitCd = in.integerOr("kitCdId", 0);
        const auto buffer = in.integersOr(
            "evolutionBuffer", {}, kMaxEvolutionBuffer,
            {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()});
        // The device's own pro player, compared with the server's below when the squad plays it.
        const auto proWords = online::ProPlayerWords::read(in);

        if (auto refused = gates(call, caller)) return *refused;
        // Rooms fill one entrant at a time on every server and request thread.
        m_backend.store().lockKey("tour:queue");
        const auto num = call.num;
        // A room of this tournament that waited its time is filled first: the entrant opens the
        // next one rather than joining a field that is already complete.
        fillIfDue(fillingRoom(num));
        if (seated(caller.uid, num)) return CallResult::success(Json{{"res", res::kNotFinished}});
        if (!in.ok() || players.size() != kSquadSlots || std::count(players.begin(), players.end(), 0) > 0)
            return CallResult::success(Json{{"res", res::kRefused}});
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        // The pro card plays as this server rates the caller's pro player, once per squad; the
        // pro values the client sends are never read.
        const auto proCards = std::count(players.begin(), players.end(), online::kProCardId);
        std::optional<Json> pro;
        std::int64_t proOverall = 0;
        if (proCards > 1) return CallResult::success(Json{{"res", res::kRefused}});
        if (proCards == 1) {
            pro = m_options.proEntry ? m_options.proEntry(caller.uid) : std::nullopt;
            const auto overall =
                pro && pro->is_object() ? storedFields(*pro).maybeInteger("ovr") : std::nullopt;
            if (!overall || *overall < 1 || *overall > 99)
                return CallResult::success(Json{{"res", res::kRefused}});
            proOverall = *overall;
        }
        // Every rule the entry screen checks, from this server's own catalogue; without it only
        // tests of the room mechanics come this far (see unchecked()).
        if (m_options.catalogue.complete() &&
            !meetsEntryRule(m_options.catalogue, num, formation, players, pro, buffer))
            return CallResult::success(Json{{"res", res::kRefused}});
        std::int64_t overallSum = 0;
        for (const auto id : players) {
            if (id == online::kProCardId) {
                overallSum += proOverall;
                continue;
            }
            if (!m_options.overallOf) {
                overallSum += kAverageOverall;
                continue;
            }
            const auto overall = m_options.overallOf(id);
            if (!overall) return CallResult::success(Json{{"res", res::kRefused}});
            overallSum += *overall;
        }
        Json seat{{"u", caller.uid},
                  {"n", name},
                  {"f", formation},
                  {"p", players},
                  {"c", flag},
                  {"k", kit},
                  {"k2", kitCd},
                  {"i", true},
                  {"ev", buffer},
                  {"seed", draw(kMaxSeed)},
                  {"o", overallSum / static_cast<std::int64_t>(kSquadSlots)}};
        if (pro) seat.update(online::proEntryFields(*pro, seatProKeys()));

        const auto room = takeSeat(num, std::move(seat));
        if (!room) return CallResult::failure(errc::internal, "room");
        const auto key = m_backend.documents().add(
            kResponses, Json{{"r", *room}, {"s", Waiting}, {"players", {caller.uid}}});
        if (!key) return CallResult::failure(errc::internal, "response");
        // A device that plays its pro card with another pro player than the one held here takes
        // the server's; the seat is taken either way (it plays the server's rating).
        if (pro && m_options.proRecord)
            if (auto record = m_options.proRecord(caller.uid);
                record && record->is_object() && proWords != online::ProPlayerWords::of(*record)) {
                (*record)["res"] = res::kProPlayerRecord;
                (*record)["respKey"] = *key;
                return CallResult::success(*record);
            }
        return CallResult::success(Json{{"res", res::kOk}, {"respKey", *key}});
    }

    CallResult round(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto call = readRoomCall(in);
        const auto reached = in.integer("currentRound", {.min = 1, .max = 4});
        if (auto refused = gates(call, caller)) return *refused;
        const auto num = call.num;
        const auto e = entry(caller.uid, num);
        if (!in.ok() || !e) return CallResult::success(Json{{"res", res::kRefused}});
        const auto status = storedFields(*e).integerOr("s", Ready);
        const auto room = storedFields(*e).textOr("r", "");
        const auto info = m_backend.documents().get(kRoomInfo + "/" + room);
        // Rounds are watched only once the room is scored, and only forwards.
        if (!info || !storedFields(*info).flagOr("scored", false) || status == Finished)
            return CallResult::success(Json{{"res", res::kRefused}});
        const std::int64_t next = reached + 1;
        if (next <= status) return CallResult::success(Json{{"res", res::kOk}});
        setEntry(caller.uid, num, next, room);
        if (next == Finished && storedFields(*info).maybeText("winner") == caller.uid) {
            const auto key = std::to_string(num);
            auto trophies = m_backend.documents().get(kTrophies + "/" + caller.uid).value_or(Json::object());
            const auto have = trophies.is_object() ? storedFields(trophies).integerOr(key.c_str(), 0) : 0;
            m_backend.documents().set(kTrophies + "/" + caller.uid, Json{{key, have + 1}}, true);
        }
        return CallResult::success(Json{{"res", res::kOk}});
    }

    CallResult trophies(const Json&, const CallerContext& caller) {
        if (caller.uid.empty()) return CallResult::failure(errc::unauthenticated, "sign in first");
        auto doc = m_backend.documents().get(kTrophies + "/" + caller.uid).value_or(Json::object());
        Json out = Json::object();
        if (doc.is_object())
            for (auto it = doc.begin(); it != doc.end(); ++it)
                if (it.value().is_number_integer()) out[it.key()] = it.value();
        return CallResult::success(Json{{"trophies", std::move(out)}});
    }

    // ----- rooms -----

    std::string roomPath(const std::string& room) const { return kRooms + "/" + room + "/players"; }

    // Seats the entry in the tournament's filling room (a new one when none fills) and returns
    // the room. The 16th seat locks the room and scores it.
    std::optional<std::string> takeSeat(std::int64_t num, Json seat) {
        auto& docs = m_backend.documents();
        const auto fillingPath = kFilling + "/" + std::to_string(num);
        std::string room;
        Json info;
        if (const auto filling = docs.get(fillingPath); filling && filling->contains("room")) {
            room = storedFields(*filling).textOr("room", "");
            if (!room.empty()) info = docs.get(kRoomInfo + "/" + room).value_or(Json());
        }
        // A room whose record holds its seats in another form seats nobody more: a new one opens.
        if (room.empty() || !info.is_object() || !storedFields(info).maybeList("seats")) {
            const auto id =
                docs.add(kRoomInfo, Json{{"num", num}, {"since", now()}, {"seats", Json::array()}});
            if (!id) return std::nullopt;
            room = *id;
            info = *docs.get(kRoomInfo + "/" + room);
            docs.set(fillingPath, Json{{"room", room}});
        }
        const auto uid = seat.value("u", std::string());
        seatIn(room, info, std::move(seat));
        setEntry(uid, num, Waiting, room);
        if (static_cast<std::int64_t>(info["seats"].size()) >= kSeats) lockAndScore(room, info);
        return room;
    }

    // Writes the seat document; every seat document names the room's players, so each seated
    // player reads the whole room, those seated before included.
    void seatIn(const std::string& room, Json& info, Json seat) {
        auto& docs = m_backend.documents();
        const auto seatNo = info["seats"].size();
        info["seats"].push_back(seat.value("u", std::string()));
        Json members = Json::array();
        for (const auto& u : info["seats"])
            if (u.is_string() && !u.get<std::string>().empty()) members.push_back(u);
        seat["players"] = members;
        docs.set(kRoomInfo + "/" + room, info);
        for (std::size_t i = 0; i < seatNo; ++i)
            docs.update(roomPath(room) + "/" + std::to_string(i), Json{{"players", members}});
        docs.set(roomPath(room) + "/" + std::to_string(seatNo), seat);
    }

    void lockAndScore(const std::string& room, Json& info) {
        auto& docs = m_backend.documents();
        const auto num = storedFields(info).integerOr("num", 0);
        const auto fillingPath = kFilling + "/" + std::to_string(num);
        if (const auto filling = docs.get(fillingPath);
            filling && storedFields(*filling).maybeText("room") == room)
            clearFilling(m_backend, num);
        std::vector<SeatStrength> seats;
        Json members = Json::array();
        for (int i = 0; i < kSeats; ++i) {
            const auto doc = docs.get(roomPath(room) + "/" + std::to_string(i)).value_or(Json::object());
            seats.push_back({storedFields(doc).textOr("u", ""),
                             storedFields(doc).integerOr("o", kAverageOverall),
                             storedFields(doc).integerOr("seed", 1)});
            if (doc.contains("players")) members = doc["players"];
        }
        const auto scores = scoreRoom(seats);
        Json flat = Json::array();
        for (const auto& [a, b] : scores) {
            flat.push_back(a);
            flat.push_back(b);
        }
        // The winner of the final, for the trophy once the player has watched it.
        std::vector<std::size_t> alive(kSeats);
        for (std::size_t i = 0; i < alive.size(); ++i)
            alive[i] = i;
        std::size_t match = 0;
        while (alive.size() > 1) {
            std::vector<std::size_t> next;
            for (std::size_t i = 0; i + 1 < alive.size(); i += 2, ++match)
                next.push_back(scores[match].first > scores[match].second ? alive[i] : alive[i + 1]);
            alive = std::move(next);
        }
        info["scored"] = true;
        info["winner"] = seats[alive[0]].uid;
        docs.set(kRoomInfo + "/" + room, info);
        docs.set(roomPath(room) + "/s", Json{{"scores", flat}, {"players", members}});
    }

    // A generated participant: a name whose bracket code no other seat of the room has, and
    // with the catalogue a squad of its own modelled on the first entrant's (so every device
    // knows its cards and it meets the tournament's rules), the badge of its own cards' club
    // and the rating of those cards. Without the catalogue it plays the first entrant's squad.
    Json generatedSeat(const std::string& room, std::size_t seatNo) {
        auto& docs = m_backend.documents();
        const auto model = docs.get(roomPath(room) + "/0").value_or(Json::object());
        std::set<QString> codes;
        for (std::size_t i = 0; i < seatNo; ++i)
            if (const auto doc = docs.get(roomPath(room) + "/" + std::to_string(i)))
                codes.insert(shortName(QString::fromStdString(storedFields(*doc).textOr("n", ""))));
        std::vector<QString> names;
        for (const auto& n : OfflineRun::familyNames())
            if (!codes.count(shortName(n))) names.push_back(n);
        if (names.empty()) names = OfflineRun::familyNames();
        const auto name = names[static_cast<std::size_t>(draw(static_cast<std::int64_t>(names.size())) - 1)];
        const auto* storedPlayers = storedFields(model).maybeList("p");
        const auto modelPlayers = storedPlayers ? *storedPlayers : Json::array();
        Json players = modelPlayers;
        std::int64_t club = storedFields(model).integerOr("c", 0);
        std::int64_t overall = std::clamp<std::int64_t>(
            storedFields(model).integerOr("o", kAverageOverall) - 4 + draw(8), 40, 99);
        if (const auto* cards = m_options.catalogue.cards; cards && modelPlayers.is_array()) {
            std::vector<std::int64_t> ids;
            for (const auto& v : modelPlayers)
                ids.push_back(v.is_number_integer() ? v.get<std::int64_t>() : 0);
            const auto num =
                storedFields(docs.get(kRoomInfo + "/" + room).value_or(Json::object())).integerOr("num", 0);
            const auto formation = storedFields(model).textOr("f", "");
            const auto pro = online::proEntryFrom(model, seatProKeys());
            const auto& catalogue = m_options.catalogue;
            const auto own = generatedEleven(
                *cards, ids, [this](std::int64_t bound) { return draw(bound); },
                [&](const std::vector<std::int64_t>& eleven) {
                    return !catalogue.complete() || meetsEntryRule(catalogue, num, formation, eleven, pro);
                });
            players = own;
            std::map<std::int64_t, int> clubs;
            std::int64_t sum = 0;
            for (const auto id : own) {
                const auto card = id > 0 ? cards->cardLookup(id) : nullptr;
                if (!card) {
                    sum += storedFields(model).integerOr(seatProKeys().ovr.c_str(), kAverageOverall);
                    continue;
                }
                sum += card->overall;
                ++clubs[card->clubId];
            }
            const auto most = std::max_element(
                clubs.begin(), clubs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
            if (most != clubs.end()) club = most->first;
            overall = sum / static_cast<std::int64_t>(std::max<std::size_t>(1, own.size()));
        }
        Json seat{{"u", "gen" + std::to_string(seatNo) + room.substr(0, 20)},
                  {"n", name.toStdString()},
                  {"f", storedFields(model).textOr("f", "4-4-2")},
                  {"p", players},
                  {"c", club},
                  {"k", 0},
                  {"k2", 0},
                  {"i", false},
                  {"ev", Json::array()},
                  {"seed", draw(kMaxSeed)},
                  {"o", overall}};
        // A model squad with the pro card lends its pro player too, or no device could rebuild it.
        seat.update(online::proEntryFields(online::proEntryFrom(model, seatProKeys()), seatProKeys()));
        return seat;
    }

    // Every tournament's filling room that waited its time, filled with generated seats.
    void sweep() {
        for (const auto& filling : m_backend.documents().list(kFilling))
            fillIfDue(storedFields(filling.data).textOr("room", ""));
    }

    // The room a tournament's entries take now, or none (its record cleared when the last locked).
    std::string fillingRoom(std::int64_t num) {
        const auto filling = m_backend.documents().get(kFilling + "/" + std::to_string(num));
        return filling ? storedFields(*filling).textOr("room", "") : std::string();
    }

    // The room's record when it has waited its time for entrants and is to be filled.
    std::optional<Json> dueRoom(const std::string& room) {
        if (room.empty()) return std::nullopt;
        auto info = m_backend.documents().get(kRoomInfo + "/" + room);
        // Nor is it filled; the next entry opens a new room in its place.
        if (!info || !info->is_object() || !storedFields(*info).maybeList("seats")) return std::nullopt;
        const auto t = now();
        if (t - storedFields(*info).integerOr("since", t) < m_options.fillAfterSeconds) return std::nullopt;
        return info;
    }

    void fillIfDue(const std::string& room) {
        auto info = dueRoom(room);
        if (!info) return;
        auto& docs = m_backend.documents();
        backend::StoreTransaction unit(m_backend.store());
        while (static_cast<std::int64_t>((*info)["seats"].size()) < kSeats) {
            const auto seatNo = (*info)["seats"].size();
            auto seat = generatedSeat(room, seatNo);
            // Generated seats name no player: the members stay the real entrants.
            const auto members = Json::array();
            (*info)["seats"].push_back(std::string());
            docs.set(kRoomInfo + "/" + room, *info);
            const auto first = docs.get(roomPath(room) + "/0").value_or(Json::object());
            const auto* firstMembers = storedFields(first).maybeList("players");
            seat["players"] = firstMembers ? *firstMembers : members;
            docs.set(roomPath(room) + "/" + std::to_string(seatNo), seat);
        }
        lockAndScore(room, *info);
    }

private:
    backend::Backend& m_backend;
    TournamentServerOptions m_options;
};

void sweepRooms(TournamentRooms& rooms) {
    rooms.sweep();
}

int sweepOldRooms(backend::Backend& backend, std::int64_t nowSeconds, std::int64_t ageSeconds, int most) {
    auto& docs = backend.documents();
    int removed = 0;
    const auto remove = [&](const std::string& path) {
        if (docs.get(path)) {
            docs.remove(path);
            ++removed;
        }
    };
    std::optional<backend::StoredDocument> kept;
    while (removed < most) {
        // Rooms open in the order of their making: the first one young enough ends the round.
        const auto page = backend.store().documentsAfter(kRoomInfo, kept ? &*kept : nullptr, 50);
        if (page.empty()) return removed;
        for (const auto& doc : page) {
            const auto since =
                doc.data.is_object() ? storedFields(doc.data).maybeInteger("since") : std::nullopt;
            // A record that says nothing of its opening was not made here: left as it is.
            if (!since) {
                kept = doc;
                continue;
            }
            if (*since > nowSeconds - ageSeconds || removed >= most) return removed;
            const std::string room = doc.id;
            const std::string num = std::to_string(storedFields(doc.data).integerOr("num", 0));
            const auto* seats = storedFields(doc.data).maybeList("seats");
            for (const auto& seat : seats ? *seats : Json::array()) {
                if (!seat.is_string() || !backend::isValidId(seat.get<std::string>())) continue;
                const std::string path = kEntries + "/" + seat.get<std::string>();
                auto entries = docs.get(path);
                if (!entries || !entries->is_object() || !entries->contains(num) ||
                    !(*entries)[num].is_object() || storedFields((*entries)[num]).maybeText("r") != room)
                    continue;
                entries->erase(num);
                if (entries->empty())
                    docs.remove(path);
                else
                    docs.set(path, *entries);
            }
            for (const auto& seatDoc : docs.list(kRooms + "/" + room + "/players")) {
                docs.remove(seatDoc.path);
                ++removed;
            }
            // A mark that still names the room after four weeks goes with it (rare: marks are
            // written over as their rooms lock).
            if (const auto filling = docs.get(kFilling + "/" + num);
                filling && storedFields(*filling).maybeText("room") == room)
                remove(kFilling + "/" + num);
            remove(doc.path);
        }
        if (page.size() < 50) return removed;
    }
    return removed;
}

void readOptions(backend::OptionReader& reader, TournamentServerOptions& options) {
    reader.versionNumber("minVersion", options.minVersion);
    reader.flag("maintenance", options.maintenance);
    // The client gives up on its room 10 seconds after its queue call was answered.
    constexpr std::int64_t kPlayersWaitSeconds = 10;
    reader.wholeNumber("roomWaitSeconds", options.fillAfterSeconds, 0, kPlayersWaitSeconds - 1,
                       "is a whole number of seconds below the players' 10 s wait for their room");
}

std::shared_ptr<TournamentRooms> registerTournamentFunctions(backend::Backend& backend,
                                                             TournamentServerOptions options) {
    auto rooms = std::make_shared<TournamentRooms>(backend, std::move(options));
    auto& f = backend.functions();
    const auto bind = [&](const char* name,
                          CallResult (TournamentRooms::*fn)(const Json&, const CallerContext&)) {
        f.add(name, [rooms, fn](const Json& p, const CallerContext& c) { return ((*rooms).*fn)(p, c); });
    };
    bind("getTournaments", &TournamentRooms::list);
    bind("checkTournamentStatus", &TournamentRooms::check);
    bind("addToQueueTournaments", &TournamentRooms::queue);
    bind("increaseTournamentRound", &TournamentRooms::round);
    bind("getTournamentTrophies", &TournamentRooms::trophies);
    auto& rules = backend.rules();
    // The start's answer is its owner's to read; the room's documents its seated players'.
    rules.add({"TourResp/*", Access::Server, Access::Server, Access::Server, Access::Paired});
    rules.add({"TourRoom/*/players/*", Access::Server, Access::Server, Access::Server, Access::Paired});
    return rooms;
}

} // namespace zorv::tournaments::server
