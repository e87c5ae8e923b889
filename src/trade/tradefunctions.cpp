#include "trade/tradefunctions.h"
#include "backend/serverclock.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/store.h"
#include "online/payloadfields.h"
#include "trade/traderlevelfunctions.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <mutex>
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
const char* const kQueue = "TradeQueue";
const char* const kMatches = "TMatch";
const char* const kResponses = "TResp3";
const char* const kInboxes = "Trade3";

using online::payload::answer;
using online::payload::id;
using online::payload::integer;
using online::payload::text;

// A list of at most `limit` integers within [low, high]; nothing for anything else.
std::optional<std::vector<std::int64_t>> integers(const Json& payload, const char* key, std::size_t limit,
                                                  std::int64_t low, std::int64_t high) {
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_array() || it->size() > limit) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const auto& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        const auto n = v.get<std::int64_t>();
        if (n < low || n > high) return std::nullopt;
        out.push_back(n);
    }
    return out;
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

class Trades {
public:
    Trades(backend::Backend& b, TradeServerOptions o)
        : m_backend(b)
        , m_options(std::move(o)) {}

    std::int64_t clock() const { return backend::secondsNow(m_options.clock); }

    std::optional<CallResult> gates(const Json& payload) const {
        if (m_options.maintenance) return CallResult::success(answer(kMaintenance));
        if (m_options.minVersion > 0 && integer(payload, "version").value_or(0) < m_options.minVersion)
            return CallResult::success(answer(kUpgrade));
        return std::nullopt;
    }

