/*
 * Sends the career's requests to the simulation backend, signing in before each one. All three
 * public methods go through call(), which runs the named function and passes its answer to the
 * caller's closure. An empty optional stands for a failed sign-in or a call without an answer;
 * judging the content of an answer is left to the caller.
 */
#include "proplayer/careercloud.h"

#include "cloud/authenticationmanager.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudfunctionexecutor.h"

#include <QDebug>
#include <QTimer>

namespace zorv::proplayer {

// `failure` is captured as a bare pointer and read when the answer comes, so it must be a string
// literal or live as long.
void SimulationCareerCloud::call(const QString& name, const backend::Json& payload, const char* failure,
                                 std::function<void(std::optional<backend::Json>)> done, int delayMs) {
    cloud::AuthenticationManager::sharedInstance().signInSimulation(
        [name, payload, failure, done = std::move(done), delayMs](bool success,
                                                                  const std::optional<QString>&) {
            // A failed sign-in is reported at once, without the delay or the log line.
            if (!success) return done(std::nullopt);
            cloud::FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor().call(
                name, payload, [failure, done, delayMs](const std::optional<backend::Json>& answer) {
                    if (!answer) qDebug() << failure;
                    // Without a delay, `done` runs inside the backend's callback; with one, it
                    // runs later from the event loop, also when the answer is empty.
                    if (delayMs <= 0) return done(answer);
                    QTimer::singleShot(delayMs, [done, answer] { done(answer); });
                });
        });
}

void SimulationCareerCloud::canRefreshTasks(std::function<void(std::optional<backend::Json>)> done) {
    call(QStringLiteral("canRefreshTasks"), backend::Json::object(), "canRefreshTasks unsuccessful",
         std::move(done));
}

void SimulationCareerCloud::claimTask(const backend::Json& payload,
                                      std::function<void(std::optional<backend::Json>)> done) {
    call(QStringLiteral("claimTaskNew"), payload, "claimTask unsuccessful", std::move(done), 1000);
}

void SimulationCareerCloud::buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                                                  std::function<void(std::optional<backend::Json>)> done) {
    call(QStringLiteral("buyProPlayerSkillNode"),
         backend::Json{{"branchNum", branchNum}, {"nodeNum", nodeNum}}, "buyProPlayerSkillNode unsuccessful",
         std::move(done));
}

} // namespace zorv::proplayer
