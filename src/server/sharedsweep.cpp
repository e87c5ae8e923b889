#include "server/sharedsweep.h"

#include "backend/backend.h"

#include <QTimer>
#include <QtDebug>

namespace zorv::backend {

namespace {
std::int64_t millisecondsNow() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::int64_t lastRun(const std::optional<Json>& record) {
    if (!record || !record->is_object()) return 0;
    const auto it = record->find("at");
    return it != record->end() && it->is_number_integer() ? it->get<std::int64_t>() : 0;
}

// A moment well ahead of this server's clock (another server's clock runs fast) does not hold the
// sweep off for longer than one interval.
bool overdue(std::int64_t last, std::int64_t now, std::int64_t interval) {
    return now - last >= interval || last - now > interval;
}
} // namespace

void startSharedSweep(Backend& backend, const SharedSweep& plan, std::weak_ptr<const void> alive,
                      std::function<void()> sweep) {
    const std::string path = "Sweeps/" + plan.name;
    const std::int64_t interval = std::max<std::int64_t>(1, plan.interval.count());
    // When the sweep last ran, as this thread last heard it: its own runs and every other
    // thread's and server's arrive as changes of the record.
    const auto last = std::make_shared<std::int64_t>(0);
    backend.documents().listen(path, [weak = std::weak_ptr<std::int64_t>(last)](const ListenerEvent& event) {
        const auto heard = weak.lock();
        if (!heard) return;
        for (const auto& change : event.changes)
            *heard = lastRun(change.data);
    });

    // The clock is looked at a few times per interval, the store only when the sweep is due.
    auto* timer = new QTimer();
    timer->setInterval(std::chrono::milliseconds(std::max<std::int64_t>(1, interval / 4)));
    QObject::connect(timer, &QTimer::timeout, [&backend, plan, path, interval, last, alive, sweep, timer] {
        const auto mode = alive.lock();
        if (!mode) {
            timer->deleteLater();
            return;
        }
        if (!overdue(*last, millisecondsNow(), interval)) return;
        Store& store = backend.store();
        try {
            runRetrying(store, [&] {
                if (plan.byLocks) store.orderByLocks();
                if (!store.tryLockKey(plan.lockKey)) return;
                const auto now = millisecondsNow();
                // Another thread or server may have run it since this one heard.
                if (const auto stored = lastRun(backend.documents().get(path));
                    !overdue(stored, now, interval)) {
                    *last = stored;
                    return;
                }
                backend.documents().set(path, Json{{"at", now}});
                sweep();
            });
        } catch (const std::exception& e) {
            // Tried again an interval later, not at every tick of every thread meanwhile.
            *last = millisecondsNow();
            qWarning().noquote() << "backend:" << QString::fromStdString(plan.name)
                                 << "not swept this round:" << e.what();
        }
    });
    timer->start();
}

} // namespace zorv::backend
