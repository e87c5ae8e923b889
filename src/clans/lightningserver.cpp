/*
 * Answers the app's two questions about lightning rounds, the solo one and the clan's, from the
 * server's configuration. The options are read leniently into plain lists, then checked against
 * the pack catalogue once, when the two schedules are built at registration. After that a request
 * only looks up the round running at the clock's present second. Both handlers share one state,
 * which they read but do not change. A refusal or the lack of a round is still a successful call,
 * whose fields tell the outcome.
 */
#include "clans/lightningserver.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/optionreader.h"
#include "backend/payloadreader.h"
#include "packs/packdao.h"

#include <QDateTime>
#include <QLoggingCategory>

#include <memory>
#include <optional>
#include <set>

namespace zorv::clans::lightning {

namespace {
Q_LOGGING_CATEGORY(lcServer, "zorv.clans.lightning.server", QtWarningMsg)

using backend::Json;

constexpr std::int64_t kDay = 24 * 3600;

std::int64_t systemClock() {
    return QDateTime::currentSecsSinceEpoch();
}

// Skips what it cannot read, so one bad entry does not cost the whole list. The types are strict:
// a count of 2 is read, 2.0 or "2" is skipped. Ranges and codes are left to checkedPacks.
std::vector<RoundPack> packsFrom(const Json& list) {
    std::vector<RoundPack> out;
    if (!list.is_array()) return out;
    for (const Json& entry : list) {
        if (!entry.is_object()) continue;
        const auto pack = entry.find("pack");
        const auto count = entry.find("count");
        if (pack == entry.end() || !pack->is_string() || count == entry.end() || !count->is_number_integer())
            continue;
        out.push_back({pack->get<std::string>(), count->get<std::int64_t>()});
    }
    return out;
}

// An entry needs a string id, while a missing or mistyped time stays 0. With both times missing
// the round runs from 0 to 0, which checkedRounds drops as empty; a missing start alone means open
// since 1970.
std::vector<Round> roundsFrom(const Json& list) {
    std::vector<Round> out;
    if (!list.is_array()) return out;
    for (const Json& entry : list) {
        if (!entry.is_object()) continue;
        Round r;
        const auto id = entry.find("roundId");
        if (id == entry.end() || !id->is_string()) continue;
        r.id = id->get<std::string>();
        for (const auto& [key, field] : {std::pair{"start", &r.start}, std::pair{"end", &r.end}}) {
            const auto it = entry.find(key);
            if (it != entry.end() && it->is_number_integer()) *field = it->get<std::int64_t>();
        }
        r.packs = packsFrom(entry.value("packs", Json::array()));
        out.push_back(std::move(r));
    }
    return out;
}

// `where` only labels the log line. The order is kept, and a code listed twice stays listed twice.
std::vector<RoundPack> checkedPacks(const std::vector<RoundPack>& packs, const packs::PackDao& catalogue,
                                    const std::string& where) {
    std::vector<RoundPack> out;
    for (const RoundPack& p : packs) {
        if (p.count < 1 || !catalogue.getPack(QString::fromStdString(p.pack))) {
            qCWarning(lcServer).noquote() << "lightning round" << QString::fromStdString(where)
                                          << "drops the pack" << QString::fromStdString(p.pack);
            continue;
        }
        out.push_back(p);
    }
    return out;
}

Json packsJson(const std::vector<RoundPack>& packs) {
    Json list = Json::array();
    for (const RoundPack& p : packs)
        list.push_back(Json{{"pack", p.pack}, {"count", p.count}});
    return list;
}

} // namespace

// An absent key leaves its option alone. An empty "dailyPacks" list does replace the default
// packs, so the daily rounds then offer nothing.
void readOptions(backend::OptionReader& reader, ServerOptions& options) {
    reader.versionNumber("minVersion", options.minVersion);
    if (const Json* v = reader.value("dailyRounds"); v && v->is_boolean())
        options.dailyRounds = v->get<bool>();
    if (const Json* v = reader.value("dailyPacks"); v && v->is_array()) options.dailyPacks = packsFrom(*v);
    if (const Json* v = reader.value("solo")) options.soloRounds = roundsFrom(*v);
    if (const Json* v = reader.value("clan")) options.clanRounds = roundsFrom(*v);
}

// The first round of a repeated id is kept. A round whose packs were all dropped stays with an
// empty list, and so still takes its place in the schedule.
std::vector<Round> checkedRounds(const std::vector<Round>& rounds, const packs::PackDao& catalogue) {
    std::vector<Round> out;
    std::set<std::string> ids;
    for (const Round& r : rounds) {
        // A round id names the device's counters: one id for two rounds would carry the
        // openings of the first into the second.
        if (!backend::isValidId(r.id) || !ids.insert(r.id).second || r.end <= r.start) {
            qCWarning(lcServer).noquote() << "lightning round dropped:" << QString::fromStdString(r.id);
            continue;
        }
        Round kept = r;
        kept.packs = checkedPacks(r.packs, catalogue, r.id);
        out.push_back(std::move(kept));
    }
    return out;
}

// Daily rounds depend on the list as configured, not as checked: when rounds were listed but all
// dropped, no daily ones replace them. The log label is built from m_kind because `kind` has been
// moved from by then; m_kind is declared first and so is initialised first.
RoundSchedule::RoundSchedule(std::string kind, std::vector<Round> rounds, bool daily,
                             std::vector<RoundPack> dailyPacks, const packs::PackDao& catalogue)
    : m_kind(std::move(kind))
    , m_rounds(checkedRounds(rounds, catalogue))
    , m_daily(daily && rounds.empty())
    , m_dailyPacks(checkedPacks(dailyPacks, catalogue, m_kind + "-daily")) {}

// Where listed rounds overlap, the first in the list wins. The end is excluded, so `remaining` is
// at least 1: a round from 100 to 200 has 1 second left at 199 and is over at 200.
std::optional<RunningRound> RoundSchedule::at(std::int64_t now) const {
    for (const Round& r : m_rounds)
        if (r.start <= now && now < r.end) return RunningRound{r.id, r.end - now, r.packs};
    if (!m_daily) return std::nullopt;
    // Integer division rounds toward zero, so times before 1970 are shifted to round down: -1
    // gives day -1 with 1 second left. At 100000 the solo id is "solo-day-1" and 172800 - 100000 =
    // 72800 seconds remain.
    const std::int64_t day = now >= 0 ? now / kDay : (now - kDay + 1) / kDay;
    return RunningRound{m_kind + "-day-" + std::to_string(day), (day + 1) * kDay - now, m_dailyPacks};
}

// The catalogue is used only while the schedules are built here, and the handlers keep checked
// copies. Changed options take effect only through a new registration.
void registerFunctions(backend::Backend& backend, const ServerOptions& options,
                       const packs::PackDao& catalogue, Clock clock) {
    if (!clock) clock = systemClock;
    struct State {
        RoundSchedule solo;
        RoundSchedule clan;
        std::int64_t minVersion;
        MembershipCheck isMember;
        Clock clock;
    };
    auto s = std::make_shared<State>(
        State{RoundSchedule("solo", options.soloRounds, options.dailyRounds, options.dailyPacks, catalogue),
              RoundSchedule("clan", options.clanRounds, options.dailyRounds, options.dailyPacks, catalogue),
              options.minVersion, options.isMember, std::move(clock)});

    // Anyone may ask; the answer names no player.
    backend.functions().add("checkLightingRound", [s](const Json& payload, const backend::CallerContext&) {
        // An app that sends no version (or no number) is as old as any.
        backend::PayloadReader in(payload);
        // With the default minVersion of 0 a caller without a version still passes.
        const std::int64_t version = in.integerOr("version", 0);
        Json res{{"hasNeverVersion", version < s->minVersion}, {"inLightingRound", false}};
        if (version >= s->minVersion) {
            // A running round without packs is told as no round, since it offers nothing to open.
            if (const auto round = s->solo.at(s->clock()); round && !round->packs.empty()) {
                res["inLightingRound"] = true;
                res["roundId"] = round->id;
                res["remaining"] = round->remaining;
                res["packs"] = packsJson(round->packs);
            }
        }
        return backend::CallResult::success(Json{{"res", res}});
    });

    backend.functions().add(
        "checkClanLightingRound", [s](const Json& payload, const backend::CallerContext& caller) {
            backend::PayloadReader in(payload);
            const auto clanId = in.id("clanId");
            // Asked before membership, so isMember is not called with an empty uid.
            if (caller.uid.empty()) return backend::CallResult::success(Json{{"res", kClanRoundNotSignedIn}});
            // ok() is asked after id(), the read it reports on. An unreadable clan id, a host
            // without a membership check and a caller from outside the clan all get the same code.
            if (!in.ok() || !s->isMember || !s->isMember(caller.uid, clanId))
                return backend::CallResult::success(Json{{"res", kClanRoundNotMember}});
            // A member asking between rounds gets code 0 with an empty id, 0 seconds and no packs,
            // so the answer has the same shape either way. Unlike in the solo answer, a running
            // round without packs is still named.
            Json packs{{"roundId", ""}, {"remaining", 0}, {"packs", Json::array()}};
            if (const auto round = s->clan.at(s->clock())) {
                packs["roundId"] = round->id;
                packs["remaining"] = round->remaining;
                packs["packs"] = packsJson(round->packs);
            }
            return backend::CallResult::success(Json{{"res", kClanRoundAnswered}, {"packs", packs}});
        });
}

} // namespace zorv::clans::lightning
