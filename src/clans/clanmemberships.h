#pragma once

#include "backend/documentstore.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace zorv::backend {
class Backend;
}

namespace zorv::clans::server {

// Which clan each player belongs to, as the read rules of a clan's record and log ask it for every
// change they deliver to every listening member. A store read per line and listener was most of a
// chat message's cost (a listener of the chat's newest lines has its whole window checked again at
// each new line: fifty reads), so each player's membership record is watched instead: read once
// when the player subscribes (or is first asked about), then moved by every change of that record
// (a join, a leave, a kick), in commit order with the lines themselves. A line committed after a
// kick is therefore never delivered to the member who was kicked, on any server, and the members
// listening cost no read at all.
//
// A player is watched while he is asked about: one not asked about for kIdleMs (he left, or his
// clan went quiet) is dropped at the next sweep, which comes with the first question after
// kIdleMs / 2, and is read again when he is asked about next. A server that served many players
// who left thus keeps none of them, not a watch each for as long as the capacity lasts.
//
// One per backend: it lives on that backend's thread, as its document store does.
class ClanMemberships {
public:
    static constexpr std::int64_t kIdleMs = 30'000;

    // At most `capacity` players are watched; the longest-watched makes room for a new one.
    // `now` gives milliseconds (the backend's clock).
    ClanMemberships(backend::Backend& backend, std::function<std::int64_t()> now,
                    std::size_t capacity = 8192);
    ClanMemberships(const ClanMemberships&) = delete;
    ClanMemberships& operator=(const ClanMemberships&) = delete;

    // Whether `uid` is a member of `clanId`: yes as his watched membership says, no as the store
    // says (a join this backend has not heard of yet is not refused).
    bool isMember(const std::string& uid, const std::string& clanId);
    // The same from the store as it is now, and watched from there on: for a new subscription.
    bool isMemberNow(const std::string& uid, const std::string& clanId);

    // Stops watching the players `present` does not name; they are read again when next asked
    // about.
    void forgetAbsent(const std::function<bool(const std::string&)>& present);

    std::size_t watched() const { return m_state->entries.size(); }

private:
    struct Entry {
        std::string clanId;
        backend::DocumentStore::ListenerId listener = 0;
        // The store's session the entry was read in: after a reconnect, changes may have gone
        // unheard, so an entry of an older session is read again.
        std::uint64_t session = 0;
        // When the player was last asked about.
        std::int64_t asked = 0;
    };
    struct State {
        std::unordered_map<std::string, Entry> entries;
    };

    // The player's entry, read again when `fresh` or when it is missing or of an older session
    // (`readNow` says whether it was).
    const Entry* watch(const std::string& uid, bool fresh, bool* readNow);
    void makeRoom();
    // Drops the players not asked about for kIdleMs, at most every kIdleMs / 2.
    void sweep(std::int64_t now);

    backend::Backend& m_backend;
    std::function<std::int64_t()> m_now;
    std::size_t m_capacity;
    std::int64_t m_lastSweep = 0;
    // Shared with the watch callbacks. The watches stay registered with the document store when
    // this object goes (it goes with its backend's rules, before the store): a callback that runs
    // then finds no state and does nothing.
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::deque<std::string> m_order; // watched players, oldest first
};

} // namespace zorv::clans::server
