#pragma once

#include <QString>

#include <cstdint>

namespace zorv::storage {
class GameEnvironmentData;
}

namespace zorv::packs {

// Makes a club's badge the player's club badge in `wallet`, saved at once. Answers the toast's text key:
// "badge_already_set_info" when it already was, else "change_badge_info". The pack opening and the
// owned-badges list share this one rule.
QString setAsClubBadge(const storage::GameEnvironmentData& wallet, std::int64_t clubId);

} // namespace zorv::packs
