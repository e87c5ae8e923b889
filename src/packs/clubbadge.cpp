/*
 * Compares the requested club with the badge the wallet holds, and stores and saves it only when
 * they differ.
 */
#include "packs/clubbadge.h"

#include "storage/gameenvironmentdata.h"

namespace zorv::packs {

QString setAsClubBadge(const storage::GameEnvironmentData& wallet, std::int64_t clubId) {
    if (wallet.badge() == clubId) return QStringLiteral("badge_already_set_info");
    wallet.setBadge(clubId);
    wallet.saveBadge();
    return QStringLiteral("change_badge_info");
}

} // namespace zorv::packs
