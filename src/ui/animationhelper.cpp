#include "ui/animationhelper.h"

#include "base/fatal.h"

#include <cmath>
#include <limits>

namespace zorv::ui {

double AnimationHelper::interpolate(const std::vector<double>& values, double t) {
    if (values.empty()) return 0;
    const double phase = t - std::floor(t);
    const double count = static_cast<double>(values.size());
    const double x = phase * count;
    const auto i = static_cast<std::size_t>(std::floor(x));
    const auto j = static_cast<std::size_t>(std::ceil(x));
    if (j >= values.size()) return values.back();
    return values[i] + (x - static_cast<double>(i)) * (values[j] - values[i]);
}

double AnimationHelper::interpolate(const QList<double>& values, double t) {
    return interpolate(std::vector<double>(values.begin(), values.end()), t);
}

const std::vector<double>& AnimationHelper::shakeTranslations() {
    static const std::vector<double> v{0, 20, -20, 20, -20, 12, -12, 5, -5, 0};
    return v;
}

const std::vector<double>& AnimationHelper::tadaScales() {
    static const std::vector<double> v{1, 0.9, 0.9, 1.1, 1.1, 1.1, 1.1, 1.1, 1.1, 1};
    return v;
}

const std::vector<double>& AnimationHelper::tadaRotations() {
    static const std::vector<double> v{0, -3, -3, 3, -3, 3, -3, 3, -3, 0};
    return v;
}

CountdownTicker::Tick CountdownTicker::tick(double nowMs, std::int64_t currentSeconds) {
    // A count already past the limit had its finish reported by the label that took it there (the
    // screen rebuilt this one over the count it kept): stop without counting or finishing again.
    if (m_stopped || currentSeconds > m_duration) {
        m_stopped = true;
        return {currentSeconds, false};
    }
    std::int64_t elapsed = 1;
    if (!m_firstTickMs) {
        m_firstTickMs = nowMs;
    } else {
        // A device clock set back (by hand, or by the network's time) counts no time between the
        // two ticks: the count never runs backwards, nor shows more time left than the limit.
        if (nowMs < m_lastTickMs) *m_firstTickMs -= m_lastTickMs - nowMs;
        const double seconds = std::trunc((nowMs - *m_firstTickMs) / 1000.0);
        if (!std::isfinite(seconds) || seconds >= 9.2e18 || seconds <= -9.2e18)
            base::fatalStop("countdown: the elapsed time does not fit the count");
        elapsed = static_cast<std::int64_t>(seconds);
    }
    m_lastTickMs = nowMs;
    if (elapsed <= m_duration) return {elapsed, false};
    m_stopped = true;
    return {elapsed, true};
}

QString formatRemainingTime(std::int64_t elapsed, std::int64_t duration) {
    std::int64_t rest = 0;
    if (__builtin_sub_overflow(duration, elapsed, &rest))
        base::fatalStop("countdown: remaining time overflows");
    if (rest < 1) return QStringLiteral("0:00");
    return QStringLiteral("%1:%2").arg(rest / 60).arg(rest % 60, 2, 10, QLatin1Char('0'));
}

} // namespace zorv::ui
