/*
 * Follows one club copy whose overall, kind and pace differ from its catalogue card into a squad.
 * The copy's own values win there, while its chemistry class still comes from the catalogue card
 * behind it.
 */
#include "packs/inventorycard.h"
#include "squad/sbcardimpl.h"
#include "squad/squadbuilder.h"
#include "squadtestutil.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using cards::CardType;

TEST(OwnedCardTest, EvolvedCopyEntersTheSquadWithItsIssuedKind) {
    auto catalogue = test::catalogueCard(500, 80, "CM", 3, 42, {"CDM"});
    catalogue->cardType = CardType::LEGEND;
    packs::InventoryCard owned(catalogue);
    owned.inventoryId = 7;
    owned.setOverall(91);
    owned.setCardType(CardType::TOTW_GOLD);
    owned.setStat(cards::Stat::Pace, 95);

    auto card = SBCardImpl::initFromInventoryCard(owned);
    EXPECT_EQ(card->inventoryId(), 7);
    EXPECT_EQ(card->overall(), 91);
    EXPECT_EQ(card->getPac(), 95);
    EXPECT_EQ(card->cardType(), CardType::TOTW_GOLD);
    EXPECT_EQ(card->sourceCardType(), CardType::LEGEND);
    EXPECT_TRUE(card->isIcon()) << "an evolution never changes the chemistry class";

    SquadBuilder squad(test::f433(), true);
    ASSERT_TRUE(squad.setCard(4, owned)); // slot 4 of 4-3-3 is "CM"
    EXPECT_EQ(squad.cardAt(4)->inventoryId(), 7);
    // The squad holds no other card, so these 3 points cannot come from links with team-mates.
    EXPECT_EQ(squad.playerChemistry(4), 3);
    EXPECT_EQ(squad.startingInventoryIds()[4], 7);
}

} // namespace
} // namespace zorv::squad
