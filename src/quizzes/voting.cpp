/*
 * Decodes the voting answers into squads, groups and leaderboards, scores votes against results
 * and chooses the reward packs. The squad and group decoders share one envelope step, then read
 * each list entry through a Reader and check its ok() once the fields are read. A malformed entry
 * rejects the whole answer, while an item the catalogue does not know is merely left out. Scoring
 * and reward lookup work on plain numbers and keep no state between calls. The displayed reward
 * lists come from the same tables as the payouts, so the two agree.
 */
#include "quizzes/voting.h"

#include "backend/payloadreader.h"
#include "cards/carddao.h"
#include "cards/leaguenames.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace zorv::quizzes {

using nlohmann::json;

PredictorSquadType PredictorSquad::squadType() const {
    if (name.startsWith(QLatin1String("TOTY"))) return PredictorSquadType::TOTY;
    if (name.startsWith(QLatin1String("TOTW"))) return PredictorSquadType::TOTW;
    if (name.startsWith(QLatin1String("TOTS"))) return PredictorSquadType::TOTS;
    return PredictorSquadType::OTHER;
}

std::optional<std::int64_t> PredictorSquad::leagueId() const {
    return cards::leagueAfterPrefix(name, QStringLiteral("TOTS "));
}

namespace {

// A key that must hold a value of one type; `ok()` turns false when it does not.
struct Reader {
    explicit Reader(const json& object)
        : in(object) {}

    backend::PayloadReader in;

    bool ok() const { return in.ok(); }
    const json* find(const char* key) { return in.value(key); }
    std::int64_t integer(const char* key) { return in.integer(key); }
    QString text(const char* key) { return QString::fromStdString(in.text(key)); }
    // Absent or null: none. Present of another type: a broken answer.
    std::optional<std::int64_t> optionalInteger(const char* key) { return in.maybeInteger(key); }
    std::optional<std::vector<std::int64_t>> optionalIntegers(const char* key) {
        return in.maybeIntegers(key, std::numeric_limits<std::size_t>::max());
    }
    // Flags travel as numbers: 1 is true, any other integer false.
    bool flag(const char* key) { return integer(key) == 1; }
    // "17" → 17; anything but an optional sign and digits → none.
    std::optional<std::int64_t> textId(const char* key) { return backend::wordFromText(in.text(key), true); }
};

// The envelope both lists share: flags by presence alone, else "time" and a "res" list.
template <typename Result>
std::optional<Result> envelope(const std::optional<json>& answer, const json*& list) {
    // Has three outcomes: nullopt for a broken answer, a result with a null `list` when a flag is
    // present, and a result with `list` set. Only presence counts, so {"maintenance": false} still
    // reads as maintenance.
    if (!answer || !answer->is_object()) return std::nullopt;
    Result r;
    r.maintenance = answer->contains("maintenance");
    r.wrongVersion = answer->contains("wrongVersion");
    list = nullptr;
    if (r.maintenance || r.wrongVersion) return r;
    Reader top{*answer};
    r.currentTime = top.integer("time");
    const json* res = top.find("res");
    if (!top.ok() || !res || !res->is_array()) return std::nullopt;
    // The list is borrowed, not copied, so callers must finish with it while the answer is alive.
    list = res;
    return r;
}

// An absent list passes, and so does everything when no card check was supplied. Id 0 is an empty
// slot and is never looked up: for {0, 5} only 5 is checked.
bool allKnown(const std::optional<std::vector<std::int64_t>>& ids, const VotingCatalogue& catalogue) {
    if (!ids || !catalogue.cardKnown) return true;
    return std::all_of(ids->begin(), ids->end(),
                       [&](std::int64_t id) { return id == 0 || catalogue.cardKnown(id); });
}

} // namespace

