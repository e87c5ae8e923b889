#pragma once

#include <QLoggingCategory>

namespace zorv::lc {
// The ranked draft's lines ("zorv.draftmaster"), off below warnings unless a rule enables them.
Q_DECLARE_LOGGING_CATEGORY(draftmaster)
} // namespace zorv::lc
