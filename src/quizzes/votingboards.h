#pragma once

#include "backend/callresult.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace zorv::backend {
class Backend;
class Store;
} // namespace zorv::backend

namespace zorv::quizzes::voting {

// The voting items' boards, kept beside the votes in a table of the mode's own: a row a vote with
// its score (worked out when the vote is written: the item's answer is drawn before it opens),
// ordered by an index on (item, score, time, write order). A closed item's best hundred is a range
// of the index however many votes it has. Every write of a vote writes its row in the same unit.
class VotingBoards {
public:
    explicit VotingBoards(backend::Store& store)
        : m_store(store) {}

    // The votes stored before the table existed, handed over by install's `fill`: each item's
    // votes (`kind` its collection's head, "predictorVotes" or "whoWinVotes") and their scores.
    using Score = std::function<std::optional<std::int64_t>(const backend::Json& vote)>;
    using Filler = std::function<void(const char* kind, std::int64_t item, const Score& score)>;

    // Makes the table on the store, and once per store fills it through `fill`, which calls the
    // filler for every item that may hold votes of before.
    static void install(backend::Backend& backend, const std::function<void(const Filler&)>& fill);

    // The vote `vote` ("name", "badgeId", "at") of the player as written to his vote record, and
    // its score; a vote without a score is on no board.
    void keep(const char* kind, std::int64_t item, const std::string& uid, const backend::Json& vote,
              std::optional<std::int64_t> score);
    // The item's first `limit` rows ({"name", "badgeId", "score"}), best first; an equal score
    // goes to the earlier vote, then to the one stored first.
    backend::Json best(const char* kind, std::int64_t item, std::int64_t limit);

private:
    backend::Store& m_store;
};

} // namespace zorv::quizzes::voting
