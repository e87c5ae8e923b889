#include "backend/requestdispatcher.h"

namespace zorv::backend {
namespace {
std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

Json answer(const Json& id, Json data) {
    return Json{{"id", id}, {"ok", true}, {"data", std::move(data)}};
}

Json failure(const Json& id, const std::string& code, const std::string& message) {
    return Json{{"id", id}, {"ok", false}, {"error", {{"code", code}, {"message", message}}}};
}

Json statusAnswer(const Json& id, const std::optional<FunctionError>& error) {
    return error ? failure(id, error->code, error->message) : answer(id, nullptr);
}
} // namespace

Json RequestDispatcher::handle(const Json& request, ClientSession& session) {
    if (!request.is_object()) return failure(nullptr, errc::invalidArgument, "A request must be an object");
    const Json id = request.contains("id") ? request["id"] : Json();
    const std::string op = text(request, "op");
    const std::string projectId = text(request, "project");
    if (projectId.empty()) return failure(id, errc::invalidArgument, "No project given");
    if (!m_host.allows(projectId)) return failure(id, errc::notFound, "No such project");
    Backend& backend = m_host.project(projectId);

    try {
        if (op == "call") {
            const std::string uid = text(request, "uid");
            // A peer may only call as a user it signed in on this connection.
            if (!uid.empty() && !session.signedIn[projectId].count(uid))
                return failure(id, errc::unauthenticated, "UNAUTHENTICATED");
            const CallResult result =
                backend.call(text(request, "name"), request.value("payload", Json::object()), uid);
            return result.ok() ? answer(id, result.data())
                               : failure(id, result.error().code, result.error().message);
        }
        if (op == "signIn") {
            const auto user =
                backend.auth().signInWithGameCenter(text(request, "playerId"), text(request, "displayName"));
            if (!user)
                return failure(id, errc::invalidArgument, "The supplied auth credential is malformed.");
            session.signedIn[projectId].insert(user->uid);
            return answer(id, Json{{"uid", user->uid}, {"displayName", user->displayName}});
        }
        if (op == "refresh") {
            const std::string uid = text(request, "uid");
            // Only tells whether the user still exists: acting as a user needs a sign-in on this
            // connection, so knowing someone's uid is not enough.
            const bool valid = !uid.empty() && backend.auth().user(uid).has_value();
            return answer(id, Json{{"valid", valid}});
        }
        if (op == "get") {
            const auto data = backend.documents().get(text(request, "path"));
            return answer(id, data ? *data : Json());
        }
        if (op == "write") {
            const std::string path = text(request, "path");
            const std::string kind = text(request, "kind");
            const Json data = request.value("data", Json::object());
            auto& documents = backend.documents();
            if (kind == "set") return statusAnswer(id, documents.set(path, data, false));
            if (kind == "merge") return statusAnswer(id, documents.set(path, data, true));
            if (kind == "update") return statusAnswer(id, documents.update(path, data));
            if (kind == "delete") return statusAnswer(id, documents.remove(path));
            return failure(id, errc::invalidArgument, "Unknown write kind");
        }
        if (op == "add") {
            const auto added =
                backend.documents().add(text(request, "collection"), request.value("data", Json()));
            if (!added) return failure(id, errc::invalidArgument, "Invalid collection or data");
            return answer(id, Json{{"id", *added}});
        }
        if (op == "listen") {
            const auto token = request.value("listener", std::uint64_t{0});
            const std::string path = text(request, "path");
            if (token == 0 || session.listeners.count(token))
                return failure(id, errc::invalidArgument, "Bad listener");
            auto push = session.push;
            const auto listenerId = backend.documents().listen(
                path, [push, token](const std::string& changed, const std::optional<Json>& data) {
                    if (push)
                        push(Json{{"event", "snapshot"},
                                  {"listener", token},
                                  {"path", changed},
                                  {"data", data ? *data : Json()}});
                });
            session.listeners.emplace(token, std::make_pair(projectId, listenerId));
            if (DocumentStore::isDocumentPath(path) && push) {
                const auto current = backend.documents().get(path);
                push(Json{{"event", "snapshot"},
                          {"listener", token},
                          {"path", path},
                          {"data", current ? *current : Json()}});
            }
            return answer(id, nullptr);
        }
        if (op == "unlisten") {
            const auto token = request.value("listener", std::uint64_t{0});
            const auto it = session.listeners.find(token);
            if (it != session.listeners.end()) {
                m_host.project(it->second.first).documents().unlisten(it->second.second);
                session.listeners.erase(it);
            }
            return answer(id, nullptr);
        }
    } catch (const Json::exception&) {
        return failure(id, errc::invalidArgument, "Malformed request");
    }
    return failure(id, errc::invalidArgument, "Unknown operation");
}

void RequestDispatcher::close(ClientSession& session) {
    for (const auto& [token, registration] : session.listeners)
        m_host.project(registration.first).documents().unlisten(registration.second);
    session.listeners.clear();
}

} // namespace zorv::backend
