/*
 * Keeps one stored record per player and camp group and moves it from start through repeated
 * claims. The record's lvl is the zero-based index of the level in training, so it also equals the
 * number of levels finished, and since is when that level began. Requests pass their checks in a
 * fixed order and answer with the first refusal. The three registered functions share one Camp,
 * and level lengths come from its table, so a client sends no times.
 */
#include "evolutions/campfunctions.h"

#include "backend/backend.h"
#include "backend/payloadreader.h"
#include "backend/storedrecords.h"

#include <chrono>
#include <memory>

namespace zorv::evolutions::campserver {
using namespace zorv::backend;

namespace {

// Holds the backend by reference, so the backend has to outlive the registered functions that use
// this object.
struct Camp {
    Backend& backend;
    LevelMinutes table;
    Clock clock;

    static std::string collection(const std::string& uid) { return "evoCamp/" + uid + "/groups"; }
    static std::string document(const std::string& uid, std::int64_t group) {
        return collection(uid) + "/" + std::to_string(group);
    }
    static Json answer(Result res) { return Json{{"res", static_cast<std::int64_t>(res)}}; }

    Json list(const CallerContext& caller) {
        if (caller.uid.empty()) return answer(kNotSignedIn);
        Json groups = Json::array();
        const auto now = clock();
        for (const auto& doc : backend.documents().list(collection(caller.uid))) {
            const auto lvl = integerField(doc.data, "lvl", 0, doc.path);
            // The current time is passed as the fallback for since, which makes the elapsed time 0
            // rather than the whole epoch.
            const auto since = integerField(doc.data, "since", now, doc.path);
            groups.push_back(Json{{"groupId", integerField(doc.data, "groupId", 0, doc.path)},
                                  {"lvl", lvl},
                                  {"seconds", std::max<std::int64_t>(0, now - since)}});
        }
        auto out = answer(kAccepted);
        out["groups"] = std::move(groups);
        return out;
    }

    Json start(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto group = in.maybeInteger("groupId");
        if (caller.uid.empty()) return answer(kNotSignedIn);
        if (!group || !table.count(*group)) return answer(kUnknownGroup);
        const auto path = document(caller.uid, *group);
        // An existing record refuses the start; writing over it would reset lvl to 0 and lose
        // finished levels.
        if (backend.documents().get(path)) return answer(kAlreadyStarted);
        backend.documents().set(path, Json{{"groupId", *group}, {"lvl", 0}, {"since", clock()}});
        return answer(kAccepted);
    }

    Json claim(const Json& payload, const CallerContext& caller) {
        backend::PayloadReader in(payload);
        const auto group = in.maybeInteger("groupId");
        // Anything but true claims at the trained level.
        const bool speedUp = in.flagOr("withSpeedUp", false);
        if (caller.uid.empty()) return answer(kNotSignedIn);
        if (!group || !table.count(*group)) return answer(kUnknownGroup);
        const auto path = document(caller.uid, *group);
        const auto stored = backend.documents().get(path);
        if (!stored) return answer(kNotStarted);
        const auto& minutes = table.at(*group);
        const auto lvl = integerField(*stored, "lvl", 0, path);
        // With three levels, lvl 3 means all are done; this check also keeps the index below in
        // range.
        if (lvl < 0 || lvl >= static_cast<std::int64_t>(minutes.size())) return answer(kAllLevelsDone);
        const auto now = clock();
        // A clock that stepped back gives 0 seconds trained, not a negative time.
        const auto trained = std::max<std::int64_t>(0, now - integerField(*stored, "since", now, path));
        // The table holds minutes, the clock seconds: 2880 minutes become 172800, and a speed-up
        // credits 86400 of them.
        const auto needed = minutes[static_cast<size_t>(lvl)] * 60;
        // The speed-up counts as half the level's time trained.
        const auto credited = trained + (speedUp ? needed / 2 : 0);
        if (credited < needed) return answer(kNotTrainedYet);
        // The next level starts at the claim, so time trained beyond the needed amount is not
        // carried over.
        backend.documents().set(path, Json{{"groupId", *group}, {"lvl", lvl + 1}, {"since", now}});
        return answer(kAccepted);
    }
};

} // namespace

std::int64_t systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void registerFunctions(Backend& backend, LevelMinutes table, Clock clock) {
    // Each lambda below copies this pointer, which keeps the table and clock alive after this
    // function returns.
    auto camp = std::make_shared<Camp>(Camp{backend, std::move(table), std::move(clock)});
    backend.functions().add("evoCampGetList", [camp](const Json&, const CallerContext& caller) {
        return readingRecords([&] { return camp->list(caller); });
    });
    backend.functions().add("evoCampStart", [camp](const Json& payload, const CallerContext& caller) {
        return readingRecords([&] { return camp->start(payload, caller); });
    });
    backend.functions().add("evoCampClaimLevel", [camp](const Json& payload, const CallerContext& caller) {
        return readingRecords([&] { return camp->claim(payload, caller); });
    });
}

} // namespace zorv::evolutions::campserver
