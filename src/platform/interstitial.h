#pragma once

#include "platform/adprovider.h"

#include <QObject>

#include <functional>
#include <memory>

namespace zorv::platform {

// Keeps one interstitial advert loaded and shows it at certain transitions, at most once every
// 311 seconds (showIfDue). The clock is injectable so tests can move time.
class Interstitial : public QObject, public FullScreenContentDelegate {
    Q_OBJECT
    Q_PROPERTY(bool ready READ hasAd NOTIFY stateChanged)

public:
    using Clock = std::function<qint64()>; // whole seconds since 1970
    static constexpr qint64 kMinimumGapSeconds = 311;

    static qint64 systemSeconds();

    // Starts the clock and the first load at once.
    explicit Interstitial(AdProvider& provider = AdProvider::shared(),
                          QString unitId = AdUnits::interstitial(),
                          Clock clock = &Interstitial::systemSeconds, QObject* parent = nullptr);
    ~Interstitial() override;

    bool hasAd() const { return m_interstitial != nullptr; }
    qint64 lastInterstitialShownTime() const { return m_lastInterstitialShownTime; }
    bool interstitialError() const { return m_interstitialError; }

    Q_INVOKABLE void load();
    Q_INVOKABLE bool showIfDue();
    Q_INVOKABLE bool show();
    void adDidDismissFullScreenContent() override;

Q_SIGNALS:
    void stateChanged();

private:
    AdProvider& m_provider;
    QString m_unitId;
    Clock m_clock;
    std::shared_ptr<LoadedAd> m_interstitial;
    qint64 m_lastInterstitialShownTime;
    bool m_interstitialError = false;
    bool m_loading = false;
};

} // namespace zorv::platform
