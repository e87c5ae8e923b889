/*
 * Checks how the shop picks its parts and how long a fetched shop stays valid. The random source
 * is a function the tests script, so the picks and the number of draws can be predicted exactly.
 * Validity and the remaining time text are computed from a passed-in time, so no real clock is
 * involved.
 */
#include "base/localization.h"
#include "proplayer/catalogue.h"
#include "proplayer/shoprules.h"

#include <gtest/gtest.h>

#include <deque>

using namespace zorv;
using namespace zorv::proplayer;

namespace {

// Draws the given numbers in order.
std::function<int(int)> scripted(std::deque<int> draws, std::vector<int>* bounds = nullptr) {
    // std::function may be copied, so the queue is shared: copies go on from the same position
    // instead of replaying the script. The script needs a value for each draw, as front() on an
    // empty deque is undefined.
    auto queue = std::make_shared<std::deque<int>>(std::move(draws));
    return [queue, bounds](int bound) {
        if (bounds) bounds->push_back(bound);
        const int v = queue->front();
        queue->pop_front();
        return v;
    };
}

TEST(ProShop, TheRollDrawsSixDistinctPartsForTheLevel) {
    // Level 1 has exactly six parts: all of them, in catalogue order, with no draw.
    const auto six = ProPlayerPartDao::shared().getPartsForXp(0);
    ASSERT_EQ(six.size(), 6u);
    std::vector<int> none;
    const auto all = rollShopParts(0, scripted({}, &none));
    EXPECT_TRUE(none.empty());
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(all[i], six[i]) << i;

    // Level 10 has more: six distinct draws; 3 is drawn twice and the repeat is drawn again.
    const auto candidates = ProPlayerPartDao::shared().getPartsForXp(400);
    ASSERT_GT(candidates.size(), 6u);
    std::vector<int> bounds;
    const auto shop = rollShopParts(400, scripted({3, 0, 3, 5, 1, 2, 4}, &bounds));
    const std::vector<int> order = {3, 0, 5, 1, 2, 4};
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shop[i], candidates[static_cast<std::size_t>(order[i])]) << i;
    // Seven draws for six parts, all with the full candidate count as bound: the list does not
    // shrink after a pick, which is why repeats can occur.
    EXPECT_EQ(bounds, std::vector<int>(7, static_cast<int>(candidates.size())));
}

TEST(ProShop, TheRefreshWindowHoldsToItsLastSecond) {
    // Received at 1000 with 100 seconds left, so it holds from 1000 to 1100 inclusive. A time
    // before the receipt, such as 999, makes it invalid too.
    const RequestResultShop kept{false, 100, 1000};
    struct Case {
        std::int64_t now;
        bool valid;
    };
    for (const auto& c : {Case{999, false}, Case{1000, true}, Case{1100, true}, Case{1101, false}})
        EXPECT_EQ(kept.validAt(c.now), c.valid) << c.now;

    struct Text {
        std::int64_t remaining;
        QString text;
    };
    const auto minutes = [](int n) {
        return base::Localization::text("minutes_remaining").replace("%1", QString::number(n));
    };
    const auto hours = [](int n) {
        return base::Localization::text("hours_remaining").replace("%1", QString::number(n));
    };
    // The limits belong to the smaller unit: 60 is still SOON and 3600 still 60 minutes. Division
    // rounds down, so 86399 / 3600 gives 23 hours.
    for (const auto& c : {Text{-5, "SOON"}, Text{60, "SOON"}, Text{61, minutes(1)}, Text{3600, minutes(60)},
                          Text{3601, hours(1)}, Text{86399, hours(23)}})
        EXPECT_EQ(remainingText({false, c.remaining, 0}, 0), c.text) << c.remaining;
}

} // namespace
