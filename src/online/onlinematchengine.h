#pragma once

#include "online/onlinecloud.h"
#include "online/onlinerecords.h"
#include "online/playedplayerdao.h"
#include "online/squadbuffers.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace zorv::online {

// This device's side of a match: what it writes into the match document and sends with a search.
struct OwnSide {
    QString loginName;
    std::int64_t badgeId = 0;
    std::int64_t kitId = 0;
    std::int64_t kitCdId = 0;
    // The rating of the saved squad of the match's kind, sent with a queue call.
    std::int64_t savedSquadRating = 0;
    // Whether the squad holds the player's pro card (id -1).
    bool withPro = false;
};

// The pro-player fields a search or an invitation carries when the squad holds the player's card;
// the career fills it in. Empty: none.
using ProPlayerPayload = std::function<cloud::Json()>;

struct EngineCallbacks {
    std::function<void(const FriendlyDraftSimulationPlayer&)> onMatchStart;
    std::function<void()> onShouldUpgradeApp;
    // Title and message, already localised.
    std::function<void(const QString&, const QString&)> onFailedToStartMatch;
    std::function<void(const QString&)> onProgress;
};

// What a session borrows. Every member but `cloud` and `config` may stay empty.
struct EngineDependencies {
    std::shared_ptr<OnlineCloud> cloud;
    // The app's version with its dots removed.
    std::int64_t appVersion = 0;
    // The app-wide random source: a value 0..999999.
    std::function<std::int64_t()> nextRand;
    // An opponent met after an invitation of ours (the recently met list).
    std::function<void(const PlayedPlayer&)> recordPlayedPlayer;
    ProPlayerPayload proPlayerPayload;
    // Takes the server's pro-player record from an answer with "res" -1 (the device's differed);
    // the career applies it to the pro player it holds. Empty: the record is not applied.
    std::function<void(const cloud::Json& answer)> applyProPlayerResult;
    // Once paired, how long the opponent's part may take: an opponent whose game was closed
    // mid-search ends the wait with an error instead of leaving it open for good.
    int opponentTimeoutMs = 30000;
};

// Brings two players together for an online match that each device then plays by itself from
// the server's seed: a random opponent from the queue, an invitation sent by code, or an
// invitation accepted. Ends by handing out the opponent once, or by one report: the first failure
// or upgrade request of a session wins and nothing after it reaches the caller.
class FirebaseDraftFriendlySimulationDao {
public:
    explicit FirebaseDraftFriendlySimulationDao(EngineDependencies dependencies);
    ~FirebaseDraftFriendlySimulationDao();
    FirebaseDraftFriendlySimulationDao(const FirebaseDraftFriendlySimulationDao&) = delete;
    FirebaseDraftFriendlySimulationDao& operator=(const FirebaseDraftFriendlySimulationDao&) = delete;

    // Replaces the current session (whose listeners stop) and starts a new one.
    void start(std::shared_ptr<const FirestoreMatchConfig> config, squad::SquadBuilderPtr squad, OwnSide side,
               EngineCallbacks callbacks, InvitationType invitationType);
    // Stops the current session: leaves the queue, or removes the sent invitation, while it
    // still waits for its response; always stops its listeners. Safe after the match started.
    void cancelSearch();

    struct Session;

private:
    EngineDependencies m_dependencies;
    std::shared_ptr<Session> m_session;
};

} // namespace zorv::online
