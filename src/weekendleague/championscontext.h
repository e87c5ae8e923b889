#pragma once

#include "match/matchrecords.h"
#include "online/onlinecloud.h"
#include "online/squadbuffers.h"
#include "rewards/rewarditem.h"
#include "squad/squadbuilder.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace zorv::weekendleague {

class FutChampionsObservableData;

// What the league screens borrow from the composition root. Its unit puts one into the game's
// screen services at start-up; without one (tests, the screenshot tool) the screens run over the
// simulation app's cloud, with a signed-out player, the ledger's own claims and a record of their
// own over the standard defaults.
struct ChampionsContext {
    // The league's record and lock, the unit's own; a context handed to the screens always has one.
    std::shared_ptr<FutChampionsObservableData> state;
    std::function<std::shared_ptr<online::OnlineCloud>()> cloud;
    online::SquadCatalogues catalogues;
    std::function<bool()> isPlayerIdentified;
    std::function<QString()> displayName;
    std::function<std::int64_t()> badgeId;
    std::function<std::pair<std::int64_t, std::int64_t>()> kit;
    std::function<std::int64_t()> appVersion;
    std::function<std::int64_t()> nextRand;
    std::function<std::vector<std::int32_t>(const squad::SquadBuilder&)> evolutionBuffer;
    // What the prizes are named from and paid into.
    rewards::RewardServices rewards;
    // Pays a list once per key, in one unit of work; false when the key was paid before.
    std::function<bool(const QString& key, const rewards::RewardList& rewards)> claimOnce;
    // After a stored match: the card statistics and the season event of the league's match type.
    std::function<void(const squad::SquadBuilder& squad, const match::MatchSimulationResult& result)>
        matchRecorded;
    // A day's top-100 place was counted for the achievements.
    std::function<void()> top100Reached;
    // After the pairing, how long the match may take (tests shorten it).
    int matchTimeoutMs = 60000;

    // The context a league screen object finds through its engine (base::ScreenServices), or the
    // stand-alone one.
    static const ChampionsContext& of(const QObject* screenObject);
    // The stand-alone context: a record over the standard defaults, the simulated cloud, no player
    // signed in. What a screen gets without the game's wiring.
    static const ChampionsContext& unwired();
};

} // namespace zorv::weekendleague
