#pragma once

#include <QJSEngine>
#include <QQmlEngine>

namespace zorv::base {

// What a QML singleton's create() hands its engine: the `T` that engine's screens find (T::of: the
// game's, or the engine's own stand-in), which QML then writes to. Its owner frees it (the game, or
// the engine as its parent), never the engine's garbage collector.
template <class T> T* engineSingleton(QQmlEngine* engine) {
    // Made mutable by its owner; the look-up hands screens a const view of it.
    auto* instance = const_cast<T*>(&T::of(engine));
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

} // namespace zorv::base
