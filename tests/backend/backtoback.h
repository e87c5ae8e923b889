#pragma once

// Requests sent back to back on many connections, for tests that judge a server by what it
// answers meanwhile and in what order rather than by how long it took.

#include <QTimer>

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zorv::test {

// On each of its lanes (a connection each) one request at a time: the next one goes as soon as
// the one before is answered, or `retryMs` later when it was refused (as the game tries again),
// until stop(). Answers that come after stop() are still counted. It may go before the answers
// it waits for: they then change nothing.
class BackToBack {
public:
    // Sends lane `lane`'s request; `answered` takes the answer's error code, "ok" when served.
    using Send = std::function<void(std::size_t lane, std::function<void(const std::string& code)> answered)>;

    BackToBack(std::size_t lanes, Send send, int retryMs = 0)
        : m(std::make_shared<State>()) {
        m->send = std::move(send);
        m->retryMs = retryMs;
        m->answered.assign(lanes, 0);
        m->waiting.assign(lanes, false);
    }

    // Called as a lane's request is sent, and as it is answered (after the counts took it in).
    std::function<void(std::size_t lane)>& onSent() { return m->sentHook; }
    std::function<void(std::size_t lane, const std::string& code)>& onAnswered() { return m->answeredHook; }

    void start() {
        m->running = true;
        for (std::size_t lane = 0; lane < m->answered.size(); ++lane)
            if (!m->waiting[lane]) sendOn(m, lane);
    }
    void stop() { m->running = false; }

    // The counts start again from none (a request on the way is still awaited).
    void clearCounts() {
        m->answered.assign(m->answered.size(), 0);
        m->codes.clear();
        m->total = 0;
    }

    std::size_t lanes() const { return m->answered.size(); }
    int answeredOn(std::size_t lane) const { return m->answered[lane]; }
    // Whether every lane has had at least `n` answers since the counts started.
    bool everyLaneAnswered(int n) const {
        for (const int count : m->answered)
            if (count < n) return false;
        return true;
    }
    int total() const { return m->total; }
    int answers(const std::string& code) const {
        const auto it = m->codes.find(code);
        return it == m->codes.end() ? 0 : it->second;
    }
    const std::map<std::string, int>& codes() const { return m->codes; }
    // Requests sent and not answered yet.
    int outstanding() const {
        int n = 0;
        for (const bool waiting : m->waiting)
            n += waiting;
        return n;
    }

private:
    struct State {
        bool running = false;
        Send send;
        int retryMs = 0;
        std::vector<int> answered;
        std::vector<bool> waiting;
        std::map<std::string, int> codes;
        int total = 0;
        std::function<void(std::size_t)> sentHook;
        std::function<void(std::size_t, const std::string&)> answeredHook;
    };

    static void sendOn(const std::shared_ptr<State>& state, std::size_t lane) {
        state->waiting[lane] = true;
        if (state->sentHook) state->sentHook(lane);
        std::weak_ptr<State> weak = state;
        state->send(lane, [weak, lane](const std::string& code) {
            const auto state = weak.lock();
            if (!state) return;
            state->waiting[lane] = false;
            ++state->answered[lane];
            ++state->codes[code];
            ++state->total;
            if (state->answeredHook) state->answeredHook(lane, code);
            if (!state->running) return;
            if (code == "ok" || state->retryMs <= 0) {
                sendOn(state, lane);
                return;
            }
            QTimer::singleShot(state->retryMs, [weak, lane] {
                const auto state = weak.lock();
                if (state && state->running && !state->waiting[lane]) sendOn(state, lane);
            });
        });
    }

    std::shared_ptr<State> m;
};

} // namespace zorv::test
