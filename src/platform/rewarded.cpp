#include "platform/rewarded.h"

#include "base/logging.h"

#include <QtDebug>

namespace zorv::platform {

Rewarded::Rewarded(AdProvider& provider, QString unitId, QObject* parent)
    : QObject(parent)
    , m_provider(provider)
    , m_unitId(std::move(unitId)) {
    loadAd();
}

Rewarded::~Rewarded() {
    if (m_rewardedAd) m_rewardedAd->setFullScreenContentDelegate(nullptr);
}

void Rewarded::setRewardedError(bool error) {
    if (error == m_rewardedError) return;
    m_rewardedError = error;
    Q_EMIT stateChanged();
}

void Rewarded::retryAfterError() {
    if (!m_rewardedError) return;
    setRewardedError(false);
    loadAd();
}

void Rewarded::loadAd() {
    // One ad in flight or held at a time: a second request would only replace the first.
    if (m_loading || m_rewardedAd) return;
    m_loading = true;
    m_provider.load(AdFormat::Rewarded, m_unitId, this,
                    [this](std::shared_ptr<LoadedAd> ad, std::optional<AdError> error) {
                        m_loading = false;
                        if (error) {
                            qCInfo(lc::platform).noquote()
                                << "Rewarded ad failed to load with error: " + error->localizedDescription;
                            m_rewardedError = true;
                        } else {
                            m_rewardedAd = std::move(ad);
                            m_rewardedAd->setFullScreenContentDelegate(this);
                        }
                        Q_EMIT stateChanged();
                    });
}

void Rewarded::showAd(std::function<void()> onReward) {
    qCInfo(lc::platform) << "Show ad";
    if (!m_rewardedAd) {
        qCInfo(lc::platform) << "Ad wasn't ready";
        return;
    }
    // Without a window to show it from, nothing is shown and nothing is paid.
    if (!m_provider.hasHost()) {
        qCInfo(lc::platform) << "No window to present the ad from";
        return;
    }
    qCInfo(lc::platform) << "start present";
    // The closure runs once at most, whatever the advert reports.
    auto pay = std::make_shared<std::function<void()>>(std::move(onReward));
    m_rewardedAd->present([pay] {
        if (*pay) std::exchange(*pay, nullptr)();
    });
}

void Rewarded::adDidDismissFullScreenContent() {
    if (m_rewardedAd) m_rewardedAd->setFullScreenContentDelegate(nullptr);
    m_rewardedAd.reset();
    Q_EMIT stateChanged();
    loadAd();
}

} // namespace zorv::platform
