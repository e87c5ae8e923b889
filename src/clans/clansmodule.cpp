#include "clans/clansmodule.h"

#include "base/random.h"
#include "base/screenservices.h"
#include "clans/clancache.h"
#include "clans/clanhelper.h"
#include "clans/lightninground.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayerclancache.h"
#include "rewards/eventservice.h"
#include "services/gameservices.h"

#include <memory>

namespace zorv::clans {

base::Installed install(const services::GameServices& game) {
    setClanRandom(
        [random = game.random](std::int64_t bound) { return random->nextIntWithUpperBound(bound); });
    // The player's clan is not known here yet: the clan round asks with no clan until the clans
    // screens give one. The round screens find these rounds through their engine.
    auto rounds = std::make_shared<LightningRoundContext>(
        gameLightningRoundServices(*game.packs, [] { return currentClanId(); }));
    game.screens->put(rounds.get());
    // The pro player screens show the clan's name and the tasks' clan bonuses from the summary;
    // the word and upgrade tables that read it are ours.
    proplayer::ProPlayerClanCache* clanCache = game.proPlayerClan;
    if (clanCache) clanCache->setReaders(proPlayerClanReaders());
    // Round packs: the solo or clan model the round screens show says how many are left and
    // counts each opening. The hooks go into the pack screens' set the packs unit put in before us.
    if (auto* packScreens = game.screens->find<packs::PackScreenServices>()) {
        packScreens->lightningCount = [r = rounds.get()](packs::PackSource source, const QString& code) {
            return r->instanceForSource(source).availableCount(code);
        };
        packScreens->markLightningPackOpened = [r = rounds.get()](packs::PackSource source,
                                                                  const QString& code) {
            r->instanceForSource(source).markPackOpened(code);
        };
        packScreens->lightningPackOpenedFromList = [achievements = game.achievements] {
            achievements->post({rewards::AchievementType::LIGHTNING_ROUND_PACKS});
        };
    }
    return base::Installed([clanCache, rounds, gameScreens = game.screens] {
        if (clanCache) clanCache->setReaders({});
        // The pack screens' set may be gone already; a set that is still there loses the hooks
        // into our rounds.
        if (auto* packScreens = gameScreens->find<packs::PackScreenServices>()) {
            packScreens->lightningCount = {};
            packScreens->markLightningPackOpened = {};
            packScreens->lightningPackOpenedFromList = {};
        }
        gameScreens->put<LightningRoundContext>(nullptr);
        setClanRandom({});
    });
}

} // namespace zorv::clans
