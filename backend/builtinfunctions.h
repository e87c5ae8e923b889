#pragma once

#include "backend/callresult.h"

#include <string>

namespace zorv::backend {

class Backend;
struct BackendSettings;

// The functions every backend project knows:
//  "sayHi" {"version": int, "versionName"?: text} -> {"res": int}
//  "checkForCards" / "checkForCardsTest" {"version": int} -> {"upgrade": bool, "data": [package]}
//  "contentFile" {"name": plain file name, "maxBytes"?: int} -> {"data": base64 text, "size": int}
//  "gameCenterReportScore" {"leaderboardId", "score"} -> {"res": 1}, for the signed-in caller
//  "gameCenterTopScores" {"leaderboardId", "limit"} -> {"entries": [{"rank", "playerId", "displayName",
//  "score"}]}
void registerBuiltinFunctions(Backend& backend);

// The answer of "sayHi" for a caller of that version (empty: unknown).
int sayHiAnswer(const BackendSettings& settings, const std::string& versionName);
// The packages of `folder` newer than `version`, oldest first; unreadable files are skipped.
Json contentPackages(const std::string& folder, std::int64_t version);
// A file of the content folder, at most `maxBytes` (capped at kMaxContentFileBytes) long.
inline constexpr std::int64_t kMaxContentFileBytes = 1 << 20;
CallResult contentFile(const std::string& folder, const Json& payload);

} // namespace zorv::backend
