#pragma once

#include "backend/store.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace zorv::backend {

struct HttpRequest {
    std::string method; // "GET", "POST", ...
    std::string path;   // below the app: "/ranked/season" for "/<project>/ranked/season"
    std::string body;
    std::string uid; // the caller, proven by its sign-in secret; empty when anonymous
};

struct HttpResponse {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
};

// The REST routes of one app, by method and exact path. The server's HTTP listener and the
// embedded transport both call them, with the caller already established.
class HttpRoutes {
public:
    using Handler = std::function<HttpResponse(const HttpRequest&)>;

    void add(const std::string& method, const std::string& path, Handler handler) {
        m_routes[{method, path}] = std::move(handler);
    }
    // Every path that starts with `prefix` and goes on (a route with a parameter at its end); the
    // handler reads the rest of the path itself. An exact route wins over a prefix.
    void addPrefix(const std::string& method, const std::string& prefix, Handler handler) {
        m_prefixes[{method, prefix}] = std::move(handler);
    }
    // Nothing for a route the app does not have. A route whose unit of work collided with another
    // server's commit (two servers pairing the same queued player) runs again from the start, as
    // functions do; its effects are its store writes, rolled back with it.
    std::optional<HttpResponse> handle(const HttpRequest& request) const {
        const Handler* handler = find(request);
        if (!handler) return std::nullopt;
        for (int attempt = 1;; ++attempt) {
            try {
                return (*handler)(request);
            } catch (const StoreConflict&) {
                if (attempt == kConflictAttempts) return HttpResponse{503, R"({"error":"UNAVAILABLE"})"};
            } catch (const StoreUnavailable&) {
                return HttpResponse{503, R"({"error":"UNAVAILABLE"})"};
            }
        }
    }

    // Whether a request of this method and path has a route, before its body is read.
    bool knows(const std::string& method, const std::string& path) const {
        return find(HttpRequest{method, path, {}, {}}) != nullptr;
    }

private:
    static constexpr int kConflictAttempts = 5;

    const Handler* find(const HttpRequest& request) const {
        const auto it = m_routes.find({request.method, request.path});
        if (it != m_routes.end()) return &it->second;
        for (const auto& [key, handler] : m_prefixes)
            if (key.first == request.method && request.path.size() > key.second.size() &&
                request.path.compare(0, key.second.size(), key.second) == 0)
                return &handler;
        return nullptr;
    }

    std::map<std::pair<std::string, std::string>, Handler> m_routes;
    std::map<std::pair<std::string, std::string>, Handler> m_prefixes;
};

} // namespace zorv::backend
