/*
 * Converts squads to and from the byte buffers exchanged between players, and checks such buffers
 * before they are used. Both kinds begin with the formation name. A friendly buffer then holds the
 * starters' card ids and a list of evolutions, a draft buffer a manager id and the card ids of all
 * slots. Parsing checks the layout alone; decoding looks the ids up and skips what it can, while
 * squadBufferFault applies stricter rules and names the first fault. Encoder and parser must
 * change together, as the buffer carries no field names.
 */
#include "online/squadbuffers.h"

#include "base/bytesutils.h"
#include "cards/carddao.h"
#include "evolutions/evolutionsmanager.h"
#include "online/onlinelog.h"
#include "online/proentry.h"
#include "packs/inventorycard.h"
#include "squad/formation.h"
#include "squad/managers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace zorv::online {
namespace {
constexpr int kStarters = squad::SquadBuilder::kStartingSlots;
constexpr int kSlots = squad::SquadBuilder::kTotalSlots;
// Counted in bytes despite the name: four for each starter's card id.
constexpr int kFriendlyFixedIds = kStarters * 4;
// Also in bytes: four for the manager id, then four for each slot.
constexpr int kDraftFixedIds = 4 + kSlots * 4;

// Both limits are included: 2147483647 fits, 2147483648 does not.
bool fits32(std::int64_t v) {
    return v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max();
}

// Ids are checked to fit before they are packed: the packer stops the application otherwise.
void appendInt32(QByteArray& out, std::int64_t v) {
    out.append(base::BytesUtils::int32ToBigEndianBytes(v));
}

// The cast brings negative ids back: the bytes FF FF FF FF read as -1. Four bytes must be present
// at the offset, which the parsers check beforehand.
std::int32_t readInt32(const QByteArray& bytes, qsizetype offset) {
    return static_cast<std::int32_t>(base::BytesUtils::bigEndianBytesToUInt32(bytes.mid(offset, 4)));
}

// On false, out may already hold part of the name, so callers must discard the buffer, as both
// encoders do.
bool appendFormationName(QByteArray& out, const squad::SquadBuilder& squad) {
    if (!squad.formation() || !squad.formation()->name) return false;
    const QString& name = *squad.formation()->name;
    // The length has to fit the single byte in front of the name, and the reader refuses a length
    // of zero.
    if (name.isEmpty() || name.size() > 255) return false;
    out.append(static_cast<char>(name.size()));
    for (const QChar c : name) {
        if (c.unicode() > 0x7F) return false;
        // Two bytes per character, high byte first. For plain ASCII the high byte is zero, so "4"
        // is written as 00 34.
        out.append('\0');
        out.append(static_cast<char>(c.unicode()));
    }
    return true;
}

// The name's length byte and characters; the offset after them, or nothing when the buffer ends
// first or a character is not plain ASCII.
std::optional<qsizetype> readFormationName(const QByteArray& bytes, QString& name) {
    if (bytes.isEmpty()) return std::nullopt;
    // Read as unsigned; as a signed char, a length of 128 or more would turn negative.
    const int n = static_cast<std::uint8_t>(bytes[0]);
    // A name of three characters needs 1 + 2 * 3 = 7 bytes. Its last character sits at offsets 5
    // and 6, and 7 is returned as the start of the ids.
    if (n == 0 || bytes.size() < 1 + 2 * n) return std::nullopt;
    name.clear();
    for (int i = 0; i < n; ++i) {
        const auto high = static_cast<std::uint8_t>(bytes[1 + 2 * i]);
        const auto low = static_cast<std::uint8_t>(bytes[2 + 2 * i]);
        if (high != 0 || low == 0 || low > 0x7F) return std::nullopt;
        name.append(QChar(low));
    }
    return 1 + 2 * n;
}

// Does no bounds check of its own: the caller makes sure that 4 * count bytes follow from.
std::vector<std::int32_t> readInts(const QByteArray& bytes, qsizetype from, qsizetype count) {
    std::vector<std::int32_t> out;
    out.reserve(static_cast<std::size_t>(count));
    for (qsizetype i = 0; i < count; ++i)
        out.push_back(readInt32(bytes, from + 4 * i));
    return out;
}

// One evolved starter as read from the flat list. The level applies to the last id; the overall
// that is also sent is not kept.
struct EvolutionEntry {
    int slot = 0;
    std::int64_t level = 0;
    std::vector<std::int64_t> ids;
};

// Splits the flat list into entries of slot, overall, level, number of ids and the ids themselves.
// A single broken entry refuses the whole list, since the start of the next one depends on the
// count in this one. An empty list gives no entries and is well formed.
std::optional<std::vector<EvolutionEntry>> evolutionEntries(const std::vector<std::int32_t>& v) {
    std::vector<EvolutionEntry> entries;
    std::size_t p = 0;
    while (p < v.size()) {
        // Four values form the fixed part. This check also keeps the unsigned subtraction further
        // down from wrapping below zero.
        if (v.size() - p < 4) return std::nullopt;
        const std::int32_t slot = v[p];
        const std::int32_t k = v[p + 3];
        if (slot < 0 || slot >= kStarters || k < 0) return std::nullopt;
        // For [3, 90, 2, 2, 501, 502], two values remain after the fixed part and k is 2, so the
        // entry fits. p then moves from 0 to 6 and the loop ends. With a k of 3 the list would be
        // refused.
        if (v.size() - p - 4 < static_cast<std::size_t>(k)) return std::nullopt;
        EvolutionEntry e{slot, v[p + 2], {}};
        for (std::int32_t i = 0; i < k; ++i)
            e.ids.push_back(v[p + 4 + static_cast<std::size_t>(i)]);
        entries.push_back(std::move(e));
        p += 4 + static_cast<std::size_t>(k);
    }
    return entries;
}

// Why an entry cannot be rebuilt: unknown ids, an id twice, a group without levels, or a last
// level outside its group. Rebuilding such an entry would stop the application.
std::optional<QString> entryFault(const EvolutionEntry& e, const evolutions::EvolutionsManager* manager) {
    if (e.ids.empty()) return QStringLiteral("evolution without ids");
    std::set<std::int64_t> seen;
    for (std::size_t i = 0; i < e.ids.size(); ++i) {
        if (!seen.insert(e.ids[i]).second) return QStringLiteral("evolution listed twice");
        // Without a manager only the checks for missing and repeated ids apply.
        if (!manager) continue;
        const auto group = manager->group(e.ids[i]);
        if (!group || !group->evolutionLevels) return QStringLiteral("unknown evolution %1").arg(e.ids[i]);
        const auto levels = static_cast<std::int64_t>(group->evolutionLevels->size());
        // The level is counted within the last group, so the others are not compared with it. For
        // ids 501 and 502, where 502 has three levels, levels 0 to 3 pass and 4 is a fault.
        if (i + 1 == e.ids.size() && (e.level < 0 || e.level > levels))
            return QStringLiteral("level outside evolution %1").arg(e.ids[i]);
    }
    return std::nullopt;
}

QString listText(const std::vector<std::int32_t>& values) {
    QStringList parts;
    for (const auto v : values)
        parts << QString::number(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
} // namespace

// Writes the layout evolutionEntries reads. Starters without an inventory id or without an entry
// in infos are left out, so a squad with no evolutions gives an empty list.
std::vector<std::int32_t> buildEvolutionBuffer(const squad::SquadBuilder& squad,
                                               const EvolutionInfos& infos) {
    std::vector<std::int32_t> out;
    for (int slot = 0; slot < kStarters; ++slot) {
        const auto& card = squad.cardAt(slot);
        if (!card || !card->inventoryId()) continue;
        const auto it = infos.find(*card->inventoryId());
        if (it == infos.end()) continue;
        out.push_back(slot);
        // Sent along with the entry, but evolutionEntries skips it: the receiver works out the
        // overall by rebuilding the card.
        out.push_back(static_cast<std::int32_t>(card->overall()));
        out.push_back(static_cast<std::int32_t>(it->second.lastLevel));
        out.push_back(static_cast<std::int32_t>(it->second.evolutionIds.size()));
        for (const auto id : it->second.evolutionIds)
            out.push_back(static_cast<std::int32_t>(id));
    }
    return out;
}

bool isEvolutionBufferWellFormed(const std::vector<std::int32_t>& values) {
    return evolutionEntries(values).has_value();
}

// False means the list as a whole was refused: it is malformed, or it has entries and a catalogue
// is missing. An entry that cannot be applied on its own is skipped, and its slot keeps the card
// it has.
bool applyEvolutionBuffer(const SquadCatalogues& catalogues, const std::vector<std::int32_t>& values,
                          squad::SquadBuilder& squad) {
    const auto entries = evolutionEntries(values);
    if (!entries) return false;
    if (!catalogues.cards || !catalogues.evolutions) return entries->empty();
    for (const auto& e : *entries) {
        const auto& slotCard = squad.cardAt(e.slot);
        if (!slotCard) continue;
        if (const auto fault = entryFault(e, catalogues.evolutions)) {
            qCInfo(lc::online).noquote() << "evolution entry skipped: " << *fault;
            continue;
        }
        // The evolved card is rebuilt from the catalogue card and the listed ids, so the sender's
        // rating is not taken over.
        const cards::CardPtr card = catalogues.cards->cardLookup(slotCard->cardId());
        if (!card) continue;
        qCInfo(lc::online).noquote() << "trelk Evo!!! " << card->id;
        const packs::InventoryCard owned(card);
        const auto evolved =
            evolutions::EvolutionUtils::makeEvolvedCardToLevel(*catalogues.evolutions, owned, e.ids, e.level);
        if (!evolved) continue;
        auto impl = squad::SBCardImpl::initFromInventoryCard(*evolved);
        squad.setCard(e.slot, impl);
        qCInfo(lc::online).noquote() << "trelk Evo!!! " << impl->overall();
    }
    return true;
}

// Reads the layout without looking up any id. The evolutions have three outcomes: nothing after
// the starters gives an empty list, whole numbers give a filled one, and leftover bytes leave the
// field unset.
std::optional<ParsedSquadBuffer> parseFriendlyBuffer(const QByteArray& bytes) {
    ParsedSquadBuffer parsed;
    const auto at = readFormationName(bytes, parsed.formation);
    if (!at || bytes.size() - *at < kFriendlyFixedIds) return std::nullopt;
    parsed.cardIds = readInts(bytes, *at, kStarters);
    const qsizetype k = *at + kFriendlyFixedIds;
    const qsizetype rest = bytes.size() - k;
    // A tail of 10 bytes is not a row of 4-byte numbers. The starters read so far are still
    // returned, so such a squad can be played without evolutions; squadBufferFault refuses it.
    if (rest % 4 != 0) {
        qCInfo(lc::online).noquote() << "old opponent. Remainning buffer " << rest;
        return parsed;
    }
    parsed.evolutions = readInts(bytes, k, rest / 4);
    return parsed;
}

// Nothing may follow the last slot, so the size has to match exactly, unlike in a friendly buffer.
std::optional<ParsedSquadBuffer> parseDraftBuffer(const QByteArray& bytes) {
    ParsedSquadBuffer parsed;
    const auto at = readFormationName(bytes, parsed.formation);
    if (!at || bytes.size() - *at != kDraftFixedIds) return std::nullopt;
    parsed.managerId = readInt32(bytes, *at);
    parsed.cardIds = readInts(bytes, *at + 4, kSlots);
    return parsed;
}

// Gives nothing when the formation name cannot be written, a starter is missing or a card id does
// not fit 32 bits; a partly filled buffer is never returned.
std::optional<QByteArray> encodeFriendlySquad(const squad::SquadBuilder& squad, const EvolutionInfos& infos) {
    QByteArray out;
    if (!appendFormationName(out, squad)) return std::nullopt;
    for (int slot = 0; slot < kStarters; ++slot) {
        const auto& card = squad.cardAt(slot);
        if (!card || !fits32(card->cardId())) return std::nullopt;
        appendInt32(out, card->cardId());
    }
    const auto evolutions = buildEvolutionBuffer(squad, infos);
    qCInfo(lc::online).noquote() << "sending: BufferInt " << listText(evolutions);
    for (const auto v : evolutions)
        appendInt32(out, v);
    return out;
}

// All slots must be filled, not just the starters. A squad without a manager sends 0 in his place.
std::optional<QByteArray> encodeDraftSquad(const squad::SquadBuilder& squad) {
    QByteArray out;
    if (!appendFormationName(out, squad)) return std::nullopt;
    const std::int64_t managerId = squad.manager() ? squad.manager()->id() : 0;
    if (!fits32(managerId)) return std::nullopt;
    appendInt32(out, managerId);
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto& card = squad.cardAt(slot);
        if (!card || !fits32(card->cardId())) return std::nullopt;
        appendInt32(out, card->cardId());
    }
    return out;
}

// Null means that the buffer, the formation or a needed catalogue is missing or unusable. Single
// cards are treated more leniently: one that is not found leaves its slot empty and the rest of
// the squad is still built.
squad::SquadBuilderPtr decodeFriendlySquad(const SquadCatalogues& catalogues, const QByteArray& bytes,
                                           const cards::CardPtr& opponentProCard) {
    qCInfo(lc::online).noquote() << "dataCount: " << bytes.size();
    const auto parsed = parseFriendlyBuffer(bytes);
    if (!parsed || !catalogues.formations || !catalogues.cards) return nullptr;
    const auto formation = catalogues.formations->find(parsed->formation);
    if (!formation) return nullptr;
    auto squad = std::make_shared<squad::SquadBuilder>(formation, false);
    for (int slot = 0; slot < kStarters; ++slot) {
        const std::int32_t id = parsed->cardIds[static_cast<std::size_t>(slot)];
        if (id == 0) continue;
        // The pro card is not looked up in the catalogue; it is handed in by the caller. Without
        // it the slot stays empty.
        if (id == kProCardId) {
            if (opponentProCard) squad->setCard(slot, *opponentProCard);
            continue;
        }
        if (const auto card = catalogues.cards->cardLookup(id))
            squad->setCard(slot, *card);
        else
            qCInfo(lc::online).noquote() << "warning: card not found: " << id;
    }
    // Comes after the cards, because an evolution entry replaces the card already in its slot and
    // is passed over when the slot is empty.
    if (parsed->evolutions) {
        qCInfo(lc::online).noquote() << "receiving: BufferInt " << listText(*parsed->evolutions);
        if (!applyEvolutionBuffer(catalogues, *parsed->evolutions, *squad))
            qCInfo(lc::online).noquote() << "evolution list refused";
    }
    return squad;
}

squad::SquadBuilderPtr decodeDraftSquad(const SquadCatalogues& catalogues, const QByteArray& bytes) {
    const auto parsed = parseDraftBuffer(bytes);
    if (!parsed || !catalogues.formations || !catalogues.cards) return nullptr;
    const auto formation = catalogues.formations->find(parsed->formation);
    if (!formation) return nullptr;
    auto squad = squad::SquadBuilder::makeDraftSquad(formation);
    for (int slot = 0; slot < kSlots; ++slot)
        if (const auto card = catalogues.cards->cardLookup(parsed->cardIds[static_cast<std::size_t>(slot)]))
            squad->setCard(slot, *card);
    // A manager id that is not found, for instance when none was sent, leaves the draft squad's
    // manager as it was made.
    if (auto manager = squad::ManagersDao::findManager(parsed->managerId))
        squad->setManager(std::move(manager));
    return squad;
}

// Returns the first fault, or nothing when none was found. Catalogues that are not given are not
// consulted, so the result then covers the layout and the rules on repeats.
std::optional<QString> squadBufferFault(SquadKind kind, const QByteArray& bytes,
                                        const SquadCatalogues& catalogues) {
    const auto parsed = kind == SquadKind::Friendly ? parseFriendlyBuffer(bytes) : parseDraftBuffer(bytes);
    if (!parsed) return QStringLiteral("malformed squad");
    if (catalogues.formations && !catalogues.formations->find(parsed->formation))
        return QStringLiteral("unknown formation");
    int proCards = 0;
    for (const auto id : parsed->cardIds) {
        // The pro card is exempt from the lookup, but may appear once. An id of 0 has no such
        // exemption, although decodeFriendlySquad passes over it.
        if (kind == SquadKind::Friendly && id == kProCardId) {
            if (++proCards > 1) return QStringLiteral("pro card twice");
            continue;
        }
        if (catalogues.cards && !catalogues.cards->cardLookup(id))
            return QStringLiteral("unknown card %1").arg(id);
    }
    if (kind == SquadKind::Draft) return std::nullopt;
    // Unset means leftover bytes at the end; an empty list is set and passes.
    if (!parsed->evolutions) return QStringLiteral("malformed evolutions");
    const auto entries = evolutionEntries(*parsed->evolutions);
    if (!entries) return QStringLiteral("malformed evolutions");
    std::set<int> slots;
    for (const auto& e : *entries) {
        // evolutionEntries does not look for repeated slots, so they are caught here: entries for
        // slots 3, 5 and 3 fail at the third.
        if (!slots.insert(e.slot).second) return QStringLiteral("slot listed twice");
        if (auto fault = entryFault(e, catalogues.evolutions)) return fault;
    }
    return std::nullopt;
}

// Gives 0 for a malformed buffer as well as for a squad without the pro card, so the two cannot be
// told apart by the result.
int friendlyProSlots(const QByteArray& bytes) {
    const auto parsed = parseFriendlyBuffer(bytes);
    if (!parsed) return 0;
    return static_cast<int>(std::count(parsed->cardIds.begin(), parsed->cardIds.end(), kProCardId));
}

// The evolution details are asked for at the moment of encoding. Without a source for them the
// squad goes out with an empty evolution list.
std::optional<QByteArray> FirestoreFriendlyMatchConfig::encodeSquad(const squad::SquadBuilder& squad) const {
    return encodeFriendlySquad(squad, m_evolutionInfos ? m_evolutionInfos() : EvolutionInfos{});
}

// Picks the club that most starters share, or 0 when no starter has a club id above zero.
std::int64_t generatedTeamBadge(const squad::SquadBuilder& squad) {
    std::map<std::int64_t, int> counts;
    std::int64_t best = 0;
    int bestCount = 0;
    for (int slot = 0; slot < squad::SquadBuilder::kStartingSlots; ++slot) {
        const auto& card = squad.cardAt(slot);
        if (!card || card->sbClubId() <= 0) continue;
        const int n = ++counts[card->sbClubId()];
        // A tie stays with the club that reached the count first. For clubs 5, 7, 7, 5 the best is
        // 5 with one, then 7 with two; the last 5 only draws level, so 7 is returned.
        if (n > bestCount) best = card->sbClubId(), bestCount = n;
    }
    return best;
}

} // namespace zorv::online
