/*
 * Sends the pro player's requests through one sign-in gate and turns the JSON answers into typed
 * results. Each public method builds a payload and gives it to the private call, which signs in,
 * sends, and passes on an answer only when it is a JSON object. The typed methods then read their
 * fields through a PayloadReader and check it once after the last read, so one bad required field
 * turns the whole answer into nothing. The career methods skip that step and hand the object on
 * raw. Packed 64-bit words travel as decimal text, because a JSON reader built on doubles loses
 * exactness above 2^53.
 */
#include "proplayer/proplayercloudfundao.h"

#include "backend/payloadreader.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <QLoggingCategory>
#include <QTimer>

#include <string>

namespace zorv::proplayer {

Q_LOGGING_CATEGORY(lcProPlayerCloud, "zorv.proplayer.cloud", QtWarningMsg)

using nlohmann::json;

namespace {
class CloudTransport final : public ProPlayerTransport {
public:
    void signIn(SignedIn done) override {
        // The callback's second argument is dropped, so a caller learns that sign-in failed but
        // not why.
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
};

// Whether the answer's fields read; one missing or sent wrong makes it no answer, logged under the
// field's name.
bool readWhole(const backend::PayloadReader& in, const char* function) {
    // The reader remembers a fault, so one check covers all the reads made before it. Call this
    // after the last required read and use none of the values until it passes.
    if (in.ok()) return true;
    qCWarning(lcProPlayerCloud).noquote()
        << function << "answer refused:" << QString::fromStdString(in.fault());
    return false;
}

// The offer words of an answer, decoded as the six slots of an inventory; an answer may come
// without an offer.
std::optional<ShopList> offerOf(const json& reply) {
    // This reader is separate from the caller's, so nothing read here changes the caller's
    // readWhole verdict.
    backend::PayloadReader in(reply);
    const auto low = in.maybeWord("shopParts1");
    const auto high = in.maybeWord("shopParts2");
    // An inventory is decoded from both words together; one word alone counts as no offer.
    if (!low || !high) return std::nullopt;
    return ProPlayerInventory::fromSerialized({*low, *high}).getParts();
}

// Builds the reply handler the three shop calls share. A non-zero code still reaches the caller as
// a ShopAnswer, usually with an empty offer; nothing is kept for a failed call or an unreadable
// code.
std::function<void(const std::optional<json>&)>
shopAnswer(std::function<void(std::optional<ProPlayerCloudFunDao::ShopAnswer>)> done) {
    return [done = std::move(done)](const std::optional<json>& reply) {
        if (!reply) return done(std::nullopt);
        backend::PayloadReader in(*reply);
        const auto res = in.integer("res");
        if (!readWhole(in, "shop")) return done(std::nullopt);
        done(ProPlayerCloudFunDao::ShopAnswer{res, offerOf(*reply)});
    };
}

// A refusal's record: our server nests it, other hosts may send its keys beside "res".
ProPlayerResult recordOf(const json& reply) {
    // A "record" that is not an object counts as absent here, so the reply itself is parsed
    // instead of the call failing.
    backend::PayloadReader in(reply, {.wrongTypeIsAbsent = true});
    const json* nested = in.maybeObject("record");
    return parseProPlayerResult(nested ? *nested : reply);
}
} // namespace

std::shared_ptr<ProPlayerTransport> cloudProPlayerTransport() {
    return std::make_shared<CloudTransport>();
}

// The failure line is kept as a bare pointer until the answer arrives, so it must outlive the
// call, as a string literal does. Null means a failed call is not logged here.
void ProPlayerCloudFunDao::call(const QString& name, json payload, const char* failureLine,
                                std::function<void(const std::optional<json>&)> done) {
    // The callbacks hold their own share of the transport and do not touch this object, so it may
    // be destroyed while a call is under way.
    auto transport = m_transport;
    transport->signIn([transport, name, payload = std::move(payload), failureLine, done](bool ok) {
        // A failed sign-in ends here without the failure line, and the named call is not sent.
        if (!ok) return done(std::nullopt);
        transport->call(name, payload, [failureLine, done](const std::optional<json>& answer) {
            // Later code looks fields up by key, so an array, a number or null is treated like no
            // answer at all.
            if (!answer || !answer->is_object()) {
                if (failureLine) qCInfo(lcProPlayerCloud).noquote() << failureLine;
                return done(std::nullopt);
            }
            done(answer);
        });
    });
}

void ProPlayerCloudFunDao::getProPlayer(std::int64_t version, const std::optional<json>& stored,
                                        std::function<void(std::optional<GetResult>)> done) {
    // A stored payload must be a JSON object, since setting a key on an array or a string throws.
    json payload = stored ? *stored : json::object();
    // Set after the stored payload is copied, so these two values win over keys of the same name
    // in it.
    payload["version"] = version;
    payload["withPro"] = stored.has_value();
    call("getProPlayerWithClan", std::move(payload), "getProPlayer unsuccessful",
         [done](const std::optional<json>& reply) {
             if (!reply) return done(std::nullopt);
             backend::PayloadReader in(*reply);
             const auto res = in.integer("res");
             if (!readWhole(in, "getProPlayer")) return done(std::nullopt);
             GetResult out{res, std::nullopt, std::nullopt};
             // Other codes are still answers, such as -2 from getWithClan for an app below the
             // minimum version. The caller gets the code with both optionals empty.
             if (res == 0) {
                 qCDebug(lcProPlayerCloud) << "getProPlayer res = 0";
                 out.record = parseProPlayerResult(*reply);
                 out.clan = parseClanResult(*reply);
             } else {
                 qCDebug(lcProPlayerCloud) << "getProPlayer res != 0";
             }
             done(out);
         });
}

void ProPlayerCloudFunDao::canRefreshShop(std::function<void(std::optional<RefreshShopFunResult>)> done) {
    // With no failure line a missing answer passes silently; an answer with a bad field is still
    // logged by readWhole.
    call("canRefreshShop", json::object(), nullptr, [done](const std::optional<json>& reply) {
        if (!reply) return done(std::nullopt);
        backend::PayloadReader in(*reply);
        const auto seconds = in.integer("remainingSeconds");
        const auto res = in.integer("res");
        if (!readWhole(in, "canRefreshShop")) return done(std::nullopt);
        done(RefreshShopFunResult{seconds, res});
    });
}

void ProPlayerCloudFunDao::claimRefreshShop(std::function<void(std::optional<ShopAnswer>)> done) {
    // When the refresh is not due, claimRefresh answers res 1 without shop words, which arrives
    // here as a ShopAnswer with code 1 and no offer.
    call("claimRefreshShop", json::object(), "claimRefreshShop unsuccessful", shopAnswer(std::move(done)));
}

void ProPlayerCloudFunDao::getProPlayerShop(std::function<void(std::optional<ShopAnswer>)> done) {
    call("getProPlayerShop", json::object(), "getProPlayerShop unsuccessful", shopAnswer(std::move(done)));
}

void ProPlayerCloudFunDao::rollProPlayerShop(std::function<void(std::optional<ShopAnswer>)> done) {
    call("rollProPlayerShop", json::object(), "rollProPlayerShop unsuccessful", shopAnswer(std::move(done)));
}

void ProPlayerCloudFunDao::buyProPlayerItem(std::int64_t partTypeId, std::int64_t itemIndex,
                                            std::int64_t parts1,
                                            const ProPlayerInventorySerialized& inventory,
                                            std::function<void(std::optional<DealResult>)> done) {
    // The two ids go as JSON numbers and the packed words as text, which is the form buyItem reads
    // them back in with integer and word.
    json payload{{"partTypeId", partTypeId},
                 {"itemIndex", itemIndex},
                 {"parts1", std::to_string(parts1)},
                 {"inventoryParts1", std::to_string(inventory.partsLong1)},
                 {"inventoryParts2", std::to_string(inventory.partsLong2)}};
    call("buyProPlayerItem", std::move(payload), "buyProPlayerItem unsuccessful",
         [done](const std::optional<json>& reply) {
             if (!reply) return done(std::nullopt);
             backend::PayloadReader in(*reply);
             const auto res = in.integer("res");
             const auto points = in.integer("points");
             if (!readWhole(in, "buyProPlayerItem")) return done(std::nullopt);
             DealResult out{res, points, std::nullopt, offerOf(*reply)};
             // The record is parsed for code 1 alone. With any other code it stays empty, while
             // the points and any offer are still handed on.
             if (res == 1) out.record = recordOf(*reply);
             done(out);
         });
}

void ProPlayerCloudFunDao::sellProPlayerItem(std::int64_t partTypeId, std::int64_t itemIndex,
                                             std::int64_t price,
                                             std::function<void(std::optional<DealResult>)> done) {
    // The server's sellItem reads just the kind and the index, so the points it credits do not
    // depend on the price sent here.
    json payload{{"partTypeId", partTypeId}, {"itemIndex", itemIndex}, {"price", price}};
    call("sellProPlayerItem", std::move(payload), "sellItem unsuccessful",
         [done](const std::optional<json>& reply) {
             if (!reply) return done(std::nullopt);
             backend::PayloadReader in(*reply);
             const auto res = in.integer("res");
             const auto points = in.integer("points");
             if (!readWhole(in, "sellProPlayerItem")) return done(std::nullopt);
             DealResult out{res, points, std::nullopt, std::nullopt};
             if (res == 1) out.record = recordOf(*reply);
             done(out);
         });
}

void ProPlayerCloudFunDao::saveProPlayer(const ProPlayerSerialized& player,
                                         const ProPlayerInventorySerialized& inventory,
                                         std::function<void(std::optional<SaveResult>)> done) {
    json payload{{"colors", std::to_string(player.colorsLong)},
                 {"infos", std::to_string(player.infosLong)},
                 {"parts1", std::to_string(player.partsLong1)},
                 {"parts2", std::to_string(player.partsLong2)},
                 {"inventoryParts1", std::to_string(inventory.partsLong1)},
                 {"inventoryParts2", std::to_string(inventory.partsLong2)}};
    call("saveProPlayer", std::move(payload), "Unsuccessful", [done](const std::optional<json>& reply) {
        if (!reply) return done(std::nullopt);
        backend::PayloadReader in(*reply);
        // The flag is read straight into the result, but it counts only once the readWhole check
        // below has passed.
        SaveResult out{in.flag("res"), std::nullopt};
        if (!readWhole(in, "saveProPlayer")) return done(std::nullopt);
        // Unlike a purchase or a sale, here it is the success that brings a record: the state as
        // the server stored it. A refused save leaves it empty.
        if (out.saved) out.record = recordOf(*reply);
        done(out);
    });
}

void ProPlayerCloudFunDao::canRefreshTasks(std::function<void(std::optional<json>)> done) {
    call("canRefreshTasks", json::object(), "canRefreshTasks unsuccessful",
         [done](const std::optional<json>& reply) { done(reply); });
}

void ProPlayerCloudFunDao::claimTask(const json& payload, std::function<void(std::optional<json>)> done) {
    // Copied when the claim is sent, so the callback needs no access to this object and a later
    // change of the setting affects later claims only.
    const int delayMs = claimAnswerDelayMs;
    call("claimTaskNew", payload, "claimTask unsuccessful",
         [done, delayMs](const std::optional<json>& reply) {
             // A failed claim waits just as long as a good one. Zero or less hands the answer on
             // at once, without the timer.
             if (delayMs <= 0) return done(reply);
             // The reply is captured by value because the reference is valid only during this
             // callback. The timer needs a running event loop in this thread.
             QTimer::singleShot(delayMs, [done, reply] { done(reply); });
         });
}

void ProPlayerCloudFunDao::buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                                                 std::function<void(std::optional<json>)> done) {
    call("buyProPlayerSkillNode", json{{"branchNum", branchNum}, {"nodeNum", nodeNum}},
         "buyProPlayerSkillNode unsuccessful", [done](const std::optional<json>& reply) { done(reply); });
}

} // namespace zorv::proplayer
