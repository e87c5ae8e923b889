#pragma once

#include <QObject>
#include <QTimer>

class QQmlEngine;

namespace zorv::app {

// Gives back what closed screens leave behind while the game runs: the script heap's garbage (the
// engine collects it only when it needs room, so the models and items of every screen closed since
// stay resident), the engine's compiled components of screens no longer shown (kept otherwise for
// the whole session: a session through every mode holds every screen's) and the allocator's free
// pages. Run every twenty seconds of play and when the game leaves the foreground; a long session
// then stays at what its open screens need.
class MemoryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 20 * 1000;
    // What the painted pictures may keep in memory: each is kept on disk once painted, so one
    // dropped from memory is read again, not painted again.
    static constexpr qint64 kPicturesInMemoryBytes = 16LL * 1024 * 1024;

    explicit MemoryKeeper(QQmlEngine& engine, QObject* parent = nullptr);

    void release();

Q_SIGNALS:
    // After each release: what is resident then is what the session holds.
    void released();

private:
    QQmlEngine& m_engine;
    QTimer m_timer;
};

} // namespace zorv::app
