/*
 * Holds the single definition behind the category the header declares.
 */
#include "draftmaster/draftmasterlog.h"

namespace zorv::lc {
Q_LOGGING_CATEGORY(draftmaster, "zorv.draftmaster", QtWarningMsg)
}
