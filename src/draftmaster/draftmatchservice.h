/*
 * Declares the session object of one ranked search, the callbacks through which it speaks to the
 * screen, and the handles with which it lets go of backend resources. Its owner fills it step by
 * step: response document and callback, response listener, side and match id, match listener, then
 * the opponent and drawer that startMatch() needs. Empty optionals mark steps that have not
 * happened yet. Destroying the session removes both listeners and deletes the response document,
 * unless that was done before.
 */
#pragma once

#include "draftmaster/draftmastermatch.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::draftmaster {

// How a ranked search reports to its screen.
class StartGameCallBack {
public:
    virtual ~StartGameCallBack() = default;
    virtual void onStartMatch(const DraftMasterPlayer& opponent, const QString& formation,
                              const draft::OneDraftDrawer& drawer) = 0;
    virtual void onShouldUpgradeApp() = 0;
    virtual void onFailedToStartMatch(const QString& message) = 0;
    virtual void onProgress(const QString& message) = 0;
};

// The play screen's callbacks, as four closures.
class StartGameCallBackImpl : public StartGameCallBack {
public:
    std::function<void(const QString&)> onProgressFunc;
    std::function<void(const QString&)> onFailedToStartMatchFunc;
    std::function<void()> onShouldUpgradeAppFunc;
    std::function<void(const DraftMasterPlayer&, const QString&, const draft::OneDraftDrawer&)>
        onStartMatchFunc;

    void onStartMatch(const DraftMasterPlayer& opponent, const QString& formation,
                      const draft::OneDraftDrawer& drawer) override {
        // An unset closure is skipped, because calling an empty std::function throws
        // std::bad_function_call. The same goes for the three overrides below.
        if (onStartMatchFunc) onStartMatchFunc(opponent, formation, drawer);
    }
    void onShouldUpgradeApp() override {
        if (onShouldUpgradeAppFunc) onShouldUpgradeAppFunc();
    }
    void onFailedToStartMatch(const QString& message) override {
        if (onFailedToStartMatchFunc) onFailedToStartMatchFunc(message);
    }
    void onProgress(const QString& message) override {
        if (onProgressFunc) onProgressFunc(message);
    }
};

// A registered document listener; removing it twice is harmless.
class ListenerHandle {
public:
    // An empty handle is valid: remove() does nothing and active() is false. No destructor calls
    // remove(), so the owner has to.
    ListenerHandle() = default;
    explicit ListenerHandle(std::function<void()> remove)
        : m_remove(std::move(remove)) {}
    void remove() {
        // The closure is moved out and the member cleared before it runs, so active() is already
        // false inside r() and a nested remove() does nothing.
        if (auto r = std::move(m_remove)) {
            m_remove = nullptr;
            r();
        }
    }
    bool active() const { return static_cast<bool>(m_remove); }

private:
    std::function<void()> m_remove;
};

// This device's response document: its id and how to delete it.
struct ResponseRef {
    QString id;
    std::function<void()> deleteDocument;
};

// One ranked search, from entering the queue to the result. The result reaches the result handler
// exactly once, whichever of the two comes first; the start reaches the screen once.
class DraftMatchService {
public:
    using OpponentSquadCallBack = std::function<void(const FinishMatchInfo&)>;

    DraftMatchService() = default;
    // A copy would hold the same removal and deletion closures, and its destructor would run them
    // a second time.
    DraftMatchService(const DraftMatchService&) = delete;
    DraftMatchService& operator=(const DraftMatchService&) = delete;
    // A session that goes away stops listening: nothing it registered outlives it.
    ~DraftMatchService() { stopListeners(); }

    void stopListeners();
    void startMatch();
    void setOpponentSquadCallBack(OpponentSquadCallBack callBack);
    void setFinishMatchInfo(const FinishMatchInfo& info);
    void setResponse(ResponseRef ref, std::shared_ptr<StartGameCallBack> callback);
    void setOpponent(const std::optional<DraftMasterPlayer>& opponent, const QString& formation,
                     std::int64_t seed);
    // With a response document set, isWaitingForResponse() is true from here until this listener
    // is removed.
    void setResponseRegistration(ListenerHandle registration) {
        m_responseRegistration = std::move(registration);
    }
    void stopResponseListener();
    // Stops both listeners and leaves the response document where it is.
    void dropListeners() {
        // m_responseRef stays set, so a later stopListeners(), at the latest the one in the
        // destructor, still deletes the document.
        m_responseRegistration.remove();
        m_matchListenerRegistration.remove();
    }
    void setMatch(std::int64_t side, const QString& matchId) {
        // Callers test whether the optional is filled, not its value, so side 0 counts as assigned
        // just like side 1.
        m_matchNum = side;
        m_matchId = matchId;
    }
    const std::optional<QString>& getMatchId() const { return m_matchId; }
    void setMatchListenerRegistration(ListenerHandle registration) {
        m_matchListenerRegistration = std::move(registration);
    }
    void removeMatchListener() { m_matchListenerRegistration.remove(); }
    const std::optional<std::int64_t>& getMatchNum() const { return m_matchNum; }
    bool hasFinishMatchInfo() const { return m_finishMatchInfo.has_value(); }
    void reportProgress(const QString& message);
    const std::optional<ResponseRef>& getResponseRef() const { return m_responseRef; }
    bool isWaitingForResponse() const { return m_responseRef && m_responseRegistration.active(); }
    void setOneDraftDrawer(const draft::OneDraftDrawer& drawer) { m_oneDraftDrawer = drawer; }

    // Reports a failure once per session; false when one was reported before.
    bool markErrorShown() {
        // Failure texts and the upgrade notice share this flag, so a session shows at most one of
        // them.
        if (m_errorShown) return false;
        m_errorShown = true;
        return true;
    }
    bool errorShown() const { return m_errorShown; }
    bool matchStarted() const { return m_matchStarted; }
    bool listening() const { return m_responseRegistration.active() || m_matchListenerRegistration.active(); }
    const std::optional<DraftMasterPlayer>& opponentPlayer() const { return m_opponentPlayer; }
    const std::optional<QString>& formation() const { return m_formation; }
    const std::optional<std::int64_t>& seed() const { return m_seed; }
    // Non-owning, and null until setResponse() has given a callback; the session's shared_ptr
    // keeps the object alive.
    StartGameCallBack* startGameCallback() const { return m_startGameCallback.get(); }

private:
    std::optional<std::int64_t> m_matchNum;
    std::optional<QString> m_matchId;
    std::optional<std::int64_t> m_seed;
    std::optional<QString> m_formation;
    std::optional<DraftMasterPlayer> m_opponentPlayer;
    std::optional<FinishMatchInfo> m_finishMatchInfo;
    std::optional<ResponseRef> m_responseRef;
    ListenerHandle m_responseRegistration;
    ListenerHandle m_matchListenerRegistration;
    // Set once the result is handed over. Both setters check it, so a second result or a new
    // handler causes no second call.
    bool m_lastMessageSent = false;
    bool m_matchStarted = false;
    bool m_errorShown = false;
    std::optional<draft::OneDraftDrawer> m_oneDraftDrawer;
    std::shared_ptr<StartGameCallBack> m_startGameCallback;
    OpponentSquadCallBack m_opponentSquadCallBack;
};

} // namespace zorv::draftmaster
