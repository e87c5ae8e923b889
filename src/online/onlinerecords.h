#pragma once

#include "cards/card.h"
#include "squad/squadbuilder.h"

#include <QDateTime>
#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <variant>

namespace zorv::online {

using Json = nlohmann::json;

// A response document: which match the reader was put into, as which side, against whom. A
// friendly invitation that was turned down leaves {"reject": true} instead.
struct MatchResponse {
    std::optional<QString> matchId;
    std::optional<std::int64_t> num;
    std::optional<QString> uid;
    bool reject = false;
};
// Nothing when a present field has another type.
std::optional<MatchResponse> decodeMatchResponse(const Json& data);

// The match document as both sides read it (the squads are read from their raw bytes).
struct FriendlyDraftMatch {
    std::optional<std::int64_t> seed;
    std::optional<QString> nam1, nam2;
    std::optional<std::int64_t> badge1, badge2;
    std::optional<std::int64_t> kit1, kitCd1, kit2, kitCd2;
    std::optional<std::int64_t> ovr1, ovr2;
    std::optional<QString> infos1, infos2, parts1, parts2, parts21, parts22, colors1, colors2;
    std::optional<std::int64_t> sho1, sho2;
};
std::optional<FriendlyDraftMatch> decodeFriendlyDraftMatch(const Json& data);

// The opponent the engine hands out: what both sides' match models need to play the match.
struct FriendlyDraftSimulationPlayer {
    std::optional<QString> name;
    std::optional<std::int64_t> badgeId;
    std::int64_t kitId = 0;
    std::int64_t kitCdId = 0;
    squad::SquadBuilderPtr squadBuilder;
    std::optional<std::int64_t> seed;
    // The pro cards of both sides as the server rated them: the opponent's plays in its squad,
    // this player's replaces the one the own squad was saved with, so both devices play the same
    // match. Null for a side without one.
    cards::CardPtr opponentProCard;
    cards::CardPtr ownProCard;
    // Known to both devices: the opponent's and this player's backend ids and the match id (the
    // ids order two teams of one name the same way on both).
    QString uid;
    QString ownUid;
    QString matchId;
    // This player's side as the match holds it: the name the opponent's device plays it under (the
    // simulator orders the teams by name), and the squad this device sent, which the opponent
    // decoded. A match model plays these, never what the device holds by then.
    std::optional<QString> ownName;
    squad::SquadBuilderPtr ownSquad;
};

// A friendly invitation as the invitee reads it.
struct FriendlyInvitation {
    QString id; // a fresh identity per reading, for lists
    QString uid;
    QString name;
    QString responseKey;
    std::int64_t badgeId = 0;
    QDateTime timestamp;
    bool withPro = false;
    // The invitation's document path.
    QString invitationDoc;
};
// Missing or mistyped fields read as empty, 0, now and false.
FriendlyInvitation invitationFromDocument(const QString& path, const Json& data, const QDateTime& now);

// How an online session was started.
struct Inviting {
    QString secondTraderCode;
    std::optional<QString> secondTraderName;
};
struct Invited {
    FriendlyInvitation friendlyInvitation;
};
struct RandomPlayer {};
using InvitationType = std::variant<Inviting, Invited, RandomPlayer>;

// A code a player may be invited by: six ASCII letters or digits.
bool isInviteCodeForm(const QString& code);

} // namespace zorv::online

namespace zorv::online {
// Why a typed code cannot be invited (a localisation key), or nothing: it is the player's own
// (any letter case), or not six ASCII letters and digits.
std::optional<QString> inviteCodeError(const QString& entered, const QString& ownCode);
} // namespace zorv::online
