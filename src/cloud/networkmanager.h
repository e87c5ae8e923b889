#pragma once

#include <QNetworkInformation>
#include <QObject>

#include <functional>

namespace zorv::cloud {

// Whether the device has a usable network path. Backed by the platform's reachability reports when
// Qt has a backend for them; without one the path always counts as available. Nothing is
// remembered: readers ask for the current state each time.
class NetworkManager : public QObject {
    Q_OBJECT
public:
    using PathUpdateHandler = std::function<void(bool satisfied)>;

    // Made on first access, which starts the monitor; never released.
    // Kept: the platform's reachability monitor, one per process as the platform gives it.
    static NetworkManager& shared();

    explicit NetworkManager(QObject* parent = nullptr);

    // Only a path that reaches the internet is satisfied; a local-only one, or one that still needs
    // a connection, is not. An unknown state counts as available.
    static bool isSatisfied(QNetworkInformation::Reachability reachability);
    bool isAvailable() const;
    bool hasMonitor() const { return m_information != nullptr; }

    // Called for every reported change of the path.
    void setPathUpdateHandler(PathUpdateHandler handler) { m_handler = std::move(handler); }
    // The launch sequence's handler: logs "Network is available" or "No network connection".
    void installLoggingHandler();
    static QString logLine(bool satisfied);

    // Feeds one reported path (the platform's reports come through here; tests call it directly).
    void reportPath(QNetworkInformation::Reachability reachability);

Q_SIGNALS:
    void pathChanged(bool satisfied);

private:
    QNetworkInformation* m_information = nullptr;
    PathUpdateHandler m_handler;
};

} // namespace zorv::cloud
