#pragma once

#include <QLoggingCategory>

// The game's log categories, one per area. Their debug and info lines are off unless switched on
// (QT_LOGGING_RULES="zorv.packs.info=true", or "zorv.*=true" for all), so a normal run logs only
// warnings and errors; the lines stay available to whoever is chasing a fault.
namespace zorv::lc {

Q_DECLARE_LOGGING_CATEGORY(base)
Q_DECLARE_LOGGING_CATEGORY(app)
Q_DECLARE_LOGGING_CATEGORY(platform)
Q_DECLARE_LOGGING_CATEGORY(cloud)
Q_DECLARE_LOGGING_CATEGORY(cards)
Q_DECLARE_LOGGING_CATEGORY(packs)
Q_DECLARE_LOGGING_CATEGORY(club)
Q_DECLARE_LOGGING_CATEGORY(squad)
Q_DECLARE_LOGGING_CATEGORY(sbc)
Q_DECLARE_LOGGING_CATEGORY(match)
Q_DECLARE_LOGGING_CATEGORY(draft)
Q_DECLARE_LOGGING_CATEGORY(evolutions)
Q_DECLARE_LOGGING_CATEGORY(seasons)
Q_DECLARE_LOGGING_CATEGORY(rewards)

} // namespace zorv::lc
