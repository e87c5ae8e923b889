#include "trade/tradefunctions.h"
#include "backend/serverclock.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "backend/queuefront.h"
#include "backend/store.h"
#include "trade/traderlevelfunctions.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <variant>

namespace zorv::trade {
namespace {
using backend::Access;
using backend::CallerContext;
using backend::CallResult;
using backend::Json;
namespace errc = backend::errc;

constexpr std::int64_t kOk = 0;
constexpr std::int64_t kMaintenance = 1;
constexpr std::int64_t kUpgrade = 2;
constexpr std::int64_t kInvitationGone = 3;
constexpr std::size_t kMaxNameLength = 64;
constexpr std::size_t kMaxGuidLength = 64;
constexpr std::size_t kMaxWishList = 20;
constexpr std::size_t kMaxMessageNumbers = 4 + 2 * kMaxOfferCards;
// Waiting entries a search reads at once, and the queue's sweep.
constexpr std::size_t kQueuePage = 8;
constexpr std::size_t kSweepPage = 100;
const char* const kQueue = "TradeQueue";
const char* const kMatches = "TMatch";
const char* const kResponses = "TResp3";
const char* const kInboxes = "Trade3";

using backend::PayloadReader;
// The server's own records are read loosely: a field held as something else reads as absent,
// which each reader answers as it answers the field's absence.
backend::PayloadReader storedFields(const Json& record) {
    return backend::PayloadReader(record, {.wrongTypeIsAbsent = true});
}

std::vector<std::int64_t> sorted(std::vector<std::int64_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

CallResult refused(const std::string& code, const std::string& message) {
    return CallResult::failure(code, message);
}

// Who is in a trade: the two uids of its record.
struct Match {
    std::string path;
    Json data;
    std::string first, second;
    std::optional<std::string> other(const std::string& uid) const {
        if (uid == first) return second;
        if (uid == second) return first;
        return std::nullopt;
    }
};

class Trades : public TradeQueueSweep {
public:
    Trades(backend::Backend& b, TradeServerOptions o)
        : m_backend(b)
        , m_options(std::move(o)) {}

    std::int64_t clock() const { return backend::secondsNow(m_options.clock); }

    // An app that sends no version (or no number) is as old as any.
    static std::int64_t versionOf(PayloadReader& in) { return in.integerOr("version", 0); }

    std::optional<CallResult> gates(std::int64_t version) const {
        if (m_options.maintenance) return CallResult::success(Json{{"res", kMaintenance}});
        if (m_options.minVersion > 0 && version < m_options.minVersion)
            return CallResult::success(Json{{"res", kUpgrade}});
        return std::nullopt;
    }

    std::int64_t levelOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("TradeLevels/" + uid);
        return doc ? storedFields(*doc).integerOr("level", 0) : 0;
    }

    // A response document the caller listens to, named by the server.
    std::optional<std::string> newResponse(const std::string& uid) {
        return m_backend.documents().add(kResponses, Json{{"players", {uid}}});
    }

    std::optional<std::string> pair(const std::string& older, const std::string& olderKey,
                                    const std::string& newer, const std::string& newerKey) {
        auto& docs = m_backend.documents();
        const auto matchId = docs.add(kMatches, Json{{"players", {older, newer}}, {"since", clock()}});
        if (!matchId) return std::nullopt;
        docs.set(std::string(kResponses) + "/" + olderKey, Json{{"matchId", *matchId},
                                                                {"num", 1},
                                                                {"uid", newer},
                                                                {"tradeLevel", levelOf(newer)},
                                                                {"players", {older}}});
        docs.set(std::string(kResponses) + "/" + newerKey, Json{{"matchId", *matchId},
                                                                {"num", 2},
                                                                {"uid", older},
                                                                {"tradeLevel", levelOf(older)},
                                                                {"players", {newer}}});
        return matchId;
    }

    CallResult queue(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto version = versionOf(in);
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (auto gate = gates(version)) return *gate;
        // One pairing at a time on every server and request thread: two callers never take the
        // same waiting player. A caller who finds the turn taken does not wait for it: he joins
        // the queue and is answered at once, as one who found nobody is; the pairing that takes
        // him later (the next caller with the turn, or the queue's sweep) reaches him through his
        // response, as every pairing does. His entry needs no turn: the unit's serializable check
        // keeps it and a pairing that takes or clears the same entry apart.
        std::unique_lock lock(m_lock, std::try_to_lock);
        if (!lock.owns_lock() || !m_backend.store().tryLockKey(kQueueTurn)) return join(caller.uid);
        auto& docs = m_backend.documents();
        const auto key = newResponse(caller.uid);
        if (!key) return refused(errc::internal, "response");
        const std::string waiting = waitingEntries();
        const std::int64_t now = clock();
        // A page at a time, oldest first, from the queue's front: the caller takes the first
        // waiting player who is still there, nearly always on the first page, and a long queue
        // (or the trace of the entries gone before it) is not read whole for him.
        std::optional<std::pair<std::string, std::string>> partner; // uid, response key
        std::vector<std::string> expired;
        m_front.walk(docs, waiting, kQueuePage, [&](const backend::StoredDocument& entry) {
            if (entry.id == caller.uid) return true;
            const auto otherKey = storedFields(entry.data).maybeText("responseKey", {.id = true});
            if (!otherKey ||
                now - storedFields(entry.data).integerOr("since", now) > m_options.checkWindowSeconds) {
                expired.push_back(entry.path);
                return true;
            }
            partner.emplace(entry.id, *otherKey);
            return false;
        });
        for (const auto& path : expired)
            docs.remove(path);
        if (partner) {
            if (!pair(partner->first, partner->second, caller.uid, *key))
                return refused(errc::internal, "match");
            docs.remove(waiting + "/" + partner->first);
            docs.remove(waiting + "/" + caller.uid);
            return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
        }
        docs.set(waiting + "/" + caller.uid, Json{{"responseKey", *key}, {"since", now}});
        return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
    }

    static std::string waitingEntries() { return std::string(kQueue) + "/trade/entries"; }

    // The caller waits in the queue without looking for anyone in it.
    CallResult join(const std::string& uid) {
        const auto key = newResponse(uid);
        if (!key) return refused(errc::internal, "response");
        m_backend.documents().set(waitingEntries() + "/" + uid,
                                  Json{{"responseKey", *key}, {"since", clock()}});
        return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
    }

    // Pairs, oldest first, the players who joined the queue side by side while its turn was taken;
    // run with the turn held. Entries that waited too long go.
    void pairWaiting() override {
        std::lock_guard lock(m_lock);
        auto& docs = m_backend.documents();
        const std::int64_t now = clock();
        struct Waiting {
            std::int64_t since;
            std::string uid, key, path;
        };
        std::vector<Waiting> free;
        std::vector<std::string> expired;
        m_front.walk(docs, waitingEntries(), kSweepPage, [&](const backend::StoredDocument& entry) {
            const auto key = storedFields(entry.data).maybeText("responseKey", {.id = true});
            const std::int64_t since = storedFields(entry.data).integerOr("since", now);
            if (!key || now - since > m_options.checkWindowSeconds)
                expired.push_back(entry.path);
            else
                free.push_back({since, entry.id, *key, entry.path});
            return true;
        });
        for (const auto& path : expired)
            docs.remove(path);
        std::stable_sort(free.begin(), free.end(),
                         [](const auto& a, const auto& b) { return a.since < b.since; });
        for (std::size_t i = 0; i + 1 < free.size(); i += 2) {
            if (!pair(free[i].uid, free[i].key, free[i + 1].uid, free[i + 1].key))
                throw std::runtime_error("no trade match document");
            docs.remove(free[i].path);
            docs.remove(free[i + 1].path);
        }
    }

    CallResult cancel(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto key = in.id("response");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        std::lock_guard lock(m_lock);
        // No turn, as for joining: a pairing that takes this entry meanwhile and the cancel write
        // the same entry and response, so the serializable check runs the later one again, and it
        // then finds the pairing (or the entry gone). A player who leaves the search while the turn
        // is taken is not held behind it, nor is his next search.
        auto& docs = m_backend.documents();
        const std::string path = waitingEntries() + "/" + caller.uid;
        const auto entry = docs.get(path);
        const bool removed = entry && storedFields(*entry).maybeText("responseKey") == key;
        if (removed) docs.remove(path);
        // Only the caller's own response goes; one that already names a trade stays for the other.
        const std::string response = std::string(kResponses) + "/" + key;
        if (const auto doc = docs.get(response); doc && !doc->contains("matchId")) {
            const auto* players = storedFields(*doc).maybeList("players");
            if (players && !players->empty() && (*players)[0] == caller.uid) docs.remove(response);
        }
        return CallResult::success(Json{{"res", kOk}, {"removed", removed}});
    }

    std::optional<std::string> codeOwner(const std::string& code) {
        const auto doc = m_backend.documents().get("InviteCodes/" + code);
        return doc ? storedFields(*doc).maybeText("uid") : std::nullopt;
    }

    std::optional<std::string> codeOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("InviteOwners/" + uid);
        return doc ? storedFields(*doc).maybeText("code") : std::nullopt;
    }

