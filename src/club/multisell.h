#pragma once

#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/inventoryitemdao.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace zorv::club {

// One multi-sell category's figures.
struct MultiSellStats {
    std::int64_t howManyCards = 0;
    std::int64_t howManySc = 0;
    packs::InventoryCardPtr bestCard;
    cards::InventoryItemPtr bestClub;

    void add(const packs::InventoryCardPtr& card, const cards::InventoryItemPtr& badge, std::int64_t value);
};

// A coin sum as the multi-sell tiles show it: whole millions with "m", whole thousands with "k",
// smaller sums in full (2,500,000 reads 2m, 15,500 reads 15k, 999 reads 999).
QString formatShortNumber(std::int64_t value);

// Decides the eight multi-sell categories: bronze, silver and gold cards (0-2), their duplicates
// (3-5), other duplicates that are not icons (6) and duplicate badges (7). Copies on sale,
// favourites and evolved copies are never sold but still count as the kept copy.
class MultiSellService {
public:
    static constexpr int kCategoryCount = 8;
    static constexpr int kBadgeCategory = 7;
    static const char* categoryKey(int index);

    explicit MultiSellService(const packs::CardService& service)
        : m_service(service) {}

    std::vector<cards::InventoryItemPtr> listBadgeDuplicates() const;
    // Empty for an index outside 0..6.
    std::vector<packs::InventoryCardPtr> listCardsToSell(int index) const;
    std::vector<MultiSellStats> computeStats() const;

private:
    // Visits every sellable copy in walk order with whether it repeats the previous copy's card.
    void walkCards(const std::function<void(const packs::InventoryCardPtr&, bool duplicate)>& visit) const;
    void walkBadges(const std::function<void(const cards::InventoryItemPtr&)>& visitDuplicate) const;

    const packs::CardService& m_service;
};

// Quick-sells a list of owned cards or badges one at a time. Rows are deleted on a worker thread;
// each removal from the in-memory club, its payment and the counter run on the thread that owns
// this object (the UI thread), before the next item is touched. Cancelling stops before the next
// item; the completion reports how many items were actually sold.
class SellJob : public QObject {
    Q_OBJECT
public:
    using Pay = std::function<void(std::int64_t coins)>;

    SellJob(packs::CardService& service, const packs::InventoryItemDao& itemDao, Pay pay,
            QObject* parent = nullptr);
    ~SellJob() override;

    // Exactly one of the lists is sold: the cards when not empty, else the badges.
    void start(std::vector<packs::InventoryCardPtr> cards, std::vector<cards::InventoryItemPtr> badges = {});
    void cancel() { m_state->cancel = true; }
    int sold() const { return m_sold; }
    int total() const { return m_total; }
    bool running() const { return m_running; }
    // Waits for the worker to end (tests; the UI never blocks on it).
    void waitForWorker();

    // Runs on the UI thread after the last item, before finished() (the coin achievements).
    std::function<void()> afterSale;

Q_SIGNALS:
    void progressChanged(int sold, int total);
    void finished(int sold, int total);

private:
    struct State {
        std::atomic<bool> cancel{false};
        std::atomic<bool> abandoned{false};
    };
    void run(std::shared_ptr<State> state);
    bool onUiThread(const std::shared_ptr<State>& state, std::function<void()> step);
    void creditItem(int index);

    packs::CardService& m_service;
    const packs::InventoryItemDao& m_itemDao;
    Pay m_pay;
    std::vector<packs::InventoryCardPtr> m_cards;
    std::vector<cards::InventoryItemPtr> m_badges;
    std::shared_ptr<State> m_state = std::make_shared<State>();
    std::thread m_worker;
    int m_sold = 0;
    int m_total = 0;
    bool m_running = false;
};

} // namespace zorv::club
