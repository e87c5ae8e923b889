#include "platform/adqml.h"

#include "platform/device.h"

namespace zorv::platform {

AdService::AdService(QObject* parent)
    : QObject(parent)
    , m_provider(AdProvider::shared()) {
    connect(&m_provider, &AdProvider::presentationChanged, this, &AdService::presentationChanged);
    connect(&m_provider, &AdProvider::fillEnabledChanged, this, &AdService::fillEnabledChanged);
}

BannerLoader::BannerLoader(QObject* parent)
    : QObject(parent) {}

void BannerLoader::setBannerId(const QString& id) {
    if (id == m_bannerId) return;
    m_bannerId = id;
    Q_EMIT bannerIdChanged();
}

void BannerLoader::setStatus(Status status) {
    if (status == m_status) return;
    m_status = status;
    Q_EMIT statusChanged();
}

void BannerLoader::load() {
    if (m_status != Idle) return;
    setStatus(Loading);
    // Whatever the tracking answer, the banner then asks for an ad.
    TrackingPrompt::requestAuthorization([this](TrackingStatus) {
        AdProvider::shared().load(AdFormat::Banner, m_bannerId, this,
                                  [this](std::shared_ptr<LoadedAd> ad, std::optional<AdError>) {
                                      setStatus(ad ? Loaded : Failed);
                                  });
    });
}

} // namespace zorv::platform
