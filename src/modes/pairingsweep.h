#pragma once

#include <chrono>
#include <cstdint>

namespace zorv::backend {
class Backend;
}

namespace zorv::modes {

// What a pairing leaves behind and nothing else removes: the friendly and draft matches
// ("FMatch", "DMatch") and their answers ("FResp", "DResp"), the trades ("TMatch") with their
// messages ("Trade3") and their answers ("TResp3"). Each is read within minutes of its making (a
// match is played, a trade confirmed or dropped, in far less than an hour, a device that lost its
// connection meanwhile comes back within it); a day later nobody reads it, and every player's
// pairings would otherwise stay in the store for good.
//
// What is older than the age is told by the store's own sequence numbers, not by a time in the
// documents (most carry none, and a device's clock says nothing): each round notes the sequence
// number it saw with the server's time, and documents made before a note at least `age` old go.
//
// The tournament rooms go too, by the server's time each room was opened at ("since"), but four
// weeks later, not one day: a room fills and is scored within seconds, but its players watch its
// rounds whenever they come back, and each one's entry names the room until he has watched the
// final (until then he cannot enter that tournament again, and his trophy waits on it). Four weeks
// covers a player who is away for the rest of a tournament's week and the weeks after; a player
// still away then loses that run's watching, and his entry goes with the room, so he may enter
// again. The starts' answers ("TourResp", read once when the room is joined) go with the day-old.
struct PairingSweep {
    static constexpr std::chrono::hours kAge{24};
    static constexpr std::chrono::hours kRoomAge{24 * 28};
    // A note a few times an hour: a document goes at most this much after it is a day old.
    static constexpr std::chrono::minutes kNoteEvery{10};
    // Documents removed per round at most, so a round's unit of work stays small; a backlog goes
    // over a few rounds.
    static constexpr int kPerRound = 2000;

    // One round at `nowMs` (the server's time, ms), inside the caller's unit of work: the
    // documents removed.
    static int sweep(backend::Backend& backend, std::int64_t nowMs, std::chrono::milliseconds age = kAge,
                     std::chrono::milliseconds roomAge = kRoomAge);
};

} // namespace zorv::modes
