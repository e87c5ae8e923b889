/*
 * Sorts the owned cards and badges into the multi-sell categories and sells a chosen list item by
 * item. MultiSellService sorts the copies so that equal cards or clubs are neighbours, and takes
 * both the tile figures and the lists to sell from the same walks, so the two agree. SellJob then
 * takes such a list: its worker thread posts one step per item to the UI thread and waits for it
 * before going on. The two threads share a State object, whose atomic flags stop the worker on a
 * cancel or when the job is destroyed.
 */
#include "club/multisell.h"

#include "base/logging.h"
#include "storage/ledger.h"

#include <QDebug>
#include <QMetaObject>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <future>

namespace zorv::club {

// Callers pass a card or a badge and null for the other. Both comparisons are strict, so among
// equals the first one visited stays the best.
void MultiSellStats::add(const packs::InventoryCardPtr& card, const cards::InventoryItemPtr& badge,
                         std::int64_t value) {
    ++howManyCards;
    howManySc += value;
    if (card && (!bestCard || card->getOverall() > bestCard->getOverall())) bestCard = card;
    if (badge && badge->club &&
        (!bestClub || badge->club->computeQuickSellValue() > bestClub->club->computeQuickSellValue()))
        bestClub = badge;
}

// Division cuts instead of rounding, so 999,999 reads 999k. A negative sum passes both tests and
// is printed in full.
QString formatShortNumber(std::int64_t value) {
    if (value >= 1000000) return QString::number(value / 1000000) + QLatin1Char('m');
    if (value >= 1000) return QString::number(value / 1000) + QLatin1Char('k');
    return QString::number(value);
}

// The order of the keys must match the indices that computeStats() fills. An index out of range
// gives an empty string, never null.
const char* MultiSellService::categoryKey(int index) {
    static const char* const keys[kCategoryCount] = {
        "bronze_cards",      "silver_cards",    "gold_cards",         "bronze_duplicates",
        "silver_duplicates", "gold_duplicates", "special_duplicates", "badge_duplicates"};
    return index >= 0 && index < kCategoryCount ? keys[index] : "";
}

void MultiSellService::walkCards(
    const std::function<void(const packs::InventoryCardPtr&, bool duplicate)>& visit) const {
    auto copies = m_service.listInventoryCards();
    // Highest card id first; within one card the oldest row first, so the oldest copy is kept.
    std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
        // Equal cards must end up side by side, because the loop below compares a copy with its
        // direct predecessor only.
        if (a->card->id != b->card->id) return a->card->id > b->card->id;
        return a->inventoryId.value_or(0) < b->inventoryId.value_or(0);
    });
    const packs::InventoryCard* previous = nullptr;
    for (const auto& copy : copies) {
        const bool duplicate = previous && previous->card->id == copy->card->id;
        // Moves on before the skip, so a copy that is not for sale still marks the next one as a
        // duplicate. With rows 4 (favourite), 7 and 9 of one card, row 4 is passed over and both 7
        // and 9 are visited as duplicates.
        previous = copy.get();
        if (copy->onSale || copy->favorite || copy->evolved) continue;
        visit(copy, duplicate);
    }
}

void MultiSellService::walkBadges(
    const std::function<void(const cards::InventoryItemPtr&)>& visitDuplicate) const {
    auto badges = m_service.inventoryItemDao().loadAll();
    // Entries without a club go first, since the sort and the walk both dereference it.
    badges.erase(std::remove_if(badges.begin(), badges.end(), [](const auto& b) { return !b || !b->club; }),
                 badges.end());
    std::sort(badges.begin(), badges.end(), [](const auto& a, const auto& b) {
        // Clubs without an id sort together under -1, and the walk treats them as one club because
        // two empty ids compare equal.
        const auto ca = a->club->id.value_or(-1), cb = b->club->id.value_or(-1);
        if (ca != cb) return ca < cb;
        return a->inventoryItemId.value_or(0) < b->inventoryItemId.value_or(0);
    });
    const cards::InventoryItem* previous = nullptr;
    for (const auto& badge : badges) {
        const bool duplicate = previous && previous->club->id == badge->club->id;
        // As in walkCards(), a badge on sale still counts as the kept one, so this comes before
        // the skip.
        previous = badge.get();
        if (badge->onSale) continue;
        if (duplicate) visitDuplicate(badge);
    }
}

namespace {
// Gives 0 to 2 for the basic colours, which are also the first three category indices, and -1 for
// any other card.
int colourIndex(const cards::Card& card) {
    if (card.isBasicBronze()) return 0;
    if (card.isBasicSilver()) return 1;
    if (card.isBasicGold()) return 2;
    return -1;
}
} // namespace

std::vector<cards::InventoryItemPtr> MultiSellService::listBadgeDuplicates() const {
    std::vector<cards::InventoryItemPtr> out;
    walkBadges([&](const auto& badge) { out.push_back(badge); });
    return out;
}

// The badge category gives an empty list here; its items come from listBadgeDuplicates().
std::vector<packs::InventoryCardPtr> MultiSellService::listCardsToSell(int index) const {
    std::vector<packs::InventoryCardPtr> out;
    if (index < 0 || index >= kBadgeCategory) return out;
    walkCards([&](const packs::InventoryCardPtr& copy, bool duplicate) {
        const int colour = colourIndex(*copy->card);
        if (index < 3) {
            if (colour == index) out.push_back(copy);
        } else if (index < 6) {
            // Categories 3 to 5 repeat the colours shifted by three: index 4 takes duplicates
            // whose colour is 1, the silver ones.
            if (duplicate && colour == index - 3) out.push_back(copy);
        } else if (duplicate && colour < 0 && !copy->card->isIcon()) {
            out.push_back(copy);
        }
    });
    return out;
}

