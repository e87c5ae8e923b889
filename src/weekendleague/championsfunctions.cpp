/*
 * Runs the server side of the league: it pairs queued players, takes in their squads, simulates
 * the match once both are there and keeps the league records. The fields "pending" and
 * "pendingSquad", written to a player's record by pair, tie the queue step to the squad step until
 * playMatch clears them. Calls that change records hold the object's mutex, and queue work takes
 * the store's queue lock before that mutex; keep this order in new code, or two threads can block
 * each other. Reading the top-100 table takes neither lock.
 */
#include "weekendleague/championsfunctions.h"
#include "backend/payloadreader.h"
#include "backend/serverclock.h"
#include "weekendleague/championsdayranks.h"
#include "weekendleague/championslog.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "cards/carddao.h"
#include "match/matchsimulator.h"
#include "match/simulationhelper.h"
#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "squad/formation.h"
#include "squad/simulatorsquad.h"
#include "trade/traderlevelfunctions.h"
#include "weekendleague/championsmatch.h"
#include "weekendleague/championsrecords.h"

#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>
#include <set>

namespace zorv::weekendleague {
namespace {
using backend::CallerContext;
using backend::CallResult;
namespace errc = backend::errc;
// The server's own records are read loosely: a field held as something else reads as absent,
// which each reader answers as it answers the field's absence.
backend::PayloadReader storedFields(const Json& record) {
    return backend::PayloadReader(record, {.wrongTypeIsAbsent = true});
}

constexpr int kMaxMatches = 15;
// The rows of a day's table.
constexpr std::int64_t kTopCount = 100;
constexpr std::int64_t kQueueLifetimeSeconds = 120;
constexpr std::size_t kMaxNameLength = 64;
// Limits one side's evolution numbers to 920, both when the squad arrives and when playMatch reads
// it back.
constexpr std::size_t kMaxBufferLength = 23 * 40;
// Starts the uid of a generated opponent. pair and playMatch test for it, because such a side gets
// no league record, no response document and no row in the day's table.
const std::string kBotPrefix = "bot-";
// The store lock that pairs league players one at a time (see backend::Store::lockKey).
const std::string kQueueLock = "wl:queue";

CallResult refused(const std::string& code, const std::string& message) {
    return CallResult::failure(code, message);
}

// An absent field and one of the wrong type both give the fallback, so sums such as wins plus
// loses also work on a record that has neither.
std::int64_t field(const Json& doc, const char* key, std::int64_t fallback = 0) {
    return storedFields(doc).integerOr(key, fallback);
}

// A card's status in the server's own record of a league: bookings, a red card, matches out.
struct CardState {
    std::int64_t yellows = 0, red = 0, injury = 0;
};

// Reads the record's "cards" object, whose keys are card ids written as text. An entry that is not
// an object, or whose key std::stoll rejects, is skipped, so one bad entry does not cost the
// player the whole league.
std::map<std::int64_t, CardState> cardStates(const Json& league) {
    std::map<std::int64_t, CardState> out;
    const auto it = league.find("cards");
    if (it == league.end() || !it->is_object()) return out;
    for (const auto& [key, value] : it->items()) {
        if (!value.is_object()) continue;
        try {
            out[std::stoll(key)] = {field(value, "y"), field(value, "r"), field(value, "i")};
        } catch (const std::exception&) {
        }
    }
    return out;
}

// The inverse of cardStates; the short keys "y", "r" and "i" must be the same in both.
Json cardStatesJson(const std::map<std::int64_t, CardState>& states) {
    Json out = Json::object();
    for (const auto& [cardId, s] : states)
        out[std::to_string(cardId)] = Json{{"y", s.yellows}, {"r", s.red}, {"i", s.injury}};
    return out;
}

// The first condition that holds decides: a card that is out for 2 matches and was also sent off
// gives kInjuryBase + 2, and the red card goes unmentioned. A single booking has a code too,
// although mayPlay lets that card start.
int statusCode(const CardState& s) {
    if (s.injury >= 1) return int(cardstatus::kInjuryBase + s.injury);
    if (s.red == 1) return cardstatus::kSentOff;
    if (s.yellows == 2) return cardstatus::kBookedTwice;
    if (s.yellows == 1) return cardstatus::kBooked;
    return 0;
}

// Keep this in step with statusCode: a state refused here without a code there would give the
// player a kCheckSquad answer that does not name the card.
bool mayPlay(const CardState& s) {
    return s.injury < 1 && s.red != 1 && s.yellows != 2;
}

// A stored record's list of at most `maxSize` whole numbers; nothing for anything else.
std::optional<std::vector<std::int64_t>> storedIntegers(const Json& record, const char* key,
                                                        std::size_t maxSize) {
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array() || it->size() > maxSize) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const auto& v : *it) {
        // One bad element voids the whole list. Dropping just that element would move the later
        // cards to other slots, and the slot decides who starts.
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<std::int64_t>());
    }
    return out;
}

