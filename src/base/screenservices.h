#pragma once

#include <QObject>
#include <QString>

#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

class QQmlEngine;

namespace zorv::base {

// What the modes hand their screens. Each mode's wiring unit puts its context here and takes it out
// again when its handle drops; the composition root hands the whole set to its QML engine, and a
// screen object finds its mode's context through the engine that made it (or made one of its
// parents). A process without the game's wiring (a screen test, the screenshot tool) hands its
// engine a set of its own, or none: each context then says what a screen gets without it.
class ScreenServices {
public:
    // `service` stays the caller's; null takes that kind out again.
    template <class T> void put(T* service) {
        if (service)
            m_services[std::type_index(typeid(T))] = service;
        else
            m_services.erase(std::type_index(typeid(T)));
    }
    template <class T> T* find() const {
        const auto it = m_services.find(std::type_index(typeid(T)));
        return it == m_services.end() ? nullptr : static_cast<T*>(it->second);
    }

    // How many kinds the set holds: a graph dropped whole leaves what its root put in, no more.
    std::size_t size() const { return m_services.size(); }

    // Every object `engine` makes from now on finds `services` (null: none); they must outlive the
    // engine's objects.
    static void attach(QQmlEngine& engine, const ScreenServices* services);
    // The set handed to `engine`, or null.
    static const ScreenServices* of(const QQmlEngine* engine);
    // The set of the engine that made `object` or the nearest of its parents an engine made (or
    // that is the engine); null for an object outside every engine.
    static const ScreenServices* of(const QObject* object);
    // The engine itself of that look-up, as the parent of what it owns; null outside every engine.
    static QObject* engineOf(const QObject* object);

private:
    std::unordered_map<std::type_index, void*> m_services;
};

// The `T` of the set `object` finds (see ScreenServices::of), or null.
template <class T> T* screenService(const QObject* object) {
    const auto* services = ScreenServices::of(object);
    return services ? services->find<T>() : nullptr;
}

namespace detail {
// Says once per kind, in the log, that a screen found no `type` and shows its stand-in.
void reportUnwired(const std::type_info& type);
} // namespace detail

// The stand-in of a shared object (a `T` derived from QObject) that the unwired screens of one
// engine must meet in, and that must start afresh for another engine: made by `make(parent)` on
// first ask as a child of the engine and freed with it. An object outside every engine gets one the
// process keeps.
template <class T, class Make> T& engineStandIn(const QObject* object, Make make) {
    QObject* engine = ScreenServices::engineOf(object);
    if (!engine) {
        static T* outside = make(nullptr); // never freed: a step posted on it may be due at the exit
        return *outside;
    }
    static const QString kName = QStringLiteral("zorvEngineStandIn");
    if (auto* own = engine->findChild<T*>(kName, Qt::FindDirectChildrenOnly)) return *own;
    T* own = make(engine);
    own->setObjectName(kName);
    return *own;
}

// The same, made with T's constructor from its parent, or with its default one.
template <class T> T& engineStandIn(const QObject* object) {
    return engineStandIn<T>(object, [](QObject* parent) {
        if constexpr (std::is_constructible_v<T, QObject*>) {
            return new T(parent);
        } else {
            auto* made = new T;
            made->setParent(parent);
            return made;
        }
    });
}

// The one look-up of a mode's context: the `T` the set of `object` holds, or, where nothing is
// wired (a test's or a tool's screen), T's stand-in: `T::unwired(object)` where T keeps one per
// engine (a shared object the screens of one engine must meet in, made fresh for each), else
// `T::unwired()` where T has one, else a `T` made once with its defaults. The log names the
// missing kind once, so a screen that shows nothing points at its wiring, not at the shipped data.
template <class T> const T& serviceOf(const QObject* object) {
    if (const T* found = screenService<T>(object)) return *found;
    detail::reportUnwired(typeid(T));
    if constexpr (requires {
                      { T::unwired(object) } -> std::convertible_to<const T&>;
                  }) {
        return T::unwired(object);
    } else if constexpr (requires {
                             { T::unwired() } -> std::convertible_to<const T&>;
                         }) {
        return T::unwired();
    } else {
        static const T standIn{};
        return standIn;
    }
}

} // namespace zorv::base
