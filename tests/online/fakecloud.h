#pragma once

#include "online/onlinecloud.h"

#include <QTimer>

#include <map>
#include <memory>
#include <vector>

namespace zorv::test {

// A scripted backend for one device: answers by function name, snapshots pushed by the test, and
// a record of what the engine called, removed and deleted. Every answer arrives later, as the
// real transports deliver them.
class FakeOnlineCloud : public online::OnlineCloud {
public:
    struct Call {
        QString name;
        cloud::Json payload;
    };

    std::optional<QString> uid = QStringLiteral("me");
    std::map<QString, std::optional<cloud::Json>> answers;
    std::vector<Call> calls;
    std::vector<QString> deleted;
    std::map<Token, std::pair<QString, Listener>> listeners;
    std::vector<Token> removed;

    void signIn(SignedIn done) override {
        QTimer::singleShot(0, [done, u = uid] { done(u); });
    }
    void call(const QString& name, const cloud::Json& payload, Answer done) override {
        calls.push_back({name, payload});
        const auto it = answers.find(name);
        const std::optional<cloud::Json> a = it != answers.end() ? it->second : cloud::Json{{"res", 0}};
        QTimer::singleShot(0, [done, a] { done(a); });
    }
    void deleteDocument(const QString& path) override { deleted.push_back(path); }
    Token listen(const QString& path, Listener listener) override {
        const Token t = m_next++;
        listeners[t] = {path, listener};
        // A first snapshot still queued when the test's fake is gone goes nowhere.
        QTimer::singleShot(0, [this, alive = std::weak_ptr<bool>(m_alive), t, path] {
            if (alive.lock() && listeners.count(t))
                listeners[t].second(cloud::DocumentSnapshot{path, std::nullopt, true, {}, {}});
        });
        return t;
    }
    void removeListener(Token token) override {
        listeners.erase(token);
        removed.push_back(token);
    }

    // The path of the only listener whose path starts with `prefix`, or empty.
    QString listening(const QString& prefix) const {
        for (const auto& [t, l] : listeners)
            if (l.first.startsWith(prefix)) return l.first;
        return {};
    }
    void push(const QString& path, std::optional<cloud::Json> data, const QString& error = {}) {
        std::vector<Listener> targets;
        for (const auto& [t, l] : listeners)
            if (l.first == path) targets.push_back(l.second);
        for (const auto& l : targets)
            l(cloud::DocumentSnapshot{path, data, false, {}, error});
    }
    const Call* lastCall(const QString& name) const {
        for (auto it = calls.rbegin(); it != calls.rend(); ++it)
            if (it->name == name) return &*it;
        return nullptr;
    }

private:
    Token m_next = 1;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::test