// Works on a copy, so the caller's slot order survives.
std::vector<std::int64_t> sorted(std::vector<std::int64_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

// Whether the league lets `squad` (23 card ids in slot order) play, from the server's record of
// the league: the answer that refuses it (squad changed, or a starter out), or none.
std::optional<Json> squadGate(const Json& record, const std::vector<std::int64_t>& squad) {
    const bool started = field(record, "wins") + field(record, "loses") > 0;
    // The squad the league began with, as the server stored it.
    const auto locked = storedIntegers(record, "squad", 23);
    // Before the first match any squad will do. Afterwards it must be the same 23 ids in any
    // order: swapping a starter with a substitute passes, replacing one card does not. A record
    // without a readable squad is not held to one.
    if (started && locked && sorted(squad) != *locked) return Json{{"res", queueres::kSquadChanged}};
    const auto states = cardStates(record);
    Json squadMap = Json::object();
    bool blocked = false;
    for (std::size_t slot = 0; slot < squad.size(); ++slot) {
        const auto it = states.find(squad[slot]);
        if (it == states.end()) continue;
        // Covers the bench and lone bookings as well, but the map is sent only when a starter is
        // blocked.
        if (const int code = statusCode(it->second)) squadMap[std::to_string(squad[slot])] = code;
        // Slots 0 to 10 are the starters; an injured or suspended card may sit in a later slot.
        if (slot < 11 && !mayPlay(it->second)) blocked = true;
    }
    if (blocked) return Json{{"res", queueres::kCheckSquad}, {"squadMap", squadMap}};
    return std::nullopt;
}

// One object serves all the league functions of a backend, and the registered closures share its
// ownership. A player's calls run in the order queue, addSquad, finish, with cancel possible while
// he waits. Being a shared_ptr's object lets the opponent timer hold a weak pointer to it.
class Champions : public std::enable_shared_from_this<Champions> {
public:
    Champions(backend::Backend& b, ChampionsServerOptions o)
        : m_backend(b)
        , m_options(std::move(o)) {}

    std::int64_t now() const { return backend::secondsNow(m_options.clock); }

    std::int64_t seed() {
        // A configured source replaces the random one. The value is stored as the match's seed and
        // also numbers the uid of a generated opponent.
        if (m_options.seeds) return m_options.seeds();
        return std::uniform_int_distribution<std::int64_t>(0, 999999)(m_random);
    }

    auto& docs() { return m_backend.documents(); }

    std::string leaguePath(const std::string& uid) const { return "ChampLeague/" + uid; }

    // A player without a record is in league 1 with nothing played; that default is not stored
    // until a caller writes the record.
    Json league(const std::string& uid) {
        auto doc = docs().get(leaguePath(uid));
        if (!doc || !doc->is_object()) return Json{{"leagueId", 1}};
        return *doc;
    }

    // The device's name for a mutating call, when it sends one.
    static std::optional<std::string> readRequestId(backend::PayloadReader& in) {
        return in.maybeText("requestId", {.id = true});
    }
    // Runs a mutating call once per request id: a repeat gets the first answer.
    template <typename F>
    CallResult once(const char* function, const std::optional<std::string>& requestId,
                    const CallerContext& caller, F body) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        // Held from the lookup to the storing of the answer, so two threads using this object with
        // the same request id cannot both run the body.
        std::lock_guard lock(m_lock);
        std::string path;
        if (requestId) {
            // With the uid and the function in the path, the same id from another player or for
            // another call is a different request.
            path = "ChampRequests/" + caller.uid + "/" + function + "/" + *requestId;
            if (const auto kept = docs().get(path); kept && kept->contains("answer"))
                return CallResult::success((*kept)["answer"]);
        }
        CallResult result = body();
        if (!result.ok())
            qCInfo(lc::weekendleague)
                << "league call" << function << "refused:" << result.error().message.c_str();
        // Refusals are not kept, so a refused request may be sent again under its id. An answer
        // such as kMaintenance is a success with a "res" code, so it is kept: a new try needs a
        // new id.
        if (requestId && result.ok()) docs().set(path, Json{{"answer", result.data()}});
        return result;
    }

    // --- the queue --------------------------------------------------------------------------

    CallResult queue(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto requestId = readRequestId(in);
        // An app that sends no version (or no number) is as old as any.
        const auto version = in.integerOr("version", 0);
        const auto squad = in.integers("squad", 23);
        // One pairing at a time on every server and request thread (taken before anything
        // stored is read): two callers never take the same waiting player.
        if (!caller.uid.empty()) m_backend.store().lockKey(kQueueLock);
        return once("queue", requestId, caller, [&] { return queueLocked(in, version, squad, caller.uid); });
    }

    CallResult queueLocked(const backend::PayloadReader& in, std::int64_t version,
                           const std::vector<std::int64_t>& squad, const std::string& uid) {
        if (m_options.maintenance) return CallResult::success(Json{{"res", queueres::kMaintenance}});
        if (m_options.minVersion > 0 && version < m_options.minVersion)
            return CallResult::success(Json{{"res", queueres::kUpgrade}});
        // Payload faults are reported only after the maintenance and version answers, so an old
        // app whose payload no longer fits still learns that it must upgrade.
        if (!in.ok()) return in.refusal();
        if (squad.size() != 23) return refused(errc::invalidArgument, "squad");
        Json record = league(uid);
        // For example 9 wins and 6 losses make 15; the player must finish this league before he
        // can queue again.
        if (field(record, "wins") + field(record, "loses") >= kMaxMatches)
            return CallResult::success(Json{{"res", queueres::kLeagueOver}});
        if (const auto pending = storedFields(record).maybeText("pending")) {
            const auto match = docs().get("CMatch/" + *pending);
            // A pending match blocks the queue only while it is unfinished and younger than
            // pendingMatchSeconds. With a limit of 300, one begun 299 seconds ago still blocks and
            // one begun 300 seconds ago does not. A match without a start time counts from 0 and
            // is therefore long over.
            const bool running = match && !storedFields(*match).flagOr("finished", false) &&
                                 now() - field(*match, "startTime", 0) < m_options.pendingMatchSeconds;
            if (running) return CallResult::success(Json{{"res", queueres::kPreviousMatch}});
            // A match that never got both squads counts for nobody.
            record.erase("pending");
            record.erase("pendingSquad");
            docs().set(leaguePath(uid), record);
        }
        if (auto gate = squadGate(record, squad)) return CallResult::success(*gate);

        // The document is added just to get a fresh id from the store and is removed at once. The
        // id becomes the response key, under which pair later leaves the player's match.
        const std::string key = docs().add("CRespKeys", Json::object()).value_or("");
        if (key.empty()) return refused(errc::internal, "response");
        docs().remove("CRespKeys/" + key);
        const std::int64_t rand = std::uniform_int_distribution<std::int64_t>(1, 999999)(m_random);
        const Json answer{{"res", queueres::kQueued}, {"responseKey", key}, {"rand", rand}};
        const std::int64_t t = now();
        for (const auto& entry : docs().list("ChampQueue")) {
            // A player never meets himself. His own earlier entry is removed once he is paired, or
            // else overwritten below with the new key, which makes the old key useless for cancel.
            if (entry.id == uid) continue;
            const auto otherKey = storedFields(entry.data).maybeText("responseKey");
            const auto otherSquad = storedIntegers(entry.data, "squad", 23);
            // Entries that have waited too long or cannot be read are cleared away as the scan
            // passes them. One that is 120 seconds old is still paired, one of 121 is removed; an
            // entry without "since" counts as new.
            if (t - field(entry.data, "since", t) > kQueueLifetimeSeconds || !otherKey ||
                !backend::isValidId(*otherKey) || !otherSquad || otherSquad->size() != 23) {
                docs().remove(entry.path);
                continue;
            }
            // Both players leave the queue before the match is made, so a later caller cannot pair
            // either of them a second time.
            docs().remove(entry.path);
            docs().remove("ChampQueue/" + uid);
            pair({entry.id, *otherKey, *otherSquad}, {uid, key, squad});
            return CallResult::success(answer);
        }
        // The entry keeps the squad that passed the gates: the match plays that squad and no other.
        docs().set("ChampQueue/" + uid,
                   Json{{"responseKey", key}, {"rand", rand}, {"since", t}, {"squad", squad}});
        // A negative delay turns generated opponents off; 0 still schedules one.
        if (m_options.generatedOpponentAfterMs >= 0) scheduleGeneratedOpponent(uid, key);
        return CallResult::success(answer);
    }

    struct Queued {
        std::string uid, key;
        std::vector<std::int64_t> squad;
    };

    // Side 1 is the player who waited longer. Each player's league record holds the match and the
    // squad queued for it, the only squad the match accepts from that player.
    std::string pair(const Queued& first, const Queued& second) {
        const std::string &uid1 = first.uid, &key1 = first.key, &uid2 = second.uid, &key2 = second.key;
        const auto matchId = docs().add(
            "CMatch",
            Json{{"seed", seed()}, {"startTime", now()}, {"finished", false}, {"players", {uid1, uid2}}});
        if (!matchId) return {};
        for (const auto* queued : {&first, &second}) {
            // A generated opponent has no league, so nothing is pending for it.
            if (queued->uid.rfind(kBotPrefix, 0) == 0) continue;
            Json record = league(queued->uid);
            record["pending"] = *matchId;
            record["pendingSquad"] = queued->squad;
            docs().set(leaguePath(queued->uid), record);
        }
        // Each response lies under its player's own key and tells him his side number and his
        // opponent's uid. addSquadLocked later insists on that same number.
        if (uid1.rfind(kBotPrefix, 0) != 0)
            docs().set("CResp/" + key1,
                       Json{{"matchId", *matchId}, {"num", 1}, {"uid", uid2}, {"players", {uid1}}});
        if (uid2.rfind(kBotPrefix, 0) != 0)
            docs().set("CResp/" + key2,
                       Json{{"matchId", *matchId}, {"num", 2}, {"uid", uid1}, {"players", {uid2}}});
        return *matchId;
    }

    void scheduleGeneratedOpponent(const std::string& uid, const std::string& key) {
        auto* app = QCoreApplication::instance();
        // Without a Qt application no event loop would fire the timer, so the player simply waits
        // for another one.
        if (!app) return;
        const int wait = m_options.generatedOpponentAfterMs;
        // A waiting timer must not keep this object alive, since the object refers to a backend
        // that may be gone by then.
        std::weak_ptr<Champions> weak = shared_from_this();
        // On this thread's loop: a server's request thread owns its backend and its connection.
        QTimer::singleShot(wait, [weak, uid, key] {
            if (auto self = weak.lock()) self->meetGeneratedOpponent(uid, key);
        });
    }

    // One unit of work, in turn with the queue's calls; a store that cannot be reached leaves the
    // player waiting.
    void meetGeneratedOpponent(const std::string& uid, const std::string& key) {
        // This runs from a timer, and Qt does not support exceptions leaving an event handler, so
        // a store failure has to end here.
        try {
            backend::runRetrying(m_backend.store(), [&] {
                m_backend.store().lockKey(kQueueLock);
                meetGeneratedOpponentNow(uid, key);
            });
        } catch (const std::exception& e) {
            qWarning() << "league: no generated opponent for a waiting player:" << e.what();
        }
    }

    void meetGeneratedOpponentNow(const std::string& uid, const std::string& key) {
        std::lock_guard lock(m_lock);
        const auto entry = docs().get("ChampQueue/" + uid);
        // Since the timer was set the player may have been paired, have cancelled or have queued
        // again. Another response key means that the entry belongs to a later call, which has its
        // own timer.
        if (!entry || storedFields(*entry).maybeText("responseKey") != key) return;
        // Tested before the entry is removed, so without catalogues the player stays in the queue
        // for a real opponent.
        if (!m_options.cards || !m_options.formations) return;
        const auto queued = storedIntegers(*entry, "squad", 23);
        docs().remove("ChampQueue/" + uid);
        if (!queued || queued->size() != 23) return;
        const std::string bot = kBotPrefix + std::to_string(seed());
        // The bot waited longer: the player is side 2.
        const std::string matchId = pair({bot, "none", {}}, {uid, key, *queued});
        if (matchId.empty()) return;
        // The draws follow from the match id, so with the same library and catalogue order one id
        // gives one squad.
        std::mt19937_64 random(std::hash<std::string>{}(matchId));
        const auto& formations = m_options.formations->formationMap();
        if (formations.size() == 0) return;
        const auto formation = *formations.find(formations.keys().front());
        squad::SquadBuilder squad(formation, true);
        const auto& all = m_options.cards->cards();
        // A refused card leaves the slot number as it was and another card is drawn for it. The
        // limit of 2000 draws ends the loop when the catalogue cannot fill the remaining slots.
        for (int slot = 0, tries = 0; slot < squad::SquadBuilder::kTotalSlots && tries < 2000 && !all.empty();
             ++tries) {
            const auto& card = all[std::uniform_int_distribution<std::size_t>(0, all.size() - 1)(random)];
            if (card && squad.setCard(slot, *card)) ++slot;
        }
        Json side{{"name1", "Champion " + std::to_string(random() % 1000)},
                  {"badgeId1", online::generatedTeamBadge(squad)},
                  {"kitId1", 0},
                  {"kitCdId1", 0},
                  {"formation1", formation->formationName().toStdString()},
                  {"squad1", squad.cardIds()},
                  {"evolutionBuffer1", Json::array()},
                  {"form1", 0}};
        // Merged into the document that pair made, which keeps its seed, start time and players.
        // With side 1 already there, the player's own squad is the second one and sets off the
        // match in addSquadLocked.
        docs().set("CMatch/" + matchId, side, true);
    }

    CallResult cancel(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto key = in.id("responseKey");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        m_backend.store().lockKey(kQueueLock);
        std::lock_guard lock(m_lock);
        const std::string path = "ChampQueue/" + caller.uid;
        const auto entry = docs().get(path);
        // The key must be that of the waiting entry, so a late cancel of an earlier call leaves a
        // newer entry alone. The answer 0 means that nothing was removed, for instance because the
        // player has already been paired.
        const bool removed = entry && storedFields(*entry).maybeText("responseKey") == key;
        if (removed) docs().remove(path);
        return CallResult::success(Json{{"res", removed ? 1 : 0}});
    }

    // --- the squads and the match -----------------------------------------------------------

    // A side of a match as its player sends it.
    struct SentSide {
        std::string matchId;
        // Whether the payload was still good once the match id had been read. Faults in later
        // fields do not change it, so addSquadLocked can look up the match first and judge the
        // rest afterwards.
        bool named;
        std::int64_t num;
        std::vector<std::int64_t> ids, buffer;
        std::string formation, name;
        std::int64_t badge, kit, kitCd;
    };
    static SentSide readSide(backend::PayloadReader& in) {
        SentSide side;
        side.matchId = in.id("matchId");
        // Must stay right after the match id: ok() speaks for the fields read so far, and reading
        // another one first would mix its faults in.
        side.named = in.ok();
        side.num = in.integerOr("num", 0);
        side.ids = in.integers("squad", 23);
        side.buffer = in.integersOr("evolutionBuffer", {}, kMaxBufferLength);
        side.formation = in.text("formation");
        side.name = in.text("name", {.minLength = 1, .maxLength = kMaxNameLength});
        side.badge = in.integerOr("badgeId", 0);
        side.kit = in.integerOr("kitId", 0);
        side.kitCd = in.integerOr("kitCdId", 0);
        return side;
    }

    CallResult addSquad(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto requestId = readRequestId(in);
        const auto sent = readSide(in);
        return once("squad", requestId, caller, [&] { return addSquadLocked(in, sent, caller.uid); });
    }

    // A squad as the server plays it; id -1 is the caller's pro card as this server rates it, at most once.
    squad::SquadBuilderPtr buildSquad(const std::string& formationName, const std::vector<std::int64_t>& ids,
                                      const std::vector<std::int64_t>& buffer, const cards::CardPtr& proCard,
                                      std::string& fault) const {
        if (!m_options.cards || !m_options.formations) {
            fault = "no catalogue";
            return nullptr;
        }
        const auto formation = m_options.formations->find(QString::fromStdString(formationName));
        if (!formation) {
            fault = "formation";
            return nullptr;
        }
        // Without a pro card the limit is 0, so a single -1 is enough to refuse the squad.
        if (std::count(ids.begin(), ids.end(), online::kProCardId) > (proCard ? 1 : 0)) {
            fault = "squad";
            return nullptr;
        }
        for (const auto cardId : ids)
            if (cardId != online::kProCardId && !m_options.cards->cardLookup(cardId)) {
                fault = "squad";
                return nullptr;
            }
        auto squad = match::SimulationHelper::makeSquadBuilder(formation, ids, proCard, *m_options.cards);
        if (!squad || !squad->isFull()) {
            fault = "squad";
            return nullptr;
        }
        std::vector<std::int32_t> values;
        for (const auto v : buffer) {
            // The payload carries 64-bit numbers and the evolution code takes 32-bit ones. An
            // unchecked cast could turn a number that is too large into a different, valid-looking
            // one.
            if (v < INT32_MIN || v > INT32_MAX) {
                fault = "evolutionBuffer";
                return nullptr;
            }
            values.push_back(std::int32_t(v));
        }
        // No numbers means no evolutions, and such a squad needs no evolution catalogue.
        if (!values.empty()) {
            const online::SquadCatalogues catalogues{m_options.cards, m_options.formations,
                                                     m_options.evolutions};
            if (!m_options.evolutions || !online::applyEvolutionBuffer(catalogues, values, *squad)) {
                fault = "evolutionBuffer";
                return nullptr;
            }
        }
        return squad;
    }

    CallResult addSquadLocked(const backend::PayloadReader& in, const SentSide& sent,
                              const std::string& uid) {
        const auto& ids = sent.ids;
        if (!sent.named) return in.refusal();
        const std::string path = "CMatch/" + sent.matchId;
        const auto match = docs().get(path);
        if (!match) return refused(errc::notFound, "match");
        // Sides count from 1 in the order of "players", and 0 means that the caller is not among
        // them. The number ends the field names: side 2 writes "squad2", "name2" and so on.
        int side = 0;
        const auto players = match->find("players");
        if (players != match->end() && players->is_array())
            for (std::size_t i = 0; i < players->size() && i < 2; ++i)
                if ((*players)[i].is_string() && (*players)[i].get<std::string>() == uid) side = int(i) + 1;
        if (side == 0) return refused(errc::permissionDenied, "not in this match");
        if (sent.num != side) return refused(errc::invalidArgument, "num");
        const std::string n = std::to_string(side);
        // A side is set once. A repeat with the same request id does not get this far, as once
        // answers it from the kept result.
        if (match->contains("squad" + n)) return refused(errc::failedPrecondition, "side already sent");
        if (!in.ok()) return in.refusal();
        if (ids.size() != 23) return refused(errc::invalidArgument, "squad");
        const Json record = league(uid);
        if (field(record, "wins") + field(record, "loses") >= kMaxMatches) {
            // The reason also goes into the match document under this side's number, where it
            // stands beside whatever the other side has stored.
            docs().set(path, Json{{"res" + n, queueres::kLeagueOver}}, true);
            return CallResult::success(Json{{"res", queueres::kLeagueOver}});
        }
        // Only the squad queued for this match plays, and only while the league still lets it: a
        // device cannot swap in other cards, a suspended starter or another league's squad here.
        if (storedFields(record).maybeText("pending") != sent.matchId)
            return refused(errc::failedPrecondition, "not the pending match");
        // Compared without sorting, so the slots must also be those of the queue call. An absent
        // or unreadable pendingSquad differs from any list and is refused too.
        if (storedIntegers(record, "pendingSquad", 23) != ids || squadGate(record, ids))
            return refused(errc::failedPrecondition, "squad: not the squad queued for this match");
        // The pro card plays as this server rates it, whatever the sender's device holds.
        std::optional<Json> pro;
        if (std::find(ids.begin(), ids.end(), online::kProCardId) != ids.end()) {
            pro = m_options.proEntry ? m_options.proEntry(uid) : std::nullopt;
            if (!pro) return refused(errc::invalidArgument, "squad: no pro player");
        }
        std::string fault;
        // Built only to check it, and the result is dropped. playMatch builds the squad again from
        // the stored fields, so anything that shapes it must be stored below.
        if (!buildSquad(sent.formation, ids, sent.buffer,
                        pro ? online::proCardOfEntry(m_options.proCard, *pro) : nullptr, fault))
            return refused(errc::invalidArgument, fault);
        // The form comes from the server's record and not from the sender. The name, badge and kit
        // are taken as sent.
        Json part{{"name" + n, sent.name},
                  {"badgeId" + n, sent.badge},
                  {"kitId" + n, sent.kit},
                  {"kitCdId" + n, sent.kitCd},
                  {"formation" + n, sent.formation},
                  {"squad" + n, ids},
                  {"evolutionBuffer" + n, sent.buffer},
                  {"form" + n, field(record, "form")}};
        // Stored with the side, so the match uses this rating even if the player's entry changes
        // before the opponent's squad arrives.
        if (pro) part["pro" + n] = online::proEntryFields(*pro, champProKeys());
        docs().set(path, part, true);
        const auto both = docs().get(path);
        // The document was read back after the merge, so whichever side comes second sees both
        // squads and starts the match. The "finished" test keeps a settled match from being played
        // again.
        if (both && both->contains("squad1") && both->contains("squad2") &&
            !storedFields(*both).flagOr("finished", false))
            playMatch(path, *both);
        return CallResult::success(Json{{"res", 0}});
    }

    struct Side {
        std::string uid;
        squad::SquadBuilderPtr squad;
        std::string name;
    };

    // Builds both sides from the match document, simulates the match and settles it. Both squads
    // are built before any league record changes, so a side that cannot play leaves the totals and
    // card statuses as they were. The match document gets the result last, after both players'
    // records.
    void playMatch(const std::string& path, const Json& doc) {
        std::array<Side, 2> sides;
        const Json* players = storedFields(doc).maybeList("players");
        for (int s = 0; s < 2; ++s) {
            const std::string n = std::to_string(s + 1);
            std::string fault;
            // A side the record names no player for, or whose squad it holds in another form, cannot
            // play: it is answered as a squad that cannot be built.
            const auto uid = players && players->size() > std::size_t(s) && (*players)[s].is_string()
                                 ? (*players)[s].get<std::string>()
                                 : std::string();
            if (uid.empty()) {
                docs().set(path, Json{{"res" + n, 1}}, true);
                return;
            }
            sides[s].uid = uid;
            sides[s].name = storedFields(doc).textOr(("name" + n).c_str(), "");
            // The side's pro card from the rating stored beside its squad when the squad came in.
            const auto pro = doc.find("pro" + n);
            const auto proCard =
                pro != doc.end()
                    ? online::proCardOfEntry(m_options.proCard, online::proEntryFrom(*pro, champProKeys()))
                    : nullptr;
            sides[s].squad = buildSquad(
                storedFields(doc).textOr(("formation" + n).c_str(), ""),
                storedIntegers(doc, ("squad" + n).c_str(), 23).value_or(std::vector<std::int64_t>{}),
                storedFields(doc).integersOr(("evolutionBuffer" + n).c_str(), {}, kMaxBufferLength), proCard,
                fault);
            if (!sides[s].squad) {
                docs().set(path, Json{{"res" + n, 1}}, true);
                return;
            }
        }
        Json result = Json::array();
        for (const auto& minute : simulateChampionsMatch(
                 sides[0].squad, sides[1].squad, field(doc, "seed"), QString::fromStdString(sides[0].name),
                 QString::fromStdString(sides[1].name), QString::fromStdString(sides[0].uid),
                 QString::fromStdString(sides[1].uid), *m_options.cards))
            result.push_back(toJson(minute));
        // Events of type 0 are the goals; index 0 belongs to side 1. An event without a type reads
        // as -1 and is not counted.
        int goals[2] = {0, 0};
        for (const auto& e : result)
            if (field(e, "type", -1) == 0) ++goals[e.value("forFirstTeam", false) ? 0 : 1];
        Json update{{"finished", true}, {"result", result}};
        // Taken once for both sides, so a match settled around the change of day counts on the
        // same day for both players.
        const std::int64_t day = championsDayNumber(now());
        for (int s = 0; s < 2; ++s) {
            const std::string n = std::to_string(s + 1);
            // The league counts only wins and losses: with equal goals, say 1 and 1, both sides
            // get a loss.
            const bool won = goals[s] > goals[1 - s];
            Json record =
                sides[s].uid.rfind(kBotPrefix, 0) == 0 ? Json{{"leagueId", 0}} : league(sides[s].uid);
            record["wins"] = field(record, "wins") + (won ? 1 : 0);
            record["loses"] = field(record, "loses") + (won ? 0 : 1);
            record["scored"] = field(record, "scored") + goals[s];
            // At 3 to 1 the winner's difference grows by 2 and the loser's shrinks by 2.
            record["diff"] = field(record, "diff") + goals[s] - goals[1 - s];
            record["form"] = match::SimulationHelper::appendFormResult(field(record, "form"), won ? 3 : 1);
            // The first match fixes the league's squad. It is stored sorted because squadGate
            // compares a sorted list with it.
            if (!record.contains("squad")) record["squad"] = sorted(sides[s].squad->cardIds());
            record["cards"] = cardStatesJson(ageCards(cardStates(record), *sides[s].squad, result, s == 0));
            // Without these two fields the player is free to queue again.
            record.erase("pending");
            record.erase("pendingSquad");
            for (const char* key : {"wins", "loses", "scored", "diff"})
                update[std::string(key) + n] = record[key];
            update["newForm" + n] = record["form"];
            // A generated side has its totals in the match document like any other, but the
            // temporary record they came from is dropped here.
            if (sides[s].uid.rfind(kBotPrefix, 0) == 0) continue;
            docs().set(leaguePath(sides[s].uid), record);
            addToDay(day, sides[s].uid, doc, n, won, goals[s], goals[1 - s]);
            trade::countTraderTask(docs(), sides[s].uid, trade::TradeLevelTaskType::CHAMP, now());
        }
        // The finished flag and the result go out in one merge, so a reader who sees the flag also
        // finds the events and the new totals.
        docs().set(path, update, true);
    }

    // The server's twin of the device's card statuses, keyed by card id.
    static std::map<std::int64_t, CardState> ageCards(std::map<std::int64_t, CardState> states,
                                                      const squad::SquadBuilder& squad, const Json& result,
                                                      bool first) {
        std::map<std::int64_t, int> yellows, injuries;
        std::set<std::int64_t> reds;
        for (const auto& e : result) {
            // The same card id may be in both squads, so events of the other side must not touch
            // this one.
            if (e.value("forFirstTeam", false) != first) continue;
            const std::int64_t type = field(e, "type", -1);
            const std::int64_t cardId = field(e, "cardId");
            if (type == 1) ++yellows[cardId];
            if (type == 2) reds.insert(cardId);
            // Above 3 the type itself holds the length of the injury: 4 is one match out and 6 is
            // three. If a card is injured twice, the later event counts.
            if (type > 3) injuries[cardId] = int(type - 3);
        }
        // The whole squad is aged, bench included, so a suspended card serves its match there.
        // Cards without a state start at zero.
        for (const auto cardId : squad.cardIds()) {
            if (cardId == 0) continue;
            auto& s = states[cardId];
            const int booked = yellows.count(cardId) ? yellows[cardId] : 0;
            // Two bookings in one match make a red card and are not added to the running yellows.
            s.red = (reds.count(cardId) || booked >= 2) ? 1 : 0;
            // A card with 1 yellow that is booked reaches 2 and may not start next time; after
            // that match 2 % 2 brings it back to 0. A lone yellow stays through matches without a
            // booking.
            s.yellows = booked == 1 ? s.yellows + 1 : s.yellows % 2;
            const auto injured = injuries.find(cardId);
            // A new injury replaces what was left of the old one. Here the count stops at 0, while
            // the device's row may fall below it; both mean fit.
            s.injury = injured != injuries.end() ? injured->second : std::max<std::int64_t>(s.injury - 1, 0);
        }
        return states;
    }

    void addToDay(std::int64_t day, const std::string& uid, const Json& doc, const std::string& n, bool won,
                  int scored, int lost) {
        addMatchToDay(m_backend, day, uid, storedFields(doc).textOr(("name" + n).c_str(), ""),
                      field(doc, ("badgeId" + n).c_str()), won, scored, lost);
    }

    // --- finishing and the tables -----------------------------------------------------------

    CallResult finish(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto requestId = readRequestId(in);
        return once("finish", requestId, caller, [&] {
            Json record = league(caller.uid);
            const std::int64_t played = field(record, "wins") + field(record, "loses");
            // With nothing played since the last finish the earlier answer is given again. A retry
            // without a request id therefore neither skips a league number nor loses its totals.
            if (played == 0 && record.contains("lastFinish"))
                return CallResult::success(record["lastFinish"]);
            const Json answer{{"wins", field(record, "wins")},
                              {"loses", field(record, "loses")},
                              {"leagueId", field(record, "leagueId", 1)}};
            // A waiting entry holds a squad that was checked against the league now ending.
            docs().remove("ChampQueue/" + caller.uid);
            // The whole record is replaced, so totals, form, squad, card statuses and any pending
            // match go with the old league. Finishing league 4 leaves number 5 and the answer that
            // names 4.
            docs().set(leaguePath(caller.uid),
                       Json{{"leagueId", field(record, "leagueId", 1) + 1}, {"lastFinish", answer}});
            return CallResult::success(answer);
        });
    }

    CallResult top100(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto today = in.flag("today");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        // A read of what was committed: the league's other calls go on meanwhile.
        const std::int64_t day = championsDayNumber(now()) - (today ? 0 : 1);
        // The day's first hundred from the table's index; the caller's place is his row's among
        // them (a place is only ever paid within the hundred: 0 past it).
        Json ranks = Json::array();
        std::int64_t rank = 0;
        for (const auto& ranked : ChampionsDayRanks(m_backend.store()).best(day, kTopCount)) {
            const auto& r = ranked.row;
            ranks.push_back(Json{{"name", storedFields(r).textOr("name", "")},
                                 {"badgeId", field(r, "badgeId")},
                                 {"wins", field(r, "wins")},
                                 {"loses", field(r, "loses")},
                                 {"scored", field(r, "scored")},
                                 {"diff", field(r, "diff")},
                                 {"orderNum", ranked.orderNum}});
            // The size is read after the row was added, so the first row gives place 1.
            if (ranked.uid == caller.uid) rank = std::int64_t(ranks.size());
        }
        return CallResult::success(Json{{"day", day}, {"rank", rank}, {"ranks", ranks}});
    }

private:
    // Held by reference: the backend must outlive this object, which the registered functions keep
    // alive.
    backend::Backend& m_backend;
    ChampionsServerOptions m_options;
    std::recursive_mutex m_lock;
    std::mt19937_64 m_random{std::random_device{}()};
};
} // namespace

