#include "packs/clubbadge.h"

#include "storage/gameenvironmentdata.h"

namespace zorv::packs {

QString setAsClubBadge(std::int64_t clubId) {
    storage::GameEnvironmentData& env = storage::GameEnvironmentData::shared();
    if (env.badge() == clubId) return QStringLiteral("badge_already_set_info");
    env.setBadge(clubId);
    env.saveBadge();
    return QStringLiteral("change_badge_info");
}

} // namespace zorv::packs
