#pragma once

#include "backend/callresult.h"
#include "base/randomgenerator.h"
#include "cards/card.h"
#include "proplayer/inventory.h"
#include "proplayer/skillprogress.h"
#include "proplayer/tasks.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace zorv::proplayer {

// The four position groups; nothing reads them, the position is the index into the codes.
enum class ProPlayerPosition { GOALKEEPER = 0, DEFENDER = 1, MIDFIELD = 2, STRIKER = 3 };
inline std::optional<ProPlayerPosition> proPlayerPositionFromRaw(int raw) {
    if (raw < 0 || raw > 3) return std::nullopt;
    return static_cast<ProPlayerPosition>(raw);
}

enum class TasksStatus { CAN_REFRESH, NO_REFRESH, NO_NETWORK };

struct RefreshTaskFunResult {
    std::int64_t remainingSeconds = 0;
    std::int64_t count = 0;
    std::int64_t res = 0;
};

// The cached allowance, with the server's refusal kept beside the count.
struct RequestResult {
    std::optional<std::int64_t> taskFinishedToday;
    std::optional<std::int64_t> remaining;
    std::optional<std::int64_t> requestUpTime;
    bool refused = false;
};

struct ClaimAnswer {
    ClaimTaskFunResult result;
    std::optional<backend::Json> record; // the server's pro player, with a "different inventory" refusal
};

// Answer readers: an answer lacking a key or carrying a non-integer value reads as none.
std::optional<RefreshTaskFunResult> parseRefreshAnswer(const backend::Json& answer);
// Absent keys stay empty; a present key of the wrong type makes the whole answer unreadable.
std::optional<ClaimAnswer> parseClaimAnswer(const backend::Json& answer);

// The career's cloud calls, behind the simulation app's sign-in gate. A failed sign-in or call
// completes with none.
class CareerCloud {
public:
    struct BuySkillAnswer {
        std::int64_t res = 0;
        std::int64_t skillPoints = 0;
    };
    virtual ~CareerCloud() = default;
    virtual void canRefreshTasks(std::function<void(std::optional<backend::Json>)> done) = 0;
    virtual void claimTask(const backend::Json& payload,
                           std::function<void(std::optional<backend::Json>)> done) = 0;
    virtual void buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                                       std::function<void(std::optional<backend::Json>)> done) = 0;
};

// One bought node of a tree, as the device stores it.
using BoughtNode = SkillNode;

// The pro player's cached state as the career reads and changes it. Every write is stored on the
// device at once, in one transaction, so a claim's part and totals are never held only in memory.
class CareerState {
public:
    virtual ~CareerState() = default;
    virtual bool hasProPlayer() const = 0;
    virtual bool isMale() const = 0;
    virtual bool isGoalkeeper() const = 0;
    virtual std::int64_t xp() const = 0;
    virtual std::int64_t points() const = 0;
    virtual const ProPlayerInventory& inventory() const = 0;
    virtual std::int64_t wornParts1() const = 0;
    // The server's totals (each when given) and the won part (when any), stored together.
    virtual void applyClaim(std::optional<std::int64_t> exp, std::optional<std::int64_t> points,
                            PartPtr part) = 0;
    // Replaces the local pro player with the server's record.
    virtual void applyProPlayerResult(const backend::Json& record) = 0;
    virtual std::vector<BoughtNode> skillNodes() const = 0;
    // Appends and stores the node; a node already listed is not listed twice.
    virtual void addSkillNode(BoughtNode node) = 0;
    // Rebuilds the pro card with the bonuses of the bought nodes.
    virtual void refreshCard() = 0;
    // The rated pro card; null before there is a pro player.
    virtual std::shared_ptr<const cards::Card> proCard() const = 0;
    // Runs `changed` after every change of the state made anywhere in the game, for as long as
    // `receiver` lives.
    virtual void observe(QObject* receiver, std::function<void()> changed) const = 0;
};

// The bonuses a bought node gives, as the skill trees list them; a node no tree holds gives none.
std::vector<ProPlayerBonus> skillTreeNodeBonuses(const SkillNode& node);

// What the bought nodes add to the pro card, by bonus kind (PAC_DIV .. PHY_POS); a node counts
// once, and nodes no tree holds add nothing.
std::array<std::int64_t, 6> skillBonusesOf(const std::vector<BoughtNode>& nodes);

