#pragma once

#include "proplayer/careerflow.h"

namespace zorv::proplayer {

// The career's calls to the simulation backend app, each behind its sign-in gate. A claim's
// answer is handed on a second after it arrives, so the card's finish is seen before the toast.
class SimulationCareerCloud final : public CareerCloud {
public:
    void canRefreshTasks(std::function<void(std::optional<backend::Json>)> done) override;
    void claimTask(const backend::Json& payload,
                   std::function<void(std::optional<backend::Json>)> done) override;
    void buyProPlayerSkillNode(std::int64_t branchNum, std::int64_t nodeNum,
                               std::function<void(std::optional<backend::Json>)> done) override;

private:
    void call(const QString& name, const backend::Json& payload, const char* failure,
              std::function<void(std::optional<backend::Json>)> done, int delayMs = 0);
};

} // namespace zorv::proplayer
