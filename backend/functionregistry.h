#pragma once

#include "backend/callresult.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zorv::backend {

// Who is calling: the signed-in user's id on this backend, empty for an anonymous call.
struct CallerContext {
    std::string uid;
};

// The callable functions of one backend, by name.
class FunctionRegistry {
public:
    using Handler = std::function<CallResult(const Json& payload, const CallerContext& caller)>;

    // A later registration under the same name replaces the earlier one.
    void add(const std::string& name, Handler handler);
    bool contains(const std::string& name) const;
    // Every name, in order.
    std::vector<std::string> names() const;
    // Nothing for an unknown name.
    const Handler* find(const std::string& name) const;

    // Unknown names answer "not-found"; a handler that throws answers "internal" (its message is
    // not passed on, as a deployed function's would not be).
    CallResult call(const std::string& name, const Json& payload, const CallerContext& caller) const;

private:
    std::map<std::string, Handler> m_handlers;
};

} // namespace zorv::backend
