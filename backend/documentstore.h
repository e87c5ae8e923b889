#pragma once

#include "backend/callresult.h"
#include "backend/store.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace zorv::backend {

// How a document of a watched collection changed since the listener's last event.
enum class ChangeType { Added, Modified, Removed };

struct DocumentChange {
    ChangeType type = ChangeType::Added;
    std::string path;
    std::optional<Json> data; // nothing when removed
};

// One callback of a listener. The first (`initial`) holds the watched document (or nothing when
// it does not exist), or every document of the watched collection as added, in creation order
// (none for an empty collection). Later ones hold what changed, in commit order.
struct ListenerEvent {
    bool initial = false;
    std::vector<DocumentChange> changes;
};

// Values with a meaning beyond JSON. Bytes are {"$bytes": base64 text} and come back exactly so;
// {"$serverTimestamp": true} in a written document becomes the backend clock's milliseconds
// since the epoch at commit.
Json bytesValue(const std::string& bytes);
std::optional<std::string> bytesOf(const Json& value);
Json serverTimestamp();

// A fresh id for an added document: 20 letters and digits, made on any thread.
std::string newDocumentId();

// Documents (JSON objects) in collections, addressed by slash-separated paths:
// "clans/abc" is a document, "clans/abc/members" a collection, "clans/abc/members/u1" a document.
// Every segment is an id (see isValidId). Writers get an error instead of a change for a
// malformed path or a non-object value.
class DocumentStore {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const ListenerEvent&)>;
    // Milliseconds since the epoch, for server timestamps.
    using Clock = std::function<std::int64_t()>;

    explicit DocumentStore(Store& store);

    static bool isDocumentPath(const std::string& path);
    static bool isCollectionPath(const std::string& path);

    void setClock(Clock clock) { m_clock = std::move(clock); }

    // What a mode keeps beside a collection's documents in tables of its own (a board kept by the
    // writes): `hook` runs in the writing unit, right after each write of a document directly in
    // a collection that `collection` names (by its path), with the document's path and what it
    // now holds, or nothing for a removal. What it keeps so commits or rolls back with the write.
    // Every way of writing one document calls it (set, update, add, remove); trim, which keeps a
    // log's newest lines, does not.
    using WriteHook = std::function<void(const std::string& path, const Json* data)>;
    void onWrite(std::function<bool(const std::string& parent)> collection, WriteHook hook);

    std::optional<Json> get(const std::string& path);
    std::optional<StoredDocument> stored(const std::string& path);
    // Replaces the document, or with `merge` changes only the given top-level fields.
    std::optional<FunctionError> set(const std::string& path, const Json& data, bool merge = false);
    // Changes fields of an existing document; "not-found" when there is none.
    std::optional<FunctionError> update(const std::string& path, const Json& fields);
    // Deleting a missing document is not an error.
    std::optional<FunctionError> remove(const std::string& path);
    // A new document with a fresh id in the collection; the id, or nothing on a bad path or value.
    std::optional<std::string> add(const std::string& collectionPath, const Json& data);
    // The collection's documents in creation order.
    std::vector<StoredDocument> list(const std::string& collectionPath);
    // The first `limit` of them after `after` (the last of the page before; none at first): a
    // long collection read a page at a time.
    std::vector<StoredDocument> page(const std::string& collectionPath, const StoredDocument* after,
                                     std::size_t limit);
    // Keeps the collection's newest `keep` documents (by creation) and removes the others, each
    // with its collection `subcollection` (see Store::trimCollection); listeners hear the removals.
    void trim(const std::string& collectionPath, std::size_t keep, const std::string& subcollection);

    using Filter = std::function<bool(const StoredDocument&)>;
    struct Query {
        std::string orderBy; // a top-level field; documents without it come last
        bool descending = false;
        int limit = 0; // 0: all
        // Only the documents whose "players" name this player (a collection read by pairing),
        // found through the store's index of them; empty: every document of the collection.
        std::string player;
    };
    // The collection ordered by a field (ties in creation order), at most `limit` of them.
    std::vector<StoredDocument> query(const std::string& collectionPath, const Query& query);

    // The most documents one client's query or window reads (Store::firstDocuments pages).
    static constexpr std::size_t kMaxRead = 1000;
    struct Read {
        std::vector<StoredDocument> documents;
        // False when more documents than kMaxRead were in the query's reach and its answer
        // needed them all (an order of a field, no limit, a filter that hid too many): what
        // `documents` holds is then from the first kMaxRead by creation alone.
        bool complete = true;
    };
    // What `query` answers of the documents that `visible` (when given) lets through, reading at
    // most kMaxRead + 1 of them: by creation, page by page through the collection's index (or in a
    // player's reach the one page); by a field, every document in reach, ordered here.
    Read read(const std::string& collectionPath, const Query& query, const Filter& visible = {});

    // Watches one document or every document directly in one collection. The first event is
    // delivered before this returns. `filter` (when given) hides documents from this listener.
    // With a `window` of a collection (a limit), the listener sees only the first `limit` visible
    // documents in its order: a document that leaves the window comes as removed, one that enters
    // it as added.
    // A collection's listener reads as a query does (read()): one whose first read is not
    // complete is not made (0 is answered).
    ListenerId listen(const std::string& path, Listener listener, Filter filter = {});
    ListenerId listen(const std::string& path, Listener listener, Filter filter, Query window);
    void unlisten(ListenerId id);

    // Reads what other processes committed (a store shared by several servers) and tells the
    // listeners. After the store reconnected (changes may have gone unheard meanwhile) every
    // listener starts over with a fresh first event, as after a restart of the server. Throws
    // StoreUnavailable while the store cannot be reached; the next poll tries again.
    void pollChanges();

