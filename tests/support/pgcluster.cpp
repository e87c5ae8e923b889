#include "pgcluster.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTcpServer>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace zorv::test {
namespace {
const char* const kUser = "nobody";
const char* const kGroup = "nogroup";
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
    return true;
}

bool PgCluster::stopFast() {
    if (!m_running) return false;
    if (!run(binDir() + "/pg_ctl", {"-D", m_dir + "/data", "-m", "fast", "-w", "-t", "60", "stop"}))
        return false;
    m_running = false;
    return true;
}

void PgCluster::stop() {
    if (m_running) {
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
