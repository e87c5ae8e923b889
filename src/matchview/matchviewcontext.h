#pragma once

#include "matchview/matchhooks.h"

#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace zorv::base {
class Random;
}

namespace zorv::matchview {

// What the match screens borrow from the composition root. Its unit hands one to the screens at
// start-up (base::ScreenServices); a screen whose engine has none (tests, the screenshot tool)
// gets stand-ins: its own random source, no stored packs, the standard stadium, no adverts and no
// review prompt.
class MatchViewContext {
public:
    std::function<base::Random&()> random;
    // Stores one reward pack of the code with the stored packs.
    std::function<void(const QString& packCode)> storeRewardPack;
    std::function<bool()> realClubImages;
    // The stadium the player designed (customization's, filled once every mode is in).
    std::function<StadiumLook()> stadium;
    // Offers the interstitial advert; true when one was shown.
    std::function<bool()> showInterstitialIfDue;
    std::function<void()> requestReview;
    std::function<std::int64_t()> openedPacks;
    // Told of every finished match the screens play, with the player's squad and the mode: the
    // game-event hub counts it for the season objectives and evolution progress. The hub is above
    // the match screens: filled once every mode is in; empty, nothing is reported.
    std::function<void(const squad::SquadBuilder& squad, match::MatchType type,
                       const match::MatchSimulationResult& result)>
        matchPlayed;

    // The stadium a match is played in: the player's design where one is linked, else the
    // standard stadium.
    StadiumLook stadiumLook() const { return stadium ? stadium() : StadiumLook{}; }

    // The context a match screen object finds through its engine (or its parents'), or the
    // stand-alone one.
    static const MatchViewContext& of(const QObject* screenObject);
    // The stand-alone context: what a screen gets without the game's wiring.
    static const MatchViewContext& standAlone();
    // What of() answers where nothing is wired: the stand-alone context.
    static const MatchViewContext& unwired() { return standAlone(); }
};

} // namespace zorv::matchview
