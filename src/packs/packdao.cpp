/*
 * Builds the pack catalogue from code and answers queries on it. Written-out packs come first,
 * then one pack per row of the nation table; the joined list is checked, indexed by code, given
 * its odds and finally filtered by kind. A PackDao instance keeps one such result for lookup by
 * code, while the static queries each build a new catalogue and move the matching packs out of it.
 */
#include "packs/packdao.h"

#include "base/fatal.h"
#include "base/logging.h"
#include "base/shownname.h"
#include "packs/packbuilder.h"
#include "packs/packodds.h"

#include <QDebug>

#include <string>

namespace zorv::packs {

using base::fatalStop;

namespace {

struct NationPack {
    std::int64_t nationId;
    const char* code;
    const char* name;
    const char* fileName;
    // Goes to the builder together with a gold card filter, so it applies to gold cards in a pack
    // that otherwise asks for silver and bronze.
    float additionalChance;
    qint64 price;
};

// Row order is catalogue order, and each code must differ from every other pack's code, or
// createPacks stops.
constexpr NationPack kNationPacks[] = {
    {95, "usa", "USA Pack", "pack_usa", 0.1f, 2000},
    {7, "belgium", "Belgium Pack", "pack_belgium", 0.5f, 3000},
    {13, "denmark", "Denmark Pack", "pack_denmark", 0.5f, 2000},
    {47, "switzerland", "Switzerland Pack", "pack_switzerland", 0.3f, 2000},
    {4, "austria", "Austria Pack", "pack_austria", 0.1f, 1000},
    {37, "poland", "Poland Pack", "pack_polanddoge", 0.1f, 1000},
    {183, "saudi", "Saudi Arabia Pack", "pack_saudi", 0.05f, 1000},
    {46, "sweden", "Sweden Pack", "pack_sweden", 0.1f, 1000},
    {36, "norway", "Norway Pack", "pack_norway", 0.1f, 1000},
    {25, "ireland", "Ireland Pack", "pack_ireland", 0.05f, 1000},
    {163, "japan", "Japan Pack", "pack_japan", 0.1f, 1000},
    {167, "korea", "South Korea Pack", "pack_korea", 0.05f, 1000},
    {83, "mexico", "Mexico Pack", "pack_mexico", 0.05f, 1000},
};

// The odds ratings of the nation-table packs: those of the other silver and bronze packs.
const std::vector<int> kNationRatings = {65, 68, 70, 72, 74};

} // namespace

std::vector<ChanceOddsPtr> PackDao::makeChanceOdds(std::optional<cards::CardType> type,
                                                   const std::vector<int>& ratings) {
    std::vector<ChanceOddsPtr> rows;
    // One extra slot for the optional card-kind row: the five nation ratings plus TOTW_GOLD give
    // six rows, which passes the minimum of five in createPacks.
    rows.reserve(ratings.size() + 1);
    for (int rating : ratings)
        rows.push_back(ChanceOdds::initWithOverall(rating));
    if (type) rows.push_back(ChanceOdds::initWithCardType(*type));
    return rows;
}

std::vector<PackPtr> PackDao::createPacks() {
    std::vector<PackPtr> packs = writtenOutPacks();
    for (const NationPack& row : kNationPacks) {
        packs.push_back(PackBuilder::init(PackType::PACK, QString::fromLatin1(row.code),
                                          QString::fromLatin1(row.name), QString::fromLatin1(row.fileName),
                                          row.price, PackSubType::NATION_PACK, false,
                                          Shield::make(ShieldType::SILVER, 5), 3,
                                          makeChanceOdds(cards::CardType::TOTW_GOLD, kNationRatings))
                            .nation(row.nationId)
                            .additionalChance(row.additionalChance, cards::CardFilter::gold())
                            .silver(5)
                            .bronze(4)
                            .build());
    }

    qint64 prices = 0;
    PackMap byCode;
    for (const PackPtr& pack : packs) {
        // The code is tested first because the later checks dereference it and name the pack by it
        // in their messages.
        if (!pack->code) fatalStop("Pack without code in the catalogue");
        const std::string code = pack->code->toStdString();
        if (!pack->price) fatalStop("Pack without price: " + code);
        if (!pack->chancesList || pack->chancesList->size() < 5)
            fatalStop("Pack with fewer than five odds rows: " + code);
        // emplace leaves an existing entry alone and reports false, which is how a repeated code
        // is noticed.
        if (!byCode.emplace(*pack->code, pack).second) fatalStop("Duplicated pack code: " + code);
        // The sum is only logged. It covers packs that the kind filter drops later; the nation
        // rows alone add 18000.
        prices += *pack->price;
        // The catalogue keeps its written names; the store shows the game's own competition names.
        if (pack->name) pack->name = base::shownName(*pack->name);
    }
    qCInfo(lc::packs).noquote() << "Sum prices: " + QString::number(prices);

    // Odds are filled in through the shared pointers in byCode, so the packs in the vector change
    // too. This runs before the filter, while every code is still present.
    PackDaoGenerated::applyOdds(byCode);

    std::vector<PackPtr> result;
    result.reserve(packs.size());
    for (PackPtr& pack : packs) {
        if (pack->isPack() || pack->isPlayerPick()) result.push_back(std::move(pack));
    }
    return result;
}

std::unique_ptr<PackDao> PackDao::create() {
    auto dao = std::make_unique<PackDao>();
    dao->initWithList(createPacks());
    return dao;
}

void PackDao::initWithList(std::vector<PackPtr> packs) {
    map.clear();
    // The map is filled before the list is moved, since the move empties the parameter. Both then
    // point to the same packs; with a repeated code the list keeps both entries.
    for (const PackPtr& pack : packs) {
        if (!pack->code) fatalStop("PackDao.initWithList: a pack without code");
        map[*pack->code] = pack;
    }
    list = std::move(packs);
}

PackPtr PackDao::getPack(const QString& code) const {
    auto it = map.find(code);
    return it == map.end() ? nullptr : it->second;
}

std::vector<PackPtr> PackDao::packsOfSubType(PackSubType subType) {
    // Passing the same group twice makes the either-or test a single one and adds no pack twice.
    return packsOfSubTypes(subType, subType);
}

std::vector<PackPtr> PackDao::packsOfSubTypes(PackSubType a, PackSubType b) {
    std::vector<PackPtr> result;
    // The temporary catalogue lives until the loop ends, so its pointers can be moved out.
    for (PackPtr& pack : createPacks()) {
        if (pack->hidden.value_or(false)) continue;
        if (pack->packSubType == a || pack->packSubType == b) result.push_back(std::move(pack));
    }
    return result;
}

std::vector<PackPtr> PackDao::freePacks() {
    std::vector<PackPtr> result;
    for (PackPtr& pack : createPacks()) {
        if (pack->hidden.value_or(false)) continue;
        // Packs in the ADS_PACK group are left out even at price 0.
        if (pack->price == 0 && pack->packSubType != PackSubType::ADS_PACK) result.push_back(std::move(pack));
    }
    return result;
}

} // namespace zorv::packs
