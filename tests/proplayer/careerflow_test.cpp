/*
 * Tests the daily task model and the skill tree model against a scripted server and a plain
 * in-memory state. For tasks, loadTasks first settles the day's allowance, then matches the stored
 * rows to it, giving either one chosen task or an offer of four; claimTask or skipTask sends the
 * chosen one, and onClaimFinished clears it and prepares what comes next. For skills, buySkillNode
 * checks the points, asks the server and records the node. Most cases sit in tables, where the
 * name of a row is printed when it fails.
 */
#include "testsupport.h"

#include "base/localization.h"
#include "base/random.h"
#include "careerfakes.h"
#include "proplayer/careerflow.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::proplayer;
using backend::Json;
using zorv::test::FakeCloud;
using zorv::test::FakeState;

namespace {

// Expected texts are looked up by key, so the tests do not break when a wording changes.
QString tr(const char* key) {
    return base::Localization::text(QString::fromLatin1(key));
}

// An allowance answer: a res of 0 grants it, count is the number of tasks done today, and
// remaining says for how many seconds the answer may be reused.
Json refresh(std::int64_t res, std::int64_t count, std::int64_t remaining = 600) {
    return Json{{"res", res}, {"count", count}, {"remainingSeconds", remaining}};
}

class Tasks : public ::testing::Test {
protected:
    // Hands the model the fixture's own fakes, so a test can change them after the model is built.
    // The clock reads now on each call, so assigning to it moves time, and the fixed seed keeps
    // the draws repeatable.
    ProPlayerTasksObservableObject::Services services() {
        return {table,
                cloud,
                state,
                random,
                [this] { return now; },
                [] { return std::make_unique<base::Random>(7); },
                [this] { return QString::number(++guids); }};
    }
    // A task that is ready to be claimed, with 2 of 2 done. It pays 11 points, or no points when a
    // part is its reward.
    TaskRecord chosen(std::optional<std::int64_t> partType = std::nullopt,
                      std::optional<std::int64_t> part = {}) {
        TaskRecord r;
        r.index = 0;
        r.code = QStringLiteral("TASK1");
        r.guid = QStringLiteral("offer");
        r.total = 2;
        r.cnt = 2;
        r.xp = 9;
        r.points = partType ? 0 : 11;
        r.partTypeNum = partType;
        r.partNum = part;
        return r;
    }
    // A model on the playing screen with `task` chosen.
    ProPlayerTasksObservableObject& playing(const TaskRecord& task, std::int64_t count = 1) {
        table.rows = {task};
        // Dropping the remembered answer forces loadTasks to ask again, and setting the call count
        // to zero makes the single scripted answer the one it gets.
        model.lastRequestResult.reset();
        cloud.refreshCalls = 0;
        cloud.refreshAnswers = {refresh(0, count)};
        model.loadTasks();
        EXPECT_TRUE(model.chosenTask);
        return model;
    }

    MemoryTaskTable table;
    FakeCloud cloud;
    FakeState state;
    base::Random random{3};
    std::int64_t now = 1000;
    int guids = 0;
    // Has to stay the last member: services() hands out the members above it, so they must be
    // constructed before the model and destroyed after it.
    ProPlayerTasksObservableObject model{services()};
};

} // namespace

