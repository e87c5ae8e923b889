#pragma once

#include "market/marketcloud.h"

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace zorv::test {

// A market transport whose answers the test queues (or computes by function name); the identity
// and the sign-in can be made to fail, and pauses run at once.
class FakeMarketTransport : public market::MarketTransport {
public:
    using json = nlohmann::json;
    bool playerIdentified() override { return identified; }
    QString playerName() override { return QStringLiteral("Ann"); }
    void presentAuthentication() override { ++authenticationRequests; }
    void signIn(SignedIn done) override { done(signInWorks); }
    void call(const QString& name, const json& payload, Answer done) override {
        calls.push_back({name, payload});
        std::optional<json> answer;
        if (answerFor) {
            answer = answerFor(name, payload);
        } else if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        done(answer);
    }
    void later(int milliseconds, std::function<void()> work) override {
        delays.push_back(milliseconds);
        work();
    }
    QString newRequestId() override { return QStringLiteral("req-%1").arg(++requests); }

    bool identified = true;
    bool signInWorks = true;
    int authenticationRequests = 0;
    int requests = 0;
    std::deque<std::optional<json>> answers;
    std::function<std::optional<json>(const QString& name, const json& payload)> answerFor;
    std::vector<std::pair<QString, json>> calls;
    std::vector<int> delays;
};

} // namespace zorv::test
