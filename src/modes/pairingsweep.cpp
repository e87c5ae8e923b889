#include "modes/pairingsweep.h"

#include "backend/backend.h"
#include "backend/inputchecks.h"
#include "backend/payloadreader.h"
#include "tournaments/tournamentserver.h"

#include <string>
#include <vector>

namespace zorv::modes {

namespace {
// The notes: [[ms, sequence number], ...], oldest first.
constexpr const char* kNotes = "Sweeps/pairingNotes";
constexpr std::size_t kPage = 200;
// The records swept are read loosely: a field held as something else reads as absent, and is
// swept as nothing.
constexpr backend::ReadRules kStored{.wrongTypeIsAbsent = true};

// A trade's messages to each of its two players.
void removeTradeMessages(backend::DocumentStore& docs, const backend::StoredDocument& trade, int& removed) {
    const backend::Json* players = backend::PayloadReader(trade.data, kStored).maybeList("players");
    if (!players) return;
    for (const auto& player : *players) {
        if (!player.is_string() || !backend::isValidId(player.get<std::string>())) continue;
        for (const auto& message : docs.list("Trade3/" + trade.id + "/" + player.get<std::string>())) {
            docs.remove(message.path);
            ++removed;
        }
    }
}
} // namespace

int PairingSweep::sweep(backend::Backend& backend, std::int64_t nowMs, std::chrono::milliseconds age,
                        std::chrono::milliseconds roomAge) {
    auto& docs = backend.documents();
    const auto noted = docs.get(kNotes);
    const backend::Json* listed =
        noted ? backend::PayloadReader(*noted, kStored).maybeList("notes") : nullptr;
    static const backend::Json none = backend::Json::array();
    const backend::Json& notes = listed ? *listed : none;
    // The newest note at least `age` old: what was made before it is older than that.
    std::int64_t before = 0;
    backend::Json kept = backend::Json::array();
    for (const auto& note : notes) {
        if (!note.is_array() || note.size() != 2 || !note[0].is_number_integer() ||
            !note[1].is_number_integer())
            continue;
        if (note[0].get<std::int64_t>() <= nowMs - age.count())
            before = note[1].get<std::int64_t>();
        else
            kept.push_back(note);
    }
    // The cut stays noted: the next round cuts there at least.
    if (before > 0) kept.insert(kept.begin(), backend::Json::array({nowMs - age.count(), before}));
    const bool noteDue = kept.empty() || kept.back()[0].get<std::int64_t>() <=
                                             nowMs - std::chrono::milliseconds(kNoteEvery).count();
    if (noteDue || before > 0) {
        if (noteDue) kept.push_back(backend::Json::array({nowMs, 0}));
        docs.set(kNotes, backend::Json{{"notes", kept}});
        // The note's sequence number is the one its own write took.
        if (noteDue) {
            const auto written = docs.stored(kNotes);
            kept.back()[1] = written ? written->updateSeq : 0;
            docs.set(kNotes, backend::Json{{"notes", kept}});
        }
    }
    int removed = tournaments::server::sweepOldRooms(
        backend, nowMs / 1000, std::chrono::duration_cast<std::chrono::seconds>(roomAge).count(),
        kPerRound / 2);
    if (before <= 0) return removed;

    for (const char* collection : {"FMatch", "DMatch", "FResp", "DResp", "TMatch", "TResp3", "TourResp"}) {
        backend::Store& store = backend.store();
        bool done = false;
        while (!done && removed < kPerRound) {
            // From the oldest: the first one made after the cut ends the collection's round.
            const auto page = store.documentsAfter(collection, nullptr, kPage);
            if (page.empty()) break;
            for (const auto& doc : page) {
                if (doc.createSeq >= before || removed >= kPerRound) {
                    done = true;
                    break;
                }
                if (std::string(collection) == "TMatch") removeTradeMessages(docs, doc, removed);
                docs.remove(doc.path);
                ++removed;
            }
            if (page.size() < kPage) break;
        }
    }
    return removed;
}

} // namespace zorv::modes
