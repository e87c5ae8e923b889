#include "online/onlinefunctions.h"
#include "backend/serverclock.h"
#include "online/payloadfields.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"

#include <QByteArray>

#include <algorithm>
#include <memory>
#include <mutex>
#include <random>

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
const std::string kAlphabet = "BCDFGHKLMNPQRSTVWX2345679";

using payload::answer;
using payload::id;
using payload::text;

std::int64_t integer(const Json& fields, const char* key, std::int64_t fallback = 0) {
    return payload::integer(fields, key).value_or(fallback);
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

class Online {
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

    CallResult queue(const QueueKind& kind, const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        if (m_options.maintenance) return CallResult::success(answer(res::kMaintenance));
        if (m_options.minVersion > 0 && integer(payload, "version") < m_options.minVersion)
            return CallResult::success(answer(res::kUpgrade));
        const auto key = id(payload, "responseKey");
        if (!key) return refused(errc::invalidArgument, "responseKey");
        // One pairing at a time on every server and request thread: two callers never take the
        // same waiting player.
        m_backend.store().lockKey(std::string("online:") + kind.queue);
        auto& docs = m_backend.documents();
        const std::string waiting = std::string("OnlineQueue/") + kind.queue + "/entries";
        const std::int64_t now = clock();
        for (const auto& entry : docs.list(waiting)) {
            if (entry.id == caller.uid) continue;
            // A player whose game went away while waiting is not paired with anyone.
            if (now - integer(entry.data, "since", now) > kQueueLifetimeSeconds) {
                docs.remove(entry.path);
                continue;
            }
            const auto otherKey = text(entry.data, "responseKey");
            if (!otherKey || !backend::isValidId(*otherKey)) {
                docs.remove(entry.path);
                continue;
            }
            // The player who waited longer is side 1.
            const auto matchId =
                docs.add(kind.matches, Json{{"seed", seed()}, {"players", {entry.id, caller.uid}}});
            if (!matchId) return refused(errc::internal, "match");
            docs.set(std::string(kind.responses) + "/" + *otherKey,
                     Json{{"matchId", *matchId}, {"num", 1}, {"uid", caller.uid}, {"players", {entry.id}}});
            docs.set(std::string(kind.responses) + "/" + *key,
                     Json{{"matchId", *matchId}, {"num", 2}, {"uid", entry.id}, {"players", {caller.uid}}});
            docs.remove(entry.path);
            docs.remove(waiting + "/" + caller.uid);
            return CallResult::success(answer(res::kOk));
        }
        docs.set(waiting + "/" + caller.uid, Json{{"responseKey", *key},
                                                  {"rand", integer(payload, "rand")},
                                                  {"ovr", integer(payload, "ovr")},
                                                  {"since", now}});
        return CallResult::success(answer(res::kOk));
    }

    CallResult cancel(const QueueKind& kind, const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const auto key = id(payload, "responseKey");
        if (!key) return refused(errc::invalidArgument, "responseKey");
        m_backend.store().lockKey(std::string("online:") + kind.queue);
        auto& docs = m_backend.documents();
        const std::string path = std::string("OnlineQueue/") + kind.queue + "/entries/" + caller.uid;
        const auto entry = docs.get(path);
        const bool removed = entry && text(*entry, "responseKey") == *key;
        if (removed) docs.remove(path);
        return CallResult::success(Json{{"res", res::kOk}, {"removed", removed}});
    }

    CallResult claimCode(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        auto& docs = m_backend.documents();
        std::string code = upper(text(payload, "code").value_or(""));
        const auto owner = [&](const std::string& c) -> std::optional<std::string> {
            const auto doc = docs.get("InviteCodes/" + c);
            return doc ? text(*doc, "uid") : std::nullopt;
        };
        if (!isCodeForm(code) || (owner(code) && *owner(code) != caller.uid)) {
            do {
                code = freshCode();
            } while (owner(code));
        }
        if (const auto old = docs.get("InviteOwners/" + caller.uid)) {
            const auto previous = text(*old, "code");
            if (previous && *previous != code && backend::isValidId(*previous))
                docs.remove("InviteCodes/" + *previous);
        }
        docs.set("InviteCodes/" + code, Json{{"uid", caller.uid}});
        docs.set("InviteOwners/" + caller.uid, Json{{"code", code}});
        // Invitations sent before the code was bound become readable by its owner, for a friendly
        // and for a trade alike.
        for (const char* kind : {"/Friendly", "/Trades"})
            for (const auto& invitation : docs.list("Invitations/" + code + kind)) {
                Json players = invitation.data.value("players", Json::array());
                if (!players.is_array() || players.empty()) continue;
                const bool listed = std::any_of(players.begin(), players.end(), [&](const Json& p) {
                    return p.is_string() && p.get<std::string>() == caller.uid;
                });
                if (listed) continue;
                players = Json::array({players[0], caller.uid});
                docs.set(invitation.path, Json{{"players", players}}, true);
            }
        return CallResult::success(Json{{"code", code}});
    }

    std::optional<std::string> codeOf(const std::string& uid) {
        const auto doc = m_backend.documents().get("InviteOwners/" + uid);
        return doc ? text(*doc, "code") : std::nullopt;
    }

    CallResult invite(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const std::string code = upper(text(payload, "code").value_or(""));
        if (!isCodeForm(code)) return refused(errc::invalidArgument, "code");
        const auto key = id(payload, "responseKey");
        if (!key) return refused(errc::invalidArgument, "responseKey");
        auto& docs = m_backend.documents();
        Json players = Json::array({caller.uid});
        if (const auto invitee = docs.get("InviteCodes/" + code)) {
            const auto uid = text(*invitee, "uid");
            if (uid == caller.uid) return CallResult::success(answer(res::kOwnCode));
            if (uid) players.push_back(*uid);
        }
        std::string name = text(payload, "name").value_or("");
        if (name.size() > kMaxNameLength) name.resize(kMaxNameLength);
        const auto withPro = payload.find("withPro");
        docs.set("Invitations/" + code + "/Friendly/" + caller.uid,
                 Json{{"responseKey", *key},
                      {"uid", caller.uid},
                      {"name", name},
                      {"badgeId", integer(payload, "badgeId")},
                      {"withPro", withPro != payload.end() && withPro->is_boolean() && withPro->get<bool>()},
                      {"timestamp", backend::serverTimestamp()},
                      {"players", players}});
        return CallResult::success(answer(res::kOk));
    }

    CallResult accept(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const auto inviter = id(payload, "uid1");
        const auto key = id(payload, "responseKey");
        if (!inviter || !key || *inviter == caller.uid) return refused(errc::invalidArgument, "uid1");
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/Friendly/" + *inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return refused(errc::notFound, "invitation");
        const auto inviterKey = text(*invitation, "responseKey");
        if (!inviterKey || !backend::isValidId(*inviterKey)) return refused(errc::dataLoss, "invitation");
        // The peer's "seed" is not used: the server draws every match's.
        const auto matchId =
            docs.add(kFriendly.matches, Json{{"seed", seed()}, {"players", {*inviter, caller.uid}}});
        if (!matchId) return refused(errc::internal, "match");
        docs.set(std::string(kFriendly.responses) + "/" + *inviterKey,
                 Json{{"matchId", *matchId}, {"num", 1}, {"uid", caller.uid}, {"players", {*inviter}}});
        docs.set(std::string(kFriendly.responses) + "/" + *key,
                 Json{{"matchId", *matchId}, {"num", 2}, {"uid", *inviter}, {"players", {caller.uid}}});
        docs.remove(path);
        return CallResult::success(Json{{"matchId", *matchId}});
    }

    CallResult reject(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const auto inviter = id(payload, "uid");
        const std::string kind = text(payload, "kind").value_or("Friendly");
        if (!inviter || (kind != "Friendly" && kind != "Trades"))
            return refused(errc::invalidArgument, "uid");
        const auto code = codeOf(caller.uid);
        if (!code) return refused(errc::failedPrecondition, "no invite code");
        auto& docs = m_backend.documents();
        const std::string path = "Invitations/" + *code + "/" + kind + "/" + *inviter;
        const auto invitation = docs.get(path);
        if (!invitation) return CallResult::success(answer(res::kOk));
        const auto key = text(*invitation, "responseKey");
        // Each purpose answers where its inviting side listens.
        const std::string responses = kind == "Friendly" ? kFriendly.responses : "TResp3";
        if (key && backend::isValidId(*key))
            docs.set(responses + "/" + *key, Json{{"reject", true}, {"players", {*inviter}}});
        docs.remove(path);
        return CallResult::success(answer(res::kOk));
    }

    CallResult sendPart(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return refused(errc::unauthenticated, "sign in first");
        const std::string kindName = text(payload, "kind").value_or("");
        if (kindName != "friendly" && kindName != "draft") return refused(errc::invalidArgument, "kind");
        const QueueKind& kind = kindName == "friendly" ? kFriendly : kDraft;
        const auto matchId = id(payload, "matchId");
        if (!matchId) return refused(errc::invalidArgument, "matchId");
        auto& docs = m_backend.documents();
        const std::string path = std::string(kind.matches) + "/" + *matchId;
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
        const auto squad = payload.find("squad");
        const auto bytes = squad != payload.end() ? backend::bytesOf(*squad) : std::nullopt;
        if (!bytes) return refused(errc::invalidArgument, "squad");
        const QByteArray buffer(bytes->data(), static_cast<qsizetype>(bytes->size()));
        const auto fault =
            squadBufferFault(kind.queue == std::string("friendly") ? SquadKind::Friendly : SquadKind::Draft,
                             buffer, m_options.catalogues);
        if (fault) return refused(errc::invalidArgument, fault->toStdString());
        std::string name = text(payload, "nam").value_or("");
        if (name.empty() || name.size() > kMaxNameLength) return refused(errc::invalidArgument, "nam");
        Json part{{"nam" + n, name},
                  {"badge" + n, integer(payload, "badge")},
                  {"kit" + n, integer(payload, "kit")},
                  {"kitCd" + n, integer(payload, "kitCd")},
                  {"squad" + n, backend::bytesValue(*bytes)}};
        // The pro card plays as the server rates it, whatever the sender's device holds.
        if (&kind == &kFriendly && friendlyProSlots(buffer) > 0) {
            const auto entry = m_options.proEntry ? m_options.proEntry(caller.uid) : std::nullopt;
            if (!entry) return refused(errc::failedPrecondition, "no pro player");
            part.update(proEntryFields(*entry, friendlyProKeys(side)));
        }
        docs.set(path, part, true);
        return CallResult::success(answer(res::kOk));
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

void registerOnlineFunctions(backend::Backend& backend, OnlineServerOptions options) {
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
}

} // namespace zorv::online

#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"

namespace zorv::online {
bool registerEmbeddedOnlineFunctions(const SquadCatalogues& catalogues, ProEntryOf proEntry) {
    auto* embedded = cloud::BackendApp::embeddedTransport();
    if (!embedded) return false;
    cloud::FirestoreSecondSimulationAppHelper::shared();
    const auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
    if (!app) return false;
    OnlineServerOptions options;
    options.catalogues = catalogues;
    options.proEntry = std::move(proEntry);
    registerOnlineFunctions(embedded->backendFor(app->options().projectId), std::move(options));
    return true;
}
} // namespace zorv::online