    CallResult invite(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto version = versionOf(in);
        const auto code = in.text("code", {.minLength = 6, .maxLength = 6, .id = true});
        std::string name = in.textOr("name", "");
        const auto badge = in.integerOr("badgeId", 0);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (auto gate = gates(version)) return *gate;
        if (!in.ok()) return in.refusal();
        const auto invitee = codeOwner(code);
        if (invitee == caller.uid) return refused(errc::invalidArgument, "own code");
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);

        std::lock_guard lock(m_lock);
        const auto key = newResponse(caller.uid);
        if (!key) return refused(errc::internal, "response");
        Json players = Json::array({caller.uid});
        if (invitee) players.push_back(*invitee);
        m_backend.documents().set("Invitations/" + code + "/Trades/" + caller.uid,
                                  Json{{"responseKey", *key},
                                       {"uid", caller.uid},
                                       {"name", name},
                                       {"badgeId", badge},
                                       {"timestamp", backend::serverTimestamp()},
                                       {"players", players}});
        return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
    }

    CallResult accept(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto inviter = in.id("uid1");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (!in.ok()) return in.refusal();
        if (inviter == caller.uid) return refused(errc::invalidArgument, "uid1");
        // The caller's own code, as the server bound it; the payload's "code" is not trusted.
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        std::lock_guard lock(m_lock);
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/Trades/" + inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return CallResult::success(Json{{"res", kInvitationGone}});
        const auto inviterKey = storedFields(*invitation).maybeText("responseKey", {.id = true});
        if (!inviterKey) return refused(errc::dataLoss, "invitation");
        const auto key = newResponse(caller.uid);
        if (!key || !pair(inviter, *inviterKey, caller.uid, *key)) return refused(errc::internal, "match");
        docs.remove(path);
        // The inviter's name as the invitation holds it, for the accepting side's waiting box.
        return CallResult::success(Json{
            {"res", kOk}, {"responseKey", *key}, {"name", storedFields(*invitation).textOr("name", "")}});
    }

