#include "customization/stadiumqml.h"

namespace zorv::customization {

CustomStadiumObservableObject::CustomStadiumObservableObject(QObject* parent)
    : QObject(parent)
    , m_settings(StadiumSettings::shared()) {}

CustomStadiumObservableObject* CustomStadiumObservableObject::create(QQmlEngine*, QJSEngine*) {
    return new CustomStadiumObservableObject;
}

QStringList CustomStadiumObservableObject::tifos() const {
    QStringList out;
    for (const Tifo& t : TifoDao::shared().tifos)
        out << t.resId;
    return out;
}

QStringList CustomStadiumObservableObject::balls() const {
    QStringList out;
    for (const BallPart& b : BallSource::shared().balls())
        out << b.images.value(0);
    return out;
}

QStringList CustomStadiumObservableObject::grassPatterns() const {
    QStringList out;
    for (const GrassPattern& g : GrassPatternDao::shared().patterns)
        out << g.resId;
    return out;
}

QVariantMap CustomStadiumObservableObject::look() const {
    const matchview::StadiumLook l = m_settings.look();
    return {{QStringLiteral("linesColor"), qint64(l.linesColor)},
            {QStringLiteral("goalsColor"), qint64(l.goalsColor)},
            {QStringLiteral("flagColor"), qint64(l.flagColor)},
            {QStringLiteral("grassPattern"), l.grassPattern}};
}

void CustomStadiumObservableObject::bump() {
    ++m_revision;
    Q_EMIT changed();
}

void CustomStadiumObservableObject::setTifo(int position) {
    m_settings.setTifo(position);
    bump();
}

void CustomStadiumObservableObject::setBall(int position) {
    const auto& balls = BallSource::shared().balls();
    if (position < 0 || std::size_t(position) >= balls.size()) return;
    m_settings.setBall(balls[std::size_t(position)].index);
    bump();
}

void CustomStadiumObservableObject::setGrassPattern(int position) {
    m_settings.setGrassPattern(position);
    bump();
}

void CustomStadiumObservableObject::armColor(const QString& target) {
    m_target = target;
    m_showColorDialog = true;
    Q_EMIT showColorDailogChanged();
}

void CustomStadiumObservableObject::chooseColor(const QColor& color) {
    const std::uint64_t argb = color.rgba();
    if (m_target == QLatin1String("lines"))
        m_settings.setLinesColor(argb);
    else if (m_target == QLatin1String("goals"))
        m_settings.setGoalsColor(argb);
    else if (m_target == QLatin1String("flags"))
        m_settings.setFlagColor(argb);
    else
        return;
    bump();
}

} // namespace zorv::customization
