#pragma once

#include "platform/adprovider.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zorv::platform {

// Keeps one rewarded advert loaded and shows it on request, paying through the caller's closure
// when the reward is earned. Screens look at hasAd() first; when there is none and `rewardedError`
// is set they clear it and call loadAd() (there is no automatic retry).
class Rewarded : public QObject, public FullScreenContentDelegate {
    Q_OBJECT
    Q_PROPERTY(bool ready READ hasAd NOTIFY stateChanged)
    Q_PROPERTY(bool rewardedError READ rewardedError WRITE setRewardedError NOTIFY stateChanged)

public:
    // Starts the first load at once.
    explicit Rewarded(AdProvider& provider = AdProvider::shared(), QString unitId = AdUnits::rewarded(),
                      QObject* parent = nullptr);
    ~Rewarded() override;

    bool hasAd() const { return m_rewardedAd != nullptr; }
    const std::shared_ptr<LoadedAd>& rewardedAd() const { return m_rewardedAd; }
    bool rewardedError() const { return m_rewardedError; }
    void setRewardedError(bool error);

    Q_INVOKABLE void loadAd();
    // After a failed load: clears the error and asks again; otherwise does nothing.
    void retryAfterError();
    void showAd(std::function<void()> onReward);
    void adDidDismissFullScreenContent() override;

    // A load is on its way (a second loadAd() then starts nothing).
    bool loading() const { return m_loading; }

Q_SIGNALS:
    void stateChanged();

private:
    AdProvider& m_provider;
    QString m_unitId;
    std::shared_ptr<LoadedAd> m_rewardedAd;
    bool m_rewardedError = false;
    bool m_loading = false;
};

} // namespace zorv::platform