namespace votingdecode {

std::optional<PredictorSquadsResult> squadsResult(const std::optional<json>& answer,
                                                  const VotingCatalogue& catalogue) {
    const json* list = nullptr;
    auto result = envelope<PredictorSquadsResult>(answer, list);
    // A flagged answer returns here with `squads` unset, which differs from the empty vector of a
    // normal answer that had no usable squad.
    if (!result || !list) return result;
    std::vector<PredictorSquad> squads;
    for (const json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        Reader r{entry};
        PredictorSquad s;
        s.name = r.text("name");
        s.score = r.optionalInteger("score");
        s.cardIds = r.optionalIntegers("cardIds");
        s.myCardIds = r.optionalIntegers("myCardIds");
        s.date = r.optionalInteger("date");
        s.endTime = r.integer("endTime");
        s.formation = r.text("formation");
        s.opened = r.flag("opened");
        // The id comes as text. Text that is no number leaves the id empty without rejecting the
        // squad; since == compares ids alone, two squads without one count as equal.
        s.id = r.textId("id");
        // Checked before the catalogue tests, so a malformed squad fails the answer instead of
        // being skipped as unknown.
        if (!r.ok()) return std::nullopt;
        // A squad the pitch could not show is left out; the others still arrive.
        if (catalogue.formationKnown && !catalogue.formationKnown(s.formation)) continue;
        if (!allKnown(s.cardIds, catalogue) || !allKnown(s.myCardIds, catalogue)) continue;
        squads.push_back(std::move(s));
    }
    result->squads = std::move(squads);
    return result;
}

std::optional<WhoWinGroupsResult> groupsResult(const std::optional<json>& answer,
                                               const VotingCatalogue& catalogue) {
    const json* list = nullptr;
    auto result = envelope<WhoWinGroupsResult>(answer, list);
    if (!result || !list) return result;
    std::vector<WhoWinGroup> groups;
    for (const json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        Reader r{entry};
        // Test groups are dropped before their other fields are read, so an incomplete one does
        // not spoil the answer. The field `test` therefore stays false in the groups returned.
        if (r.integer("test") == 1) continue;
        WhoWinGroup g;
        g.name = r.text("name");
        g.score = r.optionalInteger("score");
        g.realScores = r.optionalIntegers("realScores");
        const auto matches = r.optionalIntegers("matches");
        g.myScores = r.optionalIntegers("myScores");
        g.date = r.optionalInteger("date");
        g.endTime = r.integer("endTime");
        g.opened = r.flag("opened");
        g.nationalMatches = r.flag("nationalMatches");
        g.id = r.textId("id");
        // `matches` is read as optional but required here: a group without it breaks the whole
        // answer.
        if (!r.ok() || !matches) return std::nullopt;
        g.matches = *matches;
        bool known = true;
        // Team ids come in pairs, and an odd one at the end is ignored: {10, 20, 30} gives one
        // match, 10 against 20. Writing i + 1 < size() also avoids the unsigned wrap that size() -
        // 1 would have on an empty list.
        for (size_t i = 0; i + 1 < g.matches.size(); i += 2) {
            WhoWinMatch m;
            m.team1Id = g.matches[i];
            m.team2Id = g.matches[i + 1];
            // Without a name lookup the id itself, in digits, serves as the name, so groups can be
            // decoded with an empty catalogue.
            const auto name1 = catalogue.teamName ? catalogue.teamName(m.team1Id, g.nationalMatches)
                                                  : std::optional<QString>(QString::number(m.team1Id));
            const auto name2 = catalogue.teamName ? catalogue.teamName(m.team2Id, g.nationalMatches)
                                                  : std::optional<QString>(QString::number(m.team2Id));
            // One unknown team drops the whole group. Skipping just that match would shift
            // whoWinMatches against `matches` and the score lists, which are paired by position.
            if (!name1 || !name2) {
                known = false;
                break;
            }
            m.team1Name = *name1;
            m.team2Name = *name2;
            // Goals use the same layout as the team ids: match k has them at 2k and 2k + 1. A
            // short list leaves later matches without goals: with {2, 1} and two matches, the
            // first gets 2:1 and the second, needing a size above 3, gets none. The real scores
            // below follow the same rule.
            if (g.myScores && g.myScores->size() > i + 1) {
                m.predictedGoals1 = (*g.myScores)[i];
                m.predictedGoals2 = (*g.myScores)[i + 1];
            }
            if (g.realScores && g.realScores->size() > i + 1) {
                m.realGoals1 = (*g.realScores)[i];
                m.realGoals2 = (*g.realScores)[i + 1];
            }
            g.whoWinMatches.push_back(std::move(m));
        }
        if (!known) continue; // a team we do not have: the group is left out
        groups.push_back(std::move(g));
    }
    result->groups = std::move(groups);
    return result;
}

// Does not go through the envelope, so maintenance and version flags are not looked at here. The
// rows keep the order in which the answer lists them.
std::optional<PredictorLeaderboard> leaderboard(const std::optional<json>& answer, bool nested) {
    if (!answer || !answer->is_object()) return std::nullopt;
    Reader top{*answer};
    PredictorLeaderboard board;
    board.score = top.optionalInteger("score");
    const json* taken = top.find("taken");
    const json* res = top.find("res");
    // `taken` must be a real JSON boolean, unlike the 0 or 1 flags of squads and groups. A missing
    // player score is accepted and stays empty.
    if (!top.ok() || !taken || !taken->is_boolean() || !res) return std::nullopt;
    board.rewardTaken = taken->get<bool>();
    if (nested) {
        if (!res->is_object()) return std::nullopt;
        const auto it = res->find("leaderboard");
        if (it == res->end()) return std::nullopt;
        res = &*it;
    }
    if (!res->is_array()) return std::nullopt;
    for (const json& row : *res) {
        if (!row.is_object()) return std::nullopt;
        Reader r{row};
        PredictorLeaderboardItem item{r.text("name"), r.integer("badgeId"), r.integer("score")};
        if (!r.ok()) return std::nullopt;
        board.predictorLeaderboardItems.push_back(std::move(item));
    }
    return board;
}

// A value of the wrong type reads as absent, so the caller gets the same nullopt as for a failed
// call.
std::optional<std::int64_t> res(const std::optional<json>& answer) {
    if (!answer || !answer->is_object()) return std::nullopt;
    return backend::PayloadReader(*answer, {.wrongTypeIsAbsent = true}).maybeInteger("res");
}

} // namespace votingdecode

