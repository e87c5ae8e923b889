/*
 * Works out how evolution groups are ranked and previewed, and carries out the start and claim
 * steps on them. The stored progress rows are the source of truth: startEvolution, claimLevel and
 * the release callback of cardTies change the rows first, then put the outcome into the group's
 * evolutionProgress and raise refreshVersion. loadGroupProgress brings all groups in line with the
 * table. candidateCards and startEvolution share hasUnfinishedEvolution, so a card offered for a
 * group meets the same test again when it is started.
 */
#include "evolutions/evolutionscreenlogic.h"

#include "base/localization.h"
#include "evolutions/planedevolutionsdao.h"
#include "storage/ledger.h"

#include <QStringList>

#include <algorithm>
#include <set>

namespace zorv::evolutions {

// The order of the tests matters: a group with no progress leaves before the other two questions
// are asked, and a completed group is never reported as claimable.
EvolutionGroupState groupState(const EvolutionGroup& group) {
    if (!group.evolutionProgress) return EvolutionGroupState::NotStarted;
    if (group.isCompleted()) return EvolutionGroupState::Completed;
    if (group.isCurrentLevelDone()) return EvolutionGroupState::Claimable;
    return EvolutionGroupState::InProgress;
}

// With 5 levels, no progress gives 1, 3 finished levels give 2 and 5 give 0; the higher rank is
// listed first.
int listRank(std::optional<std::int64_t> finishedLevels, std::int64_t levelCount) {
    if (!finishedLevels) return 1;
    return *finishedLevels < levelCount ? 2 : 0;
}

// A strict order: equal rank and equal id give false both ways, as a sort predicate must. Rank 2
// with id 10 precedes rank 1 with id 900, and within rank 2 id 30 precedes id 10.
bool comesFirstInList(int rankA, std::int64_t idA, int rankB, std::int64_t idB) {
    return rankA != rankB ? rankA > rankB : idA > idB;
}

int listRank(const EvolutionGroup& group) {
    const auto& progress = group.evolutionProgress;
    return listRank(progress ? std::optional(progress->evolutionLevel) : std::nullopt,
                    static_cast<std::int64_t>(group.levelCount()));
}

// Works on a copy, so the catalogue card stays as it was. Bonuses apply in level order, each
// judged against the overall reached so far.
cards::Card levelPreviewCard(const cards::Card& card, const EvolutionGroup& group, std::int64_t levels) {
    cards::Card preview = card;
    // Asking for more levels than the group has gives the fully evolved preview; zero or a
    // negative number gives the card unchanged, which also keeps the index taken - 1 in range.
    const auto taken = std::min(levels, static_cast<std::int64_t>(group.levelCount()));
    if (taken < 1) return preview;
    const auto& all = group.levels();
    // Only the last level taken is asked for a kind. When it names none, the card keeps its own,
    // even if an earlier level named one.
    if (const auto& kind = all[static_cast<std::size_t>(taken - 1)].cardType) preview.cardType = *kind;
    for (std::int64_t i = 0; i < taken; ++i)
        for (const auto& bonus :
             all[static_cast<std::size_t>(i)].bonuses.value_or(std::vector<EvolutionBonus>{})) {
            if (bonus.evolutionBonusType != EvolutionBonusType::OVERALL) continue;
            const auto current = preview.overall;
            // Without this test the min below would lower a card that is already above the limit:
            // 87 with limit 85 would drop to 85. At 84 with 3 points and limit 85 the result is
            // 85.
            if (bonus.limit && *bonus.limit < current) continue;
            preview.overall =
                bonus.limit ? std::min(current + bonus.points, *bonus.limit) : current + bonus.points;
        }
    return preview;
}

void loadGroupProgress(EvolutionsManager& manager, EvolutionsProgressDao& progressDao,
                       EvolutionsSpeedUpDao& speedUps, const OwnedCardLookup& ownedCard) {
    auto progress = progressDao.loadAll();
    // A set, because one card can hold the rows of several groups and deleteForCard needs to run
    // just once for it.
    std::set<std::int64_t> gone;
    for (const auto& evoId : progress.keys()) {
        const auto inventoryId = progress.find(evoId)->inventoryCardId;
        if (!ownedCard(inventoryId)) gone.insert(inventoryId);
    }
    if (!gone.empty()) {
        // Speed-up marks are keyed by group, not by card, so the groups are found through the rows
        // read above before those are deleted.
        for (const auto& evoId : progress.keys())
            if (gone.count(progress.find(evoId)->inventoryCardId)) speedUps.deleteForGroup(evoId);
        for (const auto id : gone)
            progressDao.deleteForCard(id);
        // Read again, so that the loop below does not republish the rows just removed.
        progress = progressDao.loadAll();
    }
    // Groups without a row are visited too: their old progress is cleared, and refreshVersion
    // rises for them as well.
    for (auto& [id, group] : manager.items) {
        const auto* row = progress.find(id);
        group->evolutionProgress = row ? std::optional<EvolutionProgress>(*row) : std::nullopt;
        ++group->refreshVersion;
    }
}

namespace {
// A card is busy while one of its rows is below its group's level count. A row whose group the
// manager does not know is passed over, so it does not block the card.
bool hasUnfinishedEvolution(const EvolutionsManager& manager, std::int64_t inventoryId,
                            const EvolutionProgressMap& progress) {
    for (const auto& evoId : progress.keys()) {
        const auto& row = *progress.find(evoId);
        if (row.inventoryCardId != inventoryId) continue;
        const auto group = manager.group(evoId);
        if (group && row.evolutionLevel < static_cast<std::int64_t>(group->levelCount())) return true;
    }
    return false;
}
} // namespace

// Null entries and cards without an inventory id are dropped before anything is read from them.
// The progress map comes from the caller, so one load serves the whole list.
std::vector<packs::InventoryCardPtr> candidateCards(const EvolutionsManager& manager,
                                                    const EvolutionGroup& group,
                                                    const std::vector<packs::InventoryCardPtr>& owned,
                                                    const EvolutionProgressMap& progress) {
    std::vector<packs::InventoryCardPtr> out;
    for (const auto& card : owned)
        if (card && card->inventoryId && group.isEligible(*card) &&
            !hasUnfinishedEvolution(manager, *card->inventoryId, progress))
            out.push_back(card);
    // Best first, as every card list of the club: overall, then the usual tie-breaks.
    const cards::CardComparator order;
    // The stable sort leaves cards that compare equal in the order of the owned list.
    std::stable_sort(out.begin(), out.end(),
                     [&order](const auto& a, const auto& b) { return order.compareInventoryCards(*a, *b); });
    return out;
}

// The refusals that depend on the card come before any write, and the card and the group are
// touched only once the insert has succeeded.
bool startEvolution(EvolutionsManager& manager, EvolutionGroup& group, packs::InventoryCard& card,
                    EvolutionsProgressDao& progressDao, const OwnedCardLookup& ownedCard) {
    if (!card.inventoryId || !group.isEligible(card)) return false;
    const auto progress = progressDao.loadAll();
    if (hasUnfinishedEvolution(manager, *card.inventoryId, progress)) return false;
    if (const auto* row = progress.find(group.id)) {
        if (ownedCard(row->inventoryCardId)) return false; // bound to a card still in the club
        // The group id is unique in the table, so the insert below would be ignored while the old
        // row is there.
        progressDao.deleteForGroup(group.id);
    }
    if (!progressDao.insertProgress(group.id, *card.inventoryId)) return false;
    card.setEvolved(true);
    // The same values the insert stored, level 0 and three tasks at 0, so the row need not be read
    // back.
    group.evolutionProgress = EvolutionProgress{*card.inventoryId, 0, 0, 0, 0};
    ++group.refreshVersion;
    return true;
}

bool claimLevel(EvolutionsManager& manager, EvolutionGroup& group, EvolutionsProgressDao& progressDao,
                const OwnedCardLookup& ownedCard) {
    // Decide on the stored row, not on what the screen last showed.
    const auto before = progressDao.loadAll();
    const auto* row = before.find(group.id);
    if (!row) return false;
    // isCurrentLevelDone takes no row and asks the group itself, so the stored row is put there
    // first. It stays there when the claim is refused, though refreshVersion then does not move.
    group.evolutionProgress = *row;
    if (!group.isCurrentLevelDone()) return false;
    // Looked up before the level is advanced, so a row whose card is gone keeps its level.
    const auto card = ownedCard(row->inventoryCardId);
    if (!card) return false;
    progressDao.advanceLevel(group.id);
    // The first map still holds the old level. The rebuild gets all rows, read after the advance,
    // and the new level is among them.
    const auto after = progressDao.loadAll();
    EvolutionUtils::rebuildCard(manager, *card, after);
    card->setEvolved(true);
    group.evolutionProgress = *after.find(group.id);
    ++group.refreshVersion;
    return true;
}

// Both callbacks hold the manager by reference, so it must outlive the returned ties. They open
// their own DAOs and read the rows when called, not when the ties are made.
packs::CardTies cardTies(EvolutionsManager& manager) {
    packs::CardTies ties;
    ties.leavingWarning = [&manager](const packs::InventoryCard& copy) -> QString {
        if (!copy.inventoryId) return {};
        QStringList lines;
        const QString player = copy.getPlayerName();
        const auto progress = EvolutionsProgressDao().loadAll();
        for (const auto& evoId : progress.keys()) {
            const auto& row = *progress.find(evoId);
            const auto group = manager.group(evoId);
            // Rows of other copies, of unknown groups and of finished evolutions give no warning
            // line; at level 5 of 5 nothing is lost in progress.
            if (row.inventoryCardId != *copy.inventoryId || !group ||
                row.evolutionLevel >= static_cast<std::int64_t>(group->levelCount()))
                continue;
            lines << base::Localization::text(QStringLiteral("evo_leaving_in_progress"))
                         .arg(player, group->localizedName());
        }
        // Plans belong to the catalogue card, progress to the owned copy, hence the two different
        // ids. 0 marks a copy without a card, and the plans are then not loaded.
        const std::int64_t cardId = copy.card ? copy.card->id : 0;
        PlanedEvolutionsDao plans([cardId](std::int64_t id) { return id == cardId; });
        if (cardId && !plans.loadAll().empty())
            lines << base::Localization::text(QStringLiteral("evo_leaving_planned")).arg(player);
        // With nothing to warn about the list is empty and so is the text.
        return lines.join(QLatin1Char('\n'));
    };
    ties.release = [&manager](std::int64_t inventoryId) {
        EvolutionsProgressDao progressDao;
        const auto progress = progressDao.loadAll();
        std::vector<std::int64_t> groups;
        for (const auto& evoId : progress.keys())
            if (progress.find(evoId)->inventoryCardId == inventoryId) groups.push_back(evoId);
        // A copy without rows causes no delete and registers no callback.
        if (groups.empty()) return;
        EvolutionsSpeedUpDao speedUps;
        for (const auto evoId : groups)
            speedUps.deleteForGroup(evoId);
        progressDao.deleteForCard(inventoryId);
        // The groups on screen are free again once the removal has committed.
        storage::Ledger::afterCommit([&manager, groups] {
            // The ids are captured by value because the local list is gone when this runs. The
            // group is looked up at that moment, and an id the manager does not know is skipped.
            for (const auto evoId : groups)
                if (const auto group = manager.group(evoId)) {
                    group->evolutionProgress.reset();
                    ++group->refreshVersion;
                }
        });
    };
    return ties;
}

} // namespace zorv::evolutions
