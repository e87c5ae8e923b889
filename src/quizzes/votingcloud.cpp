/*
 * Carries the voting quizzes' requests to the cloud functions and hands back decoded answers. A
 * request builds its JSON payload and goes through the private `call` template, which waits for
 * the third app's sign-in and then runs the named function on the transport. The votingdecode
 * functions turn the raw answer into the caller's type, with the catalogue bound in where squads
 * or groups are read. A completion may run after the request has returned, so what it needs
 * travels in the callbacks and not in the DAO.
 */
#include "quizzes/votingcloud.h"

#include "base/screenservices.h"
#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/gamekithelper.h"

namespace zorv::quizzes {

namespace {

// Keeps no player state of its own, just the badge function: identity and name are asked of
// GameKitHelper at each call.
class CloudVotingTransport final : public VotingTransport {
public:
    explicit CloudVotingTransport(std::function<std::int64_t()> badgeId)
        : m_badgeId(std::move(badgeId)) {}
    bool playerIdentified() override { return cloud::GameKitHelper::isLocalPlayerIdentified(); }
    // The second argument of the sign-in's answer is dropped, so a caller learns just whether the
    // gate opened.
    void signIn(std::function<void(bool)> done) override {
        cloud::AuthenticationManager::sharedInstance().signInThird(
            [done = std::move(done)](bool ok, const std::optional<QString>&) { done(ok); });
    }
    void call(const QString& name, const VotingJson& payload, Answer done) override {
        cloud::FirestoreThirdAppHelper::shared().cloudFunctionExecutor().call(name, payload, std::move(done));
    }
    QString playerName() override { return cloud::GameKitHelper::localPlayerDisplayName(); }
    // The function is run at each request, not once at construction. Calling an empty
    // std::function throws, hence the test before it.
    std::int64_t badgeId() override { return m_badgeId ? m_badgeId() : 0; }
    void presentAuthentication() override {
        cloud::PopupControllerMessage::postNotification(cloud::PopupControllerMessage::PresentAuthentication);
    }

private:
    std::function<std::int64_t()> m_badgeId;
};

} // namespace

std::shared_ptr<VotingTransport> VotingTransport::cloud(std::function<std::int64_t()> badgeId) {
    return std::make_shared<CloudVotingTransport>(std::move(badgeId));
}

const VotingCloud& VotingCloud::of(const QObject* screenObject) {
    return base::serviceOf<VotingCloud>(screenObject);
}

// Built on first use and shared afterwards. `{}` gives the transport an empty badge function, for
// which badgeId() answers 0.
const VotingCloud& VotingCloud::unwired() {
    static const VotingCloud cloud{VotingTransport::cloud({})};
    return cloud;
}

// The shared path of the eight requests. The lambdas capture the transport by value and not
// `this`, because the DAO may be a temporary that is gone before the answer arrives; the copied
// shared pointer keeps the transport alive until then.
template <typename T>
void VotingCloudFunDao::call(const QString& name, VotingJson payload,
                             std::function<std::optional<T>(const std::optional<VotingJson>&)> decode,
                             std::function<void(std::optional<T>)> done) {
    auto transport = m_transport;
    // The captures are const inside this closure, so the inner lambda takes copies of `decode` and
    // `done` instead of moving them on.
    transport->signIn([transport, name, payload = std::move(payload), decode = std::move(decode),
                       done = std::move(done)](bool ok) {
        // A closed gate ends the request here: the function is not called, and the caller gets the
        // same empty result as for an answer the decoder turns down.
        if (!ok) return done(std::nullopt);
        transport->call(name, payload,
                        [decode, done](const std::optional<VotingJson>& answer) { done(decode(answer)); });
    });
}

void VotingCloudFunDao::predictorGetAllVoting(
    std::int64_t version, std::function<void(std::optional<PredictorSquadsResult>)> done) {
    // A local copy, so that the decoder owns its catalogue; reaching for the member would tie it
    // to a DAO that may no longer exist.
    const VotingCatalogue catalogue = m_catalogue;
    call<PredictorSquadsResult>(
        QStringLiteral("predictorGetAllVoting"), {{"version", version}},
        [catalogue](const auto& a) { return votingdecode::squadsResult(a, catalogue); }, std::move(done));
}

// Name and badge are read while the payload is built, which is before the sign-in gate runs.
void VotingCloudFunDao::predictorAddVote(std::int64_t squadId, const std::vector<std::int64_t>& cardIds,
                                         const std::vector<std::int64_t>& playerIds,
                                         std::function<void(std::optional<std::int64_t>)> done) {
    call<std::int64_t>(QStringLiteral("predictorAddVote"),
                       {{"squadId", squadId},
                        {"cardIds", cardIds},
                        {"playerIds", playerIds},
                        {"name", m_transport->playerName().toStdString()},
                        {"badgeId", m_transport->badgeId()}},
                       votingdecode::res, std::move(done));
}

// The decoder is shared with whoWinGetLeaderboard, which passes true where this passes false; the
// flag has to match the quiz.
void VotingCloudFunDao::predictorGetLeaderboard(
    std::int64_t squadId, std::function<void(std::optional<PredictorLeaderboard>)> done) {
    call<PredictorLeaderboard>(
        QStringLiteral("predictorGetLeaderboard"), {{"squadId", squadId}},
        [](const auto& a) { return votingdecode::leaderboard(a, false); }, std::move(done));
}

// The request id is sent as given. This layer neither makes nor stores one, so keeping it for a
// retry is the caller's task.
void VotingCloudFunDao::predictorGetReward(std::int64_t squadId, const QString& requestId,
                                           std::function<void(std::optional<std::int64_t>)> done) {
    call<std::int64_t>(QStringLiteral("predictorGetReward"),
                       {{"squadId", squadId}, {"requestId", requestId.toStdString()}}, votingdecode::res,
                       std::move(done));
}

void VotingCloudFunDao::whoWinGetAllVoting(std::int64_t version,
                                           std::function<void(std::optional<WhoWinGroupsResult>)> done) {
    const VotingCatalogue catalogue = m_catalogue;
    call<WhoWinGroupsResult>(
        QStringLiteral("whoWinGetAllVoting"), {{"version", version}},
        [catalogue](const auto& a) { return votingdecode::groupsResult(a, catalogue); }, std::move(done));
}

// `scores` is flat, two numbers a match in match order: predictions of 2-1 and 0-3 go as 2, 1, 0,
// 3.
void VotingCloudFunDao::whoWinAddVote(std::int64_t groupId, const std::vector<std::int64_t>& scores,
                                      std::function<void(std::optional<std::int64_t>)> done) {
    call<std::int64_t>(QStringLiteral("whoWinAddVote"),
                       {{"groupId", groupId},
                        {"scores", scores},
                        {"name", m_transport->playerName().toStdString()},
                        {"badgeId", m_transport->badgeId()}},
                       votingdecode::res, std::move(done));
}

void VotingCloudFunDao::whoWinGetLeaderboard(std::int64_t groupId,
                                             std::function<void(std::optional<PredictorLeaderboard>)> done) {
    call<PredictorLeaderboard>(
        QStringLiteral("whoWinGetLeaderboard"), {{"groupId", groupId}},
        [](const auto& a) { return votingdecode::leaderboard(a, true); }, std::move(done));
}

void VotingCloudFunDao::whoWinGetReward(std::int64_t groupId, const QString& requestId,
                                        std::function<void(std::optional<std::int64_t>)> done) {
    call<std::int64_t>(QStringLiteral("whoWinGetReward"),
                       {{"groupId", groupId}, {"requestId", requestId.toStdString()}}, votingdecode::res,
                       std::move(done));
}

} // namespace zorv::quizzes
