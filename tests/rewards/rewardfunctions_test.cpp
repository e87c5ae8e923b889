/*
 * Calls the registered reward functions through an in-memory Backend and checks the result code in
 * the res field of each answer. The functions read their time from the fixture's now, so a test
 * moves to another day by adding seconds. Two players are signed in for each test, and an empty
 * uid stands for a caller who is not signed in.
 */
#include "backend/backend.h"
#include "rewards/rewardfunctions.h"

#include <gtest/gtest.h>

namespace zorv::backend {
namespace {

using namespace zorv::rewards::rewardfunctions;

class RewardFunctionsTest : public ::testing::Test {
protected:
    RewardFunctionsTest() {
        // The lambda reads now at each call, so changing it mid-test takes effect without
        // registering again.
        registerFunctions(server, [this] { return now; });
        ann = server.auth().signInWithGameCenter("G:1", "Ann")->uid;
        bob = server.auth().signInWithGameCenter("G:2", "Bob")->uid;
    }
    // A failed call is recorded as a test failure and gives an empty Json, so data() is read only
    // from a good result.
    Json call(const std::string& name, const Json& payload, const std::string& uid) {
        const auto result = server.call(name, payload, uid);
        EXPECT_TRUE(result.ok()) << name;
        return result.ok() ? result.data() : Json();
    }
    std::int64_t res(const Json& answer) { return answer.value("res", std::int64_t(-1)); }
    Json claim(std::int64_t day, const std::string& uid) {
        return call("claimDailyRewardDay", {{"day", day}}, uid);
    }
    Json redeem(const std::string& code, const std::string& uid) {
        return call("redeemCode", {{"code", code}, {"installCode", "QQQQQ"}}, uid);
    }

    Backend server{":memory:"};
    // The product, 1728000000, is computed as int and still fits 32 bits; a day of 25000 would
    // overflow before being widened.
    std::int64_t now = 20000 * 86400 + 3600; // an hour into server day 20000
    std::string ann, bob;
};

TEST_F(RewardFunctionsTest, DailyCycleOnceADayFromTheSignedInPlayer) {
    Json state = call("getRewardDay", Json::object(), ann);
    EXPECT_EQ(state["day"], 20000);
    EXPECT_EQ(state["rewardDay"], 1);
    EXPECT_EQ(state["claimed"], false);
    EXPECT_FALSE(call("getRewardDay", Json::object(), "").contains("rewardDay")); // anonymous: day only

    EXPECT_EQ(res(claim(1, "")), kNotSignedIn);
    EXPECT_EQ(res(claim(3, ann)), kWrongDay); // the client cannot pick a better day
    const Json first = claim(1, ann);
    EXPECT_EQ(res(first), kAccepted);
    EXPECT_EQ(first["rewardDay"], 1);
    EXPECT_EQ(res(claim(1, ann)), kAlreadyClaimed);
    // Day 2 is also the wrong day here, but an earlier claim today is reported first.
    EXPECT_EQ(res(claim(2, ann)), kAlreadyClaimed);
    EXPECT_EQ(call("getRewardDay", Json::object(), ann)["claimed"], true);
    EXPECT_EQ(res(claim(1, bob)), kAccepted); // each player has a cycle of their own

    // Late the same day is still the same day; the next day moves on, five wraps to one.
    now += 20 * 3600;
    // One hour plus twenty is 21:00 on day 20000, so no new day has begun.
    EXPECT_EQ(res(claim(2, ann)), kAlreadyClaimed);
    for (std::int64_t day = 2; day <= 5; ++day) {
        now += 86400;
        EXPECT_EQ(call("getRewardDay", Json::object(), ann)["rewardDay"], day);
        EXPECT_EQ(res(claim(day, ann)), kAccepted) << day;
    }
    now += 86400;
    EXPECT_EQ(call("getRewardDay", Json::object(), ann)["rewardDay"], 1);
    // Skipped days do not skip rewards: the cycle waits.
    now += 3 * 86400;
    // Four days have passed since the claim of day 5, and reward day 1 is still the one due.
    EXPECT_EQ(res(claim(1, ann)), kAccepted);
}

TEST_F(RewardFunctionsTest, CodesAreRedeemedOncePerPlayer) {
    const struct {
        const char* code;
        std::int64_t res;
    } cases[] = {{"", kInvalidCode},           {"NOPE", kInvalidCode},
                 {"WEL COME25", kInvalidCode}, {"'; DROP TABLE x", kInvalidCode},
                 {"welcome25", kAccepted},     {"WELCOME25", kAlreadyClaimed}};
    // The order matters: welcome25 is accepted first, so WELCOME25 then counts as the same code,
    // already used.
    for (const auto& c : cases)
        EXPECT_EQ(res(redeem(c.code, ann)), c.res) << c.code;
    EXPECT_EQ(res(redeem("WELCOME25", "")), kNotSignedIn);
    const Json other = redeem("WELCOME25", bob);
    EXPECT_EQ(res(other), kAccepted);
    // The answer carries the reward entry from the code table unchanged.
    EXPECT_EQ(other["rewards"], defaultCodes().at("WELCOME25"));
    EXPECT_EQ(res(call("redeemCode", Json::array(), ann)), kInvalidCode); // malformed payload
}

} // namespace
} // namespace zorv::backend
