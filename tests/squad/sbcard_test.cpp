/*
 * Builds squad cards from catalogue cards, from other squad cards and from single values, and
 * compares what they report. A squad card carries two kinds: the shown one, which setCardType may
 * replace, and the issued one, which decides the icon, pro and hero tests and has to survive
 * copying. Catalogue cards that lack a required value stop the program and give no half-filled
 * card.
 */
#include "squad/sbcardimpl.h"
#include "squadtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using cards::CardType;
using test::catalogueCard;

TEST(SBCardImplTest, FromCatalogueCardKeepsEveryValue) {
    auto source = catalogueCard(500, 84, "CDM", 7, 42, {"CM", "CAM"});
    source->cardType = CardType::TOTW_GOLD;
    // Six different values, so two stats read in the wrong order would show up in the comparison.
    source->vals.set(cards::Stat::Pace, 71);
    source->vals.set(cards::Stat::Shooting, 72);
    source->vals.set(cards::Stat::Passing, 73);
    source->vals.set(cards::Stat::Dribbling, 74);
    source->vals.set(cards::Stat::Defending, 75);
    source->vals.set(cards::Stat::Physical, 76);
    auto card = SBCardImpl::initFromCard(*source);
    // The main position goes last, after the additional ones in their own order.
    EXPECT_EQ(card->allPositions(), QStringList({"CM", "CAM", "CDM"}));
    EXPECT_EQ(card->position(), "CDM");
    EXPECT_EQ(card->cardId(), 500);
    EXPECT_EQ(card->playerId(), 42);
    EXPECT_EQ(card->clubId(), 7);
    // A catalogue card is nobody's copy, so the id is unset and not 0.
    EXPECT_FALSE(card->inventoryId());
    EXPECT_EQ(card->clubCode(), ""); // no club record
    EXPECT_EQ(card->sourceCardType(), CardType::TOTW_GOLD);
    EXPECT_EQ((std::array<std::int64_t, 6>{card->getPac(), card->getSho(), card->getPas(), card->getDri(),
                                           card->getDef(), card->getPhy()}),
              (std::array<std::int64_t, 6>{71, 72, 73, 74, 75, 76}));
}

TEST(SBCardImplTest, KindTestsFollowTheIssuedKind) {
    struct Case {
        CardType type;
        bool icon, iconOrPro, hero, heroIconOrPro;
    };
    // Columns follow the struct: icon, icon or pro, hero, and any of the three. A hero does not
    // count for the icon-or-pro test, and RARE_GOLD fails all four.
    const Case cases[] = {
        {CardType::PRO, false, true, false, true},
        {CardType::LEGEND, true, true, false, true},
        {CardType::HERO_CLUB, false, false, true, true},
        {CardType::RARE_GOLD, false, false, false, false},
    };
    for (const Case& c : cases) {
        auto source = catalogueCard(1, 80, "ST");
        source->cardType = c.type;
        auto card = SBCardImpl::initFromCard(*source);
        card->setCardType(CardType::TOTW_GOLD); // an override never changes the chemistry class
        SCOPED_TRACE(std::string(cards::rawValue(c.type)));
        EXPECT_EQ(card->cardType(), CardType::TOTW_GOLD);
        EXPECT_EQ(card->sourceCardType(), c.type);
        EXPECT_EQ(card->isIcon(), c.icon);
        EXPECT_EQ(card->isIconOrPro(), c.iconOrPro);
        EXPECT_EQ(card->isHero(), c.hero);
        EXPECT_EQ(card->isHeroIconOrPro(), c.heroIconOrPro);
    }
}

TEST(SBCardImplTest, CopiesKeepIssuedKindAndInventoryId) {
    auto original = test::card({.id = 9, .type = CardType::LEGEND, .inventoryId = 7});
    original->setCardType(CardType::TOTW_GOLD);
    // The copy must read the issued kind from the original. Had it taken the shown kind,
    // TOTW_GOLD, as the issued one, isIcon would turn false.
    auto copy = SBCardImpl::initFromSBCard(*original);
    EXPECT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->inventoryId(), 7);
    EXPECT_EQ(copy->sourceCardType(), CardType::LEGEND);
    EXPECT_TRUE(copy->isIcon());
    EXPECT_EQ(copy->cardType(), CardType::TOTW_GOLD);

    // SBCardChanged presents a catalogue card under another kind. Only the shown kind becomes
    // FLASH; the issued kind stays RARE_GOLD, as the helper made the card.
    auto changed = SBCardImpl::initFromSBCard(SBCardChanged(catalogueCard(3, 80, "ST"), CardType::FLASH));
    EXPECT_EQ(changed->cardType(), CardType::FLASH);
    EXPECT_EQ(changed->sourceCardType(), CardType::RARE_GOLD);
}

TEST(SBCardImplTest, MemberwiseAppendsThePositionToTheFurtherOnes) {
    // With the position at the end, code that needs only the further positions can drop the last
    // entry.
    auto card = test::card({.position = "ST", .further = {"CF", "LW"}});
    EXPECT_EQ(card->allPositions(), QStringList({"CF", "LW", "ST"}));
}

TEST(SBCardImplTest, BrokenCatalogueCardStops) {
    auto noStats = catalogueCard(1, 80, "ST");
    // One missing stat out of six is enough to stop, and the message has to carry the card's id,
    // here 1.
    noStats->vals.erase(cards::Stat::Physical);
    EXPECT_FATAL_STOP(SBCardImpl::initFromCard(*noStats), "1");
    auto noPositions = catalogueCard(2, 80, "ST");
    // An unset list differs from a list without entries: the helper's default card, given no
    // additional positions, converts without trouble in the tests above.
    noPositions->additionalPositions.reset();
    EXPECT_FATAL_STOP(SBCardImpl::initFromCard(*noPositions), "additional positions");
}

} // namespace
} // namespace zorv::squad
