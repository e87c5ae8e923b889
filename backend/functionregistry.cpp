/*
 * Keeps handlers by name in one map and runs them for callers, turning an unknown name or a thrown
 * std::exception into a failure result.
 */
#include "backend/functionregistry.h"

#include <QtDebug>

namespace zorv::backend {

void FunctionRegistry::add(const std::string& name, Handler handler) {
    m_handlers[name] = std::move(handler);
}

bool FunctionRegistry::contains(const std::string& name) const {
    return m_handlers.count(name) > 0;
}

std::vector<std::string> FunctionRegistry::names() const {
    std::vector<std::string> out;
    out.reserve(m_handlers.size());
    for (const auto& [name, handler] : m_handlers)
        out.push_back(name);
    return out;
}

const FunctionRegistry::Handler* FunctionRegistry::find(const std::string& name) const {
    const auto it = m_handlers.find(name);
    // The pointer leads into the map: adding other names leaves it valid, and adding this name
    // again replaces the handler it points to.
    return it == m_handlers.end() ? nullptr : &it->second;
}

CallResult FunctionRegistry::call(const std::string& name, const Json& payload,
                                  const CallerContext& caller) const {
    const auto it = m_handlers.find(name);
    if (it == m_handlers.end()) return CallResult::failure(errc::notFound, "NOT_FOUND");
    try {
        return it->second(payload, caller);
    } catch (const std::exception& e) {
        // Only exceptions derived from std::exception end here; anything else a handler throws
        // goes on to the caller.
        qWarning().noquote() << "backend: function" << QString::fromStdString(name) << "failed:" << e.what();
        return CallResult::failure(errc::internal, "INTERNAL");
    }
}

} // namespace zorv::backend
