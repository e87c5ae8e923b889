#pragma once

#include "online/proentry.h"
#include "online/squadbuffers.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace zorv::backend {
class Backend;
class OptionReader;
} // namespace zorv::backend

namespace zorv::online {

// Answers of the queue functions ("res"): 0 queued or paired, 1 under maintenance, 2 too old an
// app; of the invitation functions 3: the code is the caller's own.
namespace res {
inline constexpr std::int64_t kOk = 0;
inline constexpr std::int64_t kMaintenance = 1;
inline constexpr std::int64_t kUpgrade = 2;
inline constexpr std::int64_t kOwnCode = 3;
} // namespace res

using ProRecordOf =
    std::function<std::optional<nlohmann::json>(backend::Backend& backend, const std::string& uid)>;

struct OnlineServerOptions {
    // Callers below this app version are asked to upgrade; 0: nobody.
    std::int64_t minVersion = 0;
    bool maintenance = false;
    // What the server checks a sent squad against; the evolution definitions at least.
    SquadCatalogues catalogues;
    // The match seeds, 0..999999; empty: a random source of the server's own.
    std::function<std::int64_t()> seeds;
    // Seconds since the epoch; empty: the system clock. A queue entry older than two minutes is
    // dropped, not paired.
    std::function<std::int64_t()> clock;
    // The pro player a friendly squad's card -1 plays as; empty: no pro card is accepted.
    ProEntryOf proEntry;
    // The player's whole pro-player record as clients read it ("points", "exp", the avatar and
    // inventory words "colors", "parts1", "parts2", "infos", "inventoryParts1", "inventoryParts2"
    // as decimal texts, "skillTree1".."skillTree6"), read from the backend the functions run on;
    // empty or nothing: no record to compare with.
    ProRecordOf proRecord;
    // Offline play: a friendly search nobody answers within this many milliseconds meets a
    // generated opponent (its squad near the searcher's rating, from the catalogues' cards, which
    // must then be a cards::CardDao). Negative: the search waits for a real player, as on the server.
    int generatedOpponentAfterMs = -1;
};

// The server side of online matches, on one backend project, the same on the embedded backend and
// the standalone server:
//  "addToQueueFriendly" / "addToQueryDraft" {"responseKey", "version", "rand", "withPro", "ovr"}:
//      pairs the caller with the oldest waiting player of another uid, creates the match document
//      with the server's seed and writes both responses {"matchId", "num", "uid"}; else queues.
//  "cancelAddToQueueFriendly" / "cancelAddToQueryDraft" {"responseKey", "rand"}: leaves the queue.
//      {"removed"} says whether this call took the entry out; one that a pairing is taking at the
//      moment is marked instead, so that it is paired by that pairing or by none.
//  "claimInviteCode" {"code"} -> {"code"}: binds a code to the caller, or a fresh one when taken.
//  "startPreInvitation" {"code", "responseKey", "name", "badgeId", "withPro"}: writes the
//      invitation "Invitations"/code/"Friendly"/caller.
//  "acceptInvitation" {"uid1", "responseKey"} -> {"matchId"}: creates the match of the caller's
//      invitation from uid1, answers both sides (the inviter side 1), then removes the invitation.
//  Both answer "res" -1 with the keys of the server's pro-player record beside it when the call
//  carries avatar words ("infos", "colors", "parts1", "parts2", "inventoryParts1",
//  "inventoryParts2", decimal texts; see ProPlayerWords) that differ from that record, so the
//  device takes the server's; else res 0. A word of another form is refused as "invalid-argument".
//  A response key belongs to the first caller who names it; another caller naming it is refused.
//  It is let go once nothing can answer it: when its queue entry leaves unpaired, or at the same
//  player's next search once no queue entry or invitation of his names it and its answer was read
//  (or is an hour old).
//  "rejectInvitation" {"uid", "kind": "Friendly" | "Trades"}: answers {"reject": true} to the
//      inviter and removes the invitation.
//  "sendMatchPart" {"kind": "friendly" | "draft", "matchId", "nam", "badge", "kit", "kitCd",
//      "squad": bytes}: checks the squad and merges the caller's own side into the match. A friendly
//      squad may hold the caller's pro card (-1) once: the server's rating of it goes in beside it
//      ("ovr1", "sho1", "colors1", "parts1", "parts2", "infos1" for side 1, "ovr2", "sho2", "colors2",
//      "parts21", "parts22", "infos2" for side 2); a caller without a pro player is refused.
// Plus the rule rows: responses and matches are read by the players they name, responses and
// invitations removed by them; nothing of this mode is written by a client directly.
// Answers the queues' housekeeping, which a server sharing its store with other request threads
// runs about twice a second.
class QueueHousekeeping {
public:
    virtual ~QueueHousekeeping() = default;
    // Two players who decided to wait at the same instant, each before the other's entry was
    // committed, both wait: this pairs them, oldest first, in one unit of work that orders
    // itself by locks (Store::orderByLocks).
    virtual void pairLeftovers() = 0;
};
std::shared_ptr<QueueHousekeeping> registerOnlineFunctions(backend::Backend& backend,
                                                           OnlineServerOptions options = {});

// What a host's configuration sets of the online matches ("modes": {"online": {"minVersion": n,
// "maintenance": bool}}), into `options`.
void readOptions(backend::OptionReader& reader, OnlineServerOptions& options);

} // namespace zorv::online

namespace zorv::online {} // namespace zorv::online
