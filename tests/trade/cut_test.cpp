// A trade cut in half by the server going away: the server dies right after it answered one of the
// calls that end a trade (the answer is lost with it), the devices stay on the trade screen or are
// restarted while it is down, and it comes back. Whatever the moment, both clubs end with the
// trade applied exactly once, or neither, as the server recorded it. On the embedded backend (the
// devices go offline) and on the standalone server on PostgreSQL (its process is killed and
// started again on the same port).
#include "../backend/serverprocess.h"
#include "clubfixture.h"
#include "pgtestcluster.h"
#include "signedincloud.h"

#include "backend/backendhost.h"
#include "cloud/embeddedtransport.h"
#include "cloud/remotetransport.h"
#include "online/onlinecloud.h"
#include "trade/pendingtrades.h"
#include "trade/tradeconnection.h"
#include "trade/tradefunctions.h"

#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zorv;
using cloud::Json;

namespace {

// The trade's timers run ten times faster here.
constexpr int kSpeedUp = 10;

void soon(const std::shared_ptr<bool>& alive, int ms, std::function<void()> task) {
    QTimer::singleShot(ms / kSpeedUp, [alive, task = std::move(task)] {
        if (*alive) task();
    });
}

// The calls that end a trade, counted from the first check; the answer of the one the server dies
// after is lost.
struct Cut {
    int killAt = 0;
    int calls = 0;
    bool ending = false;
    std::function<void()> kill;
    bool killed = false;
    // Trade messages the server did not take.
    int unsentMessages = 0;

    // True when the answer is lost.
    bool answered(const QString& name) {
        if (name == QLatin1String("confirmAndCheckTrade")) ending = true;
        if (!ending || killed) return false;
        if (name != QLatin1String("confirmAndCheckTrade") && name != QLatin1String("getTradeOutcome") &&
            name != QLatin1String("sendTradeMessage"))
            return false;
        if (++calls != killAt) return false;
        killed = true;
        kill();
        return true;
    }
};

// A device's view of the backend, with the cut in between. A call may end after its run is over
// (it waited to be sent again): it then passes its answer on as it is.
class CutCloud : public online::OnlineCloud {
public:
    CutCloud(std::shared_ptr<online::OnlineCloud> inner, std::weak_ptr<Cut> cut)
        : m_inner(std::move(inner))
        , m_cut(std::move(cut)) {}
    void signIn(SignedIn done) override { m_inner->signIn(std::move(done)); }
    void call(const QString& name, const cloud::Json& payload, Answer done) override {
        m_inner->call(name, payload, [cut = m_cut, name, done](const std::optional<cloud::Json>& answer) {
            if (const auto c = cut.lock()) {
                if (!answer && name == QLatin1String("sendTradeMessage")) ++c->unsentMessages;
                if (answer && c->answered(name)) return done(std::nullopt);
            }
            done(answer);
        });
    }
    void deleteDocument(const QString& path) override { m_inner->deleteDocument(path); }
    Token listen(const QString& path, Listener listener) override {
        return m_inner->listen(path, std::move(listener));
    }
    void removeListener(Token token) override { m_inner->removeListener(token); }

private:
    std::shared_ptr<online::OnlineCloud> m_inner;
    std::weak_ptr<Cut> m_cut;
};

// One device: its club (coins, cards by inventory id, the trades applied), its pending trades, and
// either its trade screen's session or, after a restart, its start-up settler.
struct Device {
    Device(std::shared_ptr<online::OnlineCloud> cloud, QString name, std::int64_t coins)
        : cloud(std::move(cloud))
        , name(std::move(name))
        , coins(coins) {}

    trade::ApplyResult apply(const trade::SettledTrade& t) {
        if (applied.count(t.tradeId)) return trade::ApplyResult::AlreadyApplied;
        for (const auto id : t.givenInventoryIds)
            if (!cards.count(id)) return trade::ApplyResult::Refused;
        if (coins + t.coinsReceived - t.coinsGiven < 0) return trade::ApplyResult::Refused;
        for (const auto id : t.givenInventoryIds)
            cards.erase(id);
        for (const auto cardId : t.receivedCardIds)
            cards[nextInventoryId++] = cardId;
        coins += t.coinsReceived - t.coinsGiven;
        applied.insert(t.tradeId);
        return trade::ApplyResult::Applied;
    }

