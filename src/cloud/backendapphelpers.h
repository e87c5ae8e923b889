#pragma once

#include "cloud/backendapp.h"
#include "cloud/cloudfunctionexecutor.h"

namespace zorv::cloud {

// One extra backend app, configured once per process from the options in the configuration: its
// document client, its function client (region europe-west2) and an executor over the latter.
class ExtraBackendAppHelper {
public:
    explicit ExtraBackendAppHelper(const QString& appName);
    ExtraBackendAppHelper(const ExtraBackendAppHelper&) = delete;
    ExtraBackendAppHelper& operator=(const ExtraBackendAppHelper&) = delete;

    DocumentClient& firestore() { return m_app->firestore(); }
    FunctionsClient& firestoreFunctions() { return m_functions; }
    CloudFunctionExecutor& cloudFunctionExecutor() { return m_executor; }

protected:
    BackendApp* m_app;
    FunctionsClient m_functions;
    CloudFunctionExecutor m_executor;
};

// The ranked online draft's app.
class FirestoreSecondDraftMasterAppHelper : public ExtraBackendAppHelper {
public:
    static inline const QString appName = QStringLiteral("secondary");
    // Kept: the cloud SDK's configured apps, one per app name per process as the SDK gives them.
    static FirestoreSecondDraftMasterAppHelper& shared();
    FirestoreSecondDraftMasterAppHelper()
        : ExtraBackendAppHelper(appName) {}
};

// The quizzes', daily rewards', calendars', codes' and lightning rounds' app.
class FirestoreThirdAppHelper : public ExtraBackendAppHelper {
public:
    static inline const QString appName = QStringLiteral("mainZorv");
    // Kept: the cloud SDK's configured apps, one per app name per process as the SDK gives them.
    static FirestoreThirdAppHelper& shared();
    FirestoreThirdAppHelper()
        : ExtraBackendAppHelper(appName) {}
    BackendApp& firebaseApp() { return *m_app; }
};

// The app of clans, trading, the market, online matches, tournaments, the weekend league, the
// evolution camp and the pro-player career.
class FirestoreSecondSimulationAppHelper : public ExtraBackendAppHelper {
public:
    static inline const QString appName = QStringLiteral("secondaryExchanges");
    // Kept: the cloud SDK's configured apps, one per app name per process as the SDK gives them.
    static FirestoreSecondSimulationAppHelper& shared();
    FirestoreSecondSimulationAppHelper()
        : ExtraBackendAppHelper(appName) {}
};

// The launch sequence's token refresh of an extra app's signed-in user; only logs.
void refreshTokenIfSignedIn(const QString& label, BackendApp& app);

// Forgets the shared helpers (tests that reset the backend apps).
void resetExtraBackendAppHelpers();

} // namespace zorv::cloud
