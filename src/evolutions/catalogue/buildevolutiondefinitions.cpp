/*
 * Builds the built-in group list by letting ten catalogue blocks append to one vector in a fixed
 * order, which puts camp groups 919 to 901 between 247 and 246; the reserve only spares
 * reallocations.
 */
#include "evolutions/catalogue/builder.h"
#include "evolutions/evolutionsmanager.h"

namespace zorv::evolutions {

std::vector<EvolutionGroupPtr> buildEvolutionDefinitions() {
    std::vector<EvolutionGroupPtr> groups;
    groups.reserve(262);
    catalogue::addGroups251to247(groups);
    catalogue::addCampGroups919to901(groups);
    catalogue::addGroups246to238(groups);
    catalogue::addGroups237to209(groups);
    catalogue::addGroups208to171(groups);
    catalogue::addGroups170to136(groups);
    catalogue::addGroups135to94(groups);
    catalogue::addGroups93to52(groups);
    catalogue::addGroups51to26(groups);
    catalogue::addGroups25to1(groups);
    return groups;
}

} // namespace zorv::evolutions
