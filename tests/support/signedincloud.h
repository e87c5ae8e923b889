#pragma once

#include "cloud/transport.h"
#include "online/onlinecloud.h"

#include <memory>

namespace zorv::test {

// A game's cloud over `transport`, signing in on `project` as Game Center player `playerId` under
// `name`; every later sign-in of the install presents the secret of its first.
inline std::shared_ptr<online::TransportOnlineCloud> signedInCloud(cloud::Transport& transport,
                                                                   const QString& project,
                                                                   const QString& playerId,
                                                                   const QString& name) {
    auto* raw = &transport;
    return std::make_shared<online::TransportOnlineCloud>(
        [raw]() -> cloud::Transport& { return *raw; }, project,
        [raw, project, playerId, name,
         secret = std::make_shared<QString>()](online::OnlineCloud::SignedIn done) {
            raw->signInWithGameCenter(
                project, {playerId, name, *secret},
                [done, secret](const std::optional<cloud::AuthUser>& user, const QString&) {
                    if (user && !user->secret.isEmpty()) *secret = user->secret;
                    done(user ? std::optional<QString>(user->uid) : std::nullopt);
                });
        });
}

} // namespace zorv::test
