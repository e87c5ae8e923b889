#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace zorv::ui {

// The one keyframe interpolation of the shake, tada and pulse effects. The owner of an effect raises
// its phase by exactly 1 inside an animated change; the effect maps the fractional part of the phase
// onto its keyframes, so every whole phase is the rest pose and a second trigger replays it in full.
class AnimationHelper {
public:
    // phase = t - floor(t); x = phase * count; between keyframes floor(x) and ceil(x) linearly, and
    // the last value once ceil(x) reaches the count (the last tenth of a ten-value list holds it).
    // An empty list gives 0.
    static double interpolate(const std::vector<double>& values, double t);
    static double interpolate(const QList<double>& values, double t);

    // The shared keyframes (every caller uses these defaults).
    static const std::vector<double>& shakeTranslations(); // points
    static const std::vector<double>& tadaScales();
    static const std::vector<double>& tadaRotations(); // degrees
};

// The elapsed-seconds count of a countdown label. The first tick counts 1 and remembers its time;
// every later tick counts the wall-clock seconds since that first tick, truncated, so ticks missed
// while the app was suspended are caught up at once. The finish is reported by the tick that takes
// the count past the limit, and only by that one: a label rebuilt over a count already past its
// limit (the caller kept it) never finishes a second time. A clock set back between two ticks counts
// no time for them.
class CountdownTicker {
public:
    explicit CountdownTicker(std::int64_t duration)
        : m_duration(duration) {}

    struct Tick {
        std::int64_t seconds = 0;
        bool finished = false; // call onFinish(duration) and stop
    };
    // `nowMs`: the tick's wall-clock time; `currentSeconds`: the caller's count before the tick.
    Tick tick(double nowMs, std::int64_t currentSeconds);

    bool stopped() const { return m_stopped; }
    std::int64_t duration() const { return m_duration; }

private:
    std::int64_t m_duration;
    std::optional<double> m_firstTickMs;
    double m_lastTickMs = 0;
    bool m_stopped = false;
};

// "1:30" for 90 seconds left, "0:05" for 5, "0:00" once nothing is left.
QString formatRemainingTime(std::int64_t elapsed, std::int64_t duration);

} // namespace zorv::ui
