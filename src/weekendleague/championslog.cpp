/*
 * Holds the category's single definition, while the header only declares it.
 */
#include "weekendleague/championslog.h"

namespace zorv::lc {
Q_LOGGING_CATEGORY(weekendleague, "zorv.weekendleague", QtWarningMsg)
}