TEST_F(Tasks, TheAllowanceIsCachedWhileValidAndARefusalStaysARefusal) {
    struct Step {
        std::int64_t at;
        std::optional<Json> answer; // what the server says if asked
        int expectedCalls;
        TasksStatus expectedStatus;
        std::int64_t expectedFinished;
    };
    // The steps share one model and build on each other. An answer received at 1000 for 600
    // seconds still holds at 1600 and has run out at 1601; the one from 1601 ends at 2201, so 2300
    // asks again, and the one from 2300 ends at 2900, so 2999 does too.
    const Step steps[] = {
        {1000, refresh(0, 3, 600), 1, TasksStatus::CAN_REFRESH, 3},
        {1600, std::nullopt, 1, TasksStatus::CAN_REFRESH, 3},       // the window's last second: cached
        {1601, refresh(0, 4, 600), 2, TasksStatus::CAN_REFRESH, 4}, // expired: asked again
        {1700, std::nullopt, 2, TasksStatus::NO_REFRESH, 4},        // a cached 4 allows no refresh
        {2300, refresh(1, 2, 600), 3, TasksStatus::NO_REFRESH, 4},  // a refusal shows 4, whatever its count
        {2400, std::nullopt, 3, TasksStatus::NO_REFRESH, 4},        // ... and the cache keeps it
        {2999, std::nullopt, 4, TasksStatus::NO_REFRESH, 0},        // no answer: a network error
    };
    for (const auto& s : steps) {
        now = s.at;
        // Cuts the script to the calls made so far, so the answer added next is the one the next
        // call would read. If a step is served from the cache, its unread answer is removed here
        // on the following step.
        cloud.refreshAnswers.resize(static_cast<std::size_t>(cloud.refreshCalls));
        cloud.refreshAnswers.push_back(s.answer);
        model.loadTasks();
        EXPECT_EQ(cloud.refreshCalls, s.expectedCalls) << s.at;
        EXPECT_EQ(model.tasksStatus, s.expectedStatus) << s.at;
        EXPECT_EQ(model.tasksFinishedToday, s.expectedFinished) << s.at;
        // Checked after every step, because a cached, refused or failed request must also end the
        // progress state.
        EXPECT_FALSE(model.inProgress);
    }
    EXPECT_EQ(model.error, tr("network_error"));
}

TEST_F(Tasks, StoredRowsAgainstTheDaysCount) {
    struct Case {
        const char* name;
        std::size_t storedRows;
        std::int64_t count;
        std::size_t expectedList;
        bool expectedChosen;
        QString expectedTitleEnd;
    };
    // One stored row is a chosen task and four are an offer. Two rows match neither, so they are
    // replaced by a fresh offer. With three tasks done nothing new is drawn, and with four done
    // even a single row is not taken as chosen.
    const Case cases[] = {
        {"no row, a fresh day: four drawn", 0, 0, 4, false, "0/3"},
        {"two rows: deleted and redrawn", 2, 1, 4, false, "1/3"},
        {"three done, no row: nothing to offer", 0, 3, 0, false, "3/3"},
        {"one row: it is the chosen task", 1, 2, 1, true, "2/3"},
        {"one row while four are done: listed, not chosen", 1, 4, 1, false, "4/4"},
        {"four rows: the stored offer", 4, 0, 4, false, "0/3"},
    };
    for (const auto& c : cases) {
        table.rows.assign(c.storedRows, chosen());
        // The rows are copies of one task, so each gets its own index, as the rows of a real offer
        // would have.
        for (std::size_t i = 0; i < c.storedRows; ++i)
            table.rows[i].index = static_cast<std::int64_t>(i);
        // Without this the allowance of the previous case would still be valid and the new count
        // would never be read.
        model.lastRequestResult.reset();
        cloud.refreshAnswers.resize(static_cast<std::size_t>(cloud.refreshCalls));
        cloud.refreshAnswers.push_back(refresh(0, c.count));
        model.loadTasks();
        EXPECT_EQ(model.tasksList.size(), c.expectedList) << c.name;
        EXPECT_EQ(model.chosenTask.has_value(), c.expectedChosen) << c.name;
        EXPECT_TRUE(model.titleText().endsWith(c.expectedTitleEnd))
            << c.name << " " << model.titleText().toStdString();
        EXPECT_EQ(table.rows.size(), c.expectedList) << "stored as shown: " << c.name;
    }
}

TEST_F(Tasks, AStoredRowOfAnUnknownKindIsNeverOfferedForClaiming) {
    auto broken = chosen();
    broken.code = QStringLiteral("TASK77");
    table.rows = {broken};
    // One task is done, so there is still room to draw a new offer in place of the broken row.
    cloud.refreshAnswers = {refresh(0, 1)};
    model.loadTasks();
    EXPECT_FALSE(model.chosenTask);
    EXPECT_EQ(model.tasksList.size(), 4u) << "replaced by a fresh offer";
}

