#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace zorv::rewards {

// How the reward screens reach their backend: the Game Center identity, the sign-in gate of the
// rewards' backend app and its callable functions. The game uses the cloud client; tests hand in
// a backend of their own.
class RewardsTransport {
public:
    using SignedIn = std::function<void(bool success)>;
    using Answer = std::function<void(const std::optional<nlohmann::json>& answer)>;
    virtual ~RewardsTransport() = default;
    virtual bool playerIdentified() = 0;
    // Asks the scene for the Game Center sign-in screen.
    virtual void presentAuthentication() = 0;
    virtual void signIn(SignedIn done) = 0;
    virtual void call(const QString& name, const nlohmann::json& payload, Answer done) = 0;
};

std::shared_ptr<RewardsTransport> cloudRewardsTransport();

// The transport the reward screens call: the rewards' unit puts the cloud's among the screens'
// services (base::ScreenServices), a test its own; a screen without one calls the cloud's.
struct RewardsCloud {
    std::shared_ptr<RewardsTransport> transport;

    static const RewardsCloud& of(const QObject* screenObject);
    static const RewardsCloud& unwired();
};

inline const QString kGetRewardDay = QStringLiteral("getRewardDay");
inline const QString kClaimDailyRewardDay = QStringLiteral("claimDailyRewardDay");
inline const QString kRedeemCode = QStringLiteral("redeemCode");

} // namespace zorv::rewards
