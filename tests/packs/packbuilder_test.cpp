/*
 * Exercises PackBuilder and the Pack record it produces. The builder tests start from a helper
 * that presets everything but the slots, add slots and options, and call build, which checks the
 * total and hands over the pack. Wrong input is expected to end in a fatal stop with a given
 * message. The record tests mostly fill a Pack or PackInfo by hand and check equality, odds rows,
 * display rules and the choice of walkout cards.
 */
#include "packs/packbuilder.h"
#include "packs/packdao.h"

#include "cards/carddao.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::packs {
namespace {

using cards::CardFilter;
using cards::CardType;

// The helper leaves the slots open, and the size follows from the kind, so a test with the default
// PACK has to add slots worth 9 or set another size before build succeeds.
PackBuilder builder(PackType type = PackType::PACK, qint64 price = 1000,
                    const QString& code = QStringLiteral("t")) {
    return PackBuilder::init(type, code, QStringLiteral("Test"), QStringLiteral("pack_test"), price,
                             PackSubType::CLASSIC_PACK, false, Shield::make(ShieldType::GOLD, 1), 3,
                             PackDao::makeChanceOdds(CardType::TOTW_GOLD, {75, 78, 80, 82, 84}));
}

// Returns -1 when the filter has no key in the content. That keeps a missing filter apart from one
// that is present with a count of 0, which the extra-chance tests depend on.
int countOf(const Pack& pack, const CardFilter& filter) {
    const int* n = pack.packContent->find(&filter);
    return n ? *n : -1;
}

TEST(PackBuilderTest, InitGivesEachKindItsDefaultSizeAndTheBuilderDefaults) {
    const std::pair<PackType, int> kinds[] = {{PackType::PACK, 9},   {PackType::SCRATCH, 4},
                                              {PackType::CASE, 1},   {PackType::LLAMA, 3},
                                              {PackType::PACK16, 1}, {PackType::PLAYER_PICK, 5}};
    for (const auto& [type, size] : kinds) {
        PackBuilder b = builder(type);
        EXPECT_EQ(b.pack().cardCount, size) << rawValue(type);
        EXPECT_EQ(b.pack().genderOption, GenderOption::BOTH_GENDERS);
        EXPECT_TRUE(b.pack().packContent->isEmpty());
        EXPECT_TRUE(b.pack().cardFilters->empty());
        // The helper passes five ratings, and this map holds one entry for each. The TOTW_GOLD row
        // is not among them.
        EXPECT_EQ(b.pack().chancesOverallMap->size(), 5u);
    }
    EXPECT_EQ(PackBuilder::defaultCardCount, 9);
}

TEST(PackBuilderTest, BuildChecksThatTheSlotsAddUpToTheSize) {
    EXPECT_FATAL_STOP(builder().gold(4).silver(4).build(), "slots add up to 8, card count is 9");
    // The position change fills the ninth slot: 4 + 4 + 1 = 9.
    const PackPtr withPositionChange = builder().gold(4).silver(4).posChanges(1).build();
    EXPECT_EQ(withPositionChange->cardCount, 9);
    // Badges and the undroppable slot count too.
    EXPECT_NO_THROW(builder().gold(6).badges(2).withUndroppable(CardFilter::icon()).build());
    // 6 gold, 2 badges, 1 undroppable card and 1 position change make 10, one more than the size.
    EXPECT_FATAL_STOP(builder().gold(6).badges(2).withUndroppable(CardFilter::icon()).posChanges(1).build(),
                      "slots add up to 10");
    // An explicit size replaces the default of 9, and 2 + 100 meets it.
    EXPECT_NO_THROW(builder().cardCount(102).gold(2).badges(100).build());
}

TEST(PackBuilderTest, APlayerPickTakesItsSizeFromItsSlotsAndOffersTwoToFive) {
    // The kind's default is 5, but the slots decide here: 3 gold and 1 undroppable card give 4.
    EXPECT_EQ(builder(PackType::PLAYER_PICK).gold(3).withUndroppable(CardFilter::icon()).build()->cardCount,
              4);
    EXPECT_EQ(builder(PackType::PLAYER_PICK).gold(2).build()->cardCount, 2);
    // The undroppable slot counts towards the limit too, so 5 + 1 = 6 is over the maximum of five.
    EXPECT_FATAL_STOP(builder(PackType::PLAYER_PICK).gold(5).withUndroppable(CardFilter::icon()).build(),
                      "offers 6 cards");
    EXPECT_FATAL_STOP(builder(PackType::PLAYER_PICK).gold(1).build(), "offers 1 cards");
}

TEST(PackBuilderTest, AdPacksMustBeFree) {
    // The stop comes from adPack itself, before any slot is added or build is called, so the price
    // must already be 0 in init.
    EXPECT_FATAL_STOP(builder(PackType::PACK, 500).adPack(), "adsPack price != 0");
    const PackPtr pack = builder(PackType::PACK, 0).adPack().gold(9).build();
    EXPECT_TRUE(pack->isAdPack());
}

TEST(PackBuilderTest, ExtraChanceFiltersJoinTheSlotTablesWithoutTakingASlot) {
    // The icon filter already has a key with count 1 from icons(1). Adding it again as the extra
    // chance must not reset that to 0, and the content stays at two keys, gold and icon.
    const PackPtr shared = builder().gold(8).icons(1).additionalChance(0.05f, CardFilter::icon()).build();
    EXPECT_EQ(countOf(*shared, CardFilter::icon()), 1) << "a filter already used keeps its count";
    EXPECT_EQ(shared->packContent->size(), 2u);

    // 3 + 6 already fill the 9 slots, so the immortals filter can only join with a count of 0 if
    // build is to accept the pack.
    const PackPtr fresh =
        builder().gold(3).silver(6).additionalChance(0.05f, CardFilter::immortals()).build();
    EXPECT_EQ(countOf(*fresh, CardFilter::immortals()), 0);
    EXPECT_FLOAT_EQ(fresh->additionalChance, 0.05f);

    // Badges follow the same rule in their own table: the nine card slots are full and the badge
    // filter is entered with 0.
    const PackPtr badge =
        builder().gold(3).silver(3).bronze(3).additionalBadgeChance(0.1f, BadgeFilter::lowRarity()).build();
    const int* n = badge->packBadgeContent->find(&BadgeFilter::lowRarity());
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(*n, 0);
}

TEST(PackBuilderTest, ContentSettersShareOneKeyPerFilterAndKeepTheLastCount) {
    // The second gold call replaces the first, giving 8 + 1 = 9. Adding them up would give 14, and
    // build would stop.
    const PackPtr a = builder().gold(5).gold(8).silver(1).build();
    EXPECT_EQ(a->packContent->size(), 2u);
    EXPECT_EQ(countOf(*a, CardFilter::gold()), 8);
    const PackPtr b = builder().gold(9).build();
    EXPECT_TRUE(b->packContent->contains(&CardFilter::gold())) << "two packs use the same gold key";
    // fcPro2 is a key of its own beside fcPro.
    const PackPtr pro = builder().fcPro(1).fcPro2(1).gold(7).build();
    EXPECT_EQ(pro->packContent->size(), 3u);
}

TEST(PackBuilderTest, RestrictionsWithArgumentsAreNewFiltersAndPositionsAreShared) {
    const PackPtr a = builder().nation(14).onlyStrikers().gold(9).build();
    const PackPtr b = builder().nation(14).onlyStrikers().gold(9).build();
    ASSERT_EQ(a->cardFilters->size(), 2u);
    // The comparison is by address: nation(14) makes a new filter on each call, so equal arguments
    // still give two objects.
    EXPECT_NE((*a->cardFilters)[0].get(), (*b->cardFilters)[0].get());
    EXPECT_EQ((*a->cardFilters)[1].get(), (*b->cardFilters)[1].get());
    // The position restriction is the shared striker filter itself, so code may recognise it by
    // address.
    EXPECT_EQ((*a->cardFilters)[1].get(), &CardFilter::striker());
}

TEST(PackBuilderTest, RestrictionFiltersTestTheCardsTheySay) {
    // The arguments are rating, position, nation and physical. The league is fixed at 1, which the
    // league case relies on, and the id is made from two of the values, so rating 80 with physical
    // 50 gives 80050.
    auto makeCard = [](std::int64_t overall, const char* position, std::int64_t nation,
                       std::int64_t physical) {
        auto c = std::make_shared<cards::Card>();
        c->id = overall * 1000 + physical;
        c->overall = overall;
        c->position = QString::fromLatin1(position);
        c->nationId = nation;
        c->leagueId = 1;
        c->vals.set(cards::Stat::Physical, physical);
        return c;
    };
    // A filter call needs a CardDao, but these restrictions can be decided from the card's own
    // fields, so an empty one is enough.
    const cards::CardDao dao({}, {}, {}, {});
    struct Case {
        const char* what;
        PackPtr pack;
        cards::CardPtr card;
        bool passes;
    };
    // The pairs sit on the limits: 82 passes the range 82 to 99 and 81 does not, and physical 70
    // passes where 69 fails. The keeper has 90, well above 70, and is still turned down because of
    // the position.
    const Case cases[] = {
        {"nation match", builder().nation(14).gold(9).build(), makeCard(80, "ST", 14, 50), true},
        {"other nation", builder().nation(14).gold(9).build(), makeCard(80, "ST", 18, 50), false},
        {"league match", builder().league(1).gold(9).build(), makeCard(80, "ST", 18, 50), true},
        {"range low end", builder().overallRange(82, 99).gold(9).build(), makeCard(82, "CM", 1, 50), true},
        {"below range", builder().overallRange(82, 99).gold(9).build(), makeCard(81, "CM", 1, 50), false},
        {"min overall", builder().minOverall(86).gold(9).build(), makeCard(99, "CM", 1, 50), true},
        {"physical 70", builder().physical70().gold(9).build(), makeCard(80, "CB", 1, 70), true},
        {"physical 69", builder().physical70().gold(9).build(), makeCard(80, "CB", 1, 69), false},
        {"keeper never passes a statistic", builder().physical70().gold(9).build(), makeCard(80, "GK", 1, 90),
         false},
    };
    for (const Case& c : cases) {
        // The restrictions are joined with "and": one failing filter rejects the card.
        bool passes = true;
        for (const CardFilterPtr& f : *c.pack->cardFilters)
            passes = passes && (*f)(dao, *c.card);
        EXPECT_EQ(passes, c.passes) << c.what;
    }
}

TEST(PackBuilderTest, ABuilderIsSpentByBuild) {
    PackBuilder b = builder().gold(9);
    const PackPtr pack = b.build();
    ASSERT_NE(pack, nullptr);
    // The setter itself stops; the misuse does not wait for a second build to show up.
    EXPECT_FATAL_STOP(b.gold(1), "PackBuilder used after build");
}

// The record itself.

TEST(PackRecordTest, PacksAreEqualAndHashedByCode) {
    Pack a, b;
    EXPECT_EQ(a, b) << "two packs without code are equal";
    EXPECT_EQ(PackHash()(a), PackHash()(b));
    a.code = QStringLiteral("gold");
    EXPECT_FALSE(a == b);
    b.code = QStringLiteral("gold");
    // The prices now differ, and the packs must still be equal with equal hashes, since the code
    // alone decides.
    b.price = 5;
    EXPECT_EQ(a, b);
    EXPECT_EQ(PackHash()(a), PackHash()(b));
}

TEST(PackRecordTest, SetChancesListKeepsTheOrderAndMapsEachRow) {
    Pack pack;
    // Four ratings give five rows: 80, 82, 84 and 86 in that order, then the TOTW_GOLD row at the
    // end.
    pack.setChancesList(PackDao::makeChanceOdds(CardType::TOTW_GOLD, {80, 82, 84, 86}));
    ASSERT_EQ(pack.getChancesList().size(), 5u);
    EXPECT_EQ(pack.chancesOverallMap->size(), 4u);
    EXPECT_EQ(pack.chancesCardTypeMap->size(), 1u);
    EXPECT_EQ(pack.getChancesList()[0]->getOverall(), 80);
    EXPECT_FALSE(pack.getChancesList()[4]->isOverallRow());
    // Rating 84 is the third row, so the new value must show at index 2 of the list. The maps and
    // the list have to refer to the same row objects for this to work.
    pack.setOverallPercent(84, 300);
    pack.setCardTypePercent(CardType::TOTW_GOLD, 7);
    EXPECT_EQ(pack.getChancesList()[2]->getPercent(), 300);
    EXPECT_EQ(pack.getChancesList()[4]->getPercent(), 7);
    EXPECT_FATAL_STOP(pack.setOverallPercent(90, 1), "no odds row for rating 90");
    EXPECT_FATAL_STOP(pack.setCardTypePercent(CardType::TOTY, 1), "no odds row for kind TOTY");
}

TEST(PackRecordTest, ChancesForDisplayDropsALastRowOfFourPerMilleOrLess) {
    struct Case {
        int rows;
        int lastPercent;
        int firstShown; // index of the first row shown
    };
    // With six rows one has to go. A last row of 4 is dropped and the display starts at row 0; a
    // last row of 5 is kept and row 0 goes instead. With five rows nothing is dropped, not even a
    // last row of 0.
    for (const Case& c : {Case{6, 4, 0}, Case{6, 5, 1}, Case{6, 0, 0}, Case{5, 0, 0}, Case{5, 1000, 0}}) {
        Pack pack;
        std::vector<int> ratings;
        // The loop makes one rating fewer than the wanted rows, because makeChanceOdds appends the
        // TOTW_GOLD row. Six rows come from the ratings 81 to 85.
        for (int i = 1; i < c.rows; ++i)
            ratings.push_back(80 + i);
        pack.setChancesList(PackDao::makeChanceOdds(CardType::TOTW_GOLD, ratings));
        for (size_t i = 0; i + 1 < pack.getChancesList().size(); ++i)
            pack.getChancesList()[i]->setPercent(500);
        pack.getChancesList().back()->setPercent(c.lastPercent);
        const auto shown = pack.chancesForDisplay();
        ASSERT_EQ(shown.size(), 5u);
        // This compares pointers, so the display list must hand out the pack's own rows and not
        // copies.
        EXPECT_EQ(shown.front(), pack.getChancesList()[c.firstShown])
            << c.rows << " rows, last " << c.lastPercent;
    }
}

TEST(PackRecordTest, ShieldLabelsAndKindPresentation) {
    EXPECT_EQ(Shield::make(ShieldType::GOLD, 5)->label(), QStringLiteral("5"));
    EXPECT_EQ(Shield::makeForChance(ShieldType::TOTS, 75)->label(), QStringLiteral("75 %"));
    EXPECT_EQ(label(ShieldType::WINTER), QStringLiteral("VERSUS"));
    EXPECT_EQ(cellImage(ShieldType::WINTER), QStringLiteral("cell_freeze"));
    EXPECT_EQ(labelColor(ShieldType::TRAILBLAZERS), QStringLiteral("##532f7b"));
    EXPECT_EQ(cellImage(ShieldType::IMMORTALS), QStringLiteral("cell_immortals"));
    EXPECT_EQ(rawValue(ShieldType::IMMORTALS), "IMMORTALS");
    // The loop below casts 0 up to the count minus 1 to the enum, so the last value has to match
    // the count.
    EXPECT_EQ(static_cast<int>(ShieldType::IMMORTALS), kShieldTypeCount - 1);
    // Every colour is readable by a hex parser that keeps letters and digits: 3, 6 or 8 digits.
    for (int i = 0; i < kShieldTypeCount; ++i) {
        QString digits;
        for (QChar ch : labelColor(static_cast<ShieldType>(i)))
            if (ch.isLetterOrNumber()) digits += ch;
        EXPECT_TRUE(digits.size() == 3 || digits.size() == 6 || digits.size() == 8)
            << rawValue(static_cast<ShieldType>(i));
    }
}

TEST(PackRecordTest, WalkoutShowsTheBetterOfTwoTopCardsLast) {
    auto info = [](std::int64_t id, std::int64_t overall) {
        cards::CardInfo i;
        i.card = std::make_shared<cards::Card>();
        i.card->id = id;
        i.card->overall = overall;
        return i;
    };
    PackInfo one;
    one.cards = std::vector<cards::CardInfo>{info(1, 90)};
    EXPECT_EQ(one.secondWalkoutCard(), nullptr);
    EXPECT_EQ(one.walkoutCard()->id, 1);

    PackInfo weakSecond;
    // 82 is just too low for a second walkout, while 83 in the next case is enough.
    weakSecond.cards = std::vector<cards::CardInfo>{info(1, 90), info(2, 82)};
    EXPECT_EQ(weakSecond.secondWalkoutCard(), nullptr);
    EXPECT_EQ(weakSecond.walkoutCard()->id, 1);

    PackInfo twoTop;
    twoTop.cards = std::vector<cards::CardInfo>{info(1, 90), info(2, 83)};
    // With two top cards the roles turn round: walkoutCard gives the second card in the list, and
    // the better first card becomes secondWalkoutCard.
    EXPECT_EQ(twoTop.secondWalkoutCard()->id, 1);
    EXPECT_EQ(twoTop.walkoutCard()->id, 2);

    // A badge is no walkout card: one card and badges walk out the card alone; badges alone, or
    // nothing, walk out nothing.
    cards::CardInfo badge;
    badge.club = std::make_shared<cards::Club>();
    PackInfo cardAndBadges;
    cardAndBadges.cards = std::vector<cards::CardInfo>{info(1, 75), badge, badge};
    EXPECT_EQ(cardAndBadges.secondWalkoutCard(), nullptr);
    EXPECT_EQ(cardAndBadges.walkoutCard()->id, 1);
    PackInfo badgesOnly;
    badgesOnly.cards = std::vector<cards::CardInfo>{badge, badge};
    EXPECT_EQ(badgesOnly.secondWalkoutCard(), nullptr);
    EXPECT_EQ(badgesOnly.walkoutCard(), nullptr);
    PackInfo empty;
    empty.cards = std::vector<cards::CardInfo>{};
    EXPECT_EQ(empty.walkoutCard(), nullptr);
    // Here the cards were not assigned at all, which must give the same null as an empty list.
    EXPECT_EQ(PackInfo{}.walkoutCard(), nullptr);
}

TEST(PackRecordTest, KindQueries) {
    const PackPtr pick = builder(PackType::PLAYER_PICK).gold(3).build();
    EXPECT_TRUE(pick->isPlayerPick());
    EXPECT_FALSE(pick->isPack());
    Pack bare;
    EXPECT_FALSE(bare.isPack()) << "no kind set";
    // The file name alone marks a plus pack; code and kind are still unset.
    bare.fileName = QStringLiteral("pack_plus+");
    EXPECT_TRUE(bare.isPlusPack());
    // A missing kind just answers false above, but asking for a missing price stops.
    EXPECT_FATAL_STOP(bare.getPrice(), "without price");
}

} // namespace
} // namespace zorv::packs
