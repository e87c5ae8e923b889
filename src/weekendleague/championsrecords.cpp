/*
 * Translates between the league server's JSON and typed records, and turns a finished match
 * document into what the match screen plays. Each decoder pulls its fields through a Reader, which
 * gathers type errors, and ends in finish, which gives the record or nothing; the payload writers
 * go the other way through the put overloads. ChampSimulationMatch::decode fills both sides with
 * readSide, and resultInfoFromMatch then checks that document, builds the opponent's squad and
 * rebuilds the match from one side's view. Fields stay optional after decoding, so code that uses
 * one has to test for it first.
 */
#include "weekendleague/championsrecords.h"

#include "backend/payloadreader.h"

#include "online/proentry.h"
#include "online/squadbuffers.h"
#include "squad/formation.h"

#include <limits>

namespace zorv::weekendleague {
namespace {

// Reads one optional field: absent or null leaves it empty; another type fails the record. A value
// that is no object has no fields.
struct Reader {
    explicit Reader(const Json& data)
        : in(data.is_object() ? data : kNoFields) {}

    // A static object makes both arms of the constructor's conditional lvalues, so no temporary is
    // created that would be gone once the constructor is done.
    static inline const Json kNoFields = Json::object();
    // The largest size_t, passed as the length limit of a list so that no real list exceeds it.
    static constexpr std::size_t kAnyLength = std::numeric_limits<std::size_t>::max();
    backend::PayloadReader in;

