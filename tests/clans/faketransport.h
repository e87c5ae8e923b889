#pragma once

// A clan transport that records what is sent, answers by hand and runs its timers on demand.
#include "base/screenservices.h"
#include "clans/clancloudfundao.h"

#include <QQmlEngine>
#include <QStringList>

#include <deque>
#include <map>

namespace zorv::clans {

class FakeTransport : public ClanTransport {
public:
    struct Sent {
        QString name;
        Json payload;
        Answer answer;
    };
    void signIn(std::function<void(bool)> done) override { done(signedIn); }
    void call(const QString& name, const Json& payload, Answer done) override {
        sent.push_back({name, payload, std::move(done)});
    }
    void after(int ms, std::function<void()> task) override { timers.push_back({ms, std::move(task)}); }
    bool versionCheckPassed() override { return checkPassed; }
    QString appShortVersion() override { return version; }
    void log(const QString& line) override { logged << line; }
    void recordNonFatal(const QString& text) override { nonFatal << text; }
    bool playerIdentified() override { return identified; }
    QString playerName() override { return QStringLiteral("Ann"); }
    void presentAuthentication() override { ++authenticationRequests; }
    std::function<void()> watchClan(const QString& clanId, ClanWatch changed) override {
        watches[clanId] = std::move(changed);
        return [this, clanId] { watches.erase(clanId); };
    }
    // Tells the watch of `clanId` that its record is now `clan` (nothing: gone).
    void record(const QString& clanId, const std::optional<Json>& clan) {
        if (const auto it = watches.find(clanId); it != watches.end()) it->second(clan);
    }

    // Answers the last call and runs what the answer scheduled; the delay it waited.
    int answer(const std::optional<Json>& a) {
        auto s = sent.back();
        s.answer(a);
        int waited = 0;
        while (!timers.empty()) {
            auto t = std::move(timers.front());
            timers.pop_front();
            waited += t.first;
            t.second();
        }
        return waited;
    }

    // Answers call `i` and leaves its timers queued.
    void answerOnly(std::size_t i, const std::optional<Json>& a) { sent.at(i).answer(a); }
    // Runs the queued timers; their delays in order.
    std::vector<int> runTimers() {
        std::vector<int> delays;
        while (!timers.empty()) {
            auto t = std::move(timers.front());
            timers.pop_front();
            delays.push_back(t.first);
            t.second();
        }
        return delays;
    }

    std::map<QString, ClanWatch> watches;
    bool signedIn = true;
    bool identified = true;
    int authenticationRequests = 0;
    bool checkPassed = true;
    QString version = "2.5.1";
    std::vector<Sent> sent;
    std::deque<std::pair<int, std::function<void()>>> timers;
    QStringList logged, nonFatal;
};

// An engine whose objects call `transport`: it holds the screens' services a clan screen finds its
// cloud in, so the clan objects a test makes under it (as their parent) reach the fake as the
// game's screens reach the cloud. Declare it before the objects it parents.
class FakeTransportEngine {
public:
    explicit FakeTransportEngine(std::shared_ptr<ClanTransport> transport)
        : m_cloud{std::move(transport)} {
        m_services.put(&m_cloud);
        base::ScreenServices::attach(m_engine, &m_services);
    }
    QObject* parent() { return &m_engine; }

private:
    ClanCloud m_cloud;
    base::ScreenServices m_services;
    QQmlEngine m_engine;
};

inline Json minimalClan() {
    return Json{{"clanId", "K"},
                {"badge1", "0"},
                {"badge2", "0"},
                {"badge3", "0"},
                {"kit1", "0"},
                {"kit2", "0"},
                {"name1", 0},
                {"name2", 1},
                {"upgrade1Lvl", 0},
                {"upgrade2Lvl", 0},
                {"upgrade3Lvl", 0},
                {"upgrade4Lvl", 0},
                {"clanPoints", 0},
                {"open", 0},
                {"rank", 0},
                {"members", Json::array()},
                {"proPlayers", Json::array()},
                {"wins", 0},
                {"scored", 0},
                {"diff", 0}};
}

} // namespace zorv::clans
