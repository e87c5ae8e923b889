/*
 * Serves both votings: it lists the items, takes one vote per user and item, and once an item has
 * closed it answers its board and its reward claims. A call arrives through a backend function and
 * runs a method of the one shared Voting, which asks an ItemSource for the item and keeps votes
 * and rewards as backend documents. Round items are not stored: they are worked out again at each
 * call from the catalogue and a stored start and seed, so an id leads back to the same squad or
 * group. Writing a vote also updates the boards, which registerOver installs before it adds the
 * functions.
 */
#include "quizzes/votingserver.h"

#include "backend/backend.h"
#include "backend/optionreader.h"
#include "backend/payloadreader.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "quizzes/voting.h"
#include "quizzes/votingboards.h"
#include "squad/formation.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <set>

namespace zorv::quizzes::voting {

using backend::CallerContext;
using backend::CallResult;
using backend::Json;

// Whole seconds since the epoch, the unit in which starts, end times and vote times are compared
// here; a Clock that counted in milliseconds would close the items at once.
std::int64_t systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

// Keeps the order of the list, so cards sorted by id give sorted ids; roundContent relies on this
// when it fills `allowed`.
std::vector<std::int64_t> ids(const std::vector<cards::CardPtr>& list) {
    std::vector<std::int64_t> out;
    out.reserve(list.size());
    for (const auto& c : list)
        out.push_back(c->id);
    return out;
}

// One draw of the answers' secret: the same seed, item and index give the same number on every
// server (SplitMix64 over their mix), and nothing of what a round offers goes into it.
std::uint64_t draw(std::uint64_t seed, std::int64_t item, std::uint64_t index) {
    // Unsigned arithmetic wraps modulo 2^64 by definition, so the result is the same on every
    // platform. Answers are worked out again at each call, so changing a constant or a shift here
    // would change the answers of rounds that already hold votes.
    std::uint64_t x =
        seed ^ (static_cast<std::uint64_t>(item) * 0x9E3779B97F4A7C15ull) ^ (index * 0xD1B54A32D192ED03ull);
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// A squad's answer: eleven of the cards it offers, of eleven different players, drawn from the
// seed (a partial shuffle); fewer when the offer holds fewer players.
std::vector<std::int64_t> drawnEleven(const std::vector<cards::CardPtr>& offered, std::uint64_t seed,
                                      std::int64_t item) {
    // Positions in `offered` are shuffled instead of the cards, as the list belongs to the
    // catalogue and other rounds draw from it too.
    std::vector<size_t> order(offered.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::vector<std::int64_t> out;
    std::set<std::int64_t> players;
    // Step i picks one of the positions not yet used: with 5 cards, step 0 takes j from 0 to 4 and
    // step 4 can only take 4, so the modulus never reaches zero. A card whose player is already in
    // the answer uses up its step but adds nothing, which is why the loop counts `out` and not i.
    for (size_t i = 0; i < order.size() && out.size() < 11; ++i) {
        const size_t j = i + static_cast<size_t>(draw(seed, item, i) % (order.size() - i));
        std::swap(order[i], order[j]);
        const auto& card = offered[order[i]];
        if (players.insert(card->playerId).second) out.push_back(card->id);
    }
    return out;
}

// Goals of a fictional fixture: 0 to 3, drawn from the seed.
std::int64_t goals(std::uint64_t seed, std::int64_t group, size_t index) {
    return static_cast<std::int64_t>(draw(seed, group, 1000 + index) % 4);
}

// Gives a flat list of two teams a match, so match k stands at 2k and 2k+1. The offset wraps
// around: with 3 teams, offset 4 and 2 matches the positions are 1, 2, 0, 1. Without teams the
// list is empty, and the check also keeps the modulus from being zero.
std::vector<std::int64_t> fixtures(const std::vector<std::int64_t>& teams, size_t offset, size_t matches) {
    std::vector<std::int64_t> out;
    for (size_t i = 0; i < 2 * matches && !teams.empty(); ++i)
        out.push_back(teams[(offset + i) % teams.size()]);
    return out;
}

// For item 2101 this gives "predictorVotes/2101/votes". The user's uid is appended as the last
// part of the path, so a user has one vote document per item.
std::string collection(const char* kind, std::int64_t item) {
    return std::string(kind) + "/" + std::to_string(item) + "/votes";
}

// A stored vote's list of whole numbers; nothing when it holds none.
std::optional<std::vector<std::int64_t>> storedIntegers(const Json& record, const char* key) {
    if (!record.is_object()) return std::nullopt;
    const auto it = record.find(key);
    if (it == record.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const Json& v : *it) {
        // One element that is no whole number rejects the whole list, since dropping it alone
        // would shift the later entries to other places or matches.
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<std::int64_t>());
    }
    return out;
}

// The rows of a closed item's board.
constexpr std::int64_t kBoardRows = 100;

// A stored vote's score against its item: the hits of a squad's eleven, the points of a group's
// goals; nothing for a record that holds no vote.
std::optional<std::int64_t> hits(const PredictorItem& s, const Json& vote) {
    // Takes the vote as its stored Json, so the same function scores a record just built, one read
    // back for its owner and those of the boards' first fill.
    const auto mine = storedIntegers(vote, "cardIds");
    if (!mine) return std::nullopt;
    return predictorHits(*mine, s.answer);
}
std::optional<std::int64_t> points(const WhoWinItem& g, const Json& vote) {
    const auto mine = storedIntegers(vote, "scores");
    if (!mine) return std::nullopt;
    return whoWinScore(*mine, g.realScores);
}

// The most goal counts a who-wins vote sends: two a match, and no group plays more matches.
constexpr std::size_t kMostScores = 256;

// A bare result code under "res". The lists and boards put their data under the same key, so a
// number there means a refusal, or the outcome of a vote or claim.
Json res(Result r) {
    return Json{{"res", static_cast<std::int64_t>(r)}};
}

// Where the items come from: a fixed set (tests), or the rounds of the catalogue.
class ItemSource {
public:
    virtual ~ItemSource() = default;
    // The items a list shows at `now`.
    virtual Content listed(std::int64_t now) = 0;
    // Any item served up to `now`, also one no list shows any more (its reward stays claimable).
    virtual std::optional<PredictorItem> squad(std::int64_t id, std::int64_t now) = 0;
    virtual std::optional<WhoWinItem> group(std::int64_t id, std::int64_t now) = 0;
    // Every item served up to `now` that may hold votes (the boards' first fill), without
    // serving any.
    virtual Content everServed(std::int64_t now) = 0;
};

// Ignores the time it is given: an item is found by its id whether open or closed, and its own
// endTime alone decides which of the two it is.
class FixedItems : public ItemSource {
public:
    explicit FixedItems(Content content)
        : m_content(std::move(content)) {}
    Content listed(std::int64_t) override { return m_content; }
    Content everServed(std::int64_t) override { return m_content; }
    std::optional<PredictorItem> squad(std::int64_t id, std::int64_t) override {
        for (const auto& s : m_content.squads)
            if (s.id == id) return s;
        return std::nullopt;
    }
    std::optional<WhoWinItem> group(std::int64_t id, std::int64_t) override {
        for (const auto& g : m_content.groups)
            if (g.id == id) return g;
        return std::nullopt;
    }

private:
    Content m_content;
};

// An id is round * 1000 + slot, so slot 103 of round 2 is 2103 and 2103 / 1000 gives round 2 back.
// Slots therefore have to stay below 1000. Votes and rewards are stored under these ids, so
// another factor would part them from their items.
constexpr std::int64_t kRoundIds = 1000;

// Holds no items, only what is needed to build them: the catalogue, the length of a round and the
// clock, with the start and seed read from the store. The same inputs give the same round each
// time, which is what lets a reward be claimed long after its squad has left the lists.
class RoundItems : public ItemSource {
public:
    RoundItems(backend::Backend& backend, std::shared_ptr<const RoundCatalogue> catalogue,
               std::int64_t openSeconds, Clock clock)
        : m_backend(backend)
        , m_catalogue(std::move(catalogue))
        , m_openSeconds(std::max<std::int64_t>(1, openSeconds))
        , m_clock(std::move(clock)) {}

    // The current round comes first, then the one before it, whose results have just become known.
    // With a clock that stands before the start the current round is 1 and is listed alone, since
    // there is no round 0.
    Content listed(std::int64_t now) override {
        const Schedule sc = schedule();
        const std::int64_t current = roundAt(now, sc, m_openSeconds);
        Content out = roundContent(*m_catalogue, current, sc, m_openSeconds);
        if (current > 1) {
            Content before = roundContent(*m_catalogue, current - 1, sc, m_openSeconds);
            for (auto& s : before.squads)
                out.squads.push_back(std::move(s));
            for (auto& g : before.groups)
                out.groups.push_back(std::move(g));
        }
        return out;
    }
    std::optional<PredictorItem> squad(std::int64_t id, std::int64_t now) override {
        const auto round = served(id, now);
        if (!round) return std::nullopt;
        // The range-for holds a reference into the temporary Content, which keeps the whole of it
        // alive for the loop; nothing else uses it, so the match can be moved out. An id with a
        // valid round but an unused slot falls through to nothing.
        for (auto& s : roundContent(*m_catalogue, *round, schedule(), m_openSeconds).squads)
            if (s.id == id) return std::move(s);
        return std::nullopt;
    }
    std::optional<WhoWinItem> group(std::int64_t id, std::int64_t now) override {
        const auto round = served(id, now);
        if (!round) return std::nullopt;
        for (auto& g : roundContent(*m_catalogue, *round, schedule(), m_openSeconds).groups)
            if (g.id == id) return std::move(g);
        return std::nullopt;
    }

    // The latest kFilledRounds rounds up to `now`, none before the schedule is written.
    Content everServed(std::int64_t now) override {
        // Looks at the raw document first, because schedule() would write a start if there were
        // none, and the first round would then begin at installation and not when a list is first
        // served.
        const auto stored = m_backend.documents().get(kSchedulePath);
        if (!stored || !stored->contains("start")) return {};
        const Schedule sc = schedule();
        const std::int64_t current = roundAt(now, sc, m_openSeconds);
        Content out;
        // Both ends are included: at round 1200 the loop runs from 201 to 1200, which is 1000
        // rounds, and at round 5 it runs from 1 to 5.
        for (std::int64_t round = std::max<std::int64_t>(1, current - kFilledRounds + 1); round <= current;
             ++round) {
            Content c = roundContent(*m_catalogue, round, sc, m_openSeconds);
            std::move(c.squads.begin(), c.squads.end(), std::back_inserter(out.squads));
            std::move(c.groups.begin(), c.groups.end(), std::back_inserter(out.groups));
        }
        return out;
    }

private:
    // How many of the latest rounds the boards' first fill reads: years of weekly rounds.
    static constexpr std::int64_t kFilledRounds = 1000;
    static constexpr const char* kSchedulePath = "votingContent/schedule";

    // The round of an id, when that round has been served by `now` (a later one is unknown).
    std::optional<std::int64_t> served(std::int64_t id, std::int64_t now) {
        // Ids below 1000, negative ones among them, would fall into round 0 or lower, and rounds
        // start at 1.
        if (id < kRoundIds) return std::nullopt;
        const std::int64_t round = id / kRoundIds;
        if (round > roundAt(now, schedule(), m_openSeconds)) return std::nullopt;
        return round;
    }

    // Read inside the calling function's unit of work: the first serve writes the record, and two
    // servers serving first at once collide, so the one that runs again reads the other's.
    Schedule schedule() {
        const std::string path = kSchedulePath;
        const auto stored = m_backend.documents().get(path);
        // A missing field and one that holds no whole number are treated alike, so a damaged value
        // is replaced below and does not throw.
        const auto field = [&](const char* key) -> std::optional<Json> {
            if (!stored || !stored->is_object() || !stored->contains(key) ||
                !(*stored)[key].is_number_integer())
                return std::nullopt;
            return (*stored)[key];
        };
        Schedule sc;
        const auto start = field("start");
        const auto seed = field("seed");
        // Both fields are needed to use the record as it is. If only the seed is missing, the old
        // start is kept, so that round numbers and end times do not move.
        if (start && seed) {
            sc.start = start->get<std::int64_t>();
            sc.seed = seed->get<std::uint64_t>();
            return sc;
        }
        // A record from before the answers were drawn keeps its start.
        sc.start = start ? start->get<std::int64_t>() : m_clock();
        std::random_device device;
        // Two draws of the device fill the upper and lower half of the 64 bits. The seed has to be
        // stored with the start: a new one at each run would give the same squad other answers
        // after a restart.
        sc.seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
        m_backend.documents().set(path, Json{{"start", sc.start}, {"seed", sc.seed}});
        return sc;
    }

    // Held by reference, so the backend has to outlive this object.
    backend::Backend& m_backend;
    std::shared_ptr<const RoundCatalogue> m_catalogue;
    std::int64_t m_openSeconds;
    Clock m_clock;
};

// What the eight functions share. A method reads all its payload fields first and only later asks
// the reader whether they were good, so the order of the answers is set by the checks and not by
// the order of the fields.
struct Voting {
    backend::Backend& backend;
    std::shared_ptr<ItemSource> items;
    Options options;
    Clock clock;

    // The item a payload names (nothing when it names none) as it stands now.
    std::optional<PredictorItem> squad(const std::optional<std::int64_t>& id) const {
        return id ? items->squad(*id, clock()) : std::nullopt;
    }
    std::optional<WhoWinItem> group(const std::optional<std::int64_t>& id) const {
        return id ? items->group(*id, clock()) : std::nullopt;
    }

    // An app that sends no version (or no number) is as old as any.
    std::optional<Json> refusal(const std::optional<std::int64_t>& version) const {
        // Maintenance is asked first, so an outdated app is told of it too. With a minimum of 5,
        // version 4 is refused and 5 passes. Only the two lists ask this; votes, boards and claims
        // go on without it.
        if (options.maintenance) return Json{{"maintenance", true}};
        if (!version || *version < options.minimumVersion) return Json{{"wrongVersion", true}};
        return std::nullopt;
    }

    // A reward claim's name on the device, when it sends one; `read` is false for one that is no
    // name of 1 to 64 bytes.
    struct Claim {
        // Empty when the app sends no name. Such a claim is still paid the first time, but
        // repeating it is answered with kAlreadyTaken, as nothing shows that it is the same claim.
        std::optional<std::string> requestId;
        bool read;
    };
    static Claim readClaim(backend::PayloadReader& in) {
        auto requestId = in.maybeText("requestId", {.minLength = 1, .maxLength = 64});
        return Claim{std::move(requestId), in.ok()};
    }

    std::optional<Json> vote(const char* kind, std::int64_t item, const std::string& uid) {
        return backend.documents().get(collection(kind, item) + "/" + uid);
    }
    // `item` carries a letter before the id, "p2101" for a squad and "w2201" for a group, which
    // keeps the two votings apart in the user's one collection.
    static std::string rewardPath(const std::string& uid, const std::string& item) {
        return "votingRewards/" + uid + "/items/" + item;
    }

    // ---- predictor ----
    Json predictorList(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        if (auto r = refusal(in.maybeInteger("version"))) return *r;
        // Read once for the whole list, so that each entry's `opened` agrees with the `time` sent
        // along with it.
        const auto now = clock();
        Json list = Json::array();
        for (const auto& s : items->listed(now).squads) {
            const bool closed = now >= s.endTime;
            // A caller who is not signed in still gets the list, with the fields about his own
            // vote null.
            const auto mine = caller.uid.empty() ? std::nullopt : vote("predictorVotes", s.id, caller.uid);
            Json entry{{"id", std::to_string(s.id)}, {"name", s.name},           {"formation", s.formation},
                       {"endTime", s.endTime},       {"opened", closed ? 0 : 1}, {"date", s.endTime}};
            // The answer leaves the server only once the squad is closed; until then the entry
            // says null, as anyone could otherwise copy it into his vote.
            entry["cardIds"] = closed ? Json(s.answer) : Json(nullptr);
            entry["myCardIds"] = mine ? mine->value("cardIds", Json(nullptr)) : Json(nullptr);
            entry["score"] = closed && mine ? Json(*hits(s, *mine)) : Json(nullptr);
            list.push_back(std::move(entry));
        }
        return Json{{"time", now}, {"res", std::move(list)}};
    }

    // Checks in a fixed order: sign-in, squad, closing time, then content, so a malformed vote for
    // a closed squad is answered kClosed. Closing is exact: a vote at endTime itself is already
    // too late, matching the list's `opened`.
    Json predictorVote(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto squadId = in.maybeInteger("squadId");
        const auto cardIds = in.integers("cardIds", 11);
        const auto playerIds = in.integers("playerIds", 11);
        const auto badge = in.integer("badgeId");
        const auto name = in.text("name");

        if (caller.uid.empty()) return res(kNotSignedIn);
        const auto s = squad(squadId);
        if (!s) return res(kUnknownItem);
        const auto now = clock();
        if (now >= s->endTime) return res(kClosed);
        if (!in.ok() || cardIds.size() != 11 || playerIds.size() != cardIds.size()) return res(kBadVote);
        std::set<std::int64_t> seen;
        for (const std::int64_t id : cardIds) {
            // A 0 is neither looked up nor counted as a duplicate, so it may stand in several
            // places; any other id may appear once and has to be among the cards on offer.
            if (id == 0) continue;
            // binary_search needs `allowed` in ascending order. Rounds get it from the sorted
            // catalogue; a fixed Content has to bring it sorted, or good votes would be refused.
            if (!seen.insert(id).second || !std::binary_search(s->allowed.begin(), s->allowed.end(), id))
                return res(kBadVote);
        }
        // Opened before the look-up, so that the check for an earlier vote and the write belong to
        // one unit; with the check outside it, two votes sent at once could both find none.
        backend::StoreTransaction unit(backend.store());
        if (vote("predictorVotes", s->id, caller.uid)) return res(kAlreadyVoted);
        keepPredictorVote(backend, *s, caller.uid, {cardIds, playerIds, name, badge, now});
        return res(kAccepted);
    }

    // Shared by both votings: `kind` and `item` choose the votes, `rewardItem` the reward record,
    // and `score` rates a single vote. `nested` picks the shape of "res", a bare list for the
    // predictor and an object with "leaderboard" for who-wins. An open item gives an empty list
    // and a null score.
    template <typename Score>
    Json board(const char* kind, std::int64_t item, std::int64_t endTime, const std::string& rewardItem,
               bool nested, const CallerContext& caller, Score score) {
        const bool closed = clock() >= endTime;
        // A closed item's best hundred: a range of the boards' index, kept by the votes' writes.
        Json list = closed ? VotingBoards(backend.store()).best(kind, item, kBoardRows) : Json::array();
        // The caller's own score from his own vote.
        std::optional<std::int64_t> mine;
        // Scored apart from the list, so a user below the hundredth row still sees his result;
        // while the item is open the score stays null, as it would give away part of the answer.
        if (closed && !caller.uid.empty())
            if (const auto own = vote(kind, item, caller.uid)) mine = score(*own);
        const bool taken =
            !caller.uid.empty() && backend.documents().get(rewardPath(caller.uid, rewardItem)).has_value();
        Json out{{"score", mine ? Json(*mine) : Json(nullptr)}, {"taken", taken}};
        out["res"] = nested ? Json{{"leaderboard", std::move(list)}} : std::move(list);
        return out;
    }

    Json predictorBoard(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto s = squad(in.maybeInteger("squadId"));
        if (!s) return res(kUnknownItem);
        return board("predictorVotes", s->id, s->endTime, "p" + std::to_string(s->id), false, caller,
                     [&](const Json& v) { return hits(*s, v); });
    }

    // Pays at most once per user and item. The first claim writes the record under the reward
    // path; a repeat with the same requestId gets kAccepted again without a second write, so an
    // app that lost the answer can ask once more, while another name or none gets kAlreadyTaken.
    template <typename Reward>
    Json reward(const char* kind, std::int64_t item, bool closed, const std::string& rewardItem,
                const Claim& claim, const CallerContext& caller, Reward packFor) {
        if (caller.uid.empty()) return res(kNotSignedIn);
        // The device's name for this claim, kept with the reward: asking again under it is the
        // same claim, answered as the first time.
        if (!claim.read) return res(kBadVote);
        const auto& requestId = claim.requestId;
        if (!closed) return res(kStillOpen);
        // The look at the record and its write share this unit, since two claims arriving together
        // must not both find the reward untaken.
        backend::StoreTransaction unit(backend.store());
        const auto mine = vote(kind, item, caller.uid);
        if (!mine) return res(kNotVoted);
        // The pack follows from the stored vote, never from anything in the payload. A vote that
        // earns nothing leaves no record, so `taken` stays false for it.
        const auto pack = packFor(*mine);
        if (!pack) return res(kNoReward);
        const std::string path = rewardPath(caller.uid, rewardItem);
        if (const auto taken = backend.documents().get(path)) {
            // A record kept without a requestId matches no claim, because readClaim accepts only
            // names of at least one byte.
            const bool sameClaim = requestId && taken->value("requestId", std::string()) == *requestId;
            return res(sameClaim ? kAccepted : kAlreadyTaken);
        }
        // The pack is noted in the record only; the answer carries just the code, so the app has
        // to know by itself which pack its score earns.
        Json record{{"pack", *pack}, {"at", clock()}};
        if (requestId) record["requestId"] = *requestId;
        backend.documents().set(path, record);
        return res(kAccepted);
    }

    // An unknown squad is answered before a missing sign-in, as reward() is the one that looks at
    // the caller. The lambda may refer to the local `s` because reward() calls it before
    // returning.
    Json predictorReward(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto squadId = in.maybeInteger("squadId");
        const auto claim = readClaim(in);
        const auto s = squad(squadId);
        if (!s) return res(kUnknownItem);
        return reward("predictorVotes", s->id, clock() >= s->endTime, "p" + std::to_string(s->id), claim,
                      caller, [&](const Json& v) -> std::optional<std::string> {
                          const auto h = hits(*s, v);
                          const auto pack = h ? PredictorManager::rewardFor(*h) : std::nullopt;
                          return pack ? std::optional<std::string>(pack->toStdString()) : std::nullopt;
                      });
    }

    // ---- who wins ----
    Json whoWinList(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        if (auto r = refusal(in.maybeInteger("version"))) return *r;
        const auto now = clock();
        Json list = Json::array();
        for (const auto& g : items->listed(now).groups) {
            const bool closed = now >= g.endTime;
            const auto mine = caller.uid.empty() ? std::nullopt : vote("whoWinVotes", g.id, caller.uid);
            // `matches`, `realScores` and `myScores` are flat and run in step: match m has its
            // teams at 2m and 2m+1, and their goals at the same positions.
            Json entry{{"id", std::to_string(g.id)},
                       {"test", g.test ? 1 : 0},
                       {"name", g.name},
                       {"matches", g.matches},
                       {"endTime", g.endTime},
                       {"date", g.endTime},
                       {"opened", closed ? 0 : 1},
                       {"nationalMatches", g.nationalMatches ? 1 : 0}};
            // As with a squad's answer, the real scores are withheld until the group closes.
            entry["realScores"] = closed ? Json(g.realScores) : Json(nullptr);
            entry["myScores"] = mine ? mine->value("scores", Json(nullptr)) : Json(nullptr);
            entry["score"] = closed && mine ? Json(*points(g, *mine)) : Json(nullptr);
            list.push_back(std::move(entry));
        }
        return Json{{"time", now}, {"res", std::move(list)}};
    }

    Json whoWinVote(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto groupId = in.maybeInteger("groupId");
        const auto scores = in.integers("scores", kMostScores, {0, 99});
        const auto badge = in.integer("badgeId");
        const auto name = in.text("name");

        if (caller.uid.empty()) return res(kNotSignedIn);
        const auto g = group(groupId);
        if (!g) return res(kUnknownItem);
        const auto now = clock();
        if (now >= g->endTime) return res(kClosed);
        // One goal count per team of a full match: 16 teams need 16 counts, while 7 teams need 6,
        // because the last one has no opponent.
        if (!in.ok() || scores.size() != g->matches.size() / 2 * 2) return res(kBadVote);
        backend::StoreTransaction unit(backend.store());
        if (vote("whoWinVotes", g->id, caller.uid)) return res(kAlreadyVoted);
        keepWhoWinVote(backend, *g, caller.uid, {scores, name, badge, now});
        return res(kAccepted);
    }

    Json whoWinBoard(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto g = group(in.maybeInteger("groupId"));
        if (!g) return res(kUnknownItem);
        return board("whoWinVotes", g->id, g->endTime, "w" + std::to_string(g->id), true, caller,
                     [&](const Json& v) { return points(*g, v); });
    }

    Json whoWinReward(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto groupId = in.maybeInteger("groupId");
        const auto claim = readClaim(in);
        const auto g = group(groupId);
        if (!g) return res(kUnknownItem);
        // The reward depends on the size of the group as well as on the points, so the flat team
        // list is halved: 16 entries are 8 matches.
        const auto matchCount = static_cast<std::int64_t>(g->matches.size() / 2);
        return reward("whoWinVotes", g->id, clock() >= g->endTime, "w" + std::to_string(g->id), claim, caller,
                      [&](const Json& v) -> std::optional<std::string> {
                          const auto p = points(*g, v);
                          const auto pack = p ? WhoWinRewardManager::rewardFor(*p, matchCount) : std::nullopt;
                          return pack ? std::optional<std::string>(pack->toStdString()) : std::nullopt;
                      });
    }
};

} // namespace

namespace {

// The league squads of a season's team, one round after the other.
const char* const kTotsNames[] = {"TOTS LaLiga", "TOTS Serie A", "TOTS Ligue 1", "TOTS Premier League"};

} // namespace

// Collects once what each round draws from, so that building a round needs no further search
// through the cards.
RoundCatalogue roundCatalogue(const cards::CardDao& cards, const squad::FormationDao& formations,
                              std::vector<std::int64_t> clubIds, std::vector<std::int64_t> nationIds) {
    RoundCatalogue c;
    // By id, so a round's offer is its allowed list as it is, without sorting at every call.
    const auto offered = [&](const char* name) {
        // Only the name is set, so the card type and league asked of the probe come from it alone;
        // the names used here have to be ones PredictorSquad understands.
        const PredictorSquad probe{.name = QString::fromUtf8(name)};
        auto list = cardsToChoose(cards, probe.squadType(), probe.leagueId());
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
        return list;
    };
    c.toty = offered("TOTY");
    c.totw = offered("TOTW");
    // Keeps the order of kTotsNames, as roundContent uses one index for both the name and the
    // offer.
    for (const char* name : kTotsNames)
        c.tots.push_back(offered(name));
    // Adds exactly two entries, which roundContent reads with at(0) and at(1). A formation that is
    // not known is replaced by the first known one, so the count holds.
    for (const char* wanted : {"4-3-3", "4-4-2"}) {
        const QString name = QString::fromLatin1(wanted);
        c.formations.push_back(
            (formations.find(name) ? name : formations.formationCodes().value(0)).toStdString());
    }
    c.clubIds = std::move(clubIds);
    c.nationIds = std::move(nationIds);
    return c;
}

RoundCatalogue roundCatalogue(const Catalogue& catalogue) {
    // Fixtures between the first division's clubs and between the nations of its best players.
    std::vector<std::int64_t> clubs;
    std::vector<std::int64_t> nations;
    for (const auto& card : catalogue.cards.latestRegularCards()) {
        // A club is added when its first card turns up, so the clubs stand in card order without
        // repeats. That order decides who meets whom in fixtures().
        if (card->leagueId == 1 && std::find(clubs.begin(), clubs.end(), card->clubId) == clubs.end())
            clubs.push_back(card->clubId);
        // Stops at 12 nations, and skips ids that the nation catalogue does not know.
        if (nations.size() < 12 && catalogue.nations.findById(card->nationId) &&
            std::find(nations.begin(), nations.end(), card->nationId) == nations.end())
            nations.push_back(card->nationId);
    }
    return roundCatalogue(catalogue.cards, catalogue.formations, std::move(clubs), std::move(nations));
}

// With start 1000 and length 100, time 1000 to 1099 is round 2 and 1100 begins round 3. Times
// before the start need their own case: division truncates towards zero, so 999 would give -1 /
// 100 = 0 and count as round 2.
std::int64_t roundAt(std::int64_t now, const Schedule& schedule, std::int64_t openSeconds) {
    const std::int64_t length = std::max<std::int64_t>(1, openSeconds);
    return now < schedule.start ? 1 : (now - schedule.start) / length + 2;
}

Content roundContent(const RoundCatalogue& catalogue, std::int64_t round, const Schedule& schedule,
                     std::int64_t openSeconds) {
    const std::int64_t length = std::max<std::int64_t>(1, openSeconds);
    // Matches roundAt: with start 1000 and length 100, round 2 ends at 1100, the moment round 3
    // becomes current. Round 1 ends at the start itself, so the first list already has a closed
    // round to show.
    const std::int64_t end = schedule.start + (round - 1) * length;
    const std::int64_t base = round * kRoundIds;
    // Round 1, closed from the start, is week 17; round 2, the first to take votes, week 18.
    const std::string week = std::to_string(16 + round);
    Content c;
    const auto squad = [&](std::int64_t slot, std::string name, const std::string& formation,
                           const std::vector<cards::CardPtr>& offered) {
        PredictorItem s{base + slot, std::move(name), formation, end, {}, {}};
        // Set after the item is made, because the draw depends on its id; squads with the same
        // offer thus still get different answers.
        s.answer = drawnEleven(offered, schedule.seed, s.id);
        s.allowed = ids(offered); // sorted: the catalogue keeps the offers by id
        c.squads.push_back(std::move(s));
    };
    // Goes through the four leagues in turn: round 2 gives 0, round 3 gives 1, round 5 gives 3 and
    // round 6 is back at 0.
    const size_t league = static_cast<size_t>((round + 2) % 4); // round 2: LaLiga
    squad(101, "TOTY 2026", catalogue.formations.at(0), catalogue.toty);
    squad(102, "TOTW " + week, catalogue.formations.at(1), catalogue.totw);
    squad(103, kTotsNames[league], catalogue.formations.at(0), catalogue.tots.at(league));
    const auto group = [&](std::int64_t slot, std::string name, bool national, size_t matches, size_t offset,
                           bool test = false) {
        const auto& teams = national ? catalogue.nationIds : catalogue.clubIds;
        WhoWinItem g{base + slot, std::move(name), fixtures(teams, offset, matches), national, test, end, {}};
        // One goal count per entry of `matches`, so the two lists have the same length, as
        // whoWinScore is given votes laid out the same way.
        for (size_t i = 0; i < g.matches.size(); ++i)
            g.realScores.push_back(goals(schedule.seed, g.id, i));
        c.groups.push_back(std::move(g));
    };
    // Each round pairs the teams anew.
    const auto turn = static_cast<size_t>(std::max<std::int64_t>(0, round));
    // Eight matches use 16 teams, so moving on by 16 a round starts where the last one stopped.
    // With 20 clubs, round 2 has offset 32 and begins at club 12, round 3 has 48 and begins at
    // club 8.
    group(201, "Matchday " + week, false, 8, turn * 16);
    group(202, "Nations week", true, 3, turn * 6);
    // The offset is fixed, so this group has the same teams in each round; its `test` flag goes
    // out with the list.
    group(299, "Test group", false, 2, 26, true);
    return c;
}

// Stores the vote and its board row together, so call it inside the transaction that found no
// earlier vote. The score is worked out now, while the squad may still be open; board() shows it
// only after closing.
void keepPredictorVote(backend::Backend& backend, const PredictorItem& squad, const std::string& uid,
                       const PredictorVote& vote) {
    const Json record{{"cardIds", vote.cardIds},
                      {"playerIds", vote.playerIds},
                      {"name", vote.name.substr(0, 40)},
                      {"badgeId", vote.badgeId},
                      {"at", vote.at}};
    backend.documents().set(collection("predictorVotes", squad.id) + "/" + uid, record);
    VotingBoards(backend.store()).keep("predictorVotes", squad.id, uid, record, hits(squad, record));
}

void keepWhoWinVote(backend::Backend& backend, const WhoWinItem& group, const std::string& uid,
                    const WhoWinVote& vote) {
    const Json record{{"scores", vote.scores},
                      {"name", vote.name.substr(0, 40)},
                      {"badgeId", vote.badgeId},
                      {"at", vote.at}};
    backend.documents().set(collection("whoWinVotes", group.id) + "/" + uid, record);
    VotingBoards(backend.store()).keep("whoWinVotes", group.id, uid, record, points(group, record));
}

namespace {

// Each registered function holds its own share of `v`, so the one Voting lives as long as any of
// them, while the backend it refers to has to outlive them all.
void registerOver(backend::Backend& backend, std::shared_ptr<ItemSource> items, const Options& options,
                  Clock clock) {
    auto v = std::make_shared<Voting>(Voting{backend, std::move(items), options, std::move(clock)});
    // Hands over every item that may hold votes, with a function that scores them. These functions
    // refer to `served`, which ends with this callback, so they must be used before it returns.
    VotingBoards::install(backend, [&v](const VotingBoards::Filler& fill) {
        const Content served = v->items->everServed(v->clock());
        for (const auto& s : served.squads)
            fill("predictorVotes", s.id, [&s](const Json& vote) { return hits(s, vote); });
        for (const auto& g : served.groups)
            fill("whoWinVotes", g.id, [&g](const Json& vote) { return points(g, vote); });
    });
    auto& f = backend.functions();
    // Takes any Voting method of this signature. A refusal such as kClosed is also sent as a
    // successful call, with its reason in the payload.
    const auto add = [&](const char* name, Json (Voting::*handler)(const Json&, const CallerContext&)) {
        f.add(name, [v, handler](const Json& payload, const CallerContext& caller) {
            return CallResult::success(((*v).*handler)(payload, caller));
        });
    };
    add("predictorGetAllVoting", &Voting::predictorList);
    add("predictorAddVote", &Voting::predictorVote);
    add("predictorGetLeaderboard", &Voting::predictorBoard);
    add("predictorGetReward", &Voting::predictorReward);
    add("whoWinGetAllVoting", &Voting::whoWinList);
    add("whoWinAddVote", &Voting::whoWinVote);
    add("whoWinGetLeaderboard", &Voting::whoWinBoard);
    add("whoWinGetReward", &Voting::whoWinReward);
}

} // namespace

// `openSeconds` has no effect here, since each item brings its own endTime.
void registerFunctions(backend::Backend& backend, Content content, const Options& options, Clock clock) {
    registerOver(backend, std::make_shared<FixedItems>(std::move(content)), options, std::move(clock));
}

void registerFunctions(backend::Backend& backend, const Options& options, const Catalogue& catalogue,
                       Clock clock) {
    auto rounds = std::make_shared<const RoundCatalogue>(roundCatalogue(catalogue));
    // The clock is copied here and moved only in the next line, so the rounds and the handlers
    // read the same time source.
    auto items = std::make_shared<RoundItems>(backend, std::move(rounds), options.openSeconds, clock);
    registerOver(backend, std::move(items), options, std::move(clock));
}

void registerFunctions(backend::Backend& backend, const Options& options, Clock clock) {
    // Both are loaded at the first call and kept until the program ends, so registering on further
    // backends reads nothing again.
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    static const std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    registerFunctions(backend, options, {*shipped.cardDao, *shipped.nationDao, *formations},
                      std::move(clock));
}

void readOptions(backend::OptionReader& reader, Options& options) {
    // At least 1, because rounds are counted by dividing by it. Another value over a stored start
    // renumbers the rounds: 100 seconds after the start it is round 3 with a length of 100, but
    // round 4 with 50.
    reader.wholeNumber("openSeconds", options.openSeconds, 1, std::numeric_limits<std::int64_t>::max(),
                       "is not a positive whole number of seconds");
    reader.versionNumber("minVersion", options.minimumVersion);
    reader.flag("maintenance", options.maintenance);
}

} // namespace zorv::quizzes::voting
