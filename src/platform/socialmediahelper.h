#pragma once

#include <QString>

#include <functional>

namespace zorv::platform {

// The social-media profile the menu links to: the studio's own profile for Polish speakers, the
// game's profile for everyone else. Both addresses are settings: ZORV_STUDIO_PROFILE_URL and
// ZORV_GAME_PROFILE_URL override the defaults.
class SocialMediaHelper {
public:
    static inline const char* kStudioProfileDefault = "https://zorv.games/studio";
    static inline const char* kGameProfileDefault = "https://zorv.games/community";

    // Chosen once, on first use, from the system's language.
    static QString profileLink();
    // The choice for a language code ("pl", "en", or empty when the system reports none).
    static QString profileLinkFor(const QString& languageCode);

    // Opens profileLink(); `opener` defaults to SystemLinks::openUrl.
    static bool openProfile(const std::function<bool(const QString&)>& opener = {});
};

} // namespace zorv::platform
