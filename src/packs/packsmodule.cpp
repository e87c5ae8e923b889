/*
 * Builds the service set that the pack screens work with from the game's services and registers it
 * for them. The wallet adapter is attached before the set is handed over, and the returned handle
 * carries both registrations.
 */
#include "packs/packsmodule.h"

#include "base/screenentries.h"
#include "base/userdefaults.h"
#include "packs/qml/packopening.h"
#include "platform/interstitial.h"
#include "platform/rewarded.h"

#include <memory>

namespace zorv::packs {

namespace {

// The pack screens: the game's club, catalogues, random source and adverts.
PackScreenServices packScreensOf(const services::GameServices& game) {
    PackScreenServices s;
    s.cardService = game.club;
    s.packDao = game.packs;
    s.myPacksDao = game.storedPacks;
    s.priceDao = game.prices;
    s.clubDao = game.clubs;
    s.nationDao = game.nations;
    s.random = game.random;
    // The advert and trade level callbacks capture their own copy of the handle, not `game`, so
    // they do not depend on that reference after install returns. Each asks its service at call
    // time, so a changed trade level is seen at once.
    s.rewardedReady = [ad = game.rewarded] { return ad->hasAd(); };
    s.showRewarded = [ad = game.rewarded](std::function<void()> onReward) {
        ad->showAd(std::move(onReward));
    };
    s.retryRewardedLoad = [ad = game.rewarded] { ad->retryAfterError(); };
    s.showInterstitialIfDue = [ad = game.interstitial] { ad->showIfDue(); };
    s.tradeLevel = [defaults = game.defaults] { return defaults->integer(QStringLiteral("trade_level")); };
    s.cardDao = game.cards;
    return s;
}

} // namespace

base::Installed install(const services::GameServices& game) {
    base::ScreenEntries entries(game.screens);
    auto owned = std::make_shared<PackScreenServices>(packScreensOf(game));
    owned->wallet = entries.keep(std::make_shared<GameEnvironmentCoins>(*game.wallet));
    entries.put(std::move(owned));
    return std::move(entries).installed();
}

} // namespace zorv::packs
