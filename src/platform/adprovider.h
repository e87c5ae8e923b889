#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

namespace zorv::platform {

// Our stand-in for the advertising service: ads load asynchronously (answers always arrive later on
// the UI thread, never inside the call), fill can be switched off, and a loaded full-screen ad is
// "presented" as a simulated advert with a countdown and a close button, drawn by the window's
// advert host. Nothing leaves the machine.

enum class AdFormat { Rewarded, Interstitial, Banner };

struct AdError {
    QString localizedDescription;
};

// The ad unit ids are settings: ZORV_AD_UNIT_REWARDED, ZORV_AD_UNIT_INTERSTITIAL, ZORV_AD_UNIT_BANNER.
struct AdUnits {
    static QString rewarded();
    static QString interstitial();
    static QString banner();
};

// Told when a presented full-screen ad closes.
class FullScreenContentDelegate {
public:
    virtual ~FullScreenContentDelegate() = default;
    virtual void adDidDismissFullScreenContent() = 0;
};

class AdProvider;

// One simulated advert on screen. Counts down once a second; a rewarded advert earns its reward when
// the countdown reaches zero (once). Closing ends it at any time; closing early pays nothing.
class AdPresentation : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool rewarded READ rewarded CONSTANT)
    Q_PROPERTY(QString unitId READ unitId CONSTANT)
    Q_PROPERTY(int totalSeconds READ totalSeconds CONSTANT)
    Q_PROPERTY(int secondsLeft READ secondsLeft NOTIFY secondsLeftChanged)
    Q_PROPERTY(bool rewardEarned READ rewardEarned NOTIFY rewardEarnedChanged)

public:
    AdPresentation(AdFormat format, QString unitId, int seconds, std::function<void()> onReward,
                   QObject* parent = nullptr);

    bool rewarded() const { return m_format == AdFormat::Rewarded; }
    AdFormat format() const { return m_format; }
    QString unitId() const { return m_unitId; }
    int totalSeconds() const { return m_total; }
    int secondsLeft() const { return m_left; }
    bool rewardEarned() const { return m_earned; }

    // One second of the countdown (the presentation's timer calls it; tests call it directly).
    Q_INVOKABLE void tick();
    Q_INVOKABLE void close();

Q_SIGNALS:
    void secondsLeftChanged();
    void rewardEarnedChanged();
    void closed();

private:
    AdFormat m_format;
    QString m_unitId;
    int m_total;
    int m_left;
    bool m_earned = false;
    bool m_closed = false;
    std::function<void()> m_onReward;
    QTimer m_timer;
};

// A loaded ad, ready to be shown once.
class LoadedAd : public std::enable_shared_from_this<LoadedAd> {
public:
    AdFormat format() const { return m_format; }
    QString unitId() const { return m_unitId; }
    void setFullScreenContentDelegate(FullScreenContentDelegate* delegate) { m_delegate = delegate; }
    FullScreenContentDelegate* fullScreenContentDelegate() const { return m_delegate; }

    // Shows the advert through the window's host; false when there is no host, another advert is on
    // screen or this ad was shown already. `onReward` runs once when a rewarded advert is earned.
    bool present(std::function<void()> onReward = {});

private:
    friend class AdProvider;
    LoadedAd(AdProvider& provider, AdFormat format, QString unitId)
        : m_provider(provider)
        , m_format(format)
        , m_unitId(std::move(unitId)) {}

    AdProvider& m_provider;
    AdFormat m_format;
    QString m_unitId;
    FullScreenContentDelegate* m_delegate = nullptr;
    bool m_used = false;
};

class AdProvider : public QObject {
    Q_OBJECT
    Q_PROPERTY(AdPresentation* presentation READ presentation NOTIFY presentationChanged)
    Q_PROPERTY(bool fillEnabled READ fillEnabled WRITE setFillEnabled NOTIFY fillEnabledChanged)

public:
    using LoadCallback = std::function<void(std::shared_ptr<LoadedAd> ad, std::optional<AdError> error)>;

    // Kept: the ads service of the process, started by the app delegate; its SDK calls it back.
    static AdProvider& shared();

    // Fill starts from ZORV_AD_FILL ("0" switches it off).
    explicit AdProvider(QObject* parent = nullptr);
    ~AdProvider() override;

    // Starts the service once, with the devices that get test ads.
    void start(const QStringList& testDevices);
    bool started() const { return m_started; }
    const QStringList& testDevices() const { return m_testDevices; }

    bool fillEnabled() const { return m_fill; }
    void setFillEnabled(bool on);
    // How long a load takes (ms); 0 answers on the next turn of the event loop.
    void setLoadDelay(int ms) { m_loadDelayMs = ms; }
    // Countdown lengths of the simulated adverts, in seconds.
    void setAdSeconds(int rewarded, int interstitial);
    // A real network fills a rewarded advert at most every few minutes: a rewarded load answers no
    // sooner than this long after the last earned reward (ZORV_AD_REWARDED_INTERVAL seconds, 180
    // unless set; 0 fills at once). Until then the caller has no advert and shows "Ad not ready".
    void setRewardedInterval(int ms) { m_rewardedIntervalMs = std::max(0, ms); }
    int rewardedInterval() const { return m_rewardedIntervalMs; }

    // Runs `action` on a later turn of the event loop once no full-screen advert is on screen (at
    // once when none is), unless `context` is gone by then: what follows an advert (the toast of
    // its reward) is seen after the advert, not hidden under it.
    void afterPresentation(const QObject* context, std::function<void()> action);

    // Loads one ad; `done` runs later on the UI thread unless `context` is gone by then.
    void load(AdFormat format, const QString& unitId, QObject* context, LoadCallback done);
    int loadRequests() const { return m_loadRequests; }

    // The window's advert host (the place full-screen adverts are shown from). Without one, nothing
    // can be presented.
    void attachHost() { ++m_hosts; }
    void detachHost() { m_hosts = std::max(0, m_hosts - 1); }
    bool hasHost() const { return m_hosts > 0; }

    AdPresentation* presentation() const { return m_presentation; }

Q_SIGNALS:
    void presentationChanged();
    void fillEnabledChanged();

private:
    friend class LoadedAd;
    bool present(LoadedAd& ad, std::function<void()> onReward);
    void endPresentation(const std::weak_ptr<LoadedAd>& ad);

    bool m_started = false;
    QStringList m_testDevices;
    bool m_fill = true;
    int m_loadDelayMs = 400;
    int m_rewardedSeconds = 5;
    int m_interstitialSeconds = 3;
    int m_loadRequests = 0;
    int m_rewardedIntervalMs = 180'000;
    // When the last rewarded advert earned its reward (a steady clock, ms); none yet.
    std::optional<qint64> m_lastRewardMs;
    QElapsedTimer m_clock;
    int m_hosts = 0;
    AdPresentation* m_presentation = nullptr;
};

} // namespace zorv::platform
