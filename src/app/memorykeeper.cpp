#include "app/memorykeeper.h"

#include <QGuiApplication>
#include <QQmlEngine>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zorv::app {

MemoryKeeper::MemoryKeeper(QQmlEngine& engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine) {
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, &MemoryKeeper::release);
    m_timer.start();
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) release();
        });
}

void MemoryKeeper::release() {
    m_engine.collectGarbage();
    // What the engine compiled for screens that are closed now is built again when one opens.
    m_engine.trimComponentCache();
#if defined(__GLIBC__)
    ::malloc_trim(0);
#endif
    Q_EMIT released();
}

} // namespace zorv::app
