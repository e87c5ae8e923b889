// Kills the money driver at random instants and checks that what it leaves is exactly the state
// after some number of its units of work: never a pack kept without its price, a card gone
// without its sale, or a claim recorded without its coins.
#include "statedump.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <random>
#include <sstream>

#ifndef ZORV_CRASH_DRIVER
#define ZORV_CRASH_DRIVER "crash_driver"
#endif

namespace {

constexpr int kActions = 150;

// Every state the driver passes through, in order.
std::vector<std::string> readTrace(const QString& file) {
    std::ifstream in(file.toStdString());
    std::vector<std::string> states;
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("=== ", 0) == 0) {
            states.emplace_back();
            continue;
        }
        if (!states.empty()) states.back() += line + "\n";
    }
    return states;
}

bool waitForLine(QProcess& p, const char* prefix) {
    for (;;) {
        while (p.canReadLine())
            if (p.readLine().startsWith(prefix)) return true;
        if (!p.waitForReadyRead(60000)) return false;
    }
}

int killCount() {
    const QByteArray v = qgetenv("ZORV_CRASH_KILLS");
    return v.isEmpty() ? 200 : v.toInt();
}

TEST(CrashTest, AKillAtAnyInstantLeavesTheStateAfterWholeActions) {
    // The reference run: every state the sequence passes through, and how long it takes.
    QTemporaryDir traceHome;
    const QString traceFile = traceHome.filePath("trace.txt");
    QProcess reference;
    reference.start(ZORV_CRASH_DRIVER, {traceHome.filePath("home"), QString::number(kActions), traceFile});
    ASSERT_TRUE(waitForLine(reference, "ready")) << reference.readAllStandardError().toStdString();
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(reference.waitForFinished(60000));
    ASSERT_EQ(reference.exitCode(), 0) << reference.readAllStandardError().toStdString();
    const std::vector<std::string> states = readTrace(traceFile);
    ASSERT_GT(states.size(), static_cast<size_t>(kActions));
    std::map<std::string, size_t> known;
    for (size_t k = 0; k < states.size(); ++k)
        known.emplace(states[k], k);

    // Without the trace the same sequence runs faster: the time of one unit, on average, is the
    // window a kill lands in after the unit it waits for.
    QTemporaryDir timingHome;
    QProcess timing;
    timing.start(ZORV_CRASH_DRIVER, {timingHome.filePath("home"), QString::number(kActions)});
    ASSERT_TRUE(waitForLine(timing, "ready"));
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(timing.waitForFinished(60000));
    const long long units = static_cast<long long>(states.size() - 1);
    const auto unitMicros = std::max<long long>(
        50,
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count() /
            units);
    (void)started;

    std::mt19937 random(7);
    int midRun = 0;
    for (int kill = 0; kill < killCount(); ++kill) {
        QTemporaryDir home;
        const QString folder = home.filePath("home");
        QProcess driver;
        driver.start(ZORV_CRASH_DRIVER, {folder, QString::number(kActions)});
        ASSERT_TRUE(waitForLine(driver, "ready")) << "kill " << kill;
        const long long after = std::uniform_int_distribution<long long>(0, units - 1)(random);
        if (after > 0) {
            const QByteArray line = "unit " + QByteArray::number(after) + "\n";
            ASSERT_TRUE(waitForLine(driver, line.constData())) << "kill " << kill;
        }
        QThread::usleep(std::uniform_int_distribution<long long>(0, 2 * unitMicros)(random));
        driver.kill(); // SIGKILL
        driver.waitForFinished(10000);
        if (driver.exitStatus() == QProcess::CrashExit) ++midRun;

        const std::string path = (folder + "/db.sqlite3").toStdString();
        EXPECT_EQ(zorv::test::integrityCheck(path), "ok") << "kill " << kill;
        const std::string state = zorv::test::dumpState(path);
        EXPECT_TRUE(known.count(state))
            << "kill " << kill << " left a state that no prefix of whole actions gives:\n"
            << state;
        if (HasFailure()) break;
    }
    // Most kills must land while the sequence runs, or the test proves little.
    EXPECT_GT(midRun, killCount() / 2);
}

} // namespace
