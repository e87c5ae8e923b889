#pragma once

#include "backend/backendhost.h"
#include "backend/playercalls.h"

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
    // The connection's user per project (the latest sign-in): documents are read, written and
    // watched as this user.
    std::map<std::string, std::string> user;
    std::map<std::uint64_t, std::pair<std::string, DocumentStore::ListenerId>> listeners;
    // Sends an unrequested message (a document snapshot, as JSON text) to the client.
    std::function<void(const std::string&)> push;
};

// A listener's event as the wire carries it: for a document {"data": object or null}, for a
// collection {"changes": [{"type": "added" | "modified" | "removed", "path", "data"}]}.
Json snapshotEvent(std::uint64_t listener, const std::string& path, const ListenerEvent& event);
// The same event as the text the client receives, printed without building it first.
std::string snapshotText(std::uint64_t listener, const std::string& path, const ListenerEvent& event);

// The wire protocol of the standalone server, independent of the socket that carries it.
//
// Request:  {"id": n, "op": "call" | "signIn" | "refresh" | "get" | "write" | "add" | "query" | "listen" |
//            "unlisten" | "route", "project": text, ...}
//   call     "name", "payload", "uid"?          -> data: the function's answer
//   signIn   "playerId", "displayName", "secret"? -> data: {"uid", "displayName", "secret"}
//   refresh  "uid"                              -> data: {"valid": bool} (the user still exists)
//   get      "path"                             -> data: the document or null
//   write    "path", "kind" (set|merge|update|delete), "data"
//   add      "collection", "data"               -> data: {"id"}
//   query    "collection", "orderBy"?, "descending"?, "limit"? -> data: {"documents": [{"id", "path",
//   "data"}]} listen   "path", "listener" (client's token, a positive integer), "orderBy"?,
//            "descending"?, "limit"? (a collection's window, as a query's); first the listener's first
//            snapshot, then the answer, then one event per change:
//            {"event": "snapshot", "listener", "path", "initial": bool, "data" | "changes"}
//   unlisten "listener"
//   route    "method", "path" (below the app), "body"? (bytes) -> data: {"status", "body" (bytes),
//            "contentType"}: the app's REST route, called as the connection's user
// Answer:   {"id": n, "ok": true, "data": ...} or {"id": n, "ok": false, "error": {"code", "message"}}
// Documents are read and written as the connection's user, under the project's rules.
class RequestDispatcher {
public:
    // `maxListeners`: how many listeners one connection may hold (0: no cap). `calls`: the
    // process's count of each player's calls running at once, shared by every request thread
    // (none: no cap).
    explicit RequestDispatcher(BackendHost& host, std::size_t maxListeners = 0,
                               PlayerCallGate* calls = nullptr)
        : m_host(host)
        , m_maxListeners(maxListeners)
        , m_calls(calls) {}

    Json handle(const Json& request, ClientSession& session);
    // The answer to a message: its text parsed (bounded in depth), then handled.
    Json handleText(const std::string& text, ClientSession& session);
    // Drops the session's listeners (the client went away).
    void close(ClientSession& session);

    static Json failure(const Json& id, const std::string& code, const std::string& message);

private:
    Json dispatch(const Json& id, const std::string& op, const std::string& projectId, const Json& request,
                  ClientSession& session);

    // A place among the player's calls running at once; false when he has the most already.
    PlayerCallGate::Place enterCall(const std::string& projectId, const std::string& uid);

    BackendHost& m_host;
    std::size_t m_maxListeners;
    PlayerCallGate* m_calls;
};

} // namespace zorv::backend
