#include "quizzes/votingserver.h"

#include "backend/backend.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "cloud/backendapp.h"
#include "cloud/backendapphelpers.h"
#include "cloud/embeddedtransport.h"
#include "quizzes/voting.h"
#include "squad/formation.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>

namespace zorv::quizzes::voting {

using backend::CallerContext;
using backend::CallResult;
using backend::Json;

std::int64_t systemClock() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

namespace {

std::vector<std::int64_t> ids(const std::vector<cards::CardPtr>& list) {
    std::vector<std::int64_t> out;
    out.reserve(list.size());
    for (const auto& c : list)
        out.push_back(c->id);
    return out;
}

// The team of a week, season or year: the eleven best-rated cards on offer, ties by catalogue order.
std::vector<std::int64_t> bestEleven(std::vector<cards::CardPtr> list) {
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->overall > b->overall; });
    list.resize(std::min<size_t>(11, list.size()));
    return ids(list);
}

// Goals of a fictional fixture, the same on every run.
std::int64_t goals(std::int64_t group, size_t index) {
    const std::uint64_t x = static_cast<std::uint64_t>(group) * 2654435761u + index * 40503u + 17;
    return static_cast<std::int64_t>((x >> 7) % 4);
}

std::vector<std::int64_t> fixtures(const std::vector<std::int64_t>& teams, size_t offset, size_t matches) {
    std::vector<std::int64_t> out;
    for (size_t i = 0; i < 2 * matches && !teams.empty(); ++i)
        out.push_back(teams[(offset + i) % teams.size()]);
    return out;
}

std::string collection(const char* kind, std::int64_t item) {
    return std::string(kind) + "/" + std::to_string(item) + "/votes";
}

