#pragma once

#include <typeindex>
#include <unordered_map>

class QObject;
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

    // Every object `engine` makes from now on finds `services` (null: none); they must outlive the
    // engine's objects.
    static void attach(QQmlEngine& engine, const ScreenServices* services);
    // The set handed to `engine`, or null.
    static const ScreenServices* of(const QQmlEngine* engine);
    // The set of the engine that made `object` or the nearest of its parents an engine made (or
    // that is the engine); null for an object outside every engine.
    static const ScreenServices* of(const QObject* object);

private:
    std::unordered_map<std::type_index, void*> m_services;
};

// The `T` of the set `object` finds (see ScreenServices::of), or null.
template <class T> T* screenService(const QObject* object) {
    const auto* services = ScreenServices::of(object);
    return services ? services->find<T>() : nullptr;
}

} // namespace zorv::base
