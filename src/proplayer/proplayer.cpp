/*
 * Creates, copies, packs and unpacks a pro player and wraps it in a card. serialize() lays the
 * worn map out as bytes in four words and fromSerialized() reads them back, so a change to one
 * needs the same change in the other. Parts travel as catalogue indices, which ties both
 * directions to the shared part catalogue. An opponent's entry runs through the same decoder into
 * makeCard(), with the default man as its fallback.
 */
#include "proplayer/proplayer.h"

#include "backend/payloadreader.h"
#include "proplayer/catalogue.h"

#include <QLoggingCategory>

#include <nlohmann/json.hpp>

namespace zorv::proplayer {

Q_LOGGING_CATEGORY(lcProPlayer, "zorv.proplayer", QtWarningMsg)

namespace {

// Stands for "not worn" in a part byte and "no colour" in a colour byte, so a catalogue index of
// 255 cannot be packed.
constexpr std::uint8_t kNone = 255;
constexpr int kFirstColoured = 7; // HAIR: the colour bytes 0..5 belong to HAIR..HAND in this order

WornPart worn(const char* name, std::optional<std::uint64_t> color = std::nullopt) {
    auto part = std::make_shared<ProPlayerPartOnMyPlayer>();
    // The catalogue's own text of the name, when it has the part: packing then finds it at once.
    const auto* known = ProPlayerPartDao::shared().partNamed(QString::fromLatin1(name));
    // A name the catalogue lacks is kept as given; packParts() then leaves its byte at 255.
    part->proPlayerPartName = known ? known->name : QString::fromLatin1(name);
    if (color) part->colors.push_back(*color);
    return part;
}

} // namespace

// Dresses every kind but GLOVES, whose byte therefore packs as 255.
std::shared_ptr<ProPlayer> ProPlayer::makeDefault(bool isMale) {
    using T = ProPlayerPartType;
    const auto hair = ui::ColorsAdapter::hairPalette();
    const auto skin = ui::ColorsAdapter::skinPalette()[0];
    const auto eyes = ui::ColorsAdapter::eyePalette()[0];
    // Hair and eyebrows share this colour. The hair palette needs at least twelve entries, as
    // index 11 is read for men here and for the beard in both cases.
    const auto hairColor = hair[isMale ? 11 : 0];
    auto p = std::make_shared<ProPlayer>();
    p->isMale = isMale;
    p->nationId = 27;
    // Index 11 is "ST" in kProPositions.
    p->positionIndex = 11;
    auto& m = p->proPlayerPartsOnMyPlayer;
    m[T::BALL] = worn("BALL1");
    m[T::JERSEY] = worn("MALE_JERSEY");
    m[T::SHORTS] = worn("MALE_SHORTS");
    m[T::SOCKS] = worn("MALE_SOCKS");
    m[T::SHOES] = worn("MALE_SHOES");
    m[T::NOSE] = worn("NOSE1");
    m[T::HAIR] = worn("HAIR2", hairColor);
    m[T::SKIN] = worn("SKIN1", skin);
    m[T::EYES] = worn("EYES1", eyes);
    m[T::EYEBROWS] = worn("EYEBROWS1", hairColor);
    m[T::BEARD] = worn("BEARD1", hair[11]);
    m[T::HAND] = worn("HAND1", skin);
    return p;
}

std::shared_ptr<ProPlayer> ProPlayer::clone(const ProPlayer& other) {
    auto p = std::make_shared<ProPlayer>();
    p->isMale = other.isMale;
    p->nationId = other.nationId;
    p->positionIndex = other.positionIndex;
    p->name = other.name;
    // Copying the map itself would share the records, and recolouring the copy would then recolour
    // the original. Each entry must hold a record, as it is dereferenced unchecked.
    for (const auto& [type, part] : other.proPlayerPartsOnMyPlayer)
        p->proPlayerPartsOnMyPlayer[type] = std::make_shared<ProPlayerPartOnMyPlayer>(*part);
    return p;
}

// Leaves proPlayerVersion alone, so a caller that wants observers to notice raises it afterwards,
// as ProPlayerCache does. Later edits to a shared record show in both players.
void ProPlayer::assign(const ProPlayer& other) {
    isMale = other.isMale;
    proPlayerPartsOnMyPlayer = other.proPlayerPartsOnMyPlayer;
    name = other.name;
    nationId = other.nationId;
    positionIndex = other.positionIndex;
}

// A woman of nation 14 playing ST packs as the bytes 1, 14, 0, 11, which is 1 + 14 * 256 + 11 *
// 2^24 = 184552961. The nation has one byte, so only ids 0..255 come back unchanged.
std::int64_t ProPlayer::packInfos() const {
    std::array<std::uint8_t, 8> b{};
    b[0] = isMale ? 0 : 1;
    b[1] = static_cast<std::uint8_t>(nationId.value_or(kFallbackNationId));
    b[3] = static_cast<std::uint8_t>(positionIndex);
    return bytesWord(b);
}

// Each coloured kind owns its byte, worn or not, so a missing part can never hand its colour to
// the next kind. The worn map is walked once, in kind order, instead of searched kind by kind.
std::array<std::uint8_t, 8> ProPlayer::packColors() const {
    std::array<std::uint8_t, 8> b{};
    b.fill(kNone);
    // Six coloured kinds fill bytes 0..5. The last two belong to no kind and stay 0, not 255, to
    // keep the word's layout.
    b[6] = b[7] = 0;
    for (const auto& [type, part] : proPlayerPartsOnMyPlayer) {
        const int pos = position(type);
        if (pos < kFirstColoured) continue;
        // HAND at position 12 lands in byte 5. A coloured part worn without a colour packs as
        // index 0, the first of its palette.
        b[static_cast<std::size_t>(pos - kFirstColoured)] =
            part->colors.empty() ? 0 : ui::ColorsAdapter::indexOf(part->colors.front(), colorList(type));
    }
    return b;
}

// Both ends are included and the range may span at most eight kinds, one per byte. For 6..12 the
// width is 7: bytes 0..6 start as 255 and byte 7 stays 0.
std::int64_t ProPlayer::packParts(int firstPosition, int endPosition) const {
    std::array<std::uint8_t, 8> b{};
    const int width = endPosition - firstPosition + 1;
    std::fill_n(b.begin(), width, kNone);
    const auto& dao = ProPlayerPartDao::shared();
    for (const auto& [type, worn] : proPlayerPartsOnMyPlayer) {
        const int pos = position(type);
        if (pos < firstPosition || pos > endPosition) continue;
        const auto* part = dao.partNamed(worn->proPlayerPartName);
        // An unknown name or an index outside 0..254 leaves the byte at 255, so the part decodes
        // as unworn instead of as some other part.
        if (part && part->index >= 0 && part->index < kNone)
            b[static_cast<std::size_t>(pos - firstPosition)] = static_cast<std::uint8_t>(part->index);
    }
    return bytesWord(b);
}

ProPlayerSerialized ProPlayer::serialize() const {
    // All four words have the same type, so the compiler would not notice a swap: the order must
    // be that of the fields in ProPlayerSerialized.
    return {bytesWord(packColors()), packParts(0, 5), packParts(6, 12), packInfos()};
}

std::shared_ptr<ProPlayer> ProPlayer::fromSerialized(const ProPlayerSerialized& words,
                                                     const cards::NationDao* nations) {
    const auto colors = wordBytes(words.colorsLong);
    const auto parts1 = wordBytes(words.partsLong1);
    const auto parts2 = wordBytes(words.partsLong2);
    const auto infos = wordBytes(words.infosLong);
    const auto& dao = ProPlayerPartDao::shared();

    auto p = std::make_shared<ProPlayer>();
    // Every worn record of the decoded player lives in one block (each record is still its own
    // object, shared on its own): a decode is one allocation for the records instead of thirteen.
    const auto block = std::make_shared<std::array<ProPlayerPartOnMyPlayer, kAllPartTypes.size()>>();
    auto& worn = p->proPlayerPartsOnMyPlayer;
    for (int pos = 0; pos < static_cast<int>(kAllPartTypes.size()); ++pos) {
        const auto type = kAllPartTypes[static_cast<std::size_t>(pos)];
        // BEARD, at position 11, is byte 5 of the second parts word, while its colour is byte 4 of
        // the colours word.
        const auto byte =
            pos < 6 ? parts1[static_cast<std::size_t>(pos)] : parts2[static_cast<std::size_t>(pos - 6)];
        if (byte == kNone) continue;
        const auto* part = dao.partAt(byte, type);
        // An index this device's catalogue does not have for the kind leaves the kind unworn.
        if (!part) continue;
        // The pointer made from this address shares ownership of the whole block, so one record
        // still held keeps all thirteen alive.
        auto& w = (*block)[static_cast<std::size_t>(pos)];
        w.proPlayerPartName = part->name;
        if (colorsCount(type) > 0) {
            // A worn coloured part always gets a colour, so the layer can be tinted.
            const auto colorByte = colors[static_cast<std::size_t>(pos - kFirstColoured)];
            w.colors.assign(1,
                            ui::ColorsAdapter::colorAt(colorByte == kNone ? 0 : colorByte, colorList(type)));
        }
        // The kinds come in order: each record goes at the end of the map.
        worn.emplace_hint(worn.end(), type, WornPart(block, &w));
    }
    // Any byte other than 0 reads as a woman, though packInfos() writes only 0 or 1.
    p->isMale = infos[0] == 0;
    const std::int64_t nation = infos[1];
    p->nationId = !nations || nations->nationMapByName().contains(nation) ? nation : kFallbackNationId;
    p->positionIndex = infos[3] < kProPositions.size() ? infos[3] : 0;
    return p;
}

// An index outside 0..11, such as -1, reads as "GK", so isGoalkeeper() is true for it as well.
QString ProPlayer::positionCode() const {
    return kProPositions[static_cast<std::size_t>(positionIndex >= 0 && positionIndex < 12 ? positionIndex
                                                                                           : 0)];
}

bool ProPlayer::isGoalkeeper() const {
    return positionCode() == QLatin1String("GK");
}

// Leaves name, overall and stat values to the callers. Each catalogue may be null; the league is
// reached through the club, so without a club neither leagueId nor league is set here.
cards::Card ProPlayer::makeCard(const std::shared_ptr<const ProPlayer>& player, const CardReferences& refs) {
    cards::Card card;
    card.male = player->isMale;
    card.cardType = cards::CardType::PRO;
    card.id = -1;
    card.playerId = -1;
    card.nationId = player->nationId.value_or(kFallbackNationId);
    card.additionalPositions = QStringList{};
    card.clubId = kProPlayerClubId;
    if (refs.clubs) card.club = refs.clubs->findById(kProPlayerClubId);
    if (card.club && card.club->leagueId) {
        card.leagueId = *card.club->leagueId;
        if (refs.leagues) card.league = refs.leagues->findById(card.leagueId);
    }
    if (refs.nations) card.nation = refs.nations->findById(card.nationId);
    card.undroppable = true;
    // Shared, not copied: later changes to the player are seen through the card, while position,
    // nation and sex are fixed at this moment.
    card.proPlayer = player;
    card.position = player->positionCode();
    return card;
}

cards::Card ProPlayer::makeOpponentCard(std::int64_t overall, std::int64_t shooting,
                                        const ProPlayerSerialized& words, const CardReferences& refs) {
    const std::shared_ptr<const ProPlayer> player = fromSerialized(words, refs.nations);
    qCDebug(lcProPlayer) << "opponent pro player shooting" << shooting;
    auto card = makeCard(player, refs);
    card.name = QStringLiteral("Opponent");
    card.overall = overall;
    // With overall 80 and shooting 60, Shooting becomes 60 and the other stats 80.
    for (const auto stat : cards::kAllStats)
        card.vals.set(stat, stat == cards::Stat::Shooting ? shooting : overall);
    return card;
}

std::optional<std::int64_t> wordFromText(const std::string& text) {
    return backend::wordFromText(text);
}

cards::Card ProPlayer::opponentCardFromEntry(const nlohmann::json& entry, const CardReferences& refs) {
    backend::PayloadReader in(entry);
    const auto overall = in.maybeInteger("ovr", {.min = 1, .max = 99});
    const auto shooting = in.maybeInteger("sho", {.min = 1, .max = 99});
    const auto colors = in.maybeWord("colorsLong");
    const auto parts1 = in.maybeWord("partsLong1");
    const auto parts2 = in.maybeWord("partsLong2");
    const auto infos = in.maybeWord("infosLong");
    // One absent value rejects the whole entry, so an opponent is never a mix of sent and default
    // values.
    if (!overall || !shooting || !colors || !parts1 || !parts2 || !infos) {
        qCWarning(lcProPlayer).noquote()
            << "opponent pro player undecodable ("
            << QString::fromStdString(in.ok() ? "incomplete" : in.fault()) << "): the default card plays";
        // Packing the default man sends him through the same decoding as a real opponent, so his
        // nation too falls back to 14 if the catalogue lacks it.
        return makeOpponentCard(45, 45, makeDefault(true)->serialize(), refs);
    }
    return makeOpponentCard(*overall, *shooting, {*colors, *parts1, *parts2, *infos}, refs);
}

} // namespace zorv::proplayer
