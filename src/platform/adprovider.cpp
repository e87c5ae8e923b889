#include "platform/adprovider.h"

#include "base/logging.h"

#include <QtDebug>

#include <algorithm>

namespace zorv::platform {

namespace {

QString setting(const char* name, const char* fallback) {
    const QByteArray value = qgetenv(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromUtf8(value);
}

} // namespace

QString AdUnits::rewarded() {
    return setting("ZORV_AD_UNIT_REWARDED", "zorv-local/rewarded");
}
QString AdUnits::interstitial() {
    return setting("ZORV_AD_UNIT_INTERSTITIAL", "zorv-local/interstitial");
}
QString AdUnits::banner() {
    return setting("ZORV_AD_UNIT_BANNER", "zorv-local/banner-main-menu");
}

AdPresentation::AdPresentation(AdFormat format, QString unitId, int seconds, std::function<void()> onReward,
                               QObject* parent)
    : QObject(parent)
    , m_format(format)
    , m_unitId(std::move(unitId))
    , m_total(std::max(0, seconds))
    , m_left(m_total)
    , m_onReward(std::move(onReward)) {
    m_timer.setInterval(1000);
    connect(&m_timer, &QTimer::timeout, this, &AdPresentation::tick);
    m_timer.start();
}

void AdPresentation::tick() {
    if (m_closed || m_left == 0) return;
    --m_left;
    Q_EMIT secondsLeftChanged();
    if (m_left == 0) {
        m_timer.stop();
        if (rewarded() && !m_earned) {
            m_earned = true;
            Q_EMIT rewardEarnedChanged();
            if (m_onReward) m_onReward();
        }
    }
}

void AdPresentation::close() {
    if (m_closed) return;
    m_closed = true;
    m_timer.stop();
    Q_EMIT closed();
}

bool LoadedAd::present(std::function<void()> onReward) {
    if (m_used) return false;
    if (!m_provider.present(*this, std::move(onReward))) return false;
    m_used = true;
    return true;
}

AdProvider& AdProvider::shared() {
    static AdProvider* provider = new AdProvider;
    return *provider;
}

AdProvider::AdProvider(QObject* parent)
    : QObject(parent)
    , m_fill(qgetenv("ZORV_AD_FILL") != "0") {
    bool ok = false;
    const int seconds = qEnvironmentVariableIntValue("ZORV_AD_REWARDED_INTERVAL", &ok);
    if (ok) setRewardedInterval(seconds * 1000);
    m_clock.start();
}

AdProvider::~AdProvider() = default;

void AdProvider::start(const QStringList& testDevices) {
    if (m_started) return;
    m_started = true;
    m_testDevices = testDevices;
    qCInfo(lc::platform).noquote()
        << QStringLiteral("Ad service started (%1 test devices)").arg(testDevices.size());
}

void AdProvider::setFillEnabled(bool on) {
    if (on == m_fill) return;
    m_fill = on;
    Q_EMIT fillEnabledChanged();
}

void AdProvider::setAdSeconds(int rewarded, int interstitial) {
    m_rewardedSeconds = std::max(0, rewarded);
    m_interstitialSeconds = std::max(0, interstitial);
}

void AdProvider::load(AdFormat format, const QString& unitId, QObject* context, LoadCallback done) {
    ++m_loadRequests;
    // A rewarded advert asked for too soon after the last reward is filled only once the interval
    // has passed: until then the load stays on its way.
    qint64 delay = m_loadDelayMs;
    if (format == AdFormat::Rewarded && m_lastRewardMs)
        delay = std::max(delay, *m_lastRewardMs + m_rewardedIntervalMs - m_clock.elapsed());
    // Fill is decided when the answer comes, as a real network would.
    QTimer::singleShot(
        std::chrono::milliseconds(delay), context ? context : this,
        [this, format, unitId, done = std::move(done)] {
            if (!m_fill) {
                done(nullptr, AdError{QStringLiteral("No ad is available for this request (fill is off).")});
                return;
            }
            if (unitId.isEmpty()) {
                done(nullptr, AdError{QStringLiteral("The ad unit id is not set.")});
                return;
            }
            done(std::shared_ptr<LoadedAd>(new LoadedAd(*this, format, unitId)), std::nullopt);
        });
}

bool AdProvider::present(LoadedAd& ad, std::function<void()> onReward) {
    if (!hasHost() || m_presentation || ad.format() == AdFormat::Banner) return false;
    const int seconds = ad.format() == AdFormat::Rewarded ? m_rewardedSeconds : m_interstitialSeconds;
    auto* presentation =
        new AdPresentation(ad.format(), ad.unitId(), seconds,
                           ad.format() == AdFormat::Rewarded ? std::move(onReward) : nullptr, this);
    const std::weak_ptr<LoadedAd> weak = ad.weak_from_this();
    connect(presentation, &AdPresentation::closed, this, [this, weak] { endPresentation(weak); });
    connect(presentation, &AdPresentation::rewardEarnedChanged, this,
            [this] { m_lastRewardMs = m_clock.elapsed(); });
    m_presentation = presentation;
    Q_EMIT presentationChanged();
    return true;
}

void AdProvider::endPresentation(const std::weak_ptr<LoadedAd>& weak) {
    AdPresentation* ended = m_presentation;
    m_presentation = nullptr;
    Q_EMIT presentationChanged();
    if (ended) ended->deleteLater();
    if (const auto ad = weak.lock())
        if (FullScreenContentDelegate* delegate = ad->fullScreenContentDelegate())
            delegate->adDidDismissFullScreenContent();
}

void AdProvider::afterPresentation(const QObject* context, std::function<void()> action) {
    const QObject* guard = context ? context : this;
    if (!m_presentation) {
        QTimer::singleShot(0, guard, std::move(action));
        return;
    }
    // One shot: the connection goes with the first change that leaves no advert on screen.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &AdProvider::presentationChanged, guard, [this, guard, connection, action] {
        if (m_presentation) return;
        disconnect(*connection);
        QTimer::singleShot(0, guard, action);
    });
}

} // namespace zorv::platform
