#include "quizzes/votingboards.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/store.h"

#include <QDebug>

namespace zorv::quizzes::voting {

namespace {
using backend::Json;
using backend::StoreValue;
using backend::TableStatement;

// `seq` numbers the rows in the order they were first written; a vote written again over the
// voter's earlier one keeps its place.
const std::vector<TableStatement> kTables{
    {"CREATE TABLE IF NOT EXISTS VotingScores (seq INTEGER PRIMARY KEY, kind TEXT NOT NULL,"
     " item INTEGER NOT NULL, uid TEXT NOT NULL, score INTEGER NOT NULL, at INTEGER NOT NULL,"
     " name TEXT NOT NULL, badgeId INTEGER NOT NULL, UNIQUE(kind, item, uid))",
     "CREATE TABLE IF NOT EXISTS @.voting_scores (seq BIGSERIAL PRIMARY KEY, kind TEXT NOT NULL,"
     " item BIGINT NOT NULL, uid TEXT NOT NULL, score BIGINT NOT NULL, at BIGINT NOT NULL,"
     " name TEXT NOT NULL, badge_id BIGINT NOT NULL, UNIQUE (kind, item, uid))"},
    {"CREATE INDEX IF NOT EXISTS VotingScoresByRank ON VotingScores(kind, item, score DESC, at, seq)",
     "CREATE INDEX IF NOT EXISTS voting_scores_by_rank ON @.voting_scores (kind, item, score DESC, at, seq)"},
};

constexpr TableStatement kKeep{
    "INSERT INTO VotingScores (kind, item, uid, score, at, name, badgeId) VALUES (?, ?, ?, ?, ?, ?, ?)"
    " ON CONFLICT(kind, item, uid) DO UPDATE SET score = excluded.score, at = excluded.at,"
    " name = excluded.name, badgeId = excluded.badgeId",
    "INSERT INTO @.voting_scores (kind, item, uid, score, at, name, badge_id)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT (kind, item, uid) DO UPDATE SET"
    " score = excluded.score, at = excluded.at, name = excluded.name, badge_id = excluded.badge_id"};
// A vote read before its row was: never over a row a vote function wrote since.
constexpr TableStatement kFill{
    "INSERT OR IGNORE INTO VotingScores (kind, item, uid, score, at, name, badgeId)"
    " VALUES (?, ?, ?, ?, ?, ?, ?)",
    "INSERT INTO @.voting_scores (kind, item, uid, score, at, name, badge_id)"
    " VALUES ($1, $2, $3, $4, $5, $6, $7) ON CONFLICT DO NOTHING"};
constexpr TableStatement kRemove{"DELETE FROM VotingScores WHERE kind = ? AND item = ? AND uid = ?",
                                 "DELETE FROM @.voting_scores WHERE kind = $1 AND item = $2 AND uid = $3"};
constexpr TableStatement kBest{
    "SELECT name, badgeId, score FROM VotingScores WHERE kind = ? AND item = ?"
    " ORDER BY score DESC, at, seq LIMIT ?",
    "SELECT name, badge_id, score FROM @.voting_scores WHERE kind = $1 AND item = $2"
    " ORDER BY score DESC, at, seq LIMIT $3"};

// Marks a store whose votes of before the table are in it.
const std::string kFilledPath = "votingMigrations/scores";

// A row's values from a vote record; a field of the wrong type reads as absent.
std::vector<StoreValue> rowOf(const char* kind, std::int64_t item, const std::string& uid, const Json& vote,
                              std::int64_t score) {
    backend::PayloadReader in(vote, {.wrongTypeIsAbsent = true});
    return {
        std::string(kind),         item, uid, score, in.integerOr("at", 0), in.textOr("name", std::string()),
        in.integerOr("badgeId", 0)};
}
} // namespace

void VotingBoards::install(backend::Backend& backend, const std::function<void(const Filler&)>& fill) {
    backend.store().createTables(kTables);
    // Request threads opening the project at once each fill it (the rows are the same); one that
    // cannot leaves it to the next start, and the boards answer without the votes of before.
    try {
        if (backend.documents().get(kFilledPath)) return;
        auto& docs = backend.documents();
        backend::runRetrying(backend.store(), [&] {
            fill([&](const char* kind, std::int64_t item, const Score& score) {
                const std::string votes = std::string(kind) + "/" + std::to_string(item) + "/votes";
                // In creation order, so equal votes keep the order they were stored in.
                for (const auto& doc : docs.list(votes))
                    if (const auto points = score(doc.data))
                        backend.store().run(kFill, rowOf(kind, item, doc.id, doc.data, *points));
            });
            docs.set(kFilledPath, Json{{"filled", true}});
        });
    } catch (const std::exception& e) {
        qWarning() << "voting: the boards were not filled from the votes:" << e.what();
    }
}

void VotingBoards::keep(const char* kind, std::int64_t item, const std::string& uid, const Json& vote,
                        std::optional<std::int64_t> score) {
    if (score)
        m_store.run(kKeep, rowOf(kind, item, uid, vote, *score));
    else
        m_store.run(kRemove, {std::string(kind), item, uid});
}

Json VotingBoards::best(const char* kind, std::int64_t item, std::int64_t limit) {
    Json list = Json::array();
    for (const auto& row : m_store.run(kBest, {std::string(kind), item, limit}).rows)
        list.push_back(Json{{"name", row.text(0)}, {"badgeId", row.integer(1)}, {"score", row.integer(2)}});
    return list;
}

} // namespace zorv::quizzes::voting
