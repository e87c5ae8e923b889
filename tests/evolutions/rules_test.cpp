/*
 * Checks the rules that decide who may start an evolution, what a level adds to a card and how
 * many points a match is worth. Most tests are tables: each row gives the input and the expected
 * answer, and a loop runs the rule on it. Bonuses write evolved values onto an owned card, and the
 * eligibility checks read those values before the catalogue ones. Objectives look at a match event
 * alone, while a group's state comes from its attached progress.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionrequirements.h"

#include "base/localization.h"
#include "base/runtimeerror.h"
#include "cards/cardpresentation.h"
#include "cards/reference.h"
#include "evofixture.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::evolutions {
namespace {

using namespace catalogue;
using cards::Stat;

// The result is base + points, cut at the limit or at 99 when there is none, but never below the
// base. With 5 points and a limit of 85, a base of 82 gives 85 rather than 87, while a base of 87
// stays 87.
TEST(EvolutionBonusRule, LimitsAndTheCapOf99) {
    struct Case {
        std::int64_t points;
        // Empty means no limit of its own, which leaves the cap of 99.
        std::optional<std::int64_t> limit;
        std::int64_t base;
        std::int64_t expected;
    };
    const Case cases[] = {
        {5, 85, 82, 85},  {5, 85, 87, 87},  {5, 85, 70, 75},
        {5, 85, 85, 85},                                      // limit binds, is above, is far
        {5, {}, 97, 99},  {1, {}, 98, 99},                    // no limit: only 99
        {70, 90, 20, 90}, {70, 90, 45, 90}, {70, 90, 90, 90}, // large bonus stops at the limit
        {9, 84, 75, 84},  {9, 84, 84, 84},                    // a second level adds nothing
    };
    for (const auto& c : cases) {
        EvolutionBonus b(c.points, B::PAC_DIV, c.limit);
        EXPECT_EQ(b.apply(c.base), c.expected) << c.points << " " << c.base;
    }
}

TEST(EvolutionBonusRule, LevelsStackAndOverallIsSeparate) {
    // Rating and attributes both start at 75, so the two kinds of bonus can be told apart by their
    // results: 75 + 9 = 84 and 75 + 2 = 77.
    auto card = test::owned(test::card(1, 75, "ST", cards::CardType::RARE_GOLD, 75));
    const auto first = level(K::EVOLUTIONS1, {bonus(B::PAC_DIV, 9, 84), bonus(B::OVERALL, 2)},
                             {objective(T::PLAY, M::FRIENDLY, 1)});
    const auto second = level(K::TOTS_EVO, {bonus(B::PAC_DIV, 9, 84)}, {objective(T::PLAY, M::FRIENDLY, 1)});
    first.applyBonuses(*card);
    EXPECT_EQ(card->getStat(Stat::Pace), 84);
    EXPECT_EQ(card->getOverall(), 77);
    EXPECT_EQ(card->getStat(Stat::Shooting), 75); // untouched attributes keep the catalogue value
    EXPECT_EQ(card->getCardType(), cards::CardType::EVOLUTIONS1);
    second.applyBonuses(*card);
    // The second level starts from the evolved 84, not from the catalogue 75; 84 + 9 would be 93,
    // but the limit of 84 holds it.
    EXPECT_EQ(card->getStat(Stat::Pace), 84);
    EXPECT_EQ(card->getCardType(), cards::CardType::TOTS_EVO);
    EXPECT_FALSE(card->isEvolved()); // the callers mark the card

    // The bonus list is present but has no entries. Such a level does nothing at all: even its
    // kind is not written, so the card keeps the kind of the level before.
    EvolutionLevel empty;
    empty.bonuses.emplace();
    empty.cardType = cards::CardType::BALON;
    empty.applyBonuses(*card);
    EXPECT_EQ(card->getCardType(), cards::CardType::TOTS_EVO);
}

TEST(EvolutionBonusRule, DescriptionAndNames) {
    // Without a limit the text goes straight from the points to a space; with one, a bar and the
    // limit come between them.
    EXPECT_TRUE(EvolutionBonus(3, B::PAC_DIV, std::nullopt).description(false).startsWith("+3 "));
    EXPECT_TRUE(EvolutionBonus(3, B::PAC_DIV, 85).description(false).startsWith("+3| 85 "));
    EXPECT_EQ(bonusTypeFromString("DEF_SPE"), B::DEF_SPE);
    // Names must match exactly, including case, and an unknown one throws. An unknown number, such
    // as 0 or 8 below, gives an empty optional instead.
    EXPECT_THROW(bonusTypeFromString("def_spe"), base::RuntimeError);
    EXPECT_FALSE(bonusTypeFromRaw(0));
    EXPECT_FALSE(bonusTypeFromRaw(8));
    EXPECT_EQ(bonusTypeFromRaw(7), B::OVERALL);
}

// Searches the presentation table instead of naming a kind, so the test does not depend on which
// kinds are dynamic. The fallback is returned when none is, so a caller has to check the result
// before relying on it.
cards::CardType dynamicKind() {
    for (auto type : cards::allCardTypes())
        if (cards::findPresentation(type).dynamic) return type;
    return cards::CardType::RARE_GOLD;
}

TEST(EvolutionEligibility, GatesComeBeforeRequirements) {
    auto g = group(1, "g", {maxOverall(85)},
                   {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)})});
    // The accepted card that the next three are measured against. They are rated 80 as well and so
    // meet the maximum of 85; each is refused for the one thing that differs: position, dynamic
    // kind or being on sale.
    EXPECT_TRUE(g->isEligible(*test::owned(test::card(1, 80))));
    EXPECT_FALSE(g->isEligible(*test::owned(test::card(2, 80, "GK"))));
    const auto kind = dynamicKind();
    ASSERT_TRUE(cards::findPresentation(kind).dynamic) << "no dynamic kind among the looks";
    EXPECT_FALSE(g->isEligible(*test::owned(test::card(3, 80, "ST", kind))));
    auto listed = test::owned(test::card(4, 80));
    listed->onSale = true;
    EXPECT_FALSE(g->isEligible(*listed));
    // Judged by evolved values: 88 over a catalogue 84 fails a maximum of 85.
    auto evolved = test::owned(test::card(5, 84));
    evolved->setOverall(88);
    EXPECT_FALSE(g->isEligible(*evolved));
}

TEST(EvolutionRequirements, JudgeTheOwnedCard) {
    // Rated 84 with attributes of 70 and CDM as an additional position. The nation and league rows
    // below rely on the values the fixture gives its cards by default.
    auto cm = test::owned(test::card(1, 84, "CM", cards::CardType::RARE_GOLD, 70, {"CDM"}));
    auto gk = test::owned(test::card(2, 84, "GK", cards::CardType::RARE_GOLD, 70));
    auto bronze = test::owned(test::card(3, 60, "ST", cards::CardType::NONRARE_BRONZE, 50));
    struct Case {
        const char* what;
        EvolutionRequirementPtr requirement;
        std::shared_ptr<packs::InventoryCard> card;
        bool expected;
    };
    // Bounds are inclusive: an attribute of 70 passes a maximum of 70 and fails 69, and a rating
    // of 84 passes the range 84 to 84. The goalkeeper is built with attributes of 70 too, yet
    // these requirements read 0 for him, so he passes a maximum of 45 and fails a minimum of 45.
    const Case cases[] = {
        {"additional position counts", positions({"CDM"}), cm, true},
        {"exclusion sees it too", notPositions({"CDM"}), cm, false},
        {"empty list never met", positions({}), cm, false},
        {"empty exclusion always met", notPositions({}), cm, true},
        {"goalkeeper attributes are 0 (max)", maxAttr(B::PAC_DIV, 45), gk, true},
        {"goalkeeper attributes are 0 (min)", minAttr(B::PAC_DIV, 45), gk, false},
        {"attribute at its maximum", maxAttr(B::SHO_HAN, 70), cm, true},
        {"attribute above its maximum", maxAttr(B::SHO_HAN, 69), cm, false},
        {"exact rating range", overallRange(84, 84), cm, true},
        {"below the range", overallRange(85, 90), cm, false},
        {"rare: gold rare", rare(), cm, true},
        {"rare: bronze common", rare(), bronze, false},
        {"kind in list", kinds({K::NONRARE_BRONZE, K::TOTW_GOLD}), bronze, true},
        {"kind not in list", notKinds({K::NONRARE_BRONZE}), bronze, false},
        {"nation", nations({45}), cm, true},
        {"no nations", nations({}), cm, false},
        {"league", leagues({12, 13}), cm, true},
        {"club", std::make_shared<EvolutionClubsRequirement>(std::vector<std::int64_t>{8}), cm, false},
        {"min rating", minOverall(84), cm, true},
        {"max-min attribute", std::make_shared<EvolutionMaxMinAttributeRequirement>(60, 70, B::DRI_REF), cm,
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.requirement->isFulfilled(*c.card), c.expected) << c.what;

    // An evolved kind replaces the catalogue kind.
    bronze->setCardType(cards::CardType::EVOLUTIONS1);
    // As NONRARE_BRONZE the same card failed this requirement in the table. Its kind is changed
    // only after the loop because the cases share the pointer and would have seen the new kind.
    EXPECT_TRUE(rare()->isFulfilled(*bronze));
}

TEST(EvolutionRequirements, NamesListKeepsSeparatorsOfUnknownIds) {
    EvolutionLeagueRequirement unknown({7, 999, 8});
    // Three ids are joined by two separators, whether or not their names are found.
    EXPECT_EQ(unknown.description({}), "//"); // no catalogues given: no names, the separators stay
    EXPECT_EQ(EvolutionNationsRequirement({}).description({}), "");
}

// The league, club and nation lines name their ids from the catalogues their caller hands them
// (a screen's are its engine's); an id those do not hold leaves its place empty.
TEST(EvolutionRequirements, NameLinesReadTheCataloguesTheyAreGiven) {
    // The nation's name is passed through the localization before it is shown, so the expected
    // text below does the same; league names and the club's short name appear as stored.
    const cards::NationDao nations({{.id = 45, .name = QStringLiteral("nation_of_the_test")}});
    const cards::LeagueDao leagues(
        {{.id = 13, .code = QStringLiteral("L13"), .name = QStringLiteral("Liga")},
         {.id = 12, .code = QStringLiteral("L12"), .name = QStringLiteral("Serie")}});
    const cards::ClubDao clubs({{.id = 7, .shortName = QStringLiteral("Rovers")}});
    // Holds only the addresses of the three catalogues, so they must outlive every description
    // call that uses it.
    const RequirementCatalogues given{&nations, &leagues, &clubs};
    struct Case {
        const char* what;
        std::shared_ptr<EvolutionRequirement> requirement;
        QString shown;
    };
    // Names follow the order of the requirement's ids, not of the catalogue: 13, 999, 12 gives
    // Liga, an empty place, Serie.
    const std::vector<Case> cases{
        {"leagues, one unknown",
         std::make_shared<EvolutionLeagueRequirement>(std::vector<std::int64_t>{13, 999, 12}),
         QStringLiteral("Liga//Serie")},
        {"a club", std::make_shared<EvolutionClubsRequirement>(std::vector<std::int64_t>{7}),
         QStringLiteral("Rovers")},
        {"a nation and an unknown one",
         std::make_shared<EvolutionNationsRequirement>(std::vector<std::int64_t>{45, 3}),
         base::Localization::text(QStringLiteral("nation_of_the_test")) + QStringLiteral("/")},
    };
    // The text expected without catalogues is derived from the full one by keeping just its
    // slashes: "Liga//Serie" becomes "//" and "Rovers" becomes empty. This works as long as no
    // name contains a slash.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.requirement->description(given), c.shown);
        // Without catalogues only the separators are left.
        EXPECT_EQ(c.requirement->description({}), QString(c.shown.count(QLatin1Char('/')), QLatin1Char('/')));
    }
}

TEST(EvolutionObjectiveCheckers, PointsOfOneMatch) {
    // Builds a match with two starters: inventory card 100 of catalogue card 1, and catalogue card
    // 2 without an inventory id.
    const auto starter = [](std::int64_t goals1, std::int64_t goals2, M type) {
        EvolutionMatchEvent e;
        e.matchType = type;
        e.goals1 = goals1;
        e.goals2 = goals2;
        e.starters = {{100, 1}, {std::nullopt, 2}};
        return e;
    };
    struct Case {
        T task;
        std::int64_t goals1, goals2;
        std::int64_t expected;
    };
    // goals1 is the player's side. SCORE pays one point per goal, the other tasks at most 1.
    // WIN_BY_2 needs a lead of two, so 3:1 pays and 2:1 does not. CLEAN_SHEET asks only that
    // goals2 is 0, so a goalless draw pays although it is no win.
    const Case cases[] = {
        {T::SCORE, 3, 1, 3}, {T::WIN, 3, 1, 1},         {T::WIN_BY_2, 3, 1, 1},    {T::CLEAN_SHEET, 3, 1, 0},
        {T::PLAY, 3, 1, 1},  {T::WIN, 1, 1, 0},         {T::CLEAN_SHEET, 1, 1, 0}, {T::WIN_BY_2, 2, 1, 0},
        {T::SCORE, 0, 0, 0}, {T::CLEAN_SHEET, 0, 0, 1},
    };
    for (const auto& c : cases) {
        const auto o = objective(c.task, M::FRIENDLY, 1);
        EXPECT_EQ(o.pointsFor(starter(c.goals1, c.goals2, M::FRIENDLY), 100, 1), c.expected)
            << taskTypeName(c.task).toStdString();
        // The same match under another type is worth nothing, whatever the score.
        EXPECT_EQ(o.pointsFor(starter(c.goals1, c.goals2, M::TOURNAMENT), 100, 1), 0);
    }
    const auto play = objective(T::PLAY, M::FRIENDLY, 1);
    auto e = starter(1, 0, M::FRIENDLY);
    // No starter has inventory id 555; catalogue id 2 alone makes the match.
    EXPECT_EQ(play.pointsFor(e, 555, 2), 1); // another copy of the same catalogue card starts
    EXPECT_EQ(play.pointsFor(e, 555, 9), 0); // not in the eleven
    // An event without a match type pays nothing, even to a card that started.
    e.matchType.reset();
    EXPECT_EQ(play.pointsFor(e, 100, 1), 0);
    // The twelfth card and beyond are on the bench.
    auto bench = starter(1, 0, M::FRIENDLY);
    // assign replaces the two starters made above; otherwise card 100 would still stand among the
    // first eleven and score.
    bench.starters.assign(11, {std::nullopt, 50});
    bench.starters.push_back({100, 1});
    EXPECT_EQ(play.pointsFor(bench, 100, 1), 0);
}

TEST(EvolutionGroupState, CompletionAndCurrentLevel) {
    auto g = group(1, "g", {maxOverall(90)},
                   {level(K::EVOLUTIONS1, {bonus(B::OVERALL, 1)},
                          {objective(T::PLAY, M::FRIENDLY, 2), objective(T::WIN, M::FRIENDLY, 1)}),
                    level(K::EVOLUTIONS2, {bonus(B::OVERALL, 1)}, {objective(T::PLAY, M::FRIENDLY, 1)})});
    // Without any progress attached, a group is neither completed nor ready to claim.
    EXPECT_FALSE(g->isCompleted());
    EXPECT_FALSE(g->isCurrentLevelDone());
    // Card 1 at level 0 with 2 of 2 matches played but no win yet: every objective of the level
    // has to be met.
    g->evolutionProgress = EvolutionProgress{1, 0, 2, 0, 0};
    EXPECT_FALSE(g->isCurrentLevelDone());
    g->evolutionProgress->task2Progress = 1;
    EXPECT_TRUE(g->isCurrentLevelDone()); // task 3 is not looked at
    // Level 2 equals the number of levels, which means completed. No current level is left, so the
    // high counts make nothing claimable.
    g->evolutionProgress = EvolutionProgress{1, 2, 5, 5, 5};
    EXPECT_TRUE(g->isCompleted());
    EXPECT_FALSE(g->isCurrentLevelDone());
}

} // namespace
} // namespace zorv::evolutions
