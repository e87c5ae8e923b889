#pragma once

#include "draftmaster/draftmasteroffer.h"
#include "draftmaster/draftmatchservice.h"
#include "draftmaster/statservicedraftmaster.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>

namespace zorv::squad {
class SquadBuilder;
}

namespace zorv::draftmaster {

// How the mode reaches its backend app: the sign-in gate, the ranked REST API and the two
// documents the server writes. The game's goes through the cloud client; tests give each
// simulated device its own.
class RankedLink {
public:
    using SignedIn = std::function<void(const std::optional<QString>& uid)>;
    // The HTTP status (0 when nothing came back) and the body.
    using Answer = std::function<void(int status, const QByteArray& body)>;
    // The document's data, nothing while it does not exist; or an error text.
    using Snapshot = std::function<void(const std::optional<nlohmann::json>& data, const QString& error)>;

    virtual ~RankedLink() = default;
    virtual void signIn(const QString& loginName, SignedIn done) = 0;
    // `path` below the API's root ("addToQueue", "formresponse/<uid>").
    virtual void request(const QString& method, const QString& path, const QByteArray& body, Answer done) = 0;
    virtual ListenerHandle listen(const QString& documentPath, Snapshot listener) = 0;
    virtual void deleteDocument(const QString& documentPath) = 0;
    virtual std::int64_t appVersionNumber() const = 0;
    virtual std::int64_t badgeId() const = 0;
};
// The game's own link: the ranked app "secondary" of the cloud client, in-process when embedded.
std::shared_ptr<RankedLink> cloudRankedLink(std::function<std::int64_t()> badgeId);

// The mode's access to its backend: sign-in with the rating and the form, the queue, the two
// documents of a search, the squad, and the division and points on the device.
class FirestoreDraftMasterDao {
public:
    // How often a squad whose answer was lost is sent again.
    static constexpr int kSendAttempts = 3;

    FirestoreDraftMasterDao(std::shared_ptr<RankedLink> link,
                            std::shared_ptr<const RankedCatalogue> catalogue,
                            base::UserDefaults* defaults = nullptr);
    ~FirestoreDraftMasterDao();

    void signIn(const QString& loginName, std::function<void(bool)> completion);
    void addToQueue(std::shared_ptr<StartGameCallBack> callback);
    void cancelAddToQueue();
    void sendSquad(const squad::SquadBuilder& squad, int time);
    void setOpponentSquadCallBack(DraftMatchService::OpponentSquadCallBack callBack);

    std::int64_t getForm() const { return m_form; }
    std::int64_t getEloRating() const { return m_eloRating; }
    std::int64_t getEloDiff() const { return m_eloDiff; }
    int getPoints() const { return m_state.points(); }
    int getDivision() const { return m_state.division(); }
    void setPoints(int n) { m_state.setPoints(n); }
    void setDivision(int n) { m_state.setDivision(n); }
    void addPoints(int n) { m_state.addPoints(n); }
    void decreaseDivision() { m_state.decreaseDivision(); }
    StateServiceDraftMaster& stateService() { return m_state; }

    DraftMatchService* draftMatchService() const { return m_draftMatchService.get(); }
    const std::optional<QString>& firestoreUid() const { return m_firestoreUid; }
    const std::optional<QString>& loginName() const { return m_loginName; }
    const RankedCatalogue& catalogue() const { return *m_catalogue; }
    RankedLink& link() { return *m_link; }

private:
    void fail(DraftMatchService& service, const QString& key);
    void onQueueAnswer(const std::weak_ptr<DraftMatchService>& session, int status, const QByteArray& body);
    void onResponse(const std::weak_ptr<DraftMatchService>& session,
                    const std::optional<nlohmann::json>& data, const QString& error);
    void startMatch(DraftMatchService& service, const QString& matchId);
    void onMatch(const std::weak_ptr<DraftMatchService>& session, const std::optional<nlohmann::json>& data,
                 const QString& error);
    void postSquad(const QByteArray& body, int attemptsLeft);
    std::shared_ptr<DraftMatchService> current(const std::weak_ptr<DraftMatchService>& session) const;

    std::shared_ptr<RankedLink> m_link;
    std::shared_ptr<const RankedCatalogue> m_catalogue;
    std::shared_ptr<DraftMatchService> m_draftMatchService;
    std::optional<QString> m_firestoreUid;
    std::optional<QString> m_loginName;
    std::int64_t m_eloDiff = 0;
    std::int64_t m_eloRating = 0;
    std::int64_t m_form = 0;
    StateServiceDraftMaster m_state;
    // Answers arriving after the dao is gone are dropped.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace zorv::draftmaster
