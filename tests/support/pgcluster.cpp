#include "pgcluster.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

namespace zorv::test {
namespace {
const char* const kUser = "nobody";
const char* const kGroup = "nogroup";
// The file in a cluster's folder that names the process the cluster is for.
const char* const kOwnerFile = "owner";

// The clusters of this process that run, as a signal handler needs them: the postmaster to end
// and the command that removes the folder once it has gone, both made when the cluster started
// (a handler may only call what is safe in one: kill, fork, exec). A run stopped by `timeout`,
// Ctrl-C or a crash (an abort, a segmentation fault) otherwise left its cluster running and its
// folder behind.
struct LiveCluster {
    volatile sig_atomic_t used = 0;
    pid_t postmaster = 0;
    std::array<char, 1024> removal{};
};
std::array<LiveCluster, 16> g_live;
std::mutex g_liveLock;
const std::array<int, 7> kEndingSignals{SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGABRT, SIGSEGV, SIGBUS};
std::array<struct sigaction, kEndingSignals.size()> g_before{};

void stopLiveClusters() {
    for (auto& live : g_live) {
        if (!live.used) continue;
        live.used = 0;
        ::kill(live.postmaster, SIGQUIT); // PostgreSQL's immediate shutdown
        const pid_t child = ::fork();
        if (child == 0) {
            // Its own session, so that what ends this process's group does not end the removal.
            ::setsid();
            const char* const argv[] = {"/bin/sh", "-c", live.removal.data(), nullptr};
            ::execv("/bin/sh", const_cast<char* const*>(argv));
            ::_exit(127);
        }
    }
}

void onEndingSignal(int signal) {
    stopLiveClusters();
    // Then as the signal would have gone: the program's own handler, or its default.
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i)
        if (kEndingSignals[i] == signal) ::sigaction(signal, &g_before[i], nullptr);
    ::raise(signal);
}

void installHandlers() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
            struct sigaction action {};
            action.sa_handler = onEndingSignal;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESETHAND;
            ::sigaction(kEndingSignals[i], &action, &g_before[i]);
        }
    });
}

bool alive(pid_t pid) {
    return pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

pid_t readPid(const std::filesystem::path& file) {
    std::ifstream in(file);
    long pid = 0;
    return in >> pid ? static_cast<pid_t>(pid) : 0;
}

// Clusters left behind by a process that is gone (killed with SIGKILL, or before the handlers
// above): their postmaster is ended and their folder removed. A folder of a process that lives is
// never touched, nor one that names no owner while a postmaster of it runs (a program built before
// owners were written may still use it).
void sweepStaleClusters() {
    namespace fs = std::filesystem;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(QDir::tempPath().toStdString(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("zorv-pg-", 0) != 0 || !entry.is_directory(error)) continue;
        const pid_t owner = readPid(entry.path() / kOwnerFile);
        const pid_t postmaster = readPid(entry.path() / "data" / "postmaster.pid");
        if (owner > 0) {
            if (alive(owner)) continue;
        } else {
            // No owner: only a folder whose cluster does not run, and that is an hour old.
            const auto age = fs::file_time_type::clock::now() - fs::last_write_time(entry.path(), error);
            if (error || alive(postmaster) || age < std::chrono::hours(1)) continue;
        }
        if (alive(postmaster)) {
            ::kill(postmaster, SIGQUIT);
            for (int i = 0; i < 100 && alive(postmaster); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        fs::remove_all(entry.path(), error);
    }
}
} // namespace

QString PgCluster::binDir() {
    for (const char* dir :
         {"/usr/lib/postgresql/15/bin", "/usr/lib/postgresql/16/bin", "/usr/lib/postgresql/17/bin"})
        if (QFileInfo::exists(QString::fromLatin1(dir) + "/initdb")) return QString::fromLatin1(dir);
    return {};
}

void startUnprivileged(QProcess& process, const QString& program, const QStringList& arguments) {
    if (geteuid() == 0) {
        // The test's own folder may be closed to that user (a checkout in a private temporary
        // folder): the daemon starts from one every user may enter.
        process.setWorkingDirectory(QDir::rootPath());
        process.setProgram(QStringLiteral("setpriv"));
        process.setArguments(QStringList{QStringLiteral("--reuid=%1").arg(kUser),
                                         QStringLiteral("--regid=%1").arg(kGroup),
                                         QStringLiteral("--clear-groups"), program} +
                             arguments);
    } else {
        process.setProgram(program);
        process.setArguments(arguments);
    }
    process.start();
}

quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0)) return 0;
    return probe.serverPort();
}

