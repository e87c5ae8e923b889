/*
 * Builds catalogue cards and owned copies for the evolution tests, with fixed nation, league and
 * club ids so that a test states only the values it is about.
 */
#pragma once

#include "cards/card.h"
#include "packs/inventorycard.h"

#include <QStringList>

#include <memory>

namespace zorv::evolutions::test {

// A catalogue card with every face value set to `stat`, and an owned copy of it.
inline cards::CardPtr card(std::int64_t id, std::int64_t overall, const char* position = "ST",
                           cards::CardType kind = cards::CardType::RARE_GOLD, std::int64_t stat = 70,
                           QStringList more = {}) {
    auto c = std::make_shared<cards::Card>();
    c->id = id;
    c->overall = overall;
    c->position = QString::fromLatin1(position);
    c->cardType = kind;
    c->nationId = 45;
    c->leagueId = 13;
    c->clubId = 7;
    // Left unset when none are given, so a plain card has no list at all rather than an empty one.
    if (!more.isEmpty()) c->additionalPositions = more;
    for (auto s : {cards::Stat::Pace, cards::Stat::Shooting, cards::Stat::Passing, cards::Stat::Dribbling,
                   cards::Stat::Defending, cards::Stat::Physical})
        c->vals.set(s, stat);
    return c;
}

// A test with several copies must pass different inventory ids, because the default is 1 for each.
inline std::shared_ptr<packs::InventoryCard> owned(cards::CardPtr c, std::int64_t inventoryId = 1) {
    auto copy = std::make_shared<packs::InventoryCard>(std::move(c));
    copy->inventoryId = inventoryId;
    return copy;
}

} // namespace zorv::evolutions::test
