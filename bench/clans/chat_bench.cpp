// Targets: converting a 50-line log snapshot and applying it to the chat's list model by line id
// under 1 ms; the delay from one member's message to the other member's list update through a
// server on localhost under 50 ms; opening the chat of a clan that has chatted at the rate limit
// for a long time as fast as a new clan's (the server keeps the log bounded and the chat listens to
// its newest lines only).
#include "backend/backendhost.h"
#include "backend/server/backendserver.h"
#include "clans/clanchat.h"
#include "clans/clanchatserver.h"
#include "clans/clanserver.h"
#include "cloud/remotetransport.h"
#include "qml/chatscreens.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <optional>

using namespace zorv;
using namespace zorv::clans;
using backend::Json;

namespace {

cloud::DocumentSnapshot logSnapshot(int lines, int firstDate) {
    cloud::DocumentSnapshot s;
    s.path = QStringLiteral("ClanLog/K/Log");
    s.initial = true;
    for (int i = 0; i < lines; ++i) {
        cloud::DocumentChange c;
        c.path = QStringLiteral("ClanLog/K/Log/line%1").arg(firstDate + i);
        c.data = i % 5 == 0 ? Json{{"actionNum", 1}, {"lgn1", "Ann"}, {"date", firstDate + i}}
                            : Json{{"actionNum", 100},
                                   {"msg", "message number " + std::to_string(i)},
                                   {"memberId", i % 2 ? "ann" : "bob"},
                                   {"lgn1", i % 2 ? "Ann" : "Bob"},
                                   {"reactions", Json{{"\U0001F44D", i % 3}}},
                                   {"date", firstDate + i}};
        s.changes.push_back(std::move(c));
    }
    return s;
}

// A first delivery of 50 lines into an empty list, then the steady state: one more line, which
// moves the window of the 50 newest by one.
void BM_ApplyFiftyLineSnapshot(benchmark::State& state) {
    const auto first = logSnapshot(50, 1000);
    for (auto _ : state) {
        ChatViewModel model;
        model.setShowChatMessages(true);
        model.applySnapshot(first);
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_ApplyFiftyLineSnapshot)->Unit(benchmark::kMicrosecond);

void BM_ApplyOneNewLineToFifty(benchmark::State& state) {
    ChatViewModel model;
    model.setShowChatMessages(true);
    model.applySnapshot(logSnapshot(50, 1000));
    int date = 1050;
    for (auto _ : state) {
        // A new line, and the oldest removed, so the log keeps its fifty lines.
        auto next = logSnapshot(1, date);
        next.initial = false;
        cloud::DocumentChange gone;
        gone.type = backend::ChangeType::Removed;
        gone.path = QStringLiteral("ClanLog/K/Log/line%1").arg(date - 50);
        next.changes.push_back(gone);
        ++date;
        model.applySnapshot(next);
        benchmark::DoNotOptimize(model.count());
    }
}
BENCHMARK(BM_ApplyOneNewLineToFifty)->Unit(benchmark::kMicrosecond);

struct Device {
    explicit Device(const QUrl& url)
        : transport(url) {}
    QString signIn(const QString& project, const QString& player) {
        std::optional<QString> uid;
        transport.signInWithGameCenter(
            project, {player, player, {}},
            [&](const std::optional<cloud::AuthUser>& u, const QString&) { uid = u ? u->uid : QString(); });
        while (!uid)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return *uid;
    }
    Json call(const QString& project, const QString& uid, const char* name, const Json& payload) {
        std::optional<backend::CallResult> out;
        transport.callFunction(project, {}, name, payload, uid,
                               [&](const backend::CallResult& r) { out = r; });
        while (!out)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        return out->ok() ? out->data() : Json();
    }
    cloud::RemoteTransport transport;
};

// Ann sends; the time until Bob's chat list holds the message.
// Ann's new clan with Bob in it; its id, or empty when the server made none.
std::string clanOfTwo(const QString& project, Device& annDevice, const QString& ann, Device& bobDevice,
                      const QString& bob) {
    const Json look{{"badge1", "1"}, {"badge2", "2"}, {"badge3", "3"}, {"kit1", "4"}, {"kit2", "5"},
                    {"name1", 0},    {"name2", 1},    {"lgn", "Ann"},  {"open", 0}};
    const std::string clanId = annDevice.call(project, ann, "createClan", look)["clan"].value("clanId", "");
    if (!clanId.empty()) bobDevice.call(project, bob, "joinClan", Json{{"clanId", clanId}, {"lgn", "Bob"}});
    return clanId;
}

void BM_MessageReachesTheOtherMembersList(benchmark::State& state) {
    const QString project =
        QStringLiteral("c%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    backend::BackendHost host{""};
    host.setAllowedProjects({project.toStdString()});
    host.setInstaller([](backend::Backend& b) {
        server::FunctionOptions options;
        options.callsPerMinute = 1'000'000;
        server::registerFunctions(b, options);
    });
    backend::BackendServer server(host);
    if (!server.listen()) {
        state.SkipWithError("no server");
        return;
    }
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    Device annDevice(url), bobDevice(url);
    const QString ann = annDevice.signIn(project, QStringLiteral("G:ann"));
    const QString bob = bobDevice.signIn(project, QStringLiteral("G:bob"));
    const std::string clanId = clanOfTwo(project, annDevice, ann, bobDevice, bob);
    if (clanId.empty()) {
        state.SkipWithError("no clan");
        return;
    }
    ChatViewModel bobsList;
    bobsList.setShowChatMessages(true);
    bool heard = false;
    QString listenError;
    const auto token = bobDevice.transport.listen(
        project, QString::fromStdString("ClanLog/" + clanId + "/Log"), [&](const cloud::DocumentSnapshot& s) {
            bobsList.applySnapshot(s);
            if (!s.error.isEmpty()) listenError = s.error;
            heard = true;
        });
    while (!heard)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (bobsList.count() == 0) {
        state.SkipWithError(("the member's listener heard nothing: " + listenError.toStdString()).c_str());
        return;
    }
    int n = 0;
    for (auto _ : state) {
        const std::string text = "hello " + std::to_string(n++);
        std::optional<backend::CallResult> sent;
        annDevice.transport.callFunction(project, {}, "sendMsgToClan",
                                         Json{{"clanId", clanId}, {"msg", text}}, ann,
                                         [&](const backend::CallResult& r) { sent = r; });
        const QString expected = QString::fromStdString(text);
        const auto holds = [&] {
            for (const auto& line : bobsList.messages())
                if (line.msg == expected) return true;
            return false;
        };
        while (!holds())
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.PauseTiming();
        while (!sent)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        state.ResumeTiming();
    }
    bobDevice.transport.removeListener(token);
}
BENCHMARK(BM_MessageReachesTheOtherMembersList)->Unit(benchmark::kMillisecond)->Iterations(40)->UseRealTime();

// Opening the chat: from the listener's request to the first list on the member's device, through
// a server on localhost, after the argument's number of messages written at the chat's rate limit
// (one a second). 0: a clan just made; 48: a new clan whose chat fills one screen of lines;
// 10 000: more than a hundred times what the log keeps. Each write trims the log back, so the
// stored log, and the opening, is the same after a month at that rate as after 10 000 lines: the
// last two must take the same time.
void BM_OpenChat(benchmark::State& state) {
    const QString project =
        QStringLiteral("o%1").arg(QRandomGenerator::global()->generate64(), 16, 16, QLatin1Char('0'));
    backend::BackendHost host{""};
    host.setAllowedProjects({project.toStdString()});
    auto clock = std::make_shared<std::int64_t>(1'700'000'000'000);
    host.setInstaller([clock](backend::Backend& b) {
        server::FunctionOptions options;
        options.clock = [clock] { return *clock; };
        server::registerFunctions(b, options);
    });
    backend::BackendServer server(host);
    if (!server.listen()) {
        state.SkipWithError("no server");
        return;
    }
    const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
    Device annDevice(url), bobDevice(url);
    const QString ann = annDevice.signIn(project, QStringLiteral("G:ann"));
    const QString bob = bobDevice.signIn(project, QStringLiteral("G:bob"));
    const std::string clanId = clanOfTwo(project, annDevice, ann, bobDevice, bob);
    if (clanId.empty()) {
        state.SkipWithError("no clan");
        return;
    }
    backend::Backend& backend = host.project(project.toStdString());
    const std::string log = "ClanLog/" + clanId + "/Log";
    {
        for (std::int64_t i = 0; i < state.range(0); ++i) {
            *clock += 1000; // one a second: the most the chat takes from one member
            const auto r =
                backend.call("sendMsgToClan", Json{{"clanId", clanId}, {"msg", "line " + std::to_string(i)}},
                             ann.toStdString());
            if (!r.ok() || r.data().value("res", -1) != 0) {
                state.SkipWithError("a message was refused");
                return;
            }
        }
    }
    state.counters["stored_lines"] = double(backend.documents().list(log).size());
    cloud::QueryOptions newest;
    newest.orderBy = QStringLiteral("date");
    newest.descending = true;
    newest.limit = kChatLineLimit;
    for (auto _ : state) {
        ChatViewModel list;
        list.setShowChatMessages(true);
        bool heard = false;
        const auto token = bobDevice.transport.listenQuery(project, QString::fromStdString(log), newest,
                                                           [&](const cloud::DocumentSnapshot& s) {
                                                               list.applySnapshot(s);
                                                               heard = true;
                                                           });
        while (!heard)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        benchmark::DoNotOptimize(list.count());
        state.PauseTiming();
        bobDevice.transport.removeListener(token);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenChat)
    ->Arg(0)
    ->Arg(48)
    ->Arg(10'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("zorv.*=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
