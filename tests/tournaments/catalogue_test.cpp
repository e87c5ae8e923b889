/*
 * Checks the built-in tournament kinds: their order and count, the rules each entry has to meet
 * and the prize packs for a placement. The dao() helper builds one catalogue from the shipped
 * leagues, which the tests read but never change; the test that inserts a kind builds a catalogue
 * of its own. The entry tests turn a kind into an ActiveTournament with fromDef() and look at the
 * order of the rules that getRequirements() returns.
 */
#include "tournaments/tournamentdefs.h"
#include "tournaments/tournamentserver.h"

#include "cards/catalogue.h"
#include "sbc/requirements.h"

#include <gtest/gtest.h>

namespace zorv::tournaments {
namespace {

// Both statics are built on the first call and shared afterwards. The leagues are declared first,
// so they exist before the catalogue made from them and are destroyed after it.
const TournamentDao& dao() {
    static const auto leagues = cards::shipped::loadLeagues();
    static const TournamentDao d(*leagues);
    return d;
}

TEST(TournamentCatalogue, HoldsTheThirtyFiveKindsInTheirOrder) {
    const auto& defs = dao().tournaments();
    std::vector<std::int64_t> nums;
    for (const auto& d : defs)
        nums.push_back(d.num);
    // Comparing whole vectors checks the order as well as the content, and the order is not
    // numeric: it starts at 2 and ends at 4.
    EXPECT_EQ(nums, server::allTournamentNumbers()) << "the server opens every kind the game knows";
    ASSERT_EQ(dao().tournamentCount(), 35);
    EXPECT_EQ(defs.front().num, 2);
    EXPECT_EQ(defs.back().num, 4);
    // The numbers have gaps, so a lookup can give null even for a number below the highest one.
    EXPECT_EQ(dao().findTournament(16), nullptr);
    EXPECT_EQ(dao().findTournament(28), nullptr);
    ASSERT_NE(dao().findTournament(1), nullptr);
    EXPECT_EQ(dao().findTournament(1)->name, QStringLiteral("Gold Tournament"));
    const auto* australia = dao().findTournament(41);
    ASSERT_NE(australia, nullptr);
    const auto* req = dynamic_cast<const sbc::ExactlyCountryRequirement*>(australia->requirement.get());
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->id(), 195);
    const auto* wild = dao().findTournament(15);
    ASSERT_NE(wild, nullptr);
    EXPECT_EQ(wild->allowedCards, std::vector<cards::CardType>{cards::CardType::WINTER_WILDCARD});
    // The bronze kinds list the rare kind first, unlike gold.
    EXPECT_EQ(dao().findTournament(23)->allowedCards.front(), cards::CardType::RARE_BRONZE);
    EXPECT_EQ(dao().findTournament(1)->allowedCards.front(), cards::CardType::NONRARE_GOLD);
}

TEST(TournamentCatalogue, ReplacingANumberKeepsItsPlace) {
    TournamentDao d(*cards::shipped::loadLeagues());
    // Kind 26 already stands at index 2, so the insert overwrites it there and the count stays at
    // 35.
    d.insert({26, QStringLiteral("Other"), nullptr, {}, GenderOption::BOTH_GENDERS});
    EXPECT_EQ(d.tournamentCount(), 35);
    EXPECT_EQ(d.tournaments()[2].name, QStringLiteral("Other"));
}

TEST(TournamentEntry, RequirementsAddTheGenderRuleAfterTheEntryRule) {
    struct Case {
        std::int64_t num;
        size_t count;
        bool firstIsEntry;
    } cases[] = {{20, 1, false}, {2, 1, false}, {26, 1, true}, {41, 1, true}};
    for (const auto& c : cases) {
        const auto t = ActiveTournament::fromDef(*dao().findTournament(c.num));
        const auto reqs = t.getRequirements();
        ASSERT_EQ(reqs.size(), c.count) << c.num;
        // This compares pointers: true means the first rule is the very object the entry holds,
        // false that it is the added gender rule.
        EXPECT_EQ(reqs[0] == t.requirement, c.firstIsEntry) << c.num;
        EXPECT_EQ(*t.cardImg, QStringLiteral("t%1").arg(c.num));
        EXPECT_EQ(t.status, TournamentStatus::READY_TO_ADD);
    }
    EXPECT_NE(dynamic_cast<sbc::ExactlyWomenRequirement*>(
                  ActiveTournament::fromDef(*dao().findTournament(20)).getRequirements()[0].get()),
              nullptr);
    EXPECT_NE(dynamic_cast<sbc::ExactlyMenRequirement*>(
                  ActiveTournament::fromDef(*dao().findTournament(2)).getRequirements()[0].get()),
              nullptr);
    // An entry rule with the men's rule gives both, the entry rule first.
    auto t = ActiveTournament::fromDef(*dao().findTournament(41));
    // Only this copy is changed; the shared catalogue keeps its kind 41.
    t.genderOption = GenderOption::ONLY_MEN;
    const auto both = t.getRequirements();
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[0], t.requirement);
}

TEST(TournamentPrizes, ThreePacksByPlacement) {
    struct Case {
        int placement;
        std::array<const char*, 3> packs;
    } cases[] = {{0, {"club", "silver", "gold"}}, {1, {"all_81", "85+", "86+"}},
                 {2, {"all_82", "86+", "87+"}},   {3, {"all_82", "87+", "88+"}},
                 {4, {"all_83", "88+", "89+"}},   {7, {"all_83", "88+", "89+"}},
                 {-1, {"all_83", "88+", "89+"}}};
    for (const auto& c : cases) {
        const auto packs = prizesForPlace(c.placement);
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(packs[i], QString::fromLatin1(c.packs[i])) << c.placement;
    }
}

} // namespace
} // namespace zorv::tournaments