// A league day begins at 17:00 UTC when the clock counts Unix seconds: 61200 is the first second
// of day 0, and 61199 still belongs to day -1.
std::int64_t championsDayNumber(std::int64_t secondsSinceEpoch) {
    const std::int64_t shifted = secondsSinceEpoch - 17 * 3600;
    // Integer division rounds toward zero, so negative values are moved down first: -1 becomes
    // -86400 / 86400, which is -1. Plain division would give 0 and make day 0 twice as long.
    return shifted >= 0 ? shifted / 86400 : (shifted - 86399) / 86400;
}

void registerChampionsFunctions(backend::Backend& backend, ChampionsServerOptions options) {
    auto champions = std::make_shared<Champions>(backend, std::move(options));
    // The day table is made before the functions are registered, because playMatch writes to it
    // and top100 reads from it.
    ChampionsDayRanks::install(backend, championsDayNumber(champions->now()));
    auto& f = backend.functions();
    f.add("addToQueueChampions",
          [champions](const Json& p, const CallerContext& c) { return champions->queue(p, c); });
    f.add("cancelAddToQueueChampions",
          [champions](const Json& p, const CallerContext& c) { return champions->cancel(p, c); });
    f.add("addFutChampSquad",
          [champions](const Json& p, const CallerContext& c) { return champions->addSquad(p, c); });
    f.add("finishChampions",
          [champions](const Json& p, const CallerContext& c) { return champions->finish(p, c); });
    f.add("champGetTop100",
          [champions](const Json& p, const CallerContext& c) { return champions->top100(p, c); });
    auto& rules = backend.rules();
    // The players read their own response and match; a response is removed by its reader.
    rules.add({"CResp/*", backend::Access::Server, backend::Access::Server, backend::Access::Paired,
               backend::Access::Paired});
    rules.add({"CMatch/*", backend::Access::Server, backend::Access::Server, backend::Access::Server,
               backend::Access::Paired});
}

} // namespace zorv::weekendleague