std::optional<std::int64_t> integerField(const Json& payload, const char* key) {
    if (!payload.is_object()) return std::nullopt;
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

std::optional<std::vector<std::int64_t>> integersField(const Json& payload, const char* key) {
    if (!payload.is_object()) return std::nullopt;
    const auto it = payload.find(key);
    if (it == payload.end() || !it->is_array()) return std::nullopt;
    std::vector<std::int64_t> out;
    for (const Json& v : *it) {
        if (!v.is_number_integer()) return std::nullopt;
        out.push_back(v.get<std::int64_t>());
    }
    return out;
}

Json res(Result r) {
    return Json{{"res", static_cast<std::int64_t>(r)}};
}

struct Voting {
    backend::Backend& backend;
    Content content;
    Options options;
    Clock clock;

    const PredictorItem* squad(const Json& payload) const {
        const auto id = integerField(payload, "squadId");
        for (const auto& s : content.squads)
            if (id && s.id == *id) return &s;
        return nullptr;
    }
    const WhoWinItem* group(const Json& payload) const {
        const auto id = integerField(payload, "groupId");
        for (const auto& g : content.groups)
            if (id && g.id == *id) return &g;
        return nullptr;
    }

    std::optional<Json> refusal(const Json& payload) const {
        if (options.maintenance) return Json{{"maintenance", true}};
        const auto version = integerField(payload, "version");
        if (!version || *version < options.minimumVersion) return Json{{"wrongVersion", true}};
        return std::nullopt;
    }

    std::optional<Json> vote(const char* kind, std::int64_t item, const std::string& uid) {
        return backend.documents().get(collection(kind, item) + "/" + uid);
    }
    static std::string rewardPath(const std::string& uid, const std::string& item) {
        return "votingRewards/" + uid + "/items/" + item;
    }

    // ---- predictor ----
    std::optional<std::int64_t> hits(const PredictorItem& s, const Json& vote) const {
        const auto mine = integersField(vote, "cardIds");
        if (!mine) return std::nullopt;
        return predictorHits(*mine, s.answer);
    }

    Json predictorList(const Json& payload, const CallerContext& caller) {
        if (auto r = refusal(payload)) return *r;
        const auto now = clock();
        Json list = Json::array();
        for (const auto& s : content.squads) {
            const bool closed = now >= s.endTime;
            const auto mine = caller.uid.empty() ? std::nullopt : vote("predictorVotes", s.id, caller.uid);
            Json entry{{"id", std::to_string(s.id)}, {"name", s.name},           {"formation", s.formation},
                       {"endTime", s.endTime},       {"opened", closed ? 0 : 1}, {"date", s.endTime}};
            entry["cardIds"] = closed ? Json(s.answer) : Json(nullptr);
            entry["myCardIds"] = mine ? mine->value("cardIds", Json(nullptr)) : Json(nullptr);
            entry["score"] = closed && mine ? Json(*hits(s, *mine)) : Json(nullptr);
            list.push_back(std::move(entry));
        }
        return Json{{"time", now}, {"res", std::move(list)}};
    }

    Json predictorVote(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return res(kNotSignedIn);
        const PredictorItem* s = squad(payload);
        if (!s) return res(kUnknownItem);
        const auto now = clock();
        if (now >= s->endTime) return res(kClosed);
        const auto cardIds = integersField(payload, "cardIds");
        const auto playerIds = integersField(payload, "playerIds");
        const auto badge = integerField(payload, "badgeId");
        const auto name = payload.find("name");
        if (!cardIds || cardIds->size() != 11 || !playerIds || playerIds->size() != cardIds->size() ||
            !badge || name == payload.end() || !name->is_string())
            return res(kBadVote);
        std::set<std::int64_t> seen;
        for (const std::int64_t id : *cardIds) {
            if (id == 0) continue;
            if (!seen.insert(id).second || !std::binary_search(s->allowed.begin(), s->allowed.end(), id))
                return res(kBadVote);
        }
        backend::StoreTransaction unit(backend.store());
        const std::string path = collection("predictorVotes", s->id) + "/" + caller.uid;
        if (backend.documents().get(path)) return res(kAlreadyVoted);
        backend.documents().set(path, Json{{"cardIds", *cardIds},
                                           {"playerIds", *playerIds},
                                           {"name", name->get<std::string>().substr(0, 40)},
                                           {"badgeId", *badge},
                                           {"at", now}});
        return res(kAccepted);
    }

    template <typename Score>
    Json board(const char* kind, std::int64_t item, bool closed, const std::string& rewardItem, bool nested,
               const CallerContext& caller, Score score) {
        struct Row {
            std::string name;
            std::int64_t badge;
            std::int64_t score;
            std::int64_t at;
        };
        std::vector<Row> rows;
        std::optional<std::int64_t> mine;
        if (closed)
            for (const auto& doc : backend.documents().list(collection(kind, item))) {
                const auto points = score(doc.data);
                if (!points) continue;
                rows.push_back({doc.data.value("name", std::string()),
                                doc.data.value("badgeId", std::int64_t(0)), *points,
                                doc.data.value("at", std::int64_t(0))});
                if (doc.id == caller.uid) mine = *points;
            }
        // Best first; an equal score goes to the earlier vote.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.score != b.score ? a.score > b.score : a.at < b.at;
        });
        Json list = Json::array();
        for (size_t i = 0; i < rows.size() && i < 100; ++i)
            list.push_back(
                Json{{"name", rows[i].name}, {"badgeId", rows[i].badge}, {"score", rows[i].score}});
        const bool taken =
            !caller.uid.empty() && backend.documents().get(rewardPath(caller.uid, rewardItem)).has_value();
        Json out{{"score", mine ? Json(*mine) : Json(nullptr)}, {"taken", taken}};
        out["res"] = nested ? Json{{"leaderboard", std::move(list)}} : std::move(list);
        return out;
    }

    Json predictorBoard(const Json& payload, const CallerContext& caller) {
        const PredictorItem* s = squad(payload);
        if (!s) return res(kUnknownItem);
        return board("predictorVotes", s->id, clock() >= s->endTime, "p" + std::to_string(s->id), false,
                     caller, [&](const Json& v) { return hits(*s, v); });
    }

    template <typename Reward>
    Json reward(const char* kind, std::int64_t item, bool closed, const std::string& rewardItem,
                const CallerContext& caller, Reward packFor) {
        if (caller.uid.empty()) return res(kNotSignedIn);
        if (!closed) return res(kStillOpen);
        backend::StoreTransaction unit(backend.store());
        const auto mine = vote(kind, item, caller.uid);
        if (!mine) return res(kNotVoted);
        const auto pack = packFor(*mine);
        if (!pack) return res(kNoReward);
        const std::string path = rewardPath(caller.uid, rewardItem);
        if (backend.documents().get(path)) return res(kAlreadyTaken);
        backend.documents().set(path, Json{{"pack", *pack}, {"at", clock()}});
        return res(kAccepted);
    }

    Json predictorReward(const Json& payload, const CallerContext& caller) {
        const PredictorItem* s = squad(payload);
        if (!s) return res(kUnknownItem);
        return reward("predictorVotes", s->id, clock() >= s->endTime, "p" + std::to_string(s->id), caller,
                      [&](const Json& v) -> std::optional<std::string> {
                          const auto h = hits(*s, v);
                          const auto pack = h ? PredictorManager::rewardFor(*h) : std::nullopt;
                          return pack ? std::optional<std::string>(pack->toStdString()) : std::nullopt;
                      });
    }

    // ---- who wins ----
    std::optional<std::int64_t> points(const WhoWinItem& g, const Json& vote) const {
        const auto mine = integersField(vote, "scores");
        if (!mine) return std::nullopt;
        return whoWinScore(*mine, g.realScores);
    }

    Json whoWinList(const Json& payload, const CallerContext& caller) {
        if (auto r = refusal(payload)) return *r;
        const auto now = clock();
        Json list = Json::array();
        for (const auto& g : content.groups) {
            const bool closed = now >= g.endTime;
            const auto mine = caller.uid.empty() ? std::nullopt : vote("whoWinVotes", g.id, caller.uid);
            Json entry{{"id", std::to_string(g.id)},
                       {"test", g.test ? 1 : 0},
                       {"name", g.name},
                       {"matches", g.matches},
                       {"endTime", g.endTime},
                       {"date", g.endTime},
                       {"opened", closed ? 0 : 1},
                       {"nationalMatches", g.nationalMatches ? 1 : 0}};
            entry["realScores"] = closed ? Json(g.realScores) : Json(nullptr);
            entry["myScores"] = mine ? mine->value("scores", Json(nullptr)) : Json(nullptr);
            entry["score"] = closed && mine ? Json(*points(g, *mine)) : Json(nullptr);
            list.push_back(std::move(entry));
        }
        return Json{{"time", now}, {"res", std::move(list)}};
    }

    Json whoWinVote(const Json& payload, const CallerContext& caller) {
        if (caller.uid.empty()) return res(kNotSignedIn);
        const WhoWinItem* g = group(payload);
        if (!g) return res(kUnknownItem);
        const auto now = clock();
        if (now >= g->endTime) return res(kClosed);
        const auto scores = integersField(payload, "scores");
        const auto badge = integerField(payload, "badgeId");
        const auto name = payload.find("name");
        if (!scores || scores->size() != g->matches.size() / 2 * 2 || !badge || name == payload.end() ||
            !name->is_string() ||
            std::any_of(scores->begin(), scores->end(), [](std::int64_t v) { return v < 0 || v > 99; }))
            return res(kBadVote);
        backend::StoreTransaction unit(backend.store());
        const std::string path = collection("whoWinVotes", g->id) + "/" + caller.uid;
        if (backend.documents().get(path)) return res(kAlreadyVoted);
        backend.documents().set(path, Json{{"scores", *scores},
                                           {"name", name->get<std::string>().substr(0, 40)},
                                           {"badgeId", *badge},
                                           {"at", now}});
        return res(kAccepted);
    }

    Json whoWinBoard(const Json& payload, const CallerContext& caller) {
        const WhoWinItem* g = group(payload);
        if (!g) return res(kUnknownItem);
        return board("whoWinVotes", g->id, clock() >= g->endTime, "w" + std::to_string(g->id), true, caller,
                     [&](const Json& v) { return points(*g, v); });
    }

    Json whoWinReward(const Json& payload, const CallerContext& caller) {
        const WhoWinItem* g = group(payload);
        if (!g) return res(kUnknownItem);
        const auto matchCount = static_cast<std::int64_t>(g->matches.size() / 2);
        return reward("whoWinVotes", g->id, clock() >= g->endTime, "w" + std::to_string(g->id), caller,
                      [&](const Json& v) -> std::optional<std::string> {
                          const auto p = points(*g, v);
                          const auto pack = p ? WhoWinRewardManager::rewardFor(*p, matchCount) : std::nullopt;
                          return pack ? std::optional<std::string>(pack->toStdString()) : std::nullopt;
                      });
    }
};

} // namespace

