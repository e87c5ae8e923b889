#include "backend/authservice.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <random>
#include <set>

namespace zorv::backend {
namespace {
const char* const kGameCenter = "gamecenter";
// A new player's turn, by his player id ("auth:new-user:<id>").
const std::string kNewUserLock = "auth:new-user:";
const char* const kTooManyNewPlayers = "Too many new players; try again in a minute.";
const char* const kNoMorePlayers = "This server takes no more new players.";

std::string randomText(std::size_t length) {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<int> pick(0, sizeof(alphabet) - 2);
    std::string text(length, ' ');
    for (char& c : text)
        c = alphabet[pick(device)];
    return text;
}

// Compares without stopping at the first difference.
bool sameText(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}
// The bound on players (AuthService::setMaxPlayers), and the stores found holding that many.
struct PlayerBound {
    std::atomic<std::int64_t> most{0};
    std::mutex lock;
    // Users are never removed: a store that held the bound holds it for good, and every later new
    // player of it is refused from here, without a statement.
    std::set<const Store*> full;
};

PlayerBound& playerBound() {
    static PlayerBound bound;
    return bound;
}

bool knownFull(const Store& store) {
    PlayerBound& bound = playerBound();
    if (bound.most.load() <= 0) return false;
    std::lock_guard guard(bound.lock);
    return bound.full.count(&store) > 0;
}

void markFull(const Store& store) {
    PlayerBound& bound = playerBound();
    std::lock_guard guard(bound.lock);
    bound.full.insert(&store);
}

// Forgets the store when it goes (another may be made where it was).
void forgetStore(const Store& store) {
    PlayerBound& bound = playerBound();
    std::lock_guard guard(bound.lock);
    bound.full.erase(&store);
}
} // namespace

void AuthService::setMaxPlayers(std::int64_t most) {
    PlayerBound& bound = playerBound();
    std::lock_guard guard(bound.lock);
    bound.most = std::max<std::int64_t>(0, most);
    bound.full.clear();
}

AuthService::~AuthService() {
    forgetStore(m_store);
}

std::string AuthService::hashOf(const std::string& secret) {
    return QCryptographicHash::hash(QByteArray::fromStdString(secret), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

SignInResult AuthService::signInWithGameCenter(const std::string& playerId, const std::string& displayName,
                                               const std::string& secret,
                                               const std::function<bool()>& mayMakePlayer) {
    SignInResult result;
    if (playerId.empty()) {
        result.error = {errc::invalidArgument, "The supplied auth credential is malformed."};
        return result;
    }
    // Sign-ins racing on several servers collide (serializable): the loser runs again. A new
    // player's user is made in a unit ordered by the lock of his player id (read committed, on
    // every server): as serializable units, new players made at once all collided on the same
    // pages of the users' index and would run again and again, and one turn for all of them (the
    // way out before) made every first sign-in of the process wait for the one before it, 2,659 of
    // 4,000 new players in two minutes answered "unavailable". What two sign-ins must not both do
    // is make one player id twice: his lock orders those, and the users' unique index stands
    // behind it for a server whose unit slipped past (it collides and runs again).
    // Inside an outer unit there is one pass: the outer unit is the one that runs again.
    bool inTurn = m_store.inTransaction();
    // Asked once, however often the unit runs again.
    std::optional<bool> mayMake;
    const auto askOnce = [&] {
        if (!mayMake) mayMake = !mayMakePlayer || mayMakePlayer();
        return *mayMake;
    };
    for (;;) {
        auto signedIn = runRetrying(
            m_store,
            [&] {
                if (inTurn) {
                    m_store.orderByLocks();
                    m_store.lockKey(kNewUserLock + playerId);
                }
                return signInOnce(playerId, displayName, secret, inTurn, askOnce);
            },
            10);
        if (signedIn.user || !signedIn.error.code.empty() || inTurn) {
            // The player's next calls (a new player's first ones come at once) read no user row:
            // a call's first statement begins its snapshot, which a lock the call takes first
            // (Store::lockKey) must come before. Only once committed: an outer unit may roll back.
            if (signedIn.user && !m_store.inTransaction()) remember(signedIn.user->uid);
            return signedIn;
        }
        // A new player: past the budgets of new players, or on a store found full, he is refused
        // here, before his turn is taken, so a flood of them costs no store work beyond the one
        // read that found none.
        if (knownFull(m_store)) {
            signedIn.error = {errc::resourceExhausted, kNoMorePlayers};
            return signedIn;
        }
        if (!askOnce()) {
            signedIn.error = {errc::resourceExhausted, kTooManyNewPlayers};
            return signedIn;
        }
        inTurn = true;
    }
}

SignInResult AuthService::signInOnce(const std::string& playerId, const std::string& displayName,
                                     const std::string& secret, bool inTurn,
                                     const std::function<bool()>& mayMakePlayer) {
    SignInResult result;
    StoreTransaction work(m_store);
    if (auto found = m_store.userByExternalId(kGameCenter, playerId)) {
        bool changed = false;
        if (found->secretHash.empty()) {
            // Made before secrets existed: this sign-in's install keeps the user from now on.
            result.secret = secret.empty() ? randomText(43) : secret;
            found->secretHash = hashOf(result.secret);
            changed = true;
        } else if (secret.empty() || !sameText(hashOf(secret), found->secretHash)) {
            result.error = {errc::unauthenticated, "This player is signed in on another install."};
            return result;
        } else {
            result.secret = secret;
        }
        if (found->displayName != displayName) {
            found->displayName = displayName;
            changed = true;
        }
        if (changed) m_store.updateUser(*found);
        result.user = BackendUser{found->uid, found->displayName};
        work.commit();
        return result;
    }
    // A new player: made again in turn with the other new ones (an empty answer runs again).
    if (!inTurn) return result;
    if (!mayMakePlayer()) {
        result.error = {errc::resourceExhausted, kTooManyNewPlayers};
        return result;
    }
    if (knownFull(m_store)) {
        result.error = {errc::resourceExhausted, kNoMorePlayers};
        return result;
    }
    result.secret = randomText(43);
    UserRecord user{randomText(28), kGameCenter, playerId, displayName, hashOf(result.secret)};
    if (!m_store.insertUserWithin(user, playerBound().most.load())) {
        markFull(m_store);
        result.secret.clear();
        result.error = {errc::resourceExhausted, kNoMorePlayers};
        return result;
    }
    result.user = BackendUser{user.uid, user.displayName};
    work.commit();
    return result;
}

std::optional<BackendUser> AuthService::user(const std::string& uid) {
    if (uid.empty()) return std::nullopt;
    const auto found = m_store.userByUid(uid);
    if (!found) return std::nullopt;
    return BackendUser{found->uid, found->displayName};
}

bool AuthService::exists(const std::string& uid) {
    if (m_knownUids.count(uid)) return true;
    if (m_knownBefore.erase(uid) == 0 && !user(uid)) return false;
    remember(uid);
    return true;
}

void AuthService::remember(const std::string& uid) {
    if (m_knownUids.count(uid)) return;
    m_knownBefore.erase(uid);
    if (m_knownUids.size() >= kKnownUidsPerGeneration) {
        // Swapped, not copied; the older generation's nodes go.
        m_knownBefore = std::move(m_knownUids);
        m_knownUids = {};
    }
    m_knownUids.insert(uid);
}

void AuthService::forgetAbsent(const std::function<bool(const std::string&)>& present) {
    // Made again rather than erased from, so the sets' buckets go with the uids.
    const auto kept = [&](const std::unordered_set<std::string>& uids) {
        std::unordered_set<std::string> out;
        for (const auto& uid : uids)
            if (present(uid)) out.insert(uid);
        return out;
    };
    m_knownUids = kept(m_knownUids);
    m_knownBefore = kept(m_knownBefore);
}

bool AuthService::verify(const std::string& uid, const std::string& secret) {
    if (uid.empty() || secret.empty()) return false;
    const auto found = m_store.userByUid(uid);
    return found && !found->secretHash.empty() && sameText(hashOf(secret), found->secretHash);
}

std::string AuthService::playerIdOf(const std::string& uid) {
    if (uid.empty()) return {};
    const auto found = m_store.userByUid(uid);
    return found ? found->externalId : std::string();
}

} // namespace zorv::backend
