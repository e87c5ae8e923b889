/*
 * Looks up the tournament context for a screen object, and builds on first use one shared
 * stand-alone context with only its cloud access set.
 */
#include "tournaments/tournamentscontext.h"

#include "base/screenservices.h"
#include "tournaments/tournamentcloud.h"
#include "tournaments/tournamentslog.h"

namespace zorv::tournaments {

Q_LOGGING_CATEGORY(lcTournaments, "zorv.tournaments", QtWarningMsg)

const TournamentsContext& TournamentsContext::of(const QObject* screenObject) {
    return base::serviceOf<TournamentsContext>(screenObject);
}

const TournamentsContext& TournamentsContext::unwired() {
    // Declared before the context that keeps its address, so it is built first and destroyed last.
    static FirebaseTournamentDao standaloneCloud;
    static const TournamentsContext standalone = [] {
        TournamentsContext c;
        c.cloud = &standaloneCloud;
        return c;
    }();
    return standalone;
}

} // namespace zorv::tournaments
