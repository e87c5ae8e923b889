#include "backend/store.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <random>
#include <sstream>
#include <thread>
#include <tuple>

namespace zorv::backend {

void Store::begin() {
    if (m_depth == 0) {
        m_failed = false;
        // Counted only once it has begun: a BEGIN that gives up (a busy file, a lost connection)
        // must not leave every later unit taken for a nested one that never commits.
        beginWork();
    }
    ++m_depth;
}

void Store::commit() {
    if (m_depth <= 0) return;
    if (--m_depth > 0) return;
    if (m_failed) {
        // An inner scope rolled back: the whole unit goes.
        rollbackWork();
        m_afterCommit.clear();
        return;
    }
    try {
        commitWork();
    } catch (...) {
        m_afterCommit.clear();
        throw;
    }
    auto work = std::exchange(m_afterCommit, {});
    for (auto& w : work)
        w();
}

void Store::rollback() {
    if (m_depth <= 0) return;
    m_failed = true;
    if (--m_depth > 0) return;
    m_afterCommit.clear();
    rollbackWork();
}

void Store::afterCommit(std::function<void()> work) {
    if (m_depth == 0)
        work();
    else
        m_afterCommit.push_back(std::move(work));
}

std::optional<StoredDocument> Store::createDocument(const std::string& path, const std::string& parent,
                                                    const std::string& id, const std::string& data) {
    if (document(path)) return std::nullopt;
    return putDocument(path, parent, id, data);
}

std::vector<StoredDocument> Store::documentsAfter(const std::string& parent, const StoredDocument* after,
                                                  std::size_t limit) {
    // In the order of documents(): by creation, then by path (documents made before creations
    // were counted share theirs).
    std::vector<StoredDocument> page;
    for (auto& doc : documents(parent)) {
        if (page.size() >= limit) break;
        if (!after || std::tie(doc.createSeq, doc.path) > std::tie(after->createSeq, after->path))
            page.push_back(std::move(doc));
    }
    return page;
}

std::vector<std::pair<std::string, std::int64_t>>
Store::trimCollection(const std::string& parent, std::size_t keep, const std::string& subcollection) {
    std::vector<std::pair<std::string, std::int64_t>> removed;
    const auto docs = documents(parent);
    if (docs.size() <= keep) return removed;
    // In creation order: the first ones are past the newest `keep`.
    for (std::size_t i = 0; i + keep < docs.size(); ++i) {
        for (const auto& inner : documents(docs[i].path + "/" + subcollection))
            if (const auto seq = removeDocument(inner.path)) removed.emplace_back(inner.path, *seq);
        if (const auto seq = removeDocument(docs[i].path)) removed.emplace_back(docs[i].path, *seq);
    }
    return removed;
}

bool StoreSnapshot::sees(std::int64_t txid) const {
    if (txid < xmin) return true;
    if (txid >= xmax) return false;
    return std::find(running.begin(), running.end(), txid) == running.end();
}

std::optional<StoreSnapshot> StoreSnapshot::parse(const std::string& text) {
    StoreSnapshot snapshot;
    const auto first = text.find(':');
    const auto second = first == std::string::npos ? first : text.find(':', first + 1);
    if (second == std::string::npos) return std::nullopt;
    char* end = nullptr;
    snapshot.xmin = std::strtoll(text.c_str(), &end, 10);
    if (end != text.c_str() + first) return std::nullopt;
    snapshot.xmax = std::strtoll(text.c_str() + first + 1, &end, 10);
    if (end != text.c_str() + second) return std::nullopt;
    std::stringstream running(text.substr(second + 1));
    for (std::string id; std::getline(running, id, ',');) {
        if (id.empty()) continue;
        snapshot.running.push_back(std::strtoll(id.c_str(), &end, 10));
        if (*end != '\0') return std::nullopt;
    }
    if (snapshot.xmin <= 0 || snapshot.xmax < snapshot.xmin) return std::nullopt;
    return snapshot;
}

void pauseBeforeRetry(int attempt) {
    // 1, 2, 4, 8 ms at most, then 16 for every later attempt: a collision is settled in a few
    // round trips, and a request thread must not sit long while its other sockets wait.
    const int shift = std::clamp(attempt - 2, 0, 4);
    thread_local std::minstd_rand random{std::random_device{}()};
    const int limitUs = 1000 << shift;
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, limitUs)(random)));
}

} // namespace zorv::backend
