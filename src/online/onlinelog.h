/*
 * Declares the logging category that online code hands to qCInfo.
 */
#pragma once

#include <QLoggingCategory>

namespace zorv::lc {
Q_DECLARE_LOGGING_CATEGORY(online)
}