std::optional<QString> PredictorManager::rewardFor(std::int64_t hits) {
    static const char* const table[] = {"87+", "86+", "85+", "84+", "83+", "82+", "81+"};
    // Each hit below 11 moves one row down the table: 8 hits give k = 3 and "84+". With 4 hits k
    // is 7, past the last row, and with 12 it is -1; both pay nothing.
    const std::int64_t k = 11 - hits;
    if (k < 0 || k >= static_cast<std::int64_t>(std::size(table))) return std::nullopt;
    return QString::fromLatin1(table[k]);
}

// Tied to the seven rows in rewardFor: 11 - 6 = 5 is the lowest hit count with a pack. rewardList
// dereferences rewardFor for each count down to this one, so lowering it without adding rows would
// dereference an empty optional.
int PredictorManager::minimumHits() {
    return 5;
}

std::vector<VotingReward> PredictorManager::rewardList() {
    std::vector<VotingReward> out;
    for (std::int64_t hits = 11; hits >= minimumHits(); --hits)
        out.push_back({*rewardFor(hits), hits});
    return out;
}

// Rows must stay in falling order of threshold, and no table may be empty: rewardFor takes the
// first row reached and minimumScore reads the last. The tables are static, so the returned
// reference stays valid.
const std::vector<VotingReward>& WhoWinRewardManager::rewardTable(std::int64_t matchCount) {
    static const std::vector<VotingReward> many = {{"87+", 10}, {"86+", 8}, {"85+", 6}, {"84+", 4}};
    static const std::vector<VotingReward> several = {{"86+", 5}, {"85+", 4}, {"84+", 3}, {"83+", 2}};
    static const std::vector<VotingReward> few = {{"85+", 3}, {"83+", 1}};
    static const std::vector<VotingReward> one = {{"84+", 1}};
    // The cuts give 8 or more, 4 to 7, and 2 to 3 matches; 1 or fewer, zero included, falls to the
    // last table.
    if (matchCount > 7) return many;
    if (matchCount > 3) return several;
    if (matchCount > 1) return few;
    return one;
}

// Takes the best row whose threshold is reached. In a group of 8 matches, 5 points miss 10, 8 and
// 6 and earn "84+"; in a group of 5 matches the same 5 points earn "86+".
std::optional<QString> WhoWinRewardManager::rewardFor(std::int64_t score, std::int64_t matchCount) {
    for (const VotingReward& r : rewardTable(matchCount))
        if (r.threshold <= score) return r.pack;
    return std::nullopt;
}

