#pragma once

#include "backend/backenddatabase.h"
#include "backend/callresult.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {

struct StoredDocument {
    std::string id;
    std::string path;
    Json data;
};

// Documents (JSON objects) in collections, addressed by slash-separated paths:
// "clans/abc" is a document, "clans/abc/members" a collection, "clans/abc/members/u1" a document.
// Writers get an error instead of a change for a malformed path or a non-object value.
class DocumentStore {
public:
    using ListenerId = std::uint64_t;
    // Called after every change under the watched path: the changed document's path and its new
    // data (nothing when it was deleted).
    using Listener = std::function<void(const std::string& path, const std::optional<Json>& data)>;

    explicit DocumentStore(BackendDatabase& database)
        : m_database(database) {}

    static bool isDocumentPath(const std::string& path);
    static bool isCollectionPath(const std::string& path);

    std::optional<Json> get(const std::string& path);
    // Replaces the document, or with `merge` changes only the given top-level fields.
    std::optional<FunctionError> set(const std::string& path, const Json& data, bool merge = false);
    // Changes fields of an existing document; "not-found" when there is none.
    std::optional<FunctionError> update(const std::string& path, const Json& fields);
    // Deleting a missing document is not an error.
    std::optional<FunctionError> remove(const std::string& path);
    // A new document with a fresh id in the collection; the id, or nothing on a bad path or value.
    std::optional<std::string> add(const std::string& collectionPath, const Json& data);
    // The collection's documents, by id.
    std::vector<StoredDocument> list(const std::string& collectionPath);

    // Watches one document or every document directly in one collection.
    ListenerId listen(const std::string& path, Listener listener);
    void unlisten(ListenerId id);

private:
    void write(const std::string& path, const Json& data);
    void notify(const std::string& path, const std::optional<Json>& data);

    BackendDatabase& m_database;
    std::map<ListenerId, std::pair<std::string, Listener>> m_listeners;
    ListenerId m_nextListener = 1;
};

} // namespace zorv::backend
