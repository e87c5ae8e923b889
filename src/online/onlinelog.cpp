/*
 * Defines the zorv.online logging category, which prints from warnings upwards by default.
 */
#include "online/onlinelog.h"

namespace zorv::lc {
Q_LOGGING_CATEGORY(online, "zorv.online", QtWarningMsg)
}
