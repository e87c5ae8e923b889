#include "base/logging.h"

namespace zorv::lc {

// QtWarningMsg as the lowest enabled level: debug and info lines need a logging rule.
Q_LOGGING_CATEGORY(base, "zorv.base", QtWarningMsg)
Q_LOGGING_CATEGORY(app, "zorv.app", QtWarningMsg)
Q_LOGGING_CATEGORY(platform, "zorv.platform", QtWarningMsg)
Q_LOGGING_CATEGORY(cloud, "zorv.cloud", QtWarningMsg)
Q_LOGGING_CATEGORY(cards, "zorv.cards", QtWarningMsg)
Q_LOGGING_CATEGORY(packs, "zorv.packs", QtWarningMsg)
Q_LOGGING_CATEGORY(club, "zorv.club", QtWarningMsg)
Q_LOGGING_CATEGORY(squad, "zorv.squad", QtWarningMsg)
Q_LOGGING_CATEGORY(sbc, "zorv.sbc", QtWarningMsg)
Q_LOGGING_CATEGORY(match, "zorv.match", QtWarningMsg)
Q_LOGGING_CATEGORY(draft, "zorv.draft", QtWarningMsg)
Q_LOGGING_CATEGORY(evolutions, "zorv.evolutions", QtWarningMsg)
Q_LOGGING_CATEGORY(seasons, "zorv.seasons", QtWarningMsg)
Q_LOGGING_CATEGORY(rewards, "zorv.rewards", QtWarningMsg)

} // namespace zorv::lc
