/*
 * Answers the server calls canRefreshTasks, claimTaskNew and buyProPlayerSkillNode. Each handler
 * loads the caller's stored records, hands them to the rules for a decision, and answers with a
 * result code and the current figures. A pro player's totals and inventory live in one document,
 * while the day's count, the settled guids and the skill tree words live in a second, so a settled
 * claim writes both and a skill purchase writes the second alone. Refusals write nothing. The
 * three handlers share one Career object, which holds no player data between calls.
 */
#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/serverclock.h"
#include "backend/storedrecords.h"
#include "proplayer/proplayer.h"
#include "proplayer/proplayerfunctions.h"
#include "trade/traderlevelfunctions.h"

#include <memory>
#include <optional>
#include <string>

namespace zorv::proplayer::server {

namespace {

using backend::Json;

std::string playerPath(const std::string& uid) {
    return "proPlayers/" + uid;
}
std::string careerPath(const std::string& uid) {
    return "proPlayerCareer/" + uid;
}

// Index t belongs to tree t + 1. The same names serve the stored career document and the record
// sent with a refused claim, so renaming one would orphan the words already stored under it.
const char* const kTreeKeys[6] = {"skillTree1", "skillTree2", "skillTree3",
                                  "skillTree4", "skillTree5", "skillTree6"};

struct Career {
    backend::Backend& backend;
    FunctionOptions options;

    std::int64_t now() const { return backend::secondsNow(options.clock); }
    std::optional<StoredProPlayer> loadPlayer(const std::string& uid) {
        const auto doc = backend.documents().get(playerPath(uid));
        if (!doc) return std::nullopt;
        return storedProPlayerFrom(*doc, playerPath(uid));
    }
    // A uid without a document gets a default career, so a first claim needs no set-up; the
    // document comes into being with the first successful write.
    StoredCareer loadCareer(const std::string& uid) {
        const auto doc = backend.documents().get(careerPath(uid));
        return doc ? storedCareerFrom(*doc, careerPath(uid)) : StoredCareer{};
    }

    // Nothing is saved here: allowance rolls the day on the local copy alone, and the stored day
    // moves on with the next settled claim or skip. A caller without a uid gets the answer of a
    // spent day.
    Json canRefresh(const backend::CallerContext& caller) {
        if (caller.uid.empty()) return Json{{"res", 1}, {"count", kTasksPerDay}, {"remainingSeconds", 0}};
        auto career = loadCareer(caller.uid);
        const auto a = allowance(career, now());
        return Json{{"res", a.res}, {"count", a.count}, {"remainingSeconds", a.remainingSeconds}};
    }

    // Every answer carries the stored totals, so a refused device still shows the truth.
    static Json claimAnswer(std::int64_t res, const std::optional<StoredProPlayer>& player,
                            const StoredCareer& career, ClanTaskBonus bonus = {}) {
        return Json{{"res", res},
                    {"count", career.count},
                    {"points", player ? player->points : 0},
                    {"exp", player ? player->exp : 0},
                    {"pointsBonus", bonus.points},
                    {"expBonus", bonus.exp}};
    }

    // The claim as sent; numbers come as integers or as their decimal text (clients of either
    // form are served). The part is absent (or null) for a task that wins none.
    static ClaimRequest readClaim(backend::PayloadReader& in) {
        constexpr bool orNumber = true;
        ClaimRequest request;
        request.guid = in.text("guid");
        request.skipped = in.flag("skipped");
        request.points = in.word("points", orNumber);
        request.exp = in.word("exp", orNumber);
        request.parts1 = in.word("parts1", orNumber);
        request.inventory = {in.word("inventoryParts1", orNumber), in.word("inventoryParts2", orNumber)};
        request.partTypeId = in.maybeWord("partTypeId", orNumber);
        request.itemIndex = in.maybeWord("itemIndex", orNumber);
        return request;
    }

    // The payload is read first, but its faults are judged after the records are loaded, so that a
    // malformed claim is still answered with the stored totals. A caller without a uid gets zeros,
    // as there is nothing to load.
    Json claimTask(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto request = readClaim(in);
        if (caller.uid.empty()) return claimAnswer(kClaimRefused, std::nullopt, {});
        auto player = loadPlayer(caller.uid);
        auto career = loadCareer(caller.uid);
        allowance(career, now()); // the day's count as answered, even for a refusal
        if (!player || !in.ok()) return claimAnswer(kClaimRefused, player, career);

        const ClanTaskBonus clan = options.clanBonus ? options.clanBonus(caller.uid) : ClanTaskBonus{};

        // The rules work on copies, because claim changes the records it is given. The originals
        // stay as loaded and supply the totals for a refusal; the copies are stored and answered
        // once the claim is settled.
        auto afterPlayer = *player;
        auto afterCareer = career;
        const auto outcome = claim(afterPlayer, afterCareer, request, clan, now());
        if (outcome.res != kClaimed) {
            auto answer = claimAnswer(outcome.res, player, career);
            if (outcome.res == kDifferentInventory) {
                // The same record the fetch answers with: tree words as integers, which the
                // device reads in place of its own.
                answer["record"] = storedProPlayerJson(*player);
                // The tree words are kept in the career document, not with the player, so they
                // have to be added to the record by hand.
                for (std::size_t t = 0; t < 6; ++t)
                    answer["record"][kTreeKeys[t]] = career.skillTrees[t];
            }
            return answer;
        }
        backend.documents().set(playerPath(caller.uid), storedProPlayerJson(afterPlayer));
        backend.documents().set(careerPath(caller.uid), storedCareerJson(afterCareer));
        // A skip uses up one of the day's tasks like a claim, but does not count towards the
        // trader level.
        if (!request.skipped)
            trade::countTraderTask(backend.documents(), caller.uid, trade::TradeLevelTaskType::PRO, now());
        return claimAnswer(kClaimed, afterPlayer, afterCareer, outcome.bonus);
    }

