// The squad buffers both devices exchange: golden bytes, round trips, and received buffers that
// are short, stray or name what the receiver does not know.
#include "onlinefixture.h"
#include "testsupport.h"

#include "online/squadbuffers.h"
#include "squad/managers.h"

#include <gtest/gtest.h>

using namespace zorv;
using online::EvolutionInfos;

namespace {

// Each test builds a buffer with the encoder, changes it by hand where needed, and reads it back
// through the parser or decoder. The catalogues are shared by the whole test program, so a test
// copies a catalogue card before changing it.
class BuffersTest : public ::testing::Test {
protected:
    test::OnlineCatalogues& cat = test::OnlineCatalogues::shared();
    online::SquadCatalogues catalogues = cat.squadCatalogues();

    // Four bytes, most significant first, which is the order of the numbers in the buffers. The
    // cast to unsigned comes before the shift so that a negative id keeps its bit pattern: 258
    // gives 00 00 01 02, and -1 gives FF FF FF FF.
    static QByteArray be(std::int32_t v) {
        QByteArray b;
        for (int i = 3; i >= 0; --i)
            b.append(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
        return b;
    }
    // A squad of owned copies: inventory ids 100 + slot.
    squad::SquadBuilderPtr ownedSquad(const QString& formation) {
        // Only the card ids are taken from the catalogue squad; every starter is then replaced by
        // an owned copy. Slot 4 therefore holds inventory id 104, which the evolution test below
        // uses as its key.
        auto squad = cat.friendlySquad(formation, 0);
        for (int slot = 0; slot < 11; ++slot) {
            packs::InventoryCard owned(cat.cards.cardDao->cardLookup(squad->cardAt(slot)->cardId()));
            owned.inventoryId = 100 + slot;
            squad->setCard(slot, squad::SBCardImpl::initFromInventoryCard(owned));
        }
        return squad;
    }
};

TEST_F(BuffersTest, TheFormationNameIsALengthByteThenEachCharacterAfterAZeroByte) {
    auto squad = cat.friendlySquad("3-4-3", 0);
    const auto bytes = online::encodeFriendlySquad(*squad, {});
    ASSERT_TRUE(bytes);
    // The name has five characters, so it takes 1 + 2 * 5 = 11 bytes, and the first card id begins
    // at offset 11.
    EXPECT_EQ(bytes->left(11).toHex(' '), QByteArray("05 00 33 00 2d 00 34 00 2d 00 33"));
    // Eleven starters of four bytes each make the 44. With no evolution infos nothing follows
    // them.
    ASSERT_EQ(bytes->size(), 11 + 44);
    EXPECT_EQ(bytes->mid(11, 4), be(static_cast<std::int32_t>(squad->cardAt(0)->cardId())));
}

TEST_F(BuffersTest, AFriendlySquadWithAnEvolvedStarterTravelsWholeAndBenchCardsAreNeverListed) {
    const auto evolvable = cat.evolvable();
    ASSERT_TRUE(evolvable.card) << "no card of the catalogue is raised by an evolution";
    auto squad = cat.friendlySquad("4-4-2", 40, true);
    packs::InventoryCard owned(evolvable.card);
    owned.inventoryId = 7;
    // The evolved starter in slot 3; a bench card with an evolution row too.
    squad->removeCard(3);
    // The slot was emptied first, and the result is asserted because setCard can refuse a card;
    // the rest of the test would otherwise look at an empty slot.
    ASSERT_TRUE(squad->setCard(3, squad::SBCardImpl::initFromInventoryCard(owned)));
    packs::InventoryCard benched(cat.cards.cardDao->cardLookup(squad->cardAt(12)->cardId()));
    benched.inventoryId = 8;
    squad->setCard(12, squad::SBCardImpl::initFromInventoryCard(benched));
    // The infos are keyed by inventory id, not by card id or slot: 7 is the starter and 8 the
    // bench card set up above.
    EvolutionInfos infos;
    infos.emplace(7, evolutions::CardEvolutionInfo(evolvable.groupId, 1));
    infos.emplace(8, evolutions::CardEvolutionInfo(evolvable.groupId, 1));

    const auto buffer = online::buildEvolutionBuffer(*squad, infos);
    // One entry reads slot, overall, level, number of evolutions, then that many evolution ids.
    // Only slot 3 appears, although inventory id 8 has a row as well, because slot 12 is on the
    // bench.
    EXPECT_EQ(buffer, (std::vector<std::int32_t>{3, static_cast<std::int32_t>(squad->overallOfCard(3)), 1, 1,
                                                 static_cast<std::int32_t>(evolvable.groupId)}));

    const auto bytes = online::encodeFriendlySquad(*squad, infos);
    ASSERT_TRUE(bytes);
    // No fault means the buffer is accepted; the call answers with a value only when something is
    // wrong.
    EXPECT_FALSE(online::squadBufferFault(online::SquadKind::Friendly, *bytes, catalogues));
    const auto decoded = online::decodeFriendlySquad(catalogues, *bytes, nullptr);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->formation()->name, QString("4-4-2"));
    EXPECT_EQ(decoded->startingCardIds(), squad->startingCardIds());
    // The expected overall is worked out from the bare catalogue card and not read from the
    // buffer, so it shows that the receiver can rebuild the evolved card from its id, the
    // evolution id and the level.
    const packs::InventoryCard plain(evolvable.card);
    const auto expected =
        evolutions::EvolutionUtils::makeEvolvedCardToLevel(cat.evolutions, plain, {evolvable.groupId}, 1);
    EXPECT_EQ(decoded->overallOfCard(3), expected->sbOverall());
    // Without this check the test would also pass if the evolution had been dropped and the plain
    // card had the expected overall.
    EXPECT_NE(decoded->overallOfCard(3), evolvable.card->overall);
}

TEST_F(BuffersTest, AnOwnedStarterEvolvedTwiceListsBothEvolutionsInOrder) {
    auto squad = ownedSquad("4-4-2");
    evolutions::CardEvolutionInfo info(12, 5);
    // The info now holds evolution 12 at level 5, then 40 at level 3. The entry below carries a
    // single level, that of the evolution added last (3), followed by the count 2 and both ids in
    // the order they were added.
    info.add(40, 3);
    const auto buffer = online::buildEvolutionBuffer(*squad, {{104, info}});
    EXPECT_EQ(buffer, (std::vector<std::int32_t>{4, static_cast<std::int32_t>(squad->overallOfCard(4)), 3, 2,
                                                 12, 40}));
    // Being owned is not enough to be listed: all eleven starters have an inventory id here, but
    // none has an evolution row.
    EXPECT_TRUE(online::buildEvolutionBuffer(*squad, {}).empty());
}

TEST_F(BuffersTest, ADraftSquadTravelsWithItsBenchAndManager) {
    auto squad = cat.friendlySquad("4-3-3", 100, true);
    squad->setForDraft(true);
    ASSERT_TRUE(squad->isFull());
    squad->setManager(squad::ManagersDao::allManagers().front());
    const auto bytes = online::encodeDraftSquad(*squad);
    ASSERT_TRUE(bytes);
    // The name part is 11 bytes as in the friendly buffer, and the whole comes to 107 bytes where
    // a friendly squad with a five-character formation takes 55.
    EXPECT_EQ(bytes->size(), 1 + 2 * 5 + 4 + 92);
    const auto decoded = online::decodeDraftSquad(catalogues, *bytes);
    ASSERT_TRUE(decoded);
    // cardIds is compared here, not startingCardIds, so that the bench is covered too.
    EXPECT_EQ(decoded->cardIds(), squad->cardIds());
    ASSERT_TRUE(decoded->manager());
    EXPECT_EQ(decoded->manager()->id(), squad->manager()->id());
    EXPECT_TRUE(online::FirestoreDraftMatchConfig(catalogues).isSquadComplete(*decoded));

    // Without a manager the squad sends 0 and is not playable.
    squad->setManager(nullptr);
    // Decoding still succeeds without a manager. The refusal comes one step later, from
    // isSquadComplete, so a caller has to check both.
    const auto none = online::decodeDraftSquad(catalogues, *online::encodeDraftSquad(*squad));
    ASSERT_TRUE(none);
    EXPECT_FALSE(online::FirestoreDraftMatchConfig(catalogues).isSquadComplete(*none));
}

TEST_F(BuffersTest, ReceivedFriendlyBuffersThatAreShortStrayOrUnknown) {
    auto squad = cat.friendlySquad("4-4-2", 0);
    // This is a valid buffer of 55 bytes; the damaged ones below are copies of it with one thing
    // changed.
    const QByteArray whole = *online::encodeFriendlySquad(*squad, {});

    // Ids are signed.
    QByteArray minusOne = whole;
    // Offset 11 is the id of slot 0, right after the five-character name. Four FF bytes are -1 in
    // two's complement.
    minusOne.replace(11, 4, QByteArray(4, '\xFF'));
    ASSERT_TRUE(online::parseFriendlyBuffer(minusOne));
    EXPECT_EQ(online::parseFriendlyBuffer(minusOne)->cardIds[0], -1);

    // Two stray bytes: the squad without evolutions.
    const auto stray = online::parseFriendlyBuffer(whole + QByteArray(2, '\x01'));
    ASSERT_TRUE(stray);
    EXPECT_FALSE(stray->evolutions);
    EXPECT_TRUE(online::decodeFriendlySquad(catalogues, whole + QByteArray(2, '\x01'), nullptr));

    // An unknown id: the opponent's pro card when there is one, else an empty slot.
    const auto pro = std::make_shared<cards::Card>(*cat.cards.cardDao->cards().back());
    // The catalogue has no card with id -1, so this buffer leads the decoder to its fallback, the
    // pro card handed in as the last argument.
    const auto withPro = online::decodeFriendlySquad(catalogues, minusOne, pro);
    ASSERT_TRUE(withPro);
    EXPECT_EQ(withPro->cardAt(0)->cardId(), pro->id);
    const auto withoutPro = online::decodeFriendlySquad(catalogues, minusOne, nullptr);
    ASSERT_TRUE(withoutPro);
    EXPECT_FALSE(withoutPro->hasCardAt(0));
    EXPECT_FALSE(online::FirestoreFriendlyMatchConfig(catalogues, {}).isSquadComplete(*withoutPro));

    // Refused whole: nothing is read past the end.
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Byte 0 is the length of the name.
    QByteArray zeroName = whole;
    zeroName[0] = '\0';
    QByteArray unknownFormation = whole;
    // Byte 1 is the zero in front of the first character and byte 2 the character itself. The name
    // becomes "Z-4-2", still five long, so the sizes agree and only the lookup of the formation
    // can fail.
    unknownFormation[2] = 'Z';
    // The single byte 7F announces a name of 127 characters with nothing behind it, and the cut
    // buffer has 54 of the 55 bytes it needs.
    const Case refused[] = {
        {"empty", QByteArray()},
        {"name length 0", zeroName},
        {"name longer than the buffer", QByteArray(1, '\x7F')},
        {"shorter than its fixed part", whole.left(whole.size() - 1)},
        {"unknown formation", unknownFormation},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(online::decodeFriendlySquad(catalogues, c.bytes, nullptr)) << c.what;
    EXPECT_FALSE(online::decodeDraftSquad(catalogues, whole)) << "a friendly buffer is no draft buffer";
}

TEST_F(BuffersTest, AReceivedEvolutionListOnlyAppliesWhenItIsWhole) {
    auto squad = cat.friendlySquad("4-4-2", 0);
    const auto before = squad->startingCardIds();
    struct Case {
        const char* what;
        std::vector<std::int32_t> values;
        bool applies;
    };
    // The values are slot, overall, level, count and ids. In the truncated entry the count says 3
    // but one id follows. Slot 11 is the first one after the starters, which are 0 to 10. An id
    // that is merely unknown does not spoil the list, while a broken layout does.
    const Case cases[] = {
        {"empty list", {}, true},
        {"truncated entry", {0, 80, 1, 3, 12}, false},
        {"negative count", {0, 80, 1, -1}, false},
        {"slot outside the squad", {11, 80, 1, 1, 12}, false},
        {"fewer than four values", {0, 80}, false},
        {"unknown evolution is skipped", {0, 80, 1, 1, 999999}, true},
        {"no ids is skipped", {0, 80, 1, 0}, true},
    };
    for (const auto& c : cases) {
        // The same squad goes through all the cases, so the ids are compared each time: whether a
        // list is applied, skipped or refused, it must not change which cards the squad has.
        EXPECT_EQ(online::applyEvolutionBuffer(catalogues, c.values, *squad), c.applies) << c.what;
        EXPECT_EQ(squad->startingCardIds(), before) << c.what;
    }
    // An entry on an empty receiving slot is skipped and the next one still applies.
    const auto evolvable = cat.evolvable();
    ASSERT_TRUE(evolvable.card);
    // Cards beyond the ones the evolvable card is taken from.
    squad = cat.friendlySquad("4-4-2", 600);
    squad->removeCard(2);
    squad->removeCard(5);
    ASSERT_TRUE(squad->setCard(5, *evolvable.card));
    const auto g = static_cast<std::int32_t>(evolvable.groupId);
    // Each entry is five values long, 4 + a count of 1. Skipping slot 2 still has to step over its
    // id, or the entry for slot 5 would be read from the wrong place.
    EXPECT_TRUE(online::applyEvolutionBuffer(catalogues, {2, 80, 1, 1, g, 5, 80, 1, 1, g}, *squad));
    EXPECT_FALSE(squad->hasCardAt(2));
    EXPECT_NE(squad->overallOfCard(5), evolvable.card->overall);
}

TEST_F(BuffersTest, SquadsThatCannotBeDescribedAreNotEncoded) {
    auto squad = cat.friendlySquad("4-4-2", 0);
    // One missing starter is enough for the encoder to answer with nothing instead of writing a
    // gap.
    squad->removeCard(10);
    EXPECT_FALSE(online::encodeFriendlySquad(*squad, {}));
    // This squad was built without a bench and has no manager set, so it can travel as a friendly
    // squad but not as a draft squad.
    EXPECT_FALSE(online::encodeDraftSquad(*cat.friendlySquad("4-4-2", 0)));
}

} // namespace
