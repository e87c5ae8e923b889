/*
 * Translates challenge kinds to and from text, tests a squad against a challenge's requirements
 * and keeps challenges in bags. A bag holds the same shared pointers twice, in a hash for lookup
 * by code and in a vector for order, and both must be updated together.
 */
#include "sbc/challenge.h"

#include "base/fatal.h"
#include "base/localization.h"

#include <functional>

namespace zorv::sbc {

namespace {
// The enum value is the index, so the order must follow the enum's declaration: POTM has the value
// 2 and must stay third.
const char* const kSubTypes[] = {"PLAYERS", "EVENT", "POTM", "OTHERS"};
const char* const kChildTypes[] = {"OVERALL", "NATION", "CLUB", "LEAGUE", "TOTW", "NUMBER"};
} // namespace

QString toString(SBCSubType type) {
    return QString::fromLatin1(kSubTypes[int(type)]);
}
QString toString(SBCChildType type) {
    return QString::fromLatin1(kChildTypes[int(type)]);
}
std::optional<SBCSubType> subTypeFromString(const QString& text) {
    // The bound must grow with the table. The comparison is exact, so "potm" finds nothing.
    for (int i = 0; i < 4; ++i)
        if (text == QLatin1String(kSubTypes[i])) return SBCSubType(i);
    return std::nullopt;
}
std::optional<SBCChildType> childTypeFromString(const QString& text) {
    for (int i = 0; i < 6; ++i)
        if (text == QLatin1String(kChildTypes[i])) return SBCChildType(i);
    return std::nullopt;
}

QString SquadBuilderChallange::displayName() const {
    if (name) return *name;
    // The inner call's result serves as the key for the outer one.
    if (nameResId)
        return base::Localization::text(base::Localization::text(*nameResId),
                                        QStringLiteral("LocalizableSBC"));
    return QStringLiteral("-");
}

std::vector<SquadBuilderChallange::Status>
SquadBuilderChallange::requirementStatuses(const squad::SquadBuilder& squad) const {
    std::vector<Status> statuses;
    statuses.reserve(requirements.size());
    for (const auto& r : requirements)
        statuses.push_back({r->description(&squad), r->isFulfilled(squad)});
    return statuses;
}

bool SquadBuilderChallange::allRequirementsFulfilled(const squad::SquadBuilder& squad) const {
    bool all = true;
    for (const auto& r : requirements)
        all = r->isFulfilled(squad) && all;
    return all;
}

// Uses the code alone, as equality does, so equal challenges hash alike, including two without a
// code.
size_t ChallengeHash::operator()(const SquadBuilderChallange& c) const {
    if (!c.code) return std::hash<int>()(0);
    return std::hash<int>()(1) ^ (qHash(*c.code) << 1);
}

// Adding a code twice replaces the hash entry but keeps both in the list, so count() can exceed
// the number of codes.
void RequirementsBag::add(const QString& code, ChallengePtr challenge) {
    m_values.insert(code, challenge);
    m_list.push_back(std::move(challenge));
}

const ChallengePtr& RequirementsBag::get(const QString& code) const {
    const auto it = m_values.constFind(code);
    if (it == m_values.constEnd()) base::fatalStop("No challenge with the code " + code.toStdString());
    return it.value();
}

// Adding [C, D] to [A, B] gives [C, D, A, B]. The key is the challenge's own code, not the one it
// was added under in the other bag.
void RequirementsBag::addAll(const RequirementsBag& other) {
    std::vector<ChallengePtr> added;
    added.reserve(other.m_list.size());
    for (const auto& challenge : other.m_list) {
        if (!challenge->code) base::fatalStop("A challenge without a code cannot be added");
        m_values.insert(*challenge->code, challenge);
        added.push_back(challenge);
    }
    m_list.insert(m_list.begin(), added.begin(), added.end());
}

} // namespace zorv::sbc
