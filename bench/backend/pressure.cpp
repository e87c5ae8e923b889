/*
 * Measures request latency over WireClient connections while other connections load the same
 * server. Both entry points give each load thread blocking clients and use onThreads to start the
 * threads and wait for them. Barriers keep sign-ins and clan founding out of the measured time.
 * underPressure times one honest reader against repeating attackers, case by case, while
 * clanLoadsEverySecond times the loading clients themselves.
 */
#include "pressure.h"

#include <QThread>

#include <algorithm>
#include <atomic>
#include <barrier>
#include <chrono>
#include <memory>
#include <mutex>

namespace zorv::bench {

namespace {
using Clock = std::chrono::steady_clock;
using Json = WireClient::Json;

double msSince(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Runs `work(i)` on `count` threads of their own (each with an event loop for its connection)
// and waits for them all.
void onThreads(int count, const std::function<void(int)>& work) {
    // `work` is captured by reference, which holds only because this function doesn't return
    // before each thread has ended. All threads start before the first wait, so they can meet at a
    // barrier inside `work`.
    std::vector<std::unique_ptr<QThread>> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back(QThread::create([&work, i] { work(i); }));
        threads.back()->start();
    }
    for (auto& t : threads)
        t->wait();
}
} // namespace

std::vector<PressureRow> underPressure(quint16 port, const std::string& project,
                                       const std::vector<PressureCase>& cases, const PressureShape& shape) {
    std::vector<PressureRow> rows;
    WireClient honest(port, project);
    std::string honestSecret;
    honest.signIn("G:honest-reader", "Honest", honestSecret);
    const Json ownRead{{"op", "get"}, {"path", "TradeLevels/" + honest.uid}};
    int round = 0;
    for (const auto& pressureCase : cases) {
        ++round;
        PressureRow row;
        row.name = pressureCase.name;
        const int threads = shape.accounts * shape.connections;
        // Each account's first connection signs him in and founds his clan; the others sign in
        // with his secret once it is there.
        std::vector<std::string> secrets(std::size_t(shape.accounts));
        // The extra place in each barrier is the calling thread's, so its clock starts only when
        // all the connections are ready.
        std::barrier signedIn(threads + 1), founded(threads + 1), started(threads + 1);
        std::atomic<bool> stop{false};
        std::atomic<long> answered{0}, failed{0};
        const auto attack = [&](int i) {
            // With 8 connections an account, i = 8 gives account 1 and its first connection, while
            // i = 15 gives account 1 and its last.
            const int account = i / shape.connections;
            const bool first = i % shape.connections == 0;
            WireClient client(port, project);
            // The round number makes the accounts new for each case.
            const std::string id = "G:pressure" + std::to_string(round) + "-" + std::to_string(account);
            if (first) {
                std::string secret;
                client.signIn(id, "Heavy", secret);
                client.call("createClan", shape.clanLook);
                secrets[std::size_t(account)] = secret;
            }
            // The secrets need no lock: each slot has one writer, and it is read only past this
            // barrier.
            signedIn.arrive_and_wait();
            if (!first) {
                // A local copy, because the account's other connections read the same slot at the
                // same time.
                std::string secret = secrets[std::size_t(account)];
                client.signIn(id, "Heavy", secret);
            }
            founded.arrive_and_wait();
            started.arrive_and_wait();
            while (!stop.load()) {
                const Json answer = pressureCase.ask(client);
                (answer.value("ok", false) ? answered : failed)++;
            }
        };
        // onThreads blocks until the attackers end, so it runs on a thread of its own and leaves
        // this one free for the honest reads.
        std::unique_ptr<QThread> attackers(QThread::create([&] { onThreads(threads, attack); }));
        attackers->start();
        signedIn.arrive_and_wait();
        founded.arrive_and_wait();
        started.arrive_and_wait();
        const auto t0 = Clock::now();
        while (msSince(t0) < shape.seconds * 1000) {
            const auto r0 = Clock::now();
            honest.request(ownRead);
            row.honestMs.push_back(msSince(r0));
        }
        stop = true;
        const double seconds = msSince(t0) / 1000;
        // The counters and barriers are locals of this round, so the attackers must end before the
        // totals are read and the round's scope closes.
        attackers->wait();
        row.theirPerSecond = double(answered.load()) / seconds;
        row.theirFailed = failed.load();
        rows.push_back(std::move(row));
    }
    return rows;
}

ClanLoads clanLoadsEverySecond(quint16 port, const std::string& project, int players, double seconds,
                               const Json& clanLook) {
    constexpr int kClanSize = 10;
    // Rounded down to whole clans, but at least one: 105 players make 10 clans, 7 make one full
    // clan of ten.
    const int clans = std::max(1, players / kClanSize);
    ClanLoads out;
    std::mutex lock;
    // No extra place here, as the calling thread waits inside onThreads.
    std::barrier ready(clans);
    // A thread a clan: its founder first, then the nine who join, each on a connection of his own.
    onThreads(clans, [&](int c) {
        std::vector<std::unique_ptr<WireClient>> members;
        std::string clanId;
        for (int m = 0; m < kClanSize; ++m) {
            members.push_back(std::make_unique<WireClient>(port, project));
            std::string secret;
            members.back()->signIn("G:loader" + std::to_string(c) + "-" + std::to_string(m), "Loader",
                                   secret);
            if (m == 0) {
                const Json made = members.back()->call("createClan", clanLook);
                if (made.value("ok", false) && made["data"].contains("clan"))
                    clanId = made["data"]["clan"].value("clanId", std::string());
            } else {
                members.back()->call("joinClan", {{"clanId", clanId}, {"lgn", "Loader"}});
            }
        }
        ready.arrive_and_wait();
        std::vector<double> mine;
        long failed = 0;
        const auto t0 = Clock::now();
        // Each member loads once a second, spread over the second.
        for (int tick = 0; msSince(t0) < seconds * 1000; ++tick) {
            for (int m = 0; m < kClanSize; ++m) {
                // Tick 2, member 3 is due at 2300 ms. A load that is already late goes out at
                // once, so a slow server gets them back to back until the schedule is caught up.
                const double due = tick * 1000.0 + m * (1000.0 / kClanSize);
                while (msSince(t0) < due)
                    QThread::msleep(1);
                const auto r0 = Clock::now();
                const Json answer = members[std::size_t(m)]->call("getMyClan", {{"version", 250}});
                mine.push_back(msSince(r0));
                // An answer without `res` reads as -1 and counts as failed; its time is kept
                // either way.
                if (!answer.value("ok", false) || answer["data"].value("res", -1) != 0) ++failed;
            }
        }
        // Times are gathered per thread and merged once at the end, so the lock is never held
        // during a timed load.
        std::lock_guard guard(lock);
        out.ms.insert(out.ms.end(), mine.begin(), mine.end());
        out.failed += failed;
    });
    return out;
}

} // namespace zorv::bench
