/*
 * Ties a set of services to a QML engine through a dynamic property, which holds a bare pointer
 * and owns nothing. A look-up from an object first climbs to its engine, then reads that property.
 */
#include "base/screenservices.h"

#include <QMutex>
#include <QQmlEngine>
#include <QVariant>

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <unordered_set>

namespace zorv::base {

namespace {
constexpr const char* kProperty = "_zorvScreenServices";
}

void ScreenServices::attach(QQmlEngine& engine, const ScreenServices* services) {
    // The variant carries a plain void*, so const is cast away here and put back by `of`.
    engine.setProperty(kProperty, QVariant::fromValue(const_cast<void*>(static_cast<const void*>(services))));
}

const ScreenServices* ScreenServices::of(const QQmlEngine* engine) {
    if (!engine) return nullptr;
    // An engine without the property yields an invalid variant, which reads as null.
    return static_cast<const ScreenServices*>(engine->property(kProperty).value<void*>());
}

QObject* ScreenServices::engineOf(const QObject* object) {
    for (; object; object = object->parent()) {
        if (QQmlEngine* engine = qmlEngine(object)) return engine;
        // An object C++ code made as a child of the engine itself belongs to that engine too.
        if (qobject_cast<const QQmlEngine*>(object)) return const_cast<QObject*>(object);
    }
    return nullptr;
}

const ScreenServices* ScreenServices::of(const QObject* object) {
    return of(qobject_cast<const QQmlEngine*>(engineOf(object)));
}

namespace detail {

void reportUnwired(const std::type_info& type) {
    static QMutex mutex;
    static std::unordered_set<std::type_index> reported;
    const QMutexLocker lock(&mutex);
    // The insert fails for a kind already reported, which ends the call before any demangling.
    if (!reported.insert(std::type_index(type)).second) return;
    int status = 0;
    // The demangled name comes from malloc, hence std::free; when demangling fails the raw type
    // name is logged.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    qWarning("no %s is wired to this screen's engine: it shows the stand-in",
             status == 0 ? name.get() : type.name());
}

} // namespace detail

} // namespace zorv::base
