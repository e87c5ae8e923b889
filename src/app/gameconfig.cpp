/*
 * Resolves the store link afresh on each call.
 */
#include "app/gameconfig.h"

namespace zorv::app {

QString GameConfig::storeLink() {
    const QByteArray env = qgetenv("ZORV_STORE_LINK");
    // A set but empty variable counts as unset.
    return env.isEmpty() ? QStringLiteral("https://zorv.games/zorv25") : QString::fromUtf8(env);
}

} // namespace zorv::app
