#include "online/onlinefunctions.h"
#include "backend/payloadreader.h"
#include "backend/serverclock.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/optionreader.h"

#include "cards/carddao.h"
#include "online/onlinelog.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <random>
#include <stdexcept>
#include <tuple>

namespace zorv::online {
namespace {
using backend::Access;
using backend::CallerContext;
using backend::CallResult;
using backend::Json;
namespace errc = backend::errc;

struct QueueKind {
    const char* queueFunction;
    const char* cancelFunction;
    const char* responses;
    const char* matches;
    const char* queue;
};
constexpr QueueKind kFriendly{"addToQueueFriendly", "cancelAddToQueueFriendly", "FResp", "FMatch",
                              "friendly"};
constexpr QueueKind kDraft{"addToQueryDraft", "cancelAddToQueryDraft", "DResp", "DMatch", "draft"};

constexpr std::size_t kMaxNameLength = 64;
constexpr std::int64_t kQueueLifetimeSeconds = 120;
// Waiting players read at a time when a caller looks for one to pair with.
constexpr std::size_t kQueuePage = 8;
// How long an unread pairing answer keeps its response key bound: a device reads its answer
// within moments of its writing, or after a reconnect during the search; one left longer was left
// for good.
constexpr std::int64_t kKeyLifetimeSeconds = 600;
// Response keys one player holds per queue kind at most: the one he waits on, those his waiting
// invitations name and his answers not yet read. A device that never removes its answers would
// otherwise make every later search read and rewrite a list that only grows.
constexpr std::size_t kMaxHeldKeys = 6;
// How long a queue call waits for its player's lock: its holder is the same player's other call
// (one more at most on this server; see PlayerCallGate), done within milliseconds. A longer wait
// is a flood or a stuck holder, and would hold the request thread from everyone else on it; the
// call answers "unavailable" instead.
constexpr int kPlayerTurnWaitMs = 25;
const std::string kAlphabet = "BCDFGHKLMNPQRSTVWX2345679";

// The server's own records are read loosely: a field held as something else reads as absent,
// which each reader answers as it answers the field's absence.
backend::PayloadReader storedFields(const Json& record) {
    return backend::PayloadReader(record, {.wrongTypeIsAbsent = true});
}

std::int64_t integer(const Json& fields, const char* key, std::int64_t fallback = 0) {
    return storedFields(fields).integerOr(key, fallback);
}

std::string upper(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

bool isCodeForm(const std::string& code) {
    if (code.size() != 6) return false;
    for (const char c : code)
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

CallResult refused(const std::string& code, const std::string& message) {
    return CallResult::failure(code, message);
}

class Online : public QueueHousekeeping, public std::enable_shared_from_this<Online> {
public:
    Online(backend::Backend& b, OnlineServerOptions o)
        : m_backend(b)
        , m_options(std::move(o)) {}

    std::int64_t clock() const { return backend::secondsNow(m_options.clock); }

    std::int64_t seed() {
        if (m_options.seeds) return m_options.seeds();
        std::lock_guard lock(m_randomLock);
        return std::uniform_int_distribution<std::int64_t>(0, 999999)(m_random);
    }

    std::string freshCode() {
        std::lock_guard lock(m_randomLock);
        std::string code = "S";
        std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
        for (int i = 0; i < 5; ++i)
            code += kAlphabet[pick(m_random)];
        return code;
    }

    // A response key belongs to the first caller who names it. The server writes that caller's
    // pairing answers under it, so another player naming the same key would overwrite them. The
    // binding lasts while the key can still be answered: it goes when its queue entry leaves
    // unpaired, and otherwise when the same player binds another key and this one is no longer
    // named by his queue entry or an invitation of his, and its answer was read (the device removes
    // it) or is older than any search. Past kMaxHeldKeys the oldest go as well, with their answers
    // and invitations, so a player holds a few keys at most however many answers he leaves.
    // `invitation`: the invitation the key is bound for, which keeps it while the invitation waits.
    // `waiting`: the caller's queue entry when the caller read it already under his queue lock
    // (nothing but his own calls writes it, so it can only have gone since); null reads it here.
    bool holdsKey(const QueueKind& kind, const std::string& key, const std::string& uid,
                  const std::string& invitation = {}, const std::optional<Json>* waiting = nullptr) {
        auto& docs = m_backend.documents();
        const std::string path = keyPath(kind, key);
        // Two callers naming one key at once: the second reads the first's binding.
        m_backend.store().lockKey(std::string("online:key:") + kind.responses + ":" + key);
        const auto held = docs.get(path);
        if (held && storedFields(*held).maybeText("uid") != uid) return false;
        if (held && invitation.empty()) return true;
        const std::int64_t now = clock();
        if (!held) docs.set(path, Json{{"uid", uid}, {"since", now}});
        const std::string heldPath = std::string(kind.responses) + "Held/" + uid;
        const auto heldList = docs.get(heldPath);
        const Json* heldKeys = heldList ? storedFields(*heldList).maybeObject("keys") : nullptr;
        Json keys = heldKeys ? *heldKeys : Json::object();
        if (!held) releaseUnanswerable(kind, uid, key, keys, now, waiting);
        if (!keys[key].is_object()) keys[key] = Json{{"since", now}, {"n", nextNumber(keys)}};
        Json& entry = keys[key];
        if (!invitation.empty()) entry["invitation"] = invitation;
        docs.set(heldPath, Json{{"keys", keys}});
        return true;
    }

    // Keys bound within one second are told apart by the order of their binding.
    static std::int64_t nextNumber(const Json& keys) {
        std::int64_t last = 0;
        for (const auto& entry : keys)
            if (entry.is_object()) last = std::max(last, integer(entry, "n"));
        return last + 1;
    }

    static std::string keyPath(const QueueKind& kind, const std::string& key) {
        return std::string(kind.responses) + "Keys/" + key;
    }

    // Lets go of the player's other keys (`keys`, his list) that nothing can answer any more, and
    // of the oldest past the most he may hold with `except`.
    void releaseUnanswerable(const QueueKind& kind, const std::string& uid, const std::string& except,
                             Json& keys, std::int64_t now, const std::optional<Json>* known = nullptr) {
        auto& docs = m_backend.documents();
        const auto waiting = known ? *known : docs.get(waitingPath(kind, uid));
        const auto waitingKey = waiting ? storedFields(*waiting).maybeText("responseKey") : std::nullopt;
        releaseOldest(kind, uid, keys, except, waitingKey, now);
        for (auto it = keys.begin(); it != keys.end();) {
            const std::string& key = it.key();
            if (key == except) {
                ++it;
                continue;
            }
            const auto binding = backend::isValidId(key) ? docs.get(keyPath(kind, key)) : std::nullopt;
            if (!binding || storedFields(*binding).maybeText("uid") != uid) {
                it = keys.erase(it);
                continue;
            }
            bool answerable = waitingKey == key;
            if (!answerable && it->is_object()) {
                const auto invitation = storedFields(*it).maybeText("invitation");
                if (invitation && backend::DocumentStore::isDocumentPath(*invitation)) {
                    const auto doc = docs.get(*invitation);
                    answerable = doc && storedFields(*doc).maybeText("responseKey") == key;
                }
            }
            // An answer is read within moments of its writing; one left longer than any search
            // lasts was left for good, and its key with it.
            const std::int64_t since = it->is_object() ? integer(*it, "since", now) : now;
            if (!answerable && now - since <= kKeyLifetimeSeconds)
                answerable = docs.get(std::string(kind.responses) + "/" + key).has_value();
            if (answerable) {
                ++it;
                continue;
            }
            // An answer left past the lifetime goes with its key: nobody reads it any more.
            if (now - since > kKeyLifetimeSeconds) docs.remove(std::string(kind.responses) + "/" + key);
            docs.remove(keyPath(kind, key));
            it = keys.erase(it);
        }
    }

    // Keeps the list within kMaxHeldKeys once `except` joins it: the key he waits on stays, and of
    // the others the newest. Each key let go takes what it alone served: its answer, read or not,
    // and his invitation that still names it (withdrawn, as when he cancels it).
    void releaseOldest(const QueueKind& kind, const std::string& uid, Json& keys, const std::string& except,
                       const std::optional<std::string>& waitingKey, std::int64_t now) {
        const std::size_t kept = keys.contains(except) ? kMaxHeldKeys : kMaxHeldKeys - 1;
        if (keys.size() <= kept) return;
        std::vector<std::tuple<std::int64_t, std::int64_t, std::string>> others;
        for (auto it = keys.begin(); it != keys.end(); ++it)
            if (it.key() != except && it.key() != waitingKey) {
                const bool noted = it->is_object();
                others.emplace_back(noted ? integer(*it, "since", now) : now, noted ? integer(*it, "n") : 0,
                                    it.key());
            }
        std::sort(others.begin(), others.end());
        auto& docs = m_backend.documents();
        for (std::size_t i = 0; i < others.size() && keys.size() > kept; ++i) {
            const std::string& key = std::get<2>(others[i]);
            const Json noted = keys[key];
            keys.erase(key);
            if (!backend::isValidId(key)) continue;
            const auto binding = docs.get(keyPath(kind, key));
            // Let go already, and maybe someone else's since: what is under it is not his.
            if (!binding || storedFields(*binding).maybeText("uid") != uid) continue;
            docs.remove(keyPath(kind, key));
            docs.remove(std::string(kind.responses) + "/" + key);
            const auto invitation =
                noted.is_object() ? storedFields(noted).maybeText("invitation") : std::nullopt;
            if (invitation && backend::DocumentStore::isDocumentPath(*invitation)) {
                const auto doc = docs.get(*invitation);
                if (doc && storedFields(*doc).maybeText("responseKey") == key &&
                    storedFields(*doc).maybeText("uid") == uid)
                    docs.remove(*invitation);
            }
        }
    }

    // The answer `base` with "res" -1 and the server's pro-player record when the call carried
    // avatar words that differ from it: the device then takes the server's record as its own.
    Json withServersProPlayer(Json base, const ProPlayerWords& sent, const std::string& uid) {
        const auto record =
            sent.any() && m_options.proRecord ? m_options.proRecord(m_backend, uid) : std::nullopt;
        if (!record || !record->is_object() || sent == ProPlayerWords::of(*record)) return base;
        base.update(*record);
        base["res"] = -1;
        return base;
    }

    CallResult queue(const QueueKind& kind, const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        // An app that sends no version (or no number) is as old as any.
        const auto version = in.integerOr("version", 0);
        const auto key = in.id("responseKey");
        const auto draw = in.integerOr("rand", 0);
        const auto rating = in.integerOr("ovr", 0);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (m_options.maintenance) return CallResult::success(Json{{"res", res::kMaintenance}});
        if (m_options.minVersion > 0 && version < m_options.minVersion)
            return CallResult::success(Json{{"res", res::kUpgrade}});
        if (!in.ok()) return in.refusal();
        // No turn for every caller. The unit reads afresh at each statement and orders itself by
        // locks: the caller's own (his calls one at a time) and each waiting player's, tried
        // without waiting, so a pairing passes over one another caller is taking.
        auto& store = m_backend.store();
        store.orderByLocks();
        store.lockKey(playerLock(kind, caller.uid), kPlayerTurnWaitMs);
        // Read once for the key's bookkeeping and for the check below: under his lock only a
        // pairing can change it, by taking it away.
        const auto waiting = m_backend.documents().get(waitingPath(kind, caller.uid));
        if (!holdsKey(kind, key, caller.uid, {}, &waiting))
            return refused(errc::permissionDenied, "responseKey");
        // Searching again while still waiting: the old entry is his to replace only once no
        // pairing is taking it. (Held to the end of the unit; the next caller deciding to wait may
        // then pass over the new entry, so a first entry is never locked by its own caller.)
        if (waiting) store.lockKey(waitingLock(kind, caller.uid));
        const std::int64_t now = clock();
        // Nobody free: the caller waits. Two who decide so at the same instant, each before the
        // other's entry is committed, both wait; pairLeftovers pairs them a moment later. A turn
        // for deciding to wait would cost every caller who finds nobody (most of them) a wait on
        // one lock that every server shares.
        if (pairWithWaiting(kind, key, caller.uid, now)) return CallResult::success(Json{{"res", res::kOk}});
        m_backend.documents().set(
            waitingPath(kind, caller.uid),
            Json{{"responseKey", key}, {"rand", draw}, {"ovr", rating}, {"since", now}});
        if (&kind == &kFriendly && m_options.generatedOpponentAfterMs >= 0)
            scheduleGeneratedOpponent(caller.uid, key);
        return CallResult::success(Json{{"res", res::kOk}});
    }

    // An entry its player cancelled while a pairing held it (see cancel).
    static bool cancelled(const Json& entry) { return entry.contains("cancelled"); }

    static std::string waitingPath(const QueueKind& kind, const std::string& uid) {
        return std::string("OnlineQueue/") + kind.queue + "/entries/" + uid;
    }

    // Pairs the caller with the longest waiting player nobody else is taking; false when there is
    // none. Players whose game went away while waiting leave the queue on the way.
    bool pairWithWaiting(const QueueKind& kind, const std::string& key, const std::string& uid,
                         std::int64_t now) {
        auto& docs = m_backend.documents();
        const std::string entries = std::string("OnlineQueue/") + kind.queue + "/entries";
        // A page at a time, oldest first: the first waiting player free to take is nearly always
        // on the first page, and a long queue is not read whole for him.
        std::optional<backend::StoredDocument> after;
        for (;;) {
            const auto listed = docs.page(entries, after ? &*after : nullptr, kQueuePage);
            for (const auto& waiting : listed) {
                if (waiting.id == uid || !m_backend.store().tryLockKey(waitingLock(kind, waiting.id)))
                    continue;
                // Read again under its lock: a pairing or a cancel that held it may have ended since.
                const auto entry = docs.get(waiting.path);
                if (!entry) continue;
                const auto otherKey = storedFields(*entry).maybeText("responseKey");
                const bool keyed = otherKey && backend::isValidId(*otherKey);
                if (!keyed || cancelled(*entry) ||
                    now - integer(*entry, "since", now) > kQueueLifetimeSeconds) {
                    docs.remove(waiting.path);
                    if (keyed) releaseKey(kind, *otherKey, waiting.id);
                    continue;
                }
                pair(kind, {waiting.id, *otherKey}, {uid, key});
                return true;
            }
            if (listed.size() < kQueuePage) return false;
            after = listed.back();
        }
    }

    struct Waiting {
        std::string uid;
        std::string key;
    };

    // A match of the two: `older` waited longer and is side 1. Both leave the queue.
    void pair(const QueueKind& kind, const Waiting& older, const Waiting& newer) {
        auto& docs = m_backend.documents();
        const auto matchId =
            docs.add(kind.matches, Json{{"seed", seed()}, {"players", {older.uid, newer.uid}}});
        if (!matchId) throw std::runtime_error("no match document");
        docs.set(std::string(kind.responses) + "/" + older.key,
                 Json{{"matchId", *matchId}, {"num", 1}, {"uid", newer.uid}, {"players", {older.uid}}});
        docs.set(std::string(kind.responses) + "/" + newer.key,
                 Json{{"matchId", *matchId}, {"num", 2}, {"uid", older.uid}, {"players", {newer.uid}}});
        docs.remove(waitingPath(kind, older.uid));
        docs.remove(waitingPath(kind, newer.uid));
    }

    // Pairs, oldest first, the players left waiting side by side whom no call is taking, in a unit
    // ordered by locks like the queue's own calls.
    void pairLeftovers() override {
        auto& store = m_backend.store();
        auto& docs = m_backend.documents();
        const std::int64_t now = clock();
        for (const QueueKind* kind : {&kFriendly, &kDraft}) {
            std::vector<std::pair<std::int64_t, Waiting>> free;
            for (const auto& listed : docs.list(std::string("OnlineQueue/") + kind->queue + "/entries")) {
                if (!store.tryLockKey(waitingLock(*kind, listed.id))) continue;
                const auto entry = docs.get(listed.path);
                if (!entry) continue;
                const auto key = storedFields(*entry).maybeText("responseKey");
                const std::int64_t since = integer(*entry, "since", now);
                // Expired or broken entries are the next caller's to clear, as he passes them; a
                // cancelled one goes now, as its cancel would have taken it.
                if (!key || !backend::isValidId(*key) || now - since > kQueueLifetimeSeconds) continue;
                if (cancelled(*entry)) {
                    docs.remove(listed.path);
                    releaseKey(*kind, *key, listed.id);
                    continue;
                }
                free.push_back({since, {listed.id, *key}});
            }
            std::stable_sort(free.begin(), free.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i + 1 < free.size(); i += 2)
                pair(*kind, free[i].second, free[i + 1].second);
        }
    }

    void scheduleGeneratedOpponent(const std::string& uid, const std::string& key) {
        auto* app = QCoreApplication::instance();
        if (!app) return;
        const int wait = m_options.generatedOpponentAfterMs;
        std::weak_ptr<Online> weak = shared_from_this();
        // The timer belongs to the application's thread, whichever thread answered the call.
        QMetaObject::invokeMethod(
            app,
            [weak, uid, key, wait, app] {
                QTimer::singleShot(wait, app, [weak, uid, key] {
                    if (auto self = weak.lock()) self->meetGeneratedOpponent(uid, key);
                });
            },
            Qt::QueuedConnection);
    }

    // Eleven catalogue cards for the formation's positions, each near `rating` where the catalogue
    // has one; nothing when the catalogue cannot fill the eleven.
    struct GeneratedTeam {
        QByteArray squad;
        std::int64_t badge = 0;
    };
    std::optional<GeneratedTeam> generatedSquad(std::int64_t rating, std::mt19937_64& random) const {
        const auto* cards = dynamic_cast<const cards::CardDao*>(m_options.catalogues.cards);
        const auto* formations = m_options.catalogues.formations;
        if (!cards || !formations || cards->cards().empty()) return std::nullopt;
        const auto formation = formations->find(QStringLiteral("4-4-2"));
        if (!formation) return std::nullopt;
        squad::SquadBuilder squad(formation, false);
        const auto& all = cards->cards();
        for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot) {
            const QString& position = formation->positionName(slot);
            for (const std::int64_t spread : {3, 8, 99}) {
                std::vector<cards::CardPtr> fits;
                for (const auto& card : all)
                    if (card && card->id > 0 && card->position == position &&
                        std::abs(card->overall - rating) <= spread)
                        fits.push_back(card);
                std::shuffle(fits.begin(), fits.end(), random);
                for (const auto& card : fits)
                    if (squad.setCard(slot, *card)) break;
                if (squad.hasCardAt(slot)) break;
            }
            if (!squad.hasCardAt(slot)) return std::nullopt;
        }
        const auto bytes = encodeFriendlySquad(squad, {});
        if (!bytes) return std::nullopt;
        return GeneratedTeam{*bytes, generatedTeamBadge(squad)};
    }

    // The waiting player is paired with an opponent made here, who "waited longer" (side 1) and
    // whose part is in the match already; the player's device plays it like any other friendly.
    void meetGeneratedOpponent(const std::string& uid, const std::string& key) {
        auto& docs = m_backend.documents();
        const std::string path = std::string("OnlineQueue/") + kFriendly.queue + "/entries/" + uid;
        const auto entry = docs.get(path);
        if (!entry || storedFields(*entry).maybeText("responseKey") != key) return;
        const std::int64_t matchSeed = seed();
        std::mt19937_64 random(static_cast<std::uint64_t>(matchSeed) * 7919u + std::hash<std::string>{}(uid));
        const std::int64_t rating = std::clamp<std::int64_t>(integer(*entry, "ovr", 60), 40, 99);
        const auto team = generatedSquad(rating, random);
        if (!team) {
            qCInfo(lc::online) << "no generated opponent: the catalogue fills no squad";
            return;
        }
        docs.remove(path);
        const std::string bot = "bot-" + std::to_string(random() % 1000000);
        const auto matchId =
            docs.add(kFriendly.matches,
                     Json{{"seed", matchSeed},
                          {"players", {bot, uid}},
                          {"nam1", "Rival " + std::to_string(100 + random() % 900)},
                          {"badge1", team->badge},
                          {"kit1", 0},
                          {"kitCd1", 0},
                          {"squad1", backend::bytesValue(std::string(team->squad.constData(),
                                                                     std::size_t(team->squad.size())))}});
        if (!matchId) return;
        docs.set(std::string(kFriendly.responses) + "/" + key,
                 Json{{"matchId", *matchId}, {"num", 2}, {"uid", bot}, {"players", {uid}}});
    }

    CallResult cancel(const QueueKind& kind, const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto key = in.id("responseKey");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        auto& store = m_backend.store();
        store.orderByLocks();
        store.lockKey(playerLock(kind, caller.uid), kPlayerTurnWaitMs);
        auto& docs = m_backend.documents();
        const std::string path = waitingPath(kind, caller.uid);
        // A pairing taking this entry (a caller's, or the shared sweep's over the whole queue)
        // holds its lock to the end of its unit. The cancel does not wait for it: it marks the
        // entry, and whoever takes it next drops it instead of pairing it. The holder read it
        // before the mark, so it either pairs it (the player is paired and told, as when the
        // pairing came first) or leaves it, marked, for no one to pair.
        if (!store.tryLockKey(waitingLock(kind, caller.uid))) {
            auto entry = docs.get(path);
            if (entry && storedFields(*entry).maybeText("responseKey") == key) {
                (*entry)["cancelled"] = true;
                docs.set(path, *entry);
            }
            return CallResult::success(Json{{"res", res::kOk}, {"removed", false}});
        }
        const auto entry = docs.get(path);
        const bool removed = entry && storedFields(*entry).maybeText("responseKey") == key;
        if (removed) {
            docs.remove(path);
            releaseKey(kind, key, caller.uid);
        }
        return CallResult::success(Json{{"res", res::kOk}, {"removed", removed}});
    }

    // The lock of deciding to wait in the queue.

    // The lock of one player's queue calls.
    static std::string playerLock(const QueueKind& kind, const std::string& uid) {
        return std::string("online:") + kind.queue + ":player:" + uid;
    }

    // The lock under which one waiting player is taken or dropped.
    static std::string waitingLock(const QueueKind& kind, const std::string& uid) {
        return std::string("online:") + kind.queue + ":" + uid;
    }

    // A key whose queue entry left unanswered: no pairing can answer it now, so its binding goes,
    // unless an invitation of its holder still names it. His list of keys drops it when he next
    // binds one.
    void releaseKey(const QueueKind& kind, const std::string& key, const std::string& uid) {
        auto& docs = m_backend.documents();
        const auto list = docs.get(std::string(kind.responses) + "Held/" + uid);
        const Json* keys = list ? storedFields(*list).maybeObject("keys") : nullptr;
        const Json* noted = keys ? storedFields(*keys).maybeObject(key.c_str()) : nullptr;
        if (noted && noted->contains("invitation")) return;
        const auto binding = docs.get(keyPath(kind, key));
        if (binding && storedFields(*binding).maybeText("uid") == uid) docs.remove(keyPath(kind, key));
    }

    CallResult claimCode(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        // The code the device holds, to keep; one it cannot keep (none, or no code) gets a fresh one.
        std::string code = upper(in.textOr("code", ""));
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        auto& docs = m_backend.documents();
        const auto owner = [&](const std::string& c) -> std::optional<std::string> {
            const auto doc = docs.get("InviteCodes/" + c);
            return doc ? storedFields(*doc).maybeText("uid") : std::nullopt;
        };
        if (!isCodeForm(code) || (owner(code) && *owner(code) != caller.uid)) {
            do {
                code = freshCode();
            } while (owner(code));
        }
        if (const auto old = docs.get("InviteOwners/" + caller.uid)) {
            const auto previous = storedFields(*old).maybeText("code");
            if (previous && *previous != code && backend::isValidId(*previous))
                docs.remove("InviteCodes/" + *previous);
        }
        docs.set("InviteCodes/" + code, Json{{"uid", caller.uid}});
        docs.set("InviteOwners/" + caller.uid, Json{{"code", code}});
        // Invitations sent before the code was bound become readable by its owner, for a friendly
        // and for a trade alike.
        for (const char* kind : {"/Friendly", "/Trades"})
            for (const auto& invitation : docs.list("Invitations/" + code + kind)) {
                const Json* players = storedFields(invitation.data).maybeList("players");
                if (!players || players->empty()) continue;
                const bool listed = std::any_of(players->begin(), players->end(), [&](const Json& p) {
                    return p.is_string() && p.get<std::string>() == caller.uid;
                });
                if (listed) continue;
                const Json readers = Json::array({(*players)[0], caller.uid});
                docs.set(invitation.path, Json{{"players", readers}}, true);
            }
        return CallResult::success(Json{{"code", code}});
    }

    std::optional<std::string> codeOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("InviteOwners/" + uid);
        return doc ? storedFields(*doc).maybeText("code") : std::nullopt;
    }

    CallResult invite(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const std::string code = upper(in.text("code"));
        if (in.ok() && !isCodeForm(code)) in.refuse("code", "is not an invite code");
        const auto key = in.id("responseKey");
        std::string name = in.textOr("name", "");
        const auto badge = in.integerOr("badgeId", 0);
        const auto withPro = in.flagOr("withPro", false);
        const auto proWords = ProPlayerWords::read(in);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        const std::string invitation = "Invitations/" + code + "/Friendly/" + caller.uid;
        if (!holdsKey(kFriendly, key, caller.uid, invitation))
            return refused(errc::permissionDenied, "responseKey");
        auto& docs = m_backend.documents();
        Json players = Json::array({caller.uid});
        if (const auto invitee = docs.get("InviteCodes/" + code)) {
            const auto uid = storedFields(*invitee).maybeText("uid");
            if (uid == caller.uid) return CallResult::success(Json{{"res", res::kOwnCode}});
            if (uid) players.push_back(*uid);
        }
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        docs.set(invitation, Json{{"responseKey", key},
                                  {"uid", caller.uid},
                                  {"name", name},
                                  {"badgeId", badge},
                                  {"withPro", withPro},
                                  {"timestamp", backend::serverTimestamp()},
                                  {"players", players}});
        return CallResult::success(withServersProPlayer(Json{{"res", res::kOk}}, proWords, caller.uid));
    }

    CallResult accept(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto inviter = in.id("uid1");
        const auto key = in.id("responseKey");
        const auto proWords = ProPlayerWords::read(in);
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        if (inviter == caller.uid) return refused(errc::invalidArgument, "uid1");
        if (!holdsKey(kFriendly, key, caller.uid)) return refused(errc::permissionDenied, "responseKey");
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/Friendly/" + inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return refused(errc::notFound, "invitation");
        const auto inviterKey = storedFields(*invitation).maybeText("responseKey");
        if (!inviterKey || !backend::isValidId(*inviterKey)) return refused(errc::dataLoss, "invitation");
        // The peer's "seed" is not used: the server draws every match's.
        const auto matchId =
            docs.add(kFriendly.matches, Json{{"seed", seed()}, {"players", {inviter, caller.uid}}});
        if (!matchId) return refused(errc::internal, "match");
        docs.set(std::string(kFriendly.responses) + "/" + *inviterKey,
                 Json{{"matchId", *matchId}, {"num", 1}, {"uid", caller.uid}, {"players", {inviter}}});
        docs.set(std::string(kFriendly.responses) + "/" + key,
                 Json{{"matchId", *matchId}, {"num", 2}, {"uid", inviter}, {"players", {caller.uid}}});
        docs.remove(path);
        return CallResult::success(
            withServersProPlayer(Json{{"res", res::kOk}, {"matchId", *matchId}}, proWords, caller.uid));
    }

    CallResult reject(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto inviter = in.id("uid");
        // What the invitation was for: a friendly unless it says a trade.
        const std::string kind = in.textOr("kind", "Friendly");
        if (kind != "Friendly" && kind != "Trades") in.refuse("kind", "is not Friendly or Trades");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/" + kind + "/" + inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return CallResult::success(Json{{"res", res::kOk}});
        const auto key = storedFields(*invitation).maybeText("responseKey");
        // Each purpose answers where its inviting side listens.
        const std::string responses = kind == "Friendly" ? kFriendly.responses : "TResp3";
        if (key && backend::isValidId(*key))
            docs.set(responses + "/" + *key, Json{{"reject", true}, {"players", {inviter}}});
        docs.remove(path);
        return CallResult::success(Json{{"res", res::kOk}});
    }

    CallResult sendPart(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const std::string kindName = in.text("kind");
        if (in.ok() && kindName != "friendly" && kindName != "draft")
            in.refuse("kind", "is not friendly or draft");
        const auto matchId = in.id("matchId");
        const bool named = in.ok();
        const Json* squad = in.value("squad");
        const auto bytes = squad ? backend::bytesOf(*squad) : std::nullopt;
        if (!bytes) in.refuse("squad", "is not a squad's bytes");
        const auto name = in.text("nam", {.minLength = 1, .maxLength = kMaxNameLength});
        const auto badge = in.integerOr("badge", 0);
        const auto kit = in.integerOr("kit", 0);
        const auto kitCd = in.integerOr("kitCd", 0);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!named) return in.refusal();
        const QueueKind& kind = kindName == "friendly" ? kFriendly : kDraft;
        auto& docs = m_backend.documents();
        const std::string path = std::string(kind.matches) + "/" + matchId;
        const auto match = docs.get(path);
        if (!match) return refused(errc::notFound, "match");
        const auto players = match->find("players");
        int side = 0;
        if (players != match->end() && players->is_array())
            for (std::size_t i = 0; i < players->size() && i < 2; ++i)
                if ((*players)[i].is_string() && (*players)[i].get<std::string>() == caller.uid)
                    side = int(i) + 1;
        if (side == 0) return refused(errc::permissionDenied, "not in this match");
        const std::string n = std::to_string(side);
        if (match->contains("nam" + n)) return refused(errc::failedPrecondition, "side already sent");
        if (!in.ok()) return in.refusal();
        const QByteArray buffer(bytes->data(), static_cast<qsizetype>(bytes->size()));
        const auto fault =
            squadBufferFault(kind.queue == std::string("friendly") ? SquadKind::Friendly : SquadKind::Draft,
                             buffer, m_options.catalogues);
        if (fault) return refused(errc::invalidArgument, fault->toStdString());
        Json part{{"nam" + n, name},
                  {"badge" + n, badge},
                  {"kit" + n, kit},
                  {"kitCd" + n, kitCd},
                  {"squad" + n, backend::bytesValue(*bytes)}};
        // The pro card plays as the server rates it, whatever the sender's device holds.
        if (&kind == &kFriendly && friendlyProSlots(buffer) > 0) {
            const auto entry = m_options.proEntry ? m_options.proEntry(caller.uid) : std::nullopt;
            if (!entry) return refused(errc::failedPrecondition, "no pro player");
            part.update(proEntryFields(*entry, friendlyProKeys(side)));
        }
        docs.set(path, part, true);
        return CallResult::success(Json{{"res", res::kOk}});
    }

private:
    backend::Backend& m_backend;
    OnlineServerOptions m_options;
    std::mutex m_randomLock;
    std::mt19937_64 m_random{std::random_device{}()};
};

void addRules(backend::Backend& backend) {
    auto& rules = backend.rules();
    for (const char* responses : {"FResp/*", "DResp/*"})
        rules.add({responses, Access::Server, Access::Server, Access::Paired, Access::Paired});
    for (const char* matches : {"FMatch/*", "DMatch/*"})
        rules.add({matches, Access::Server, Access::Server, Access::Server, Access::Paired});
    // The inviter cancels and the invitee rejects by removing it; only the server writes one.
    rules.add({"Invitations/*/Friendly/*", Access::Server, Access::Server, Access::Paired, Access::Paired});
}
} // namespace

