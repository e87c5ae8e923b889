#pragma once

#include "proplayer/careerflow.h"
#include "proplayer/proplayerresult.h"
#include "proplayer/shoprules.h"

#include <nlohmann/json.hpp>

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::proplayer {

// How the pro player reaches its server: the simulation app's sign-in gate and one call by name.
// The game's goes through the cloud client; tests give their own.
class ProPlayerTransport {
public:
    using SignedIn = std::function<void(bool success)>;
    using Answer = std::function<void(const std::optional<nlohmann::json>& answer)>;
    virtual ~ProPlayerTransport() = default;
    virtual void signIn(SignedIn done) = 0;
    virtual void call(const QString& name, const nlohmann::json& payload, Answer done) = 0;
};
std::shared_ptr<ProPlayerTransport> cloudProPlayerTransport();

// The pro player's server calls, the career's among them. Completions run once; "nothing" means
// no sign-in, no answer or an answer lacking what the call reads, and a caller treats it as a
// failed call.
class ProPlayerCloudFunDao final : public CareerCloud {
public:
    explicit ProPlayerCloudFunDao(std::shared_ptr<ProPlayerTransport> transport = cloudProPlayerTransport())
        : m_transport(std::move(transport)) {}

    struct GetResult {
        std::int64_t res = 0;
        std::optional<ProPlayerResult> record;
        std::optional<ProPlayerClanResult> clan;
    };
    struct DealResult {
        std::int64_t res = 0;
        std::int64_t points = 0;
        std::optional<ProPlayerResult> record; // a refusal carries the server's own state
        std::optional<ShopList> offer;         // a purchase's answer carries the offer left
    };
    // The server's answer on the shop: its code and, when it holds one, the player's offer.
    struct ShopAnswer {
        std::int64_t res = 0;
        std::optional<ShopList> offer;
    };
    struct SaveResult {
        bool saved = false;
        std::optional<ProPlayerResult> record;
    };

    // `stored` is the payload of the locally stored pro player, when there is one.
    void getProPlayer(std::int64_t version, const std::optional<nlohmann::json>& stored,
                      std::function<void(std::optional<GetResult>)> done);
    void canRefreshShop(std::function<void(std::optional<RefreshShopFunResult>)> done);
    void claimRefreshShop(std::function<void(std::optional<ShopAnswer>)> done);
    // The offer the server holds for the player, and a new roll of it (the advert's refresh).
    void getProPlayerShop(std::function<void(std::optional<ShopAnswer>)> done);
    void rollProPlayerShop(std::function<void(std::optional<ShopAnswer>)> done);
    void buyProPlayerItem(std::int64_t partTypeId, std::int64_t itemIndex, std::int64_t parts1,
                          const ProPlayerInventorySerialized& inventory,
                          std::function<void(std::optional<DealResult>)> done);
    void sellProPlayerItem(std::int64_t partTypeId, std::int64_t itemIndex, std::int64_t price,
                           std::function<void(std::optional<DealResult>)> done);
    void saveProPlayer(const ProPlayerSerialized& player, const ProPlayerInventorySerialized& inventory,
                       std::function<void(std::optional<SaveResult>)> done);

    // The career's calls hand the answer on as it came (the career reads it).
    void canRefreshTasks(std::function<void(std::optional<nlohmann::json>)> done) override;
    // A claim's answer is handed on `claimAnswerDelayMs` after it arrives, so the card's finish is
    // seen before the toast.
    void claimTask(const nlohmann::json& payload,
                   std::function<void(std::optional<nlohmann::json>)> done) override;
    void buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                               std::function<void(std::optional<nlohmann::json>)> done) override;
    int claimAnswerDelayMs = 1000;

private:
    void call(const QString& name, nlohmann::json payload, const char* failureLine,
              std::function<void(const std::optional<nlohmann::json>&)> done);
    std::shared_ptr<ProPlayerTransport> m_transport;
};

} // namespace zorv::proplayer
