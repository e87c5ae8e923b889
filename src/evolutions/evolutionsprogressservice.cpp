/*
 * Turns one match event into task progress for the evolutions under way. processEvent walks the
 * stored rows, finds the group, the owned card and the level in progress for each, and adds the
 * points its objectives give. It never raises a level; it only fills the task counts.
 */
#include "evolutions/evolutionsprogressservice.h"

#include "base/logging.h"

#include <QDebug>

namespace zorv::evolutions {

// m_dao refers to the object that m_ownDao owns, so m_ownDao must be initialised before it.
EvolutionsProgressService::EvolutionsProgressService(const EvolutionsManager& manager,
                                                     const packs::CardService& cardService)
    : m_manager(manager)
    , m_ownedCard(ownedCardsOf(cardService))
    , m_ownDao(std::make_unique<EvolutionsProgressDao>())
    , m_dao(*m_ownDao) {}

void EvolutionsProgressService::processEvent(const EvolutionMatchEvent& event) {
    const auto progress = m_dao.loadAll();
    const QString matchName = event.matchType ? matchTypeName(*event.matchType) : QStringLiteral("none");
    for (const auto& evoId : progress.keys()) {
        const auto& row = *progress.find(evoId);
        const auto group = m_manager.group(evoId);
        // Keeps the index below in range. A finished group has its level equal to the level count,
        // so it collects nothing more.
        if (!group || row.evolutionLevel < 0 ||
            row.evolutionLevel >= static_cast<std::int64_t>(group->levelCount()))
            continue;
        const auto card = m_ownedCard(row.inventoryCardId);
        if (!card || !card->card) continue;
        qCDebug(lc::evolutions).noquote() << "Sprawdzam tutaj " + matchName + " " +
                                                 QStringLiteral("%1:%2").arg(event.goals1).arg(event.goals2);
        // The stored level is the number of levels finished, and so also the index of the one in
        // progress: 2 finished means levels()[2], the third.
        const auto& level = group->levels()[static_cast<size_t>(row.evolutionLevel)];
        if (!level.evolutionObjectives) continue;
        const auto& objectives = *level.evolutionObjectives;
        // A row has three task columns, and addTaskProgress would count a fourth objective into
        // the third.
        for (std::size_t i = 0; i < objectives.size() && i < 3; ++i) {
            const auto points = objectives[i].pointsFor(event, row.inventoryCardId, card->card->id);
            qCDebug(lc::evolutions).noquote()
                << "Sprawdzam tutaj " + matchName + " points " + QString::number(points);
            if (points > 0) m_dao.addTaskProgress(evoId, points, static_cast<std::int64_t>(i));
        }
    }
}

} // namespace zorv::evolutions
