#include "clans/clansmodule.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "clans/clancache.h"
#include "clans/clancloudfundao.h"
#include "clans/clanhelper.h"
#include "clans/lightninground.h"
#include "proplayer/proplayerclancache.h"
#include "rewards/eventservice.h"
#include "services/gameservices.h"

#include <memory>

namespace zorv::clans {

base::Installed install(const services::GameServices& game) {
    // A new clan's name and badge come from the game's random source.
    auto draws = std::make_shared<ClanDraws>(
        [random = game.random](std::int64_t bound) { return random->nextIntWithUpperBound(bound); });
    game.screens->put(draws.get());
    // The clan screens call the game's cloud.
    auto cloud = std::make_shared<ClanCloud>(ClanCloud{ClanTransport::cloud()});
    game.screens->put(cloud.get());
    // The player's clan is not known here yet: the clan round asks with no clan until the clans
    // screens give one. The round screens find these rounds through their engine.
    auto rounds = std::make_shared<LightningRoundContext>(
        gameLightningRoundServices(*game.packs, [] { return currentClanId(); }));
    auto gameRounds = std::make_shared<GameLightningRounds>(GameLightningRounds{rounds.get()});
    game.screens->put(gameRounds.get());
    // The pro player screens show the clan's name and the tasks' clan bonuses from the summary;
    // the word and upgrade tables that read it are ours.
    proplayer::ProPlayerClanCache* clanCache = game.proPlayerClan;
    if (clanCache) clanCache->setReaders(proPlayerClanReaders());
    return base::Installed([clanCache, rounds, gameRounds, draws, cloud, gameScreens = game.screens] {
        if (clanCache) clanCache->setReaders({});
        gameScreens->put<ClanCloud>(nullptr);
        gameScreens->put<GameLightningRounds>(nullptr);
        gameScreens->put<ClanDraws>(nullptr);
    });
}

LightningHooks lightningHooksOf(LightningRoundContext& rounds, rewards::EventService* achievements) {
    LightningHooks hooks;
    hooks.count = [r = &rounds](packs::PackSource source, const QString& code) {
        return r->instanceForSource(source).availableCount(code);
    };
    hooks.markOpened = [r = &rounds](packs::PackSource source, const QString& code) {
        r->instanceForSource(source).markPackOpened(code);
    };
    hooks.openedFromList = [achievements] {
        if (achievements) achievements->post({rewards::AchievementType::LIGHTNING_ROUND_PACKS});
    };
    return hooks;
}

} // namespace zorv::clans
