/*
 * Maps an action and its result code to a toast held as a key with arguments; the words are looked
 * up when text() is called. A code that its action does not list leaves the switch and becomes
 * clan_unknown_error with the number.
 */
#include "clans/clanmessages.h"

#include "base/localization.h"

#include <initializer_list>

namespace zorv::clans {

QString ClanToast::text() const {
    if (args.isEmpty()) return base::Localization::text(key);
    return base::Localization::format(key, args);
}

namespace {

bool in(std::int64_t code, std::initializer_list<std::int64_t> codes) {
    for (auto c : codes)
        if (c == code) return true;
    return false;
}

ClanToast key(const char* k) {
    return {QString::fromLatin1(k), {}};
}

} // namespace

// Codes have meaning just within their action: 1 is "leave your clan" for Create, "not found" for
// FindById and a missing permission for Kick. A new code therefore belongs under its own action.
ClanToast toastForCode(ClanAction action, std::int64_t code, const QString& who) {
    const auto limit = key("operation_limit_exceeded");
    const auto permission = key("clan_do_not_have_permission");
    switch (action) {
    case ClanAction::Create:
        if (code == 1) return key("leave_your_clan_to_create_clan");
        if (code == 2) return key("clan_create_limit");
        break;
    case ClanAction::Update:
        if (in(code, {1, 3, 4, 5, 10})) return permission;
        if (code == 11) return key("clan_update_limit");
        break;
    case ClanAction::Join:
        if (code == 2) return key("this_clan_too_many_members");
        if (code == 4) return key("clan_join_limit");
        if (code == 5) return key("this_clan_is_closed");
        if (code == 20) return limit;
        break;
    case ClanAction::FindById:
        if (code == 1) return key("clan_not_found");
        if (code == 20) return limit;
        break;
    case ClanAction::Kick:
        if (in(code, {1, 4, 5})) return permission;
        if (code == 2) return key("clan_can_not_kick_yourself");
        if (code == 3) return key("clan_player_already_kicked");
        if (code == 20) return limit;
        break;
    case ClanAction::Role:
        if (in(code, {1, 4, 5})) return permission;
        // The one text that takes who; a caller that leaves it out gets an empty name in the
        // toast.
        if (code == 3) return {QStringLiteral("clan_not_in_clan"), {who}};
        if (code == 20) return limit;
        break;
    case ClanAction::Upgrade:
        if (in(code, {1, 2, 5})) return permission;
        if (code == 7) return key("clan_not_enough");
        break;
    case ClanAction::Donate:
        if (in(code, {1, 2})) return permission;
        if (code == 4) return key("not_enough_points");
        if (code == 5) return key("clan_create_pro_player_first");
        if (code == 20) return limit;
        break;
    }
    // Code 0 lands here as well, as unknown error 0, so callers must handle success first. The
    // qlonglong fixes the type the variant holds.
    return {QStringLiteral("clan_unknown_error"), {QVariant::fromValue<qlonglong>(code)}};
}

} // namespace zorv::clans
