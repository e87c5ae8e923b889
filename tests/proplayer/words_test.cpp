/*
 * Checks how a player and an inventory are packed into 64-bit words and rebuilt from them, and how
 * a player is copied or turned into an opponent's card. Expected words are spelled out byte by
 * byte through two helpers that undo each other, so a test can alter one byte and decode the
 * result. The player tests start from makeDefault, and several pass its words, plain or altered,
 * on to fromSerialized. Decoding also takes a nation list, because a nation id that is not in it
 * gets replaced.
 */
#include "proplayer/inventory.h"
#include "proplayer/proplayer.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using T = ProPlayerPartType;

namespace {

// Lists the bytes from least to most significant whatever the machine's byte order, so 0x0308
// gives {8, 3, 0, ...}. The cast to unsigned makes the shift bring in zeros for a negative word.
std::array<std::uint8_t, 8> bytes(std::int64_t word) {
    std::array<std::uint8_t, 8> out{};
    for (int k = 0; k < 8; ++k)
        out[k] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(word) >> (8 * k));
    return out;
}

// Element 0 becomes the lowest byte. A shorter list is filled up with zeros, so word({2, 200, 0,
// 0}) is 0xC802. Byte 7 may set the top bit, which makes the returned word negative.
std::int64_t word(std::array<std::uint8_t, 8> b) {
    std::uint64_t u = 0;
    for (int k = 0; k < 8; ++k)
        u |= std::uint64_t(b[k]) << (8 * k);
    return static_cast<std::int64_t>(u);
}

// The default player has nation 27, an unknown id falls back to 14, and 45 differs from both for
// the round trip. The list is static because the tests hand out its address.
const cards::NationDao& nations() {
    static const cards::NationDao dao(
        {cards::Nation{27, {}, {}}, cards::Nation{14, {}, {}}, cards::Nation{45, {}, {}}});
    return dao;
}

using Bytes = std::array<std::uint8_t, 8>;

TEST(ProPlayerWords, DefaultPlayersPackToTheFixedBytes) {
    struct Case {
        bool male;
        Bytes colors, infos;
    };
    // In the infos word, byte 0 is 0 for a male and 1 for a female player, byte 1 is the nation
    // (0x1B = 27) and byte 3 the position (0x0B = 11).
    for (const auto& c : {Case{true, {0x0B, 0, 0, 0x0B, 0x0B, 0, 0, 0}, {0, 0x1B, 0, 0x0B, 0, 0, 0, 0}},
                          Case{false, {0, 0, 0, 0, 0x0B, 0, 0, 0}, {1, 0x1B, 0, 0x0B, 0, 0, 0, 0}}}) {
        const auto w = ProPlayer::makeDefault(c.male)->serialize();
        EXPECT_EQ(bytes(w.colorsLong), c.colors) << c.male;
        EXPECT_EQ(bytes(w.infosLong), c.infos) << c.male;
        // 255 marks a kind as unworn, since 0 is an ordinary part index.
        EXPECT_EQ(bytes(w.partsLong1), (Bytes{0, 255, 0, 0, 0, 0, 0, 0})) << c.male;
        EXPECT_EQ(bytes(w.partsLong2), (Bytes{0, 1, 0, 0, 0, 0, 0, 0})) << c.male; // HAIR2 is index 1
    }
}

TEST(ProPlayerWords, RoundTripKeepsEverythingButTheName) {
    auto p = ProPlayer::makeDefault(false);
    p->positionIndex = 0;
    p->nationId = 45;
    p->name = "Kept locally";
    p->proPlayerPartsOnMyPlayer[T::HAIR]->proPlayerPartName = "HAIR17";
    // Colours travel as palette indexes, so a colour must come from its kind's palette to survive
    // the round trip.
    p->proPlayerPartsOnMyPlayer[T::HAIR]->colors = {ui::ColorsAdapter::hairPalette()[30]};
    p->proPlayerPartsOnMyPlayer[T::EYES]->colors = {ui::ColorsAdapter::eyePalette()[41]};
    p->proPlayerPartsOnMyPlayer.erase(T::BEARD);
    p->proPlayerPartsOnMyPlayer[T::GLOVES] = std::make_shared<ProPlayerPartOnMyPlayer>();
    p->proPlayerPartsOnMyPlayer.erase(T::GLOVES); // no gloves exist: the kind stays unworn

    const auto back = ProPlayer::fromSerialized(p->serialize(), &nations());
    EXPECT_FALSE(back->isMale);
    EXPECT_EQ(back->nationId, 45);
    EXPECT_TRUE(back->isGoalkeeper());
    EXPECT_TRUE(back->name.isEmpty());
    // The loop below looks up just the kinds that p wears, so without this size check an extra
    // decoded part would go unnoticed.
    ASSERT_EQ(back->proPlayerPartsOnMyPlayer.size(), p->proPlayerPartsOnMyPlayer.size());
    for (const auto& [type, part] : p->proPlayerPartsOnMyPlayer) {
        ASSERT_TRUE(back->proPlayerPartsOnMyPlayer.contains(type)) << rawValue(type);
        EXPECT_EQ(back->proPlayerPartsOnMyPlayer.at(type)->proPlayerPartName, part->proPlayerPartName);
        EXPECT_EQ(back->proPlayerPartsOnMyPlayer.at(type)->colors, part->colors) << rawValue(type);
    }
    EXPECT_EQ(back->serialize(), p->serialize());
}

