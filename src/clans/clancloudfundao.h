#pragma once

#include "clans/clanrecords.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace zorv::clans {

// What the clan calls need of the cloud: the simulation app's sign-in gate and functions, the UI
// thread's timer, the start-up check and the app version. The game's goes to the backend; tests
// answer in place and run the timer by hand.
class ClanTransport {
public:
    using Answer = std::function<void(const std::optional<Json>&)>;
    virtual ~ClanTransport() = default;
    virtual void signIn(std::function<void(bool)> done) = 0;
    virtual void call(const QString& name, const Json& payload, Answer done) = 0;
    virtual void after(int milliseconds, std::function<void()> task) = 0;
    virtual bool versionCheckPassed() = 0;
    virtual QString appShortVersion() = 0;
    // Standard output and the crash reporter's non-fatal errors.
    virtual void log(const QString& line) = 0;
    virtual void recordNonFatal(const QString& text) = 0;
    // The local Game Center player, and the request to show its sign-in.
    virtual bool playerIdentified() = 0;
    virtual QString playerName() = 0;
    virtual void presentAuthentication() = 0;
    // Follows the player's clan as the server stores it: `changed` runs with the clan in the shape
    // of a clan answer (clanAnswerFromRecord) at the start and after every change, and with
    // nothing once the player may no longer read it (removed from the clan, or the clan is gone).
    // A watch the backend refuses says nothing. The returned function ends the watch.
    using ClanWatch = std::function<void(const std::optional<Json>& clan)>;
    virtual std::function<void()> watchClan(const QString& clanId, ClanWatch changed) {
        (void)clanId;
        (void)changed;
        return [] {};
    }

    static std::shared_ptr<ClanTransport> cloud();
};

// The transport the clan screens call: the clans' unit puts the cloud's among the screens' services
// (base::ScreenServices), a test its own; a screen without one calls the cloud's.
struct ClanCloud {
    std::shared_ptr<ClanTransport> transport;

    static const ClanCloud& of(const QObject* screenObject);
    static const ClanCloud& unwired();
};

// One finished call: `failed` when there was no usable answer (code 0 and no record then), else
// the server's code, with the record only for code 0.
template <typename T> struct ClanOutcome {
    std::int64_t code = 0;
    bool failed = true;
    std::optional<T> record;
};
struct NoRecord {};

// A message is cut to this many user-perceived characters before it is sent.
inline constexpr int kMaxMessageGraphemes = 100;

// The one caller of the clan functions. It keeps nothing between calls and retries nothing; each
// operation ends in exactly one call of its completion, on the UI thread.
class ClanCloudFunDao {
public:
    template <typename T> using Done = std::function<void(const ClanOutcome<T>&)>;

    explicit ClanCloudFunDao(std::shared_ptr<ClanTransport> transport)
        : m_transport(std::move(transport)) {}

    struct Look {
        std::int64_t badge1 = 0, badge2 = 0, badge3 = 0, kit1 = 0, kit2 = 0;
        std::int64_t name1 = 0, name2 = 0;
        QString lgn;
        std::int64_t open = 0;
    };

    void createClan(const Look& look, Done<ClanData> done);
    void changeClanInfo(const QString& clanId, const Look& look, Done<ClanData> done);
    void getMyClan(Done<ClanData> done);
    void getClanOnListByClanId(const QString& clanId, Done<ClanOnListData> done);
    void getRandomOpenClans(Done<ClanListData> done);
    void joinClan(const QString& clanId, const QString& lgn, Done<NoRecord> done);
    void leaveClan(const QString& clientClanId, Done<NoRecord> done);
    void donatePointsToClan(const QString& clanId, std::int64_t pointsToAdd, Done<ClanData> done);
    void upgradeClan(const QString& clanId, std::int64_t upgradeNum, std::int64_t currentUpgradeLvlOnClient,
                     Done<ClanData> done);
    void changeClanRole(const QString& clanId, const QString& memberId, std::int64_t role,
                        Done<ClanData> done);
    void kickClanMember(const QString& clanId, const QString& memberId, Done<ClanData> done);
    // The page number comes with the page (nothing unless it succeeded).
    void getClanLeaderboardPage(
        std::optional<std::int64_t> pageNum,
        std::function<void(const ClanOutcome<ClanListData>&, std::optional<std::int64_t>)> done);
    void getDailyClansTop100(Done<ClansTop100Response> done);
    void checkClanLightingRound(const QString& clanId, Done<LightningClanResult> done);
    void sendMsgToClan(const QString& clanId, const QString& msg, Done<NoRecord> done);
    void setReactionToClanMsg(const QString& clanId, const QString& msgId,
                              const std::optional<QString>& reaction, Done<NoRecord> done);
    void getReactionsToMsg(const QString& clanId, const QString& msgId, Done<ReactionsListData> done);
    void clearClanMsg(const QString& clanId, const QString& msgId, Done<NoRecord> done);
    void reportClanMsg(const QString& clanId, const QString& msgId, Done<NoRecord> done);

    // The fixed waits before some answers are read, in milliseconds.
    static int readingDelayMs(const QString& function);

private:
    enum class Rule { CodeOnly, CodeAndClan, WholeAnswer, Ranks, Lightning };
    struct CallShape {
        QString function;
        Rule rule;
        QString failText;  // empty: nothing printed when there is no answer
        QString errorText; // empty: an undecodable answer is reported nowhere
    };
    template <typename T>
    void run(const CallShape& shape, Json payload, std::function<T(const Json&)> decode, Done<T> done);
    template <typename T>
    static ClanOutcome<T> read(const CallShape& shape, const std::optional<Json>& answer,
                               const std::function<T(const Json&)>& decode, ClanTransport& transport);

    std::shared_ptr<ClanTransport> m_transport;
};

// The clan calls of a screen object, over the transport its engine holds (ClanCloud::of).
ClanCloudFunDao clanCalls(const QObject* screenObject);

} // namespace zorv::clans
