#include "base/screenservices.h"

#include <QQmlEngine>
#include <QVariant>

namespace zorv::base {

namespace {
constexpr const char* kProperty = "_zorvScreenServices";
}

void ScreenServices::attach(QQmlEngine& engine, const ScreenServices* services) {
    engine.setProperty(kProperty, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(services))));
}

const ScreenServices* ScreenServices::of(const QQmlEngine* engine) {
    if (!engine) return nullptr;
    return static_cast<const ScreenServices*>(engine->property(kProperty).value<void*>());
}

const ScreenServices* ScreenServices::of(const QObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* engine = qmlEngine(object)) return of(engine);
        // An object C++ code made as a child of the engine itself belongs to that engine too.
        if (const auto* engine = qobject_cast<const QQmlEngine*>(object)) return of(engine);
    }
    return nullptr;
}

} // namespace zorv::base
