/*
 * Keeps career figures for owned cards and turns a played match into additions to them. The
 * service first builds one record per starter, then applies the match events to those records, and
 * hands the list to the DAO, which merges it with the stored rows in a single transaction. Cards
 * are matched to rows by inventory id, which the service resolves from the squad card or through
 * the club lookup.
 */
#include "packs/playerstats.h"

#include "base/localization.h"
#include "base/logging.h"
#include "storage/databaseutils.h"

#include <QDebug>

namespace zorv::packs {

std::vector<PlayerOneStat> PlayerStats::makeStatLines(bool isGoalkeeper) const {
    using base::Localization;
    std::vector<PlayerOneStat> lines;
    lines.emplace_back(Localization::text(QStringLiteral("stat_games_played")), appearances);
    lines.emplace_back(Localization::text(QStringLiteral("stat_goals_scored")), goals);
    // Goals conceded appear for goalkeepers alone; assists are stored but get no line for anyone.
    if (isGoalkeeper) lines.emplace_back(Localization::text(QStringLiteral("stat_goals_lost")), goalsLost);
    lines.emplace_back(Localization::text(QStringLiteral("stats_yellow_card")), yellows);
    lines.emplace_back(Localization::text(QStringLiteral("stats_red_cards")), reds);
    return lines;
}

// Every read and save comes through here, so the table exists before it is queried. The unique
// inventoryId is what lets the save treat an id as naming one row.
storage::Connection PlayerStatsDao::open() const {
    auto db = storage::DatabaseUtils::openConnection();
    table().createIfAbsent(db, {id.primaryKey(true), inventoryId.unique(), appearances.def(), yellows.def(),
                                reds.def(), goals.def(), goalsLost.def(), assists.def()});
    return db;
}

PlayerStats PlayerStatsDao::read(const storage::Row& row) const {
    PlayerStats s;
    s.inventoryId = row[inventoryId];
    s.appearances = row[appearances];
    s.yellows = row[yellows];
    s.reds = row[reds];
    s.goals = row[goals];
    s.goalsLost = row[goalsLost];
    s.assists = row[assists];
    return s;
}

std::unordered_map<std::int64_t, PlayerStats>
PlayerStatsDao::loadStats(const std::vector<std::int64_t>& ids) const {
    // Ids without a row are simply absent from the result, so callers must look an id up rather
    // than assume it is there.
    auto db = open();
    std::unordered_map<std::int64_t, PlayerStats> out;
    db.each(table().where(inventoryId.in(ids)), [&](const storage::Row& row) {
        PlayerStats s = read(row);
        out[s.inventoryId] = s;
    });
    return out;
}

void PlayerStatsDao::saveMatchStats(const std::vector<PlayerStats>& records) const {
    auto db = open();
    // Refused by a full or failing device (the storage toast says so), the match's figures are
    // not kept and the stored ones stay as they were.
    db.writeAlone([&] {
        // Read inside the transaction, so a second writer cannot slip in between read and write.
        std::vector<std::int64_t> ids;
        for (const auto& r : records)
            ids.push_back(r.inventoryId);
        std::unordered_map<std::int64_t, PlayerStats> stored;
        db.each(table().where(inventoryId.in(ids)), [&](const storage::Row& row) {
            PlayerStats s = read(row);
            stored[s.inventoryId] = s;
        });
        // Each id may occur once in `records`: totals are computed from the snapshot read above,
        // so a repeat would not see the first write. With 4 goals stored and 2 in the record, the
        // row is set to 6. The record's own appearances value is ignored; one match counts as one.
        for (const auto& r : records) {
            const auto it = stored.find(r.inventoryId);
            if (it != stored.end()) {
                const PlayerStats& s = it->second;
                table().update(db,
                               {appearances.set(s.appearances + 1), reds.set(s.reds + r.reds),
                                yellows.set(s.yellows + r.yellows), goals.set(s.goals + r.goals),
                                assists.set(s.assists + r.assists), goalsLost.set(s.goalsLost + r.goalsLost)},
                               inventoryId == r.inventoryId);
            } else {
                table().insert(db, {inventoryId.set(r.inventoryId), appearances.set(1), reds.set(r.reds),
                                    yellows.set(r.yellows), goals.set(r.goals), assists.set(r.assists),
                                    goalsLost.set(r.goalsLost)});
            }
        }
    });
}

std::optional<std::int64_t> PlayerStatsService::resolveInventoryId(const cards::SBCard& card) const {
    // An inventory id of 0 counts as no id and falls through to the club lookup; without a lookup
    // function the card stays unresolved.
    if (const auto own = card.sbInventoryId(); own && *own != 0) return own;
    return m_lookup ? m_lookup(card.sbCardId()) : std::nullopt;
}

PlayerStats PlayerStatsService::findStats(std::int64_t inventoryId) const {
    const auto stored = m_playerStatsDao.loadStats({inventoryId});
    const auto it = stored.find(inventoryId);
    // The empty record has inventoryId 0, not the id that was asked for.
    return it == stored.end() ? PlayerStats{} : it->second;
}

void PlayerStatsService::recordMatchStats(const MatchStatsInput& match) const {
    std::unordered_map<std::int64_t, PlayerStats> records;
    std::vector<std::int64_t> order; // keeps the save order stable for the logs and tests
    for (size_t slot = 0; slot < MatchStatsInput::kStarters; ++slot) {
        const cards::SBCard* card = match.starters[slot];
        if (!card) continue;
        const auto inventoryId = resolveInventoryId(*card);
        if (!inventoryId) continue;
        PlayerStats record;
        record.inventoryId = *inventoryId;
        // The last slot, index 10, is the one charged with the goals conceded.
        if (slot == MatchStatsInput::kStarters - 1) record.goalsLost = match.secondTeamGoals;
        if (!records.count(*inventoryId)) order.push_back(*inventoryId);
        // Two slots can resolve to the same copy. The later slot then replaces the record while
        // `order` keeps the id once, so the copy gains one appearance, not two.
        records[*inventoryId] = record;
    }
    for (const auto& event : match.events) {
        if (!event.forFirstTeam || !event.player) continue;
        const auto inventoryId = resolveInventoryId(*event.player);
        if (!inventoryId) continue;
        // Events count for starters alone, which is why all slots are processed first; an event
        // for another card is logged and dropped.
        const auto it = records.find(*inventoryId);
        if (it == records.end()) {
            qCInfo(lc::packs).noquote() << "Event player not found, player: " + QString::number(*inventoryId);
            continue;
        }
        PlayerStats& r = it->second;
        switch (event.kind) {
        case MatchStatsInput::EventKind::Goal:
            ++r.goals;
            break;
        case MatchStatsInput::EventKind::YellowCard:
            ++r.yellows;
            // The test is for exactly 2, so the second yellow adds one red and a third would add
            // none.
            if (r.yellows == 2) ++r.reds;
            break;
        case MatchStatsInput::EventKind::RedCard:
            ++r.reds;
            break;
        case MatchStatsInput::EventKind::Other:
            break;
        }
    }
    std::vector<PlayerStats> list;
    for (const auto id : order)
        list.push_back(records.at(id));
    m_playerStatsDao.saveMatchStats(list);
}

} // namespace zorv::packs
