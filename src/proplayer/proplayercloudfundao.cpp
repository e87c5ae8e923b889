#include "proplayer/proplayercloudfundao.h"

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
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
};

std::optional<std::int64_t> integerAt(const json& reply, const char* key) {
    const auto it = reply.find(key);
    if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

// The offer words of an answer, decoded as the six slots of an inventory.
std::optional<ShopList> offerOf(const json& reply) {
    const auto word = [&](const char* key) -> std::optional<std::int64_t> {
        const auto it = reply.find(key);
        if (it == reply.end() || !it->is_string()) return std::nullopt;
        return wordFromText(it->get_ref<const std::string&>());
    };
    const auto low = word("shopParts1");
    const auto high = word("shopParts2");
    if (!low || !high) return std::nullopt;
    return ProPlayerInventory::fromSerialized({*low, *high}).getParts();
}

std::function<void(const std::optional<json>&)>
shopAnswer(std::function<void(std::optional<ProPlayerCloudFunDao::ShopAnswer>)> done) {
    return [done = std::move(done)](const std::optional<json>& reply) {
        const auto res = reply ? integerAt(*reply, "res") : std::nullopt;
        if (!res) return done(std::nullopt);
        done(ProPlayerCloudFunDao::ShopAnswer{*res, offerOf(*reply)});
    };
}

// A refusal's record: our server nests it, other hosts may send its keys beside "res".
ProPlayerResult recordOf(const json& reply) {
    const auto it = reply.find("record");
    return parseProPlayerResult(it != reply.end() && it->is_object() ? *it : reply);
}
} // namespace

std::shared_ptr<ProPlayerTransport> cloudProPlayerTransport() {
    return std::make_shared<CloudTransport>();
}

void ProPlayerCloudFunDao::call(const QString& name, json payload, const char* failureLine,
                                std::function<void(const std::optional<json>&)> done) {
    auto transport = m_transport;
    transport->signIn([transport, name, payload = std::move(payload), failureLine, done](bool ok) {
        if (!ok) return done(std::nullopt);
        transport->call(name, payload, [failureLine, done](const std::optional<json>& answer) {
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
    json payload = stored ? *stored : json::object();
    payload["version"] = version;
    payload["withPro"] = stored.has_value();
    call("getProPlayerWithClan", std::move(payload), "getProPlayer unsuccessful",
         [done](const std::optional<json>& reply) {
             const auto res = reply ? integerAt(*reply, "res") : std::nullopt;
             if (!res) return done(std::nullopt);
             GetResult out{*res, std::nullopt, std::nullopt};
             if (*res == 0) {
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
    call("canRefreshShop", json::object(), nullptr, [done](const std::optional<json>& reply) {
        const auto seconds = reply ? integerAt(*reply, "remainingSeconds") : std::nullopt;
        const auto res = reply ? integerAt(*reply, "res") : std::nullopt;
        if (!seconds || !res) return done(std::nullopt);
        done(RefreshShopFunResult{*seconds, *res});
    });
}

void ProPlayerCloudFunDao::claimRefreshShop(std::function<void(std::optional<ShopAnswer>)> done) {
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
    json payload{{"partTypeId", partTypeId},
                 {"itemIndex", itemIndex},
                 {"parts1", std::to_string(parts1)},
                 {"inventoryParts1", std::to_string(inventory.partsLong1)},
                 {"inventoryParts2", std::to_string(inventory.partsLong2)}};
    call("buyProPlayerItem", std::move(payload), "buyProPlayerItem unsuccessful",
         [done](const std::optional<json>& reply) {
             const auto res = reply ? integerAt(*reply, "res") : std::nullopt;
             const auto points = reply ? integerAt(*reply, "points") : std::nullopt;
             if (!res || !points) return done(std::nullopt);
             DealResult out{*res, *points, std::nullopt, offerOf(*reply)};
             if (*res == 1) out.record = recordOf(*reply);
             done(out);
         });
}

void ProPlayerCloudFunDao::sellProPlayerItem(std::int64_t partTypeId, std::int64_t itemIndex,
                                             std::int64_t price,
                                             std::function<void(std::optional<DealResult>)> done) {
    json payload{{"partTypeId", partTypeId}, {"itemIndex", itemIndex}, {"price", price}};
    call("sellProPlayerItem", std::move(payload), "sellItem unsuccessful",
         [done](const std::optional<json>& reply) {
             const auto res = reply ? integerAt(*reply, "res") : std::nullopt;
             const auto points = reply ? integerAt(*reply, "points") : std::nullopt;
             if (!res || !points) return done(std::nullopt);
             DealResult out{*res, *points, std::nullopt, std::nullopt};
             if (*res == 1) out.record = recordOf(*reply);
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
        const auto it = reply ? reply->find("res") : json::const_iterator{};
        if (!reply || it == reply->end() || !it->is_boolean()) return done(std::nullopt);
        SaveResult out{it->get<bool>(), std::nullopt};
        if (out.saved) out.record = recordOf(*reply);
        done(out);
    });
}

void ProPlayerCloudFunDao::canRefreshTasks(std::function<void(std::optional<json>)> done) {
    call("canRefreshTasks", json::object(), "canRefreshTasks unsuccessful",
         [done](const std::optional<json>& reply) { done(reply); });
}

void ProPlayerCloudFunDao::claimTask(const json& payload, std::function<void(std::optional<json>)> done) {
    const int delayMs = claimAnswerDelayMs;
    call("claimTaskNew", payload, "claimTask unsuccessful",
         [done, delayMs](const std::optional<json>& reply) {
             if (delayMs <= 0) return done(reply);
             QTimer::singleShot(delayMs, [done, reply] { done(reply); });
         });
}

void ProPlayerCloudFunDao::buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                                                 std::function<void(std::optional<json>)> done) {
    call("buyProPlayerSkillNode", json{{"branchNum", branchNum}, {"nodeNum", nodeNum}},
         "buyProPlayerSkillNode unsuccessful", [done](const std::optional<json>& reply) { done(reply); });
}

} // namespace zorv::proplayer
