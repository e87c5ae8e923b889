#pragma once

#include <QLoggingCategory>

namespace zorv::lc {
// The weekend league's lines ("zorv.weekendleague"), off below warnings unless a rule enables them.
Q_DECLARE_LOGGING_CATEGORY(weekendleague)
} // namespace zorv::lc
