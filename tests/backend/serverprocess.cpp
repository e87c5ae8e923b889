#include "serverprocess.h"

#include <QRegularExpression>
#include <QTest>

namespace zorv::test {

bool ServerProcess::start(const QString& connection, const QString& project, quint16 port, quint16 httpPort) {
    m_process.setProgram(QStringLiteral(ZORV_BACKEND_SERVER_BIN));
    m_process.setArguments({"--postgres", connection, "--port", QString::number(port), "--http-port",
                            QString::number(httpPort), "--projects", project});
    m_process.start();
    if (!m_process.waitForStarted(5000)) return false;
    const QRegularExpression listening(QStringLiteral("listening on [0-9.]+:(\\d+)"));
    QByteArray log;
    m_port = 0;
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

void ServerProcess::stop() {
    if (m_process.state() == QProcess::NotRunning) return;
    m_process.kill();
    m_process.waitForFinished(5000);
}

} // namespace zorv::test
