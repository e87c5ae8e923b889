/*
 * Keeps one process-wide flag object that C++ callers and QML engines share.
 */
#include "platform/idletimer.h"

#include <QJSEngine>

namespace zorv::platform {

IdleTimer& IdleTimer::shared() {
    static IdleTimer* instance = new IdleTimer;
    return *instance;
}

IdleTimer* IdleTimer::create(QQmlEngine*, QJSEngine*) {
    IdleTimer* instance = &shared();
    // Without this an engine could take ownership and delete the object others still use.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

void IdleTimer::setDisabled(bool value) {
    if (m_disabled == value) return;
    m_disabled = value;
    Q_EMIT disabledChanged();
}

} // namespace zorv::platform
