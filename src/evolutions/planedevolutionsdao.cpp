/*
 * Stores planned evolutions as rows of a card id and a comma-separated id list, such as "4,7".
 * Each operation opens its own connection.
 */
#include "evolutions/planedevolutionsdao.h"

#include "storage/connection.h"
#include "storage/databaseutils.h"

#include <QStringList>

#include <set>

namespace zorv::evolutions {

QString PlannedEvolution::encodeEvolutionIds(const std::vector<std::int64_t>& ids) {
    QStringList pieces;
    for (const auto id : ids)
        pieces << QString::number(id);
    return pieces.join(QLatin1Char(','));
}

std::vector<std::int64_t> PlannedEvolution::decodeEvolutionIds(const QString& text) {
    std::vector<std::int64_t> ids;
    for (const auto& piece : text.split(QLatin1Char(','))) {
        bool ok = false;
        const auto value = piece.toLongLong(&ok);
        // Pieces that are not numbers are dropped. toLongLong accepts surrounding spaces, hence
        // the extra test: "4,x, 7,9" gives 4 and 9. An empty text gives an empty list.
        if (ok && !piece.contains(QLatin1Char(' '))) ids.push_back(value);
    }
    return ids;
}

storage::Connection PlanedEvolutionsDao::open() {
    return storage::DatabaseUtils::openConnection(table(),
                                                  {id.primaryKey(false), cardId.def(), evoIds.def()});
}

std::vector<PlannedEvolution> PlanedEvolutionsDao::loadAll() {
    auto db = open();
    std::vector<PlannedEvolution> plans;
    db.each(table().where(storage::Expr::all()).orderBy(id.asc()), [&](const storage::Row& row) {
        const std::int64_t card = row[cardId];
        // Plans for unknown cards are left out of the result but stay in the table. With no
        // m_cardKnown set, the result is empty.
        if (!m_cardKnown || !m_cardKnown(card)) return;
        plans.push_back({row[id], card, PlannedEvolution::decodeEvolutionIds(row[evoIds])});
    });
    return plans;
}

void PlanedEvolutionsDao::insertPlan(std::int64_t card, const std::vector<std::int64_t>& evolutionIds) {
    std::vector<std::int64_t> unique;
    std::set<std::int64_t> seen;
    // Keeps the first of each id in order, so 5, 3, 5 is stored as "5,3"; makeEvolvedCardToLevel
    // would leave a card unevolved for a list with repeats.
    for (const auto e : evolutionIds)
        if (seen.insert(e).second) unique.push_back(e);
    if (unique.empty()) return;
    auto db = open();
    table().insert(db, {cardId.set(card), evoIds.set(PlannedEvolution::encodeEvolutionIds(unique))});
}

void PlanedEvolutionsDao::deletePlan(std::int64_t planId) {
    auto db = open();
    table().remove(db, id == planId);
}

} // namespace zorv::evolutions