void readOptions(backend::OptionReader& reader, OnlineServerOptions& options) {
    reader.versionNumber("minVersion", options.minVersion);
    reader.flag("maintenance", options.maintenance);
}

std::shared_ptr<QueueHousekeeping> registerOnlineFunctions(backend::Backend& backend,
                                                           OnlineServerOptions options) {
    auto online = std::make_shared<Online>(backend, std::move(options));
    auto& f = backend.functions();
    for (const QueueKind* kind : {&kFriendly, &kDraft}) {
        f.add(kind->queueFunction,
              [online, kind](const Json& p, const CallerContext& c) { return online->queue(*kind, p, c); });
        f.add(kind->cancelFunction,
              [online, kind](const Json& p, const CallerContext& c) { return online->cancel(*kind, p, c); });
    }
    f.add("claimInviteCode",
          [online](const Json& p, const CallerContext& c) { return online->claimCode(p, c); });
    f.add("startPreInvitation",
          [online](const Json& p, const CallerContext& c) { return online->invite(p, c); });
    f.add("acceptInvitation",
          [online](const Json& p, const CallerContext& c) { return online->accept(p, c); });
    f.add("rejectInvitation",
          [online](const Json& p, const CallerContext& c) { return online->reject(p, c); });
    f.add("sendMatchPart",
          [online](const Json& p, const CallerContext& c) { return online->sendPart(p, c); });
    addRules(backend);
    return online;
}

} // namespace zorv::online
