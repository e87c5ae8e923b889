/*
 * Decodes evolution groups from JSON and hands them to the catalogue, refusing the whole input at
 * the first error. Groups are read from the outside in: each group reads its requirements and
 * levels, and each level its bonuses and objectives, through small helpers that check presence and
 * kind. Two sorts of error are kept apart: a record of the wrong shape is logged and reported with
 * one general message, while a well-formed value that breaks a rule is reported with its own.
 * After decoding, each group must also pass the catalogue's shape rules. The content sink turns
 * these errors into the content update's own type.
 */
#include "evolutions/evolutionpackage.h"

#include "base/runtimeerror.h"
#include "evolutions/evolutionrequirements.h"
#include "packs/additionalcontent.h"

#include <QDebug>

namespace zorv::evolutions {

using nlohmann::json;

namespace {

// A record that does not have the expected shape: logged briefly, reported as the one decoding error.
struct DecodeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// For values that decode but break a rule. This is not a DecodeError, so it passes through the
// handler in makeEvolutionGroups with its message intact.
[[noreturn]] void fail(const std::string& message) {
    throw base::RuntimeError(message);
}

// A null counts as missing. The result refers into the document itself, so it is valid only as
// long as that document is.
const json& field(const json& object, const char* key, const char* where) {
    if (!object.is_object()) throw DecodeError(std::string(where) + " is not an object");
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        throw DecodeError(std::string("missing \"") + key + "\" in " + where);
    return *it;
}
// Gives null for a key that is absent or null. It does not check that the value is an object;
// callers read a required field of the same record first, which does.
const json* optionalField(const json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}
std::int64_t integer(const json& value, const char* key) {
    // No rounding or conversion takes place: 80 is accepted, while 80.0 and "80" are refused.
    if (!value.is_number_integer()) throw DecodeError(std::string("\"") + key + "\" is not an integer");
    return value.get<std::int64_t>();
}
QString text(const json& value, const char* key) {
    if (!value.is_string()) throw DecodeError(std::string("\"") + key + "\" is not a text");
    return QString::fromStdString(value.get<std::string>());
}
const json& list(const json& value, const char* key) {
    if (!value.is_array()) throw DecodeError(std::string("\"") + key + "\" is not a list");
    return value;
}
std::vector<std::int64_t> integers(const json& data, const char* key, const char* where) {
    std::vector<std::int64_t> out;
    for (const auto& v : list(field(data, key, where), key))
        out.push_back(integer(v, key));
    return out;
}
QStringList texts(const json& data, const char* key, const char* where) {
    QStringList out;
    for (const auto& v : list(field(data, key, where), key))
        out << text(v, key);
    return out;
}

// The constructor checks, as refusals.
void checkMin(std::int64_t v) {
    // Both ends are allowed, so 45 and 99 pass while 44 and 100 are refused.
    if (v < 45) fail("minRating evo < 45");
    if (v > 99) fail("minRating evo > 99");
}
void checkMax(std::int64_t v) {
    if (v < 45) fail("maxRating evo < 45");
    if (v > 99) fail("maxRating evo > 99");
}
void checkRange(std::int64_t minRating, std::int64_t maxRating, const char* name) {
    // The order is tested first, so 80 to 70 is reported as a wrong order. Once it holds, testing
    // the lower end against 45 and the upper against 99 bounds both values; 45 to 45 passes.
    if (minRating > maxRating) fail(std::string(name) + " wrong minRating > maxRating");
    if (minRating < 45) fail("minRating evo < 45");
    if (maxRating > 99) fail("maxRating evo > 99");
}
EvolutionBonusType attributeType(const json& data, const char* where) {
    const auto type =
        bonusTypeFromString(text(field(data, "evolutionBonusType", where), "evolutionBonusType"));
    // Limits on the whole card's rating have requirement types of their own, which carry no bonus
    // type.
    if (type == EvolutionBonusType::OVERALL) fail("An attribute requirement cannot name OVERALL");
    return type;
}
void checkPositions(const QStringList& positions, const char* name) {
    for (const auto& p : positions)
        if (!knownPositions().contains(p)) fail(std::string(name) + " wrong position " + p.toStdString());
}

EvolutionRequirementPtr requirement(const json& entry) {
    QString type = text(field(entry, "type", "requirement"), "type");
    // The type may come with a qualified name, of which only the part after the last dot counts:
    // "a.b.EvolutionRareRequirement" is read as "EvolutionRareRequirement". A name without a dot
    // stays as it is.
    if (const auto dot = type.lastIndexOf(QLatin1Char('.')); dot >= 0) type = type.mid(dot + 1);
    const json& data = field(entry, "data", "requirement");
    // Asked of every type, even the rare requirement, which reads nothing from its data.
    if (!data.is_object()) throw DecodeError("\"data\" is not an object");
    const char* w = "requirement data";
    if (type == "EvolutionCardTypeRequirement") {
        std::vector<cards::CardType> kinds;
        for (const auto& raw : texts(data, "cardTypes", w)) {
            const auto kind = cards::cardTypeFromRawValue(raw);
            // An unknown card type refuses the input instead of being skipped, which would quietly
            // change which cards qualify.
            if (!kind) fail("Invalid card type: " + raw.toStdString());
            kinds.push_back(*kind);
        }
        if (kinds.empty()) fail("A card type requirement without card types");
        return std::make_shared<EvolutionCardTypeRequirement>(kinds);
    }
    if (type == "EvolutionNationsRequirement")
        return std::make_shared<EvolutionNationsRequirement>(integers(data, "nations", w));
    if (type == "EvolutionLeagueRequirement")
        return std::make_shared<EvolutionLeagueRequirement>(integers(data, "leagues", w));
    if (type == "EvolutionClubsRequirement")
        return std::make_shared<EvolutionClubsRequirement>(integers(data, "clubs", w));
    if (type == "EvolutionRareRequirement") return std::make_shared<EvolutionRareRequirement>();
    if (type == "EvolutionNotPositionRequirement" || type == "EvolutionPositionRequirement") {
        auto positions = texts(data, "positions", w);
        // Both position types read the same list and accept only known positions; they differ in
        // the requirement built and in the message on refusal.
        const bool exclude = type == "EvolutionNotPositionRequirement";
        if (exclude) {
            for (const auto& p : positions)
                if (!knownPositions().contains(p)) fail("EvolutionNotPositionRequirement wrong position!");
            return std::make_shared<EvolutionNotPositionRequirement>(positions);
        }
        checkPositions(positions, "EvolutionPositionRequirement");
        return std::make_shared<EvolutionPositionRequirement>(positions);
    }
    if (type == "EvolutionMaxAttributeRequirement") {
        const auto v = integer(field(data, "maxRating", w), "maxRating");
        const auto t = attributeType(data, w);
        // The range is tested after both fields are read, so a maxRating of 120 with no bonus type
        // is reported as a decoding error, not as a rating above 99.
        checkMax(v);
        return std::make_shared<EvolutionMaxAttributeRequirement>(v, t);
    }
    if (type == "EvolutionMinAttributeRequirement") {
        const auto v = integer(field(data, "minRating", w), "minRating");
        const auto t = attributeType(data, w);
        checkMin(v);
        return std::make_shared<EvolutionMinAttributeRequirement>(v, t);
    }
    if (type == "EvolutionMaxMinAttributeRequirement") {
        const auto hi = integer(field(data, "maxRating", w), "maxRating");
        const auto lo = integer(field(data, "minRating", w), "minRating");
        const auto t = attributeType(data, w);
        checkRange(lo, hi, "EvolutionMaxMinAttributeRequirement");
        // The lower bound goes first here, although the upper one is read first above.
        return std::make_shared<EvolutionMaxMinAttributeRequirement>(lo, hi, t);
    }
    if (type == "EvolutionMaxMinCardRatingRequirement") {
        const auto hi = integer(field(data, "maxRating", w), "maxRating");
        const auto lo = integer(field(data, "minRating", w), "minRating");
        checkRange(lo, hi, "EvolutionMaxMinCardRatingRequirement");
        return std::make_shared<EvolutionMaxMinCardRatingRequirement>(lo, hi);
    }
    if (type == "EvolutionMaxCardRatingRequirement") {
        const auto v = integer(field(data, "maxRating", w), "maxRating");
        checkMax(v);
        return std::make_shared<EvolutionMaxCardRatingRequirement>(v);
    }
    if (type == "EvolutionMinCardRatingRequirement") {
        const auto v = integer(field(data, "minRating", w), "minRating");
        checkMin(v);
        return std::make_shared<EvolutionMinCardRatingRequirement>(v);
    }
    // A type this code does not know makes the whole input unreadable; the requirement is not
    // dropped, as the group would then accept more cards than intended.
    throw DecodeError("Unknown type");
}

// Searches by the names matchTypeName gives, so the spelling is kept in one place. The match is
// exact, including case, and a mode missing from this list cannot be read.
std::optional<MatchType> matchTypeFromName(const QString& name) {
    for (auto t : {MatchType::FRIENDLY, MatchType::FUT_CHAMPIONS_ONLINE, MatchType::DRAFT_OFFLINE,
                   MatchType::DRAFT_ONLINE, MatchType::TOURNAMENT})
        if (matchTypeName(t) == name) return t;
    return std::nullopt;
}
// Works like the mode lookup above: a new task type must be added to this list before it can be
// decoded.
std::optional<EvolutionTaskType> taskTypeFromName(const QString& name) {
    for (auto t : {EvolutionTaskType::SCORE, EvolutionTaskType::PLAY, EvolutionTaskType::WIN,
                   EvolutionTaskType::WIN_BY_2, EvolutionTaskType::CLEAN_SHEET})
        if (taskTypeName(t) == name) return t;
    return std::nullopt;
}

// Reads one level. The card type and the bonuses are required, though the bonus list may be empty;
// objectives and minutes may be absent or null and then keep the defaults of a new level.
EvolutionLevel level(const json& entry) {
    const char* w = "evolution level";
    EvolutionLevel out;
    const auto raw = text(field(entry, "cardType", w), "cardType");
    const auto kind = cards::cardTypeFromRawValue(raw);
    if (!kind) fail("CardType enum not found: " + raw.toStdString());
    out.cardType = *kind;
    std::vector<EvolutionBonus> bonuses;
    for (const auto& b : list(field(entry, "bonuses", w), "bonuses")) {
        const auto points = integer(field(b, "points", "bonus"), "points");
        const auto type =
            bonusTypeFromString(text(field(b, "evolutionBonusType", "bonus"), "evolutionBonusType"));
        // A bonus without a limit is passed on with an empty optional, which is distinct from a
        // limit of 0.
        std::optional<std::int64_t> limit;
        if (const auto* l = optionalField(b, "limit")) limit = integer(*l, "limit");
        bonuses.emplace_back(points, type, limit);
    }
    out.bonuses = std::move(bonuses);
    if (const auto* objectives = optionalField(entry, "evolutionObjectives")) {
        std::vector<EvolutionObjective> list_;
        for (const auto& o : list(*objectives, "evolutionObjectives")) {
            const auto matchName = text(field(o, "matchType", "objective"), "matchType");
            const auto taskName = text(field(o, "evolutionTaskType", "objective"), "evolutionTaskType");
            // All three fields are read before their values are judged, so a missing total is
            // reported ahead of an unknown mode name.
            const auto total = integer(field(o, "total", "objective"), "total");
            const auto match = matchTypeFromName(matchName);
            if (!match) fail("Unknown matchtype: " + matchName.toStdString());
            const auto task = taskTypeFromName(taskName);
            if (!task) fail("Unknown evolutionTaskType: " + taskName.toStdString());
            if (total <= 0) fail("EvolutionObjective.total <= 0");
            // The lookup knows the draft modes, but objectives may not use them: DRAFT_ONLINE is
            // refused here as wrong, whereas a misspelt name was already refused as unknown.
            if (*match != MatchType::FRIENDLY && *match != MatchType::FUT_CHAMPIONS_ONLINE &&
                *match != MatchType::TOURNAMENT)
                fail("Wrong matchtype " + matchName.toStdString());
            list_.emplace_back(*match, *task, total);
        }
        out.evolutionObjectives = std::move(list_);
    }
    if (const auto* minutes = optionalField(entry, "minutes")) out.minutes = integer(*minutes, "minutes");
    return out;
}

} // namespace

// All or nothing: the groups are collected locally and returned only when each one has passed, so
// one bad group refuses the others with it. An empty list gives an empty result.
std::vector<EvolutionGroupPtr> makeEvolutionGroups(const json& evos) {
    std::vector<EvolutionGroupPtr> groups;
    try {
        const char* w = "evolution group";
        for (const auto& entry : list(evos, "evos")) {
            auto g = std::make_shared<EvolutionGroup>();
            g->id = integer(field(entry, "id", w), "id");
            g->name = text(field(entry, "name", w), "name");
            const auto& trainingCamp = field(entry, "trainingCamp", w);
            // Only true and false are taken; 0, 1 or "true" is refused.
            if (!trainingCamp.is_boolean()) throw DecodeError("\"trainingCamp\" is not a Boolean");
            g->trainingCamp = trainingCamp.get<bool>();
            std::vector<EvolutionRequirementPtr> requirements;
            for (const auto& r : list(field(entry, "requirements", w), "requirements"))
                requirements.push_back(requirement(r));
            g->requirements = std::move(requirements);
            std::vector<EvolutionLevel> levels;
            for (const auto& l : list(field(entry, "evolutionLevels", w), "evolutionLevels"))
                levels.push_back(level(l));
            g->evolutionLevels = std::move(levels);
            groups.push_back(std::move(g));
        }
    } catch (const DecodeError& e) {
        // The details go to the log, and the caller gets just the general message.
        qWarning().noquote() << "Error decoding JSON: " + QString::fromStdString(e.what());
        fail("Problem reading evo json");
    }
    // The same shape rules as the built-in catalogue; a downloaded group may replace a built-in one.
    for (const auto& g : groups) {
        // Starts at 0 again for each group, so nothing carries over from the group before.
        std::int64_t sum = 0;
        // Tested ahead of the general shape rules, so that a group without levels is reported with
        // its id.
        if (g->levels().empty()) fail("EvolutionGroup without levels, id " + std::to_string(g->id));
        if (const auto error = EvolutionsManager::shapeError(*g, sum)) fail(*error);
    }
    return groups;
}

namespace {
// The content update refuses a package on its own error type; the decoders' errors become it.
std::vector<EvolutionGroupPtr> contentGroups(const json& evolutionGroups) {
    try {
        return makeEvolutionGroups(evolutionGroups);
    } catch (const packs::ContentError&) {
        // This handler has to come before the general one, as handlers are tried in order; a
        // content error is passed on unchanged.
        throw;
    } catch (const std::exception& e) {
        throw packs::ContentError(e.what());
    }
}
} // namespace

void EvolutionsContentSink::check(const json& evolutionGroups) {
    // The decoded groups are dropped: a normal return means the package is acceptable, an
    // exception that it is not. The catalogue is not touched.
    contentGroups(evolutionGroups);
}

void EvolutionsContentSink::add(const json& evolutionGroups) {
    // Decodes again and does not rely on an earlier check. The argument is complete before
    // addGroups is entered, so a refused package leaves the catalogue as it was.
    m_manager.addGroups(contentGroups(evolutionGroups));
}

} // namespace zorv::evolutions
