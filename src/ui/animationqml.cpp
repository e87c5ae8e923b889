/*
 * Adapts the keyframe maths and the countdown to QML types: number lists become QVariantList and a
 * tick's result becomes a map. The clock's state lives in m_ticker, and the signals tell bindings
 * when it changes.
 */
#include "ui/animationqml.h"

namespace zorv::ui {

QVariantList AnimationHelperQml::toList(const std::vector<double>& values) {
    QVariantList out;
    for (const double v : values)
        out.push_back(v);
    return out;
}

double AnimationHelperQml::interpolate(const QVariantList& values, double t) const {
    std::vector<double> numbers;
    numbers.reserve(std::size_t(values.size()));
    for (const QVariant& v : values)
        numbers.push_back(v.toDouble());
    return AnimationHelper::interpolate(numbers, t);
}

void CountdownClock::setDuration(qint64 duration) {
    if (duration == m_ticker.duration()) return;
    // A fresh ticker forgets the first tick and the stopped state, so counting restarts; an equal
    // duration returns above and keeps both.
    m_ticker = CountdownTicker(duration);
    Q_EMIT durationChanged();
    Q_EMIT stoppedChanged();
}

QVariantMap CountdownClock::tick(double nowMs, qint64 currentSeconds) {
    const bool wasStopped = m_ticker.stopped();
    const auto result = m_ticker.tick(nowMs, currentSeconds);
    if (!wasStopped && m_ticker.stopped()) Q_EMIT stoppedChanged();
    return {{QStringLiteral("seconds"), qint64(result.seconds)},
            {QStringLiteral("finished"), result.finished}};
}

} // namespace zorv::ui
