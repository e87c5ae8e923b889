/*
 * Pins the verdicts on swapping two squad slots in a live cup match, and the health and suspension
 * checks on a list of starters. Each table row loads marks, players taken off and a substitution
 * count into a fresh squad, asks for one swap and compares the answer. The starter checks read a
 * map of statuses and need no squad.
 */
#include "worldcup/cupsquadrules.h"

#include "match/changeablematchminutemaker.h"

#include <gtest/gtest.h>

namespace zorv::worldcup {
namespace {

// Starters carry ids 100..110 (the keeper 110), the bench 111..117.
LiveSquadState squad() {
    LiveSquadState s;
    for (int i = 0; i < 18; ++i)
        s.slots.push_back(100 + i);
    return s;
}

TEST(CupSubstitutions, TableOfSwaps) {
    struct Case {
        const char* what;
        // Slot indexes, while marks and takenOff hold player ids: slot 12 goes with 112.
        int from, to;
        std::map<std::int64_t, int> marks;
        std::set<std::int64_t> takenOff;
        // Substitutions made before this swap: with 4 the fifth passes, with 5 the next is
        // refused.
        int subs;
        bool allowed, substitution;
        const char* refusal;
    };
    using namespace match;
    // The returning row has 112 both injured and taken off, so its refusal pins which rule wins.
    const std::vector<Case> cases = {
        {"nothing picked", -1, 3, {}, {}, 5, true, false, ""},
        {"starters swap freely", 2, 7, {}, {}, 5, true, false, ""},
        {"bench swaps freely", 12, 15, {}, {}, 5, true, false, ""},
        {"a substitution", 3, 12, {}, {}, 4, true, true, ""},
        {"the sixth is refused", 3, 12, {}, {}, 5, false, false, "used_all_subs"},
        {"returning before the marks",
         12,
         3,
         {{112, kMaskInjured}},
         {112},
         1,
         false,
         false,
         "player_cant_return"},
        {"injured cannot come on",
         3,
         12,
         {{112, kMaskInjured}},
         {},
         1,
         false,
         false,
         "player_injury_cant_go_pitch"},
        {"sent off cannot go off", 3, 12, {{103, kMaskSentOff}}, {}, 1, false, false, "player_red_card_sub"},
        {"booked twice cannot come on",
         12,
         3,
         {{112, kMaskBookedAgain}},
         {},
         1,
         false,
         false,
         "player_two_yellow_cant_go_pitch"},
        {"a booked player may come on", 12, 3, {{112, kMaskBooked}}, {}, 1, true, true, ""},
        {"sent-off keeper stays",
         10,
         4,
         {{110, kMaskSentOff}},
         {},
         0,
         false,
         false,
         "goalkeeper_cant_red_card"},
        {"keeper swap otherwise free", 10, 4, {{104, kMaskBooked}}, {}, 0, true, false, ""},
    };
    for (const auto& c : cases) {
        auto s = squad();
        s.marks = c.marks;
        s.takenOff = c.takenOff;
        s.substitutions = c.subs;
        const auto v = trySubstitution(c.from, c.to, s);
        EXPECT_EQ(v.allowed, c.allowed) << c.what;
        EXPECT_EQ(v.isSubstitution, c.substitution) << c.what;
        EXPECT_EQ(v.refusal, QString::fromLatin1(c.refusal)) << c.what;
    }
    // The bench slot comes first here, yet 112 comes on and 103 goes off: argument order does not
    // decide the roles.
    const auto v = trySubstitution(12, 3, squad());
    EXPECT_EQ(v.playerOn, 112);
    EXPECT_EQ(v.playerOff, 103);
    // An emptied slot, or an index beyond the 18, throws instead of giving a refusal.
    auto holed = squad();
    holed.slots[5].reset();
    EXPECT_THROW(trySubstitution(5, 12, holed), std::out_of_range);
    EXPECT_THROW(trySubstitution(3, 40, squad()), std::out_of_range);
}

TEST(CupSquadRequirements, StartersOnlyAreChecked) {
    const std::map<std::int64_t, PlayerStatus> statuses = {
        {1, {0, false, 2}}, {2, {2, false, 0}}, {3, {0, true, 0}}, {4, {1, false, 0}}};
    EXPECT_FALSE(startersHealthy({1, 5}, statuses));
    // Players 2 and 3 fail the suspension check below but pass this one: the rules are
    // independent.
    EXPECT_TRUE(startersHealthy({2, 3, 4}, statuses));
    EXPECT_FALSE(startersNotSuspended({2}, statuses));
    EXPECT_FALSE(startersNotSuspended({3}, statuses));
    // Player 9 has no status entry and still passes.
    EXPECT_TRUE(startersNotSuspended({1, 4, 9}, statuses)) << "one pending yellow is no suspension";
}

} // namespace
} // namespace zorv::worldcup
