#pragma once

#include <QProcess>
#include <QString>

namespace zorv::test {

// The server binary as another process, on a PostgreSQL connection, serving one project.
class ServerProcess {
public:
    ServerProcess() = default;
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() { stop(); }

    // Port 0 lets the server pick; httpPort 0 opens no HTTP listener. `more`: further arguments.
    bool start(const QString& connection, const QString& project, quint16 port = 0, quint16 httpPort = 0,
               const QStringList& more = {});
    // The same, started through a wrapper (`prlimit --nofile=256`), with more arguments after.
    bool startWith(const QStringList& wrapper, const QStringList& arguments);
    void stop();
    quint16 port() const { return m_port; }
    qint64 pid() const { return m_process.processId(); }
    bool running() const { return m_process.state() == QProcess::Running; }
    // What the server wrote to its standard error until it listened.
    const QByteArray& startLog() const { return m_log; }
    // The CPU time the server (or its wrapper's program) has used so far.
    qint64 cpuMilliseconds() const;

private:
    QProcess m_process;
    quint16 m_port = 0;
    qint64 m_pid = 0;
    QByteArray m_log;
};

} // namespace zorv::test
