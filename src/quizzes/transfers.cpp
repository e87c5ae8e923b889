/*
 * Runs the quiz that asks for a footballer by his transfers: catalogue, stored progress, level
 * table, offered cards and the timed play of a pick. A pick is judged at once, but a right one
 * reaches the database later, through the shared store. The store saves it, counts the level's
 * solved positions and signals the result, and a page turns solved on that signal, not on the pick
 * itself. Catalogue and progress are joined by level and position alone, so both must keep the
 * same numbering.
 */
#include "quizzes/transfers.h"

#include "base/fatal.h"
#include "base/screenservices.h"
#include "cards/carddao.h"
#include "rewards/eventservice.h"
#include "storage/databaseutils.h"
#include "storage/table.h"

#include <QLoggingCategory>
#include <QTimer>

namespace zorv::quizzes {

Q_DECLARE_LOGGING_CATEGORY(lcQuizzes)

namespace {

// The shape of one entry in the included catalogue rows; its field order must match theirs.
struct Row {
    std::int64_t playerId;
    std::vector<Transfer> transfers;
};

const std::vector<Row>& rows() {
    static const std::vector<Row> list = {
#include "quizzes/transferscatalogue_rows.inc"
    };
    return list;
}

const storage::Table kStates("TrasfersLogoState_Conv");
const storage::Column<qint64> kId{"id"};
const storage::Column<qint64> kLevel{"level"};
const storage::Column<qint64> kPosition{"position"};
const storage::Column<qint64> kCompleted{"completed"};

// Runs a database step under a label ending in the caller's line number. The caller passes
// __LINE__ itself, since inside this template it would give the same number for all of them.
template <typename F> decltype(auto) guarded(int line, F&& body) {
    return storage::guardedOperation("Zorv_Games_25/TransfersDao:" + std::to_string(line),
                                     std::forward<F>(body));
}

// Each DAO call opens its own connection this way, handing over the table's column definitions
// along with it.
storage::Connection openStates() {
    return guarded(__LINE__, [] {
        return storage::DatabaseUtils::openConnection(
            kStates, {kId.primaryKey(), kLevel.def(), kPosition.def(), kCompleted.def()});
    });
}

} // namespace

TransfersManager::TransfersManager() {
    m_items.reserve(rows().size());
    for (const Row& row : rows()) {
        auto player = std::make_shared<TransferPlayer>();
        player->playerId = row.playerId;
        player->transfers = row.transfers;
        m_items.push_back(std::move(player));
    }
}

const TransfersManager& TransfersManager::shared() {
    static const TransfersManager instance; // built once, even when first requests race
    return instance;
}

std::vector<std::shared_ptr<const TransferPlayer>> TransfersManager::playersForLevel(int level) const {
    // Widened before multiplying, so a huge level number cannot overflow int. With 208 rows, level
    // 9 takes rows 180 to 199, while level 10 would need 220 rows and stops the application.
    const std::int64_t start = static_cast<std::int64_t>(level) * PLAYERS_IN_LEVEL;
    if (level < 0 || start + PLAYERS_IN_LEVEL > static_cast<std::int64_t>(m_items.size()))
        base::fatalStop("Zorv_Games_25/TransfersManager: no level " + std::to_string(level));
    return {m_items.begin() + start, m_items.begin() + start + PLAYERS_IN_LEVEL};
}

qint64 TransfersDao::save(int level, int position, bool completed) {
    auto db = openStates();
    return guarded(__LINE__, [&] {
        qint64 id = 0;
        // Refused by a full or failing device (the storage toast says so), the position keeps
        // its old row and 0 comes back.
        db.writeAlone([&] {
            // The old row is matched by level and position, not by its id, which is what keeps a
            // position to a single row however often it is saved.
            id = kStates.replace(
                db, kLevel == static_cast<qint64>(level) && kPosition == static_cast<qint64>(position),
                {kLevel.set(level), kPosition.set(position), kCompleted.set(completed ? 1 : 0)});
        });
        return id;
    });
}

std::set<int> TransfersDao::completedPositions(int level) {
    auto db = openStates();
    return guarded(__LINE__, [&] {
        std::set<int> out;
        db.each(kStates.where(kLevel == static_cast<qint64>(level) && kCompleted == qint64{1}),
                [&](const storage::Row& row) {
                    const qint64 p = row[kPosition];
                    // Dropping positions outside 0 to 19 and collecting into a set keeps the
                    // result at 20 entries or fewer, which the comparisons with a full level
                    // depend on.
                    if (p >= 0 && p < TransfersManager::PLAYERS_IN_LEVEL)
                        out.insert(static_cast<int>(p));
                    else
                        qCWarning(lcQuizzes)
                            << "Ignoring a transfers row for level" << level << "position" << p;
                });
        return out;
    });
}

int TransfersDao::countCompleted() {
    auto db = openStates();
    return guarded(__LINE__, [&] { return static_cast<int>(kStates.count(db, kCompleted == qint64{1})); });
}

const std::vector<LogoLevel>& TransfersLevelManager::levels() {
    static const std::vector<LogoLevel> table = [] {
        // A level's number is its place in this list: the third entry, {14, "86+"}, becomes level
        // 2. Inserting or reordering entries therefore renumbers levels, and with them the reward
        // keys and stored progress.
        const std::vector<std::pair<int, const char*>> rows = {
            {0, "85+"},  {5, "85+"},        {14, "86+"},  {23, "87+"},  {41, "88+"},
            {61, "89+"}, {81, "icon_pack"}, {100, "90+"}, {120, "91+"}, {139, "92+"}};
        std::vector<LogoLevel> out;
        for (const auto& [threshold, pack] : rows)
            out.push_back({static_cast<int>(out.size()), threshold, QString::fromLatin1(pack)});
        return out;
    }();
    return table;
}

std::vector<LogoLevelScore> buildTransferLevelScores(TransfersDao& dao) {
    return buildQuizLevelScores(
        TransfersLevelManager::levels(), TransfersManager::PLAYERS_IN_LEVEL,
        [&](int level) { return static_cast<int>(dao.completedPositions(level).size()); });
}

// The index in the level is also the stored position: level 3, position 4 is catalogue row 64.
// Moving catalogue rows would attach existing solves to other footballers.
std::vector<TransferScore> buildTransferScores(int level, TransfersDao& dao) {
    const auto players = TransfersManager::shared().playersForLevel(level);
    const std::set<int> solved = dao.completedPositions(level);
    std::vector<TransferScore> out;
    out.reserve(players.size());
    for (size_t i = 0; i < players.size(); ++i)
        out.push_back({static_cast<int>(i), players[i]->playerId, players[i]->transfers,
                       solved.count(static_cast<int>(i)) > 0});
    return out;
}

std::vector<cards::CardPtr> GuessThePlayerCardsPresenter::offeredCards(const cards::CardDao& dao) {
    std::vector<cards::CardPtr> out = dao.latestRegularCards();
    // The outer loop goes by kind, so all legends precede the heroes. The order matters to
    // answerCard, which takes the first match: a footballer with both a regular and a legend card
    // is answered by the regular one.
    for (const cards::CardType kind : {cards::CardType::LEGEND, cards::CardType::HERO_CLUB})
        for (const cards::CardPtr& card : dao.cards())
            if (card->cardType == kind) out.push_back(card);
    return out;
}

cards::CardPtr GuessThePlayerCardsPresenter::answerCard(const std::vector<cards::CardPtr>& offered,
                                                        std::int64_t playerId) {
    for (const cards::CardPtr& card : offered)
        if (card->playerId == playerId) return card;
    return nullptr;
}

namespace {

class TimerScheduler : public StepScheduler {
public:
    void post(int delayMs, const QObject* context, std::function<void()> step) override {
        // Qt drops the call if the context object is destroyed first, which is what allows steps
        // to capture their page.
        QTimer::singleShot(delayMs, context, std::move(step));
    }
};

} // namespace

StepScheduler& StepScheduler::main() {
    static TimerScheduler scheduler;
    return scheduler;
}

const TransfersSolveStore& TransfersSolveStore::of(const QObject* screenObject) {
    return base::serviceOf<TransfersSolveStore>(screenObject);
}

const TransfersSolveStore& TransfersSolveStore::unwired(const QObject* screenObject) {
    return base::engineStandIn<TransfersSolveStore>(screenObject);
}

void TransfersSolveStore::markCompleted(int level, int position, rewards::EventService* achievements) const {
    TransfersDao dao;
    dao.save(level, position, true);
    if (achievements) achievements->post({rewards::AchievementType::GUESS_THE_PLAYER});
    // Read back after saving, so the new solve is included. Saving a position again replaces its
    // row and leaves the count as it was.
    const int count = static_cast<int>(dao.completedPositions(level).size());
    qCInfo(lcQuizzes) << count;
    Q_EMIT solved(level, position, count);
    if (count == TransfersManager::PLAYERS_IN_LEVEL) Q_EMIT levelCompleted(level);
}

TransferPickPlay::TransferPickPlay(int level, int position, std::int64_t playerId, bool completed,
                                   StepScheduler& scheduler, const TransfersSolveStore& store,
                                   QObject* parent)
    : QObject(parent)
    , m_level(level)
    , m_position(position)
    , m_playerId(playerId)
    , m_scheduler(scheduler)
    , m_store(&store)
    , m_phase(completed ? Phase::Solved : Phase::Open) {
    // Listening to the store instead of the own pick means that any page on this level and
    // position turns solved, whichever page made the pick. Solves elsewhere are ignored, so the
    // level's completion shows on the page whose solve brought the count to 20.
    connect(&store, &TransfersSolveStore::solved, this, [this](int level, int position, int count) {
        if (level != m_level || position != m_position) return;
        m_phase = Phase::Solved;
        m_chosenCardId = 0;
        m_levelCompleted = count == TransfersManager::PLAYERS_IN_LEVEL;
        Q_EMIT changed();
    });
}

// Judges the card and posts all later steps up front, each delay measured from this moment and not
// from the step before.
bool TransferPickPlay::pick(const cards::Card& card, rewards::EventService* achievements) {
    if (m_phase != Phase::Open) return false;
    m_chosenCardId = card.id;
    if (GuessThePlayerCardsPresenter::isRightPick(card, m_playerId)) {
        // Nothing here leaves this phase; the store's solved signal does, about 1.5 s later. Until
        // then further picks are refused.
        m_phase = Phase::Right;
        m_scheduler.post(kTadaAtMs, this, [this] {
            // A counter, not a flag, so each play is a new value for whoever watches it.
            ++m_tada;
            Q_EMIT changed();
        });
        // The store step belongs to the store, not to this page.
        const int level = m_level;
        const int position = m_position;
        // The step holds copies and guarded pointers because the page may be gone when it runs. If
        // the achievement service is gone by then, the solve is still stored, just without the
        // recount.
        QPointer<const TransfersSolveStore> store = m_store;
        QPointer<rewards::EventService> counter = achievements;
        m_scheduler.post(kStoreAtMs, store, [store, counter, level, position] {
            if (store) store->markCompleted(level, position, counter.data());
        });
    } else {
        m_phase = Phase::Wrong;
        m_opacity = 1.0;
        m_scheduler.post(kShakeAtMs, this, [this] {
            ++m_shake;
            Q_EMIT changed();
        });
        m_scheduler.post(kFadeAtMs, this, [this] {
            m_opacity = 0.0;
            Q_EMIT changed();
        });
        // Picking opens again in the last of the three steps, so no timer of this wrong pick is
        // left to disturb the next one. The card is at opacity 0 from 1700 ms, and the value
        // returns to 1 here for the next pick.
        m_scheduler.post(kOutlineAtMs, this, [this] {
            m_phase = Phase::Open;
            m_chosenCardId = 0;
            m_opacity = 1.0;
            Q_EMIT changed();
        });
    }
    // Announces the chosen card and the verdict right away, ahead of the first timed step at 500
    // ms.
    Q_EMIT changed();
    return true;
}

} // namespace zorv::quizzes
