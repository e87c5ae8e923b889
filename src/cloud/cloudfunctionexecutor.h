#pragma once

#include "cloud/backendapp.h"

#include <functional>
#include <optional>

namespace zorv::cloud {

// Calls the callable functions of one backend app by name. The completion runs exactly once,
// later, on the UI thread, with the answer when it is a JSON object, or nothing on any failure or
// any other answer (no error detail reaches the caller).
class CloudFunctionExecutor {
public:
    static inline const QString REGION = QStringLiteral("europe-west2");
    using Completion = std::function<void(const std::optional<Json>& answer)>;

    // Uses the default backend app, whose client is made on first use.
    CloudFunctionExecutor() = default;
    explicit CloudFunctionExecutor(FunctionsClient functions)
        : m_functions(std::move(functions)) {}

    // Stops the application when the default app has not been configured.
    FunctionsClient& functions();
    void setFunctions(FunctionsClient functions) { m_functions = std::move(functions); }

    void callFunctionResult(const QString& name, const Json& data, Completion completion);
    void call(const QString& name, const Json& data, Completion completion) {
        callFunctionResult(name, data, std::move(completion));
    }

private:
    std::optional<FunctionsClient> m_functions;
};

} // namespace zorv::cloud
