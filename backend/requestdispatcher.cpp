/*
 * Turns a client's JSON request into one backend operation and its answer, and turns the events of
 * its listeners into snapshot messages. handleText parses, handle marks the work as a batch,
 * handleRequest checks the request's frame and maps exceptions to errors, and dispatch runs the
 * operation. Events take another way: a listener's callback queues them on its session through
 * queuePush, and flushPushes prints and sends them before handle returns the answer. m_pending
 * holds plain pointers to sessions, so close must run before a session is destroyed. Nothing here
 * takes a lock on this state, so one dispatcher serves one thread at a time.
 */
#include "backend/requestdispatcher.h"

#include "backend/inputchecks.h"

#include <QtDebug>

#include <algorithm>
#include <utility>

namespace zorv::backend {
namespace {
// A missing field and one of another type both read as empty, so callers must treat the empty
// string as "not given": no project is refused, while an empty uid is a call as nobody.
std::string text(const Json& object, const char* key) {
    const auto it = object.find(key);
    return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
}

Json answer(const Json& id, Json data) {
    return Json{{"id", id}, {"ok", true}, {"data", std::move(data)}};
}

// Success carries a null "data", so the client finds the key in every successful answer.
Json statusAnswer(const Json& id, const std::optional<FunctionError>& error) {
    return error ? RequestDispatcher::failure(id, error->code, error->message) : answer(id, nullptr);
}

// A listener token is the client's positive integer; -1 must not wrap to 2^64 - 1.
std::optional<std::uint64_t> listenerToken(const Json& request) {
    const auto it = request.find("listener");
    // The parser keeps non-negative integers as unsigned, so -1, 2.0 and "2" all fail this test
    // before any conversion.
    if (it == request.end() || !it->is_number_unsigned()) return std::nullopt;
    const auto token = it->get<std::uint64_t>();
    if (token == 0) return std::nullopt;
    return token;
}

const char* typeName(ChangeType type) {
    switch (type) {
    case ChangeType::Added:
        return "added";
    case ChangeType::Modified:
        return "modified";
    case ChangeType::Removed:
        return "removed";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets a
    // compiler warn when a new ChangeType has no name here.
    return "added";
}

// The order and limit of a query, or of a listener's window; nothing for a bad limit.
std::optional<DocumentStore::Query> queryOf(const Json& request) {
    DocumentStore::Query query;
    query.orderBy = text(request, "orderBy");
    const auto descending = request.find("descending");
    // Anything but a JSON true, the text "true" included, means ascending; only a bad limit
    // refuses the request.
    query.descending = descending != request.end() && descending->is_boolean() && descending->get<bool>();
    const auto limit = request.find("limit");
    if (limit != request.end()) {
        // 0 and 1000 pass; 1001, -1, 10.5 and null do not. The bound also means that the value
        // fits the cast to int below. A request without a limit keeps the default of Query.
        if (!limit->is_number_unsigned() || limit->get<std::uint64_t>() > 1000) return std::nullopt;
        query.limit = static_cast<int>(limit->get<std::uint64_t>());
    }
    return query;
}

const char* const kTooManyCalls = "Too many calls of this player at once";

// A missing kind arrives as the empty string and yields nothing, so a write is never taken for a
// set by default.
std::optional<WriteKind> writeKind(const std::string& kind) {
    if (kind == "set") return WriteKind::Set;
    if (kind == "merge") return WriteKind::Merge;
    if (kind == "update") return WriteKind::Update;
    if (kind == "delete") return WriteKind::Delete;
    return std::nullopt;
}
} // namespace

// Without a gate no call is counted. Otherwise the caller must test the place before it starts the
// work, and dispatch keeps it in a local variable until the operation has returned.
PlayerCallGate::Place RequestDispatcher::enterCall(const std::string& projectId, const std::string& uid) {
    // A call as nobody waits for no player's turn.
    if (!m_calls || uid.empty()) return PlayerCallGate::uncounted();
    return m_calls->enter(projectId, uid);
}

Json RequestDispatcher::failure(const Json& id, const std::string& code, const std::string& message) {
    return Json{{"id", id}, {"ok", false}, {"error", {{"code", code}, {"message", message}}}};
}

// Builds the message as a JSON tree. snapshotHead and snapshotText print the same message
// directly, so a key added here has to be added there too, at its sorted position.
Json snapshotEvent(std::uint64_t listener, const std::string& path, const ListenerEvent& event) {
    Json out{{"event", "snapshot"}, {"listener", listener}, {"path", path}, {"initial", event.initial}};
    // A document's message carries only its latest state, hence the last change. No change, or a
    // last change without data, is sent as null: the document is not there.
    if (DocumentStore::isDocumentPath(path)) {
        out["data"] =
            event.changes.empty() || !event.changes.back().data ? Json() : *event.changes.back().data;
        return out;
    }
    Json changes = Json::array();
    for (const auto& change : event.changes)
        changes.push_back(Json{{"type", typeName(change.type)},
                               {"path", change.path},
                               {"data", change.data ? *change.data : Json()}});
    out["changes"] = std::move(changes);
    return out;
}

namespace {
// The default error handler would throw on invalid UTF-8; replace prints U+FFFD in place of the
// bad bytes. The -1 prints without line breaks or indentation, and false leaves non-ASCII text as
// it is.
void appendDump(std::string& out, const Json& value) {
    // Text a function put together from bytes that are no UTF-8 must not stop the server.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}
} // namespace

// Prints everything that sorts before "listener" and leaves the object open, so the result is no
// complete JSON until snapshotText has added the tokens, the path and the closing brace. The head
// does not depend on who listens.
std::string snapshotHead(const std::string& path, const ListenerEvent& event) {
    // The keys in the order a JSON object of this library prints them (sorted), so the text is the
    // one snapshotEvent(...) prints.
    std::string out;
    out.reserve(128);
    if (DocumentStore::isDocumentPath(path)) {
        out += "{\"data\":";
        const auto& last = event.changes.empty() ? std::optional<Json>() : event.changes.back().data;
        appendDump(out, last ? *last : Json());
    } else {
        out += "{\"changes\":[";
        bool first = true;
        for (const auto& change : event.changes) {
            // Within a change the sorted order is data, path, type, unlike the order in which
            // snapshotEvent names them.
            out += first ? "{\"data\":" : ",{\"data\":";
            first = false;
            appendDump(out, change.data ? *change.data : Json());
            out += ",\"path\":";
            appendDump(out, Json(change.path));
            out += ",\"type\":\"";
            out += typeName(change.type);
            out += "\"}";
        }
        out += "]";
    }
    out += ",\"event\":\"snapshot\",\"initial\":";
    out += event.initial ? "true" : "false";
    return out;
}

// For the tokens 3 and 7 this adds "listener":3,"listeners":[3,7] and then the path; for 3 alone
// it adds only "listener":3.
std::string snapshotText(const std::string& head, const std::vector<std::uint64_t>& listeners,
                         const std::string& path) {
    std::string out = head;
    out += ",\"listener\":";
    // 0 stands for no listener at all: listenerToken refuses it, so it cannot be mistaken for a
    // client's token.
    out += std::to_string(listeners.empty() ? 0 : listeners.front());
    if (listeners.size() > 1) {
        out += ",\"listeners\":[";
        for (std::size_t i = 0; i < listeners.size(); ++i) {
            if (i > 0) out += ',';
            out += std::to_string(listeners[i]);
        }
        out += ']';
    }
    out += ",\"path\":";
    appendDump(out, Json(path));
    out += "}";
    return out;
}

std::string snapshotText(std::uint64_t listener, const std::string& path, const ListenerEvent& event) {
    return snapshotText(snapshotHead(path, event), {listener}, path);
}

namespace {
// Compares in order and stops at the first difference, with the cheap fields first: the documents
// themselves are compared only when type and path already agree.
bool sameEvent(const ListenerEvent& a, const ListenerEvent& b) {
    if (a.initial != b.initial || a.changes.size() != b.changes.size()) return false;
    for (std::size_t i = 0; i < a.changes.size(); ++i) {
        const DocumentChange& x = a.changes[i];
        const DocumentChange& y = b.changes[i];
        if (x.type != y.type || x.path != y.path || x.data != y.data) return false;
    }
    return true;
}
} // namespace

// Queues an event for the session's next flush. Only the last queued entry is a candidate for
// merging: joining an earlier one would let a listener hear a newer event before an older one. If
// listeners 1 and 2 hear the same change in turn, one entry with both tokens results; if 1 then
// hears an equal event again, a second entry starts.
void RequestDispatcher::queuePush(ClientSession& session, std::uint64_t token, const std::string& path,
                                  const ListenerEvent& event) {
    auto& pending = session.pending;
    // The same event as the one just heard by another of the connection's listeners: sent with
    // it, and printed once. A listener that heard that one already hears a new event.
    if (!pending.empty()) {
        auto& last = pending.back();
        if (last.path == path &&
            std::find(last.tokens.begin(), last.tokens.end(), token) == last.tokens.end() &&
            sameEvent(last.event, event)) {
            last.tokens.push_back(token);
            return;
        }
    }
    if (pending.empty()) {
        // A session is listed when its first event arrives and not again until a flush has emptied
        // its queue, so flushPushes visits it once.
        m_pending.push_back(&session);
        // Only the first waiting session asks for a flush, and only outside a batch, because
        // handle and batch flush by themselves when they end.
        if (m_pending.size() == 1 && m_batching == 0 && flushSoon) flushSoon();
    }
    pending.push_back(ClientSession::PendingPush{path, event, {token}});
}

void RequestDispatcher::flushPushes() {
    // The list and each queue are swapped for empty ones before they are walked. An event queued
    // while pushing therefore cannot invalidate the loops.
    for (ClientSession* session : std::exchange(m_pending, {})) {
        // A session without a push function has its events dropped here, so they do not pile up.
        for (const auto& pending : std::exchange(session->pending, {}))
            if (session->push)
                session->push(
                    snapshotText(snapshotHead(pending.path, pending.event), pending.tokens, pending.path));
    }
}

Json RequestDispatcher::handleText(const std::string& message, ClientSession& session) {
    // A text that cannot be parsed has no id to echo, so its failure carries null.
    const auto request = parseBounded(message);
    if (!request)
        return failure(nullptr, errc::invalidArgument,
                       "Not JSON, or nested deeper than " + std::to_string(kMaxNesting) + " levels");
    return handle(*request, session);
}

Json RequestDispatcher::handle(const Json& request, ClientSession& session) {
    // While the count is above zero, queuePush does not call flushSoon. It is a counter and not a
    // flag because a request may run inside batch, whose own mark must outlast it.
    ++m_batching;
    Json reply = handleRequest(request, session);
    --m_batching;
    // What the request made heard goes before its answer.
    flushPushes();
    return reply;
}

Json RequestDispatcher::handleRequest(const Json& request, ClientSession& session) {
    if (!request.is_object()) return failure(nullptr, errc::invalidArgument, "A request must be an object");
    // Read before the other checks so that their failures carry it. An id of 7 comes back as 7,
    // while 1.5 or "7" comes back as null.
    const auto idField = request.find("id");
    // The id is echoed back: only a number or nothing.
    const Json id = idField != request.end() && idField->is_number_integer() ? *idField : Json();
    const std::string projectId = text(request, "project");
    if (projectId.empty()) return failure(id, errc::invalidArgument, "No project given");
    // Comes before dispatch, which asks the host for the project's backend without a check of its
    // own.
    if (!m_host.allows(projectId)) return failure(id, errc::notFound, "No such project");
    // Json::exception derives from std::exception and must stay ahead of it, or a field of the
    // wrong type would be answered as an internal error and not as an invalid argument.
    try {
        return dispatch(id, text(request, "op"), projectId, request, session);
    } catch (const Json::exception&) {
        return failure(id, errc::invalidArgument, "Malformed request");
    } catch (const StoreTurnsTaken&) {
        return failure(id, errc::unavailable, kTurnsTakenMessage);
    } catch (const StoreUnavailable&) {
        // The database went away (a restart): the client tries again; the store reconnects.
        return failure(id, errc::unavailable, "UNAVAILABLE");
    } catch (const StoreConflict&) {
        return failure(id, errc::unavailable, "UNAVAILABLE");
    } catch (const std::exception& e) {
        // The exception's own text goes to the log alone; the client gets a fixed message.
        qWarning().noquote() << "backend: request failed:" << e.what();
        return failure(id, errc::internal, "INTERNAL");
    } catch (...) {
        return failure(id, errc::internal, "INTERNAL");
    }
}

Json RequestDispatcher::dispatch(const Json& id, const std::string& op, const std::string& projectId,
                                 const Json& request, ClientSession& session) {
    Backend& backend = m_host.project(projectId);
    // Empty when nobody has signed in to this project on the connection. The count comes first
    // because operator[] alone would add an empty entry to the map.
    const std::string user = session.user.count(projectId) ? session.user[projectId] : std::string();
    // A missing field becomes an empty object, but a present one is handed on whatever its type,
    // so the operation still has to check what it gets.
    const auto objectField = [&](const char* key) {
        const auto it = request.find(key);
        return it == request.end() ? Json::object() : *it;
    };

    if (op == "call") {
        // Calls name their user themselves, so a connection with two signed-in players may call as
        // either. The other operations act as the latest sign-in.
        const std::string uid = text(request, "uid");
        // A peer may only call as a user it signed in on this connection.
        if (!uid.empty() && !session.signedIn[projectId].count(uid))
            return failure(id, errc::unauthenticated, "UNAUTHENTICATED");
        const auto place = enterCall(projectId, uid);
        if (!place) return failure(id, errc::resourceExhausted, kTooManyCalls);
        const CallResult result = backend.call(text(request, "name"), objectField("payload"), uid);
        return result.ok() ? answer(id, result.data())
                           : failure(id, result.error().code, result.error().message);
    }
    if (op == "signIn") {
        const auto result =
            backend.auth().signInWithGameCenter(text(request, "playerId"), text(request, "displayName"),
                                                text(request, "secret"), session.mayMakePlayer);
        if (!result.user) return failure(id, result.error.code, result.error.message);
        // The hold is asked for only when the uid is new to this connection. Signing in again
        // takes no second one, which matches close giving back one hold for each uid in signedIn.
        if (!session.signedIn[projectId].count(result.user->uid) && session.holdPlayer &&
            !session.holdPlayer(projectId + "/" + result.user->uid))
            return failure(id, errc::resourceExhausted, "This player is signed in on too many connections");
        // Recorded only after the hold was granted; a uid stored earlier would be released by
        // close without having been held.
        session.signedIn[projectId].insert(result.user->uid);
        session.user[projectId] = result.user->uid;
        return answer(id, Json{{"uid", result.user->uid},
                               {"displayName", result.user->displayName},
                               {"secret", result.secret}});
    }
    if (op == "refresh") {
        const std::string uid = text(request, "uid");
        // Only tells whether the user still exists: acting as a user needs a sign-in on this
        // connection, so knowing someone's uid is not enough.
        return answer(id, Json{{"valid", backend.auth().user(uid).has_value()}});
    }
    // A read takes a place among the player's calls running at once, as a call does: a read's cost
    // is bounded (DocumentStore::kMaxRead), and many connections of one player reading at once take
    // no more of the request threads than his calls may.
    const bool read = op == "get" || op == "query" || op == "listen";
    // Kept in a local so that it lasts through whichever read runs below. Other operations get an
    // uncounted place, which must test true, or a write would be refused at the next line.
    const auto readPlace = read ? enterCall(projectId, user) : PlayerCallGate::uncounted();
    if (!readPlace) return failure(id, errc::resourceExhausted, kTooManyCalls);
    if (op == "get") {
        const CallResult result = backend.clientGet(user, text(request, "path"));
        return result.ok() ? answer(id, result.data())
                           : failure(id, result.error().code, result.error().message);
    }
    if (op == "write") {
        const auto kind = writeKind(text(request, "kind"));
        if (!kind) return failure(id, errc::invalidArgument, "Unknown write kind");
        // A write that collided with another server's commit runs again, as functions do.
        return statusAnswer(id, runRetrying(backend.store(), [&] {
                                // This may run more than once, so it reads path and data from the
                                // request on each run and moves nothing out of it.
                                return backend.clientWrite(user, text(request, "path"), *kind,
                                                           objectField("data"));
                            }));
    }
    if (op == "add") {
        // Unlike write, an add without "data" passes null and not an empty object, so the two
        // cases stay distinct for clientAdd.
        const auto it = request.find("data");
        const CallResult result = runRetrying(backend.store(), [&] {
            return backend.clientAdd(user, text(request, "collection"), it == request.end() ? Json() : *it);
        });
        return result.ok() ? answer(id, result.data())
                           : failure(id, result.error().code, result.error().message);
    }
    if (op == "query") {
        const auto query = queryOf(request);
        if (!query) return failure(id, errc::invalidArgument, "A limit is 0 to 1000");
        const CallResult result = backend.clientQuery(user, text(request, "collection"), *query);
        return result.ok() ? answer(id, result.data())
                           : failure(id, result.error().code, result.error().message);
    }
    if (op == "listen") {
        const auto token = listenerToken(request);
        const std::string path = text(request, "path");
        // A token identifies one listener for the whole connection, across projects; the client
        // must unlisten before it uses the token again.
        if (!token || session.listeners.count(*token))
            return failure(id, errc::invalidArgument, "Bad listener");
        // With a cap of 2 the third listener is refused; a cap of 0 skips the test.
        if (m_maxListeners > 0 && session.listeners.size() >= m_maxListeners)
            return failure(id, errc::resourceExhausted,
                           "At most " + std::to_string(m_maxListeners) + " listeners per connection");
        const auto window = queryOf(request);
        if (!window) return failure(id, errc::invalidArgument, "A limit is 0 to 1000");
        DocumentStore::ListenerId listenerId = 0;
        // The callback keeps this pointer for as long as the listener exists, so the session must
        // stay at its address until unlisten or close has removed the registration.
        ClientSession* listening = &session;
        const auto error = backend.clientListen(
            user, path,
            [this, listening, token = *token, path](const ListenerEvent& event) {
                // Printed straight from the event: a copy of every changed document into a JSON
                // tree, for each of its listeners, only to print it, was a good part of a push.
                queuePush(*listening, token, path, event);
            },
            listenerId, *window);
        if (error) return failure(id, error->code, error->message);
        // Stored only once clientListen has succeeded. An event heard before this line is still
        // queued, as queuePush works from the token and path and does not look in this map. The
        // project is kept because the listener id belongs to that project's documents.
        session.listeners.emplace(*token, std::make_pair(projectId, listenerId));
        return answer(id, nullptr);
    }
    if (op == "route") {
        // The app's REST routes as the connection's user: the same table the HTTP listener and
        // the embedded transport call. Bodies travel in the tagged bytes form, kept exact.
        const auto body =
            request.contains("body") ? bytesOf(request["body"]) : std::optional<std::string>("");
        // A missing body counts as empty; only one that is present and does not decode as bytes is
        // refused.
        if (!body) return failure(id, errc::invalidArgument, "A route body is bytes");
        const auto place = enterCall(projectId, user);
        if (!place) return failure(id, errc::resourceExhausted, kTooManyCalls);
        const auto response =
            backend.routes().handle(HttpRequest{text(request, "method"), text(request, "path"), *body, user});
        // "ok" says that the operation ran, and the route's own result is in "status". A path no
        // route answers is thus a successful answer with status 404 and an empty body.
        return answer(id,
                      Json{{"status", response ? response->status : 404},
                           {"body", bytesValue(response ? response->body : std::string())},
                           {"contentType", response ? response->contentType : std::string("text/plain")}});
    }
    if (op == "unlisten") {
        const auto token = listenerToken(request);
        if (!token) return failure(id, errc::invalidArgument, "Bad listener");
        const auto it = session.listeners.find(*token);
        // An unknown token is no error, so a repeated unlisten is answered like the first.
        if (it != session.listeners.end()) {
            // Goes to the project the listener was made in, which need not be the one this request
            // names.
            m_host.project(it->second.first).documents().unlisten(it->second.second);
            session.listeners.erase(it);
        }
        return answer(id, nullptr);
    }
    return failure(id, errc::invalidArgument, "Unknown operation");
}

// Unlistens first, so that no callback can queue for the session again, and then removes what is
// already queued.
void RequestDispatcher::close(ClientSession& session) {
    for (const auto& [token, registration] : session.listeners)
        m_host.project(registration.first).documents().unlisten(registration.second);
    session.listeners.clear();
    session.pending.clear();
    // flushPushes would otherwise follow this pointer after the session has gone.
    m_pending.erase(std::remove(m_pending.begin(), m_pending.end(), &session), m_pending.end());
    if (session.releasePlayer)
        for (const auto& [project, uids] : session.signedIn)
            for (const auto& uid : uids)
                session.releasePlayer(project + "/" + uid);
    // With this set and the listeners emptied, a second close releases no player twice.
    session.signedIn.clear();
}

} // namespace zorv::backend
