// The socket threads' epoll event loop keeps Qt's contract: timers, socket notifiers, posted
// events and deferred deletes behave as on Qt's own loop, also when handlers change what is
// watched while the loop hands out what was ready.
#include "backend/server/epolldispatcher.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include <unistd.h>

using zorv::backend::EpollEventDispatcher;

namespace {

class EpollLoop : public ::testing::Test {
protected:
    void SetUp() override {
        if (!EpollEventDispatcher::available()) GTEST_SKIP() << "no epoll";
        thread.setEventDispatcher(new EpollEventDispatcher);
        home.moveToThread(&thread);
        thread.start();
    }
    void TearDown() override {
        if (!thread.isRunning()) return;
        onThread([this] { qDeleteAll(home.children()); });
        thread.quit();
        thread.wait();
    }
    void onThread(const std::function<void()>& work) {
        QMetaObject::invokeMethod(&home, work, Qt::BlockingQueuedConnection);
    }
    static bool eventually(const std::function<bool()>& done, int ms = 3000) {
        return QTest::qWaitFor(done, ms);
    }

    QThread thread;
    QObject home;
};

TEST_F(EpollLoop, TimersFireAtTheirIntervalAndAStoppedOneNeverFires) {
    std::atomic<int> repeats = 0, singles = 0, stopped = 0, zero = 0;
    std::atomic<int> remaining = -2;
    onThread([&] {
        auto* repeating = new QTimer(&home);
        repeating->setInterval(5);
        QObject::connect(repeating, &QTimer::timeout, [&] { ++repeats; });
        repeating->start();
        auto* victim = new QTimer(&home);
        victim->setInterval(30);
        QObject::connect(victim, &QTimer::timeout, [&] { ++stopped; });
        victim->start();
        // Stopped by an earlier timer's handler: it must not fire after that.
        QTimer::singleShot(10, &home, [&, victim] {
            ++singles;
            victim->stop();
        });
        auto* idle = new QTimer(&home);
        idle->setInterval(0);
        idle->setSingleShot(true);
        QObject::connect(idle, &QTimer::timeout, [&] { ++zero; });
        idle->start();
        auto* later = new QTimer(&home);
        later->start(10000);
        remaining = later->remainingTime();
    });
    EXPECT_GT(remaining, 9000);
    EXPECT_LE(remaining, 10000);
    ASSERT_TRUE(eventually([&] { return repeats >= 10; })) << "a 5 ms timer repeats";
    QTest::qWait(60);
    EXPECT_EQ(singles, 1) << "a single shot fires once";
    EXPECT_EQ(zero, 1);
    EXPECT_EQ(stopped, 0) << "a timer stopped before it was due never fires";
    // Deleted on their thread, the timers fire no more.
    onThread([&] { qDeleteAll(home.findChildren<QTimer*>()); });
    const int after = repeats;
    QTest::qWait(30);
    EXPECT_EQ(repeats, after);
}

TEST_F(EpollLoop, APostFromAnotherThreadWakesAnIdleLoopAndDeferredDeletesRun) {
    // Nothing due on the thread: only the post can end its wait.
    QTest::qWait(50);
    std::atomic<bool> ran = false;
    QMetaObject::invokeMethod(
        &home, [&] { ran = true; }, Qt::QueuedConnection);
    EXPECT_TRUE(eventually([&] { return ran.load(); }, 1000));

    QPointer<QObject> doomed;
    onThread([&] {
        doomed = new QObject(&home);
        doomed->deleteLater();
    });
    EXPECT_TRUE(eventually([&] { return doomed.isNull(); }, 1000));
}

TEST_F(EpollLoop, TcpSocketsOnTheLoopEchoWhatTheyReadAndSeeTheirPeerGo) {
    quint16 port = 0;
    std::atomic<int> disconnects = 0;
    onThread([&] {
        auto* server = new QTcpServer(&home);
        ASSERT_TRUE(server->listen(QHostAddress::LocalHost));
        port = server->serverPort();
        QObject::connect(server, &QTcpServer::newConnection, [&, server] {
            while (QTcpSocket* socket = server->nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead,
                                 [socket] { socket->write(socket->readAll()); });
                QObject::connect(socket, &QTcpSocket::disconnected, [&, socket] {
                    ++disconnects;
                    socket->deleteLater();
                });
            }
        });
    });
    // More than a socket buffer's worth: the loop's write notifier must carry the rest.
    const QByteArray chunk(64 * 1024, 'z');
    std::vector<std::unique_ptr<QTcpSocket>> clients;
    for (int c = 0; c < 3; ++c) {
        clients.push_back(std::make_unique<QTcpSocket>());
        clients.back()->connectToHost(QHostAddress::LocalHost, port);
        ASSERT_TRUE(clients.back()->waitForConnected(2000));
    }
    for (int round = 0; round < 16; ++round)
        for (auto& client : clients)
            client->write(chunk);
    std::vector<qint64> echoed(clients.size(), 0);
    EXPECT_TRUE(eventually(
        [&] {
            bool all = true;
            for (std::size_t c = 0; c < clients.size(); ++c) {
                echoed[c] += clients[c]->readAll().size();
                all = all && echoed[c] == 16 * chunk.size();
            }
            return all;
        },
        5000))
        << "echoed " << echoed[0] << ", " << echoed[1] << ", " << echoed[2];
    for (auto& client : clients)
        client->disconnectFromHost();
    EXPECT_TRUE(eventually([&] { return disconnects == 3; })) << "each peer's close is heard";
}

// Two descriptors ready in the same wakeup; the first one's handler removes the other's notifier
// (as a socket closing another connection does). The loop must not hand the removed one its event.
TEST_F(EpollLoop, ANotifierRemovedByAnEarlierHandlerOfTheSameWakeupIsNotActivated) {
    int first[2], second[2];
    ASSERT_EQ(::pipe(first), 0);
    ASSERT_EQ(::pipe(second), 0);
    std::atomic<int> fired = 0;
    std::atomic<bool> armed = false;
    onThread([&] {
        auto* a = new QSocketNotifier(first[0], QSocketNotifier::Read, &home);
        auto* b = new QSocketNotifier(second[0], QSocketNotifier::Read, &home);
        const auto handler = [&](QSocketNotifier* self, QSocketNotifier* other, int fd) {
            char byte;
            (void)!::read(fd, &byte, 1);
            if (!armed) return;
            ++fired;
            delete other;
            self->setEnabled(false);
        };
        QObject::connect(a, &QSocketNotifier::activated, [=] { handler(a, b, first[0]); });
        QObject::connect(b, &QSocketNotifier::activated, [=] { handler(b, a, second[0]); });
    });
    // Both written while the thread is held up, so its next wakeup finds both ready.
    QMetaObject::invokeMethod(
        &home,
        [&] {
            armed = true;
            (void)!::write(first[1], "x", 1);
            (void)!::write(second[1], "x", 1);
        },
        Qt::BlockingQueuedConnection);
    ASSERT_TRUE(eventually([&] { return fired >= 1; }));
    QTest::qWait(50);
    EXPECT_EQ(fired, 1) << "the notifier deleted by the first handler never fires";
    for (int fd : {first[0], first[1], second[0], second[1]})
        ::close(fd);
}

} // namespace