TEST_F(Tasks, ClaimAnswersByResult) {
    struct Case {
        const char* name;
        std::optional<Json> answer;
        QString expectedToast;
        bool expectedCompletion;
        std::int64_t expectedExp;
    };
    // The totals are the same for every result code, so an exp of 90 in the state shows that they
    // were stored and 0 that they were not.
    const auto answer = [](std::int64_t res, std::int64_t expBonus = 0, std::int64_t pointsBonus = 0) {
        return Json{{"res", res}, {"count", 2},           {"points", 511},
                    {"exp", 90},  {"expBonus", expBonus}, {"pointsBonus", pointsBonus}};
    };
    // A refused claim still brings the server's totals, and they are stored along with its toast.
    // An answer whose totals are missing or whose res has the wrong type is treated as a request
    // error and changes nothing, but still completes.
    const Case cases[] = {
        {"claimed", answer(0), tr("reward_added"), true, 90},
        {"claimed with a clan bonus", answer(0, 15, 0),
         base::Localization::format("reward_added_clan_bonus", {15, 0}), true, 90},
        {"too many", answer(1), tr("too_many_tasks"), true, 90},
        {"level too low", answer(4), tr("Level too low for this item"), true, 90},
        {"inventory full", answer(5), tr("inventory_full"), true, 90},
        {"already claimed", answer(6), tr("task_already_claimed"), true, 90},
        {"another code", answer(8), tr("request_error"), true, 90},
        {"no totals: nothing stored", Json{{"res", 0}, {"count", 2}}, tr("request_error"), true, 0},
        {"a wrong type: nothing stored", Json{{"res", "0"}, {"count", 2}, {"exp", 90}, {"points", 1}},
         tr("request_error"), true, 0},
    };
    for (const auto& c : cases) {
        // Assigned in place because the model goes on using this same object; exp is back at 0 for
        // each case.
        state = FakeState{};
        cloud.claimPayloads.clear();
        cloud.claimAnswers = {c.answer};
        auto& m = playing(chosen());
        // The model is shared by all cases, so a toast left by the previous one would hide a
        // missing one here.
        m.showClaimTaskToast = false;
        int completions = 0;
        m.claimTask([&](const std::optional<ClaimTaskFunResult>&) { ++completions; });
        EXPECT_FALSE(m.claimInProgress) << c.name;
        EXPECT_TRUE(m.showClaimTaskToast) << c.name;
        EXPECT_EQ(m.claimTaskToastText, c.expectedToast) << c.name;
        EXPECT_EQ(completions, c.expectedCompletion ? 1 : 0) << c.name;
        EXPECT_EQ(state.exp, c.expectedExp) << c.name;
    }
}

TEST_F(Tasks, AClaimSendsTheOfferAndStoresItsPartAndTotalsInOneWrite) {
    // A part offered at 0 XP, so the level of the fresh state does not stand in the way.
    const auto part = ProPlayerPartDao::shared().getPartsForXp(0).front();
    const auto type = static_cast<std::int64_t>(rawValue(part->proPlayerPartType));
    cloud.claimAnswers = {Json{{"res", 0}, {"count", 1}, {"points", 500}, {"exp", 9}}};
    auto& m = playing(chosen(type, part->index), 0);
    std::optional<ClaimTaskFunResult> seen;
    m.claimTask([&](const std::optional<ClaimTaskFunResult>& r) { seen = r; });
    ASSERT_EQ(cloud.claimPayloads.size(), 1u);
    const auto& p = cloud.claimPayloads.front();
    EXPECT_EQ(p["partTypeId"], type);
    EXPECT_EQ(p["itemIndex"], part->index);
    EXPECT_EQ(p["guid"], "offer");
    EXPECT_EQ(p["skipped"], false);
    // The part words travel as decimal text. 77 is the fixed worn value of the fake state, and the
    // inventory is still 0 because it is sent as it was before the reward.
    EXPECT_EQ(p["parts1"], "77");
    EXPECT_EQ(p["inventoryParts1"], "0");
    // One write for part, points and exp together, so an interruption cannot leave the part stored
    // without the totals.
    EXPECT_EQ(state.storedWrites, 1);
    EXPECT_EQ(state.inv.occupiedCount(), 1);
    EXPECT_EQ(state.exp, 9);
    ASSERT_TRUE(seen && seen->res == 0);
    EXPECT_TRUE(m.chosenTask->claimed);
    // The claimed task stays chosen until onClaimFinished, so the model itself has to stop this
    // repeat. An empty callback is allowed.
    m.claimTask({});
    EXPECT_EQ(cloud.claimPayloads.size(), 1u) << "a claimed task is not sent again";

    // After the claim: a fresh offer while fewer than three are done.
    m.onClaimFinished(*seen);
    EXPECT_FALSE(m.chosenTask);
    EXPECT_EQ(m.tasksList.size(), 4u);
    EXPECT_EQ(table.rows.size(), 4u);
}

