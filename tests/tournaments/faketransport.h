/*
 * Plays the backend's side of a conversation in one thread: requests, subscriptions and delayed
 * work become records in public containers, and the test completes them by hand. The handle
 * returned for a subscription or a timer only sets a flag on the record it shares with the list,
 * so nothing is erased and indexes stay valid while callbacks add more. Callbacks run on the
 * caller's stack, so their effects can be checked on the next line.
 */
#pragma once

#include "tournaments/tournamentcloud.h"

#include <deque>
#include <map>

namespace zorv::tournaments::testing {

// A backend the test answers by hand, with a clock it moves itself: calls wait in `calls` until
// answered, listeners get what the test pushes, timers fire when `advance` passes them.
class FakeTransport : public TournamentTransport {
public:
    struct Call {
        QString name;
        nlohmann::json payload;
        Answer done;
    };
    struct Watch {
        QString path;
        Listener listener;
        bool removed = false;
    };
    struct Timer {
        std::int64_t due;
        std::function<void()> work;
        bool cancelled = false;
    };

    void signIn(std::function<void(bool)> done) override { done(signedIn); }
    void call(const QString& name, const nlohmann::json& payload, Answer done) override {
        calls.push_back({name, payload, std::move(done)});
    }
    Cancel listenDocument(const QString& path, Listener listener) override {
        return watch(path, std::move(listener));
    }
    Cancel listenCollection(const QString& path, Listener listener) override {
        return watch(path, std::move(listener));
    }
    Cancel schedule(int ms, std::function<void()> work) override {
        auto t = std::make_shared<Timer>(Timer{now + ms, std::move(work)});
        timers.push_back(t);
        return [t] { t->cancelled = true; };
    }

    // Answers the oldest waiting call (nothing: no answer).
    QString answer(std::optional<nlohmann::json> data) {
        // The call leaves the queue before its callback runs, so a callback that issues another
        // call finds a consistent queue. At least one call must be waiting.
        auto c = std::move(calls.front());
        calls.pop_front();
        c.done(data);
        return c.name;
    }
    void advance(std::int64_t ms) {
        now += ms;
        for (std::size_t i = 0; i < timers.size(); ++i) {
            const auto t = timers[i];
            if (!t->cancelled && t->due <= now) {
                // Marked first so that it fires once. Work that schedules with zero delay is
                // reached by this same loop; a longer delay waits for a later advance.
                t->cancelled = true;
                t->work();
            }
        }
    }
    // Delivers a snapshot to every live listener of the path.
    void push(const QString& path, const Snapshot& snap) {
        // Indexing survives a listener that subscribes during delivery; a new watch on this path
        // gets the snapshot too.
        for (std::size_t i = 0; i < watches.size(); ++i)
            if (!watches[i]->removed && watches[i]->path == path) watches[i]->listener(snap);
    }
    int liveListeners() const {
        int n = 0;
        for (const auto& w : watches)
            n += w->removed ? 0 : 1;
        return n;
    }
    int armedTimers() const {
        int n = 0;
        for (const auto& t : timers)
            n += t->cancelled ? 0 : 1;
        return n;
    }

    bool signedIn = true;
    std::int64_t now = 0;
    std::deque<Call> calls;
    std::vector<std::shared_ptr<Watch>> watches;
    std::vector<std::shared_ptr<Timer>> timers;

private:
    Cancel watch(const QString& path, Listener listener) {
        auto w = std::make_shared<Watch>(Watch{path, std::move(listener)});
        watches.push_back(w);
        return [w] { w->removed = true; };
    }
};

} // namespace zorv::tournaments::testing