// The hair palette holds the same colour at 5 and 6, so choosing entry 6 still packs as 5. A
// colour missing from its palette packs as 0. The first assertion guards the duplicate that the
// test depends on.
TEST(ProPlayerWords, ColoursPackByFirstMatchingIndex) {
    const auto hair = ui::ColorsAdapter::hairPalette();
    ASSERT_EQ(hair[5], hair[6]);
    auto p = ProPlayer::makeDefault(true);
    p->proPlayerPartsOnMyPlayer[T::HAIR]->colors = {hair[6]};
    p->proPlayerPartsOnMyPlayer[T::SKIN]->colors = {0x12345678}; // in no list
    const auto b = bytes(p->serialize().colorsLong);
    EXPECT_EQ(b[0], 5);
    EXPECT_EQ(b[1], 0);
}

// Words from another device or the server: any of them must decode to something drawable.
TEST(ProPlayerWords, ForeignWordsDecodeSafely) {
    const auto skin = ui::ColorsAdapter::skinPalette();
    struct Case {
        const char* what;
        ProPlayerSerialized words;
        bool male;
        std::int64_t nation;
        int position;
    };
    const auto def = ProPlayer::makeDefault(true)->serialize();
    for (const auto& c : {
             // A word of -1 has 255 in each byte, so no kind is worn. Info byte 0 is 2, which
             // reads as female because 0 alone stands for male here, and nation 200 is not in the
             // list.
             Case{"all unworn", {-1, -1, -1, word({2, 200, 0, 0})}, false, 14, 0},
             Case{"position 200, unknown nation 99",
                  {def.colorsLong, def.partsLong1, def.partsLong2, word({0, 99, 0, 200})},
                  true,
                  14,
                  0},
             Case{"high bytes set",
                  {def.colorsLong, def.partsLong1 | (std::int64_t(0x7F) << 56), def.partsLong2,
                   word({0, 27, 9, 11, 5, 5, 5, 5})},
                  true,
                  27,
                  11},
         }) {
        // An out-of-range position such as 200 becomes 0, and nation 99 becomes 14. The last case
        // keeps nation 27 and position 11 although info bytes 2 and 4 to 7 hold other values.
        const auto p = ProPlayer::fromSerialized(c.words, &nations());
        EXPECT_EQ(p->isMale, c.male) << c.what;
        EXPECT_EQ(p->nationId, c.nation) << c.what;
        EXPECT_EQ(p->positionIndex, c.position) << c.what;
    }
    EXPECT_TRUE(ProPlayer::fromSerialized({-1, -1, -1, 0}, &nations())->proPlayerPartsOnMyPlayer.empty());

    // An unknown hair index (5 is skipped by the catalogue) leaves hair unworn, and the skin keeps
    // its own colour rather than taking the next byte's.
    auto parts2 = bytes(def.partsLong2);
    parts2[1] = 5;
    // Skin reads colour byte 1 (7) and hand byte 5 (9) whether or not hair is worn, so hair's 3 in
    // byte 0 is passed over.
    const auto p = ProPlayer::fromSerialized(
        {word({3, 7, 0, 3, 11, 9, 0, 0}), def.partsLong1, word(parts2), def.infosLong}, &nations());
    EXPECT_FALSE(p->proPlayerPartsOnMyPlayer.contains(T::HAIR));
    EXPECT_EQ(p->proPlayerPartsOnMyPlayer.at(T::SKIN)->colors, (std::vector<std::uint64_t>{skin[7]}));
    EXPECT_EQ(p->proPlayerPartsOnMyPlayer.at(T::HAND)->colors, (std::vector<std::uint64_t>{skin[9]}));
    // A colour index past its list reads as the first colour.
    const auto q = ProPlayer::fromSerialized(
        {word({0, 200, 0, 0, 0, 0, 0, 0}), def.partsLong1, def.partsLong2, def.infosLong}, &nations());
    EXPECT_EQ(q->proPlayerPartsOnMyPlayer.at(T::SKIN)->colors, (std::vector<std::uint64_t>{skin[0]}));
}

