/*
 * Builds a clan from its wire data and answers questions about its members, roles and pro players.
 * problemOf checks the data first, and initWithData relies on that check when it reads the
 * optional fields without testing them again. A clan already on screen is refreshed with
 * updateFrom, which copies another clan's state into it and then signals the change. Lookups that
 * find no member or record fall back to the MEMBER role, a default pro player or nothing,
 * depending on the method.
 */
#include "clans/clanmodel.h"

#include "base/localization.h"
#include "clans/clanhelper.h"
#include "customization/mykitsdao.h"
#include "proplayer/proplayer.h"

#include <algorithm>

namespace zorv::clans {

// The strict reading: 1 and other unlisted numbers give nothing, where fromWire takes them as
// MEMBER.
std::optional<ClanRole> ClanRoles::fromRaw(std::int64_t raw) {
    switch (raw) {
    case 0:
        return ClanRole::MEMBER;
    case 2:
        return ClanRole::CO_LEADER;
    case 3:
        return ClanRole::LEADER;
    default:
        return std::nullopt;
    }
}

ClanRole ClanRoles::fromWire(std::int64_t raw) {
    return raw == 3 ? ClanRole::LEADER : raw == 2 ? ClanRole::CO_LEADER : ClanRole::MEMBER;
}

QString ClanRoles::nameKey(ClanRole role) {
    switch (role) {
    case ClanRole::LEADER:
        return QStringLiteral("leader");
    case ClanRole::CO_LEADER:
        return QStringLiteral("coleader");
    case ClanRole::MEMBER:
        break;
    }
    return QStringLiteral("member");
}

QString ClanRoles::descriptionKey(ClanRole role) {
    return nameKey(role) + QStringLiteral("_desc");
}

QString ClanRoles::localizedName(ClanRole role) {
    return base::Localization::text(nameKey(role));
}

QString ClanRoles::localizedDescription(ClanRole role) {
    return base::Localization::text(descriptionKey(role));
}

// Fills gaps with defaults and does not fail. For members of a Clan, problemOf has already
// required the name, id, role, dates and donation; me may be missing and then means false, while
// wins, scored and diff are passed on as they are.
ClanPlayer ClanPlayer::initWithData(const ClanMemberData& data) {
    ClanPlayer p;
    p.memberId = QString::fromStdString(data.memberId.value_or(std::string()));
    p.lgn = QString::fromStdString(data.lgn.value_or(std::string()));
    p.me = data.me.value_or(false);
    p.joiningDate = wireSeconds(data.joinDate.value_or(0));
    p.lastActiveDate = wireSeconds(data.lastActiveDate.value_or(0));
    p.clanRole = ClanRoles::fromWire(data.role.value_or(0));
    p.donated = data.donated.value_or(0);
    p.wins = data.wins;
    p.scored = data.scored;
    p.diff = data.diff;
    return p;
}

// The default badge and kit mean a clan has both before any data arrives; updateFrom writes
// through the badge pointer without testing it.
Clan::Clan(QObject* parent)
    : ObservableObject(parent)
    , m_customBadge(std::make_shared<ui::CustomBadge>(ui::CustomBadgeHelper::makeDefaultBadge()))
    , m_customKit(std::make_shared<ui::CustomKit>(customization::CustomKitHelper::makeDefaultKit())) {}

// Returns the first problem found, or nothing when the data can be used. The order matters:
// members and proPlayers are tested for presence here before the loops further down dereference
// them. Empty lists pass.
std::optional<std::string> Clan::problemOf(const ClanData& d) {
    const auto word = [](const std::optional<std::string>& w) { return w && parsePackedWord(*w); };
    if (!d.clanId || !d.open || !d.upgrade1Lvl || !d.upgrade2Lvl || !d.upgrade3Lvl || !d.upgrade4Lvl ||
        !d.clanPoints || !d.rank || !d.members || !d.proPlayers || !d.wins || !d.scored || !d.diff)
        return "a field of the clan is missing";
    if (!d.name1 || !d.name2 || !ClanHelper::validWordIndex(*d.name1) ||
        !ClanHelper::validWordIndex(*d.name2))
        return "the name is not in the word table";
    if (!word(d.badge1) || !word(d.badge2) || !word(d.badge3) || !word(d.kit1) || !word(d.kit2))
        return "a badge or kit word is malformed";
    for (const auto& m : *d.members)
        if (!m.lgn || !m.memberId || !m.role || !m.joinDate || !m.donated || !m.lastActiveDate)
            return "a member record is incomplete";
    for (const auto& p : *d.proPlayers)
        if (!p.memberId || !p.ovr || !p.points || !word(p.colorsLong) || !word(p.partsLong1) ||
            !word(p.partsLong2) || !word(p.infosLong))
            return "a pro player record is incomplete";
    return std::nullopt;
}

std::unique_ptr<Clan> Clan::initWithData(const ClanData& d) {
    if (problemOf(d)) return nullptr;
    auto clan = std::make_unique<Clan>();
    // Dereferences both the field and the parse result, which holds because problemOf has parsed
    // these same words.
    const auto w = [](const std::optional<std::string>& t) { return *parsePackedWord(*t); };
    clan->m_clanId = QString::fromStdString(*d.clanId);
    clan->m_open = *d.open;
    clan->m_name1 = *d.name1;
    clan->m_name2 = *d.name2;
    clan->m_customBadge = std::make_shared<ui::CustomBadge>(
        0, ui::CustomBadge::decodeParts(w(d.badge1), w(d.badge2), w(d.badge3)));
    clan->m_customKit = std::make_shared<ui::CustomKit>(0, ui::CustomKit::decodeParts(w(d.kit1), w(d.kit2)));
    for (const auto& m : *d.members)
        clan->m_players.push_back(std::make_shared<const ClanPlayer>(ClanPlayer::initWithData(m)));
    // Higher roles come first; the stable sort keeps members of equal role in the order they were
    // sent.
    std::stable_sort(clan->m_players.begin(), clan->m_players.end(),
                     [](const auto& a, const auto& b) { return int(a->clanRole) > int(b->clanRole); });
    clan->m_upgrade = {*d.upgrade1Lvl, *d.upgrade2Lvl, *d.upgrade3Lvl, *d.upgrade4Lvl};
    clan->m_clanPoints = *d.clanPoints;
    for (const auto& p : *d.proPlayers) {
        const auto id = QString::fromStdString(*p.memberId);
        // If an id is sent twice, the later record wins. Ids are not matched against the members
        // here; proPlayerOfMember does that.
        clan->m_proPlayers.insert_or_assign(id, ClanProPlayer(id, *p.ovr, w(p.colorsLong), w(p.partsLong1),
                                                              w(p.partsLong2), w(p.infosLong), *p.points));
    }
    clan->m_wins = *d.wins;
    clan->m_scored = *d.scored;
    clan->m_diff = *d.diff;
    clan->m_rank = *d.rank;
    return clan;
}

std::int64_t Clan::upgradeLevel(int upgradeNum) const {
    // Upgrades count from 1: number 1 reads slot 0 and number 4 slot 3. Other numbers give level 0
    // and do not touch the array.
    return upgradeNum >= 1 && upgradeNum <= 4 ? m_upgrade[std::size_t(upgradeNum - 1)] : 0;
}

ClanRole Clan::roleOfMember(const QString& id) const {
    for (const auto& p : m_players)
        if (p->memberId == id) return p->clanRole;
    // An unknown id gets the same answer as a plain member, so this cannot tell whether someone is
    // in the clan.
    return ClanRole::MEMBER;
}

// The pointer belongs to m_players. updateFrom replaces that list and may free the player, so
// don't keep it across an update.
const ClanPlayer* Clan::me() const {
    for (const auto& p : m_players)
        if (p->me) return p.get();
    return nullptr;
}

ClanRole Clan::myRole() const {
    const auto* m = me();
    return m ? m->clanRole : ClanRole::MEMBER;
}

std::optional<QString> Clan::myMemberId() const {
    const auto* m = me();
    if (!m) return std::nullopt;
    return m->memberId;
}

QString Clan::fullName() const {
    return ClanHelper::fullName(m_name1, m_name2);
}

std::optional<ClanProPlayer> Clan::myProPlayer() const {
    const auto id = myMemberId();
    if (!id) return std::nullopt;
    const auto it = m_proPlayers.find(*id);
    if (it == m_proPlayers.end()) return std::nullopt;
    return it->second;
}

ClanProPlayer Clan::defaultProPlayer(const QString& memberId) {
    // Built and serialized on the first call, then reused; just the member id differs between the
    // results.
    static const proplayer::ProPlayerSerialized words = proplayer::ProPlayer::makeDefault(true)->serialize();
    return ClanProPlayer(memberId, 45, words.colorsLong, words.partsLong1, words.partsLong2, words.infosLong,
                         0);
}

ClanProPlayer Clan::proPlayerOfMember(const QString& id) const {
    const bool member =
        std::any_of(m_players.begin(), m_players.end(), [&](const auto& p) { return p->memberId == id; });
    const auto it = m_proPlayers.find(id);
    // Both are needed: a record whose owner is not among the members gives the default, as does a
    // member without a record.
    if (member && it != m_proPlayers.end()) return it->second;
    return defaultProPlayer(id);
}

void Clan::updateFrom(const Clan& other) {
    m_clanId = other.m_clanId;
    m_open = other.m_open;
    m_name1 = other.m_name1;
    m_name2 = other.m_name2;
    // The badge object stays (views hold it); it takes the other's id and parts.
    m_customBadge->id = other.m_customBadge->id;
    m_customBadge->badgePartsOnMyBadge = other.m_customBadge->badgePartsOnMyBadge;
    // Unlike the badge, the kit pointer is replaced: both clans now share one kit, and whoever
    // holds the old one does not see the new.
    m_customKit = other.m_customKit;
    m_players = other.m_players;
    m_upgrade = other.m_upgrade;
    m_clanPoints = other.m_clanPoints;
    m_wins = other.m_wins;
    m_diff = other.m_diff;
    m_scored = other.m_scored;
    m_rank = other.m_rank;
    m_proPlayers = other.m_proPlayers;
    // Comes last so that handlers find every field updated, not a mix of old and new.
    announce();
}

void Clan::announce() {
    // When updateFrom calls this the fields are already set, so despite the signal's name its
    // handlers read the new values.
    Q_EMIT objectWillChange();
    Q_EMIT changed();
}

} // namespace zorv::clans