    // The trade `matchId` names when `uid` is in it (an id the payload did not carry is empty).
    std::optional<Match> matchOf(const std::string& matchId, const std::string& uid) {
        if (!backend::isValidId(matchId)) return std::nullopt;
        Match m;
        m.path = std::string(kMatches) + "/" + matchId;
        const auto data = m_backend.documents().get(m.path);
        if (!data) return std::nullopt;
        m.data = *data;
        const auto* players = storedFields(*data).maybeList("players");
        if (!players || players->size() != 2 || !(*players)[0].is_string() || !(*players)[1].is_string())
            return std::nullopt;
        m.first = (*players)[0].get<std::string>();
        m.second = (*players)[1].get<std::string>();
        if (!m.other(uid)) return std::nullopt;
        return m;
    }

    std::string inbox(const Match& m, const std::string& owner) const {
        return std::string(kInboxes) + "/" + m.path.substr(std::string(kMatches).size() + 1) + "/" + owner;
    }

    // The next number of the inbox's documents, so the reader takes them in sending order.
    std::int64_t nextSeq(const Match& m, const std::string& owner) {
        const std::string field = "seq_" + owner;
        const std::int64_t seq = storedFields(m.data).integerOr(field.c_str(), 0) + 1;
        m_backend.documents().set(m.path, Json{{field, seq}}, true);
        return seq;
    }

