#include "cloud/versioncheck.h"

#include "backend/payloadreader.h"
#include "base/logging.h"
#include "base/userdefaults.h"
#include "cloud/backendapphelpers.h"
#include "cloud/cloudfunctionexecutor.h"
#include "cloud/realcontent.h"

#include <QCoreApplication>
#include <QtDebug>

namespace zorv::cloud {

qint64 VersionCheck::appVersionNumber(const QString& shortVersion) {
    QString digits = shortVersion;
    digits.remove(QLatin1Char('.'));
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok, 10);
    return ok && number >= 0 ? number : 0;
}

QString VersionCheck::appShortVersion() {
    return QCoreApplication::applicationVersion();
}

bool VersionCheck::isChecked(const base::UserDefaults& defaults) {
    return defaults.boolean(checkedKey);
}

void VersionCheck::sayHi(const QString& shortVersion, std::function<void(qint64 res, bool failed)> handler) {
    // The ranked-mode data access of this call is built over the simulation app's executor, which
    // must exist; the greeting itself goes to the default app.
    FirestoreSecondSimulationAppHelper::shared().cloudFunctionExecutor();
    // The greeting is the first call of a launch; make sure the default app it goes to exists.
    BackendApp::configureDefault();
    const Json payload{{"version", appVersionNumber(shortVersion)},
                       {"versionName", shortVersion.toStdString()}};
    auto executor = std::make_shared<CloudFunctionExecutor>();
    executor->callFunctionResult(
        functionName, payload, [executor, handler = std::move(handler)](const std::optional<Json>& answer) {
            // A greeting without a whole "res" is no answer.
            const auto res =
                answer ? backend::PayloadReader(*answer, {.wrongTypeIsAbsent = true}).maybeInteger("res")
                       : std::nullopt;
            if (res) {
                handler(*res, false);
                return;
            }
            qCInfo(lc::cloud).noquote() << "Error sayHi";
            handler(0, true);
        });
}

VersionCheck::Outcome VersionCheck::applyAnswer(qint64 res, bool failed, base::UserDefaults& defaults) {
    if (failed) return Outcome::Failed;
    if (res == 0) {
        switchOffRealContent();
        return Outcome::NeutralContent;
    }
    defaults.setBoolean(checkedKey, true);
    return Outcome::RealContent;
}

} // namespace zorv::cloud