    std::int64_t levelOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("TradeLevels/" + uid);
        return doc ? integer(*doc, "level").value_or(0) : 0;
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
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (auto gate = gates(payload)) return *gate;
        std::lock_guard lock(m_lock);
        // One pairing at a time on every server and request thread: two callers never take the
        // same waiting player.
        m_backend.store().lockKey("trade:queue");
        auto& docs = m_backend.documents();
        const auto key = newResponse(caller.uid);
        if (!key) return refused(errc::internal, "response");
        const std::string waiting = std::string(kQueue) + "/trade/entries";
        const std::int64_t now = clock();
        for (const auto& entry : docs.list(waiting)) {
            if (entry.id == caller.uid) continue;
            const auto otherKey = id(entry.data, "responseKey");
            if (!otherKey ||
                now - integer(entry.data, "since").value_or(now) > m_options.checkWindowSeconds) {
                docs.remove(entry.path);
                continue;
            }
            if (!pair(entry.id, *otherKey, caller.uid, *key)) return refused(errc::internal, "match");
            docs.remove(entry.path);
            docs.remove(waiting + "/" + caller.uid);
            return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
        }
        docs.set(waiting + "/" + caller.uid, Json{{"responseKey", *key}, {"since", now}});
        return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
    }

    CallResult cancel(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const auto key = id(payload, "response");
        if (!key) return refused(errc::invalidArgument, "response");
        std::lock_guard lock(m_lock);
        m_backend.store().lockKey("trade:queue");
        auto& docs = m_backend.documents();
        const std::string path = std::string(kQueue) + "/trade/entries/" + caller.uid;
        const auto entry = docs.get(path);
        const bool removed = entry && text(*entry, "responseKey") == *key;
        if (removed) docs.remove(path);
        // Only the caller's own response goes; one that already names a trade stays for the other.
        const std::string response = std::string(kResponses) + "/" + *key;
        if (const auto doc = docs.get(response); doc && !doc->contains("matchId")) {
            const auto players = doc->value("players", Json::array());
            if (players.is_array() && !players.empty() && players[0] == caller.uid) docs.remove(response);
        }
        return CallResult::success(Json{{"res", kOk}, {"removed", removed}});
    }

    std::optional<std::string> codeOwner(const std::string& code) {
        const auto doc = m_backend.documents().get("InviteCodes/" + code);
        return doc ? text(*doc, "uid") : std::nullopt;
    }

    std::optional<std::string> codeOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("InviteOwners/" + uid);
        return doc ? text(*doc, "code") : std::nullopt;
    }

    CallResult invite(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (auto gate = gates(payload)) return *gate;
        const auto code = id(payload, "code");
        if (!code || code->size() != 6) return refused(errc::invalidArgument, "code");
        const auto invitee = codeOwner(*code);
        if (invitee == caller.uid) return refused(errc::invalidArgument, "own code");
        std::lock_guard lock(m_lock);
        const auto key = newResponse(caller.uid);
        if (!key) return refused(errc::internal, "response");
        std::string name = text(payload, "name").value_or("");
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        Json players = Json::array({caller.uid});
        if (invitee) players.push_back(*invitee);
        m_backend.documents().set("Invitations/" + *code + "/Trades/" + caller.uid,
                                  Json{{"responseKey", *key},
                                       {"uid", caller.uid},
                                       {"name", name},
                                       {"badgeId", integer(payload, "badgeId").value_or(0)},
                                       {"timestamp", backend::serverTimestamp()},
                                       {"players", players}});
        return CallResult::success(Json{{"res", kOk}, {"responseKey", *key}});
    }

    CallResult accept(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const auto inviter = id(payload, "uid1");
        if (!inviter || *inviter == caller.uid) return refused(errc::invalidArgument, "uid1");
        // The caller's own code, as the server bound it; the payload's "code" is not trusted.
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        std::lock_guard lock(m_lock);
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/Trades/" + *inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return CallResult::success(answer(kInvitationGone));
        const auto inviterKey = id(*invitation, "responseKey");
        if (!inviterKey) return refused(errc::dataLoss, "invitation");
        const auto key = newResponse(caller.uid);
        if (!key || !pair(*inviter, *inviterKey, caller.uid, *key)) return refused(errc::internal, "match");
        docs.remove(path);
        // The inviter's name as the invitation holds it, for the accepting side's waiting box.
        return CallResult::success(
            Json{{"res", kOk}, {"responseKey", *key}, {"name", text(*invitation, "name").value_or("")}});
    }

    std::optional<Match> matchOf(const Json& payload, const char* key, const std::string& uid) {
        const auto matchId = id(payload, key);
        if (!matchId) return std::nullopt;
        Match m;
        m.path = std::string(kMatches) + "/" + *matchId;
        const auto data = m_backend.documents().get(m.path);
        if (!data) return std::nullopt;
        m.data = *data;
        const auto players = data->value("players", Json::array());
        if (!players.is_array() || players.size() != 2 || !players[0].is_string() || !players[1].is_string())
            return std::nullopt;
        m.first = players[0].get<std::string>();
        m.second = players[1].get<std::string>();
        if (!m.other(uid)) return std::nullopt;
        return m;
    }

    std::string inbox(const Match& m, const std::string& owner) const {
        return std::string(kInboxes) + "/" + m.path.substr(std::string(kMatches).size() + 1) + "/" + owner;
    }

    // The next number of the inbox's documents, so the reader takes them in sending order.
    std::int64_t nextSeq(const Match& m, const std::string& owner) {
        const std::string field = "seq_" + owner;
        const std::int64_t seq = integer(m.data, field.c_str()).value_or(0) + 1;
        m_backend.documents().set(m.path, Json{{field, seq}}, true);
        return seq;
    }

    CallResult hello(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        const auto m = matchOf(payload, "tradeKey", caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        const auto other = *m->other(caller.uid);
        if (const auto named = text(payload, "opponentUid"); named && *named != other)
            return refused(errc::invalidArgument, "opponentUid");
        const std::string sent = "hello_" + caller.uid;
        if (m->data.contains(sent)) return refused(errc::failedPrecondition, "greeted already");
        std::string name = text(payload, "name").value_or("");
        if (name.empty() || name.size() > kMaxNameLength) return refused(errc::invalidArgument, "name");
        const auto wishes =
            integers(payload, "wishlist", kMaxWishList, 0, std::numeric_limits<std::uint32_t>::max());
        if (!wishes) return refused(errc::invalidArgument, "wishlist");
        m_backend.documents().set(m->path, Json{{sent, true}}, true);
        const auto seq = nextSeq(*m, other);
        const auto added = m_backend.documents().add(
            inbox(*m, other), Json{{"name", name},
                                   {"badgeId", integer(payload, "badgeId").value_or(0)},
                                   {"wishlist", *wishes},
                                   {"seq", seq},
                                   {"players", {other}}});
        if (!added) return refused(errc::internal, "inbox");
        return CallResult::success(answer(kOk));
    }

    CallResult message(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        const auto m = matchOf(payload, "tradeKey", caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        if (!m->data.contains("hello_" + caller.uid)) return refused(errc::failedPrecondition, "greet first");
        const auto numbers =
            integers(payload, "m", kMaxMessageNumbers, 0, std::numeric_limits<std::uint32_t>::max());
        if (!numbers || numbers->size() < 4) return refused(errc::invalidArgument, "m");
        const auto other = *m->other(caller.uid);
        const auto seq = nextSeq(*m, other);
        const auto added =
            m_backend.documents().add(inbox(*m, other), Json{{"m", *numbers},
                                                             {"seq", seq},
                                                             {"timestamp", backend::serverTimestamp()},
                                                             {"players", {other}}});
        if (!added) return refused(errc::internal, "inbox");
        return CallResult::success(answer(kOk));
    }

    // The caller's declaration, or the check's refusal.
    struct Declaration {
        std::vector<std::int64_t> give, get;
        std::int64_t giveCoins = 0, getCoins = 0;
    };

    std::variant<Declaration, std::int64_t> declaration(const Json& payload, const Match& m,
                                                        const std::string& uid) {
        constexpr auto maxId = std::int64_t(std::numeric_limits<std::uint32_t>::max());
        const auto give = integers(payload, "cardIds", kMaxOfferCards, 0, maxId);
        const auto get = integers(payload, "oppCardsIds", kMaxOfferCards, 0, maxId);
        const auto giveCoins = integer(payload, "offerCoins").value_or(0);
        const auto getCoins = integer(payload, "oppCoins").value_or(0);
        const auto balance = integer(payload, "coins").value_or(0);
        if (!give || !get || giveCoins < 0 || giveCoins > kMaxTradeCoins || getCoins < 0 ||
            getCoins > kMaxTradeCoins || giveCoins > balance)
            return check::kRefused;
        const std::int64_t cap = std::min(tradeMaximum(levelOf(m.first)), tradeMaximum(levelOf(m.second)));
        std::int64_t bestReceived = 0;
        std::int64_t atBestReceived = 0;
        for (const auto* list : {&*give, &*get})
            for (const auto cardId : *list) {
                const auto overall = m_options.overallOf ? m_options.overallOf(cardId) : std::nullopt;
                if (!overall || *overall > cap) return check::kRefused;
                if (list == &*get) {
                    if (*overall > bestReceived) {
                        bestReceived = *overall;
                        atBestReceived = 0;
                    }
                    if (*overall == bestReceived) ++atBestReceived;
                }
            }
        // The copies themselves, by their market identity: a second copy of a listed card is free.
        const auto guids = payload.find("cardGuids");
        if (guids != payload.end()) {
            if (!guids->is_array() || guids->size() > kMaxOfferCards) return check::kRefused;
            for (const auto& guid : *guids) {
                if (!guid.is_string() || guid.get<std::string>().size() > kMaxGuidLength)
                    return check::kRefused;
                if (m_options.listedOnMarket && !guid.get<std::string>().empty() &&
                    m_options.listedOnMarket(uid, guid.get<std::string>()))
                    return check::kOnMarket;
            }
        }
        // Copies at the caller's best overall may not pile up through trades.
        const auto best = integer(payload, "bestOverall").value_or(0);
        const auto atBest = integer(payload, "howManyWithBestOverall").value_or(0);
        if (atBestReceived > 0 && bestReceived >= best) {
            const auto after =
                atBestReceived + (bestReceived == best ? std::max<std::int64_t>(atBest, 0) : 0);
            if (after > m_options.maxCopiesAtBest) return check::kTooManyAtMaximum;
        }
        return Declaration{*give, *get, giveCoins, getCoins};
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
            const auto trades = doc ? integer(*doc, "trades").value_or(0) : 0;
            m_backend.documents().set(path, Json{{"trades", trades + 1}}, true);
            countTraderTask(m_backend.documents(), uid, TradeLevelTaskType::TRADE, clock());
        }
    }

    // A first check that waited too long lapses, and with it the trade.
    void expire(Match& m) {
        if (m.data.contains("outcome") || !m.data.contains("check")) return;
        if (clock() - integer(m.data["check"], "at").value_or(0) <= m_options.checkWindowSeconds) return;
        settle(m, "failed");
        m.data["outcome"] = "failed";
    }

    CallResult confirm(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        auto m = matchOf(payload, "tradeId", caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        expire(*m);
        const auto outcome = text(m->data, "outcome");
        // A repeated call learns the recorded result; it never settles twice.
        if (outcome)
            return CallResult::success(answer(outcome == "completed" ? check::kPassed : check::kMismatch));
        const auto declared = declaration(payload, *m, caller.uid);
        if (const auto* code = std::get_if<std::int64_t>(&declared)) {
            settle(*m, "failed");
            return CallResult::success(answer(*code));
        }
        const auto& mine = std::get<Declaration>(declared);
        const auto first = m->data.find("check");
        if (first == m->data.end()) {
            m_backend.documents().set(m->path, Json{{"check", toJson(caller.uid, mine, clock())}}, true);
            return CallResult::success(answer(check::kFirst));
        }
        if (text(*first, "uid") == caller.uid) return CallResult::success(answer(check::kFirst));
        const Declaration theirs{(*first)["give"].get<std::vector<std::int64_t>>(),
                                 (*first)["get"].get<std::vector<std::int64_t>>(),
                                 integer(*first, "giveCoins").value_or(-1),
                                 integer(*first, "getCoins").value_or(-1)};
        const bool mirrors = sorted(mine.give) == sorted(theirs.get) &&
                             sorted(mine.get) == sorted(theirs.give) && mine.giveCoins == theirs.getCoins &&
                             mine.getCoins == theirs.giveCoins;
        settle(*m, mirrors ? "completed" : "failed");
        return CallResult::success(answer(mirrors ? check::kPassed : check::kMismatch));
    }

    CallResult outcome(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        std::lock_guard lock(m_lock);
        auto m = matchOf(payload, "tradeId", caller.uid);
        if (!m) return refused(errc::permissionDenied, "not in this trade");
        // A trade nobody checked within the window is over too: asking after a restart settles it.
        if (!m->data.contains("check") && !m->data.contains("outcome") &&
            clock() - integer(m->data, "since").value_or(0) > 2 * m_options.checkWindowSeconds) {
            settle(*m, "failed");
            m->data["outcome"] = "failed";
        }
        expire(*m);
        const auto result = text(m->data, "outcome").value_or("pending");
        Json out{{"outcome", result}};
        if (result == "completed") {
            // From the caller's side, read from the first declaration: the server's own record.
            const auto& first = m->data["check"];
            const bool firstIsCaller = text(first, "uid") == caller.uid;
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

void registerTradeFunctions(backend::Backend& backend, TradeServerOptions options) {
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