private:
    // One document of a windowed listener's window: its place is its value of the window's field
    // (nothing when it has none).
    struct Shown {
        std::string path;
        std::optional<Json> value;
    };
    struct Registration {
        std::string path;
        Listener listener;
        Filter filter;
        Query window;
        // What this listener has been shown: path -> the write's sequence number.
        std::map<std::string, std::int64_t> known;
        // A windowed listener's window, in its order.
        std::vector<Shown> shown;
        // The transactions the window's last read saw, where the store tells.
        std::optional<StoreSnapshot> seen;
        // A window to read again once the notices at hand are all heard (see pollChanges).
        bool stale = false;
    };

    void write(const std::string& path, Json data);
    // Runs the write hooks of the collection holding `path` (see onWrite).
    void written(const std::string& path, const Json* data);
    // The documents of a windowed listener's collection that it may see now, in its order.
    Read windowOf(const Registration& registration);
    void windowChanged(Registration& registration);
    // Moves a window by one change without reading the collection again, where the change alone
    // says how: false when it cannot (the window is then read again). `current` reads the
    // document as it is now.
    // `txid`: the transaction of the change (0: not known).
    bool windowStep(Registration& registration, const std::string& path,
                    const std::optional<StoredDocument>& doc,
                    const std::function<std::optional<StoredDocument>()>& current, std::int64_t txid);
    static void keepWindow(Registration& registration, const std::vector<StoredDocument>& window);
    // The first event of a registration, from the store as it is now; nothing when the read of a
    // collection was not complete.
    std::optional<ListenerEvent> firstEvent(Registration& registration);
    void startOver();
    // Tells the listeners what the notices say, in their order.
    void hear(const std::vector<ChangeNotice>& notices);
    void committed(const std::string& path, std::int64_t seq, const std::optional<StoredDocument>& doc,
                   std::int64_t txid = 0);
    Json resolved(Json data);

    // The listeners of a change to `path`, in registration order.
    std::vector<ListenerId> listenersOf(const std::string& path) const;

    Store& m_store;
    Clock m_clock;
    struct WriteHookEntry {
        std::function<bool(const std::string&)> collection;
        WriteHook hook;
    };
    std::vector<WriteHookEntry> m_writeHooks;
    std::map<ListenerId, Registration> m_listeners;
    // Watched path -> its listeners: a write looks up its document and collection, not every
    // listener of the project.
    std::map<std::string, std::set<ListenerId>> m_watched;
    ListenerId m_nextListener = 1;
    std::uint64_t m_generation = 0;
    // While notices are heard (pollChanges): windows that cannot step are read again once, after.
    bool m_hearing = false;
};

} // namespace zorv::backend
