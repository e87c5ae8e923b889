#pragma once

#include <QObject>
#include <QTimer>

namespace zorv::app {

// Keeps the whole save in its one file while the game runs: the write-ahead log is copied into the
// database file when the game quits (its window closed, or SIGTERM or SIGINT, which quit the same
// way), when it leaves the foreground, and every few minutes of play. A player who copies the file,
// or a device that loses the log, then loses at most the last minutes.
class SaveKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 3 * 60 * 1000;

    // Needs the application object; one per process (it owns the signal handlers).
    explicit SaveKeeper(QObject* parent = nullptr);
    ~SaveKeeper() override;

    // The copy itself; false when the device or a write under way kept it from finishing (the next
    // occasion tries again). `quitting` waits for writes under way on other threads.
    static bool keepSave(bool quitting);

private:
    QTimer m_timer;
};

} // namespace zorv::app
