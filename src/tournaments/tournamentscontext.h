#pragma once

#include "tournaments/tournamentrun.h"

#include <QString>

#include <cstdint>
#include <functional>

#include <nlohmann/json.hpp>

class QObject;

namespace zorv::tournaments {

class FirebaseTournamentDao;

// What the tournament screens borrow from the composition root. Its unit puts one into the game's
// screen services at start-up; without one (tests, the screenshot tool) generated teams are named
// "ABC", nations are drawn from a source of their own and a finished run reports nowhere. A
// practice run (the offline one) reports nothing in any case.
struct TournamentsContext {
    // The device's access to the online tournaments, the unit's own; a context handed to the
    // screens always has one.
    FirebaseTournamentDao* cloud = nullptr;
    std::function<QString(std::int64_t nationId)> nationName;
    std::function<std::int64_t(std::int64_t bound)> random;
    // A fixed seed for the offline scores (tests); 0 draws one.
    std::int64_t scoreSeed = 0;
    // What an online run reports to and checks against.
    TournamentRunHooks run;
    // The built-in tournament kinds the online screens name their entries from.
    const TournamentDao* catalogue = nullptr;
    // The achievement counter of trophies, set from the cabinet's answer.
    std::function<void(std::int64_t trophies)> setTrophyCounter;
    // Whether the start-up greeting allowed the full content; empty: allowed.
    std::function<bool()> fullContent;
    bool fullContentAllowed() const { return !fullContent || fullContent(); }
    // Whether the device is online when a watched match ends; empty: the network monitor says.
    std::function<bool()> networkAvailable;
    // The server's pro player came with a queue answer ("res" -1): the device takes it.
    std::function<void(const nlohmann::json& answer)> applyProPlayerResult;

    // The context a tournament screen object finds through its engine (base::ScreenServices), or
    // the stand-alone one, whose cloud access goes to the real transport.
    static const TournamentsContext& of(const QObject* screenObject);
    // The stand-alone context, its cloud access on the real transport.
    static const TournamentsContext& unwired();
};

} // namespace zorv::tournaments
