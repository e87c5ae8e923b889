// The walkout's timeline and stage dressing, on a clock the test drives.

#include "packs/qml/packopening.h"

#include "cards/card.h"

#include <gtest/gtest.h>

#include <memory>

namespace zorv::packs {
namespace {

// Sets the two fields these tests depend on and leaves the rest of the card at its defaults.
cards::CardPtr card(std::int64_t overall, cards::CardType type = cards::CardType::RARE_GOLD) {
    auto c = std::make_shared<cards::Card>();
    c->overall = overall;
    c->cardType = type;
    return c;
}

// Derives the setup from the lead card, which is the second one when present and otherwise the
// first. With cards 70 and 83 the lead is 83, so there is a tunnel; with 95 and 82 there is none.
// A null second means a single walkout, and then first must not be null.
WalkoutSetup setupFor(const cards::CardPtr& first, const cards::CardPtr& second, bool showSkip = true) {
    const cards::Card& lead = second ? *second : *first;
    WalkoutSetup s;
    s.hasTunnel = walkoutHasTunnel(static_cast<int>(lead.overall));
    s.leadIsIcon = lead.isIcon();
    s.doubleWalkout = second != nullptr;
    s.showSkip = showSkip;
    return s;
}

TEST(WalkoutStageTest, TheTunnelDependsOnTheLeadCardFrom83) {
    EXPECT_FALSE(walkoutHasTunnel(82));
    EXPECT_TRUE(walkoutHasTunnel(83));
    // A double walkout is judged on its second card alone.
    EXPECT_FALSE(setupFor(card(95), card(82)).hasTunnel);
    EXPECT_TRUE(setupFor(card(70), card(83)).hasTunnel);
}

TEST(WalkoutStageTest, PodiumTrianglesAndTunnelPictureFollowTheFirstCard) {
    struct Case {
        cards::CardType type;
        int overall;
        const char* podium;
        const char* triangles;
    };
    // The rating is looked at before the kind: at 74 both kinds get the silver pictures, and from
    // 75 the kind picks between the totw and the gold set.
    for (const Case& c : {Case{cards::CardType::TOTW_GOLD, 74, "dol_podest_silver", "triangles_silver"},
                          Case{cards::CardType::TOTW_GOLD, 75, "dol_podest_totw", "triangles_totw"},
                          Case{cards::CardType::RARE_GOLD, 75, "dol_podest", "triangles_gold"},
                          Case{cards::CardType::RARE_GOLD, 74, "dol_podest_silver", "triangles_silver"}}) {
        EXPECT_EQ(walkoutPodiumImage(c.type, c.overall), c.podium) << c.overall;
        EXPECT_EQ(walkoutTrianglesImage(c.type, c.overall), c.triangles) << c.overall;
    }
    EXPECT_EQ(tunnelImageOf(cards::CardType::TOTW_GOLD), QString("tunel_totw"));
    EXPECT_EQ(tunnelImageOf(cards::CardType::WOMEN_RTTK), QString("tunel_rttk"));
    EXPECT_EQ(tunnelImageOf(cards::CardType::TOTS_19), QString("tunel_tots"));
    // A kind without a tunnel picture of its own yields no value rather than a default name.
    EXPECT_EQ(tunnelImageOf(cards::CardType::RARE_GOLD), std::nullopt);
    EXPECT_EQ(tunnelImageOf(cards::CardType::BIRTHDAY_EVO2), std::nullopt);
}

TEST(WalkoutTimelineTest, WithoutTunnelTheCardBuildsUpAtOnceAndTheConfettiComesAfterTwoSeconds) {
    WalkoutTimeline t(setupFor(card(82), nullptr));
    t.appear(0);
    EXPECT_FALSE(t.stage().showTunel);
    // Limits are checked in pairs, one millisecond before and exactly on the step, so a step moved
    // either way fails. advanceTo() takes a point on the clock, not a duration.
    t.advanceTo(499);
    EXPECT_FALSE(t.stage().showFlag);
    t.advanceTo(500);
    EXPECT_TRUE(t.stage().showFlag);
    t.advanceTo(1999);
    EXPECT_FALSE(t.stage().showConfetti);
    t.advanceTo(2000);
    EXPECT_TRUE(t.stage().showConfetti);
    EXPECT_FALSE(t.stage().completed);
    // A single walkout is complete at 3400 ms when there is no tunnel, and the second burst stays
    // off.
    t.advanceTo(3400);
    EXPECT_TRUE(t.stage().completed);
    EXPECT_EQ(t.stage().nameOpacity, 1);
    EXPECT_FALSE(t.stage().showConfetti2);
}

TEST(WalkoutTimelineTest, TunnelLengthAndItemsDependOnIconKind) {
    struct Case {
        cards::CardType type;
        int tunnel;
        bool club;
    };
    for (const Case& c :
         {Case{cards::CardType::RARE_GOLD, 4800, true}, Case{cards::CardType::LEGEND, 3600, false}}) {
        WalkoutTimeline t(setupFor(card(88, c.type), nullptr));
        // Starting at 1000 instead of 0 shows that steps count from appear(). For the 4800 ms
        // tunnel the end falls at 5800 and the confetti at 7800; for the icon's 3600 ms they fall
        // at 4600 and 6600.
        t.appear(1000);
        EXPECT_TRUE(t.stage().showTunel);
        EXPECT_EQ(t.stage().opacityFlag, 1);
        t.advanceTo(1000 + c.tunnel - 1);
        EXPECT_TRUE(t.stage().showTunel);
        EXPECT_EQ(t.stage().scaleOutClub, c.club) << "only other kinds end with the club";
        t.advanceTo(1000 + c.tunnel);
        EXPECT_FALSE(t.stage().showTunel);
        EXPECT_TRUE(t.stage().scaleOut);
        t.advanceTo(1000 + c.tunnel + 1999);
        EXPECT_FALSE(t.stage().showConfetti);
        t.advanceTo(1000 + c.tunnel + 2000);
        EXPECT_TRUE(t.stage().showConfetti);
    }
}

TEST(WalkoutTimelineTest, ADoubleWalkoutTurnsAndFiresTheSecondBurst) {
    WalkoutTimeline t(setupFor(card(84), card(86)));
    t.appear(0);
    // Length of the tunnel, which is there because the second card is rated 86. All later steps
    // are counted from its end, so the turn to the second card comes at 8500 ms and the second
    // burst at 10300 ms.
    const int c = 4800;
    t.advanceTo(c + 3699);
    EXPECT_FALSE(t.stage().showSecondCard);
    EXPECT_FALSE(t.stage().completed);
    t.advanceTo(c + 3700);
    EXPECT_TRUE(t.stage().showSecondCard);
    // A double walkout is complete with the turn at 3700 ms after the tunnel, not at the 3400 ms
    // of a single one.
    EXPECT_TRUE(t.stage().completed);
    t.advanceTo(c + 5499);
    EXPECT_FALSE(t.stage().showConfetti2);
    t.advanceTo(c + 5500);
    EXPECT_TRUE(t.stage().showConfetti2);
}

TEST(WalkoutTimelineTest, SkipWindowOpensAfterOneAndAHalfSecondsAndEndsTheTunnel) {
    WalkoutTimeline t(setupFor(card(90), card(91)));
    t.appear(0);
    t.advanceTo(1499);
    EXPECT_FALSE(t.skip()) << "no button before 1.5 s";
    t.advanceTo(1500);
    EXPECT_TRUE(t.stage().canSkip);
    // The first skip succeeds because canSkip is set; it uses up the window, so the second call is
    // refused.
    EXPECT_TRUE(t.skip());
    EXPECT_FALSE(t.skip()) << "the skip takes effect once";
    const WalkoutStage& s = t.stage();
    EXPECT_FALSE(s.showTunel);
    EXPECT_TRUE(s.skipped);
    // The skip jumps straight to the final picture: at 1500 ms the second card is already showing,
    // which would otherwise wait until 8500 ms.
    EXPECT_TRUE(s.showSecondCard);
    EXPECT_EQ(s.propsOpacity[5], 1);
    // Pending steps still run, but cannot bring the tunnel or the button back.
    t.advanceTo(20000);
    EXPECT_FALSE(t.stage().showTunel);
    EXPECT_FALSE(t.stage().canSkip);
    EXPECT_TRUE(t.stage().showConfetti2);
}

TEST(WalkoutTimelineTest, TheSkipWindowClosesWithTheNameAndNeverOpensWithoutTheButton) {
    WalkoutTimeline t(setupFor(card(80), nullptr));
    t.appear(0);
    // Without a tunnel the window runs from 1500 to 3399 ms and closes on the same step that
    // completes the walkout.
    t.advanceTo(3399);
    EXPECT_TRUE(t.stage().canSkip);
    t.advanceTo(3400);
    EXPECT_FALSE(t.stage().canSkip);

    WalkoutTimeline hidden(setupFor(card(80), nullptr, false));
    hidden.appear(0);
    // 2000 ms lies inside the usual window, so the missing button is the one reason canSkip stays
    // false.
    hidden.advanceTo(2000);
    EXPECT_FALSE(hidden.stage().canSkip);
    EXPECT_FALSE(hidden.skip());
}

TEST(WalkoutTimelineTest, PackAndPlayHasNoTunnelNoZoomAndNoConfetti) {
    // A rating of 95 gives this setup hasTunnel, so it is the pack-and-play flag that has to
    // suppress the tunnel and the effects.
    WalkoutSetup s = setupFor(card(95), nullptr, false);
    s.forPackAndPlay = true;
    WalkoutTimeline t(s);
    EXPECT_FALSE(t.stage().showTunel);
    t.appear(0);
    t.advanceTo(10000);
    EXPECT_FALSE(t.stage().showConfetti);
    EXPECT_FALSE(t.stage().scaleOut);
    EXPECT_TRUE(t.stage().completed);
}

TEST(WalkoutHostTest, ATapEndsTheWalkoutOnceCompletedOrAfterFiveAndAHalfSeconds) {
    struct Case {
        bool canTap;
        double seconds;
        bool ends;
    };
    // The time limit is exclusive: 5.5 seconds does not end the walkout, 5.6 does. With canTap set
    // the elapsed time does not matter, as the case at 0.5 seconds shows.
    for (const Case& c : {Case{false, 3.0, false}, Case{false, 5.5, false}, Case{false, 5.6, true},
                          Case{false, 6.0, true}, Case{true, 0.5, true}})
        EXPECT_EQ(walkoutMayEnd(c.canTap, c.seconds), c.ends) << c.canTap << " " << c.seconds;
}

TEST(OddsTest, PerMilleTexts) {
    struct Case {
        int value;
        bool zero;
        const char* text;
    };
    // Values are thousandths, so 125 reads 12.5%, and a whole percentage drops its decimal: 10
    // reads 1%. For a value of 0 the flag chooses between a true zero and a chance too small to
    // print.
    for (const Case& c :
         {Case{0, false, "<0.1%"}, Case{0, true, "0%"}, Case{1, false, "0.1%"}, Case{10, false, "1%"},
          Case{125, false, "12.5%"}, Case{999, false, "99.9%"}, Case{1000, false, "100%"}})
        EXPECT_EQ(formatPerMille(c.value, c.zero), QString(c.text)) << c.value;
}

TEST(ShowPackStateTest, ReadsAndSelectsOnlyInsideItsList) {
    ShowPackState state;
    EXPECT_EQ(state.visibleCards().size(), 102u);
    std::vector<cards::CardInfo> three(3);
    state.revealFirstNine();
    // Slot 5 is among the nine revealed, but the pack has three results, so the list passed in
    // sets the bound.
    EXPECT_FALSE(state.select(5, three)) << "a slot past the results";
    EXPECT_TRUE(state.select(1, three));
    EXPECT_EQ(state.clickedCardIndex(), 1);
    state.setVisibleCards({true, false, true}); // after a sale: the pack's length
    // The list of visible cards now has three entries; asking for a later slot answers face down
    // instead of reading past the end.
    for (int i = 3; i < 12; ++i)
        EXPECT_FALSE(state.isFaceUp(i));
    EXPECT_FALSE(state.select(8, three));
    // Clearing restores the full 102 face-down slots after the shorter list and drops the
    // selection made above.
    state.clear();
    EXPECT_EQ(state.visibleCards(), std::vector<bool>(102, false));
    EXPECT_EQ(state.clickedCardIndex(), -1);
    EXPECT_FALSE(state.cardInfo().has_value());
}

} // namespace
} // namespace zorv::packs
