#pragma once

#include "backend/callresult.h"
#include "backend/store.h"

#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

namespace zorv::backend {

struct BackendUser {
    std::string uid;
    std::string displayName;
};

struct SignInResult {
    std::optional<BackendUser> user;
    // The install's secret: issued at the player's first sign-in, to be presented at every later one.
    std::string secret;
    FunctionError error;

    explicit operator bool() const { return user.has_value(); }
    const BackendUser* operator->() const { return &*user; }
};

// Sign-in with a Game Center identity: the same player always gets the same user id on this
// backend, and a different backend (another project) gives it a different one. A player id alone
// is public (leaderboards list it), so a later sign-in must also present the secret that the first
// one issued; only its hash is stored.
class AuthService {
public:
    explicit AuthService(Store& store)
        : m_store(store) {}
    ~AuthService();
    AuthService(const AuthService&) = delete;
    AuthService& operator=(const AuthService&) = delete;

    // "invalid-argument" for an empty player id, "unauthenticated" for a missing or wrong secret.
    // A changed display name is stored. `mayMakePlayer`, when given, is asked once before a new
    // player is made: false answers "resource-exhausted" and makes none.
    SignInResult signInWithGameCenter(const std::string& playerId, const std::string& displayName,
                                      const std::string& secret = {},
                                      const std::function<bool()>& mayMakePlayer = {});
    std::optional<BackendUser> user(const std::string& uid);
    // The players the process's projects may hold each (0: no bound): a new player past it is
    // refused "resource-exhausted" and nothing is made. The store counts its users as it makes
    // them (Store::insertUserWithin), so the bound holds exactly for every server sharing it, and
    // once a store is found full its later new players are refused without reading it.
    static void setMaxPlayers(std::int64_t most);
    // Whether the backend issued the uid. Users are never deleted, so the uids that called lately
    // are remembered and their next calls read nothing from the store.
    bool exists(const std::string& uid);
    // The Game Center player id of a user (empty when unknown).
    std::string playerIdOf(const std::string& uid);

    // Whether the secret is the one issued to the user (the caller of an HTTP route).
    bool verify(const std::string& uid, const std::string& secret);

    static std::string hashOf(const std::string& secret);

    // Forgets the remembered uids `present` does not name (see Backend::forgetAbsent).
    void forgetAbsent(const std::function<bool(const std::string&)>& present);

private:
    // The uids remembered, in two generations of at most this many: a uid that calls again moves
    // to the newer one, and a full newer generation replaces the older. A server's every request
    // thread keeps its own per project, so players who left cost at most this much, not a uid
    // each for ever.
    static constexpr std::size_t kKnownUidsPerGeneration = 512;

    // Counts the uid as one that called lately (see exists).
    void remember(const std::string& uid);
    // `inTurn`: the unit holds the new users' lock; without it a new player's sign-in answers
    // nothing and is run again with it.
    SignInResult signInOnce(const std::string& playerId, const std::string& displayName,
                            const std::string& secret, bool inTurn,
                            const std::function<bool()>& mayMakePlayer);

    Store& m_store;
    std::unordered_set<std::string> m_knownUids;
    std::unordered_set<std::string> m_knownBefore;
};

} // namespace zorv::backend
