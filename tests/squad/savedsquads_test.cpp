/*
 * Stores squads in a temporary database and reads them back at three levels: plain rows, squads of
 * a mode that save themselves on edits, and saves under a name. Rows hold only ids, so a load
 * needs the lookups in SquadCardSources to turn them back into cards. The fixture fills those
 * lookups from its own members, and tests change the members between two loads to see what happens
 * to ids that no longer lead to a card.
 */
#include "cards/carddao.h"
#include "squad/savedsquads.h"
#include "squadtestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

namespace zorv::squad {
namespace {

using test::card;
using test::catalogueCard;

// A catalogue, a club of owned copies and the formations, on a fresh database.
class SavedSquadsTest : public ::testing::Test {
protected:
    SavedSquadsTest() {
        std::vector<Formation> records;
        for (const auto& [name, positions] : std::vector<std::pair<QString, QStringList>>{
                 {"3-4-3", {"LW", "ST", "RW", "LM", "CM", "CM", "RM", "CB", "CB", "CB", "GK"}},
                 {"4-4-2", {"ST", "ST", "LM", "CM", "CM", "RM", "LB", "CB", "CB", "RB", "GK"}}}) {
            Formation f;
            f.name = name;
            f.positions = positions;
            f.links = std::map<QString, std::vector<int>>();
            records.push_back(f);
        }
        formations = std::make_unique<FormationDao>(records);
        std::vector<cards::CardPtr> list;
        // Cards 1 to 30 each belong to the player of the same number, with overalls from 61 to 90,
        // so card 31 is the one that repeats a player.
        for (int id = 1; id <= 30; ++id)
            list.push_back(catalogueCard(id, 60 + id, "ST", 1, id));
        list.push_back(catalogueCard(31, 80, "ST", 1, /*player*/ 1)); // a second card of player 1
        catalogue = std::make_unique<cards::SimpleCardDao>(list);
        // Copy 105 is card 5 of player 5. Inventory ids and card ids never overlap here, so a
        // lookup with the wrong kind of id finds nothing.
        for (int inv = 101; inv <= 130; ++inv)
            owned[inv] = card({.id = inv - 100, .overall = 70, .player = inv - 100, .inventoryId = inv});
        sources.formations = formations.get();
        sources.catalogue = catalogue.get();
        // The lambdas read the fixture's members at the time of the call, so erasing a copy or
        // resetting pro changes what the next load finds. They hold this and must not be called
        // once the fixture is gone.
        sources.ownedCard = [this](std::int64_t id) -> std::shared_ptr<const cards::SBCard> {
            auto it = owned.find(id);
            return it == owned.end() ? nullptr : it->second;
        };
        sources.proPlayerCard = [this]() -> std::shared_ptr<const cards::SBCard> { return pro; };
    }