Content buildContent(const cards::CardDao& cards, const squad::FormationDao& formations,
                     const std::vector<std::int64_t>& clubIds, const std::vector<std::int64_t>& nationIds,
                     std::int64_t start, std::int64_t openSeconds) {
    const auto formation = [&](const char* wanted) {
        const QString name = QString::fromLatin1(wanted);
        return (formations.find(name) ? name : formations.formationCodes().value(0)).toStdString();
    };
    const std::int64_t open = start + openSeconds;
    const std::int64_t closedAt = start - 1;
    Content c;
    const auto squad = [&](std::int64_t id, const char* name, const char* shape, std::int64_t end) {
        PredictorItem s{id, name, formation(shape), end, {}, {}};
        const PredictorSquad probe{.name = QString::fromUtf8(name)};
        const auto offered = cardsToChoose(cards, probe.squadType(), probe.leagueId());
        s.answer = bestEleven(offered);
        s.allowed = ids(offered);
        std::sort(s.allowed.begin(), s.allowed.end());
        c.squads.push_back(std::move(s));
    };
    squad(101, "TOTY 2026", "4-3-3", open);
    squad(102, "TOTW 18", "4-4-2", open);
    squad(103, "TOTS LaLiga", "4-3-3", open);
    squad(104, "TOTW 17", "4-4-2", closedAt);
    const auto group = [&](std::int64_t id, const char* name, bool national, size_t offset, size_t matches,
                           std::int64_t end, bool test = false) {
        WhoWinItem g{id,  name, fixtures(national ? nationIds : clubIds, offset, matches), national, test,
                     end, {}};
        for (size_t i = 0; i < g.matches.size(); ++i)
            g.realScores.push_back(goals(id, i));
        c.groups.push_back(std::move(g));
    };
    group(201, "Matchday 18", false, 0, 8, open);
    group(202, "Nations week", true, 0, 3, open);
    group(203, "Matchday 17", false, 16, 5, closedAt);
    group(299, "Test group", false, 26, 2, open, true);
    return c;
}

