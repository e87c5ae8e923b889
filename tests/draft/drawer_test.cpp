/*
 * Draws drafts with fixed seeds over the fixture catalogue and checks the offers, the fallback
 * when a position runs short, and the state that lets a draft be resumed. DrawerTest runs the
 * drawer directly; PresenterTest builds on it and goes through DraftPresenterImpl, with seed and
 * offers kept in UserDefaults. A draft is 5 captains plus 23 picks of 5 options, 120 different
 * players in all. Options are read after drawDraft or startDraft, and equal seed, pool and
 * formation give equal ids.
 */
#include "draft/draftdrawer.h"
#include "draft/draftpresenter.h"
#include "draft/draftstate.h"

#include "base/random.h"
#include "base/userdefaults.h"
#include "drafttestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using namespace zorv::draft;
using zorv::draft::test::fixtureCatalogue;
using zorv::draft::test::fixtureFormations;
using zorv::draft::test::makeCard;

namespace {

class DrawerTest : public ::testing::Test {
protected:
    std::unique_ptr<squad::FormationDao> formations = fixtureFormations();
    DraftPoolPtr pool = std::make_shared<DraftPool>(fixtureCatalogue());

    std::unique_ptr<DraftDrawerImpl> drawn(std::int64_t seed, const QString& formation = "4-4-2") {
        auto d = std::make_unique<DraftDrawerImpl>(seed, pool, formations->formation(formation));
        d->drawDraft();
        return d;
    }
    static std::vector<std::int64_t> ids(const CardList& cards) {
        std::vector<std::int64_t> out;
        for (const auto& c : cards)
            out.push_back(c->id);
        return out;
    }
};

// The golden draft: seed 4242 over the fixture catalogue on 4-4-2. Any change to the draw order
// (captain slots, roll, icon and hero permissions, bench positions, band attempts) or to the pool's
// order moves these ids.
TEST_F(DrawerTest, GoldenDraftFromAFixedSeed) {
    const auto d = drawn(4242);
    // Up to id 2439 the catalogue gives each position 120 consecutive ids from 1000, four for each
    // overall, so a golden id can be worked back. For 1387 the offset is 387: 387 / 120 = 3 is LB,
    // and the remainder 27 / 4 = 6 means overall 99 - 6 = 93.
    EXPECT_EQ(ids(d->capitans()), (std::vector<std::int64_t>{1387, 1845, 1628, 1887, 1261}));
    EXPECT_EQ(d->capitansIndexes(), (std::vector<int>{6, 5, 4, 5, 7}));
    EXPECT_EQ(ids(d->pickOptions(0)), (std::vector<std::int64_t>{2372, 2379, 2381, 2378, 2387}));
    EXPECT_EQ(ids(d->pickOptions(11)), (std::vector<std::int64_t>{1042, 1040, 1005, 1031, 1043}));
    EXPECT_EQ(ids(d->pickOptions(22)), (std::vector<std::int64_t>{2018, 1071, 1669, 1660, 1166}));
    // Unsigned, so the running hash wraps instead of overflowing.
    std::uint64_t sum = 0;
    // Multiplying before adding makes the sum depend on order as well as content: ids 1, 2 give
    // 33, but 2, 1 give 63. It takes in all 115 options, beyond the three picks listed above.
    for (int p = 0; p < 23; ++p)
        for (auto id : ids(d->pickOptions(p)))
            sum = sum * 31 + static_cast<std::uint64_t>(id);
    EXPECT_EQ(static_cast<std::int64_t>(sum), 795910723919402431LL);
    EXPECT_EQ(d->fallbackDraws(), 0);
}

TEST_F(DrawerTest, SameSeedSameDraftAndNegativeSeedsMirror) {
    const auto a = drawn(991);
    const auto b = drawn(991);
    const auto c = drawn(-991);
    EXPECT_EQ(a->stored(), b->stored());
    // The sign of the seed plays no part in the draw, so a seed of -1 would give the draft of seed
    // 1.
    EXPECT_EQ(a->stored(), c->stored());
    EXPECT_NE(a->stored(), drawn(992)->stored());
}

TEST_F(DrawerTest, OffersFollowThePoolRulesAndPositions) {
    for (std::int64_t seed : {1, 2, 3, 77, 5000}) {
        for (const QString formation : {"4-4-2", "4-3-3", "3-5-2"}) {
            const auto d = drawn(seed, formation);
            const auto f = formations->formation(formation);
            // Both sets last for one whole draft, captains and picks together, so a captain
            // offered again at a later pick fails too.
            std::set<std::int64_t> players, cardIds;
            auto check = [&](const cards::CardPtr& c) {
                EXPECT_GT(c->overall, 72);
                if (c->nationId == 40) {
                    EXPECT_TRUE(c->isIcon()) << c->id;
                }
                EXPECT_TRUE(players.insert(c->playerId).second) << "player twice: " << c->id;
                EXPECT_TRUE(cardIds.insert(c->id).second);
            };
            const auto captains = d->capitans();
            for (size_t i = 0; i < 5; ++i) {
                const auto& cap = captains[i];
                check(cap);
                // A fallback draw may take a card below the bands, so the floors are asserted only
                // for drafts without one: 86 for captains here, 82 for the picks below.
                if (d->fallbackDraws() == 0) {
                    EXPECT_GE(cap->overall, 86);
                }
                EXPECT_FALSE(cap->isIcon() || cap->isHero());
                EXPECT_EQ(*cap->position, f->positionName(d->capitanIndex(static_cast<int>(i))));
            }
            for (int p = 0; p < 23; ++p) {
                const auto options = d->pickOptions(p);
                ASSERT_EQ(options.size(), 5u);
                for (const auto& c : options) {
                    check(c);
                    if (d->fallbackDraws() == 0) {
                        EXPECT_GE(c->overall, 82);
                    }
                    const QString pos = *c->position;
                    const std::string where = "pick " + std::to_string(p) + " " + pos.toStdString();
                    // Picks 0 to 10 are the formation's own slots. On the bench 11 is a keeper, 12
                    // and 13 defenders, 14 and 15 midfielders, 16 and 17 strikers, and 18 to 22
                    // may be any position the formation has.
                    if (p <= 10) {
                        EXPECT_EQ(pos, f->positionName(p)) << where;
                    } else if (p == 11) {
                        EXPECT_EQ(pos, "GK") << where;
                    } else if (p <= 13) {
                        EXPECT_TRUE(DraftDrawerImpl::defenceGroup().contains(pos)) << where;
                    } else if (p <= 15) {
                        EXPECT_TRUE(DraftDrawerImpl::midfieldGroup().contains(pos)) << where;
                    } else if (p <= 17) {
                        EXPECT_EQ(pos, "ST") << where;
                    }
                    // The group alone is too wide for a bench pick: 3-5-2 has no LB or RB, so its
                    // defenders have to be narrowed to positions that the formation uses.
                    if (p >= 12) {
                        EXPECT_TRUE(f->positionsNames->contains(pos)) << where;
                    }
                }
            }
        }
    }
}

TEST_F(DrawerTest, BandsOfTheRolls) {
    // Each band is tested at its first and last roll, so a boundary moved by one shows: roll 8
    // still gives 89 to 94, roll 9 already 83 to 87. Bands overlap and do not rise with the roll.
    const std::vector<std::tuple<int, int, int>> cases = {
        {0, 86, 90},  {3, 86, 90},  {4, 89, 94},  {8, 89, 94},  {9, 83, 87},  {11, 83, 87}, {12, 82, 86},
        {13, 82, 86}, {14, 83, 90}, {16, 83, 90}, {17, 91, 95}, {19, 91, 95}, {20, 82, 87}, {22, 82, 87}};
    for (const auto& [roll, low, high] : cases) {
        const auto band = DraftDrawerImpl::bandForRoll(roll);
        EXPECT_EQ(band.low, low) << roll;
        EXPECT_EQ(band.high, high) << roll;
    }
}

TEST_F(DrawerTest, AnExhaustedPositionStillEndsTheDraw) {
    // Three keepers only, all below every band: the bench pick of keepers needs five.
    std::vector<cards::CardPtr> cards;
    std::int64_t id = 1;
    for (const QString p : {"RB", "CB", "LB", "CM", "LM", "RM", "ST"})
        for (int overall = 80; overall <= 99; ++overall)
            for (int k = 0; k < 3; ++k)
                cards.push_back(makeCard(id++, overall, p));
    for (int k = 0; k < 3; ++k)
        cards.push_back(makeCard(id++, 75, "GK"));
    auto small = std::make_shared<DraftPool>(cards);
    DraftDrawerImpl d(5, small, formations->formation("4-4-2"));
    d.drawDraft();
    std::set<std::int64_t> players;
    for (const auto& c : d.capitans())
        EXPECT_TRUE(players.insert(c->playerId).second);
    for (int p = 0; p < 23; ++p)
        for (const auto& c : d.pickOptions(p))
            EXPECT_TRUE(players.insert(c->playerId).second) << "pick " << p;
    EXPECT_GT(d.fallbackDraws(), 0);
    // The keeper slot took all three keepers, then the first unused cards of another position.
    int keepers = 0;
    for (int p : {10, 11})
        for (const auto& c : d.pickOptions(p))
            keepers += *c->position == "GK";
    // Three is the whole stock of keepers. As a player is used once, it also means that with seed
    // 5 no captain and no other pick took one; a different seed may lower this count.
    EXPECT_EQ(keepers, 3);
    // Drawing again from the seed gives the same draft, fallback included.
    DraftDrawerImpl again(5, small, formations->formation("4-4-2"));
    again.drawDraft();
    EXPECT_EQ(again.stored(), d.stored());
}

TEST_F(DrawerTest, TheDataCheckNamesWhatWouldBreakADraft) {
    EXPECT_TRUE(checkDraftData(*pool, *formations).isEmpty())
        << checkDraftData(*pool, *formations).join("; ").toStdString();
    // Two formations are fewer than the five a choice offers, and the second has a CAM but no ST,
    // which bench picks 16 and 17 need. Both problems have to be reported in one run.
    const auto few = zorv::draft::test::makeFormations(
        {{"4-4-2", {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"}},
         {"no-st", {"LW", "CAM", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"}}});
    const auto problems = checkDraftData(*pool, *few).join("; ");
    EXPECT_TRUE(problems.contains("fewer than 5 formations")) << problems.toStdString();
    EXPECT_TRUE(problems.contains("no-st")) << problems.toStdString();
    DraftPool empty({});
    EXPECT_TRUE(checkDraftData(empty, *formations).join("; ").contains("too few players"));
}

TEST_F(DrawerTest, FormationAndManagerChoicesAreDistinctAndBounded) {
    FormationDrawerImpl drawer(*formations, std::make_unique<base::Random>(3));
    for (int i = 0; i < 20; ++i) {
        const auto names = drawer.drawFormations();
        EXPECT_EQ(names.size(), 5);
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 5);
    }
    const auto two = zorv::draft::test::makeFormations(
        {{"a", {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"}},
         {"b", {"LW", "ST", "RW", "CM", "CM", "CM", "LB", "CB", "CB", "RB", "GK"}}});
    FormationDrawerImpl small(*two, std::make_unique<base::Random>(3));
    EXPECT_EQ(small.drawFormations().size(), 2) << "fewer than five: all of them, no endless loop";

    base::Random random(8);
    const auto managers = drawDistinctManagers(squad::ManagersDao::allManagers(), random);
    EXPECT_EQ(managers.size(), 5u);
    // Five distinct managers cannot come from three, so the result shrinks to the size of the
    // list. Code that indexes five managers needs at least five to draw from.
    std::vector<SBManagerPtr> three(squad::ManagersDao::allManagers().begin(),
                                    squad::ManagersDao::allManagers().begin() + 3);
    EXPECT_EQ(drawDistinctManagers(three, random).size(), 3u);
}

// Two presenters over the same defaults act as an app run and its restart. Members are built in
// order and destroyed in reverse, so home exists before defaults and outlives it. The fixed seed
// of appRandom keeps the drafts repeatable.
class PresenterTest : public DrawerTest {
protected:
    zorv::test::TempHome home;
    base::UserDefaults defaults;
    base::Random appRandom{12};
};

TEST_F(PresenterTest, AResumedDraftGetsBackItsOptionsEvenAfterAContentUpdate) {
    DraftPresenterImpl first(pool, *formations, appRandom, &defaults);
    StateServiceDraft(&defaults).startNewDraft();
    // startNewDraft leaves the seed at -1; starting with true replaces it with one from 0 to
    // 999999 and stores the drawn offers.
    first.startDraft("4-3-3", true);
    const auto seed = StateServiceDraft(&defaults).getSeed();
    EXPECT_GE(seed, 0);
    EXPECT_LT(seed, 1000000);
    const auto captains = ids(first.captains());
    const auto pick7 = ids(first.playerOptions(7));

    // A content update adds strong cards everywhere: a redraw from the seed would differ.
    auto updated = fixtureCatalogue();
    // The additions are rated 86 to 95, well inside the bands, and their ids from 90000 clash with
    // no existing card. The old cards keep their ids, so the stored offers can still be found in
    // the updated pool.
    for (std::int64_t i = 0; i < 300; ++i)
        updated.push_back(
            makeCard(90000 + i, 86 + i % 10, DraftDrawerImpl::midfieldGroup()[static_cast<int>(i % 7)]));
    DraftPresenterImpl resumed(std::make_shared<DraftPool>(updated), *formations, appRandom, &defaults);
    resumed.startDraft("4-3-3", false);
    EXPECT_EQ(ids(resumed.captains()), captains);
    EXPECT_EQ(ids(resumed.playerOptions(7)), pick7);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(resumed.captainPosition(i), first.captainPosition(i));

    resumed.finishDraft();
    StateServiceDraft store(&defaults);
    EXPECT_EQ(store.getState(), kDrafted);
    EXPECT_EQ(store.getSeed(), seed);
    EXPECT_TRUE(store.storedDraft());
}

TEST_F(PresenterTest, WithoutStoredOptionsTheSeedRebuildsTheDraft) {
    DraftPresenterImpl first(pool, *formations, appRandom, &defaults);
    first.startDraft("4-4-2", true);
    // The copy is taken before the key is removed, as afterwards only the seed is left to rebuild
    // from. That works here because pool and formation are unchanged.
    const auto stored = StateServiceDraft(&defaults).storedDraft();
    defaults.remove("draftDrawn_conv");
    DraftPresenterImpl again(pool, *formations, appRandom, &defaults);
    again.startDraft("4-4-2", false);
    EXPECT_EQ(static_cast<DraftDrawerImpl*>(again.drawer())->stored(), *stored);
}

TEST_F(PresenterTest, ADraftLeftBeforeItsFormationIsNotTheSharedSeedOneDraft) {
    StateServiceDraft store(&defaults);
    store.startNewDraft(); // seed -1, nothing drawn
    DraftPresenterImpl p(pool, *formations, appRandom, &defaults);
    // Resuming finds no offers and only the seed -1, so it has to choose a new seed, draw and
    // store. Drawing from -1 would hand the offers of seed 1 to each draft left at this point.
    p.startDraft("4-4-2", false);
    EXPECT_GE(store.getSeed(), 0) << "a seed of its own";
    const auto shared = drawn(1)->stored();
    EXPECT_NE(static_cast<DraftDrawerImpl*>(p.drawer())->stored(), shared);
    EXPECT_TRUE(store.storedDraft());
}

TEST_F(PresenterTest, ManagersComeFreshOnEveryCall) {
    DraftPresenterImpl p(pool, *formations, appRandom, &defaults);
    p.startDraft("4-4-2", true);
    bool differed = false;
    const auto first = p.managers();
    for (int i = 0; i < 10 && !differed; ++i) {
        const auto next = p.managers();
        // A change in one of the five places is enough. Several calls are allowed because a fresh
        // draw can repeat the first by chance.
        for (size_t k = 0; k < 5; ++k)
            differed = differed || next[k]->id() != first[k]->id();
    }
    EXPECT_TRUE(differed);
}

} // namespace
