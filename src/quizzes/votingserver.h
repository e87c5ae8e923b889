#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
}

namespace zorv::cards {
class CardDao;
class NationDao;
} // namespace zorv::cards

namespace zorv::squad {
class FormationDao;
}

namespace zorv::quizzes {

// The server side of the two voting quizzes on the "mainZorv" app. The server keeps the items,
// every vote, the answers and the paid rewards; the caller is the connection's signed-in user.
// Every vote and reward answer carries "res": 0 accepted, otherwise one of these refusals.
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
    kNoReward = 8, // the score earns nothing
    kAlreadyTaken = 9,
};

// Seconds since the epoch.
using Clock = std::function<std::int64_t()>;
std::int64_t systemClock();

struct Options {
    // How long the open items stay open after the content was first served; a test configuration
    // makes it short so the items close during a run.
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

// The served content: squads and groups from our catalogue with fictional fixtures. Open ones
// close `openSeconds` after `start`; one of each kind is closed from the beginning.
Content buildContent(const cards::CardDao& cards, const squad::FormationDao& formations,
                     const std::vector<std::int64_t>& clubIds, const std::vector<std::int64_t>& nationIds,
                     std::int64_t start, std::int64_t openSeconds);

struct Catalogue {
    const cards::CardDao& cards;
    const cards::NationDao& nations;
    const squad::FormationDao& formations;
};

// Registers the eight functions over the default content. The content's start is kept by the
// backend, so a restarted server keeps the same end times.
void registerFunctions(backend::Backend& backend, const Options& options, const Catalogue& catalogue,
                       Clock clock = systemClock);
// The same over the shipped catalogue (the standalone server, which has no game of its own).
void registerFunctions(backend::Backend& backend, const Options& options, Clock clock = systemClock);
// The options under "voting" of a server configuration's modes.
Options optionsFrom(const nlohmann::json& modes);
// The same with content of the caller's (tests).
void registerFunctions(backend::Backend& backend, Content content, const Options& options, Clock clock);

// Registers them on the embedded backend's "mainZorv" project; false when the game talks to a
// remote server (which registers them itself).
bool registerEmbeddedFunctions(const Catalogue& catalogue);
} // namespace voting

} // namespace zorv::quizzes
