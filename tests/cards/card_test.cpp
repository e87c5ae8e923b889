/*
 * Checks what a single card derives from its fields: display and image names, kind and rating
 * bands, positions, identity and the errors for absent data. Cards come from makeCard, whose
 * defaults some expectations rely on, and a test then overwrites the fields it cares about. Names
 * and club images also depend on a global content switch, which RealContentOff turns off for as
 * long as the object lives.
 */
#include "base/runtimeerror.h"
#include "cards/card.h"
#include "cardtestutil.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace zorv::cards {
namespace {

using test::makeCard;

TEST(Card, DisplayNameAndImagesFollowTheContentSwitch) {
    auto card = makeCard(5, CardType::RARE_GOLD, 80);
    card->nationId = 14;
    card->clubId = 44;
    card->leagueId = 1;
    struct Case {
        const char* stored;
        const char* shown;
    };
    // The whole name is compared without regard to case, so "PrO CaRd" is normalised while "Pro
    // Cardigan", which merely starts the same way, is left alone.
    for (const Case& c :
         {Case{"pro card", "Pro Card"}, Case{"PrO CaRd", "Pro Card"}, Case{"Pro Cardigan", "Pro Cardigan"}}) {
        card->name = QString::fromLatin1(c.stored);
        EXPECT_EQ(card->makeDisplayName(), c.shown);
    }
    EXPECT_EQ(card->clubImageName(), "club_44");
    EXPECT_EQ(card->leagueImageName(), "l_1");
    // From here to the end of the test the switch is off. The name goes blank and both club and
    // league fall back to club_0, while flags and the photo still follow nation 14 and card id 5.
    test::RealContentOff off;
    EXPECT_EQ(card->makeDisplayName(), "");
    EXPECT_EQ(card->clubImageName(), "club_0");
    EXPECT_EQ(card->leagueImageName(), "club_0");
    EXPECT_EQ(card->flagImageName(), "f_14");
    EXPECT_EQ(card->bigFlagImageName(), "ff_14");
    EXPECT_EQ(card->photoImageName(), "p_5");
}

TEST(Card, KindAndRatingBands) {
    // The two predicates differ on purpose here: an RB card counts for isTotw but not for
    // isTotwKind, so one cannot stand in for the other.
    EXPECT_TRUE(makeCard(1, CardType::RB, 80)->isTotw());
    EXPECT_FALSE(makeCard(1, CardType::RB, 80)->isTotwKind());
    struct Case {
        int overall;
        bool bronze, silver, gold, above82;
    };
    // Each pair sits on both sides of a limit: bronze ends at 64, silver runs from 65 to 74, gold
    // starts at 75, and "above 82" begins at 83.
    for (const Case& c : {Case{64, true, false, false, false}, Case{65, false, true, false, false},
                          Case{74, false, true, false, false}, Case{75, false, false, true, false},
                          Case{82, false, false, true, false}, Case{83, false, false, true, true}}) {
        const auto card = makeCard(1, CardType::RARE_GOLD, c.overall);
        EXPECT_EQ(card->isBronzeRating(), c.bronze) << c.overall;
        EXPECT_EQ(card->isSilverRating(), c.silver) << c.overall;
        EXPECT_EQ(card->isGoldRating(), c.gold) << c.overall;
        EXPECT_EQ(card->hasOverallAbove82(), c.above82) << c.overall;
    }
    EXPECT_TRUE(makeCard(1, CardType::PRO, 80)->isHeroIconOrPro());
    EXPECT_TRUE(makeCard(1, CardType::TOTW_BRONZE, 60)->isBronzeKind());
    EXPECT_FALSE(makeCard(1, CardType::TOTW_BRONZE, 60)->isBasicBronze());
}

TEST(Card, PositionsCirclesAndIdentity) {
    auto card = makeCard(1, CardType::RARE_GOLD, 80, 1, 1, QStringLiteral("CDM"));
    card->additionalPositions = QStringList{"CM", "CAM"};
    // The additional positions come first and the card's own position last.
    EXPECT_EQ(card->listPositions(), (QStringList{"CM", "CAM", "CDM"}));
    EXPECT_EQ(Card::chemistryCircleImageName(3, true), "chem_circle3");
    // Counts outside 0 to 3 fall back to the empty circle, so no name is built for an image of 4
    // or -1. A false second argument overrides the count altogether.
    EXPECT_EQ(Card::chemistryCircleImageName(4, true), "chem_circle0");
    EXPECT_EQ(Card::chemistryCircleImageName(-1, true), "chem_circle0");
    EXPECT_EQ(Card::chemistryCircleImageName(2, false), "chem_circle_wrong");
    // Same id, different type and rating: equality looks at the id alone, and the hash has to
    // agree or unordered containers would treat the two as different cards.
    const auto twin = makeCard(1, CardType::LEGEND, 90);
    EXPECT_EQ(*card, *twin);
    EXPECT_EQ(CardIdHash()(*card), CardIdHash()(*twin));
}

TEST(Card, BrokenInvariantsNameTheCard) {
    auto card = makeCard(77, CardType::RARE_GOLD, 80);
    card->vals.erase(Stat::Passing);
    card->position.reset();
    // Caught by hand because the exact message matters: it must name the card and the stat.
    // ADD_FAILURE is reached only if nothing was thrown.
    try {
        card->passing();
        ADD_FAILURE();
    } catch (const base::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "Card 77 has no passing");
    }
    EXPECT_THROW(card->listPositions(), base::RuntimeError);
    // Looking a stat up by name is the lenient way in: an unknown name gives an empty optional,
    // where the named accessor above throws.
    EXPECT_EQ(card->vals.get("pace"), 50);
    EXPECT_FALSE(card->vals.get("speed").has_value());
}

} // namespace
} // namespace zorv::cards

namespace zorv::cards {
namespace {

TEST(ContentSwitch, FollowsTheVersionCheck) {
    EXPECT_TRUE(realContentEnabled());
    {
        test::RealContentOff off;
        EXPECT_FALSE(realContentEnabled());
        EXPECT_EQ(test::makeCard(1, CardType::RARE_GOLD, 80)->clubImageName(), "club_0");
    }
    // The inner scope has ended, so the switch is back on and the image follows the club again,
    // here makeCard's default club 1.
    EXPECT_EQ(test::makeCard(1, CardType::RARE_GOLD, 80)->clubImageName(), "club_1");
}

} // namespace
} // namespace zorv::cards
