#pragma once

#include <QLoggingCategory>

namespace zorv::tournaments {

// The tournaments' console lines: "zorv.tournaments", warnings only unless turned on
// (QT_LOGGING_RULES="zorv.tournaments.info=true").
Q_DECLARE_LOGGING_CATEGORY(lcTournaments)

} // namespace zorv::tournaments
