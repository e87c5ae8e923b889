#include "clans/clansmodule.h"

#include "base/random.h"
#include "base/screenentries.h"
#include "clans/clancache.h"
#include "clans/clancloudfundao.h"
#include "clans/clanhelper.h"
#include "clans/lightninground.h"
#include "packs/qml/packopening.h"
#include "proplayer/proplayerclancache.h"
#include "rewards/eventservice.h"
#include "services/gameservices.h"

#include <memory>

namespace zorv::clans {

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    // A new clan's name and badge come from the game's random source.
    entries.put(std::make_shared<ClanDraws>(
        [random = game.random](std::int64_t bound) { return random->nextIntWithUpperBound(bound); }));
    // The clan screens call the game's cloud.
    entries.put(std::make_shared<ClanCloud>(ClanCloud{ClanTransport::cloud()}));
    // The player's clan is not known here yet: the clan round asks with no clan until the clan
    // screens put one into the game's own-clan summary. The round screens find these rounds
    // through their engine.
    LightningRoundContext* rounds = entries.keep(std::make_shared<LightningRoundContext>(
        gameLightningRoundServices(*game.packs, [clanCache = game.proPlayerClan] {
            return clanCache ? clanCache->clanId() : QString();
        })));
    entries.put(std::make_shared<GameLightningRounds>(GameLightningRounds{rounds}));
    // The pro player screens show the clan's name and the tasks' clan bonuses from the summary;
    // the word and upgrade tables that read it are ours.
    if (proplayer::ProPlayerClanCache* clanCache = game.proPlayerClan) {
        clanCache->setReaders(proPlayerClanReaders());
        entries.onUndo([clanCache] { clanCache->setReaders({}); });
    }
    return std::move(entries).installed();
}

base::Installed link(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto* packScreens = game.screens->find<packs::PackScreenServices>();
    const auto* gameRounds = game.screens->find<GameLightningRounds>();
    LightningRoundContext* rounds = gameRounds ? gameRounds->rounds : nullptr;
    if (!packScreens || !rounds) return {};
    entries.fill(packScreens->lightningCount, [rounds](packs::PackSource source, const QString& code) {
        return rounds->instanceForSource(source).availableCount(code);
    });
    entries.fill(packScreens->markLightningPackOpened,
                 [rounds](packs::PackSource source, const QString& code) {
                     rounds->instanceForSource(source).markPackOpened(code);
                 });
    entries.fill(packScreens->lightningPackOpenedFromList, [achievements = game.achievements] {
        if (achievements) achievements->post({rewards::AchievementType::LIGHTNING_ROUND_PACKS});
    });
    return std::move(entries).installed();
}

} // namespace zorv::clans
