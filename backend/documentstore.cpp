#include "backend/documentstore.h"

#include <SQLiteCpp/Statement.h>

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
    for (const auto& part : parts)
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return path.substr(0, slash);
}

std::string idOf(const std::string& path) {
    return path.substr(path.rfind('/') + 1);
}

std::string newId() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    std::string id(20, ' ');
    for (char& c : id)
        c = alphabet[pick(device)];
    return id;
}

FunctionError badPath(const std::string& path) {
    return {errc::invalidArgument, "Invalid document path: " + path};
}
} // namespace

bool DocumentStore::isDocumentPath(const std::string& path) {
    const auto parts = segments(path);
    return wellFormed(parts) && parts.size() % 2 == 0;
}

bool DocumentStore::isCollectionPath(const std::string& path) {
    const auto parts = segments(path);
    return wellFormed(parts) && parts.size() % 2 == 1;
}

std::optional<Json> DocumentStore::get(const std::string& path) {
    if (!isDocumentPath(path)) return std::nullopt;
    SQLite::Statement find(m_database.db(), "SELECT data FROM Documents WHERE path = ?");
    find.bind(1, path);
    if (!find.executeStep()) return std::nullopt;
    return Json::parse(find.getColumn(0).getString(), nullptr, false);
}

std::optional<FunctionError> DocumentStore::set(const std::string& path, const Json& data, bool merge) {
    if (!isDocumentPath(path)) return badPath(path);
    if (!data.is_object()) return FunctionError{errc::invalidArgument, "Document data must be an object"};
    Json stored = data;
    if (merge) {
        if (auto existing = get(path); existing && existing->is_object()) {
            existing->update(data);
            stored = *existing;
        }
    }
    write(path, stored);
    return std::nullopt;
}

std::optional<FunctionError> DocumentStore::update(const std::string& path, const Json& fields) {
    if (!isDocumentPath(path)) return badPath(path);
    if (!fields.is_object()) return FunctionError{errc::invalidArgument, "Document data must be an object"};
    auto existing = get(path);
    if (!existing) return FunctionError{errc::notFound, "No document to update: " + path};
    if (!existing->is_object()) *existing = Json::object();
    existing->update(fields);
    write(path, *existing);
    return std::nullopt;
}

std::optional<FunctionError> DocumentStore::remove(const std::string& path) {
    if (!isDocumentPath(path)) return badPath(path);
    SQLite::Statement erase(m_database.db(), "DELETE FROM Documents WHERE path = ?");
    erase.bind(1, path);
    if (erase.exec() > 0) notify(path, std::nullopt);
    return std::nullopt;
}

std::optional<std::string> DocumentStore::add(const std::string& collectionPath, const Json& data) {
    if (!isCollectionPath(collectionPath) || !data.is_object()) return std::nullopt;
    std::string id = newId();
    while (get(collectionPath + "/" + id))
        id = newId();
    write(collectionPath + "/" + id, data);
    return id;
}

std::vector<StoredDocument> DocumentStore::list(const std::string& collectionPath) {
    std::vector<StoredDocument> out;
    if (!isCollectionPath(collectionPath)) return out;
    SQLite::Statement find(m_database.db(),
                           "SELECT docId, path, data FROM Documents WHERE parent = ? ORDER BY docId");
    find.bind(1, collectionPath);
    while (find.executeStep()) {
        out.push_back({find.getColumn(0).getString(), find.getColumn(1).getString(),
                       Json::parse(find.getColumn(2).getString(), nullptr, false)});
    }
    return out;
}

DocumentStore::ListenerId DocumentStore::listen(const std::string& path, Listener listener) {
    const ListenerId id = m_nextListener++;
    m_listeners.emplace(id, std::make_pair(path, std::move(listener)));
    return id;
}

void DocumentStore::unlisten(ListenerId id) {
    m_listeners.erase(id);
}

void DocumentStore::write(const std::string& path, const Json& data) {
    SQLite::Statement upsert(m_database.db(),
                             "INSERT INTO Documents (path, parent, docId, data) VALUES (?, ?, ?, ?)"
                             " ON CONFLICT(path) DO UPDATE SET data = excluded.data");
    upsert.bind(1, path);
    upsert.bind(2, parentOf(path));
    upsert.bind(3, idOf(path));
    upsert.bind(4, data.dump());
    upsert.exec();
    notify(path, data);
}

void DocumentStore::notify(const std::string& path, const std::optional<Json>& data) {
    // Copy first: a listener may add or remove listeners while it runs.
    std::vector<Listener> targets;
    for (const auto& [id, entry] : m_listeners)
        if (entry.first == path || entry.first == parentOf(path)) targets.push_back(entry.second);
    for (const auto& listener : targets)
        listener(path, data);
}

} // namespace zorv::backend
