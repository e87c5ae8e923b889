/*
 * Checks the requirement classes by building small squads and asking each rule for its verdict,
 * its text and, where it has one, its filter preset. A table runs most of the rules over one mixed
 * squad, so that each expected count can be worked out from the same cards. Further tests take the
 * limits: rating edges, an empty squad, a squad of ten, and constructor arguments that must stop
 * the program. Squads come from squadOf, which takes pairs of slot and card spec, and the id
 * lookups come from References.
 */
#include "sbc/requirements.h"

#include "sbctestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv::sbc;
using namespace zorv::sbc::test;
using zorv::cards::CardType;

namespace {

// Ten starters and one empty slot (8), plus a team-of-the-week card on the bench that must never
// count. Nations 14x4, 18x2, 45x2, 54x2; leagues 1x5, 2x2, 3x2, 5x1; clubs 1x3, 2x2, 5x2, 9x2 and the
// pro club once. Ratings sit on the band edges 64/65 and 74/75.
std::shared_ptr<zorv::squad::SquadBuilder> fixtureSquad() {
    // Kind and rating disagree on some cards, so counting by the wrong one gives another number.
    // Card 7 is a RARE_GOLD rated 70: it counts among the 3 plain gold kinds (5, 7, 11) but not
    // among the 6 cards rated 75 or more (4, 5, 6, 8, 10, 11). Slot 11 is the bench; counting its
    // card would raise nation 14 from 4 to 5 and team of the week from 1 to 2. Changing a card
    // here shifts many expectations in the table below.
    return squadOf({
        {0, {.id = 1, .overall = 64, .nation = 14, .league = 1, .club = 1, .type = CardType::NONRARE_BRONZE}},
        {1, {.id = 2, .overall = 65, .nation = 14, .league = 1, .club = 1, .type = CardType::RARE_SILVER}},
        {2, {.id = 3, .overall = 74, .nation = 14, .league = 1, .club = 2, .type = CardType::NONRARE_SILVER}},
        {3, {.id = 4, .overall = 75, .nation = 18, .league = 1, .club = 2, .type = CardType::TOTW_GOLD}},
        {4, {.id = 5, .overall = 80, .nation = 18, .league = 2, .club = 5, .type = CardType::RARE_GOLD}},
        {5,
         {.id = 6,
          .overall = 85,
          .nation = 45,
          .league = 2,
          .club = 5,
          .type = CardType::FLASH,
          .male = false}},
        {6, {.id = 7, .overall = 70, .nation = 45, .league = 3, .club = 112658, .type = CardType::RARE_GOLD}},
        {7, {.id = 8, .overall = 88, .nation = 54, .league = 3, .club = 9, .type = CardType::OTW}},
        {9, {.id = 10, .overall = 90, .nation = 54, .league = 5, .club = 9, .type = CardType::TOTS_GOLD}},
        {10, {.id = 11, .overall = 78, .nation = 14, .league = 1, .club = 1, .type = CardType::NONRARE_GOLD}},
        {11, {.id = 12, .overall = 90, .nation = 14, .league = 1, .club = 1, .type = CardType::TOTW_GOLD}},
    });
}

struct Case {
    const char* what;
    SBCRequirementPtr requirement;
    bool fulfilled;
    // The suffix holds the value found in the squad, not the target of the rule, and is expected
    // for failed rules too.
    std::optional<int> shown; // the " (N)" suffix, none when the class shows no current value
};

TEST(Requirements, EveryClassOverOneSquad) {
    References refs;
    const auto squad = fixtureSquad();
    const int rating = SBCHelper::squadRating(*squad);
    // Rating and chemistry are taken from the helper instead of being written out, and the table
    // asks for exactly this value and for one more. Chemistry has to stay below 33 here, since a
    // rule asking for 34 stops in its constructor.
    const int chemistry = SBCHelper::chemistryTotal(*squad);
    // Argument order differs between the classes: LeagueRequirement, MinCountryRequirement and
    // MinClubRequirement take the id and then the count, MinLeagueRequirement the count and then
    // the id. So (1, 6) asks for six of league 1 and finds 5, while (1, 3) asks for one of league
    // 3 and finds 2. The pair rules take the count first and add both groups: nations 14 and 18
    // give 4 + 2 = 6. The "all" rules need eleven matching starters, so ten cards without an icon
    // still fail.
    const std::vector<Case> cases = {
        {"largest nation group 4 > 3", std::make_shared<SameNationMaxRequirement>(3), false, 4},
        {"largest nation group 4 <= 4", std::make_shared<SameNationMaxRequirement>(4), true, 4},
        {"largest league group", std::make_shared<SameLeagueMaxRequirement>(5), true, 5},
        {"largest club group", std::make_shared<SameClubMaxRequirement>(2), false, 3},
        {"distinct nations min", std::make_shared<MinDifferentCountryRequirement>(4), true, 4},
        {"distinct nations max", std::make_shared<MaxDifferentNationsRequirement>(3), false, 4},
        {"distinct nations exactly", std::make_shared<ExactlyCountryNumberRequirement>(4), true, 4},
        {"distinct leagues min", std::make_shared<MinDifferentLeaguesRequirement>(5), false, 4},
        {"distinct leagues max", std::make_shared<MaxDifferentLeaguesRequirement>(4), true, 4},
        {"distinct leagues exactly", std::make_shared<ExactlyLeagueNumberRequirement>(4), true, 4},
        {"distinct leagues exactly (min field)", std::make_shared<ExactlyDifferentLeaguesRequirement>(3),
         false, 4},
        {"distinct clubs min (pro club counts as a club)", std::make_shared<MinDifferentClubsRequirement>(5),
         true, 5},
        {"distinct clubs max", std::make_shared<MaxDifferentClubsRequirement>(4), false, 5},
        {"all from one nation", std::make_shared<ExactlyCountryRequirement>(14, "england"), false, 4},
        {"min nation", std::make_shared<MinCountryRequirement>(refs.nations, 14, 4), true, 4},
        {"min nation, eleven", std::make_shared<MinCountryRequirement>(refs.nations, 14, 11), false, 4},
        {"min league (legacy class)", std::make_shared<LeagueRequirement>(refs.leagues, 1, 6), false, 5},
        {"min league", std::make_shared<MinLeagueRequirement>(refs.leagues, 1, 3), true, 2},
        {"all from one club", std::make_shared<ExactlyClubRequirement>(1, "Alpha"), false, 3},
        {"min club", std::make_shared<MinClubRequirement>(refs.clubs, 9, 2), true, 2},
        {"two nations", std::make_shared<MinTwoCountriesRequirement>(refs.nations, 6, 14, 18), true, 6},
        {"two clubs", std::make_shared<MinTwoClubsRequirement>(refs.clubs, 5, 1, 2), true, 5},
        {"two leagues min", std::make_shared<MinTwoLeagueRequirement>(refs.leagues, 2, 3, 5), false, 4},
        {"two leagues exactly", std::make_shared<ExactlyTwoLeagueRequirement>(refs.leagues, 2, 3, 4), true,
         4},
        {"one club", std::make_shared<OneClubRequirement>(), false, std::nullopt},
        {"ten players of eleven", std::make_shared<ExactlyPlayersRequirement>(11), false, 10},
        {"ten players of ten", std::make_shared<ExactlyPlayersRequirement>(10), true, 10},
        {"any players needs eleven", std::make_shared<AnyPlayersRequirement>(), false, std::nullopt},
        {"rating reached", std::make_shared<MinTeamRatingRequirement>(rating), true, rating},
        {"rating missed by one", std::make_shared<MinTeamRatingRequirement>(rating + 1), false, rating},
        {"rating at most", std::make_shared<MaxTeamRatingRequirement>(rating), true, rating},
        {"chemistry reached", std::make_shared<MinTeamChemistryRequirement>(chemistry), true, chemistry},
        {"chemistry missed", std::make_shared<MinTeamChemistryRequirement>(chemistry + 1), false, chemistry},
        {"cards rated 85 or more", std::make_shared<MinCardsWithOverallGreater>(85, 3), true, 3},
        {"informative", std::make_shared<ComplexSBCRequirement>("group_sbc_player"), true, std::nullopt},
        {"team of the week (bench ignored)", std::make_shared<MinTotwRequirement>(2), false, 1},
        {"team of the week or one to watch", std::make_shared<MinTotwAndOTWRequirement>(2), true, 2},
        {"moments text, same test", std::make_shared<MinTotwAndTotwMomentsRequirement>(1), true, 1},
        {"season", std::make_shared<MinTotsRequirement>(1), true, 1},
        {"plain silver kinds", std::make_shared<MinSilverRequirement>(2), true, 2},
        {"gold band, any kind", std::make_shared<MinGoldRequirement>(7), false, 6},
        {"rare by exclusion", std::make_shared<MinRareRequirement>(7), true, 7},
        {"exactly rare", std::make_shared<ExactlyRareRequirement>(6), false, 7},
        {"exactly non-rare", std::make_shared<ExactlyNonRareRequirement>(3), true, 3},
        {"one flashback card", std::make_shared<ExactlyCardTypeRequirement>(CardType::FLASH, 1), true, 1},
        {"all men", std::make_shared<ExactlyMenRequirement>(), false, 9},
        {"all women", std::make_shared<ExactlyWomenRequirement>(), false, 1},
        {"all flashback", std::make_shared<ExactlyFlashbackRequirement>(), false, 1},
        {"all season", std::make_shared<ExactlyTOTSRequirement>(), false, 1},
        {"no icons needs eleven", std::make_shared<ExactlyNoProIconRequirement>(), false, 10},
        {"plain gold kinds", std::make_shared<ExactlyGoldTournamentRequirement>(), false, 3},
        {"gold band shows no value", std::make_shared<ExactlyGoldRequirement>(), false, std::nullopt},
        {"silver band shows no value", std::make_shared<ExactlySilverRequirement>(), false, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.requirement->isFulfilled(*squad), c.fulfilled);
        const QString plain = c.requirement->description(nullptr);
        const QString shown = c.requirement->description(squad.get());
        // The text without a squad must be free of " (", or the suffix could not be told apart
        // from it in the comparison below.
        EXPECT_FALSE(plain.contains(QStringLiteral(" (")));
        EXPECT_FALSE(plain.isEmpty());
        if (c.shown)
            EXPECT_EQ(shown, plain + QStringLiteral(" (%1)").arg(*c.shown));
        else
            EXPECT_EQ(shown, plain);
    }
}

TEST(Requirements, RatingBandsAtTheirEdges) {
    struct Band {
        int overall;
        bool bronze, silver, gold;
    };
    // Each band is tested on both sides of its limits: 64 is the last bronze, 65 and 74 bound
    // silver, and 75 is the first gold.
    for (const Band b : {Band{64, true, false, false}, Band{65, false, true, false},
                         Band{74, false, true, false}, Band{75, false, false, true}}) {
        SCOPED_TRACE(b.overall);
        std::vector<std::pair<int, Spec>> slots;
        // Eleven cards, because these rules want a full squad of matching starters. All are
        // TOTW_GOLD, even at 64, which shows that the band follows the rating and not the kind.
        for (int i = 0; i < 11; ++i)
            slots.push_back({i, {.id = i + 1, .overall = b.overall, .type = CardType::TOTW_GOLD}});
        const auto squad = squadOf(slots);
        EXPECT_EQ(ExactlyBronzeRequirement().isFulfilled(*squad), b.bronze);
        EXPECT_EQ(ExactlySilverRequirement().isFulfilled(*squad), b.silver);
        EXPECT_EQ(ExactlyGoldRequirement().isFulfilled(*squad), b.gold);
        // A promotion kind is never a plain gold card, whatever its rating.
        EXPECT_FALSE(ExactlyGoldTournamentRequirement().isFulfilled(*squad));
    }
}

TEST(Requirements, EmptySquadCountsNothing) {
    const auto squad = squadOf({});
    EXPECT_TRUE(SameNationMaxRequirement(0).isFulfilled(*squad));
    // Rules of the form "at most 0" or "exactly 0" hold for an empty squad, as the count is simply
    // 0.
    EXPECT_TRUE(ExactlyRareRequirement(0).isFulfilled(*squad));
    EXPECT_FALSE(MinTotwRequirement(1).isFulfilled(*squad));
    // "All of them" is not met by having no cards: the rule still lacks its eleven.
    EXPECT_FALSE(ExactlyLegendRequirement().isFulfilled(*squad));
    // A named object, because playersCount is read after the call. With no players there is nobody
    // below 2, so the rule holds while the count stays 0.
    MinChemistryPerPlayerRequirement perPlayer(2);
    EXPECT_TRUE(perPlayer.isFulfilled(*squad));
    EXPECT_EQ(perPlayer.playersCount, 0);
    // A value of 0 is still shown; only classes without a current value leave the suffix out.
    EXPECT_TRUE(MinDifferentCountryRequirement(0).description(squad.get()).endsWith(" (0)"));
}

TEST(Requirements, OneClubLeavesOutTheProClub) {
    // Fills slots 0 to filled - 1 with cards of one club, so 10 leaves the last starting slot
    // empty.
    const auto eleven = [](std::int64_t club, int filled) {
        std::vector<std::pair<int, Spec>> slots;
        for (int i = 0; i < filled; ++i)
            slots.push_back({i, {.id = i + 1, .club = club}});
        return squadOf(slots);
    };
    EXPECT_TRUE(OneClubRequirement().isFulfilled(*eleven(5, 11)));
    EXPECT_FALSE(OneClubRequirement().isFulfilled(*eleven(5, 10)));
    // Eleven cards share a club id here as well, yet the rule fails: this id does not count as a
    // club for it, although the distinct-club rules above do count it.
    EXPECT_FALSE(OneClubRequirement().isFulfilled(*eleven(OneClubRequirement::kProPlayerClubId, 11)));
}

TEST(Requirements, FiltersArePresetByTheRequirementsThatPinOneThing) {
    References refs;
    // One preset goes through all the calls, so the final checks also show that a later rule
    // leaves the fields set by earlier ones alone.
    CardFilterPreset filter;
    MinLeagueRequirement(refs.leagues, 1, 2).applyFilter(filter);
    EXPECT_EQ(filter, CardFilterPreset{});
    // Seven cards from league 2 leave four places open to other leagues, so presetting the league
    // would hide usable cards. Only the count of eleven below pins it.
    LeagueRequirement(refs.leagues, 2, 7).applyFilter(filter);
    EXPECT_FALSE(filter.league);
    LeagueRequirement(refs.leagues, 2, 11).applyFilter(filter);
    ExactlyCountryRequirement(18, "france").applyFilter(filter);
    ExactlyWomenRequirement().applyFilter(filter);
    // The card type is preset even for a count of 2, unlike the league, which waits for eleven.
    ExactlyCardTypeRequirement(CardType::FLASH, 2).applyFilter(filter);
    EXPECT_EQ(filter.league, 2);
    EXPECT_EQ(filter.nation, 18);
    EXPECT_EQ(filter.genderOption, CardFilterPreset::Gender::ONLY_WOMEN);
    EXPECT_EQ(filter.cardType, CardType::FLASH);
}

TEST(Requirements, ChemistryAboveTheCeilingStops) {
    // 33 is the highest value accepted. The limit is enforced in the constructor, so building a
    // temporary is enough to test both sides and no squad is needed.
    EXPECT_NO_THROW(MinTeamChemistryRequirement(33));
    EXPECT_FATAL_STOP(MinTeamChemistryRequirement(34), "minChemistry > 33");
}

TEST(Requirements, UnknownIdsStop) {
    References refs;
    // The id is looked up while the rule is being built, so an unknown one stops before any squad
    // is tested. Here 777 is the last argument because this class takes the count first; the two
    // rules below take the id first.
    EXPECT_FATAL_STOP(MinLeagueRequirement(refs.leagues, 1, 777), "777");
    EXPECT_FATAL_STOP(MinClubRequirement(refs.clubs, 777, 1), "777");
    EXPECT_FATAL_STOP(MinCountryRequirement(refs.nations, 777, 1), "777");
}

} // namespace
