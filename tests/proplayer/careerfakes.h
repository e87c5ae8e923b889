/*
 * Stands in for the server and the stored career in tests. FakeCloud hands out scripted answers by
 * call number, and FakeState keeps plain public values that a test sets beforehand and reads
 * afterwards. Every callback runs before the call returns, so a test can check the outcome on the
 * next line without an event loop.
 */
#pragma once

#include "proplayer/careerflow.h"

#include <optional>
#include <vector>

namespace zorv::test {

using backend::Json;
using namespace zorv::proplayer;

// Answers each call with the next scripted answer (none: the call failed) and counts calls.
class FakeCloud final : public CareerCloud {
public:
    std::vector<std::optional<Json>> refreshAnswers;
    std::vector<std::optional<Json>> claimAnswers;
    std::vector<std::optional<Json>> buyAnswers;
    // Keeps every payload sent, and its size also serves as the number of claims made.
    std::vector<Json> claimPayloads;
    int refreshCalls = 0;
    int buyCalls = 0;

    void canRefreshTasks(std::function<void(std::optional<Json>)> done) override {
        done(next(refreshAnswers, refreshCalls));
    }
    void claimTask(const Json& payload, std::function<void(std::optional<Json>)> done) override {
        claimPayloads.push_back(payload);
        // The payload was added just above, so the first claim has index 0 and takes the first
        // answer.
        int calls = static_cast<int>(claimPayloads.size()) - 1;
        done(calls < static_cast<int>(claimAnswers.size()) ? claimAnswers[static_cast<std::size_t>(calls)]
                                                           : std::nullopt);
    }
    void buyProPlayerSkillNode(std::int64_t, std::int64_t,
                               std::function<void(std::optional<Json>)> done) override {
        done(next(buyAnswers, buyCalls));
    }

private:
    // The counter rises even when the script has run out, so a test can still see a call it did
    // not expect.
    static std::optional<Json> next(const std::vector<std::optional<Json>>& answers, int& calls) {
        const auto i = static_cast<std::size_t>(calls++);
        return i < answers.size() ? answers[i] : std::nullopt;
    }
};

class FakeState final : public CareerState {
public:
    std::int64_t exp = 0;
    std::int64_t pts = 0;
    ProPlayerInventory inv;
    std::vector<BoughtNode> nodes;
    int storedWrites = 0;
    int cardRefreshes = 0;
    std::optional<Json> appliedRecord;
    std::shared_ptr<const cards::Card> card;

    bool hasProPlayer() const override { return true; }
    bool isMale() const override { return true; }
    bool isGoalkeeper() const override { return false; }
    std::int64_t xp() const override { return exp; }
    std::int64_t points() const override { return pts; }
    const ProPlayerInventory& inventory() const override { return inv; }
    // A fixed value that a test can recognise in the claim payload.
    std::int64_t wornParts1() const override { return 77; }
    // An absent total leaves the old value alone. However many of the three are given, it counts
    // as one write, which lets a test prove that totals and part are stored together.
    void applyClaim(std::optional<std::int64_t> e, std::optional<std::int64_t> p, PartPtr part) override {
        if (e) exp = *e;
        if (p) pts = *p;
        if (part) inv.addToFirstFreeSlot(part);
        ++storedWrites;
    }
    // Only remembers the record; exp, points and inventory stay as they were.
    void applyProPlayerResult(const Json& record) override { appliedRecord = record; }
    std::vector<BoughtNode> skillNodes() const override { return nodes; }
    void addSkillNode(BoughtNode node) override {
        nodes.push_back(node);
        ++storedWrites;
    }
    void refreshCard() override { ++cardRefreshes; }
    std::shared_ptr<const cards::Card> proCard() const override { return card; }
    // Observers are never called, so a model under test learns of changes only through its own
    // calls.
    void observe(QObject*, std::function<void()>) const override {}
};

} // namespace zorv::test
