#include "app/savekeeper.h"

#include "base/logging.h"
#include "storage/databaseutils.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace zorv::app {
namespace {

// A signal handler may only write to a descriptor; the event loop reads the other end and quits
// there, so the quit runs the same path as closing the window.
int g_signalPipe[2] = {-1, -1};

void onQuitSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[0], &byte, 1);
}

} // namespace

SaveKeeper::SaveKeeper(QObject* parent)
    : QObject(parent) {
    auto* app = QCoreApplication::instance();
    connect(app, &QCoreApplication::aboutToQuit, this, [] { keepSave(true); });
    if (auto* gui = qobject_cast<QGuiApplication*>(app)) {
        connect(gui, &QGuiApplication::applicationStateChanged, this, [](Qt::ApplicationState state) {
            if (state != Qt::ApplicationActive) keepSave(false);
        });
    }
    m_timer.setInterval(kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [] { keepSave(false); });
    m_timer.start();

    if (g_signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signalPipe) == 0) {
        auto* notifier = new QSocketNotifier(g_signalPipe[1], QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, [] {
            char byte = 0;
            [[maybe_unused]] const auto read = ::read(g_signalPipe[1], &byte, 1);
            qCInfo(lc::app) << "Asked to quit: the game ends as when its window is closed";
            QCoreApplication::quit();
        });
        struct sigaction quit {};
        quit.sa_handler = onQuitSignal;
        sigemptyset(&quit.sa_mask);
        quit.sa_flags = SA_RESTART;
        ::sigaction(SIGTERM, &quit, nullptr);
        ::sigaction(SIGINT, &quit, nullptr);
    }
}

SaveKeeper::~SaveKeeper() {
    // After the event loop, a signal ends the process at once again.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
}

bool SaveKeeper::keepSave(bool quitting) {
    return storage::DatabaseUtils::checkpoint(quitting);
}

} // namespace zorv::app
