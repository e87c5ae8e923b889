/*
 * Turns Qt's reachability states into a yes or no about the network. Changes arrive through
 * reportPath, which tells the one installed handler and then emits pathChanged, while isAvailable
 * asks Qt afresh.
 */
#include "cloud/networkmanager.h"

#include "base/logging.h"

#include <QtDebug>

namespace zorv::cloud {

NetworkManager& NetworkManager::shared() {
    // Allocated and never deleted, so it stays usable while other static objects are torn down at
    // exit.
    static NetworkManager* instance = new NetworkManager();
    return *instance;
}

NetworkManager::NetworkManager(QObject* parent)
    : QObject(parent) {
    // The backend has to be loaded first, because instance() returns null until one is. With no
    // backend, m_information stays null and no change is ever reported by Qt.
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        m_information = QNetworkInformation::instance();
    if (m_information) {
        connect(m_information, &QNetworkInformation::reachabilityChanged, this,
                [this](QNetworkInformation::Reachability r) { reportPath(r); });
    }
}

bool NetworkManager::isSatisfied(QNetworkInformation::Reachability reachability) {
    switch (reachability) {
    case QNetworkInformation::Reachability::Online:
    case QNetworkInformation::Reachability::Unknown:
        return true;
    case QNetworkInformation::Reachability::Disconnected:
    case QNetworkInformation::Reachability::Local:
    case QNetworkInformation::Reachability::Site:
        return false;
    }
    return true;
}

bool NetworkManager::isAvailable() const {
    return m_information ? isSatisfied(m_information->reachability()) : true;
}

QString NetworkManager::logLine(bool satisfied) {
    return satisfied ? QStringLiteral("Network is available") : QStringLiteral("No network connection");
}

void NetworkManager::installLoggingHandler() {
    // There is a single handler slot, so this replaces a handler set earlier.
    setPathUpdateHandler([](bool satisfied) { qCInfo(lc::cloud).noquote() << logLine(satisfied); });
}

void NetworkManager::reportPath(QNetworkInformation::Reachability reachability) {
    const bool satisfied = isSatisfied(reachability);
    if (m_handler) m_handler(satisfied);
    Q_EMIT pathChanged(satisfied);
}

} // namespace zorv::cloud