    void openTradeScreen(const cards::CardLookupProvider& catalogue) {
        trade::TraderCard me;
        me.name = name;
        me.balance = [this] { return coins; };
        connection = std::make_unique<trade::TradeConnection>(cloud, me);
        auto channel = connection->channel();
        channel.apply = [this](const std::vector<trade::TradeCard>& given, const trade::TradeOutcome& r) {
            trade::SettledTrade t{connection->tradeId(), {}, r.oppCardIds, r.offerCoins, r.oppCoins};
            for (const auto& c : given)
                t.givenInventoryIds.push_back(c.inventoryId);
            if (apply(t) == trade::ApplyResult::Refused) return false;
            pending.erase(t.tradeId);
            return true;
        };
        channel.remember = [this](const std::vector<std::int64_t>& given) {
            pending[connection->tradeId()] = given;
        };
        channel.forget = [this] { pending.erase(connection->tradeId()); };
        channel.later = [alive = screen](int ms, std::function<void()> task) {
            soon(alive, ms, std::move(task));
        };
        channel.random = [](std::int64_t bound) { return bound / 2; };
        session = std::make_unique<trade::TradeSession>(catalogue, channel, 0, 0);
        connection->start(
            {}, {[this](const trade::OpponentInfo&, const std::vector<std::int64_t>&) { met = true; },
                 {},
                 [this](const QString& key) { failure = key; },
                 {},
                 [this](const std::vector<std::uint32_t>& m) { session->receive(m); }});
    }

    // The app ends (the screen and its session with it) and starts again: its settler takes over.
    void restart() {
        *screen = false;
        session.reset();
        connection.reset();
        screen = std::make_shared<bool>(true);
        trade::PendingTradeBook book;
        book.all = [this] {
            std::vector<trade::PendingTrades::Entry> out;
            for (const auto& [id, given] : pending)
                out.push_back({id, given});
            return out;
        };
        book.forget = [this](const QString& id) { pending.erase(id); };
        book.apply = [this](const trade::SettledTrade& t) { return apply(t); };
        settler = std::make_unique<trade::PendingTradeSettler>(
            cloud, book,
            [alive = screen](int ms, std::function<void()> task) { soon(alive, ms, std::move(task)); });
        settler->settle();
    }

    ~Device() { *screen = false; }

    std::shared_ptr<online::OnlineCloud> cloud;
    QString name;
    std::int64_t coins;
    std::map<std::int64_t, std::int64_t> cards; // inventory id -> catalogue id
    std::int64_t nextInventoryId = 100;
    std::set<QString> applied;
    std::map<QString, std::vector<std::int64_t>> pending;
    std::shared_ptr<bool> screen = std::make_shared<bool>(true);
    std::unique_ptr<trade::TradeConnection> connection;
    std::unique_ptr<trade::TradeSession> session;
    std::unique_ptr<trade::PendingTradeSettler> settler;
    bool met = false;
    QString failure;
};

enum class Host { Embedded, Server };
enum class After { StayOnScreen, Restart };

struct Run {
    Host host;
    int killAt;
    After after;
};

class TradeCutTest : public ::testing::TestWithParam<Run> {
protected:
    void SetUp() override {
        for (const auto& card : test::shippedCatalogue().cardDao->cards())
            if (card->overall <= trade::tradeMaximum(0) && card->overall >= 60 && card->isTradeable()) {
                cardId = card->id;
                break;
            }
        ASSERT_GT(cardId, 0);
        project =
            QStringLiteral("cut%1").arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (GetParam().host == Host::Embedded) {
            host = std::make_unique<backend::BackendHost>(std::string());
            host->setInstaller([this](backend::Backend& b) {
                trade::TradeServerOptions options;
                options.overallOf = trade::overallsOf(test::shippedCatalogue().cardDao.get());
                options.clock = [this] { return now; };
                trade::registerTradeFunctions(b, options);
            });
            for (const auto& [id, name] : {std::pair{"G:cut-ann", "Ann"}, std::pair{"G:cut-bob", "Bob"}}) {
                auto transport = std::make_shared<cloud::EmbeddedTransport>(*host);
                embedded.push_back(transport);
                devices.push_back(device(id, name, transport.get()));
            }
            cut->kill = [this] {
                for (auto& t : embedded)
                    t->setOffline(true);
            };
        } else {
            if (!test::sharedClusterUp())
                GTEST_SKIP() << "no PostgreSQL: " << test::sharedCluster().error().toStdString();
            ASSERT_TRUE(server.start(test::sharedCluster().connection(), project));
            const QUrl url(QStringLiteral("ws://127.0.0.1:%1").arg(server.port()));
            for (const auto& [id, name] : {std::pair{"G:cut-ann", "Ann"}, std::pair{"G:cut-bob", "Bob"}}) {
                auto transport = std::make_shared<cloud::RemoteTransport>(url);
                remote.push_back(transport);
                devices.push_back(device(id, name, transport.get()));
            }
            cut->kill = [this] { server.stop(); };
        }
        cut->killAt = GetParam().killAt;
        ann().cards[1] = cardId;
    }

