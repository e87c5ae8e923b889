#pragma once

// The lines of a clan's log: the stored document form, the app's line, the conversion of one
// listener delivery into lines and the text each kind of line shows. Also the result rule of the
// message actions and the order of a message's reactions, which the chat screens share.

#include "clans/graphemes.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace zorv::clans {

// One stored line as it comes from the document database; every field may be absent.
struct ClanLogData {
    std::optional<QString> id; // the document's id, taken from its path
    std::optional<int> actionNum;
    std::optional<std::int64_t> donated;
    std::optional<QString> lgn1;
    std::optional<QString> lgn2;
    std::optional<std::int64_t> date; // ms since 1970
    std::optional<QString> msg;
    std::optional<QString> memberId;
    std::optional<QString> clrLgn;
    std::optional<std::map<QString, std::int64_t>> reactions;
    std::optional<std::int64_t> daysL;

    // Nothing when a present field holds a value of the wrong type (the document does not decode).
    static std::optional<ClanLogData> decode(const QString& documentId, const nlohmann::json& data);
    bool operator==(const ClanLogData&) const = default;
};

// The kinds of line the backend writes.
enum ClanLogKind : int {
    kLogCreated = 0,
    kLogJoined = 1,
    kLogKicked = 2,
    kLogLeft = 3,
    kLogDonated = 4,
    kLogChangedLook = 5,
    kLogRoleMember = 6,
    kLogRoleRecruiter = 7,
    kLogRoleCoLeader = 8,
    kLogRoleLeader = 9,
    kLogUpgradeStadium = 11,
    kLogUpgradeCoach = 12,
    kLogUpgradeFans = 13,
    kLogUpgradePacks = 14,
    kLogSeasonReward = 97,
    kLogLeaderChangeDays = 98,
    kLogLeaderChanged = 99,
    kLogMessage = 100,
};

// A line of the chat and log. Equal by id alone.
struct ClanLog {
    QString id;
    int actionNum = 0;
    QString lgn1;
    std::optional<QString> lgn2;
    std::int64_t date = 0;
    std::optional<std::int64_t> donated;
    std::optional<QString> msg;
    std::optional<QString> memberId;
    std::optional<QString> clrLgn;
    std::optional<std::map<QString, std::int64_t>> reactions;
    std::optional<std::int64_t> daysL;

    // Nothing when id, actionNum, lgn1 or date is missing.
    static std::optional<ClanLog> initWithData(const ClanLogData& data);

    // Whole seconds since 1970 (the milliseconds are cut off, not rounded).
    std::int64_t dateValue() const { return date / 1000; }
    // An empty member id belongs to nobody, so it is never the player's own.
    bool isFromMember(const QString& memberId) const;
    bool isChatMessage() const { return actionNum == kLogMessage && msg.has_value(); }
    QString logText() const;

    bool operator==(const ClanLog& other) const { return id == other.id; }
};

// The localisation key of a kind and the values formatted into it, in order; no key for a
// message or an unknown kind.
struct LogTextFormat {
    QString key;
    QVariantList args;
};
std::optional<LogTextFormat> logTextFormat(const ClanLog& line);

// Inserts the arguments at %1 ... %9 in one pass over the pattern, so a value that itself holds
// "%2" is never substituted again. Integers are written in the current locale.
QString formatOnce(const QString& pattern, const QVariantList& args);

// One document of a listener delivery.
struct ClanLogDocument {
    QString id;
    nlohmann::json data;
};

// The lines of one delivery in the order given (newest first). A document that does not decode or
// lacks a required field is skipped with a log line; chat messages are dropped unless shown.
std::vector<ClanLog> makeClanLogLines(const std::vector<ClanLogDocument>& documents, bool showChatMessages);

// ---- message actions

// The outcome of a message call: failed (no answer, a failed sign-in, a refused reaction) or the
// backend's result code.
struct ActionOutcome {
    bool failed = false;
    std::int64_t code = 0;
};

enum class MessageAction { SendOrReact, RemoveReaction, Delete, Report, LoadReactions };

// The message functions' answer for a caller the server counts in no clan.
inline constexpr std::int64_t kNotInClanCode = 1;

// The toast text of an outcome; nothing when a success shows no toast (a sent message or a
// reaction, which arrive through the listener, and a loaded reactions list).
std::optional<QString> actionResultText(MessageAction action, ActionOutcome outcome);

// A message's reactions sorted by count, largest first; equal counts by the emoji's code points,
// so the order never depends on a container's iteration order.
std::vector<std::pair<QString, std::int64_t>> topReactions(const std::map<QString, std::int64_t>& reactions);

// The name line of a row of the reactions list: the player's own row (never an empty member id)
// carries the hint that a tap takes the reaction back.
QString reactionRowName(const std::optional<QString>& lgn1, const std::optional<QString>& rowMemberId,
                        const QString& playerMemberId);
bool isOwnReactionRow(const std::optional<QString>& rowMemberId, const QString& playerMemberId);

// The chips under a message: up to three emoji, then how many more distinct emoji remain.
struct ReactionChips {
    QStringList emoji;
    int more = 0;
};
ReactionChips reactionChips(const std::map<QString, std::int64_t>& reactions);

} // namespace zorv::clans
