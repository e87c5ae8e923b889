#pragma once

#include "testsupport.h"

#include "backend/backend.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudconfiguration.h"
#include "cloud/embeddedtransport.h"
#include "cloud/gamekithelper.h"
#include "cloud/realcontent.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace zorv::test {

// No configured apps, signed-in users, shared helpers or transport.
inline void resetCloudState() {
    cloud::resetExtraBackendAppHelpers();
    cloud::GameKitHelper::resetShared();
    cloud::BackendApp::resetAll();
}

// Every cloud test starts from a fresh documents folder, a fresh embedded backend in it, and no
// configured apps, signed-in users or Game Center identity.
class CloudTest : public ::testing::Test {
protected:
    void SetUp() override {
        cloud::CloudConfiguration configuration;
        configuration.backendDir = home.file("backend");
        configuration.gameCenter.playerId = QStringLiteral("G:1001");
        configuration.gameCenter.displayName = QStringLiteral("Ann");
        configure(configuration);
    }

    void TearDown() override {
        resetCloud();
        cloud::CloudConfiguration::resetCurrent();
        cloud::resetRealContentForTests();
    }

    static void resetCloud() { resetCloudState(); }

    void configure(const cloud::CloudConfiguration& configuration) {
        resetCloud();
        cloud::CloudConfiguration::setCurrent(configuration);
        cloud::BackendApp::configureDefault();
    }

    cloud::EmbeddedTransport& transport() {
        return dynamic_cast<cloud::EmbeddedTransport&>(cloud::BackendApp::transport());
    }
    backend::Backend& projectOf(const QString& appName) {
        return transport().backendFor(cloud::CloudConfiguration::current().app(appName).projectId);
    }

    // Signs the Game Center player in and waits for the handler.
    void signInGameCenter() {
        auto& helper = cloud::GameKitHelper::shared();
        helper.authenticateLocalPlayer();
        ASSERT_TRUE(QTest::qWaitFor([&] { return helper.enabled(); }, 2000));
    }

    TempHome home;
};

// Records the log lines written while it lives.
class LogCapture {
public:
    LogCapture() {
        // The game's own info and debug lines are off unless a rule switches them on.
        QLoggingCategory::setFilterRules(QStringLiteral("zorv.*=true"));
        s_lines = &m_lines;
        m_previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (s_lines) s_lines->append(text);
        });
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
        s_lines = nullptr;
    }
    const QStringList& lines() const { return m_lines; }
    bool contains(const QString& line) const { return m_lines.contains(line); }
    bool anyStartsWith(const QString& prefix) const {
        for (const auto& l : m_lines)
            if (l.startsWith(prefix)) return true;
        return false;
    }

private:
    static inline QStringList* s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

} // namespace zorv::test
