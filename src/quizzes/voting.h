#pragma once

#include "cards/card.h"

#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace zorv::cards {
class CardDao;
}

namespace zorv::quizzes {

using VotingJson = nlohmann::json;

// ---- predictor ----

enum class PredictorSquadType { TOTY, TOTW, TOTS, OTHER };

// A squad the server publishes for a vote: the player puts one card on each of its eleven slots.
struct PredictorSquad {
    std::optional<std::int64_t> id;
    std::optional<std::vector<std::int64_t>> cardIds; // the answer, once the server shows it
    std::int64_t endTime = 0;
    QString formation;
    QString name;
    std::optional<std::vector<std::int64_t>> myCardIds; // the player's vote, 0 for an empty slot
    std::optional<std::int64_t> score;
    std::optional<std::int64_t> date;
    bool opened = false;

    bool isOpened() const { return opened; }
    bool hasCardIds() const { return cardIds.has_value(); }
    bool hasMyCardIds() const { return myCardIds.has_value(); }
    // From the title's beginning, case-sensitive: "TOTY", "TOTW", "TOTS", else OTHER.
    PredictorSquadType squadType() const;
    // A TOTS title naming a league right after "TOTS " (through the league name table).
    std::optional<std::int64_t> leagueId() const;
    bool operator==(const PredictorSquad& o) const { return id == o.id; }
};

struct PredictorSquadsResult {
    std::optional<std::int64_t> currentTime;
    std::optional<std::vector<PredictorSquad>> squads;
    bool wrongVersion = false;
    bool maintenance = false;
};

struct PredictorLeaderboardItem {
    QString name;
    std::int64_t badgeId = 0;
    std::int64_t score = 0;
};

struct PredictorLeaderboard {
    std::vector<PredictorLeaderboardItem> predictorLeaderboardItems;
    bool rewardTaken = false;
    std::optional<std::int64_t> score;
};

// ---- who wins ----

struct WhoWinMatch {
    std::int64_t team1Id = 0;
    std::int64_t team2Id = 0;
    QString team1Name;
    QString team2Name;
    std::optional<std::int64_t> predictedGoals1;
    std::optional<std::int64_t> predictedGoals2;
    std::optional<std::int64_t> realGoals1;
    std::optional<std::int64_t> realGoals2;
};

struct WhoWinGroup {
    std::vector<WhoWinMatch> whoWinMatches;
    std::optional<std::int64_t> id;
    std::vector<std::int64_t> matches; // team ids, two per match
    std::optional<std::vector<std::int64_t>> realScores;
    std::int64_t endTime = 0;
    QString name;
    std::optional<std::vector<std::int64_t>> myScores;
    std::optional<std::int64_t> score;
    std::optional<std::int64_t> date;
    bool opened = false;
    bool nationalMatches = false;
    bool test = false;

    bool isOpened() const { return opened; }
    bool hasRealScores() const { return realScores.has_value(); }
    bool hasMyScores() const { return myScores.has_value(); }
    bool operator==(const WhoWinGroup& o) const { return id == o.id; }
};

struct WhoWinGroupsResult {
    std::optional<std::int64_t> currentTime;
    std::optional<std::vector<WhoWinGroup>> groups;
    bool wrongVersion = false;
    bool maintenance = false;
};

// What the decoders check answers against: an item naming a formation, card or team we do not
// have is left out instead of reaching a screen that could not draw it.
struct VotingCatalogue {
    std::function<bool(const QString& formation)> formationKnown;
    std::function<bool(std::int64_t cardId)> cardKnown;
    // The display name of a nation (national) or a club, or none when unknown.
    std::function<std::optional<QString>(std::int64_t teamId, bool national)> teamName;
};

// The decoders are total: an answer of the wrong shape is "no answer" (nullopt), as a failed call.
namespace votingdecode {
std::optional<PredictorSquadsResult> squadsResult(const std::optional<VotingJson>& answer,
                                                  const VotingCatalogue& catalogue);
std::optional<WhoWinGroupsResult> groupsResult(const std::optional<VotingJson>& answer,
                                               const VotingCatalogue& catalogue);
// The predictor's rows sit in "res"; the who-wins rows one level deeper, in "res"."leaderboard".
std::optional<PredictorLeaderboard> leaderboard(const std::optional<VotingJson>& answer, bool nested);
// The integer under "res" of the vote and reward answers.
std::optional<std::int64_t> res(const std::optional<VotingJson>& answer);
} // namespace votingdecode

// ---- rewards and scoring ----

struct VotingReward {
    QString pack;
    std::int64_t threshold = 0; // hits or points
};

// Packs by hits: 11 → "87+" down to 5 → "81+"; fewer than 5 or more than 11 pay nothing.
class PredictorManager {
public:
    static std::optional<QString> rewardFor(std::int64_t hits);
    static int minimumHits();
    static std::vector<VotingReward> rewardList();
};

// Packs by points, from one of four tables chosen by the number of matches in the group.
class WhoWinRewardManager {
public:
    static const std::vector<VotingReward>& rewardTable(std::int64_t matchCount);
    static std::optional<QString> rewardFor(std::int64_t score, std::int64_t matchCount);
    static std::int64_t minimumScore(std::int64_t matchCount);
    // Every table for the reward list, as the fewest matches a group needs to use it (8, 4, 2 and
    // 1) with that table's rows, best first.
    static std::vector<std::pair<std::int64_t, std::vector<VotingReward>>> rewardList();
};

// The voted slot cards that are in the answer (empty slots never count).
int predictorHits(const std::vector<std::int64_t>& myCardIds, const std::vector<std::int64_t>& answer);
// Our rule for a who-wins prediction: per match, 1 point for the right outcome (win, draw or loss)
// and 1 more for the exact score; matches without both predicted and real goals give nothing.
std::int64_t whoWinScore(const std::vector<std::int64_t>& predicted, const std::vector<std::int64_t>& real);

// The cards a squad's slots may take: TOTY squads the 80 built-in candidates, in list order; TOTS
// squads of a league that league's basic cards; all other squads every basic card.
std::vector<cards::CardPtr> cardsToChoose(const cards::CardDao& dao, PredictorSquadType type,
                                          std::optional<std::int64_t> leagueId);
const std::vector<std::int64_t>& totyCandidateIds();

// Claim keys of the device's reward ledger.
QString predictorRewardKey(std::int64_t squadId);
QString whoWinRewardKey(std::int64_t groupId);

} // namespace zorv::quizzes