    // Over a transport the fixture owns: it goes with the fixture, before the host it runs on, even
    // while a call still waits to be sent through it again.
    std::unique_ptr<Device> device(const QString& playerId, const QString& name, cloud::Transport* raw) {
        // The secret of the first sign-in is presented again, as an install keeps it.
        auto inner = test::signedInCloud(*raw, project, playerId, name);
        return std::make_unique<Device>(std::make_shared<CutCloud>(inner, cut), name, 5000);
    }

    void comeBack() {
        if (GetParam().host == Host::Embedded) {
            for (auto& t : embedded)
                t->setOffline(false);
        } else {
            const auto port = server.port();
            ASSERT_TRUE(server.start(test::sharedCluster().connection(), project, port));
        }
    }

    Device& ann() { return *devices[0]; }
    Device& bob() { return *devices[1]; }

    // Both on the trade screen, Ann's card against Bob's 1,000 coins, proposed by both.
    void proposeCardForCoins() {
        ann().openTradeScreen(catalogue);
        bob().openTradeScreen(catalogue);
        ASSERT_TRUE(QTest::qWaitFor([&] { return ann().met && bob().met; }, 10000))
            << ann().failure.toStdString() << bob().failure.toStdString();
        ann().session->addMyCards({{std::uint32_t(cardId), 1}});
        bob().session->setCoins("1000");
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !bob().session->secondCards().empty() && ann().session->opponentCoins() == 1000; },
            5000));
        ann().session->sendProposal();
        bob().session->sendProposal();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return ann().session->canAnswerProposal() && bob().session->canAnswerProposal(); }, 5000));
    }

    // Bob's side shows the cut while the server is away: a network error, or a trade already done.
    bool bobShowsIt() {
        const auto* s = bob().session.get();
        return !s || s->finished() || s->error() == "network_error";
    }

    class Catalogue : public cards::CardLookupProvider {
    public:
        cards::CardPtr cardLookup(std::int64_t id) const override {
            return test::shippedCatalogue().cardDao->cardLookup(id);
        }
    } catalogue;
    std::int64_t cardId = 0;
    QString project;
    std::shared_ptr<Cut> cut = std::make_shared<Cut>();
    std::int64_t now = 5000 * 86400;
    std::unique_ptr<backend::BackendHost> host;
    std::vector<std::shared_ptr<cloud::EmbeddedTransport>> embedded;
    test::ServerProcess server;
    std::vector<std::shared_ptr<cloud::RemoteTransport>> remote;
    std::vector<std::unique_ptr<Device>> devices;
};

