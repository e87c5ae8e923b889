#pragma once

#include "clans/clanserver.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace zorv::backend {
class Backend;
}

namespace zorv::clans::server {

// Answer codes of the message functions, besides kOk, kNotInClan (the caller is in no clan),
// kOtherClan (the clan named is not the caller's) and kOperationLimit.
inline constexpr std::int64_t kMsgNotFound = 3;     // no such chat message in the clan, or it was deleted
inline constexpr std::int64_t kMsgNoPermission = 4; // deleting another member's message as a plain member
inline constexpr std::int64_t kMsgBadInput = 6;     // an empty message, a reaction that is not one emoji

// What the server keeps of a message: at most this many user-perceived characters, and never more
// bytes than this (one character may carry any number of combining marks).
inline constexpr int kMaxChatGraphemes = 100;
inline constexpr std::size_t kMaxChatBytes = 4800;
// The longest reaction: a family joined by zero-width joiners, with skin tones, fits in this.
inline constexpr std::size_t kMaxReactionBytes = 64;

// A clan's log keeps this many of its newest lines; the chat shows fewer, so a line pushed out
// of the log is one no member can still scroll to.
inline constexpr std::size_t kLogLinesKept = 100;

// Where a new line's trim of the log runs on a store that servers share: after the unit's commit,
// by itself (a serializable unit), or in the unit (one ordered by the log's lock).
enum class LogTrim { AfterCommit, InTheUnit };

// Writes a line (with the time now) to the clan's log and drops its lines past the newest
// kLogLinesKept, with their reactions: the log stays the same size however long a clan chats.
// The line's id, or nothing when the store refused it.
std::optional<std::string> addLogLine(backend::Backend& backend, const std::string& clanId,
                                      backend::Json line, std::int64_t nowMs,
                                      LogTrim trim = LogTrim::AfterCommit);

// The first `graphemes` user-perceived characters of `text` that fit in `maxBytes` of UTF-8; a
// character is never split. Invalid UTF-8 arrives as replacement characters.
std::string cutToGraphemes(const std::string& text, int graphemes, std::size_t maxBytes);
// Whether `text` is one user-perceived character (an emoji with a skin tone, a flag or a joined
// family counts as one) of bounded size, and not a blank or a control character.
bool isOneReaction(const std::string& text);

// The clan chat on the simulation app's backend: sending a message to the caller's clan log,
// one reaction per member and message, the list of a message's reactions, deleting a message
// (its author, the leader or a co-leader) and reporting one for review. Also the rule that only
// the members of a clan read and watch its log, asked of `members` (the backend's watched
// memberships). The caller is the connection's user.
class ClanMemberships;
void registerChatFunctions(backend::Backend& backend, const FunctionOptions& options,
                           std::shared_ptr<ClanMemberships> members);

} // namespace zorv::clans::server