    CallResult hello(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto tradeKey = in.id("tradeKey");
        const auto named = in.maybeText("opponentUid");
        const auto name = in.text("name", {.minLength = 1, .maxLength = kMaxNameLength});
        const auto wishes =
            in.integers("wishlist", kMaxWishList, {0, std::numeric_limits<std::uint32_t>::max()});
        const auto badge = in.integerOr("badgeId", 0);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        const auto m = matchOf(tradeKey, caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        const auto other = *m->other(caller.uid);
        if (named && *named != other) return refused(errc::invalidArgument, "opponentUid");
        const std::string sent = "hello_" + caller.uid;
        if (m->data.contains(sent)) return refused(errc::failedPrecondition, "greeted already");
        if (!in.ok()) return in.refusal();

        m_backend.documents().set(m->path, Json{{sent, true}}, true);
        const auto seq = nextSeq(*m, other);
        const auto added = m_backend.documents().add(inbox(*m, other), Json{{"name", name},
                                                                            {"badgeId", badge},
                                                                            {"wishlist", wishes},
                                                                            {"seq", seq},
                                                                            {"players", {other}}});
        if (!added) return refused(errc::internal, "inbox");
        return CallResult::success(Json{{"res", kOk}});
    }

    CallResult message(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto tradeKey = in.id("tradeKey");
        const auto numbers =
            in.integers("m", kMaxMessageNumbers, {0, std::numeric_limits<std::uint32_t>::max()});

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        const auto m = matchOf(tradeKey, caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        if (!m->data.contains("hello_" + caller.uid)) return refused(errc::failedPrecondition, "greet first");
        if (!in.ok()) return in.refusal();
        if (numbers.size() < 4) return refused(errc::invalidArgument, "m");
        const auto other = *m->other(caller.uid);
        const auto seq = nextSeq(*m, other);
        const auto added =
            m_backend.documents().add(inbox(*m, other), Json{{"m", numbers},
                                                             {"seq", seq},
                                                             {"timestamp", backend::serverTimestamp()},
                                                             {"players", {other}}});
        if (!added) return refused(errc::internal, "inbox");
        return CallResult::success(Json{{"res", kOk}});
    }

    // What a trader declares when checking a trade, as sent.
    struct Offer {
        std::vector<std::int64_t> give, get;
        std::int64_t giveCoins = 0, getCoins = 0, balance = 0;
        // The copies offered, by their market identity.
        std::vector<std::string> guids;
        std::int64_t best = 0, atBest = 0;
        bool read = false;
    };
    static Offer readOffer(PayloadReader& in) {
        constexpr auto maxId = std::int64_t(std::numeric_limits<std::uint32_t>::max());
        Offer o;
        o.give = in.integers("cardIds", kMaxOfferCards, {0, maxId});
        o.get = in.integers("oppCardsIds", kMaxOfferCards, {0, maxId});
        o.giveCoins = in.integerOr("offerCoins", 0, {0, kMaxTradeCoins});
        o.getCoins = in.integerOr("oppCoins", 0, {0, kMaxTradeCoins});
        o.balance = in.integerOr("coins", 0);
        o.guids = in.textsOr("cardGuids", kMaxOfferCards, {.maxLength = kMaxGuidLength});
        o.best = in.integerOr("bestOverall", 0);
        o.atBest = in.integerOr("howManyWithBestOverall", 0);
        o.read = in.ok();
        return o;
    }

    // The caller's declaration, or the check's refusal.
    struct Declaration {
        std::vector<std::int64_t> give, get;
        std::int64_t giveCoins = 0, getCoins = 0;
    };

    std::variant<Declaration, std::int64_t> declaration(const Offer& offer, const Match& m,
                                                        const std::string& uid) {
        if (!offer.read || offer.giveCoins > offer.balance) return check::kRefused;
        const std::int64_t cap = std::min(tradeMaximum(levelOf(m.first)), tradeMaximum(levelOf(m.second)));
        std::int64_t bestReceived = 0;
        std::int64_t atBestReceived = 0;
        for (const auto* list : {&offer.give, &offer.get})
            for (const auto cardId : *list) {
                const auto overall = m_options.overallOf ? m_options.overallOf(cardId) : std::nullopt;
                if (!overall || *overall > cap) return check::kRefused;
                if (list == &offer.get) {
                    if (*overall > bestReceived) {
                        bestReceived = *overall;
                        atBestReceived = 0;
                    }
                    if (*overall == bestReceived) ++atBestReceived;
                }
            }
        // A second copy of a card listed on the market is free to trade.
        if (m_options.listedOnMarket)
            for (const auto& guid : offer.guids)
                if (!guid.empty() && m_options.listedOnMarket(uid, guid)) return check::kOnMarket;
        // Copies at the caller's best overall may not pile up through trades.
        if (atBestReceived > 0 && bestReceived >= offer.best) {
            const auto after =
                atBestReceived + (bestReceived == offer.best ? std::max<std::int64_t>(offer.atBest, 0) : 0);
            if (after > m_options.maxCopiesAtBest) return check::kTooManyAtMaximum;
        }
        return Declaration{offer.give, offer.get, offer.giveCoins, offer.getCoins};
    }

    static Json toJson(const std::string& uid, const Declaration& d, std::int64_t at) {
        return Json{{"uid", uid},
                    {"give", d.give},
                    {"get", d.get},
                    {"giveCoins", d.giveCoins},
                    {"getCoins", d.getCoins},
                    {"at", at}};
    }

    void settle(const Match& m, const char* outcome) {
        m_backend.documents().set(m.path, Json{{"outcome", outcome}}, true);
        if (std::string(outcome) != "completed") return;
        // One recorded trade is one more trade of each trader, and one step of a trade task.
        for (const auto& uid : {m.first, m.second}) {
            const std::string path = "TradeLevels/" + uid;
            const auto doc = m_backend.documents().get(path);
            const auto trades = doc ? storedFields(*doc).integerOr("trades", 0) : 0;
            m_backend.documents().set(path, Json{{"trades", trades + 1}}, true);
            countTraderTask(m_backend.documents(), uid, TradeLevelTaskType::TRADE, clock());
        }
    }

    // A first check that waited too long lapses, and with it the trade.
    void expire(Match& m) {
        if (m.data.contains("outcome") || !m.data.contains("check")) return;
        if (clock() - storedFields(m.data["check"]).integerOr("at", 0) <= m_options.checkWindowSeconds)
            return;
        settle(m, "failed");
        m.data["outcome"] = "failed";
    }

    CallResult confirm(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto tradeId = in.id("tradeId");
        // A declaration that cannot be read fails the trade, as one that breaks a rule does.
        const auto offer = readOffer(in);

        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        auto m = matchOf(tradeId, caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        expire(*m);
        const auto outcome = storedFields(m->data).maybeText("outcome");
        // A repeated call learns the recorded result; it never settles twice.
        if (outcome)
            return CallResult::success(
                Json{{"res", outcome == "completed" ? check::kPassed : check::kMismatch}});
        const auto declared = declaration(offer, *m, caller.uid);
        if (const auto* code = std::get_if<std::int64_t>(&declared)) {
            settle(*m, "failed");
            return CallResult::success(Json{{"res", *code}});
        }
        const auto& mine = std::get<Declaration>(declared);
        const auto first = m->data.find("check");
        if (first == m->data.end()) {
            m_backend.documents().set(m->path, Json{{"check", toJson(caller.uid, mine, clock())}}, true);
            return CallResult::success(Json{{"res", check::kFirst}});
        }
        if (storedFields(*first).maybeText("uid") == caller.uid)
            return CallResult::success(Json{{"res", check::kFirst}});
        // A first declaration whose lists the record holds in another form mirrors nothing.
        const auto theirGive = storedFields(*first).maybeIntegers("give", kMaxOfferCards);
        const auto theirGet = storedFields(*first).maybeIntegers("get", kMaxOfferCards);
        const Declaration theirs{
            theirGive.value_or(std::vector<std::int64_t>{}), theirGet.value_or(std::vector<std::int64_t>{}),
            storedFields(*first).integerOr("giveCoins", -1), storedFields(*first).integerOr("getCoins", -1)};
        const bool mirrors = theirGive && theirGet && sorted(mine.give) == sorted(theirs.get) &&
                             sorted(mine.get) == sorted(theirs.give) && mine.giveCoins == theirs.getCoins &&
                             mine.getCoins == theirs.giveCoins;
        settle(*m, mirrors ? "completed" : "failed");
        return CallResult::success(Json{{"res", mirrors ? check::kPassed : check::kMismatch}});
    }

    CallResult outcome(const Json& payload, const CallerContext& caller) {
        PayloadReader in(payload);
        const auto tradeId = in.id("tradeId");
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        auto m = matchOf(tradeId, caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        // A trade nobody checked within the window is over too: asking after a restart settles it.
        if (!m->data.contains("check") && !m->data.contains("outcome") &&
            clock() - storedFields(m->data).integerOr("since", 0) > 2 * m_options.checkWindowSeconds) {
            settle(*m, "failed");
            m->data["outcome"] = "failed";
        }
        expire(*m);
        const auto result = storedFields(m->data).textOr("outcome", "pending");
        Json out{{"outcome", result}};
        if (result == "completed") {
            // From the caller's side, read from the first declaration: the server's own record.
            const auto& first = m->data["check"];
            const bool firstIsCaller = storedFields(first).maybeText("uid") == caller.uid;
            out["cardIds"] = first[firstIsCaller ? "give" : "get"];
            out["oppCardsIds"] = first[firstIsCaller ? "get" : "give"];
            out["offerCoins"] = first[firstIsCaller ? "giveCoins" : "getCoins"];
            out["oppCoins"] = first[firstIsCaller ? "getCoins" : "giveCoins"];
        }
        return CallResult::success(out);
    }

private:
    backend::Backend& m_backend;
    TradeServerOptions m_options;
    std::mutex m_lock;
    // Where the waiting queue starts, past the entries gone before it.
    backend::QueueFront m_front;
};

void addRules(backend::Backend& backend) {
    auto& rules = backend.rules();
    // Each player reads and, when done, removes its own response; the server writes them.
    rules.add({"TResp3/*", Access::Server, Access::Server, Access::Paired, Access::Paired});
    rules.add({"TMatch/*", Access::Server, Access::Server, Access::Server, Access::Paired});
    // The inbox is its owner's to read; only the server puts the other trader's messages in it.
    rules.add({"Trade3/*/{owner}/*", Access::Server, Access::Server, Access::Owner, Access::Owner});
    rules.add({"Invitations/*/Trades/*", Access::Server, Access::Server, Access::Paired, Access::Paired});
    rules.add({"TradeLevels/{owner}", Access::Server, Access::Server, Access::Server, Access::Owner});
}
} // namespace

std::int64_t tradeMaximum(std::int64_t level) {
    return TradeLevelRules::maxTradeOverall(level);
}

std::int64_t marketMaximum(std::int64_t level) {
    return TradeLevelRules::maxMarketOverall(level);
}

std::shared_ptr<TradeQueueSweep> registerTradeFunctions(backend::Backend& backend,
                                                        TradeServerOptions options) {
    registerTraderLevelFunctions(backend, options.clock);
    auto trades = std::make_shared<Trades>(backend, std::move(options));
    auto& f = backend.functions();
    const auto bind = [&](const char* name, CallResult (Trades::*fn)(const Json&, const CallerContext&)) {
        f.add(name, [trades, fn](const Json& p, const CallerContext& c) { return ((*trades).*fn)(p, c); });
    };
    bind("addToQueueTrade", &Trades::queue);
    bind("cancelAddToQueueTrade", &Trades::cancel);
    bind("addTradeInvitation", &Trades::invite);
    bind("acceptTradeInvitation", &Trades::accept);
    bind("sendHelloMessage", &Trades::hello);
    bind("sendTradeMessage", &Trades::message);
    bind("confirmAndCheckTrade", &Trades::confirm);
    bind("getTradeOutcome", &Trades::outcome);
    addRules(backend);
    return trades;
}

} // namespace zorv::trade

#include "cards/carddao.h"

namespace zorv::trade {
std::function<std::optional<std::int64_t>(std::int64_t)>
overallsOf(const cards::CardLookupProvider* catalogue) {
    return [catalogue](std::int64_t id) -> std::optional<std::int64_t> {
        const auto card = catalogue ? catalogue->cardLookup(id) : nullptr;
        if (!card) return std::nullopt;
        return card->overall;
    };
}

} // namespace zorv::trade
