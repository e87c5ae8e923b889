#pragma once

#include "backend/backendhost.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>

namespace zorv::backend {

// One connected client of the standalone server: the users it has signed in (per project), so a
// peer can act only as a user it signed in itself, and its document listeners.
struct ClientSession {
    std::map<std::string, std::set<std::string>> signedIn;
    std::map<std::uint64_t, std::pair<std::string, DocumentStore::ListenerId>> listeners;
    // Sends an unrequested message (a document snapshot) to the client.
    std::function<void(const Json&)> push;
};

// The wire protocol of the standalone server, independent of the socket that carries it.
//
// Request:  {"id": n, "op": "call" | "signIn" | "refresh" | "get" | "write" | "add" | "listen" | "unlisten",
//            "project": text, ...}
//   call     "name", "payload", "uid"?          -> data: the function's answer
//   signIn   "playerId", "displayName"          -> data: {"uid", "displayName"}
//   refresh  "uid"                              -> data: {"valid": bool} (the user still exists)
//   get      "path"                             -> data: the document or null
//   write    "path", "kind" (set|merge|update|delete), "data"
//   add      "collection", "data"               -> data: {"id"}
//   listen   "path", "listener" (client's token); then events
//            {"event": "snapshot", "listener", "path", "data" (object or null)}
//   unlisten "listener"
// Answer:   {"id": n, "ok": true, "data": ...} or {"id": n, "ok": false, "error": {"code", "message"}}
class RequestDispatcher {
public:
    explicit RequestDispatcher(BackendHost& host)
        : m_host(host) {}

    Json handle(const Json& request, ClientSession& session);
    // Drops the session's listeners (the client went away).
    void close(ClientSession& session);

private:
    BackendHost& m_host;
};

} // namespace zorv::backend
