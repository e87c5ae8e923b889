#include "tournaments/tournamentscontext.h"

namespace zorv::tournaments {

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
