#include "tournaments/tournamentscontext.h"
#include "tournaments/tournamentslog.h"

namespace zorv::tournaments {

Q_LOGGING_CATEGORY(lcTournaments, "zorv.tournaments", QtWarningMsg)

namespace {
TournamentsContext* g_installed = nullptr;
}

TournamentsContext& TournamentsContext::shared() {
    static TournamentsContext standalone;
    return g_installed ? *g_installed : standalone;
}

void TournamentsContext::install(TournamentsContext* context) {
    g_installed = context;
}

} // namespace zorv::tournaments