void registerFunctions(backend::Backend& backend, Content content, const Options& options, Clock clock) {
    auto v = std::make_shared<Voting>(Voting{backend, std::move(content), options, std::move(clock)});
    auto& f = backend.functions();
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

void registerFunctions(backend::Backend& backend, const Options& options, const Catalogue& catalogue,
                       Clock clock) {
    // The start of the schedule is the backend's, so every host and every restart agree on it.
    const std::string schedule = "votingContent/schedule";
    auto stored = backend.documents().get(schedule);
    if (!stored) {
        backend.documents().set(schedule, Json{{"start", clock()}});
        stored = backend.documents().get(schedule);
    }
    const auto start = stored ? stored->value("start", clock()) : clock();
    const auto openSeconds = options.openSeconds;
    // Fixtures between the first division's clubs and between the nations of its best players.
    std::vector<std::int64_t> clubs;
    std::vector<std::int64_t> nations;
    for (const auto& card : catalogue.cards.latestRegularCards()) {
        if (card->leagueId == 1 && std::find(clubs.begin(), clubs.end(), card->clubId) == clubs.end())
            clubs.push_back(card->clubId);
        if (nations.size() < 12 && catalogue.nations.findById(card->nationId) &&
            std::find(nations.begin(), nations.end(), card->nationId) == nations.end())
            nations.push_back(card->nationId);
    }
    registerFunctions(backend,
                      buildContent(catalogue.cards, catalogue.formations, clubs, nations, start, openSeconds),
                      options, std::move(clock));
}

void registerFunctions(backend::Backend& backend, const Options& options, Clock clock) {
    static const cards::ShippedCatalogue shipped = cards::ShippedCatalogue::load();
    static const std::unique_ptr<squad::FormationDao> formations = squad::FormationDao::loadShipped();
    registerFunctions(backend, options, {*shipped.cardDao, *shipped.nationDao, *formations},
                      std::move(clock));
}

Options optionsFrom(const Json& modes) {
    Options o;
    const auto it = modes.is_object() ? modes.find("voting") : modes.end();
    if (!modes.is_object() || it == modes.end() || !it->is_object()) return o;
    o.openSeconds = it->value("openSeconds", o.openSeconds);
    o.minimumVersion = it->value("minimumVersion", o.minimumVersion);
    o.maintenance = it->value("maintenance", o.maintenance);
    return o;
}

bool registerEmbeddedFunctions(const Catalogue& catalogue) {
    auto* embedded = cloud::BackendApp::embeddedTransport();
    if (!embedded) return false;
    cloud::FirestoreThirdAppHelper::shared(); // configures the app on first use
    const auto* app = cloud::BackendApp::app(cloud::FirestoreThirdAppHelper::appName);
    if (!app) return false;
    registerFunctions(embedded->backendFor(app->options().projectId), Options{}, catalogue);
    return true;
}

} // namespace zorv::quizzes::voting
