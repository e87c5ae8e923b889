#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace zorv::platform {

// Stands in for the device's idle timer, which dims and locks the screen after a while without a
// touch. Screens that play on their own (a match, a search for an opponent) disable it while they
// are shown and enable it again when they leave. A desktop has no such timer, so the stand-in only
// keeps the state for the screens and tests to read.
class IdleTimer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)

public:
    // Kept: the device's one idle timer, which every engine's screens and the modes' hooks switch.
    static IdleTimer& shared();
    static IdleTimer* create(QQmlEngine*, QJSEngine*);

    bool disabled() const { return m_disabled; }
    void setDisabled(bool value);

Q_SIGNALS:
    void disabledChanged();

private:
    IdleTimer() = default;
    bool m_disabled = false;
};

} // namespace zorv::platform
