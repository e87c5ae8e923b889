/*
 * Runs the start-up check as a small state machine: start() sends one greeting, and its answer
 * either raises the error flag, leaving retry() to send another, or clears m_isActive, after which
 * start() does nothing.
 */
#include "cloud/versioncheckobservable.h"

#include "base/userdefaults.h"
#include "cloud/versioncheck.h"

#include <QPointer>

namespace zorv::cloud {

VersionCheckObservable::VersionCheckObservable(QObject* parent)
    : QObject(parent)
    , m_versionName(VersionCheck::appShortVersion()) {}

void VersionCheckObservable::setShowError(bool value) {
    if (m_showError == value) return;
    m_showError = value;
    Q_EMIT showErrorChanged();
}

void VersionCheckObservable::setVersionName(const QString& value) {
    if (m_versionName == value) return;
    m_versionName = value;
    Q_EMIT versionNameChanged();
}

void VersionCheckObservable::setInFlight(bool value) {
    if (m_inFlight == value) return;
    m_inFlight = value;
    Q_EMIT inFlightChanged();
}

void VersionCheckObservable::start() {
    if (!m_isActive || m_inFlight) return;
    setInFlight(true);
    QPointer<VersionCheckObservable> self(this);
    // The answer comes later, when this object may already be destroyed; the QPointer is then null
    // and the answer is dropped.
    VersionCheck::sayHi(m_versionName, [self](qint64 res, bool failed) {
        if (self) self->onAnswer(res, failed);
    });
}

void VersionCheckObservable::retry() {
    setShowError(false);
    start();
}

void VersionCheckObservable::onAnswer(qint64 res, bool failed) {
    // Cleared before showError is raised, so a retry made from that signal's handler is not turned
    // away by start().
    setInFlight(false);
    if (VersionCheck::applyAnswer(res, failed, base::UserDefaults::standard()) ==
        VersionCheck::Outcome::Failed) {
        setShowError(true);
        return;
    }
    // A neutral answer (res 0) gets here too.
    m_isActive = false;
    Q_EMIT isActiveChanged();
    Q_EMIT passed();
}

} // namespace zorv::cloud
