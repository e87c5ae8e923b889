#pragma once

#include <QString>

#include <functional>

namespace zorv::base {
class UserDefaults;
}

namespace zorv::cloud {

// The start-up greeting "sayHi": the backend's answer decides, for the whole run, whether real
// content is shown. An answer with a non-zero "res" is remembered ("checked_23"), so later launches
// skip the check.
class VersionCheck {
public:
    static inline const QString checkedKey = QStringLiteral("checked_23");
    static inline const QString functionName = QStringLiteral("sayHi");

    enum class Outcome { Failed, RealContent, NeutralContent };

    // The short version with every "." removed, as a decimal number; 0 when missing or not a number.
    static qint64 appVersionNumber(const QString& shortVersion);
    // The application's short version (the application version set at start-up).
    static QString appShortVersion();

    static bool isChecked(const base::UserDefaults& defaults);

    // Calls "sayHi" on the default backend app. The handler gets (res, failed) on the UI thread;
    // an answer without an integer "res" counts as failed, like no answer at all.
    static void sayHi(const QString& shortVersion, std::function<void(qint64 res, bool failed)> handler);

    // Applies one answer: a failure changes nothing; otherwise 0 switches real content off for the
    // run and anything else stores "checked_23".
    static Outcome applyAnswer(qint64 res, bool failed, base::UserDefaults& defaults);
};

} // namespace zorv::cloud
