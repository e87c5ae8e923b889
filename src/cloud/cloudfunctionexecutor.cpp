/*
 * Turns a named backend call into an optional JSON object, fetching the default app's client for
 * REGION on first use unless one was given beforehand.
 */
#include "cloud/cloudfunctionexecutor.h"

#include "base/fatal.h"

#include <QLoggingCategory>

namespace zorv::cloud {

Q_LOGGING_CATEGORY(lcCloudFunctions, "zorv.cloud.functions", QtWarningMsg)

FunctionsClient& CloudFunctionExecutor::functions() {
    if (!m_functions) {
        BackendApp* app = BackendApp::app();
        if (!app) base::fatalStop("The default backend app is not configured");
        m_functions.emplace(app->functions(REGION));
    }
    return *m_functions;
}

void CloudFunctionExecutor::callFunctionResult(const QString& name, const Json& data, Completion completion) {
    functions().call(name, data, [name, completion = std::move(completion)](const CallResult& result) {
        if (!result.ok()) {
            qCDebug(lcCloudFunctions).noquote()
                << name << "failed:" << QString::fromStdString(result.error().code);
            completion(std::nullopt);
        } else if (result.data().is_object()) {
            completion(result.data());
        } else {
            // A successful call that returns, say, a number or null also ends as nullopt, but
            // unlike a failure it leaves no log line.
            completion(std::nullopt);
        }
    });
}

} // namespace zorv::cloud