TEST_F(Tasks, AFullInventoryRefusesAPartWithoutACallAndASkipPaysNothing) {
    const auto part = ProPlayerPartDao::shared().getPartsForXp(0).front();
    const auto type = static_cast<std::int64_t>(rawValue(part->proPlayerPartType));
    // Fills all six slots, so the part promised by the task has nowhere to go.
    for (int i = 0; i < 6; ++i)
        state.inv.setSlot(part, i);
    auto& m = playing(chosen(type, part->index));
    m.claimTask({});
    // Refused on the device, before anything is sent, so the task stays open and can still be
    // skipped.
    EXPECT_TRUE(cloud.claimPayloads.empty());
    EXPECT_EQ(m.claimTaskToastText, tr("inventory_full"));

    m.showClaimTaskToast = false;
    cloud.claimAnswers = {Json{{"res", 0}, {"count", 3}, {"points", 44}, {"exp", 5}}};
    int completions = 0;
    // Finishes the claim from inside the completion callback, so the model must cope with its
    // chosen task being cleared while skipTask is still running.
    m.skipTask([&](const std::optional<ClaimTaskFunResult>& r) {
        ++completions;
        // A failed ASSERT leaves only this lambda, not the whole test, but it keeps the next line
        // from reading an empty result.
        ASSERT_TRUE(r);
        m.onClaimFinished(*r);
    });
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(cloud.claimPayloads.back()["skipped"], true);
    EXPECT_FALSE(m.showClaimTaskToast) << "a skip shows no toast";
    EXPECT_EQ(state.exp, 5) << "the server's totals are taken";
    // Still six: a skip gives up the part, which is why a full inventory does not block it.
    EXPECT_EQ(state.inv.occupiedCount(), 6);
    EXPECT_EQ(m.tasksFinishedToday, 3);
    EXPECT_TRUE(m.tasksList.empty()) << "three done: nothing more to offer";
    EXPECT_TRUE(table.rows.empty());
}

TEST_F(Tasks, ADifferentInventoryAppliesTheRecordAndAnEarlierSettledOfferIsCleared) {
    // Result 10 comes with a whole record in place of a plain outcome. The model hands it to the
    // state and shows a toast.
    cloud.claimAnswers = {
        Json{{"res", 10}, {"count", 1}, {"points", 1}, {"exp", 2}, {"record", {{"points", 1}}}}};
    auto& m = playing(chosen());
    int completions = 0;
    m.claimTask([&](const std::optional<ClaimTaskFunResult>&) { ++completions; });
    // The claim is not settled, so the completion that would lead on to onClaimFinished must not
    // run.
    EXPECT_EQ(completions, 0);
    ASSERT_TRUE(state.appliedRecord);
    EXPECT_EQ(m.claimTaskToastText, tr("different_inventory"));

    // The device stopped after the server settled the offer: its repeat answers 6 and clears it.
    ClaimTaskFunResult settled;
    // Built by hand and passed straight to onClaimFinished, since only the clearing is tested
    // here. With a count of 1 a new offer of four follows.
    settled.res = 6;
    settled.count = 1;
    m.onClaimFinished(settled);
    EXPECT_EQ(table.rows.size(), 4u);
    EXPECT_FALSE(m.chosenTask);
}