std::int64_t WhoWinRewardManager::minimumScore(std::int64_t matchCount) {
    return rewardTable(matchCount).back().threshold;
}

std::vector<std::pair<std::int64_t, std::vector<VotingReward>>> WhoWinRewardManager::rewardList() {
    std::vector<std::pair<std::int64_t, std::vector<VotingReward>>> out;
    // One match count for each table, the smallest that selects it. These must move together with
    // the cuts in rewardTable, or the list would show a table twice or miss one.
    for (const std::int64_t matches : {8, 4, 2, 1})
        out.emplace_back(matches, rewardTable(matches));
    return out;
}

// Slot order does not matter, and a card counts once however often it was placed. With votes {7,
// 7, 0, 9} and answer {9, 7, 3}, the first 7 scores, the second is already counted, 0 is skipped
// and 9 scores: 2 hits.
int predictorHits(const std::vector<std::int64_t>& myCardIds, const std::vector<std::int64_t>& answer) {
    int hits = 0;
    std::vector<std::int64_t> counted;
    for (const std::int64_t id : myCardIds) {
        if (id == 0 || std::find(counted.begin(), counted.end(), id) != counted.end()) continue;
        if (std::find(answer.begin(), answer.end(), id) != answer.end()) {
            ++hits;
            counted.push_back(id);
        }
    }
    return hits;
}

// Both lists hold goals in pairs, one pair per match in the same order. Predicted {2, 1, 0, 0}
// against real {3, 1, 0, 0} gives 1 for the right winner, then 2 for the exact draw: 3 points.
std::int64_t whoWinScore(const std::vector<std::int64_t>& predicted, const std::vector<std::int64_t>& real) {
    std::int64_t score = 0;
    const auto outcome = [](std::int64_t a, std::int64_t b) { return a > b ? 1 : (a < b ? -1 : 0); };
    // Stops at the end of the shorter list, so matches without a result yet add nothing.
    for (size_t i = 0; i + 1 < predicted.size() && i + 1 < real.size(); i += 2) {
        if (outcome(predicted[i], predicted[i + 1]) == outcome(real[i], real[i + 1])) ++score;
        // An exact score implies the right outcome, so a match gives 0, 1 or 2 points.
        if (predicted[i] == real[i] && predicted[i + 1] == real[i + 1]) ++score;
    }
    return score;
}

const std::vector<std::int64_t>& totyCandidateIds() {
    // The TOTY cards of the players file, 500044 on in steps of 14.
    static const std::vector<std::int64_t> ids = [] {
        // Built once, on the first call. The last id is 500044 + 14 * 79 = 501150.
        std::vector<std::int64_t> out;
        for (int k = 0; k < 80; ++k)
            out.push_back(500044 + 14 * k);
        return out;
    }();
    return ids;
}

std::vector<cards::CardPtr> cardsToChoose(const cards::CardDao& dao, PredictorSquadType type,
                                          std::optional<std::int64_t> leagueId) {
    std::vector<cards::CardPtr> out;
    if (type == PredictorSquadType::TOTY) {
        // Candidates the card data does not hold are skipped, so the list can be shorter than 80.
        for (const std::int64_t id : totyCandidateIds())
            if (auto card = dao.cardLookup(id)) out.push_back(std::move(card));
        return out;
    }
    // The league matters for TOTS alone, and a TOTS squad without one gets every basic card. This
    // flag also ensures that *leagueId below is read only when it has a value.
    const bool byLeague = type == PredictorSquadType::TOTS && leagueId;
    for (const cards::CardPtr& card : dao.cards())
        if (cards::isBasic(card->cardType) && (!byLeague || card->leagueId == *leagueId)) out.push_back(card);
    return out;
}

// The two key prefixes keep a squad and a group with the same id apart: 12 becomes
// "predictor_reward_12" here and "who_wins_reward_12" below. Changing either text would stop new
// keys from matching claims already recorded.
QString predictorRewardKey(std::int64_t squadId) {
    return QStringLiteral("predictor_reward_%1").arg(squadId);
}

QString whoWinRewardKey(std::int64_t groupId) {
    return QStringLiteral("who_wins_reward_%1").arg(groupId);
}

} // namespace zorv::quizzes