bool PgCluster::run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setWorkingDirectory(m_dir);
    process.setProcessChannelMode(QProcess::MergedChannels);
    startUnprivileged(process, program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = program + ": " + QString::fromLocal8Bit(process.readAll());
        return false;
    }
    return true;
}

bool PgCluster::start() {
    const QString bin = binDir();
    if (bin.isEmpty()) {
        m_error = QStringLiteral("PostgreSQL is not installed");
        return false;
    }
    QByteArray pattern = QDir::temp().filePath(QStringLiteral("zorv-pg-XXXXXX")).toLocal8Bit();
    if (!mkdtemp(pattern.data())) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    m_dir = QString::fromLocal8Bit(pattern);
    {
        std::ofstream owner(std::filesystem::path(m_dir.toStdString()) / kOwnerFile);
        owner << ::getpid() << '\n';
    }
    sweepStaleClusters();
    installHandlers();
    if (geteuid() == 0) {
        const passwd* user = getpwnam(kUser);
        const group* grp = getgrnam(kGroup);
        if (!user || !grp || chown(pattern.constData(), user->pw_uid, grp->gr_gid) != 0) {
            m_error = QStringLiteral("cannot hand the folder to %1").arg(kUser);
            return false;
        }
    }
    m_port = 20000 + static_cast<int>(QRandomGenerator::global()->bounded(30000));
    const QString data = m_dir + "/data";
    if (!run(bin + "/initdb",
             {"-D", data, "-A", "trust", "-U", "zorv", "-E", "UTF8", "--no-sync", "--no-instructions"}))
        return false;
    // Unix socket only; no fsync: the cluster is thrown away.
    m_options =
        QStringLiteral("-k %1 -c listen_addresses= -p %2 -F -c max_connections=200").arg(m_dir).arg(m_port);
    return startAgain();
}

bool PgCluster::startAgain() {
    if (!run(binDir() + "/pg_ctl",
             {"-D", m_dir + "/data", "-l", m_dir + "/log", "-o", m_options, "-w", "-t", "60", "start"}))
        return false;
    m_running = true;
    markLive(true);
    return true;
}

void PgCluster::markLive(bool live) {
    std::lock_guard guard(g_liveLock);
    for (auto& slot : g_live)
        if (slot.used && slot.postmaster == m_postmaster) {
            slot.used = 0;
            break;
        }
    m_postmaster = 0;
    if (!live) return;
    m_postmaster = readPid(std::filesystem::path(m_dir.toStdString()) / "data" / "postmaster.pid");
    if (m_postmaster <= 0) return;
    for (auto& slot : g_live) {
        if (slot.used) continue;
        // Waits for the postmaster to go, then removes the folder it used.
        const std::string command = "while kill -0 " + std::to_string(m_postmaster) +
                                    " 2>/dev/null; do sleep 0.1; done; rm -rf '" + m_dir.toStdString() + "'";
        if (command.size() >= slot.removal.size()) return;
        std::memcpy(slot.removal.data(), command.c_str(), command.size() + 1);
        slot.postmaster = m_postmaster;
        slot.used = 1;
        return;
    }
}

bool PgCluster::stopFast() {
    if (!m_running) return false;
    if (!run(binDir() + "/pg_ctl", {"-D", m_dir + "/data", "-m", "fast", "-w", "-t", "60", "stop"}))
        return false;
    markLive(false);
    m_running = false;
    return true;
}

void PgCluster::stop() {
    if (m_running) {
        markLive(false);
        run(binDir() + "/pg_ctl", {"-D", m_dir + "/data", "-m", "immediate", "-w", "stop"});
        m_running = false;
    }
    if (!m_dir.isEmpty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_dir.toStdString(), ignored);
        m_dir.clear();
    }
}

QString PgCluster::connection() const {
    return QStringLiteral("host=%1 port=%2 user=zorv dbname=postgres").arg(m_dir).arg(m_port);
}

} // namespace zorv::test