// Whatever the server says, the completion runs exactly once, with no text after a purchase and a
// message otherwise. The closing checks cover nodes that must not be stored and the sums worked
// out from a node list.
TEST(SkillPurchase, EveryAnswerEndsThePurchase) {
    struct Case {
        const char* name;
        std::int64_t exp;
        std::optional<Json> answer;
        int expectedCalls;
        std::optional<QString> expectedText;
        std::size_t expectedNodes;
    };
    // At 0 XP the player is level 1 and has no point to spend, so the cloud is not called. An
    // answer that the node is already owned still stores it, because the device was lacking it,
    // yet it shows a message.
    const Case cases[] = {
        {"no point: no call", 0, std::nullopt, 0, tr("not_enough_skill_points"), 0},
        {"bought", 100, Json{{"res", 0}, {"skillPoints", 3}}, 1, std::nullopt, 1},
        {"already owned: stored once", 100, Json{{"res", 1}, {"skillPoints", 3}}, 1, tr("skill_already_have"),
         1},
        {"refused", 100, Json{{"res", 2}, {"skillPoints", 0}}, 1, tr("not_enough_skill_points"), 0},
        {"another code", 100, Json{{"res", 7}, {"skillPoints", 0}}, 1, tr("request_error"), 0},
        {"no skill points key", 100, Json{{"res", 0}}, 1, tr("network_error"), 0},
        {"no answer", 100, std::nullopt, 1, tr("network_error"), 0},
    };
    for (const auto& c : cases) {
        FakeState state;
        state.exp = c.exp;
        FakeCloud cloud;
        cloud.buyAnswers = {c.answer};
        ProPlayerSkillTreeObservableObject model(state, cloud);
        int completions = 0;
        std::optional<QString> text;
        model.buySkillNode(2, 6, [&](const std::optional<QString>& t) {
            ++completions;
            text = t;
        });
        EXPECT_EQ(completions, 1) << c.name;
        EXPECT_EQ(cloud.buyCalls, c.expectedCalls) << c.name;
        EXPECT_EQ(text, c.expectedText) << c.name;
        EXPECT_EQ(state.nodes.size(), c.expectedNodes) << c.name;
        // The version rises only when a node was added, so a refused or failed purchase leaves it
        // at 0.
        EXPECT_EQ(model.objectVersion, c.expectedNodes > 0 ? 1 : 0) << c.name;
        if (c.expectedNodes) {
            EXPECT_EQ(model.finishedNodesOfTree(2), (std::map<std::int64_t, std::int64_t>{{6, 1}}));
        }
    }
    // A bought answer for a node no tree holds changes nothing.
    {
        FakeState state;
        state.exp = 100;
        FakeCloud cloud;
        // Both purchases are answered as bought, so only the model's own check of the node can
        // keep it out. Tree 9 and node 3 of tree 2 are the ones it has to reject.
        cloud.buyAnswers = {Json{{"res", 0}, {"skillPoints", 3}}, Json{{"res", 0}, {"skillPoints", 3}}};
        ProPlayerSkillTreeObservableObject model(state, cloud);
        model.buySkillNode(9, 0, [](const std::optional<QString>&) {});
        model.buySkillNode(2, 3, [](const std::optional<QString>&) {});
        EXPECT_TRUE(state.nodes.empty());
        EXPECT_EQ(model.objectVersion, 0);
    }
    // An owned answer for a node already listed adds nothing.
    FakeState state;
    state.exp = 100;
    // The node is listed before the purchase, so the owned answer must not add it a second time.
    state.nodes = {{2, 6}};
    FakeCloud cloud;
    cloud.buyAnswers = {Json{{"res", 1}, {"skillPoints", 2}}};
    ProPlayerSkillTreeObservableObject model(state, cloud);
    model.buySkillNode(2, 6, [](const std::optional<QString>&) {});
    EXPECT_EQ(state.nodes.size(), 1u);
    // Three rows name two different nodes, so two points are taken from the levelFromXp(100) - 1
    // earned.
    EXPECT_EQ(skillPointsOf(100, {{2, 6}, {2, 6}, {1, 0}}), levelFromXp(100) - 1 - 2);
    // Shooting 8 (4) and 6 (1), pace 0 (1); a repeat and an unknown node add nothing.
    EXPECT_EQ(skillBonusesOf({{2, 8}, {2, 6}, {2, 6}, {1, 0}, {2, 3}, {9, 0}}),
              (std::array<std::int64_t, 6>{1, 5, 0, 0, 0, 0}));
}