    const Json* find(const char* key) { return in.value(key); }
    void integer(const char* key, std::optional<std::int64_t>& out) {
        // `out` is assigned only when a value came back, so a field that is missing or refused
        // keeps its empty optional.
        if (const auto v = in.maybeInteger(key)) out = v;
    }
    void boolean(const char* key, std::optional<bool>& out) {
        if (const auto v = in.maybeFlag(key)) out = v;
    }
    void text(const char* key, std::optional<QString>& out) {
        if (const auto v = in.maybeText(key)) out = QString::fromStdString(*v);
    }
    void integers(const char* key, std::optional<std::vector<std::int64_t>>& out) {
        if (auto v = in.maybeIntegers(key, kAnyLength)) out = std::move(v);
    }
    // Decodes a list all or nothing: the elements gather in a local vector that reaches `out` only
    // after the last one has decoded. T needs a static decode that returns an optional.
    template <typename T> void records(const char* key, std::optional<std::vector<T>>& out) {
        const Json* v = in.maybeList(key);
        if (!v) return;
        std::vector<T> list;
        for (const auto& e : *v) {
            auto r = e.is_object() ? T::decode(e) : std::nullopt;
            // One bad element marks the shared reader as failed, so the later finish drops the
            // whole enclosing record, not just this list.
            if (!r) return in.refuse(key, "holds a record that does not read");
            list.push_back(std::move(*r));
        }
        out = std::move(list);
    }
};

// Checks the reader once, after all fields were asked for. The decoders can therefore read on past
// a bad field without testing each call, but each has to return through here or the refusal is
// lost.
template <typename T> std::optional<T> finish(const Reader& r, T value) {
    if (!r.in.ok()) return std::nullopt;
    return value;
}

// The put overloads write a key only for a present value. Zero, false and empty text count as
// present and are written; only an empty optional leaves the key out.
void put(Json& j, const char* key, const std::optional<std::int64_t>& v) {
    if (v) j[key] = *v;
}
void put(Json& j, const char* key, const std::optional<QString>& v) {
    if (v) j[key] = v->toStdString();
}
void put(Json& j, const char* key, const std::optional<bool>& v) {
    if (v) j[key] = *v;
}
// An empty vector is still a present value and goes out as an empty array.
void put(Json& j, const char* key, const std::optional<std::vector<std::int64_t>>& v) {
    if (v) j[key] = *v;
}

// A free function because the minute type belongs to the match namespace and has no decode of its
// own, which is also why Reader::records is not used for it.
std::optional<match::ChampMatchMinute> decodeMinute(const Json& data) {
    Reader r{data};
    match::ChampMatchMinute m;
    r.integer("minute", m.minute);
    r.integer("cardId", m.cardId);
    r.integer("type", m.type);
    r.boolean("forFirstTeam", m.forFirstTeam);
    return finish(r, m);
}

// Reads the fields of side n, whose keys carry the side number as a suffix: for n = 2 the name is
// under "name2" and the squad under "squad2". Type errors land in the caller's reader and so
// refuse the whole match.
void readSide(Reader& r, int n, ChampMatchSide& s) {
    const std::string k = std::to_string(n);
    auto key = [&](const char* base) {
        // The pointer handed out stays valid only until the next call of `key`, which overwrites
        // the buffer. Each use below is done with its key before the next one is made; keeping two
        // at once would leave the first pointing at changed text.
        static thread_local std::string buffer;
        buffer = std::string(base) + k;
        return buffer.c_str();
    };
    r.text(key("formation"), s.formation);
    r.text(key("name"), s.name);
    r.integer(key("badgeId"), s.badgeId);
    r.integer(key("kitId"), s.kitId);
    r.integer(key("kitCdId"), s.kitCdId);
    r.integer(key("form"), s.form);
    r.integer(key("newForm"), s.newForm);
    r.integers(key("squad"), s.squad);
    r.integers(key("evolutionBuffer"), s.evolutionBuffer);
    r.integer(key("wins"), s.wins);
    r.integer(key("loses"), s.loses);
    r.integer(key("scored"), s.scored);
    r.integer(key("diff"), s.diff);
    r.integer(key("res"), s.res);
    // A pro player this device cannot read still joins the match, as the default card.
    if (const Json* pro = r.find(key("pro"))) {
        // ChampProInfo::decode works on a reader of its own, so a bad pro entry does not refuse
        // the match.
        auto decoded = pro->is_object() ? ChampProInfo::decode(*pro) : std::nullopt;
        // The fallback is a present but empty record, which resultInfoFromMatch can tell from a
        // side that has no pro entry at all.
        s.pro = decoded.value_or(ChampProInfo{});
    }
}

} // namespace

Json ChampQueuePlayer::toPayload() const {
    Json j = Json::object();
    put(j, "version", version);
    put(j, "squad", squad);
    return j;
}

Json ChampSquadInfo::toPayload() const {
    Json j = Json::object();
    put(j, "matchId", matchId);
    put(j, "num", num);
    put(j, "badgeId", badgeId);
    put(j, "name", name);
    put(j, "kitId", kitId);
    put(j, "kitCdId", kitCdId);
    put(j, "formation", formation);
    put(j, "overall", overall);
    put(j, "squad", squad);
    put(j, "evolutionBuffer", evolutionBuffer);
    put(j, "withPro", withPro);
    return j;
}

std::optional<ChampAddToQueueResponse> ChampAddToQueueResponse::decode(const Json& data) {
    Reader r{data};
    ChampAddToQueueResponse a;
    r.integer("res", a.res);
    r.text("responseKey", a.responseKey);
    r.integer("rand", a.rand);
    if (const Json* map = r.find("squadMap")) {
        if (!map->is_object()) return std::nullopt;
        std::map<std::int64_t, std::int64_t> out;
        // JSON object keys are text, so each card id is parsed back to a number: {"42": 21}
        // becomes 42 -> 21. A key such as "42x" or a value that is no integer refuses the whole
        // answer. If two keys parse to the same id, the later one wins.
        for (const auto& [key, value] : map->items()) {
            bool ok = false;
            const qint64 id = QString::fromStdString(key).toLongLong(&ok);
            if (!ok || !value.is_number_integer()) return std::nullopt;
            out[id] = value.get<std::int64_t>();
        }
        a.squadMap = std::move(out);
    }
    return finish(r, a);
}

std::optional<ChampResponse> ChampResponse::decode(const Json& data) {
    Reader r{data};
    ChampResponse a;
    r.integer("loses", a.loses);
    r.integer("wins", a.wins);
    r.integer("leagueId", a.leagueId);
    return finish(r, a);
}

std::optional<ChampOneRank> ChampOneRank::decode(const Json& data) {
    Reader r{data};
    ChampOneRank a;
    r.integer("badgeId", a.badgeId);
    r.integer("diff", a.diff);
    r.integer("loses", a.loses);
    r.text("name", a.name);
    r.integer("orderNum", a.orderNum);
    r.integer("scored", a.scored);
    r.integer("wins", a.wins);
    return finish(r, a);
}

std::optional<Top100Response> Top100Response::decode(const Json& data) {
    Reader r{data};
    Top100Response a;
    r.integer("day", a.day);
    r.integer("rank", a.rank);
    r.records("ranks", a.ranks);
    return finish(r, a);
}

// Used for the pro entry inside a match side; toJson writes the same six keys back, so a decoded
// entry can be passed on as JSON.
std::optional<ChampProInfo> ChampProInfo::decode(const Json& data) {
    Reader r{data};
    ChampProInfo a;
    r.text("infos", a.infos);
    r.text("parts1", a.parts1);
    r.text("parts2", a.parts2);
    r.text("colors", a.colors);
    r.integer("ovr", a.ovr);
    r.integer("attSho", a.attSho);
    return finish(r, a);
}

Json ChampProInfo::toJson() const {
    Json j = Json::object();
    put(j, "infos", infos);
    put(j, "parts1", parts1);
    put(j, "parts2", parts2);
    put(j, "colors", colors);
    put(j, "ovr", ovr);
    put(j, "attSho", attSho);
    return j;
}

// These names have to match the keys that ChampProInfo::toJson writes, since resultInfoFromMatch
// passes both to proEntryFrom together. The initializer is positional, so the order matters. It is
// built on the first call and the reference stays valid afterwards.
const online::ProEntryKeys& champProKeys() {
    static const online::ProEntryKeys keys{"ovr", "attSho", "colors", "parts1", "parts2", "infos"};
    return keys;
}

std::optional<ClanChampLeaderboard> ClanChampLeaderboard::decode(const Json& data) {
    Reader r{data};
    ClanChampLeaderboard a;
    r.integer("name1", a.name1);
    r.integer("name2", a.name2);
    r.text("badge1", a.badge1);
    r.text("badge2", a.badge2);
    r.text("badge3", a.badge3);
    r.integer("wins", a.wins);
    r.integer("scored", a.scored);
    r.integer("diff", a.diff);
    r.integer("pos", a.pos);
    return finish(r, a);
}

std::optional<ClansTop100Response> ClansTop100Response::decode(const Json& data) {
    Reader r{data};
    ClansTop100Response a;
    r.records("top100", a.top100);
    return finish(r, a);
}

std::optional<ChampSimulationMatch> ChampSimulationMatch::decode(const Json& data) {
    // Stricter than the other decoders here: those treat a value that is no object as one without
    // fields and give an empty record, while a match has to be an object.
    if (!data.is_object()) return std::nullopt;
    Reader r{data};
    ChampSimulationMatch m;
    r.integer("startTime", m.startTime);
    r.integer("seed", m.seed);
    readSide(r, 1, m.side1);
    readSide(r, 2, m.side2);
    r.boolean("finished", m.finished);
    if (const Json* list = r.find("result")) {
        if (!list->is_array()) return std::nullopt;
        std::vector<match::ChampMatchMinute> minutes;
        for (const auto& e : *list) {
            // An element that is no object, or has a field of the wrong type, refuses the match.
            // An absent field passes here and is caught later by resultInfoFromMatch.
            auto minute = e.is_object() ? decodeMinute(e) : std::nullopt;
            if (!minute) return std::nullopt;
            minutes.push_back(*minute);
        }
        m.result = std::move(minutes);
    }
    return finish(r, m);
}

Json toJson(const match::ChampMatchMinute& minute) {
    Json j = Json::object();
    put(j, "minute", minute.minute);
    put(j, "cardId", minute.cardId);
    put(j, "type", minute.type);
    put(j, "forFirstTeam", minute.forFirstTeam);
    return j;
}

// Works on a document that is not finished too, since it needs only the other side's name. Form
// and badge stay optional in the result, while absent kit ids become 0.
std::optional<match::SimulationPlayer> opponentFromMatch(const ChampSimulationMatch& match,
                                                         std::int64_t ownSide) {
    if (ownSide != 1 && ownSide != 2) return std::nullopt;
    const auto& other = match.side(ownSide == 1 ? 2 : 1);
    if (!other.name) return std::nullopt;
    match::SimulationPlayer p;
    p.name = other.name;
    p.form = other.form;
    p.badgeId = other.badgeId;
    p.kitId = other.kitId.value_or(0);
    p.kitCdId = other.kitCdId.value_or(0);
    return p;
}

// Everything the result needs is checked before anything is built, so the dereferences further
// down rest on these early returns. The own squad comes from the caller; the document supplies the
// opponent's squad, the events and the own side's totals.
ResultOrError resultInfoFromMatch(const ChampSimulationMatch& match, std::int64_t ownSide,
                                  const squad::SquadBuilder& ownSquad,
                                  const online::SquadCatalogues& catalogues, std::int64_t presentationSeed) {
    if (ownSide != 1 && ownSide != 2)
        return {std::nullopt, QStringLiteral("Wrong matchNum: %1").arg(ownSide)};
    const auto& own = match.side(ownSide);
    const auto& other = match.side(ownSide == 1 ? 2 : 1);
    if (!other.squad || !other.formation || !own.wins || !own.loses || !own.scored || !own.diff ||
        !own.newForm || !match.result)
        return {std::nullopt, QStringLiteral("The match lacks a required field")};
    for (const auto& e : *match.result) {
        if (!e.minute || !e.type || !e.forFirstTeam || !e.cardId)
            return {std::nullopt, QStringLiteral("An event lacks a field")};
        // Types from 4 up are injuries of (type - 3) matches, so 5 means two matches out. Type 3
        // would be an injury of no length and is refused, as are negative types.
        if (*e.type == 3 || *e.type < 0)
            return {std::nullopt, QStringLiteral("Unknown event type: %1").arg(*e.type)};
    }
    if (!catalogues.formations || !catalogues.cards) return {std::nullopt, QStringLiteral("No catalogue")};
    const auto formation = catalogues.formations->find(*other.formation);
    if (!formation) return {std::nullopt, QStringLiteral("Unknown formation: ") + *other.formation};
    // The opponent's pro card as the server rated it; one that does not decode plays as the
    // default card, and a side without a rating has no pro card.
    const auto proCard =
        other.pro ? online::proCardOfEntry(catalogues.proCard,
                                           online::proEntryFrom(other.pro->toJson(), champProKeys()))
                  : nullptr;
    auto opponent =
        match::SimulationHelper::makeSquadBuilder(formation, *other.squad, proCard, *catalogues.cards);
    if (!opponent) return {std::nullopt, QStringLiteral("The opponent's squad cannot be built")};
    if (other.evolutionBuffer) {
        std::vector<std::int32_t> values(other.evolutionBuffer->begin(), other.evolutionBuffer->end());
        // Has to come before the rebuild below, which is given the opponent's squad as it stands
        // at that moment.
        online::applyEvolutionBuffer(catalogues, values, *opponent);
    }
    auto rebuilt = match::SimulationHelper::rebuildResultFromEvents(ownSide, *match.result, ownSquad,
                                                                    *opponent, presentationSeed);
    // The rebuild returns either an error or the result; once the error is ruled out, the std::get
    // further down cannot throw.
    if (const auto* error = std::get_if<base::RuntimeError>(&rebuilt))
        return {std::nullopt, QString::fromStdString(error->what())};
    ChampSimulationResultInfo info;
    info.squadBuilder = opponent;
    info.matchSimulationResult = std::get<match::MatchSimulationResultPtr>(rebuilt);
    info.wins = *own.wins;
    info.loses = *own.loses;
    info.scored = *own.scored;
    info.diff = *own.diff;
    info.form = *own.newForm;
    for (const auto& e : *match.result) {
        if (*e.type != 0) continue;
        // Turns the document's sides into own and other. Seen from side 2, an event with
        // forFirstTeam false is an own goal: the flags true, false, false give goals1 = 2 and
        // goals2 = 1.
        if (*e.forFirstTeam == (ownSide == 1))
            ++info.goals1;
        else
            ++info.goals2;
    }
    return {std::move(info), {}};
}

} // namespace zorv::weekendleague