    // Declared first, so it is built before the other members and destroyed after them.
    zorv::test::TempHome home;
    std::unique_ptr<FormationDao> formations;
    std::unique_ptr<cards::SimpleCardDao> catalogue;
    std::map<std::int64_t, SBCardImplPtr> owned;
    // The inventory id -1 stands for the pro card in a stored squad. It has no entry in owned and
    // has to come through proPlayerCard.
    SBCardImplPtr pro = card({.id = 999, .overall = 75, .player = 999, .inventoryId = -1});
    SquadCardSources sources;
};

TEST_F(SavedSquadsTest, SavingACodeTwiceKeepsOneNewerRow) {
    // Slots 0 to 10 are the starters, 11 to 22 the bench, and 0 means an empty slot. The fifth
    // argument is the kind that listSquads selects by, the last one the name.
    const auto first =
        SquadInventoryDao::insertSquad("friendly", "4-4-2", std::vector<std::int64_t>(23, 0), 0, 0, "");
    const auto second =
        SquadInventoryDao::insertSquad("friendly", "3-4-3", std::vector<std::int64_t>(23, 0), 0, 0, "");
    // Saving again gives a higher id while the code still has a single row, so the code is the
    // lasting key, not the id.
    EXPECT_GT(second, first);
    auto row = SquadInventoryDao::findSquad("friendly");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->formation, "3-4-3");
    EXPECT_EQ(SquadInventoryDao::listSquads(0).size(), 1u);
}

TEST_F(SavedSquadsTest, ElevenIdsLeaveTheBenchEmptyAndListsAreNewestFirst) {
    std::vector<std::int64_t> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    SquadInventoryDao::insertSquad("a", "4-4-2", eleven, 0, 3, "first");
    SquadInventoryDao::insertSquad("b", "4-4-2", eleven, 0, 3, "second");
    SquadInventoryDao::insertSquad("c", "4-4-2", eleven, 0, 4, "concept");
    auto listed = SquadInventoryDao::listSquads(3);
    ASSERT_EQ(listed.size(), 2u);
    // Row "b" was stored after "a" and comes first; "c" has kind 4 and is left out.
    EXPECT_EQ(listed[0]->name, "second");
    EXPECT_EQ(listed[1]->cards.size(), 23u);
    // The eleven ids are padded to 23 entries: index 10 holds the last id given, index 11 the
    // first added zero.
    EXPECT_EQ(listed[1]->cards[10], 11);
    EXPECT_EQ(listed[1]->cards[11], 0);
    SquadInventoryDao::deleteSquad("a");
    EXPECT_EQ(SquadInventoryDao::listSquads(3).size(), 1u);
}

TEST_F(SavedSquadsTest, ModeSquadRoundTripsThroughItsPersistor) {
    auto squad = SquadPersistorImpl::loadSavedSquad("friendly", true, false, true, sources);
    EXPECT_EQ(squad->formation()->formationName(), "3-4-3");
    EXPECT_FALSE(SquadInventoryDao::findSquad("friendly")) << "loading writes nothing";
    // No save call follows these edits: the persistor attached by the load stores the squad after
    // each of them.
    squad->changeFormation(formations->formation("4-4-2"));
    squad->setCard(0, owned[101]);
    squad->setCard(1, pro);
    squad->setCard(12, owned[105]);
    squad->setManager(ManagersDao::allManagers()[3]);

    auto again = SquadPersistorImpl::loadSavedSquad("friendly", true, false, true, sources);
    EXPECT_EQ(again->formation()->formationName(), "4-4-2");
    EXPECT_EQ(again->cardAt(0)->inventoryId(), 101);
    EXPECT_EQ(again->cardAt(1)->inventoryId(), -1) << "the pro card survives";
    EXPECT_EQ(again->cardAt(12)->inventoryId(), 105);
    EXPECT_EQ(again->manager()->id(), ManagersDao::allManagers()[3]->id());

    // The stored row still names -1 and 105, but both lookups now return null. The load must leave
    // those two slots empty and not fail.
    pro.reset();
    owned.erase(105);
    auto without = SquadPersistorImpl::loadSavedSquad("friendly", true, false, true, sources);
    EXPECT_FALSE(without->hasCardAt(1));
    EXPECT_FALSE(without->hasCardAt(12));
}

TEST_F(SavedSquadsTest, RepeatedPlayerAndUnknownFormationLoadSafely) {
    std::vector<std::int64_t> ids(23, 0);
    ids[0] = 1;
    ids[1] = 31;  // same player as card 1
    ids[2] = 777; // no longer in the catalogue
    // Slots fill in order, so card 1 takes its place first and card 31 is refused as the same
    // player. The formation "9-9-9" is not in the list, and the load falls back to 3-4-3.
    SquadInventoryDao::insertSquad("concept", "9-9-9", ids, 0, 0, "");
    // With the last flag false the ids are looked up in the catalogue; among the owned copies,
    // which start at 101, id 1 would not be found.
    auto squad = SquadPersistorImpl::loadSavedSquad("concept", false, true, false, sources);
    EXPECT_EQ(squad->formation()->formationName(), "3-4-3");
    EXPECT_TRUE(squad->hasCardAt(0));
    EXPECT_FALSE(squad->hasCardAt(1));
    EXPECT_FALSE(squad->hasCardAt(2));
    EXPECT_TRUE(squad->forDraft());
}

TEST_F(SavedSquadsTest, OnlyTheMainSquadReportsItsRating) {
    int reports = 0;
    SquadCardSources told = sources;
    told.mainSquadSaved = [&](const SquadBuilder&) { ++reports; };
    auto main = SquadPersistorImpl::loadSavedSquad("friendly", true, false, true, told);
    auto other = SquadPersistorImpl::loadSavedSquad("futchamp", true, false, true, told);
    main->setCard(0, owned[101]);
    // The same copy may stand in two squads, because the rule of one slot per player works within
    // one squad. Both squads are edited, but only the one loaded as "friendly" calls
    // mainSquadSaved.
    other->setCard(0, owned[101]);
    EXPECT_EQ(reports, 1);
}

TEST_F(SavedSquadsTest, NamedSquadKeepsTheElevenAndThePro) {
    auto squad = SquadPersistorImpl::loadSavedSquad("friendly", true, false, true, sources);
    squad->setCard(0, owned[101]);
    squad->setCard(10, pro);
    squad->setCard(14, owned[110]); // the bench is not part of a named save
    // The last argument chooses the list the save belongs to, which is why list(true) stays empty
    // below.
    NamedSquads::save(*squad, "Weekend", false);
    const auto listed = NamedSquads::list(false);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->name, "Weekend");
    EXPECT_EQ(listed[0]->cards[10], -1);
    EXPECT_EQ(listed[0]->cards[14], 0);
    EXPECT_TRUE(NamedSquads::list(true).empty());

    squad->clear();
    auto counting = std::make_shared<test::CountingPersistor>();
    // Attached after clear, so the counter sees the load alone: several cards are placed, yet the
    // squad is saved once, at the end or not at all per card.
    squad->setSquadPersistor(counting);
    NamedSquads::load(*squad, *listed[0], false, sources);
    EXPECT_EQ(squad->cardAt(0)->inventoryId(), 101);
    EXPECT_EQ(squad->cardAt(10)->inventoryId(), -1);
    EXPECT_EQ(counting->saves, 1);

    // A row naming a formation the catalogue lost keeps the squad's formation and loses nothing.
    squad->setCard(15, owned[120]);
    // A copy of the row with another formation, so the stored row stays as it was and can still be
    // removed below.
    InventorySquad old = *listed[0];
    old.formation = "2-2-6";
    const QString before = squad->formation()->formationName();
    NamedSquads::load(*squad, old, false, sources);
    EXPECT_EQ(squad->formation()->formationName(), before);
    EXPECT_EQ(squad->cardAt(0)->inventoryId(), 101);
    EXPECT_FALSE(squad->hasCardAt(15)) << "loading replaces the whole squad";
    NamedSquads::remove(*listed[0]);
    EXPECT_TRUE(NamedSquads::list(false).empty());
}

} // namespace
} // namespace zorv::squad
