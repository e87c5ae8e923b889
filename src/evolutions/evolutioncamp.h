#pragma once

#include "evolutions/evolutionsprogressdao.h"
#include "evolutions/evolutionutils.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace zorv::backend {
class Backend;
}

namespace zorv::evolutions {

// How the camp reaches its server: the sign-in gate of the camp's backend app and one call by
// name. The game's own goes through the cloud client; tests give their own.
class CampTransport {
public:
    using SignedIn = std::function<void(bool success)>;
    using Answer = std::function<void(const std::optional<nlohmann::json>& answer)>;
    virtual ~CampTransport() = default;
    virtual bool playerIdentified() = 0;
    virtual void signIn(SignedIn done) = 0;
    virtual void call(const QString& name, const nlohmann::json& payload, Answer done) = 0;
};
std::shared_ptr<CampTransport> cloudCampTransport();
// The camp's functions on one backend project, over the catalogue's camp minutes: the embedded
// backend and the standalone server register the same ones.
void registerCampFunctions(backend::Backend& backend, const EvolutionsManager& manager);

// One started camp group as the server lists it.
struct CampEvoOnListData {
    std::optional<std::int64_t> seconds;
    std::optional<std::int64_t> lvl;
    std::optional<std::int64_t> groupId;
};

// The three camp calls. Completions get the result code ("res"), or nothing when no answer came
// (sign-in failed, the call failed, or the list did not decode).
class EvolutionCampFunDao {
public:
    explicit EvolutionCampFunDao(std::shared_ptr<CampTransport> transport)
        : m_transport(std::move(transport)) {}
    using CodeDone = std::function<void(std::optional<std::int64_t> code)>;
    using ListDone = std::function<void(std::optional<std::int64_t> code,
                                        std::optional<std::optional<std::vector<CampEvoOnListData>>> list)>;

    void getCampList(ListDone done);
    void startEvolution(std::int64_t groupId, CodeDone done);
    void claimLevel(std::int64_t groupId, bool withSpeedUp, CodeDone done);
    CampTransport& transport() { return *m_transport; }

private:
    void callForCode(const QString& name, nlohmann::json payload, const char* failureLine, CodeDone done);
    std::shared_ptr<CampTransport> m_transport;
};

// The device's state of one camp group.
struct CampEvoInfo {
    std::int64_t groupId = 0;
    std::int64_t lvl = 0;
    std::int64_t seconds = 0;
    bool speedUp = false;
    bool started = false;
};

// Builds the camp list from the server's list and the local tables: every camp group of the
// catalogue, those started (on a card still in the club) with the server's level and seconds. The
// stored level of a started group follows the server's.
std::map<std::int64_t, CampEvoInfo> mergeCampList(const EvolutionsManager& manager,
                                                  const std::vector<CampEvoOnListData>& server,
                                                  EvolutionsProgressDao& progressDao,
                                                  EvolutionsSpeedUpDao& speedUps,
                                                  const OwnedCardLookup& ownedCard);

// The device's side of an accepted start: the group is bound to the card, which counts as evolved.
bool bindCampStart(EvolutionGroup& group, packs::InventoryCard& card, EvolutionsProgressDao& progressDao);
// The device's side of an accepted claim: the stored level goes up, the speed-up mark is cleared
// and the card is rebuilt from all its rows.
void applyCampClaim(const EvolutionsManager& manager, std::int64_t groupId,
                    EvolutionsProgressDao& progressDao, EvolutionsSpeedUpDao& speedUps,
                    const OwnedCardLookup& ownedCard);

} // namespace zorv::evolutions
