/*
 * Cycles one advert through load, show and dismissal, and starts the next load as soon as the old
 * advert is dismissed. The load callback either stores the advert and registers this object as its
 * delegate, or sets an error flag that the next show() turns into a retry.
 */
#include "platform/interstitial.h"

#include "base/logging.h"

#include <QDateTime>
#include <QtDebug>

namespace zorv::platform {

qint64 Interstitial::systemSeconds() {
    return QDateTime::currentSecsSinceEpoch();
}

// m_clock must stay declared before m_lastInterstitialShownTime, whose initialiser calls it. The
// gap thus counts from construction too.
Interstitial::Interstitial(AdProvider& provider, QString unitId, Clock clock, QObject* parent)
    : QObject(parent)
    , m_provider(provider)
    , m_unitId(std::move(unitId))
    , m_clock(std::move(clock))
    , m_lastInterstitialShownTime(m_clock()) {
    load();
}

Interstitial::~Interstitial() {
    // The advert is shared and may outlive this object, so it must not keep a pointer to it.
    if (m_interstitial) m_interstitial->setFullScreenContentDelegate(nullptr);
}

void Interstitial::load() {
    if (m_loading || m_interstitial) return;
    m_loading = true;
    m_provider.load(AdFormat::Interstitial, m_unitId, this,
                    [this](std::shared_ptr<LoadedAd> ad, std::optional<AdError> error) {
                        m_loading = false;
                        if (error) {
                            qCInfo(lc::platform).noquote() << "Failed to load interstitial ad with error: " +
                                                                  error->localizedDescription;
                            m_interstitialError = true;
                        } else {
                            m_interstitial = std::move(ad);
                            m_interstitial->setFullScreenContentDelegate(this);
                        }
                        Q_EMIT stateChanged();
                    });
}

bool Interstitial::showIfDue() {
    // With the last showing at 1000, a call at 1310 is skipped and one at 1311 goes on to show().
    const qint64 elapsed = m_clock() - m_lastInterstitialShownTime;
    // A clock set back (negative elapsed time) counts as due.
    if (elapsed >= 0 && elapsed < kMinimumGapSeconds) {
        qCInfo(lc::platform) << "Skipping ads (to often)";
        return false;
    }
    qCInfo(lc::platform) << "Show add";
    return show();
}

bool Interstitial::show() {
    if (m_interstitial) {
        if (!m_provider.hasHost()) return false;
        const qint64 now = m_clock();
        if (!m_interstitial->present()) return false;
        m_lastInterstitialShownTime = now;
        return true;
    }
    if (m_interstitialError) {
        // Cleared before load(), so that an error reported during the call is not wiped out.
        m_interstitialError = false;
        load();
    }
    qCInfo(lc::platform) << "Ad wasn't ready";
    return false;
}

void Interstitial::adDidDismissFullScreenContent() {
    if (m_interstitial) m_interstitial->setFullScreenContentDelegate(nullptr);
    m_interstitial.reset();
    Q_EMIT stateChanged();
    load();
}

} // namespace zorv::platform