std::vector<MultiSellStats> MultiSellService::computeStats() const {
    std::vector<MultiSellStats> stats(kCategoryCount);
    walkCards([&](const packs::InventoryCardPtr& copy, bool duplicate) {
        const auto value = copy->card->price;
        const int colour = colourIndex(*copy->card);
        if (colour >= 0) {
            stats[static_cast<size_t>(colour)].add(copy, nullptr, value);
            // A duplicate of a basic colour counts twice. A second silver copy priced 200 adds 200
            // to category 1 and again to category 4, so the categories must not be summed into one
            // total.
            if (duplicate) stats[static_cast<size_t>(colour + 3)].add(copy, nullptr, value);
        } else if (duplicate && !copy->card->isIcon()) {
            stats[6].add(copy, nullptr, value);
        }
    });
    walkBadges([&](const cards::InventoryItemPtr& badge) {
        stats[kBadgeCategory].add(nullptr, badge, badge->club->computeQuickSellValue());
    });
    return stats;
}

// The service and the DAO are kept by reference and must outlive the job.
SellJob::SellJob(packs::CardService& service, const packs::InventoryItemDao& itemDao, Pay pay,
                 QObject* parent)
    : QObject(parent)
    , m_service(service)
    , m_itemDao(itemDao)
    , m_pay(std::move(pay)) {}

// The flags must be set before the join. The worker may be waiting for a step queued on this very
// thread, which cannot run while the thread is blocked here; the abandoned flag ends that wait.
// The join has to finish before the members go, because the worker uses them through `this`.
SellJob::~SellJob() {
    m_state->cancel = true;
    m_state->abandoned = true;
    if (m_worker.joinable()) m_worker.join();
}

void SellJob::start(std::vector<packs::InventoryCardPtr> cards, std::vector<cards::InventoryItemPtr> badges) {
    if (m_running) return;
    // The previous thread can still be joinable after its sale has ended, and assigning to a
    // joinable std::thread terminates the program.
    waitForWorker();
    m_cards = std::move(cards);
    m_badges = m_cards.empty() ? std::move(badges) : std::vector<cards::InventoryItemPtr>{};
    // Counted from the members, as the parameters have been moved from by now.
    m_total = static_cast<int>(m_cards.empty() ? m_badges.size() : m_cards.size());
    m_sold = 0;
    m_running = true;
    // A fresh state for each sale, so a cancel meant for an earlier one does not stop this one.
    m_state = std::make_shared<State>();
    m_worker = std::thread([this, state = m_state] { run(state); });
}

void SellJob::waitForWorker() {
    if (m_worker.joinable()) m_worker.join();
}

// Returns true once the step has run, false when the job was abandoned first.
bool SellJob::onUiThread(const std::shared_ptr<State>& state, std::function<void()> step) {
    // Posted rather than blocking, so a UI thread that is tearing this object down is never waited
    // on by a worker it is itself waiting for.
    auto done = std::make_shared<std::promise<void>>();
    // The promise is shared with the queued call, so it stays alive for set_value() even if the
    // worker has already given up waiting.
    auto future = done->get_future();
    QMetaObject::invokeMethod(
        this,
        [step = std::move(step), done] {
            step();
            done->set_value();
        },
        Qt::QueuedConnection);
    // The wait ends as soon as the step is done; the 20 ms only bound how late an abandoned job is
    // noticed.
    while (future.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
        if (state->abandoned) return false;
    }
    return true;
}

void SellJob::run(std::shared_ptr<State> state) {
    qCDebug(lc::club).noquote() << "Run on background thread";
    // The worker only paces the sale: each item is sold on the UI thread, which owns the club and
    // the balance, in a unit of work of its own, so a cancel or a kill keeps every sale whole.
    for (int i = 0; i < m_total; ++i) {
        // A cancel still reaches the closing step below, so finished() is emitted. An abandoned
        // job returns at once and skips it.
        if (state->cancel) break;
        if (!onUiThread(state, [this, i] { creditItem(i); })) return;
    }
    onUiThread(state, [this] {
        // Cleared first, so that afterSale and the receivers of finished() see the job as no
        // longer running.
        m_running = false;
        if (afterSale) afterSale();
        Q_EMIT finished(m_sold, m_total);
    });
}

void SellJob::creditItem(int index) {
    Q_ASSERT(QThread::currentThread() == thread());
    // The row leaves and its price arrives together; one sold elsewhere meanwhile pays nothing.
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        std::int64_t value = 0;
        if (!m_cards.empty()) {
            const auto& copy = m_cards[static_cast<size_t>(index)];
            m_service.sellCard(*copy);
            // The price is still readable after the sale because m_cards holds the copy.
            value = copy->card->price;
        } else {
            const auto& badge = m_badges[static_cast<size_t>(index)];
            // A badge without a row id, or whose row is already gone, throws before the payment
            // below is reached.
            if (!badge->inventoryItemId || !m_itemDao.deleteItem(*badge->inventoryItemId))
                throw storage::LedgerError(storage::LedgerError::Kind::Gone,
                                           "The badge is no longer in the club");
            // walkBadges() drops badges without a club, so the flat 100 applies only to a list
            // built elsewhere.
            value = badge->club ? badge->club->computeQuickSellValue() : 100;
        }
        // Paid inside the same unit of work as the removal, and after it, so a removal that throws
        // is never paid.
        if (m_pay) m_pay(value);
    });
    if (refused) qCInfo(lc::club).noquote() << "Multi-sell skipped an item:" << refused->what();
    m_sold = index + 1;
    Q_EMIT progressChanged(m_sold, m_total);
}

} // namespace zorv::club