TEST_P(TradeCutTest, BothClubsEndWithTheTradeAppliedOnceOrNeither) {
    const auto run = GetParam();
    ASSERT_NO_FATAL_FAILURE(proposeCardForCoins());
    ann().session->acceptTrade();
    bob().session->acceptTrade();

    ASSERT_TRUE(QTest::qWaitFor([&] { return cut->killed; }, 10000))
        << "the trade ended before call " << run.killAt;
    // While it is away, a side still waiting says so.
    EXPECT_TRUE(QTest::qWaitFor([&] { return bobShowsIt(); }, 5000)) << bob().session->error();
    if (run.after == After::Restart) {
        ann().restart();
        bob().restart();
        QTest::qWait(300);
    }
    comeBack();
    // A first check the other never matched lapses with the server's window.
    if (run.after == After::Restart) now += 1000;

    ASSERT_TRUE(QTest::qWaitFor([&] { return ann().pending.empty() && bob().pending.empty(); }, 20000))
        << "still pending: ann " << ann().pending.size() << ", bob " << bob().pending.size();
    QTest::qWait(200);
    EXPECT_EQ(ann().applied.size(), bob().applied.size());
    EXPECT_LE(ann().applied.size(), 1u);
    if (ann().applied.size() == 1) {
        EXPECT_EQ(ann().coins, 6000);
        EXPECT_TRUE(ann().cards.empty());
        EXPECT_EQ(bob().coins, 4000);
        ASSERT_EQ(bob().cards.size(), 1u);
        EXPECT_EQ(bob().cards.begin()->second, cardId);
    } else {
        EXPECT_EQ(ann().coins, 5000);
        EXPECT_EQ(bob().coins, 5000);
        EXPECT_EQ(ann().cards.size(), 1u);
    }
    // A screen still open shows the end: done on both, or failed on both.
    if (run.after == After::StayOnScreen) {
        EXPECT_EQ(ann().session->finished(), ann().applied.size() == 1);
        EXPECT_EQ(bob().session->finished(), bob().applied.size() == 1);
    }
}

// The server goes away after one trader accepted and before the other's acceptance reached it:
// the second trader's screen shows the network error and leaves the trade without checking it,
// and once the server is back the first trader's screen learns that the other left instead of
// waiting for an acceptance that never comes. Neither club changes and nothing stays pending.
class AcceptCutTest : public TradeCutTest {};

TEST_P(AcceptCutTest, AnAcceptanceTheServerNeverTookEndsTheTradeOnBothScreens) {
    ASSERT_NO_FATAL_FAILURE(proposeCardForCoins());
    ann().session->acceptTrade();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bob().session->secondState() == trade::TradeState::AcceptSent; }, 5000));

    cut->kill();
    bob().session->acceptTrade();
    // The acceptance and the departure that follows it both fail while the server is away.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bob().session->left() && cut->unsentMessages >= 2; }, 5000));
    EXPECT_EQ(bob().session->error(), "network_error");
    EXPECT_TRUE(bob().pending.empty()) << "a trade the other side never saw accepted was declared";
    comeBack();

    ASSERT_TRUE(QTest::qWaitFor([&] { return ann().session->disconnected(); }, 20000))
        << "the first trader still waits for the other's acceptance";
    EXPECT_FALSE(ann().session->finished());
    EXPECT_FALSE(bob().session->finished());
    EXPECT_TRUE(ann().pending.empty());
    EXPECT_TRUE(bob().pending.empty());
    EXPECT_EQ(ann().coins, 5000);
    EXPECT_EQ(ann().cards.size(), 1u);
    EXPECT_EQ(bob().coins, 5000);
    EXPECT_TRUE(bob().cards.empty());
}

INSTANTIATE_TEST_SUITE_P(Accept, AcceptCutTest,
                         ::testing::Values(Run{Host::Embedded, 0, After::StayOnScreen},
                                           Run{Host::Server, 0, After::StayOnScreen}),
                         [](const auto& info) {
                             return std::string(info.param.host == Host::Embedded ? "Embedded" : "Server");
                         });

std::vector<Run> runs() {
    std::vector<Run> out;
    for (const auto host : {Host::Embedded, Host::Server})
        for (int killAt = 1; killAt <= 6; ++killAt)
            for (const auto after : {After::StayOnScreen, After::Restart}) {
                // A restarted device cannot declare its check again: a trade whose second check never
                // reached the server waits for the server's window (two minutes), which only the
                // embedded backend's clock can skip.
                if (host == Host::Server && after == After::Restart && killAt < 3) continue;
                out.push_back({host, killAt, after});
            }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Kills, TradeCutTest, ::testing::ValuesIn(runs()), [](const auto& info) {
    return std::string(info.param.host == Host::Embedded ? "Embedded" : "Server") + "KilledAfterCall" +
           std::to_string(info.param.killAt) +
           (info.param.after == After::Restart ? "ThenRestart" : "ThenStay");
});

} // namespace
