#pragma once

#include "backend/callresult.h"

#include <string>

namespace zorv::backend {

class Backend;
struct BackendSettings;

// The functions every backend project knows:
//  "sayHi" {"version": int, "versionName"?: text} -> {"res": int}
//  "checkForCards" / "checkForCardsTest" {"version": int} -> {"upgrade": bool, "data": [package]}
//  "gameCenterReportScore" {"leaderboardId", "playerId", "displayName", "score"} -> {"res": 1}
//  "gameCenterTopScores" {"leaderboardId", "limit"} -> {"entries": [{"rank", "playerId", "displayName",
//  "score"}]}
void registerBuiltinFunctions(Backend& backend);

// The answer of "sayHi" for a caller of that version (empty: unknown).
int sayHiAnswer(const BackendSettings& settings, const std::string& versionName);
// The packages of `folder` newer than `version`, oldest first; unreadable files are skipped.
Json contentPackages(const std::string& folder, std::int64_t version);

} // namespace zorv::backend
