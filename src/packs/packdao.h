#pragma once

#include "packs/pack.h"

#include <QString>

#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace zorv::packs {

using PackMap = std::unordered_map<QString, PackPtr>;

// The built-in pack catalogue: every pack in catalogue order and under its code. The catalogue is
// code: each createPacks builds every pack afresh and fills in its odds, so hold one PackDao
// rather than querying repeatedly.
class PackDao {
public:
    PackMap map;
    std::vector<PackPtr> list;

    // The 224 packs in catalogue order. Broken catalogue data (no price or code, a repeated code,
    // fewer than five odds rows, a failed build check, an odds row the pack lacks) stops.
    static std::vector<PackPtr> createPacks();
    static std::unique_ptr<PackDao> create();

    // Every pack must have a code; a later pack with the same code replaces an earlier one.
    void initWithList(std::vector<PackPtr> packs);

    PackPtr getPack(const QString& code) const;

    // Listed (not hidden) packs of a fresh catalogue, in catalogue order.
    static std::vector<PackPtr> packsOfSubType(PackSubType subType);
    static std::vector<PackPtr> packsOfSubTypes(PackSubType a, PackSubType b);
    // Listed packs of price 0 outside the ADS_PACK group.
    static std::vector<PackPtr> freePacks();
    static std::vector<PackPtr> allPacks() { return createPacks(); }

    // Rating rows in the given order, then the card-kind row when a kind is given.
    static std::vector<ChanceOddsPtr> makeChanceOdds(std::optional<cards::CardType> type,
                                                     const std::vector<int>& ratings);
};

// The written-out packs in catalogue order (the catalogue files), before the nation-table packs.
std::vector<PackPtr> writtenOutPacks();

namespace catalogue {
void appendEventPacks(std::vector<PackPtr>& packs);
void appendStorePacks(std::vector<PackPtr>& packs);
} // namespace catalogue

} // namespace zorv::packs
