/*
 * Turns short table calls into the structures of an evolution group. Bonuses and objectives are
 * nested in levels, levels and requirements in a group, and the block functions append finished
 * groups to a vector the caller owns. Requirement helpers return one shared pointer type, so
 * different checks fit in a single list. Ordinary levels carry objectives while camp levels carry
 * minutes, and campGroup is group with the camp flag set.
 */
#pragma once

// The vocabulary the built-in group tables are written in: one call per group, level, bonus,
// objective and requirement, each going through the checked constructors.

#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutiontypes.h"

#include <initializer_list>

namespace zorv::evolutions::catalogue {

using K = cards::CardType;
using B = EvolutionBonusType;
using T = EvolutionTaskType;
using M = MatchType;

// Tables write the type first, but the struct takes the points first: bonus(B::OVERALL, 15, 94)
// becomes {15, OVERALL, 94}.
inline EvolutionBonus bonus(B type, std::int64_t points, std::int64_t limit) {
    return {points, type, limit};
}
// Stores an empty optional, which stays distinct from a limit of 0.
inline EvolutionBonus bonus(B type, std::int64_t points) {
    return {points, type, std::nullopt};
}
// The first two arguments swap places in the struct: objective(T::PLAY, M::FRIENDLY, 3) becomes
// {FRIENDLY, PLAY, 3}.
inline EvolutionObjective objective(T task, M match, std::int64_t total) {
    return {match, task, total};
}

// Leaves minutes at the default of EvolutionLevel, as this level is finished by matches.
inline EvolutionLevel level(K kind, std::vector<EvolutionBonus> bonuses,
                            std::vector<EvolutionObjective> objectives) {
    EvolutionLevel result;
    result.cardType = kind;
    result.bonuses = std::move(bonuses);
    result.evolutionObjectives = std::move(objectives);
    return result;
}
// Leaves the objectives at their default. The length is in minutes, so 2880 stands for two days.
inline EvolutionLevel campLevel(K kind, std::int64_t minutes, std::vector<EvolutionBonus> bonuses) {
    EvolutionLevel result;
    result.cardType = kind;
    result.bonuses = std::move(bonuses);
    result.minutes = minutes;
    return result;
}

inline EvolutionRequirementPtr maxOverall(std::int64_t n) {
    return std::make_shared<EvolutionMaxCardRatingRequirement>(n);
}
inline EvolutionRequirementPtr minOverall(std::int64_t n) {
    return std::make_shared<EvolutionMinCardRatingRequirement>(n);
}
// One requirement holds both bounds; a and b are handed on in the order written.
inline EvolutionRequirementPtr overallRange(std::int64_t a, std::int64_t b) {
    return std::make_shared<EvolutionMaxMinCardRatingRequirement>(a, b);
}
// The constructor wants the number before the attribute, the reverse of the order used in the
// tables.
inline EvolutionRequirementPtr maxAttr(B type, std::int64_t n) {
    return std::make_shared<EvolutionMaxAttributeRequirement>(n, type);
}
inline EvolutionRequirementPtr minAttr(B type, std::int64_t n) {
    return std::make_shared<EvolutionMinAttributeRequirement>(n, type);
}
// The list is taken by value and moved on, so a braced list in a table needs no named variable.
inline EvolutionRequirementPtr positions(QStringList codes) {
    return std::make_shared<EvolutionPositionRequirement>(std::move(codes));
}
inline EvolutionRequirementPtr notPositions(QStringList codes) {
    return std::make_shared<EvolutionNotPositionRequirement>(std::move(codes));
}
inline EvolutionRequirementPtr kinds(std::vector<K> types) {
    return std::make_shared<EvolutionCardTypeRequirement>(std::move(types));
}
inline EvolutionRequirementPtr notKinds(std::vector<K> types) {
    return std::make_shared<EvolutionCardTypeNotRequirement>(std::move(types));
}
inline EvolutionRequirementPtr nations(std::vector<std::int64_t> ids) {
    return std::make_shared<EvolutionNationsRequirement>(std::move(ids));
}
inline EvolutionRequirementPtr leagues(std::vector<std::int64_t> ids) {
    return std::make_shared<EvolutionLeagueRequirement>(std::move(ids));
}
inline EvolutionRequirementPtr rare() {
    return std::make_shared<EvolutionRareRequirement>();
}

// Sets id, then title, then the camp flag, then requirements and levels.
inline EvolutionGroupPtr group(std::int64_t id, const char* title,
                               std::vector<EvolutionRequirementPtr> requirements,
                               std::vector<EvolutionLevel> levels, bool trainingCamp = false) {
    auto result = std::make_shared<EvolutionGroup>();
    result->id = id;
    result->name = QString::fromUtf8(title);
    // Written only when true; otherwise the group keeps the default of EvolutionGroup.
    if (trainingCamp) result->trainingCamp = true;
    result->requirements = std::move(requirements);
    result->evolutionLevels = std::move(levels);
    return result;
}
// Use this for groups made of campLevel entries, since the levels alone do not set the flag.
inline EvolutionGroupPtr campGroup(std::int64_t id, const char* title,
                                   std::vector<EvolutionRequirementPtr> requirements,
                                   std::vector<EvolutionLevel> levels) {
    return group(id, title, std::move(requirements), std::move(levels), true);
}

// One function per block of the table, each appending its groups in builder order.
void addGroups251to247(std::vector<EvolutionGroupPtr>& out);
// Its ids are higher than those of the block before it, so the finished list is not sorted by id.
void addCampGroups919to901(std::vector<EvolutionGroupPtr>& out);
void addGroups246to238(std::vector<EvolutionGroupPtr>& out);
void addGroups237to209(std::vector<EvolutionGroupPtr>& out);
void addGroups208to171(std::vector<EvolutionGroupPtr>& out);
void addGroups170to136(std::vector<EvolutionGroupPtr>& out);
void addGroups135to94(std::vector<EvolutionGroupPtr>& out);
void addGroups93to52(std::vector<EvolutionGroupPtr>& out);
void addGroups51to26(std::vector<EvolutionGroupPtr>& out);
void addGroups25to1(std::vector<EvolutionGroupPtr>& out);

} // namespace zorv::evolutions::catalogue
