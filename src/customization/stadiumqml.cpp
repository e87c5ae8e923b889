/*
 * Lets QML read and edit the stadium settings without keeping a copy of them: getters and setters
 * go through settings(), which picks its target at the moment of the call. Setters write first and
 * then call bump(), so bindings re-read values that are already stored. A colour takes two calls,
 * armColor() to name the target and chooseColor() to write it.
 */
#include "customization/stadiumqml.h"

#include "base/screenservices.h"
#include "cards/contentswitch.h"

namespace zorv::customization {

CustomStadiumObservableObject::CustomStadiumObservableObject(const base::ScreenServices* services,
                                                             QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_own(std::make_unique<StadiumSettings>()) {}

CustomStadiumObservableObject::~CustomStadiumObservableObject() = default;

CustomStadiumObservableObject* CustomStadiumObservableObject::create(QQmlEngine* engine, QJSEngine*) {
    return new CustomStadiumObservableObject(base::ScreenServices::of(engine));
}

// Looked up on each call, so settings registered after this object was made take over from m_own
// at the next access; nothing is copied between the two.
StadiumSettings& CustomStadiumObservableObject::settings() const {
    auto* game = m_services ? m_services->find<StadiumSettings>() : nullptr;
    return game ? *game : *m_own;
}

QStringList CustomStadiumObservableObject::tifos() const {
    QStringList out;
    for (const Tifo& t : TifoDao::shared().tifos)
        out << t.resId;
    return out;
}

QStringList CustomStadiumObservableObject::balls() const {
    QStringList out;
    for (const BallPart& b : settings().ballSource().balls())
        out << b.images.value(0);
    return out;
}

QStringList CustomStadiumObservableObject::grassPatterns() const {
    QStringList out;
    for (const GrassPattern& g : GrassPatternDao::shared().patterns)
        out << g.resId;
    return out;
}

bool CustomStadiumObservableObject::realImagesEnabled() const {
    return cards::realContentEnabled();
}

// The default flag colour 0xFFFF0000 is 4294901760, too large for a signed 32-bit int, so the
// colours travel as qint64 and stay positive.
QVariantMap CustomStadiumObservableObject::look() const {
    const matchview::StadiumLook l = settings().look();
    return {{QStringLiteral("linesColor"), qint64(l.linesColor)},
            {QStringLiteral("goalsColor"), qint64(l.goalsColor)},
            {QStringLiteral("flagColor"), qint64(l.flagColor)},
            {QStringLiteral("grassPattern"), l.grassPattern}};
}

// Counts before emitting, so a handler of changed() already sees the new revision.
void CustomStadiumObservableObject::bump() {
    ++m_revision;
    Q_EMIT changed();
}

void CustomStadiumObservableObject::setTifo(int position) {
    settings().setTifo(position);
    bump();
}

// Turns the picker's position into the ball's own index, which the settings take. A position
// outside the list returns without a signal.
void CustomStadiumObservableObject::setBall(int position) {
    const auto& balls = settings().ballSource().balls();
    if (position < 0 || std::size_t(position) >= balls.size()) return;
    settings().setBall(balls[std::size_t(position)].index);
    bump();
}

void CustomStadiumObservableObject::setGrassPattern(int position) {
    settings().setGrassPattern(position);
    bump();
}

void CustomStadiumObservableObject::armColor(const QString& target) {
    m_target = target;
    m_showColorDialog = true;
    Q_EMIT showColorDailogChanged();
}

// With no known target armed, nothing is written and changed() stays silent. The target remains
// armed after a write.
void CustomStadiumObservableObject::chooseColor(const QColor& color) {
    const std::uint64_t argb = color.rgba();
    if (m_target == QLatin1String("lines"))
        settings().setLinesColor(argb);
    else if (m_target == QLatin1String("goals"))
        settings().setGoalsColor(argb);
    else if (m_target == QLatin1String("flags"))
        settings().setFlagColor(argb);
    else
        return;
    bump();
}

} // namespace zorv::customization
