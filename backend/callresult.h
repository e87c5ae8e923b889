#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zorv::backend {

using Json = nlohmann::json;

// An error as a callable-functions backend reports it to its clients: a canonical code
// ("not-found", "invalid-argument", "unauthenticated", "internal", "unavailable") and a message.
struct FunctionError {
    std::string code;
    std::string message;
};

namespace errc {
inline const std::string notFound = "not-found";
inline const std::string invalidArgument = "invalid-argument";
inline const std::string unauthenticated = "unauthenticated";
inline const std::string internal = "internal";
inline const std::string unavailable = "unavailable";
inline const std::string failedPrecondition = "failed-precondition";
inline const std::string permissionDenied = "permission-denied";
inline const std::string dataLoss = "data-loss";
inline const std::string resourceExhausted = "resource-exhausted";
} // namespace errc

// The outcome of one call: the answer's data (any JSON value), or an error.
class CallResult {
public:
    static CallResult success(Json data) { return CallResult(std::move(data)); }
    static CallResult failure(std::string code, std::string message) {
        return CallResult(FunctionError{std::move(code), std::move(message)});
    }

    bool ok() const { return m_data.has_value(); }
    const Json& data() const { return *m_data; }
    const FunctionError& error() const { return m_error; }

private:
    explicit CallResult(Json data)
        : m_data(std::move(data)) {}
    explicit CallResult(FunctionError error)
        : m_error(std::move(error)) {}

    std::optional<Json> m_data;
    FunctionError m_error;
};

} // namespace zorv::backend
