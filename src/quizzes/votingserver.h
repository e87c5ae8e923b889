#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
class DocumentStore;
class OptionReader;
} // namespace zorv::backend

namespace zorv::cards {
class Card;
using CardPtr = std::shared_ptr<Card>;
class CardDao;
class NationDao;
} // namespace zorv::cards

namespace zorv::squad {
class FormationDao;
}

namespace zorv::quizzes {

// The server side of the two voting quizzes on the "mainZorv" app. The server keeps the items,
// every vote, the answers and the paid rewards; the caller is the connection's signed-in user.
// Every vote and reward answer carries "res": 0 accepted, otherwise one of these refusals. A reward
// claim may carry a "requestId": asked again with the same one, the server answers 0 again, so a
// device whose answer was lost pays on the retry, and only the device that took it pays.
namespace voting {
enum Result : std::int64_t {
    kAccepted = 0,
    kNotSignedIn = 1,
    kUnknownItem = 2,
    kClosed = 3,
    kAlreadyVoted = 4,
    kBadVote = 5, // the wrong number of cards or goals, a card the squad does not offer, a negative score
    kStillOpen = 6,
    kNotVoted = 7,
    kNoReward = 8,     // the score earns nothing
    kAlreadyTaken = 9, // taken before, under another request id
};

// Seconds since the epoch.
using Clock = std::function<std::int64_t()>;
std::int64_t systemClock();

struct Options {
    // How long one round of items stays open. The first round opens when the server first serves
    // the content, and each round opens the moment the one before closes, so a player always finds
    // one open; a test configuration makes it short to play whole rounds during a run.
    std::int64_t openSeconds = 7 * 24 * 3600;
    std::int64_t minimumVersion = 0;
    bool maintenance = false;
};

struct PredictorItem {
    std::int64_t id = 0;
    std::string name;
    std::string formation;
    std::int64_t endTime = 0;
    std::vector<std::int64_t> answer;  // eleven card ids, shown once the squad closes
    std::vector<std::int64_t> allowed; // the cards its slots take
};

struct WhoWinItem {
    std::int64_t id = 0;
    std::string name;
    std::vector<std::int64_t> matches; // team ids, two per match
    bool nationalMatches = false;
    bool test = false;
    std::int64_t endTime = 0;
    std::vector<std::int64_t> realScores; // shown once the group closes
};

struct Content {
    std::vector<PredictorItem> squads;
    std::vector<WhoWinItem> groups;
};

struct Catalogue {
    const cards::CardDao& cards;
    const cards::NationDao& nations;
    const squad::FormationDao& formations;
};

// When the rounds started and the secret the answers are drawn from. The backend keeps both in a
// record no client may read, written when the content is first served.
struct Schedule {
    std::int64_t start = 0;
    std::uint64_t seed = 0;
};

// What the rounds are made of: the cards each kind of squad offers (by id) and the teams of the
// fixtures.
struct RoundCatalogue {
    std::vector<cards::CardPtr> toty;
    std::vector<cards::CardPtr> totw;
    std::vector<std::vector<cards::CardPtr>> tots; // the four leagues a season's team rotates through
    std::vector<std::string> formations;           // the codes for "4-3-3" and "4-4-2"
    std::vector<std::int64_t> clubIds;
    std::vector<std::int64_t> nationIds;
};
RoundCatalogue roundCatalogue(const Catalogue& catalogue);
// The same with the fixtures' teams of the caller's.
RoundCatalogue roundCatalogue(const cards::CardDao& cards, const squad::FormationDao& formations,
                              std::vector<std::int64_t> clubIds, std::vector<std::int64_t> nationIds);

// Round n (from 1) closes at start + (n - 1) * openSeconds and was open for the openSeconds before:
// round 1 is closed from the beginning, round 2 is the first to take votes. Its items' ids are
// n * 1000 plus the item's place in the round (101-103 the squads, 201, 202 and the test group
// 299 the groups). The answers and real scores are drawn from the schedule's seed, never from
// what the round offers.
std::int64_t roundAt(std::int64_t now, const Schedule& schedule, std::int64_t openSeconds);
Content roundContent(const RoundCatalogue& catalogue, std::int64_t round, const Schedule& schedule,
                     std::int64_t openSeconds);

// A player's vote on an item as the server keeps it, the record the vote functions write
// (predictorVotes/<squad>/votes/<uid>, whoWinVotes/<group>/votes/<uid>) and the lists and rewards
// read; the name is kept to its first 40 bytes. Written in the caller's unit of work, over any
// vote of his before, with its row of the item's board: its score against the item's answer.
struct PredictorVote {
    std::vector<std::int64_t> cardIds; // eleven, 0 for a slot left empty
    std::vector<std::int64_t> playerIds;
    std::string name;
    std::int64_t badgeId = 0;
    std::int64_t at = 0; // seconds since the epoch
};
struct WhoWinVote {
    std::vector<std::int64_t> scores; // two a match, in the group's order
    std::string name;
    std::int64_t badgeId = 0;
    std::int64_t at = 0;
};
void keepPredictorVote(backend::Backend& backend, const PredictorItem& squad, const std::string& uid,
                       const PredictorVote& vote);
void keepWhoWinVote(backend::Backend& backend, const WhoWinItem& group, const std::string& uid,
                    const WhoWinVote& vote);

// Registers the eight functions over rounds of the catalogue: a list shows the round open now and
// the one before it, with its results.
void registerFunctions(backend::Backend& backend, const Options& options, const Catalogue& catalogue,
                       Clock clock = systemClock);
// The same over the shipped catalogue (the standalone server, which has no game of its own).
void registerFunctions(backend::Backend& backend, const Options& options, Clock clock = systemClock);
// What a host's configuration sets of the voting quizzes ("modes": {"voting": {"openSeconds": n,
// "minVersion": n, "maintenance": bool}}), into `options`.
void readOptions(backend::OptionReader& reader, Options& options);
// The same with fixed content of the caller's (tests).
void registerFunctions(backend::Backend& backend, Content content, const Options& options, Clock clock);

} // namespace voting

} // namespace zorv::quizzes
