#include "clans/clanmemberships.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"

#include <algorithm>
#include <optional>

namespace zorv::clans::server {

namespace {
std::string clanOf(const std::optional<backend::Json>& membership) {
    if (!membership || !membership->is_object()) return {};
    const auto it = membership->find("clanId");
    return it != membership->end() && it->is_string() ? it->get<std::string>() : std::string();
}
} // namespace

ClanMemberships::ClanMemberships(backend::Backend& backend, std::function<std::int64_t()> now,
                                 std::size_t capacity)
    : m_backend(backend)
    , m_now(std::move(now))
    , m_capacity(std::max<std::size_t>(1, capacity)) {}

void ClanMemberships::forgetAbsent(const std::function<bool(const std::string&)>& present) {
    auto& entries = m_state->entries;
    std::unordered_map<std::string, Entry> kept;
    for (auto& [uid, entry] : entries) {
        if (present(uid))
            kept.emplace(uid, entry);
        else
            m_backend.documents().unlisten(entry.listener);
    }
    entries = std::move(kept);
    std::deque<std::string> order;
    for (const auto& uid : m_order)
        if (entries.count(uid)) order.push_back(uid);
    m_order = std::move(order);
}

void ClanMemberships::sweep(std::int64_t now) {
    // A clock set back sweeps at once and keeps everyone asked about "later".
    if (now - m_lastSweep < kIdleMs / 2 && now >= m_lastSweep) return;
    m_lastSweep = now;
    auto& entries = m_state->entries;
    for (auto it = entries.begin(); it != entries.end();) {
        if (now - it->second.asked < kIdleMs) {
            ++it;
            continue;
        }
        m_backend.documents().unlisten(it->second.listener);
        it = entries.erase(it);
    }
    // The order keeps the players still watched (makeRoom skips the ones gone, but would hold
    // their names until it next passed twice the capacity).
    std::deque<std::string> order;
    for (const auto& uid : m_order)
        if (entries.count(uid)) order.push_back(uid);
    m_order = std::move(order);
}

bool ClanMemberships::isMember(const std::string& uid, const std::string& clanId) {
    if (clanId.empty() || !backend::isValidId(uid)) return false;
    bool readNow = false;
    const Entry* entry = watch(uid, false, &readNow);
    if (entry && entry->clanId == clanId) return true;
    // A "no" is the store's to give: a join that this backend has not heard of yet (another
    // server's, or one it has not polled) lets the newcomer in at once. Only a player still
    // watching a clan he left pays these reads, as every listener did before.
    if (readNow) return false;
    entry = watch(uid, true, nullptr);
    return entry && entry->clanId == clanId;
}

bool ClanMemberships::isMemberNow(const std::string& uid, const std::string& clanId) {
    if (clanId.empty() || !backend::isValidId(uid)) return false;
    const Entry* entry = watch(uid, true, nullptr);
    return entry && entry->clanId == clanId;
}

void ClanMemberships::makeRoom() {
    auto& entries = m_state->entries;
    while (entries.size() >= m_capacity && !m_order.empty()) {
        const auto it = entries.find(m_order.front());
        m_order.pop_front();
        if (it == entries.end()) continue;
        m_backend.documents().unlisten(it->second.listener);
        entries.erase(it);
    }
    // Players whose watch failed to start leave their place in the order behind.
    if (m_order.size() > 2 * m_capacity) {
        m_order.clear();
        for (const auto& [uid, entry] : entries)
            m_order.push_back(uid);
    }
}

const ClanMemberships::Entry* ClanMemberships::watch(const std::string& uid, bool fresh, bool* readNow) {
    const std::int64_t now = m_now();
    sweep(now);
    auto& entries = m_state->entries;
    auto& docs = m_backend.documents();
    const std::uint64_t session = m_backend.store().sessionGeneration();
    auto it = entries.find(uid);
    if (it != entries.end()) {
        it->second.asked = now;
        if (!fresh && it->second.session == session) return &it->second;
        docs.unlisten(it->second.listener);
        it->second.listener = 0;
    } else {
        makeRoom();
        it = entries.emplace(uid, Entry{}).first;
        it->second.asked = now;
        m_order.push_back(uid);
    }
    const std::weak_ptr<State> weak = m_state;
    backend::Store* store = &m_backend.store();
    backend::DocumentStore::ListenerId id = 0;
    try {
        // The first event comes before listen() returns, with the record as it is now; each later
        // one follows a committed change of it. After the store reconnected, a fresh first one.
        id = docs.listen("ClanMembers/" + uid, [weak, uid, store](const backend::ListenerEvent& event) {
            const auto state = weak.lock();
            if (!state) return;
            const auto entry = state->entries.find(uid);
            if (entry == state->entries.end()) return;
            if (event.initial) {
                entry->second.clanId =
                    event.changes.empty() ? std::string() : clanOf(event.changes.back().data);
                entry->second.session = store->sessionGeneration();
                return;
            }
            for (const auto& change : event.changes)
                entry->second.clanId = clanOf(change.data);
        });
    } catch (...) {
        // The store cannot be read now: nothing is known of the player, and the caller says so.
        entries.erase(uid);
        throw;
    }
    if (readNow) *readNow = true;
    it = entries.find(uid);
    if (it == entries.end()) return nullptr;
    it->second.listener = id;
    return &it->second;
}

} // namespace zorv::clans::server
