/*
 * Creates the helpers for the extra backend apps on first use and keeps one of each type for the
 * process. Building a helper configures its app, so the callers of shared() need no setup step. It
 * also holds the token refresh that logs its outcome, and the reset that empties the helper slots.
 */
#include "cloud/backendapphelpers.h"

#include "base/fatal.h"
#include "base/logging.h"

#include <QtDebug>

#include <memory>

namespace zorv::cloud {
namespace {
// The result of configure() is not checked, since false also means that the name is already
// configured; the lookup decides.
BackendApp* configuredApp(const QString& name) {
    BackendApp::configure(name, CloudConfiguration::current().app(name));
    BackendApp* app = BackendApp::app(name);
    if (!app) base::fatalStop("The backend app " + name.toStdString() + " could not be configured");
    return app;
}

// Each helper type gets its own static, reached by both creation and reset.
template <typename T> std::unique_ptr<T>& slot() {
    static std::unique_ptr<T> helper;
    return helper;
}

template <typename T> T& sharedHelper() {
    auto& helper = slot<T>();
    if (!helper) helper = std::make_unique<T>();
    return *helper;
}
} // namespace

// Members are built in declaration order, and each one needs the one before it.
ExtraBackendAppHelper::ExtraBackendAppHelper(const QString& appName)
    : m_app(configuredApp(appName))
    , m_functions(m_app->functions(CloudFunctionExecutor::REGION))
    , m_executor(m_functions) {}

FirestoreSecondDraftMasterAppHelper& FirestoreSecondDraftMasterAppHelper::shared() {
    return sharedHelper<FirestoreSecondDraftMasterAppHelper>();
}

FirestoreThirdAppHelper& FirestoreThirdAppHelper::shared() {
    return sharedHelper<FirestoreThirdAppHelper>();
}

FirestoreSecondSimulationAppHelper& FirestoreSecondSimulationAppHelper::shared() {
    return sharedHelper<FirestoreSecondSimulationAppHelper>();
}

void refreshTokenIfSignedIn(const QString& label, BackendApp& app) {
    if (!app.auth().currentUser()) {
        qCInfo(lc::cloud).noquote() << "Refresh not needed " + label;
        return;
    }
    app.auth().refreshToken([label](bool ok) {
        qCInfo(lc::cloud).noquote() << (ok ? "Token refreshed " : "Failed to refresh token ") + label;
    });
}

// A new helper type needs its own line here, or its helper would keep pointing at an app that
// resetAll() has destroyed.
void resetExtraBackendAppHelpers() {
    slot<FirestoreSecondDraftMasterAppHelper>().reset();
    slot<FirestoreThirdAppHelper>().reset();
    slot<FirestoreSecondSimulationAppHelper>().reset();
}

} // namespace zorv::cloud
