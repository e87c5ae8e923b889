#pragma once

#include "backend/httproutes.h"
#include "draftmaster/draftmasteroffer.h"
#include "draftmaster/draftmasterrank.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zorv::backend {
class Backend;
class QueueFront;
} // namespace zorv::backend

namespace zorv::draftmaster {

struct RankedServerSettings {
    // Versions below this one are asked to upgrade; 0: every version plays.
    std::int64_t lowestVersion = 0;
    bool maintenance = false;
    // A match still open this long after its start is decided with what came in: the longest wait
    // a device allows, plus a margin for the start dialog and the network.
    std::int64_t abandonAfterSeconds = kLongestWait + 5;
    // A queue entry older than this is dropped instead of paired (its device is long gone).
    std::int64_t queueEntrySeconds = 600;
};

// The ranked mode's server: the queue and the pairing, the shared offer, and the result of a match
// from the squads both players sent. It decides everything a device could cheat on: who calls
// (the sign-in, never the body), which line is drafted, the score of a squad (recomputed from its
// ids with the game's own rules) and its draft time (never longer than the server saw).
class RankedServer {
public:
    static inline const std::string kApiPath = "/_ah/api/draftMasterApi/v1/";
    static constexpr std::int64_t kStartRating = 1500;
    static constexpr double kEloFactor = 32.0;

    using Clock = std::function<std::int64_t()>; // milliseconds since the epoch
    using CatalogueSource = std::function<std::shared_ptr<const RankedCatalogue>()>;
    using RandomBelow = std::function<std::int64_t(std::int64_t bound)>;

    RankedServer(backend::Backend& backend, CatalogueSource catalogue, RankedServerSettings settings = {},
                 Clock clock = {}, RandomBelow random = {});
    ~RankedServer();

    backend::HttpResponse addToQueue(const backend::HttpRequest& request);
    backend::HttpResponse cancelAddToQueue(const backend::HttpRequest& request);
    backend::HttpResponse getPlayerForm(const backend::HttpRequest& request);
    backend::HttpResponse startMatch(const backend::HttpRequest& request);
    backend::HttpResponse sendSquad(const backend::HttpRequest& request);
    // Decides the open matches whose time has run out; a side that sent nothing loses. A server
    // runs it between calls, once per interval over all its threads; a squad sent for a match
    // decides that match first.
    void sweep();

    // The ratings after a match that gave seat 1 `points1` (3 win, 2 draw, 1 loss).
    static std::pair<std::int64_t, std::int64_t> eloAfter(std::int64_t rating1, std::int64_t rating2,
                                                          int points1);
    // The score the server counts for a squad of the match's line, or the reason it is refused.
    struct Scored {
        std::int64_t overall = 0;
        std::string refusal;
    };
    static Scored scoreSquad(const RankedCatalogue& catalogue, const draft::OneDraftDrawer& offer,
                             const QString& formation, const std::vector<std::int64_t>& squad,
                             std::int64_t managerId);

private:
    struct Player {
        std::int64_t eloRating = kStartRating;
        std::int64_t form = 0;
    };
    Player player(const std::string& uid);
    void finish(const std::string& matchId, nlohmann::json match);
    // When an open match's record says it opened, if it says so as a number.
    static std::optional<std::int64_t> openedAt(const nlohmann::json& open);
    // Decides the match opened at `since` when its time has run out; whether it had.
    bool decideIfOver(const std::string& matchId, std::int64_t since);
    std::string newId() const;
    std::shared_ptr<const RankedCatalogue> catalogue();

    backend::Backend& m_backend;
    CatalogueSource m_catalogueSource;
    std::shared_ptr<const RankedCatalogue> m_catalogue;
    RankedServerSettings m_settings;
    Clock m_clock;
    RandomBelow m_random;
    // Where the waiting players and the open matches start, past the records gone before them.
    std::unique_ptr<backend::QueueFront> m_queueFront, m_openFront;
};

// The ranked routes and the rule rows of their documents on one backend project: the embedded
// backend and the standalone server install the same ones. The catalogue is read on the first
// call that needs it.
std::shared_ptr<RankedServer> registerRankedRoutes(backend::Backend& backend,
                                                   RankedServer::CatalogueSource catalogue = {},
                                                   RankedServerSettings settings = {},
                                                   RankedServer::Clock clock = {},
                                                   RankedServer::RandomBelow random = {});

} // namespace zorv::draftmaster
