#pragma once

#include "quizzes/voting.h"

#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace zorv::quizzes {

// What the voting quizzes need of the cloud: the Game Center player, the third app's sign-in gate
// and its functions. The game's goes to the backend; tests answer in place.
class VotingTransport {
public:
    using Answer = std::function<void(const std::optional<VotingJson>&)>;
    virtual ~VotingTransport() = default;
    virtual bool playerIdentified() = 0;
    virtual void signIn(std::function<void(bool)> done) = 0;
    virtual void call(const QString& name, const VotingJson& payload, Answer done) = 0;
    virtual QString playerName() = 0;
    virtual std::int64_t badgeId() = 0;
    // Asks the game for its Game Center sign-in screen.
    virtual void presentAuthentication() = 0;

    // The cloud's, sending `badgeId` as the player's club badge (0 when empty).
    static std::shared_ptr<VotingTransport> cloud(std::function<std::int64_t()> badgeId);
};

// The transport the voting screens call: the quizzes' unit puts the cloud's with the game's badge
// among the screens' services (base::ScreenServices), a test its own; a screen without one calls
// the cloud's without a badge.
struct VotingCloud {
    std::shared_ptr<VotingTransport> transport;

    static const VotingCloud& of(const QObject* screenObject);
    static const VotingCloud& unwired();
};

// The four calls of each quiz: the gate first, then the function; the completion runs once with
// the decoded answer, or nothing when the gate, the call or the answer failed.
class VotingCloudFunDao {
public:
    explicit VotingCloudFunDao(std::shared_ptr<VotingTransport> transport, VotingCatalogue catalogue = {})
        : m_transport(std::move(transport))
        , m_catalogue(std::move(catalogue)) {}

    void predictorGetAllVoting(std::int64_t version,
                               std::function<void(std::optional<PredictorSquadsResult>)> done);
    void predictorAddVote(std::int64_t squadId, const std::vector<std::int64_t>& cardIds,
                          const std::vector<std::int64_t>& playerIds,
                          std::function<void(std::optional<std::int64_t>)> done);
    void predictorGetLeaderboard(std::int64_t squadId,
                                 std::function<void(std::optional<PredictorLeaderboard>)> done);
    // `requestId` names the claim: a retry after a lost answer sends the same one (see voting::).
    void predictorGetReward(std::int64_t squadId, const QString& requestId,
                            std::function<void(std::optional<std::int64_t>)> done);

    void whoWinGetAllVoting(std::int64_t version,
                            std::function<void(std::optional<WhoWinGroupsResult>)> done);
    void whoWinAddVote(std::int64_t groupId, const std::vector<std::int64_t>& scores,
                       std::function<void(std::optional<std::int64_t>)> done);
    void whoWinGetLeaderboard(std::int64_t groupId,
                              std::function<void(std::optional<PredictorLeaderboard>)> done);
    void whoWinGetReward(std::int64_t groupId, const QString& requestId,
                         std::function<void(std::optional<std::int64_t>)> done);

private:
    template <typename T>
    void call(const QString& name, VotingJson payload,
              std::function<std::optional<T>(const std::optional<VotingJson>&)> decode,
              std::function<void(std::optional<T>)> done);

    std::shared_ptr<VotingTransport> m_transport;
    VotingCatalogue m_catalogue;
};

} // namespace zorv::quizzes
