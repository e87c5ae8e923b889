/*
 * Sends clan and clan chat requests to the cloud functions and turns each JSON answer into a typed
 * outcome. A request builds a payload and a call shape and passes both to run, which signs in,
 * calls the function, holds some answers back for a while and then lets read judge and decode
 * them. An outcome is a failure, a nonzero code from the backend, or code 0 with a record where
 * the function has one. Sign-in, calls, timers and logs go through one shared ClanTransport, which
 * the callbacks keep alive, so a short-lived dao is enough to start a request.
 */
#include "clans/clancloudfundao.h"
#include "clans/graphemes.h"

#include "backend/payloadreader.h"
#include "base/screenservices.h"
#include "clans/clanmodel.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"
#include "cloud/realcontent.h"
#include "cloud/versioncheck.h"

#include <QLoggingCategory>
#include <QTextBoundaryFinder>
#include <QTimer>

namespace zorv::clans {

namespace {

// The warning threshold hides the info lines by default, while the warnings of recordNonFatal
// still show.
Q_LOGGING_CATEGORY(lcClanCloud, "zorv.clans.cloud", QtWarningMsg)

class CloudClanTransport final : public ClanTransport {
public:
    // Passes on only whether sign-in worked; the text that comes with the result is dropped.
    void signIn(std::function<void(bool)> done) override {
        cloud::AuthenticationManager::sharedInstance().signInSimulation(
            [done = std::move(done)](bool ok, const std::optional<QString>&) { done(ok); });
    }
    void call(const QString& name, const Json& payload, Answer done) override {
        cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(name, payload,
                                                                                         std::move(done));
    }
    void after(int milliseconds, std::function<void()> task) override {
        // The task runs from the event loop of the calling thread, so that thread needs a running
        // loop.
        QTimer::singleShot(milliseconds, Qt::PreciseTimer, std::move(task));
    }
    bool versionCheckPassed() override { return cloud::realContentEnabled(); }
    QString appShortVersion() override { return cloud::VersionCheck::appShortVersion(); }
    void log(const QString& line) override { qCInfo(lcClanCloud).noquote() << line; }
    void recordNonFatal(const QString& text) override {
        qCWarning(lcClanCloud).noquote() << "non-fatal:" << text;
    }
    bool playerIdentified() override { return cloud::GameKitHelper::isLocalPlayerIdentified(); }
    QString playerName() override { return cloud::GameKitHelper::localPlayerDisplayName(); }
    void presentAuthentication() override {
        cloud::PopupControllerMessage::postNotification(cloud::PopupControllerMessage::PresentAuthentication);
    }
    // The watch lasts until the returned function is called. The user id is read once, at the
    // start, and used for every later snapshot, so a watch begun before a change of user goes on
    // building its answers for the earlier id.
    std::function<void()> watchClan(const QString& clanId, ClanWatch changed) override {
        auto& helper = cloud::FirestoreSecondSimulationAppHelper::shared();
        auto* app = cloud::BackendApp::app(cloud::FirestoreSecondSimulationAppHelper::appName);
        // With no app or no signed-in user the id is empty and the watch still starts.
        const auto user = app ? app->auth().currentUser() : std::nullopt;
        const std::string uid = user ? user->uid.toStdString() : std::string();
        // std::function needs a copyable target; through the shared pointer all copies of the
        // returned function remove the same listener.
        auto registration =
            std::make_shared<cloud::ListenerRegistration>(helper.firestore().addSnapshotListener(
                QStringLiteral("Clans/") + clanId,
                [changed = std::move(changed), uid](const cloud::DocumentSnapshot& s) {
                    // An error is logged and not passed on, because calling changed with nothing
                    // would look the same as a clan document that has no data.
                    if (!s.error.isEmpty()) {
                        qCInfo(lcClanCloud).noquote() << "clan watch refused:" << s.error;
                        return;
                    }
                    changed(s.data ? std::optional<Json>(clanAnswerFromRecord(*s.data, uid)) : std::nullopt);
                }));
        return [registration] { registration->remove(); };
    }
};

// Holds the fields createClan and changeClanInfo have in common; changeClanInfo adds the clan id
// afterwards. All fields go out each time, not just those that changed.
Json lookPayload(const ClanCloudFunDao::Look& look) {
    // The words go as decimal texts: a word with its top bit set is a negative number.
    return Json{{"badge1", std::to_string(look.badge1)},
                {"badge2", std::to_string(look.badge2)},
                {"badge3", std::to_string(look.badge3)},
                {"kit1", std::to_string(look.kit1)},
                {"kit2", std::to_string(look.kit2)},
                {"name1", look.name1},
                {"name2", look.name2},
                {"lgn", look.lgn.toStdString()},
                {"open", look.open}};
}

// Reads the answer's code. A fault in the field is logged here rather than thrown, so read has
// only an optional number to deal with.
std::optional<std::int64_t> resOf(const Json& answer, ClanTransport& transport) {
    backend::PayloadReader in(answer);
    const auto res = in.maybeInteger("res");
    if (!in.ok()) transport.log(QStringLiteral("clan answer refused: ") + QString::fromStdString(in.fault()));
    return res;
}

// A record can decode well and still break the clan model's rules. Throwing here sends both cases
// through the same catch in read, so a clan with a known problem never reaches the caller as a
// success.
ClanData checkedClan(const Json& j) {
    auto data = decodeClanData(j);
    if (const auto problem = Clan::problemOf(data)) throw RecordError(*problem);
    return data;
}

// Fills the decode parameter of run for code-only functions. It is not reached, since read returns
// before decoding under Rule::CodeOnly.
NoRecord noRecord(const Json&) {
    return {};
}

} // namespace

std::shared_ptr<ClanTransport> ClanTransport::cloud() {
    return std::make_shared<CloudClanTransport>();
}

const ClanCloud& ClanCloud::of(const QObject* screenObject) {
    return base::serviceOf<ClanCloud>(screenObject);
}

// The static is built on first use and then shared by all callers for the rest of the program.
const ClanCloud& ClanCloud::unwired() {
    static const ClanCloud cloud{ClanTransport::cloud()};
    return cloud;
}

ClanCloudFunDao clanCalls(const QObject* screenObject) {
    return ClanCloudFunDao(ClanCloud::of(screenObject).transport);
}

// Gives the milliseconds an answer is held before it is read. The match is on the function name
// sent to the backend, not on the method name: getDailyClansTop100 gets its 500 through
// "champGetDailyClansTop100". A name changed in a request must change here too, or its delay drops
// to 0.
int ClanCloudFunDao::readingDelayMs(const QString& function) {
    if (function == QLatin1String("getRandomOpenClans") || function == QLatin1String("getReactionsToMsg"))
        return 1000;
    if (function == QLatin1String("getClanLeaderboardPage")) return 750;
    if (function == QLatin1String("champGetDailyClansTop100")) return 500;
    return 0;
}

// Judges in a fixed order: the shape of the answer, then the code, then the record. For
// Rule::CodeAndClan, {"res":3} gives code 3 with failed false and no record,
// {"res":0,"clan":{...}} decodes the inner clan, and {} is a failure. Callers therefore have to
// look at failed and code before they use the record.
template <typename T>
ClanOutcome<T> ClanCloudFunDao::read(const CallShape& shape, const std::optional<Json>& answer,
                                     const std::function<T(const Json&)>& decode, ClanTransport& transport) {
    ClanOutcome<T> failed;
    if (!answer || !answer->is_object()) {
        // An empty text means the request fails without a log line, as for clearClanMsg and
        // reportClanMsg.
        if (!shape.failText.isEmpty()) transport.log(shape.failText);
        return failed;
    }
    const auto res = resOf(*answer, transport);
    // A top list of {"ranks":[...]} skips this block and is decoded at once; if it does carry a
    // code, a nonzero one is returned like that of any other function.
    if (shape.rule != Rule::Ranks || res) {
        // Every function but the day's top list answers a code; without one there is nothing to go by.
        if (!res) return failed;
        if (*res != 0) return {*res, false, std::nullopt};
        // Success without a record: code 0 is all these functions tell.
        if (shape.rule == Rule::CodeOnly) return {0, false, std::nullopt};
    }
    try {
        // Under Rule::WholeAnswer this stays on the top-level object, so the decoder sees the
        // record's fields beside "res". The other rules move it to one inner value, without a
        // copy.
        const Json* source = &*answer;
        if (shape.rule == Rule::CodeAndClan || shape.rule == Rule::Ranks || shape.rule == Rule::Lightning) {
            const char* key = shape.rule == Rule::CodeAndClan ? "clan"
                              : shape.rule == Rule::Ranks     ? "ranks"
                                                              : "packs";
            const auto it = answer->find(key);
            // Thrown, not returned, so that a missing key is logged and recorded just as a
            // decoding error is.
            if (it == answer->end()) throw RecordError(std::string("\"") + key + "\" is missing");
            source = &*it;
        }
        return {0, false, decode(*source)};
    } catch (const std::exception& e) {
        // Without an error text a bad record still fails, but leaves no trace in the log.
        if (!shape.errorText.isEmpty()) {
            transport.log(QString::fromUtf8(e.what()));
            transport.recordNonFatal(shape.errorText + QString::fromStdString(answer->dump()));
        }
        return failed;
    }
}

// The lambdas capture the transport and the call's own data, never this, so the dao may be
// destroyed while a call is under way. Each path ends in one call of done, provided the transport
// calls back once.
template <typename T>
void ClanCloudFunDao::run(const CallShape& shape, Json payload, std::function<T(const Json&)> decode,
                          Done<T> done) {
    auto transport = m_transport;
    transport->signIn([transport, shape, payload = std::move(payload), decode = std::move(decode),
                       done = std::move(done)](bool ok) {
        // No function is called without a sign-in; the caller gets a default outcome, the same one
        // read uses for failures.
        if (!ok) return done(ClanOutcome<T>{});
        transport->call(shape.function, payload,
                        [transport, shape, decode, done](const std::optional<Json>& answer) {
                            // The delay comes before the answer is judged, so failures and nonzero
                            // codes are held back as long as good answers. A failed sign-in is
                            // reported without it.
                            const int delay = readingDelayMs(shape.function);
                            if (delay == 0) return done(read(shape, answer, decode, *transport));
                            // The answer is captured by value because the reference is only good
                            // during the callback, and the task runs later.
                            transport->after(delay, [transport, shape, decode, done, answer] {
                                done(read(shape, answer, decode, *transport));
                            });
                        });
    });
}

namespace {
QString fail(const char* name) {
    return QString::fromLatin1(name) + QStringLiteral(" unsuccessful");
}
// The two spaces at the end set the name apart from the JSON that read appends.
QString error(const char* name) {
    return QString::fromLatin1(name) + QStringLiteral(" error  ");
}
} // namespace

void ClanCloudFunDao::createClan(const Look& look, Done<ClanData> done) {
    run<ClanData>({"createClan", Rule::CodeAndClan, fail("createClan"), error("createClan")},
                  lookPayload(look), checkedClan, std::move(done));
}

void ClanCloudFunDao::changeClanInfo(const QString& clanId, const Look& look, Done<ClanData> done) {
    Json payload = lookPayload(look);
    payload["clanId"] = clanId.toStdString();
    run<ClanData>({"changeClanInfo", Rule::CodeAndClan, fail("changeClanInfo"), error("changeClanInfo")},
                  std::move(payload), checkedClan, std::move(done));
}

void ClanCloudFunDao::getMyClan(Done<ClanData> done) {
    const Json payload{{"version", cloud::VersionCheck::appVersionNumber(m_transport->appShortVersion())}};
    run<ClanData>({"getMyClan", Rule::CodeAndClan, fail("getMyClan"), error("getMyClan")}, payload,
                  checkedClan, std::move(done));
}

void ClanCloudFunDao::getClanOnListByClanId(const QString& clanId, Done<ClanOnListData> done) {
    run<ClanOnListData>({"getClanOnListByClanId", Rule::WholeAnswer, fail("getClanOnListByClanId"),
                         error("getClanOnListByClanId")},
                        Json{{"clanId", clanId.toStdString()}}, decodeClanOnList, std::move(done));
}

// The payload is an explicit empty object; a default-made Json would be null.
void ClanCloudFunDao::getRandomOpenClans(Done<ClanListData> done) {
    run<ClanListData>(
        {"getRandomOpenClans", Rule::WholeAnswer, fail("getRandomOpenClans"), error("getRandomOpenClans")},
        Json::object(), decodeClanList, std::move(done));
}

// Success brings only the code, so a caller that wants the joined clan's record has to ask for it,
// for example with getMyClan.
void ClanCloudFunDao::joinClan(const QString& clanId, const QString& lgn, Done<NoRecord> done) {
    run<NoRecord>({"joinClan", Rule::CodeOnly, fail("joinClan"), {}},
                  Json{{"clanId", clanId.toStdString()}, {"lgn", lgn.toStdString()}}, noRecord,
                  std::move(done));
}

// The id travels as "clientClanId" here, not as "clanId" like in the other requests.
void ClanCloudFunDao::leaveClan(const QString& clientClanId, Done<NoRecord> done) {
    run<NoRecord>({"leaveClan", Rule::CodeOnly, fail("leaveClan"), {}},
                  Json{{"clientClanId", clientClanId.toStdString()}}, noRecord, std::move(done));
}

void ClanCloudFunDao::donatePointsToClan(const QString& clanId, std::int64_t pointsToAdd,
                                         Done<ClanData> done) {
    run<ClanData>(
        {"donatePointsToClan", Rule::CodeAndClan, fail("donatePointsToClan"), error("donatePointsToClan")},
        Json{{"clanId", clanId.toStdString()}, {"pointsToAdd", pointsToAdd}}, checkedClan, std::move(done));
}

void ClanCloudFunDao::upgradeClan(const QString& clanId, std::int64_t upgradeNum,
                                  std::int64_t currentUpgradeLvlOnClient, Done<ClanData> done) {
    run<ClanData>({"upgradeClan", Rule::CodeAndClan, fail("upgradeClan"), error("upgradeClan")},
                  Json{{"clanId", clanId.toStdString()},
                       {"upgradeNum", upgradeNum},
                       {"currentUpgradeLvlOnClient", currentUpgradeLvlOnClient}},
                  checkedClan, std::move(done));
}

void ClanCloudFunDao::changeClanRole(const QString& clanId, const QString& memberId, std::int64_t role,
                                     Done<ClanData> done) {
    run<ClanData>(
        {"changeClanRole", Rule::CodeAndClan, fail("changeClanRole"), error("changeClanRole")},
        Json{{"clanId", clanId.toStdString()}, {"memberId", memberId.toStdString()}, {"role", role}},
        checkedClan, std::move(done));
}

void ClanCloudFunDao::kickClanMember(const QString& clanId, const QString& memberId, Done<ClanData> done) {
    run<ClanData>({"kickClanMember", Rule::CodeAndClan, fail("kickClanMember"), error("kickClanMember")},
                  Json{{"clanId", clanId.toStdString()}, {"memberId", memberId.toStdString()}}, checkedClan,
                  std::move(done));
}

// Passes the page number beside the outcome. The version check is made when the answer arrives,
// not when the request is sent, and its empty list replaces whatever came back, failures included.
void ClanCloudFunDao::getClanLeaderboardPage(
    std::optional<std::int64_t> pageNum,
    std::function<void(const ClanOutcome<ClanListData>&, std::optional<std::int64_t>)> done) {
    m_transport->log(pageNum ? QString::number(*pageNum) : QStringLiteral("nil"));
    Json payload = Json::object();
    // With no page the key is left out, so asking for page 0 and asking for no particular page are
    // different requests.
    if (pageNum) payload["pageNum"] = *pageNum;
    auto transport = m_transport;
    run<ClanListData>({"getClanLeaderboardPage", Rule::WholeAnswer, fail("getClanLeaderboardPage"),
                       error("getClanLeaderboardPage")},
                      std::move(payload), decodeClanList,
                      [transport, done = std::move(done)](const auto& outcome) {
                          if (!transport->versionCheckPassed()) {
                              // Before the start-up check has passed there is no season to show.
                              ClanListData empty{std::vector<ClanOnListData>{}, 0, 1, 432000};
                              return done(ClanOutcome<ClanListData>{0, false, empty}, std::int64_t{0});
                          }
                          // The page is taken only from a decoded success. An outcome with code 3,
                          // for instance, is passed on with no page, so it can't be mistaken for a
                          // page that was loaded.
                          std::optional<std::int64_t> page;
                          if (!outcome.failed && outcome.code == 0 && outcome.record)
                              page = outcome.record->pageNum;
                          done(outcome, page);
                      });
}

void ClanCloudFunDao::getDailyClansTop100(Done<ClansTop100Response> done) {
    run<ClansTop100Response>({"champGetDailyClansTop100", Rule::Ranks, fail("champGetDailyClansTop100"),
                              error("champGetDailyClansTop100")},
                             Json::object(), decodeClansTop100, std::move(done));
}

// Unlike the top list this one needs a code: an answer with "packs" but no "res" is a failure. The
// decoder gets the value of "packs", not the whole answer.
void ClanCloudFunDao::checkClanLightingRound(const QString& clanId, Done<LightningClanResult> done) {
    m_transport->log(QStringLiteral("checkClanLightingRound execute"));
    run<LightningClanResult>({"checkClanLightingRound", Rule::Lightning, fail("checkClanLightingRound"),
                              error("checkClanLightingRound")},
                             Json{{"clanId", clanId.toStdString()}}, decodeLightningClanResult,
                             std::move(done));
}

void ClanCloudFunDao::sendMsgToClan(const QString& clanId, const QString& msg, Done<NoRecord> done) {
    // Cuts by user-perceived characters, so a joined emoji at the limit is kept or dropped whole.
    // A longer message is shortened without telling the caller. Only the count is limited here;
    // the limit in bytes, kMaxChatBytes, belongs to the server.
    const QString cut = firstGraphemes(msg, kMaxMessageGraphemes);
    // The log text starts with "callSendMsgToClan", not with the function name as the texts from
    // fail do, which matters when searching logs.
    run<NoRecord>({"sendMsgToClan", Rule::CodeOnly, QStringLiteral("callSendMsgToClan unsuccessful"), {}},
                  Json{{"clanId", clanId.toStdString()}, {"msg", cut.toStdString()}}, noRecord,
                  std::move(done));
}

// No reaction and an empty one differ: with nullopt the request goes out without the "reaction"
// key, while an empty string has no character to count and is refused here.
void ClanCloudFunDao::setReactionToClanMsg(const QString& clanId, const QString& msgId,
                                           const std::optional<QString>& reaction, Done<NoRecord> done) {
    Json payload{{"clanId", clanId.toStdString()}, {"msgId", msgId.toStdString()}};
    if (reaction) {
        // A single emoji with a skin tone counts as one and passes; two emoji in a row count as
        // two and do not.
        if (graphemeCount(*reaction) != 1) {
            // Refused before anything is sent (the gate still runs first, as for every call).
            m_transport->signIn([done = std::move(done)](bool) { done(ClanOutcome<NoRecord>{}); });
            return;
        }
        payload["reaction"] = reaction->toStdString();
    }
    run<NoRecord>({"setRectionToClanMsg", Rule::CodeOnly, {}, {}}, std::move(payload), noRecord,
                  std::move(done));
}

void ClanCloudFunDao::getReactionsToMsg(const QString& clanId, const QString& msgId,
                                        Done<ReactionsListData> done) {
    // A missing answer is logged, but a list that can't be decoded fails silently because the
    // error text is empty.
    run<ReactionsListData>({"getReactionsToMsg", Rule::WholeAnswer, fail("getReactionsToMsg"), {}},
                           Json{{"clanId", clanId.toStdString()}, {"msgId", msgId.toStdString()}},
                           decodeReactionsList, std::move(done));
}

// A refusal arrives as a code with failed false: the server uses 4 when a plain member deletes
// another member's message and 3 when the message is not there.
void ClanCloudFunDao::clearClanMsg(const QString& clanId, const QString& msgId, Done<NoRecord> done) {
    run<NoRecord>({"clearClanMsg", Rule::CodeOnly, {}, {}},
                  Json{{"clanId", clanId.toStdString()}, {"msgId", msgId.toStdString()}}, noRecord,
                  std::move(done));
}

// Both texts are empty, so a missing answer shows only in the outcome given to done.
void ClanCloudFunDao::reportClanMsg(const QString& clanId, const QString& msgId, Done<NoRecord> done) {
    run<NoRecord>({"reportClanMsg", Rule::CodeOnly, {}, {}},
                  Json{{"clanId", clanId.toStdString()}, {"msgId", msgId.toStdString()}}, noRecord,
                  std::move(done));
}

} // namespace zorv::clans
