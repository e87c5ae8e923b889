/*
 * Pairs two waiting players, deals both the same draft line and turns the squads they send into a
 * result, ratings and form. A search either waits in the queue or takes the oldest waiting player,
 * which writes a match, its open record and one response per player. startMatch fills in a seat,
 * sendSquad scores a squad, and the second squad leads to finish. A match that runs out of time
 * gets there through decideIfOver instead, from sweep or from a late sendSquad. The calls share
 * their state through the backend's documents; the object itself keeps the catalogue and two queue
 * fronts.
 */
#include "draftmaster/rankedserver.h"
#include "draftmaster/draftmasterlog.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "backend/queuefront.h"
#include "base/logging.h"
#include "cards/carddao.h"
#include "draft/draftsummary.h"
#include "draftmaster/draftmastermatch.h"
#include "match/simulationhelper.h"
#include "squad/formation.h"
#include "squad/managers.h"
#include "squad/squadbuilder.h"

#include <QDebug>
#include <QRandomGenerator>
#include <QUrl>

#include <chrono>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace zorv::draftmaster {

using backend::HttpRequest;
using backend::HttpResponse;
using nlohmann::json;

namespace {

// The parents without a slash name the collections a walk reads, the forms with one begin a
// document's path. kQueue and kOpen are built from them, so the parents must stay defined first.
const std::string kQueueParent = "DmQueue";
const std::string kQueue = kQueueParent + "/";
const std::string kPlayers = "DmPlayers/";
const std::string kOpenParent = "DmOpen";
const std::string kOpen = kOpenParent + "/";
// How many waiting players or open matches one read of their collection takes.
constexpr std::size_t kQueuePage = 8;
constexpr std::size_t kOpenPage = 50;
const std::string kResp = "Resp/";
const std::string kMatch = "Match/";

// Status 200 also carries the answers that turn a player away for maintenance or an old version.
HttpResponse answer(const json& body) {
    return HttpResponse{200, body.dump()};
}
HttpResponse refuse(int status, const std::string& why) {
    return HttpResponse{status, json{{"error", why}}.dump()};
}

// Wall time and not a steady clock: the stamps are stored in documents and compared later, perhaps
// by another process, where a steady clock's count means nothing.
std::int64_t systemMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The body as an object, or the refusal to answer.
std::optional<json> bodyOf(const HttpRequest& request, HttpResponse& refusal) {
    // Comes before the parsing, and gives the handlers a uid that is not empty, which their seat
    // checks rely on.
    if (request.uid.empty()) {
        refusal = refuse(401, "sign in first");
        return std::nullopt;
    }
    auto body = backend::parseBounded(request.body);
    if (!body || !body->is_object()) {
        refusal = refuse(400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// The caller is the signed-in user; a body that names someone else is refused.
bool namesCaller(backend::PayloadReader& in, const HttpRequest& request) {
    // A body without a uid passes, as the sign-in already says who calls.
    const auto uid = in.maybeText("uid");
    return !uid || *uid == request.uid;
}

// seatKey("uid", 2) gives "uid2". The seat's range is not checked here.
std::string seatKey(const char* field, std::int64_t seat) {
    return field + std::to_string(seat);
}

} // namespace

// An empty callable is replaced by a default: the shipped catalogue, the system clock, Qt's global
// generator. The backend is kept by reference and has to outlive the server.
RankedServer::RankedServer(backend::Backend& backend, CatalogueSource catalogue,
                           RankedServerSettings settings, Clock clock, RandomBelow random)
    : m_backend(backend)
    , m_catalogueSource(catalogue ? std::move(catalogue) : CatalogueSource(&RankedCatalogue::loadShipped))
    , m_settings(settings)
    , m_clock(clock ? std::move(clock) : Clock(&systemMs))
    , m_random(random ? std::move(random) : RandomBelow([](std::int64_t bound) {
        // Gives 0 up to bound - 1. A replacement has to keep that range, since the result picks a
        // draft line.
        return static_cast<std::int64_t>(QRandomGenerator::global()->bounded(static_cast<quint64>(bound)));
    }))
    , m_queueFront(std::make_unique<backend::QueueFront>())
    , m_openFront(std::make_unique<backend::QueueFront>()) {}

// Defined here because the header only declares QueueFront, and unique_ptr needs the whole type to
// delete it.
RankedServer::~RankedServer() = default;

// Loads on first use and keeps the result, so pairing and scoring work from the same lines,
// formations and cards.
std::shared_ptr<const RankedCatalogue> RankedServer::catalogue() {
    if (!m_catalogue) m_catalogue = m_catalogueSource();
    return m_catalogue;
}

// Draws from the global generator and not from m_random, so a fixed RandomBelow pins the line but
// not the match id.
std::string RankedServer::newId() const {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::string id;
    // Twenty picks from 62 characters give about 7e35 ids, which is what stands against a clash,
    // as no lookup is made. The array's size counts its closing zero, hence the minus one.
    for (int i = 0; i < 20; ++i)
        id += alphabet[QRandomGenerator::global()->bounded(static_cast<int>(sizeof(alphabet) - 1))];
    return id;
}

// A player without a record reads as 1500 and form 0. Nothing is written here; finish stores the
// record with the first result.
RankedServer::Player RankedServer::player(const std::string& uid) {
    Player p;
    if (const auto doc = m_backend.documents().get(kPlayers + uid)) {
        p.eloRating = doc->value("eloRating", kStartRating);
        p.form = doc->value("form", std::int64_t(0));
    }
    return p;
}

// Elo worked from seat 1's side. Two players at 1500 expect 0.5 each, so a win moves 32 * 0.5 =
// 16: 1516 and 1484. A 1500 that beats a 1900 was expected to score 1/11 and gains 29.09, rounded
// to 29: 1529 and 1871.
std::pair<std::int64_t, std::int64_t> RankedServer::eloAfter(std::int64_t rating1, std::int64_t rating2,
                                                             int points1) {
    const double expected1 = 1.0 / (1.0 + std::pow(10.0, static_cast<double>(rating2 - rating1) / 400.0));
    // Whatever is neither 3 nor 2 counts as a loss.
    const double score1 = points1 == 3 ? 1.0 : points1 == 2 ? 0.5 : 0.0;
    const auto change = static_cast<std::int64_t>(std::lround(kEloFactor * (score1 - expected1)));
    // What one side gains the other loses, so the ratings neither drift up nor down.
    return {rating1 + change, rating2 - change};
}

// Holds the ids against the offer before a squad is built from them. Callers must test refusal and
// not the score, as a refused squad also carries an overall of 0.
RankedServer::Scored RankedServer::scoreSquad(const RankedCatalogue& catalogue,
                                              const draft::OneDraftDrawer& offer, const QString& formation,
                                              const std::vector<std::int64_t>& squad,
                                              std::int64_t managerId) {
    if (squad.size() != static_cast<size_t>(kSquadSlots)) return {0, "a squad holds 23 ids"};
    if (!catalogue.formations->find(formation)) return {0, "unknown formation"};
    // Every card comes from one slot's five options, each slot's options fill at most one place
    // (the pitch swaps cards between places, so the place need not be the slot's own).
    std::unordered_set<size_t> groupsUsed;
    for (const auto id : squad) {
        // 0 is an empty place: it uses up no slot, so a part-filled squad can still be scored.
        if (id == 0) continue;
        std::optional<size_t> group;
        // The break leaves just the inner loop; the !group test ends the outer one. A card listed
        // twice needs two slots that offer it.
        for (size_t s = 0; s < offer.cards.size() && !group; ++s)
            for (const auto option : offer.cards[s])
                if (option == id && !groupsUsed.count(s)) {
                    group = s;
                    break;
                }
        if (!group) return {0, "card " + std::to_string(id) + " is not on offer"};
        groupsUsed.insert(*group);
    }
    // 0 means no manager and passes without a look at the offer.
    if (managerId != 0 &&
        std::find(offer.managers.begin(), offer.managers.end(), managerId) == offer.managers.end())
        return {0, "manager " + std::to_string(managerId) + " is not on offer"};
    const auto built = match::SimulationHelper::makeDraftSquadBuilder(
        formation, squad, managerId, *catalogue.formations, *catalogue.cards);
    return {draft::draftScore(*built), {}};
}

// Pairs the caller with the oldest waiting player or leaves him waiting. Both ends give the same
// answer: the match itself reaches each player as the Resp document under the response key he
// sent.
HttpResponse RankedServer::addToQueue(const HttpRequest& request) {
    HttpResponse refusal;
    const auto body = bodyOf(request, refusal);
    if (!body) return refusal;
    backend::PayloadReader in(*body);
    const bool caller = namesCaller(in, request);
    const auto key = in.id("responseKey");
    // Taken before the version is read, so a faulty version does not pass for a missing key.
    const bool keyed = in.ok();
    // An app that sends no version (or no number) is as old as any.
    const auto version = in.integerOr("version", 0);

    if (!caller) return refuse(403, "the body names another player");
    if (!keyed) return refuse(400, "no response key");
    if (m_settings.maintenance) return answer({{"maintenance", 1}, {"okVersion", 1}});
    if (version < m_settings.lowestVersion) return answer({{"maintenance", 0}, {"okVersion", 0}});

    // The reads and writes below belong together: a match without its open record would not be
    // timed out, and two calls that saw the same waiting player would both pair with him.
    backend::StoreTransaction unit(m_backend.store());
    // One pairing at a time on every server and request thread.
    m_backend.store().lockKey("ranked:queue");
    auto& docs = m_backend.documents();
    const auto now = m_clock();
    // A page at a time, oldest first, from the queue's front: the first player still waiting is
    // the partner, nearly always on the first page, and a long queue (or the trace of the entries
    // gone before it) is not read whole for him.
    std::optional<backend::StoredDocument> partner;
    // Gathered during the walk and removed after it, so the collection does not change under the
    // pages being read.
    std::vector<std::string> expired;
    m_queueFront->walk(docs, kQueueParent, kQueuePage, [&](const backend::StoredDocument& entry) {
        // The caller's own entry from an earlier search is passed over, or he would be paired with
        // himself.
        if (entry.id == request.uid) return true;
        // A record without a time counts from 0 and so is long expired on the epoch clock. With
        // the default of 600 seconds an entry goes once it is more than 600000 ms old; at exactly
        // 600000 it still pairs.
        const auto since = entry.data.is_object() ? entry.data.value("since", std::int64_t(0)) : 0;
        if (now - since > m_settings.queueEntrySeconds * 1000) {
            expired.push_back(kQueue + entry.id);
            return true;
        }
        partner = entry;
        return false;
    });
    for (const auto& path : expired)
        docs.remove(path);
    if (!partner) {
        // The entry is named by the uid, so a player holds at most one: a new search overwrites
        // the key and time of the former.
        docs.set(kQueue + request.uid, json{{"responseKey", key}, {"version", version}, {"since", now}});
        return answer({{"maintenance", 0}, {"okVersion", 1}});
    }
    docs.remove(kQueue + partner->id);
    // The one who waited takes seat 1, the caller seat 2; the numbered fields and the num of both
    // responses follow this.
    const std::string uid1 = partner->id;
    const std::string uid2 = request.uid;
    const auto p1 = player(uid1);
    const auto p2 = player(uid2);
    const auto cat = catalogue();
    // The max keeps the bound at 1 or more. With 40 lines the seed is 0 to 39. The formation is
    // derived from it, so the two must be stored as a pair.
    const auto seed = m_random(std::max<std::int64_t>(1, cat->lines.size()));
    const QString formation = draft::DraftLines::formationForLine(static_cast<int>(seed), *cat->formations);
    const std::string matchId = newId();
    // The ratings are copied into the match because finish works from these copies.
    docs.set(kMatch + matchId, json{{"startTime", now},
                                    {"formation", formation.toStdString()},
                                    {"seed", seed},
                                    {"uid1", uid1},
                                    {"uid2", uid2},
                                    {"eloRating1", p1.eloRating},
                                    {"eloRating2", p2.eloRating},
                                    {"form1", p1.form},
                                    {"form2", p2.form},
                                    {"finished", false},
                                    {"players", json::array({uid1, uid2})}});
    // Carries the same stamp as startTime. sweep walks these small records and decideIfOver
    // measures from them, so neither has to read through the matches.
    docs.set(kOpen + matchId, json{{"since", now}});
    // num is the reader's own seat, uid the other player, and players holds the reader alone: the
    // one who waited gets 1, uid2 and uid1.
    docs.set(kResp + partner->data.value("responseKey", std::string()),
             json{{"matchId", matchId}, {"num", 1}, {"uid", uid2}, {"players", json::array({uid1})}});
    docs.set(kResp + key,
             json{{"matchId", matchId}, {"num", 2}, {"uid", uid1}, {"players", json::array({uid2})}});
    return answer({{"maintenance", 0}, {"okVersion", 1}});
}

HttpResponse RankedServer::cancelAddToQueue(const HttpRequest& request) {
    HttpResponse refusal;
    const auto body = bodyOf(request, refusal);
    if (!body) return refusal;
    backend::PayloadReader in(*body);
    const bool caller = namesCaller(in, request);
    // Only the search it names: a newer search of the same player stays queued.
    const auto key = in.textOr("responseKey", "");
    if (!caller) return refuse(403, "the body names another player");
    backend::StoreTransaction unit(m_backend.store());
    const auto entry = m_backend.documents().get(kQueue + request.uid);
    // A key that names no queued search removes nothing, and a match already made is not undone.
    // The answer is ok either way, so a cancel can be repeated.
    if (in.ok() && entry && entry->value("responseKey", std::string()) == key)
        m_backend.documents().remove(kQueue + request.uid);
    return answer({{"ok", 1}});
}

HttpResponse RankedServer::getPlayerForm(const HttpRequest& request) {
    // This call reads no body, so the sign-in check of bodyOf is made here.
    if (request.uid.empty()) return refuse(401, "sign in first");
    // Has to equal the prefix the route is registered with, since substr throws on a path shorter
    // than it.
    const std::string prefix = kApiPath + "formresponse/";
    // Decoded before the checks, because the uid is compared with the plain one from the sign-in.
    const auto uid = QUrl::fromPercentEncoding(QByteArray::fromStdString(request.path.substr(prefix.size())))
                         .toStdString();
    if (!backend::isValidId(uid)) return refuse(400, "not a user id");
    if (uid != request.uid) return refuse(403, "the path names another player");
    const auto p = player(uid);
    return answer({{"eloRating", p.eloRating}, {"form", p.form}});
}

HttpResponse RankedServer::startMatch(const HttpRequest& request) {
    HttpResponse refusal;
    const auto body = bodyOf(request, refusal);
    if (!body) return refusal;
    backend::PayloadReader in(*body);
    const bool caller = namesCaller(in, request);
    const auto matchId = in.id("matchId");
    const auto num = in.integer("num");
    const bool seated = in.ok();
    // No name: the one the caller signed in with.
    std::string name = in.textOr("name", "");
    const auto badge = in.integerOr("badgeId", 0);

    if (!caller) return refuse(403, "the body names another player");
    if (!seated) return refuse(400, "no match or seat");
    if (!in.ok()) return refuse(400, in.fault());
    backend::StoreTransaction unit(m_backend.store());
    const auto match = m_backend.documents().get(kMatch + matchId);
    if (!match) return refuse(404, "no such match");
    // A num other than 1 or 2 fails here too: "uid3" is absent and reads as empty, which never
    // equals the signed-in uid.
    if (match->value(seatKey("uid", num), std::string()) != request.uid)
        return refuse(403, "the caller does not sit in that seat");
    // Read afresh, so the match holds the rating and form as they stand now and not as they stood
    // at the pairing.
    const auto p = player(request.uid);
    if (name.empty())
        name = m_backend.auth().user(request.uid) ? m_backend.auth().user(request.uid)->displayName : "";
    // The last argument merges: just this seat's five fields are written, and what the other side
    // has stored stays.
    m_backend.documents().set(kMatch + matchId,
                              json{{seatKey("name", num), name},
                                   {seatKey("badgeId", num), badge},
                                   {seatKey("uid", num), request.uid},
                                   {seatKey("eloRating", num), p.eloRating},
                                   {seatKey("form", num), p.form}},
                              true);
    return answer({{"eloRating", p.eloRating}, {"form", p.form}});
}

// Scores one side's squad and finishes the match when both are in. The body's uid is not read; the
// seat check ties the call to the signed-in user.
HttpResponse RankedServer::sendSquad(const HttpRequest& request) {
    HttpResponse refusal;
    const auto body = bodyOf(request, refusal);
    if (!body) return refusal;
    backend::PayloadReader in(*body);
    const auto matchId = in.id("matchId");
    const auto num = in.integer("num");
    const bool seated = in.ok();
    // None: the side sends an empty squad, which the score refuses. The body's bound bounds it.
    const auto squad = in.integersOr("squad", {}, std::numeric_limits<std::size_t>::max());
    const auto managerId = in.integerOr("managerId", 0);
    // The seconds the side says it took; never more than the clock has run.
    const auto sentTime = in.integerOr("time", kDraftSeconds);

    if (!seated) return refuse(400, "no match or seat");
    if (!in.ok()) return refuse(400, in.fault());
    // A match whose time ran out is decided before a late squad is looked at.
    if (const auto open = m_backend.documents().get(kOpen + matchId))
        if (const auto since = openedAt(*open)) decideIfOver(matchId, *since);
    // Opened after decideIfOver, which has a unit of its own. The match is read only now, so a
    // decision just made shows in it.
    backend::StoreTransaction unit(m_backend.store());
    auto match = m_backend.documents().get(kMatch + matchId);
    if (!match) return refuse(404, "no such match");
    if (match->value(seatKey("uid", num), std::string()) != request.uid)
        return refuse(403, "the caller does not sit in that seat");
    // A retried call whose first answer was lost: the squad is in already. A side the server
    // decided without its squad stays decided.
    if (match->contains(seatKey("squad", num)))
        return match->value(seatKey("abandoned", num), false) ? refuse(409, "the match is over")
                                                              : answer({{"ok", 1}});
    if (match->value("finished", false)) return refuse(409, "the match is over");
    const auto cat = catalogue();
    // The offer is not stored but rebuilt from the seed, so both seats are held to the same line
    // as long as the catalogue's lines do not change.
    const auto seed = match->value("seed", std::int64_t(-1));
    auto offer = checkedDraftLine(cat->lines, seed, *cat->cards);
    if (const auto* problem = std::get_if<QString>(&offer)) return refuse(409, problem->toStdString());
    const QString formation = QString::fromStdString(match->value("formation", std::string()));
    const auto scored = scoreSquad(*cat, std::get<draft::OneDraftDrawer>(offer), formation, squad, managerId);
    if (!scored.refusal.empty()) return refuse(400, scored.refusal);
    // Whole seconds, rounded down: 2900 ms counts as 2. The max covers a clock that was set back.
    const auto elapsed = std::max<std::int64_t>(0, (m_clock() - match->value("startTime", m_clock())) / 1000);
    const auto sent = std::max<std::int64_t>(0, sentTime);
    // With 65 seconds elapsed, a sent 90 counts as 65 and a sent 40 as 40, provided kDraftSeconds
    // is no lower.
    const auto time = std::min<std::int64_t>({sent, elapsed, kDraftSeconds});
    // One object feeds both the stored record and the local copy, so finish sees this squad
    // without another read.
    const json fields{{seatKey("squad", num), squad},
                      {seatKey("time", num), time},
                      {seatKey("managerId", num), managerId},
                      {seatKey("overall", num), scored.overall}};
    m_backend.documents().set(kMatch + matchId, fields, true);
    match->update(fields);
    if (match->contains("squad1") && match->contains("squad2")) finish(matchId, *match);
    return answer({{"ok", 1}});
}

// The caller must hold a transaction and have seen that the match is not finished, as a second run
// would move the ratings again. The match comes by value because the gaps of a silent side are
// filled in here.
void RankedServer::finish(const std::string& matchId, json match) {
    // A side that sent nothing stands with an empty squad and the whole clock: it loses.
    for (std::int64_t seat = 1; seat <= 2; ++seat)
        if (!match.contains(seatKey("squad", seat))) {
            match[seatKey("squad", seat)] = std::vector<std::int64_t>(kSquadSlots, 0);
            match[seatKey("time", seat)] = kDraftSeconds;
            match[seatKey("managerId", seat)] = 0;
            // Keeps an unsent squad apart from a sent one that scored 0 while the points are
            // worked out; the stored result gets 0 further down.
            match[seatKey("overall", seat)] = -1;
            // sendSquad reads this flag to tell a late squad, refused with 409, from a repeated
            // call, answered with ok.
            match[seatKey("abandoned", seat)] = true;
        }
    const auto overall1 = match.value("overall1", std::int64_t(0));
    const auto overall2 = match.value("overall2", std::int64_t(0));
    const int points1 = pointsForResult(overall1, overall2, match.value("time1", std::int64_t(kDraftSeconds)),
                                        match.value("time2", std::int64_t(kDraftSeconds)));
    const auto uid1 = match.value("uid1", std::string());
    const auto uid2 = match.value("uid2", std::string());
    // The form is taken from these records. The ratings come from the match, and the records stand
    // in only where it has none.
    const auto p1 = player(uid1);
    const auto p2 = player(uid2);
    const auto [new1, new2] =
        eloAfter(match.value("eloRating1", p1.eloRating), match.value("eloRating2", p2.eloRating), points1);
    const auto form1 = match::SimulationHelper::appendFormResult(p1.form, points1);
    // 4 - points1 is the other side's view: 3 becomes 1, 2 stays 2, 1 becomes 3.
    const auto form2 = match::SimulationHelper::appendFormResult(p2.form, 4 - points1);
    auto& docs = m_backend.documents();
    // Stored whole and not merged, so a field added to the player's record must be added here too
    // or the next result drops it.
    docs.set(kPlayers + uid1, json{{"eloRating", new1}, {"form", form1}});
    docs.set(kPlayers + uid2, json{{"eloRating", new2}, {"form", form2}});
    json result{{"newEloRating1", new1},
                {"newEloRating2", new2},
                {"newForm1", form1},
                {"newForm2", form2},
                {"finished", true}};
    // The values filled in for a silent side exist just in the local copy, so the fields of both
    // seats go into the merge.
    for (std::int64_t seat = 1; seat <= 2; ++seat)
        for (const char* field : {"squad", "time", "managerId", "overall"})
            result[seatKey(field, seat)] = match[seatKey(field, seat)];
    for (std::int64_t seat = 1; seat <= 2; ++seat)
        if (match.value(seatKey("abandoned", seat), false)) result[seatKey("abandoned", seat)] = true;
    // A squad never sent shows as a score of 0 on the devices.
    for (const char* key : {"overall1", "overall2"})
        if (result[key] == -1) result[key] = 0;
    docs.set(kMatch + matchId, result, true);
    docs.remove(kOpen + matchId);
    // A player without a user record or a player id is left off the leaderboard; his new rating is
    // stored already.
    for (const auto& [uid, rating] : {std::pair{uid1, new1}, std::pair{uid2, new2}}) {
        const auto user = m_backend.auth().user(uid);
        const auto playerId = m_backend.auth().playerIdOf(uid);
        if (user && !playerId.empty())
            m_backend.leaderboards().report(kDraftMasterLeaderboard.toStdString(), playerId,
                                            user->displayName, rating);
    }
}

// One time limit holds for all matches, so when a match is still in time, those opened after it
// are too. Each decision runs in its own transaction.
void RankedServer::sweep() {
    // Matches open in the order of their making: the first one still in time ends the round, read
    // a page at a time from the front of those still open.
    m_openFront->walk(m_backend.documents(), kOpenParent, kOpenPage,
                      [this](const backend::StoredDocument& open) {
                          const auto since = openedAt(open.data);
                          // A record that says nothing of its opening was not made here: passed by.
                          return !since || decideIfOver(open.id, *since);
                      });
}

std::optional<std::int64_t> RankedServer::openedAt(const nlohmann::json& open) {
    if (!open.is_object()) return std::nullopt;
    const auto it = open.find("since");
    // Tested by hand because value() would throw on a string. A fraction is turned away as well.
    if (it == open.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<std::int64_t>();
}

bool RankedServer::decideIfOver(const std::string& matchId, std::int64_t since) {
    // At exactly the limit the match is over. The test comes before the transaction, so a match
    // still running costs none.
    if (m_clock() - since < m_settings.abandonAfterSeconds * 1000) return false;
    backend::StoreTransaction unit(m_backend.store());
    const auto match = m_backend.documents().get(kMatch + matchId);
    // Read inside the unit, since the second squad may have finished the match after its open
    // record was read. Then only the leftover record goes, and true lets the sweep walk on.
    if (!match || match->value("finished", false)) {
        m_backend.documents().remove(kOpen + matchId);
        return true;
    }
    qCInfo(lc::draftmaster).noquote() << "ranked match" << QString::fromStdString(matchId) << "abandoned";
    finish(matchId, *match);
    return true;
}

std::shared_ptr<RankedServer> registerRankedRoutes(backend::Backend& backend,
                                                   RankedServer::CatalogueSource catalogue,
                                                   RankedServerSettings settings, RankedServer::Clock clock,
                                                   RankedServer::RandomBelow random) {
    auto server = std::make_shared<RankedServer>(backend, std::move(catalogue), settings, std::move(clock),
                                                 std::move(random));
    auto& routes = backend.routes();
    const auto& base = RankedServer::kApiPath;
    // Each handler holds the shared pointer, so the server lives as long as its routes even if the
    // caller drops the returned one.
    const auto bind = [server](HttpResponse (RankedServer::*op)(const HttpRequest&)) {
        return [server, op](const HttpRequest& request) { return ((*server).*op)(request); };
    };
    routes.add("POST", base + "addToQueue", bind(&RankedServer::addToQueue));
    routes.add("POST", base + "cancelAddToQueue", bind(&RankedServer::cancelAddToQueue));
    routes.add("POST", base + "startMatch", bind(&RankedServer::startMatch));
    routes.add("POST", base + "sendSquad", bind(&RankedServer::sendSquad));
    // The uid is the rest of the path, so this route matches by prefix.
    routes.addPrefix("GET", base + "formresponse/", bind(&RankedServer::getPlayerForm));
    // The server writes both; a response is read and deleted by the player it answers, a match is
    // read by its two players.
    backend.rules().add({"Resp/*", backend::Access::Server, backend::Access::Server, backend::Access::Paired,
                         backend::Access::Paired});
    // Differs from the row above in the third place: a player may delete his response but not a
    // match.
    backend.rules().add({"Match/*", backend::Access::Server, backend::Access::Server, backend::Access::Server,
                         backend::Access::Paired});
    return server;
}

} // namespace zorv::draftmaster
