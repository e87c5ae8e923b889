#pragma once

#include "matchview/matchhooks.h"

#include <QString>

#include <functional>
#include <memory>

namespace zorv::base {
class Random;
}

namespace zorv::matchview {

// What the match screens borrow from the composition root. Its unit installs one at start-up;
// a process without one (tests, the screenshot tool) gets stand-ins: its own random source, no
// stored packs, the standard stadium, no adverts and no review prompt.
class MatchViewContext {
public:
    std::function<base::Random&()> random;
    // Stores one reward pack of the code with the stored packs.
    std::function<void(const QString& packCode)> storeRewardPack;
    std::function<bool()> realClubImages;
    std::function<StadiumLook()> stadium;
    // Offers the interstitial advert; true when one was shown.
    std::function<bool()> showInterstitialIfDue;
    std::function<void()> requestReview;
    std::function<std::int64_t()> openedPacks;
    // Told of every finished match the screens play, with the player's squad and the mode: the
    // game-event hub counts it for the season objectives and evolution progress.
    std::function<void(const squad::SquadBuilder& squad, match::MatchType type,
                       const match::MatchSimulationResult& result)>
        matchPlayed;

    // Kept: the match screens' objects are made by the QML engine, with no arguments.
    static MatchViewContext& shared();
    // The caller keeps ownership; null returns to the stand-alone context.
    static void install(MatchViewContext* context);
};

} // namespace zorv::matchview
