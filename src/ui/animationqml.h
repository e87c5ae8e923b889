#pragma once

#include "ui/animationhelper.h"

#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace zorv::ui {

// AnimationHelper.interpolate(values, t) and the shared keyframe lists for the views.
class AnimationHelperQml : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(AnimationHelper)
    QML_SINGLETON
    Q_PROPERTY(QVariantList shakeTranslations READ shakeTranslations CONSTANT)
    Q_PROPERTY(QVariantList tadaScales READ tadaScales CONSTANT)
    Q_PROPERTY(QVariantList tadaRotations READ tadaRotations CONSTANT)

public:
    using QObject::QObject;
    // `values`: a list of numbers (a JavaScript array or one of the lists below).
    Q_INVOKABLE double interpolate(const QVariantList& values, double t) const;
    QVariantList shakeTranslations() const { return toList(AnimationHelper::shakeTranslations()); }
    QVariantList tadaScales() const { return toList(AnimationHelper::tadaScales()); }
    QVariantList tadaRotations() const { return toList(AnimationHelper::tadaRotations()); }

private:
    static QVariantList toList(const std::vector<double>& values);
};

// The counting half of TimerView: one per label, so a rebuilt label starts with a fresh first tick.
class CountdownClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 duration READ duration WRITE setDuration NOTIFY durationChanged)
    Q_PROPERTY(bool stopped READ stopped NOTIFY stoppedChanged)

public:
    using QObject::QObject;

    qint64 duration() const { return m_ticker.duration(); }
    void setDuration(qint64 duration);
    bool stopped() const { return m_ticker.stopped(); }

    // {"seconds": the new count, "finished": report the finish now}.
    Q_INVOKABLE QVariantMap tick(double nowMs, qint64 currentSeconds);
    Q_INVOKABLE QString format(qint64 elapsed, qint64 duration) const {
        return formatRemainingTime(elapsed, duration);
    }

Q_SIGNALS:
    void durationChanged();
    void stoppedChanged();

private:
    CountdownTicker m_ticker{0};
};

} // namespace zorv::ui
