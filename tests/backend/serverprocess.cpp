/*
 * Runs the server binary as a child process and learns its port from its standard error. Both ways
 * of starting end in startWith, which gathers that output in m_log until the listening line names
 * a port, and fails if the process ends or time runs out first. stop kills the process and, when
 * the test has failed, prints m_log with whatever was written since. The destructor calls stop
 * too, so it has to bear being called twice.
 */
#include "serverprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

namespace zorv::test {

bool ServerProcess::start(const QString& connection, const QString& project, quint16 port, quint16 httpPort,
                          const QStringList& more) {
    return startWith({}, QStringList{"--postgres", connection, "--port", QString::number(port), "--http-port",
                                     QString::number(httpPort), "--projects", project} +
                             more);
}

bool ServerProcess::startWith(const QStringList& wrapper, const QStringList& arguments) {
    if (wrapper.isEmpty()) {
        m_process.setProgram(QStringLiteral(ZORV_BACKEND_SERVER_BIN));
        m_process.setArguments(arguments);
    } else {
        m_process.setProgram(wrapper.front());
        m_process.setArguments(wrapper.mid(1) + QStringList{QStringLiteral(ZORV_BACKEND_SERVER_BIN)} +
                               arguments);
    }
    m_process.start();
    if (!m_process.waitForStarted(5000)) return false;
    // Kept apart because processId() answers 0 once the process has ended, and stop still needs
    // the number for its report.
    m_pid = m_process.processId();
    const QRegularExpression listening(QStringLiteral("listening on [0-9.]+:(\\d+)"));
    QByteArray& log = m_log;
    log.clear();
    m_port = 0;
    // The wait runs the event loop between checks, which lets m_process take in output and notice
    // an exit. An early exit also ends the wait, so the port is checked again after it.
    return QTest::qWaitFor(
               [&] {
                   log += m_process.readAllStandardError();
                   const auto match = listening.match(QString::fromLocal8Bit(log));
                   if (match.hasMatch()) m_port = static_cast<quint16>(match.captured(1).toUInt());
                   return m_port != 0 || m_process.state() == QProcess::NotRunning;
               },
               10000) &&
           m_port != 0;
}

qint64 ServerProcess::cpuMilliseconds() const {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_process.processId()));
    if (!stat.open(QIODevice::ReadOnly)) return 0;
    // After the name in parentheses: utime and stime are fields 14 and 15, in clock ticks.
    const QByteArray text = stat.readAll();
    // The name may itself hold spaces or parentheses, hence the last one. Skipping ") " makes
    // field 3 index 0, so field 14 is index 11.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const qint64 ticks = fields.value(11).toLongLong() + fields.value(12).toLongLong();
    // Multiplied first to keep fractions of a second: 250 ticks at 100 a second give 2500 ms.
    return ticks * 1000 / sysconf(_SC_CLK_TCK);
}

void ServerProcess::stop() {
    // Taken before the kill, after which a server that was still running would look like one that
    // had crashed.
    const bool wasRunning = m_process.state() != QProcess::NotRunning;
    if (wasRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // A test that failed shows how its server ended and the last of what it wrote: a server that
    // died, refused or stalled says so there, not in the test's own checks.
    if (::testing::Test::HasFailure() && m_pid != 0) {
        const QByteArray log = m_log + m_process.readAllStandardError();
        constexpr qsizetype kTail = 6000;
        std::fprintf(stderr, "---- the server (pid %lld) %s; the end of its standard error:\n%s\n----\n",
                     static_cast<long long>(m_pid),
                     wasRunning ? "was still running"
                                : qPrintable(QStringLiteral("had ended by itself, exit %1%2")
                                                 .arg(m_process.exitCode())
                                                 .arg(m_process.exitStatus() == QProcess::CrashExit
                                                          ? QStringLiteral(" (crashed)")
                                                          : QString())),
                     log.right(kTail).constData());
        // Keeps a second stop, such as the destructor's, from printing the report again.
        m_pid = 0;
    }
}

} // namespace zorv::test
