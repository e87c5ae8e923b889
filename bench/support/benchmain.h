#pragma once

// What the game's benchmarks that start the game share: the process as the game's executable
// makes it (offscreen, over a throwaway home unless one is given), and the wait for a window's
// first frame.

#include "ui/kitqml.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace zorv::bench {

// Reports in the form the command line asks for (--benchmark_format and the other output flags,
// as Google Benchmark's own reporter reads them) and remembers whether a run ended in an error (a
// bound missed, a screen that never showed), so that the process can fail for it.
class FailureAwareReporter : public benchmark::BenchmarkReporter {
public:
    FailureAwareReporter()
        : m_display(benchmark::CreateDefaultDisplayReporter()) {}
    bool ReportContext(const Context& context) override {
        m_display->SetOutputStream(&GetOutputStream());
        m_display->SetErrorStream(&GetErrorStream());
        return m_display->ReportContext(context);
    }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            failed = failed || run.error_occurred;
        m_display->ReportRuns(runs);
    }
    void Finalize() override { m_display->Finalize(); }
    bool failed = false;

private:
    // Google Benchmark's own, kept for the process.
    benchmark::BenchmarkReporter* m_display;
};

// Draws frames until `window` has shown one, for at most `timeoutMs`; true once it has.
inline bool waitForFirstFrame(QQuickWindow& window, int timeoutMs = 30000) {
    bool drawn = false;
    const auto connection = QObject::connect(
        &window, &QQuickWindow::afterRendering, &window, [&drawn] { drawn = true; }, Qt::DirectConnection);
    if (!window.isVisible()) window.show();
    window.update();
    QElapsedTimer clock;
    clock.start();
    while (!drawn && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return drawn;
}

// The main() of such a benchmark: the application as the game makes it, with its style and faces,
// then every benchmark the command line selects. Non-zero when one of them reported an error.
inline int runGameBenchmarks(int argc, char** argv, const char* dataDir) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ZORV_DATA_DIR")) qputenv("ZORV_DATA_DIR", dataDir);
    QTemporaryDir home;
    if (qEnvironmentVariableIsEmpty("ZORV_HOME")) qputenv("ZORV_HOME", home.path().toUtf8());
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    ui::Fonts::ensureLoaded();
    benchmark::Initialize(&argc, argv);
    // What neither Qt nor Google Benchmark took is a mistyped flag: said, rather than ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureAwareReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return reporter.failed ? 1 : 0;
}

} // namespace zorv::bench