// Level - 1 - the distinct bought nodes; not clamped.
std::int64_t skillPointsOf(std::int64_t xp, const std::vector<BoughtNode>& nodes);

// The clan bonuses a claim may carry: fans (points) and coach (experience).
struct ClanBonusLine {
    std::int64_t points = 0;
    std::int64_t exp = 0;
};
using ClanBonusSource = std::function<ClanBonusLine()>; // empty: no clan, both zero

// The day of daily tasks: the server's allowance (cached while valid), four drawn offers, the
// chosen task, and its claim or skip. The screens observe the published fields through `changed`.
class ProPlayerTasksObservableObject {
public:
    struct Services {
        TaskTable& table;
        CareerCloud& cloud;
        CareerState& state;
        base::RandomGenerator& random;                                       // the game's shared source
        std::function<std::int64_t()> clock;                                 // seconds since the epoch
        std::function<std::unique_ptr<base::RandomGenerator>()> freshRandom; // empty: a new seeded source
        std::function<QString()> newGuid;                                    // empty: a random id
    };
    using ClaimCompletion = std::function<void(const std::optional<ClaimTaskFunResult>&)>;

    explicit ProPlayerTasksObservableObject(Services services);

    std::vector<TaskRecord> tasksList;
    std::optional<TaskRecord> chosenTask;
    bool inProgress = true;
    std::optional<QString> error;
    TasksStatus tasksStatus = TasksStatus::NO_REFRESH;
    std::int64_t tasksFinishedToday = 0;
    bool claimInProgress = false;
    std::int64_t refreshVersion = 0;
    bool showClaimTaskToast = false;
    QString claimTaskToastText;
    std::optional<RequestResult> lastRequestResult;

    std::function<void()> changed;

    bool isMale() const { return m_s.state.isMale(); }
    bool isGoalkeeper() const { return m_s.state.isGoalkeeper(); }
    CareerState& proPlayerCache() const { return m_s.state; }

    void loadTasks();
    void requestTasksList(const std::function<void(TasksStatus, std::int64_t)>& completion);
    void refreshTaskList(TasksStatus status, std::int64_t count);
    std::vector<TaskRecord> drawTasks(base::RandomGenerator& random) const;
    void drawFreshTasks();
    void chooseTask(std::size_t index);
    void claimTask(ClaimCompletion completion) { claimOrSkip(false, std::move(completion)); }
    void skipTask(ClaimCompletion completion) { claimOrSkip(true, std::move(completion)); }
    void claimOrSkip(bool skipped, ClaimCompletion completion);
    void onClaimFinished(const ClaimTaskFunResult& answer);
    QString titleText() const;

private:
    void onClaimAnswer(const std::optional<backend::Json>& answer, bool skipped, const TaskRecord& task,
                       const ClaimCompletion& completion);
    void toast(const QString& text);
    void notify() const {
        if (changed) changed();
    }

    Services m_s;
};

// The skill tree screens' state: the purchase of one node and what the trees show.
class ProPlayerSkillTreeObservableObject {
public:
    using Completion = std::function<void(const std::optional<QString>& failureText)>;

    ProPlayerSkillTreeObservableObject(CareerState& state, CareerCloud& cloud)
        : m_state(state)
        , m_cloud(cloud) {}

    std::int64_t objectVersion = 0;
    std::function<void()> changed;

    std::int64_t getSkillPoints() const { return skillPointsOf(m_state.xp(), m_state.skillNodes()); }
    // Every purchase ends: with none when bought, else with the text to show.
    void buySkillNode(std::int64_t treeId, std::int64_t nodeNum, Completion completion);
    void onBuyAnswer(const std::optional<backend::Json>& answer, std::int64_t treeId, std::int64_t nodeNum,
                     const Completion& completion);
    void refresh();
    std::map<std::int64_t, std::int64_t> finishedNodesOfTree(std::int64_t treeId) const;
    bool isGk() const { return m_state.isGoalkeeper(); }
    std::shared_ptr<const cards::Card> proCard() const { return m_state.proCard(); }
    CareerState& proPlayerCache() const { return m_state; }

private:
    CareerState& m_state;
    CareerCloud& m_cloud;
};

} // namespace zorv::proplayer
