/*
 * Picks a profile address by language and opens it through the given opener or the desktop. Each
 * address comes from an environment variable, with a built-in default behind it.
 */
#include "platform/socialmediahelper.h"

#include "platform/device.h"

#include <QLocale>

namespace zorv::platform {
namespace {
QString setting(const char* variable, const char* fallback) {
    const QByteArray value = qgetenv(variable);
    // A variable set to nothing counts as unset.
    return value.isEmpty() ? QString::fromLatin1(fallback) : QString::fromUtf8(value);
}
} // namespace

QString SocialMediaHelper::profileLinkFor(const QString& languageCode) {
    if (languageCode == QLatin1String("pl")) return setting("ZORV_STUDIO_PROFILE_URL", kStudioProfileDefault);
    return setting("ZORV_GAME_PROFILE_URL", kGameProfileDefault);
}

QString SocialMediaHelper::profileLink() {
    // Later changes to the language or the variables do not alter this link, while
    // profileLinkFor() reads its variable afresh at every call.
    static const QString link = [] {
        const QLocale locale = QLocale::system();
        const QString code =
            locale.language() == QLocale::C ? QString() : QLocale::languageToCode(locale.language());
        return profileLinkFor(code);
    }();
    return link;
}

bool SocialMediaHelper::openProfile(const std::function<bool(const QString&)>& opener) {
    const QString link = profileLink();
    return opener ? opener(link) : SystemLinks::openUrl(link);
}

} // namespace zorv::platform