// clone makes new part objects, so recolouring the copy's hair leaves the source alone. assign
// takes over the same part objects, so a colour set through the target shows up in the source.
TEST(ProPlayerCopies, CloneIsDeepAssignShares) {
    const auto source = ProPlayer::makeDefault(true);
    const auto copy = ProPlayer::clone(*source);
    copy->proPlayerPartsOnMyPlayer[T::HAIR]->colors = {1};
    EXPECT_NE(source->proPlayerPartsOnMyPlayer[T::HAIR]->colors,
              copy->proPlayerPartsOnMyPlayer[T::HAIR]->colors);

    ProPlayer target;
    // A value set beforehand shows that assign leaves the version field as it was, while
    // positionIndex is taken from the source.
    target.proPlayerVersion = 7;
    target.assign(*source);
    EXPECT_EQ(target.proPlayerVersion, 7);
    EXPECT_EQ(target.positionIndex, 11);
    target.proPlayerPartsOnMyPlayer[T::HAIR]->colors = {2};
    EXPECT_EQ(source->proPlayerPartsOnMyPlayer[T::HAIR]->colors, (std::vector<std::uint64_t>{2}));
}

TEST(ProPlayerCards, OpponentCardCarriesTheGivenRatings) {
    const cards::ClubDao clubs(
        {cards::Club{112658, 2203, QStringLiteral("PRO"), {}, QStringLiteral("Pro"), {}, {}}});
    // The league's id must equal the league id in the club row, 2203, which the card is then
    // expected to carry.
    const cards::LeagueDao leagues({cards::League{2203, QStringLiteral("PRO"), {}, {}, {}, {}, {}}});
    const CardReferences refs{&nations(), &clubs, &leagues};
    const auto words = ProPlayer::makeDefault(false)->serialize();
    const auto card = ProPlayer::makeOpponentCard(80, 65, words, refs);
    EXPECT_EQ(card.name, "Opponent");
    EXPECT_EQ(card.overall, 80);
    EXPECT_EQ(card.cardType, cards::CardType::PRO);
    EXPECT_EQ(card.id, -1);
    EXPECT_TRUE(card.undroppable);
    EXPECT_FALSE(card.male);
    EXPECT_EQ(card.leagueId, 2203);
    ASSERT_TRUE(card.league);
    EXPECT_EQ(card.position, "ST");
    // The first rating, 80, is the overall and fills each stat except Shooting, which takes the
    // second, 65.
    for (const auto stat : cards::kAllStats)
        EXPECT_EQ(card.vals.get(stat), stat == cards::Stat::Shooting ? 65 : 80);
    ASSERT_TRUE(card.proPlayer);
    EXPECT_EQ(card.proPlayer->serialize(), words);
}

TEST(ProPlayerInventory, SlotsPackIntoTwoWords) {
    const auto& dao = ProPlayerPartDao::shared();
    ProPlayerInventory inv;
    EXPECT_EQ(inv.firstFreeSlot(), 0);
    EXPECT_EQ(inv.serialize(), (ProPlayerInventorySerialized{0, 0}));

    // A slot takes two bytes, the kind first and then the part index: hair is kind 8, so index 3
    // gives 0x0308. Four slots fill the first word, and slots 4 and 5 go into the second.
    inv.setSlot(dao.findPart(3, T::HAIR), 0);
    EXPECT_EQ(inv.serialize(), (ProPlayerInventorySerialized{0x0308, 0}));

    // Filling slot 2 leaves a gap at 1, and BALL35 has to land in that gap. The next three parts
    // then take slots 3, 4 and 5.
    inv.setSlot(dao.findPartByName("SHOES31"), 2);
    EXPECT_TRUE(inv.addToFirstFreeSlot(dao.findPartByName("BALL35")));
    EXPECT_EQ(inv.getParts()[1]->name, "BALL35");
    for (const char* name : {"JERSEY_1", "SOCKS_32", "BEARD16"})
        EXPECT_TRUE(inv.addToFirstFreeSlot(dao.findPartByName(name)));
    EXPECT_EQ(inv.occupiedCount(), 6);
    EXPECT_EQ(inv.firstFreeSlot(), -1);
    const auto before = inv.serialize();
    EXPECT_FALSE(inv.addToFirstFreeSlot(dao.findPartByName("NOSE1")));
    EXPECT_EQ(inv.serialize(), before);

    const auto back = ProPlayerInventory::fromSerialized(before);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(*back.getParts()[i], *inv.getParts()[i]) << i;

    inv.swapSlots(0, 5);
    inv.swapSlots(0, 9); // out of range: nothing
    EXPECT_EQ(inv.getParts()[0]->name, "BEARD16");
    inv.clearSlot(3);
    EXPECT_EQ(inv.firstFreeSlot(), 3);
}

TEST(ProPlayerInventory, BadSlotBytesDecodeAsEmpty) {
    // (14, 5) names no kind; (8, 5) no catalogue hair; the high bytes of the second word are unused.
    const auto inv = ProPlayerInventory::fromSerialized(
        {word({14, 5, 8, 5, 13, 0, 0, 0}), word({0, 0, 0, 0, 9, 9, 9, 9})});
    EXPECT_FALSE(inv.getParts()[0]);
    EXPECT_FALSE(inv.getParts()[1]);
    // The pair (13, 0) is a real part while (0, 0) is an empty slot, so an index of 0 does not
    // mean empty.
    EXPECT_EQ(inv.getParts()[2]->name, "HAND1");
    EXPECT_EQ(inv.occupiedCount(), 1);
}

} // namespace
