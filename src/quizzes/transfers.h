#pragma once

#include "cards/card.h"
#include "quizzes/logoprogress.h"
#include "rewards/achievement.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace zorv::cards {
class CardDao;
}
namespace zorv::rewards {
class EventService;
}

namespace zorv::quizzes {

// One stop of a footballer's career: the club he joined and the year he joined it.
struct Transfer {
    std::int64_t clubId = 0;
    std::int64_t year = 0;
    bool operator==(const Transfer&) const = default;
};

// A footballer of the transfers quiz: any card with his player id answers him.
struct TransferPlayer {
    std::int64_t playerId = 0;
    std::vector<Transfer> transfers; // oldest first
    bool finished = false;           // never set: solved footballers live in TransfersDao
};

// The compiled-in catalogue of 208 careers, cut into levels of 20 (the last 8 rows belong to none).
class TransfersManager {
public:
    static constexpr int PLAYERS_IN_LEVEL = 20;

    // Kept: immutable built-in data, built once; nothing installs another.
    static const TransfersManager& shared();
    const std::vector<std::shared_ptr<const TransferPlayer>>& items() const { return m_items; }
    // The 20 rows of a level, sharing the catalogue's objects. A level outside the catalogue stops
    // the application: callers pass only the numbers of the defined levels.
    std::vector<std::shared_ptr<const TransferPlayer>> playersForLevel(int level) const;

private:
    TransfersManager();
    std::vector<std::shared_ptr<const TransferPlayer>> m_items;
};

// The quiz progress, table "TrasfersLogoState_Conv" (spelled so): one row per solved footballer.
class TransfersDao {
public:
    // Replaces the footballer's row in one transaction, so a kill between the delete and the
    // insert cannot lose a solve. Returns the new row id.
    qint64 save(int level, int position, bool completed);
    std::set<int> completedPositions(int level);
    int countCompleted();
};

// The ten levels: the solved footballers (this level and those before) that open each, and the
// pack each pays once on its first opening. Level 0 pays nothing.
class TransfersLevelManager {
public:
    static const std::vector<LogoLevel>& levels();
    static int levelCount() { return static_cast<int>(levels().size()); }
    // The claim key of a level's pack; one key per level, paid whole or not at all.
    static QString rewardKey(int level) { return QStringLiteral("transfers_level_%1").arg(level); }
    static bool claimLevelReward(const rewards::RewardServices& rewards, int level) {
        return claimQuizLevelReward(rewards, levels(), level, rewardKey(level));
    }
};

std::vector<LogoLevelScore> buildTransferLevelScores(TransfersDao& dao);

// One footballer of a level, as the player list and the pager show him.
struct TransferScore {
    int logoNumber = 0; // position in the level
    std::int64_t playerId = 0;
    std::vector<Transfer> transfers;
    bool completed = false;
};

std::vector<TransferScore> buildTransferScores(int level, TransfersDao& dao);

// Solved footballers as achievement progress (no achievement counts them yet).
class GuessThePlayerProgressProvider : public rewards::ProgressProvider {
public:
    explicit GuessThePlayerProgressProvider(std::int64_t total)
        : m_total(total) {}
    std::int64_t getProgress(const rewards::AchievementProviders&) const override {
        return TransfersDao().countCompleted();
    }
    std::int64_t getTotal() const override { return m_total; }

private:
    std::int64_t m_total;
};

// The cards the quiz's browser offers: each player's latest basic card, then every icon, then every
// hero card, in catalogue order (duplicates kept).
class GuessThePlayerCardsPresenter {
public:
    static std::vector<cards::CardPtr> offeredCards(const cards::CardDao& dao);
    // The first offered card of the footballer, or none when no card answers him.
    static cards::CardPtr answerCard(const std::vector<cards::CardPtr>& offered, std::int64_t playerId);
    // A pick is right when it is any card of the footballer: ids, kinds and ratings do not matter.
    static bool isRightPick(const cards::Card& picked, std::int64_t playerId) {
        return picked.playerId == playerId;
    }
};

// Runs a step after a delay, unless its context object is gone by then. The game's runs on the
// main thread's timers; tests step a clock of their own.
class StepScheduler {
public:
    virtual ~StepScheduler() = default;
    virtual void post(int delayMs, const QObject* context, std::function<void()> step) = 0;
    static StepScheduler& main();
};

// Stores solves. It lives for the whole run, so a right pick is stored 1.5 s after it was shown
// even when the player has paged away or left the quiz by then.
class TransfersSolveStore : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The store the screens of one engine share: the one the game put into the engine's screen
    // services, else one of the engine's own (made on first use, so the pages and lists of a process
    // without the game's wiring still meet in one).
    static const TransfersSolveStore& of(const QObject* screenObject);
    static const TransfersSolveStore& unwired(const QObject* screenObject);
    // Stores the solve, asks `achievements` (if any) to recount, and reports the level's solved
    // count. Const: the solves live in the database, the store only passes them on.
    void markCompleted(int level, int position, rewards::EventService* achievements) const;

Q_SIGNALS:
    void solved(int level, int position, int solvedInLevel) const;
    // The level's 20th footballer was just solved.
    void levelCompleted(int level) const;
};

// The timed steps of one pick on a page. A right pick tadas at 0.5 s and is stored at 1.5 s (by
// the store, whatever becomes of the page); a wrong one shakes at 0.5 s, fades from 1.7 s and
// gives the outline back at 2.9 s. Nothing of a wrong pick is stored.
class TransferPickPlay : public QObject {
    Q_OBJECT
public:
    enum class Phase { Open, Right, Wrong, Solved };
    static constexpr int kTadaAtMs = 500;
    static constexpr int kStoreAtMs = 1500;
    static constexpr int kShakeAtMs = 500;
    static constexpr int kFadeAtMs = 1700;
    static constexpr int kOutlineAtMs = 2900;

    TransferPickPlay(int level, int position, std::int64_t playerId, bool completed, StepScheduler& scheduler,
                     const TransfersSolveStore& store, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    bool completed() const { return m_phase == Phase::Solved; }
    bool judging() const { return m_phase == Phase::Right || m_phase == Phase::Wrong; }
    std::int64_t chosenCardId() const { return m_chosenCardId; }
    int tadaSteps() const { return m_tada; }
    int shakeSteps() const { return m_shake; }
    double wrongCardOpacity() const { return m_opacity; }
    bool showLevelCompleted() const { return m_levelCompleted; }

    // Judges a picked card; refused (false) while a pick is being judged or once solved. A right
    // pick is counted on `achievements` (if any, and still there) when it is stored.
    bool pick(const cards::Card& card, rewards::EventService* achievements = nullptr);

Q_SIGNALS:
    void changed();

private:
    int m_level;
    int m_position;
    std::int64_t m_playerId;
    StepScheduler& m_scheduler;
    QPointer<const TransfersSolveStore> m_store;
    Phase m_phase = Phase::Open;
    std::int64_t m_chosenCardId = 0;
    int m_tada = 0;
    int m_shake = 0;
    double m_opacity = 1.0;
    bool m_levelCompleted = false;
};

} // namespace zorv::quizzes
