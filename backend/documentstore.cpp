#include "backend/documentstore.h"

#include "backend/inputchecks.h"

#include <QByteArray>

#include <algorithm>
#include <chrono>
#include <random>

namespace zorv::backend {
namespace {
std::vector<std::string> segments(const std::string& path) {
    std::vector<std::string> out;
    std::string current;
    for (char c : path) {
        if (c == '/') {
            out.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.push_back(current);
    return out;
}

bool wellFormed(const std::vector<std::string>& parts) {
    return std::all_of(parts.begin(), parts.end(), [](const std::string& part) { return isValidId(part); });
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string idOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

FunctionError badPath(const std::string& path) {
    return {errc::invalidArgument, "Invalid document path: " + path};
}

std::int64_t systemMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

const char* const kBytesKey = "$bytes";
const char* const kTimestampKey = "$serverTimestamp";
} // namespace

std::string newDocumentId() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One engine a thread: draws from one engine shared by the request threads raced on its
    // state, handing two threads the same ids (and reading past the state's end).
    static thread_local std::mt19937_64 engine{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    std::string id(20, ' ');
    for (char& c : id)
        c = alphabet[pick(engine)];
    return id;
}

Json bytesValue(const std::string& bytes) {
    return Json{{kBytesKey, QByteArray::fromStdString(bytes).toBase64().toStdString()}};
}

std::optional<std::string> bytesOf(const Json& value) {
    if (!value.is_object() || value.size() != 1 || !value.contains(kBytesKey) ||
        !value[kBytesKey].is_string())
        return std::nullopt;
    auto decoded =
        QByteArray::fromBase64Encoding(QByteArray::fromStdString(value[kBytesKey].get<std::string>()),
                                       QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    return decoded.decoded.toStdString();
}

Json serverTimestamp() {
    return Json{{kTimestampKey, true}};
}

DocumentStore::DocumentStore(Store& store)
    : m_store(store)
    , m_clock(systemMillis)
    , m_generation(store.sessionGeneration()) {}

bool DocumentStore::isDocumentPath(const std::string& path) {
    const auto parts = segments(path);
    return wellFormed(parts) && parts.size() % 2 == 0;
}

bool DocumentStore::isCollectionPath(const std::string& path) {
    const auto parts = segments(path);
    return wellFormed(parts) && parts.size() % 2 == 1;
}

std::optional<StoredDocument> DocumentStore::stored(const std::string& path) {
    if (!isDocumentPath(path)) return std::nullopt;
    return m_store.document(path);
}

std::optional<Json> DocumentStore::get(const std::string& path) {
    auto doc = stored(path);
    if (!doc) return std::nullopt;
    return std::move(doc->data);
}

Json DocumentStore::resolved(Json data) {
    if (data.is_object()) {
        if (data.size() == 1 && data.contains(kTimestampKey) && data[kTimestampKey] == true) return m_clock();
        for (auto& [key, value] : data.items())
            value = resolved(std::move(value));
    } else if (data.is_array()) {
        for (auto& value : data)
            value = resolved(std::move(value));
    }
    return data;
}

std::optional<FunctionError> DocumentStore::set(const std::string& path, const Json& data, bool merge) {
    if (!isDocumentPath(path)) return badPath(path);
    if (!data.is_object()) return FunctionError{errc::invalidArgument, "Document data must be an object"};
    StoreTransaction work(m_store);
    Json stored = data;
    if (merge) {
        if (auto existing = get(path); existing && existing->is_object()) {
            existing->update(data);
            stored = std::move(*existing);
        }
    }
    write(path, std::move(stored));
    work.commit();
    return std::nullopt;
}

std::optional<FunctionError> DocumentStore::update(const std::string& path, const Json& fields) {
    if (!isDocumentPath(path)) return badPath(path);
    if (!fields.is_object()) return FunctionError{errc::invalidArgument, "Document data must be an object"};
    StoreTransaction work(m_store);
    auto existing = get(path);
    if (!existing) return FunctionError{errc::notFound, "No document to update: " + path};
    if (!existing->is_object()) *existing = Json::object();
    existing->update(fields);
    write(path, std::move(*existing));
    work.commit();
    return std::nullopt;
}

std::optional<FunctionError> DocumentStore::remove(const std::string& path) {
    if (!isDocumentPath(path)) return badPath(path);
    StoreTransaction work(m_store);
    const auto seq = m_store.removeDocument(path);
    if (seq) written(path, nullptr);
    if (seq && !m_store.sharedAcrossProcesses())
        m_store.afterCommit([this, path, seq = *seq] { committed(path, seq, std::nullopt); });
    work.commit();
    return std::nullopt;
}

std::optional<std::string> DocumentStore::add(const std::string& collectionPath, const Json& data) {
    if (!isCollectionPath(collectionPath) || !data.is_object()) return std::nullopt;
    StoreTransaction work(m_store);
    const Json stored = resolved(data);
    const std::string text = stored.dump();
    const auto players = playersNamed(stored);
    // A fresh id is as good as never taken: the store is asked to create it, not first whether
    // it is there.
    for (;;) {
        std::string id = newDocumentId();
        const std::string path = collectionPath + "/" + id;
        auto doc = m_store.createDocument(path, collectionPath, id, text, players);
        if (!doc) continue;
        written(path, &stored);
        if (!m_store.sharedAcrossProcesses())
            m_store.afterCommit([this, doc = std::move(*doc)] { committed(doc.path, doc.updateSeq, doc); });
        work.commit();
        return id;
    }
}

std::vector<StoredDocument> DocumentStore::list(const std::string& collectionPath) {
    if (!isCollectionPath(collectionPath)) return {};
    return m_store.documents(collectionPath);
}

std::vector<StoredDocument> DocumentStore::page(const std::string& collectionPath,
                                                const StoredDocument* after, std::size_t limit) {
    if (!isCollectionPath(collectionPath) || limit == 0) return {};
    return m_store.documentsAfter(collectionPath, after, limit);
}

void DocumentStore::trim(const std::string& collectionPath, std::size_t keep,
                         const std::string& subcollection) {
    if (!isCollectionPath(collectionPath) || !isValidId(subcollection)) return;
    // A shared store's listeners hear the removals from its notices, and its trim may commit by
    // itself: one statement.
    if (m_store.sharedAcrossProcesses()) {
        m_store.trimCollection(collectionPath, keep, subcollection);
        return;
    }
    StoreTransaction work(m_store);
    for (const auto& [path, seq] : m_store.trimCollection(collectionPath, keep, subcollection))
        m_store.afterCommit([this, path = path, seq = seq] { committed(path, seq, std::nullopt); });
    work.commit();
}

namespace {
// In the query's order: by the field (documents without it last), ties in creation order.
void sortByField(std::vector<StoredDocument>& docs, const DocumentStore::Query& query) {
    if (query.orderBy.empty()) return;
    const auto& field = query.orderBy;
    std::stable_sort(docs.begin(), docs.end(), [&](const StoredDocument& a, const StoredDocument& b) {
        const bool hasA = a.data.is_object() && a.data.contains(field);
        const bool hasB = b.data.is_object() && b.data.contains(field);
        if (hasA != hasB) return hasA;
        if (!hasA) return false;
        return query.descending ? b.data[field] < a.data[field] : a.data[field] < b.data[field];
    });
}
} // namespace

std::vector<StoredDocument> DocumentStore::query(const std::string& collectionPath, const Query& query) {
    auto docs = list(collectionPath);
    sortByField(docs, query);
    if (query.limit > 0 && docs.size() > static_cast<std::size_t>(query.limit))
        docs.resize(static_cast<std::size_t>(query.limit));
    return docs;
}

DocumentStore::Read DocumentStore::read(const std::string& collectionPath, const Query& query,
                                        const Filter& visible) {
    Read out;
    if (!isCollectionPath(collectionPath)) return out;
    const auto limit = static_cast<std::size_t>(std::max(query.limit, 0));
    const auto take = [&](std::vector<StoredDocument>& docs) {
        for (auto& doc : docs) {
            if (limit > 0 && out.documents.size() >= limit) return;
            if (!visible || visible(doc)) out.documents.push_back(std::move(doc));
        }
    };
    if (query.orderBy.empty() && limit > 0) {
        // By creation: page by page until the limit is shown. In a player's reach the filter is
        // the documents' own players: the first page is the answer.
        auto page = m_store.firstDocuments(collectionPath, query.player, limit);
        std::size_t read = page.size();
        for (;;) {
            const bool last = page.size() < limit || !query.player.empty();
            std::optional<StoredDocument> after;
            if (!page.empty()) after = page.back();
            take(page);
            if (last || out.documents.size() >= limit) return out;
            if (read >= kMaxRead) {
                out.complete = false;
                return out;
            }
            page = m_store.documentsAfter(collectionPath, &*after, std::min(limit, kMaxRead - read));
            read += page.size();
        }
    }
    // Every document in reach is needed (an order of a field, no limit): at most one past the bound.
    auto docs = m_store.firstDocuments(collectionPath, query.player, kMaxRead + 1);
    if (docs.size() > kMaxRead) {
        out.complete = false;
        docs.resize(kMaxRead);
    }
    sortByField(docs, query);
    take(docs);
    return out;
}

void DocumentStore::write(const std::string& path, Json data) {
    const Json stored = resolved(std::move(data));
    auto doc = m_store.putDocument(path, parentOf(path), idOf(path), stored.dump(), playersNamed(stored));
    written(path, &stored);
    if (!m_store.sharedAcrossProcesses())
        m_store.afterCommit([this, doc = std::move(doc)] { committed(doc.path, doc.updateSeq, doc); });
}

void DocumentStore::onWrite(std::function<bool(const std::string& parent)> collection, WriteHook hook) {
    m_writeHooks.push_back({std::move(collection), std::move(hook)});
}

void DocumentStore::written(const std::string& path, const Json* data) {
    if (m_writeHooks.empty()) return;
    const std::string parent = parentOf(path);
    for (const auto& entry : m_writeHooks)
        if (entry.collection(parent)) entry.hook(path, data);
}

DocumentStore::Read DocumentStore::windowOf(const Registration& registration) {
    return read(registration.path, registration.window, registration.filter);
}

namespace {
std::optional<Json> orderValue(const Json& data, const std::string& field) {
    if (!data.is_object()) return std::nullopt;
    const auto it = data.find(field);
    if (it == data.end()) return std::nullopt;
    return *it;
}

// As DocumentStore::query orders: by the field (documents without it last), then by creation. -1:
// `a` comes first, 1: `b` does, 0: only their creation can tell.
int compareOrder(const DocumentStore::Query& query, const std::optional<Json>& a,
                 const std::optional<Json>& b) {
    if (a.has_value() != b.has_value()) return a ? -1 : 1;
    if (!a) return 0;
    if (*a < *b) return query.descending ? 1 : -1;
    if (*b < *a) return query.descending ? -1 : 1;
    return 0;
}
} // namespace

void DocumentStore::keepWindow(Registration& registration, const std::vector<StoredDocument>& window) {
    registration.shown.clear();
    for (const auto& doc : window)
        registration.shown.push_back({doc.path, orderValue(doc.data, registration.window.orderBy)});
}

bool DocumentStore::windowStep(Registration& registration, const std::string& path,
                               const std::optional<StoredDocument>& doc,
                               const std::function<std::optional<StoredDocument>()>& current,
                               std::int64_t txid) {
    const auto& window = registration.window;
    // Ordered by creation alone, a changed document's place is not in its data.
    if (window.orderBy.empty()) return false;
    auto& shown = registration.shown;
    const auto at = std::find_if(shown.begin(), shown.end(), [&](const Shown& s) { return s.path == path; });
    // A removal outside the window leaves it as it is; one inside brings the next in line in.
    if (!doc) return at == shown.end();
    // A write this listener may not see can mean it may see less now (the filter follows the
    // store): read again. Not in a player's reach, where the filter is the document's own players:
    // one the window does not show leaves it as it is.
    if (registration.filter && !registration.filter(*doc)) return at == shown.end() && !window.player.empty();
    const auto value = orderValue(doc->data, window.orderBy);
    if (at != shown.end()) {
        if (value != at->value) return false;
        auto& seq = registration.known[path];
        if (seq >= doc->updateSeq) return true;
        seq = doc->updateSeq;
        auto callback = registration.listener;
        callback(ListenerEvent{false, {{ChangeType::Modified, path, doc->data}}});
        return true;
    }
    std::size_t place = shown.size();
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const int order = compareOrder(window, value, shown[i].value);
        if (order == 0) return false;
        if (order < 0) {
            place = i;
            break;
        }
    }
    const bool full = shown.size() >= static_cast<std::size_t>(window.limit);
    if (full && place == shown.size()) return true;
    // It comes in. The window may have been read after this write and after a later one (heard
    // later): only the document as it is now comes in; a later change of it has its own notice.
    // The window's read knows which writes it saw: one it saw is in the window already, or was
    // moved out of it by what the read saw; one it did not see came later, and comes in. Only
    // without that knowledge is the document read again.
    if (current) {
        if (txid != 0 && registration.seen) {
            if (registration.seen->sees(txid)) return true;
        } else {
            const auto now = current();
            if (!now || now->updateSeq != doc->updateSeq) return true;
        }
    }
    ListenerEvent event;
    event.changes.push_back({ChangeType::Added, path, doc->data});
    registration.known[path] = doc->updateSeq;
    shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(place), Shown{path, value});
    if (shown.size() > static_cast<std::size_t>(window.limit)) {
        event.changes.push_back({ChangeType::Removed, shown.back().path, std::nullopt});
        registration.known.erase(shown.back().path);
        shown.pop_back();
    }
    auto callback = registration.listener;
    callback(event);
    return true;
}

void DocumentStore::windowChanged(Registration& registration) {
    ListenerEvent event;
    std::map<std::string, std::int64_t> shown;
    registration.stale = false;
    const auto window = windowOf(registration).documents;
    registration.seen = m_store.listingSnapshot();
    keepWindow(registration, window);
    for (auto doc : window) {
        shown[doc.path] = doc.updateSeq;
        const auto known = registration.known.find(doc.path);
        if (known != registration.known.end() && known->second >= doc.updateSeq) continue;
        event.changes.push_back({known == registration.known.end() ? ChangeType::Added : ChangeType::Modified,
                                 doc.path, std::move(doc.data)});
    }
    for (const auto& [path, seq] : registration.known)
        if (!shown.count(path)) event.changes.push_back({ChangeType::Removed, path, std::nullopt});
    registration.known = std::move(shown);
    if (event.changes.empty()) return;
    auto callback = registration.listener;
    callback(event);
}

std::optional<ListenerEvent> DocumentStore::firstEvent(Registration& registration) {
    const std::string& path = registration.path;
    ListenerEvent first{true, {}};
    bool complete = true;
    std::map<std::string, std::int64_t> known;
    auto visible = [&](const StoredDocument& doc) {
        return !registration.filter || registration.filter(doc);
    };
    if (isDocumentPath(path)) {
        if (auto doc = m_store.document(path); doc && visible(*doc)) {
            known[path] = doc->updateSeq;
            first.changes.push_back({ChangeType::Added, path, std::move(doc->data)});
        }
    } else if (isCollectionPath(path)) {
        // Read as a query; a collection without a window in creation order.
        Query reach = registration.window;
        if (reach.limit <= 0) reach.orderBy.clear();
        auto docs = read(path, reach, registration.filter);
        if (registration.window.limit > 0) {
            registration.seen = m_store.listingSnapshot();
            keepWindow(registration, docs.documents);
        }
        for (auto& doc : docs.documents) {
            known[doc.path] = doc.updateSeq;
            first.changes.push_back({ChangeType::Added, doc.path, std::move(doc.data)});
        }
        if (!docs.complete) complete = false;
    }
    registration.known = std::move(known);
    if (!complete) return std::nullopt;
    return first;
}

DocumentStore::ListenerId DocumentStore::listen(const std::string& path, Listener listener, Filter filter) {
    return listen(path, std::move(listener), std::move(filter), Query{});
}

DocumentStore::ListenerId DocumentStore::listen(const std::string& path, Listener listener, Filter filter,
                                                Query window) {
    const ListenerId id = m_nextListener++;
    if (!isCollectionPath(path)) window = {};
    Registration registration{path, std::move(listener), std::move(filter), std::move(window), {}};
    auto first = firstEvent(registration);
    if (!first) return 0;
    auto callback = registration.listener;
    m_watched[path].insert(id);
    m_listeners.emplace(id, std::move(registration));
    callback(*first);
    return id;
}

void DocumentStore::unlisten(ListenerId id) {
    const auto it = m_listeners.find(id);
    if (it == m_listeners.end()) return;
    const auto watched = m_watched.find(it->second.path);
    if (watched != m_watched.end()) {
        watched->second.erase(id);
        if (watched->second.empty()) m_watched.erase(watched);
    }
    m_listeners.erase(it);
}

std::vector<DocumentStore::ListenerId> DocumentStore::listenersOf(const std::string& path) const {
    std::vector<ListenerId> out;
    for (const std::string& watched : {path, parentOf(path)})
        if (const auto it = m_watched.find(watched); it != m_watched.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    std::sort(out.begin(), out.end());
    return out;
}

void DocumentStore::committed(const std::string& path, std::int64_t seq,
                              const std::optional<StoredDocument>& doc, std::int64_t txid) {
    // Read at most once for all the windows this change enters. Only a store shared with other
    // processes hears a change after a window may have been read: here the change came straight
    // from its commit.
    std::optional<std::optional<StoredDocument>> now;
    std::function<std::optional<StoredDocument>()> current;
    if (m_store.sharedAcrossProcesses())
        current = [&]() {
            if (!now) now = m_store.document(path);
            return *now;
        };
    for (const ListenerId id : listenersOf(path)) {
        // A listener may add or remove listeners while it runs.
        const auto it = m_listeners.find(id);
        if (it == m_listeners.end()) continue;
        auto& registration = it->second;
        if (registration.window.limit > 0) {
            // A write can move the window: by the change itself where it tells how, else the
            // window is read again rather than guessed: once for all the notices at hand.
            if (registration.stale) continue;
            if (!windowStep(registration, path, doc, current, txid)) {
                if (m_hearing)
                    registration.stale = true;
                else
                    windowChanged(registration);
            }
            continue;
        }
        const bool visible = doc && (!registration.filter || registration.filter(*doc));
        const auto known = registration.known.find(path);
        DocumentChange change;
        change.path = path;
        if (visible) {
            // Already shown (a first snapshot read after this write committed elsewhere).
            if (known != registration.known.end() && known->second >= doc->updateSeq) continue;
            change.type = known == registration.known.end() ? ChangeType::Added : ChangeType::Modified;
            change.data = doc->data;
            registration.known[path] = doc->updateSeq;
        } else {
            // A deletion older than what the listener was shown (the document made again since).
            if (known == registration.known.end() || known->second >= seq) continue;
            change.type = ChangeType::Removed;
            registration.known.erase(known);
        }
        auto callback = registration.listener;
        callback(ListenerEvent{false, {std::move(change)}});
    }
}

void DocumentStore::startOver() {
    // Every snapshot is read before any is sent: a store lost again meanwhile leaves the
    // listeners as they were, to start over at the next poll.
    std::vector<std::pair<ListenerId, ListenerEvent>> events;
    std::map<ListenerId, Registration> fresh;
    for (auto& [id, registration] : m_listeners) {
        Registration again{registration.path, {}, registration.filter, registration.window, {}};
        // One that grew past what a read may take shows the first of it, as a window of the read.
        auto event = firstEvent(again);
        if (!event) event = ListenerEvent{true, {}};
        events.emplace_back(id, std::move(*event));
        fresh.emplace(id, std::move(again));
    }
    m_generation = m_store.sessionGeneration();
    for (auto& [id, event] : events) {
        const auto it = m_listeners.find(id);
        if (it == m_listeners.end()) continue;
        // What the fresh read showed, the window's place and its snapshot too: the window moves
        // on from there.
        auto& read = fresh.at(id);
        it->second.known = std::move(read.known);
        it->second.shown = std::move(read.shown);
        it->second.seen = std::move(read.seen);
        auto callback = it->second.listener;
        callback(event);
    }
}

void DocumentStore::pollChanges() {
    auto notices = m_store.takeChanges();
    if (m_store.sessionGeneration() != m_generation) {
        // What was heard so far committed before the fresh snapshots are read: they hold it.
        startOver();
        return;
    }
    // The windows that cannot step are read again after the notices, once each, and only those
    // still listened to then.
    m_hearing = true;
    try {
        hear(notices);
    } catch (...) {
        m_hearing = false;
        throw;
    }
    m_hearing = false;
    std::vector<ListenerId> stale;
    for (const auto& [id, registration] : m_listeners)
        if (registration.stale) stale.push_back(id);
    // A listener may add or remove listeners while it runs.
    for (const ListenerId id : stale)
        if (const auto it = m_listeners.find(id); it != m_listeners.end()) windowChanged(it->second);
}

void DocumentStore::hear(const std::vector<ChangeNotice>& notices) {
    for (const auto& notice : notices) {
        // Every server hears every write: only the watched ones are looked at.
        if (listenersOf(notice.path).empty()) continue;
        std::optional<StoredDocument> doc;
        if (notice.data) {
            doc = StoredDocument{idOf(notice.path), notice.path, Json::parse(*notice.data, nullptr, false), 0,
                                 notice.seq};
        } else if (!notice.removed) {
            doc = m_store.document(notice.path);
            // A later write of the same document has its own notice.
            if (doc && doc->updateSeq != notice.seq) continue;
        }
        committed(notice.path, notice.seq, doc, notice.txid);
    }
}

} // namespace zorv::backend
