/*
 * Binds the reward screens' transport to the game's cloud client, each call being forwarded to a
 * shared helper, so the transport object holds no state and separate instances behave alike.
 */
#include "rewards/rewardscloud.h"

#include "base/screenservices.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"

namespace zorv::rewards {
namespace {

class CloudRewardsTransport final : public RewardsTransport {
public:
    bool playerIdentified() override { return cloud::GameKitHelper::isLocalPlayerIdentified(); }
    void presentAuthentication() override {
        cloud::PopupControllerMessage::postNotification(cloud::PopupControllerMessage::PresentAuthentication);
    }
    void signIn(SignedIn done) override {
        // The sign-in's optional text is dropped here, so callers learn only success or failure
        // and choose their own error wording.
        cloud::AuthenticationManager::sharedInstance().signInThird(
            [done = std::move(done)](bool success, const std::optional<QString>&) { done(success); });
    }
    void call(const QString& name, const nlohmann::json& payload, Answer done) override {
        cloud::FirestoreThirdAppHelper::shared().cloudFunctionExecutor().call(name, payload, std::move(done));
    }
};

} // namespace

std::shared_ptr<RewardsTransport> cloudRewardsTransport() {
    return std::make_shared<CloudRewardsTransport>();
}

const RewardsCloud& RewardsCloud::of(const QObject* screenObject) {
    return base::serviceOf<RewardsCloud>(screenObject);
}

const RewardsCloud& RewardsCloud::unwired() {
    // Built on the first call and kept for the process, so the returned reference stays valid.
    static const RewardsCloud cloud{cloudRewardsTransport()};
    return cloud;
}

} // namespace zorv::rewards
