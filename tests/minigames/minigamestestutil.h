#pragma once

#include "base/random.h"
#include "cards/card.h"
#include "minigames/common/minigamescontext.h"
#include "storage/stateservice.h"
#include "testsupport.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace zorv::minigames::test {

// A seeded source whose integer and Boolean draws can be scripted; unscripted draws fall through
// to the seeded generator.
class ScriptedRandom : public base::Random {
public:
    explicit ScriptedRandom(qint64 seed = 7)
        : base::Random(seed) {}
    std::deque<qint64> ints;
    std::deque<bool> bools;
    qint64 nextIntWithUpperBound(qint64 bound) override {
        if (ints.empty()) return base::Random::nextIntWithUpperBound(bound);
        const qint64 v = ints.front();
        ints.pop_front();
        return v % std::max<qint64>(1, bound);
    }
    bool nextBool() override {
        if (bools.empty()) return base::Random::nextBool();
        const bool v = bools.front();
        bools.pop_front();
        return v;
    }
};

inline cards::CardPtr card(std::int64_t id, std::int64_t overall, std::int64_t playerId, std::int64_t clubId,
                           std::int64_t leagueId, std::int64_t nationId,
                           cards::CardType type = cards::CardType::RARE_GOLD) {
    auto c = std::make_shared<cards::Card>();
    c->id = id;
    c->overall = overall;
    c->playerId = playerId;
    c->clubId = clubId;
    c->leagueId = leagueId;
    c->nationId = nationId;
    c->cardType = type;
    c->position = QStringLiteral("ST");
    return c;
}

// The delayed steps of the games, run when the test moves the fake clock on.
class FakeClock {
public:
    struct Step {
        std::int64_t at;
        std::function<void()> run;
    };
    std::int64_t now = 0;
    std::vector<Step> steps;
    void schedule(int delayMs, std::function<void()> step) {
        steps.push_back({now + delayMs, std::move(step)});
    }
    // Runs every step due by then, earliest first, each at its own time (a step that schedules
    // another times it from its own moment).
    void advance(std::int64_t ms) {
        const std::int64_t target = now + ms;
        for (;;) {
            auto next = std::min_element(steps.begin(), steps.end(),
                                         [](const Step& a, const Step& b) { return a.at < b.at; });
            if (next == steps.end() || next->at > target) break;
            now = std::max(now, next->at);
            auto step = std::move(next->run);
            steps.erase(next);
            step();
        }
        now = target;
    }
};

// A context over test doubles: everything it reports is recorded.
struct FakeContext {
    zorv::test::TempHome home;
    ScriptedRandom random;
    std::deque<int> systemDraws; // the platform generator's answers; 0 when none is left
    FakeClock clock;
    storage::StateService state;
    std::vector<std::int64_t> memoryEvents, memoryAchievements, tileAchievements, duelEvents;
    int duelAchievementChecks = 0;
    std::vector<std::pair<QString, std::int64_t>> reported;
    std::vector<std::pair<QString, std::size_t>> claims; // key, rewards, for every accepted claim
    bool identified = true;
    MiniGamesContext context;

    std::vector<std::int64_t> packAndPlayEvents;
    int packAndPlayWins = 0;

    explicit FakeContext(const cards::CardDao* dao) {
        // Pack and play opens its packs as the stand-alone context does (the shipped catalogue).
        const MiniGamesContext& standAlone = MiniGamesContext::standAlone();
        context.formations = standAlone.formations;
        context.packByCode = standAlone.packByCode;
        context.openPack = standAlone.openPack;
        context.packValue = standAlone.packValue;
        context.playerName = standAlone.playerName;
        context.badgeId = standAlone.badgeId;
        context.packAndPlayFinished = [this](std::int64_t p) { packAndPlayEvents.push_back(p); };
        context.packAndPlayWon = [this] { ++packAndPlayWins; };
        context.cardDao = dao;
        context.random = [this]() -> base::Random& { return random; };
        context.systemRandom = [this](int bound) {
            if (systemDraws.empty()) return 0;
            const int v = systemDraws.front();
            systemDraws.pop_front();
            return bound > 0 ? v % bound : 0;
        };
        context.schedule = [this](int ms, std::function<void()> step) {
            clock.schedule(ms, std::move(step));
        };
        context.stateService = &state;
        context.memoryFinished = [this](std::int64_t s) { memoryEvents.push_back(s); };
        context.onMemoryFinished = [this](std::int64_t s) { memoryAchievements.push_back(s); };
        context.duelFinished = [this](std::int64_t p) { duelEvents.push_back(p); };
        context.checkDuelAchievements = [this] { ++duelAchievementChecks; };
        context.on2048Finished = [this](std::int64_t t) { tileAchievements.push_back(t); };
        context.isPlayerIdentified = [this] { return identified; };
        context.reportScore = [this](const QString& b, std::int64_t s) { reported.emplace_back(b, s); };
        context.showLeaderboard = [](const QString&) {};
        context.claimOnce = [this](const QString& key, const rewards::RewardList& rewards) {
            const bool paid = rewards::RewardLedger().claimOnce(key, rewards);
            if (paid) claims.emplace_back(key, rewards.size());
            return paid;
        };
    }
};

} // namespace zorv::minigames::test