    // The answer's points are worked out after the attempt, so a purchase already shows its cost:
    // at level 5 with two nodes owned there are 5 - 1 - 2 = 2 points, and buying a third node
    // answers 1. A missing player or an unreadable payload is refused with 0 before the career is
    // loaded.
    Json buySkill(const Json& payload, const backend::CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto branch = in.integer("branchNum");
        const auto node = in.integer("nodeNum");
        const auto player = caller.uid.empty() ? std::nullopt : loadPlayer(caller.uid);
        if (!player || !in.ok()) return Json{{"res", kSkillRefused}, {"skillPoints", 0}};
        auto career = loadCareer(caller.uid);
        const auto res = buySkillNode(*player, career, branch, node);
        if (res == kSkillBought) backend.documents().set(careerPath(caller.uid), storedCareerJson(career));
        return Json{{"res", res}, {"skillPoints", skillPoints(*player, career)}};
    }
};

} // namespace

// Tree words are written as decimal text, while day and count stay numbers; storedCareerFrom has
// to change together with this form. All six words are written, zeros included.
Json storedCareerJson(const StoredCareer& career) {
    Json out{{"day", career.day}, {"count", career.count}, {"guids", career.guids}};
    for (std::size_t t = 0; t < 6; ++t)
        out[kTreeKeys[t]] = std::to_string(career.skillTrees[t]);
    return out;
}

// Missing fields take defaults, but a field of the wrong type throws, so a damaged record stops
// the call before anything can be written over it. The default day of -1 matches no day since the
// epoch, which makes the first roll start a fresh count.
StoredCareer storedCareerFrom(const Json& doc, const std::string& where) {
    StoredCareer career;
    career.day = backend::integerField(doc, "day", -1, where);
    career.count = backend::integerField(doc, "count", 0, where);
    if (const auto it = doc.find("guids"); it != doc.end()) {
        if (!it->is_array()) throw backend::DamagedRecord(where);
        for (const auto& g : *it) {
            if (!g.is_string()) throw backend::DamagedRecord(where);
            career.guids.push_back(g.get<std::string>());
        }
    }
    // A tree never bought is left out; one stored as anything but a word (null included, as for
    // the counters) is damage, named in the error.
    backend::PayloadReader trees(doc);
    for (std::size_t t = 0; t < 6; ++t) {
        // An empty result can mean an absent key or an unreadable value; the look into the
        // document below tells the two apart.
        const auto word = trees.maybeWord(kTreeKeys[t]);
        if (word)
            career.skillTrees[t] = *word;
        else if (doc.contains(kTreeKeys[t]))
            trees.refuse(kTreeKeys[t], "is not a word");
    }
    if (!trees.ok()) throw backend::DamagedRecord(where + ": " + trees.fault());
    return career;
}

// A uid without a career document reads as six zero words, the same as a career in which nothing
// was bought.
std::array<std::int64_t, 6> storedSkillWords(backend::Backend& backend, const std::string& uid) {
    const auto doc = backend.documents().get(careerPath(uid));
    return doc ? storedCareerFrom(*doc, careerPath(uid)).skillTrees : std::array<std::int64_t, 6>{};
}

// The handlers share ownership of the Career, which keeps it alive after this function returns. It
// refers to the backend without owning it, so the backend must outlive the handlers. Each call
// runs inside readingRecords because loading a record can throw DamagedRecord.
void registerCareerFunctions(backend::Backend& backend, FunctionOptions options) {
    auto f = std::make_shared<Career>(Career{backend, std::move(options)});
    backend.functions().add("canRefreshTasks", [f](const Json&, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->canRefresh(caller); });
    });
    backend.functions().add("claimTaskNew", [f](const Json& payload, const backend::CallerContext& caller) {
        return backend::readingRecords([&] { return f->claimTask(payload, caller); });
    });
    backend.functions().add("buyProPlayerSkillNode",
                            [f](const Json& payload, const backend::CallerContext& caller) {
                                return backend::readingRecords([&] { return f->buySkill(payload, caller); });
                            });
}

} // namespace zorv::proplayer::server
