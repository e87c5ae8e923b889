/*
 * Decodes a match document and reads it from one seat's point of view. Decoding runs every field
 * through one reader that remembers a fault, and checks for it once at the end. The two view
 * functions then pick the own and the opposite seat by number and leave absent values absent.
 */
#include "draftmaster/draftmastermatch.h"

#include "backend/payloadreader.h"

#include <limits>
#include <list>

namespace zorv::draftmaster {

using nlohmann::json;

namespace {

// Every field is optional; a present one of the wrong type fails the match, named in `error`.
struct Reader {
    explicit Reader(const json& data)
        : in(data) {}

    backend::PayloadReader in;
    // A list does not move its elements when it grows, so each c_str() taken in seat() stays valid
    // as long as the Reader. In a vector, regrowth could move short strings and leave those
    // pointers dangling.
    std::list<std::string> keys;

    void read(const char* key, std::optional<std::int64_t>& out) { out = in.maybeInteger(key); }
    void read(const char* key, std::optional<QString>& out) {
        if (const auto text = in.maybeText(key)) out = QString::fromStdString(*text);
    }
    void read(const char* key, std::optional<std::vector<std::int64_t>>& out) {
        // The largest size_t means no length limit is set here; a squad may hold any number of
        // ids, not just kSquadSlots.
        out = in.maybeIntegers(key, std::numeric_limits<std::size_t>::max());
    }
    void seat(const std::string& n, DraftMasterMatch::Seat& s) {
        const auto key = [&](const char* base) {
            // The seat number is appended to the base name: "squad" and "2" read the field
            // "squad2".
            keys.push_back(base + n);
            return keys.back().c_str();
        };
        read(key("name"), s.name);
        read(key("badgeId"), s.badgeId);
        read(key("uid"), s.uid);
        read(key("eloRating"), s.eloRating);
        read(key("form"), s.form);
        read(key("time"), s.time);
        read(key("squad"), s.squad);
        read(key("managerId"), s.managerId);
        read(key("overall"), s.overall);
        read(key("newEloRating"), s.newEloRating);
        read(key("newForm"), s.newForm);
    }
};

} // namespace

std::optional<DraftMasterMatch> DraftMasterMatch::decode(const json& data, QString* error) {
    if (!data.is_object()) {
        if (error) *error = QStringLiteral("the match is not an object");
        return std::nullopt;
    }
    DraftMasterMatch match;
    Reader r{data};
    r.read("startTime", match.startTime);
    r.read("formation", match.formation);
    r.read("seed", match.seed);
    r.seat("1", match.seat1);
    r.seat("2", match.seat2);
    match.finished = r.in.flagOr("finished", false);
    // Must follow the last read. One bad field discards the whole match, so no half-filled one
    // gets out.
    if (!r.in.ok()) {
        if (error) *error = QString::fromStdString(r.in.fault());
        return std::nullopt;
    }
    return match;
}

// The pointer leads into this match and is valid only while the match lives.
const DraftMasterMatch::Seat* DraftMasterMatch::seat(std::int64_t num) const {
    if (num == 1) return &seat1;
    if (num == 2) return &seat2;
    return nullptr;
}

std::optional<DraftMasterPlayer> opponentOf(const DraftMasterMatch& match, std::int64_t seat) {
    if (seat != 1 && seat != 2) return std::nullopt;
    const auto& other = seat == 1 ? match.seat2 : match.seat1;
    // The name marks the seat as taken; the other fields may still be absent in the result.
    if (!other.name) return std::nullopt;
    return DraftMasterPlayer{other.uid, other.name, other.form, other.badgeId, other.eloRating};
}

// Does not look at match.finished; before the result is in, the view simply holds empty values.
std::optional<FinishView> finishInfoOf(const DraftMasterMatch& match, std::int64_t seat) {
    const auto* own = match.seat(seat);
    if (!own) return std::nullopt;
    const auto& other = seat == 1 ? match.seat2 : match.seat1;
    FinishView view;
    // Filled by position: all but the first member share one type, so a swapped pair would still
    // compile.
    view.info = FinishMatchInfo{other.squad,       other.time,   other.managerId, other.overall,
                                own->newEloRating, own->overall, own->time};
    view.newEloRating = own->newEloRating;
    // A rating going from 1500 to 1488 gives -12; with either one absent there is no difference.
    if (own->newEloRating && own->eloRating) view.eloDiff = *own->newEloRating - *own->eloRating;
    view.newForm = own->newForm;
    return view;
}

} // namespace zorv::draftmaster
