#include "testsupport.h"

#include "base/paths.h"
#include "base/userdefaults.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#ifndef ZORV_TEST_FIXTURES_DIR
#define ZORV_TEST_FIXTURES_DIR "tests/fixtures"
#endif

namespace zorv::test {

TempHome::TempHome() {
    base::Paths::setDocumentsDir(m_dir.path());
    base::UserDefaults::resetStandard(m_dir.filePath("defaults.json"));
}

TempHome::~TempHome() {
    base::UserDefaults::resetStandard({});
    base::Paths::setDocumentsDir({});
}

QString fixturesDir() {
    return QStringLiteral(ZORV_TEST_FIXTURES_DIR);
}

} // namespace zorv::test

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    // The journeys' second run: the screen harness checks the layout of every screen they reach.
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]) == "--layout-check") {
            qputenv("ZORV_LAYOUT_CHECK", "1");
            std::copy(argv + i + 1, argv + argc + 1, argv + i);
            --argc;
            break;
        }
    QStandardPaths::setTestModeEnabled(true);
    // A home of this process's own: a test that makes no TempHome never shares a database with
    // the test programs running beside it.
    QTemporaryDir processHome;
    if (qEnvironmentVariableIsEmpty("ZORV_HOME")) qputenv("ZORV_HOME", processHome.path().toLocal8Bit());
    zorv::base::setFatalStopHandler(
        [](const std::string& message) { throw zorv::base::FatalStopError(message); });
    // The standard defaults stay in memory unless a test gives them a file.
    zorv::base::UserDefaults::resetStandard({});
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
