#include "base/random.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "evolutions/evolutionscreenlogic.h"
#include "evolutions/planedevolutionsdao.h"
#include "packs/cardservice.h"
#include "packs/mypacksdao.h"
#include "sbc/requirements.h"
#include "sbc/sbcrewardledger.h"
#include "sbc/sbcservice.h"
#include "squad/formation.h"
#include "squad/squadbuilder.h"
#include "storage/ledger.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zorv::evolutions {
namespace {

const cards::ShippedCatalogue& shipped() {
    static const auto catalogue = cards::ShippedCatalogue::load();
    return catalogue;
}

// A club of eleven shipped cards with the evolution ties installed, and one two-level group with
// no requirements, so every outfield card may start it.
class CardTiesTest : public ::testing::Test {
protected:
    static constexpr std::int64_t kGroup = 5001;

    CardTiesTest() {
        auto group = std::make_shared<EvolutionGroup>();
        group->id = kGroup;
        group->name = QStringLiteral("Tied test");
        group->evolutionLevels = std::vector<EvolutionLevel>(2);
        manager.addGroups({group});
        cardService.setCardTies(cardTies(manager));
        std::set<std::int64_t> players;
        for (const auto& card : shipped().cardDao->cards()) {
            if (card->overall < 75 || card->isGoalkeeper() || !players.insert(card->playerId).second)
                continue;
            owned.push_back(*cardService.addCardById(card->id, true));
            if (owned.size() == 11) break;
        }
    }

    packs::InventoryCardPtr copy(std::size_t i) const {
        return packs::ownedCopy(cardService.myCards().at(owned.at(i)));
    }
    bool start(std::size_t i) {
        const auto card = copy(i);
        return startEvolution(manager, *manager.group(kGroup), *card, progress, ownedCardsOf(cardService));
    }
    QString warning(std::size_t i) const { return cardService.leavingWarning({owned.at(i)}); }

    zorv::test::TempHome home;
    base::UserDefaults defaults;
    packs::DefaultsCardServiceState state{defaults};
    base::Random random{7};
    packs::InventoryDao inventoryDao{*shipped().cardDao};
    packs::CardService cardService{random,
                                   *shipped().cardDao,
                                   state,
                                   *shipped().nationDao,
                                   inventoryDao,
                                   *shipped().priceDao,
                                   *shipped().clubDao,
                                   *shipped().leagueDao};
    EvolutionsManager manager;
    EvolutionsProgressDao progress;
    EvolutionsSpeedUpDao speedUps;
    std::vector<std::int64_t> owned;
};

// The reported loss: an evolving card went into a challenge's eleven. The finish now names the
// evolution beforehand, and its unit takes the progress row and the speed-up mark with the card,
// so the group is free for another card at once.
TEST_F(CardTiesTest, AChallengeThatConsumesAnEvolvingCardTakesItsProgressWithIt) {
    ASSERT_EQ(owned.size(), 11u);
    ASSERT_TRUE(start(0));
    speedUps.saveSpeedUp(kGroup);

    sbc::SBCService service(*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                            *shipped().simpleCardDao, false);
    packs::MyPacksDao myPacks{[](const QString&) { return std::optional<std::int64_t>(100); }};
    sbc::CardServiceRewardLedger ledger{cardService, inventoryDao, myPacks, [](std::int64_t) {}};
    service.setRewardLedger(&ledger);
    const auto formations = squad::FormationDao::loadShipped();
    squad::SquadBuilder eleven(formations->formation("4-3-3"), false);
    for (int slot = 0; slot < 11; ++slot)
        ASSERT_TRUE(eleven.setCard(slot, *copy(std::size_t(slot))));
    sbc::SquadBuilderChallange challenge;
    challenge.code = QStringLiteral("ties_case");
    challenge.rewardItem = sbc::RewardItem::coinsReward(100);
    challenge.requirements = {std::make_shared<sbc::ExactlyPlayersRequirement>(11)};

    const QString before = service.leavingWarning(eleven);
    EXPECT_TRUE(before.contains(copy(0)->getPlayerName())) << before.toStdString();
    EXPECT_TRUE(before.contains(QStringLiteral("Tied test"))) << before.toStdString();

    ASSERT_TRUE(service.finishSBC(challenge, eleven));
    EXPECT_EQ(progress.loadAll().size(), 0u);
    EXPECT_TRUE(speedUps.loadAll().empty());
    EXPECT_FALSE(manager.group(kGroup)->evolutionProgress);
}

// A unit refused after the card was taken rolls the card and its progress back together.
TEST_F(CardTiesTest, ARefusedUnitKeepsTheCardAndItsProgress) {
    ASSERT_TRUE(start(1));
    const auto refused = storage::Ledger::run([&](storage::Connection&) {
        cardService.removeCard(*copy(1));
        throw storage::LedgerError(storage::LedgerError::Kind::NotEnough, "refused after the removal");
    });
    ASSERT_TRUE(refused);
    EXPECT_TRUE(cardService.myCards().count(owned[1]));
    ASSERT_NE(progress.loadAll().find(kGroup), nullptr);
    EXPECT_EQ(progress.loadAll().find(kGroup)->inventoryCardId, owned[1]);
    EXPECT_TRUE(manager.group(kGroup)->evolutionProgress);
}

// What a leaving card is said to take along: an evolution under way or a saved plan; nothing for a
// finished evolution or a card without either. A sale in its own unit drops the row too.
TEST_F(CardTiesTest, TheWarningNamesWhatIsUnderWayOrPlanned) {
    EXPECT_TRUE(warning(2).isEmpty());
    ASSERT_TRUE(start(2));
    EXPECT_FALSE(warning(2).isEmpty());
    progress.setLevel(kGroup, 2); // both levels claimed: nothing is lost any more
    EXPECT_TRUE(warning(2).isEmpty());

    PlanedEvolutionsDao([](std::int64_t) { return true; }).insertPlan(copy(3)->card->id, {kGroup});
    EXPECT_TRUE(warning(3).contains(copy(3)->getPlayerName()));
    EXPECT_TRUE(warning(4).isEmpty());

    ASSERT_FALSE(storage::Ledger::run([&](storage::Connection&) { cardService.removeCard(*copy(2)); }));
    EXPECT_EQ(progress.loadAll().size(), 0u);
}

// The list a group offers to start on reads best first, as every card list of the club does,
// whatever order the club holds its copies in.
TEST_F(CardTiesTest, TheCardsThatMayStartAGroupComeBestFirst) {
    std::vector<packs::InventoryCardPtr> club;
    for (std::size_t i = owned.size(); i-- > 0;)
        club.push_back(copy(i));
    std::stable_sort(club.begin(), club.end(),
                     [](const auto& a, const auto& b) { return a->getOverall() < b->getOverall(); });
    const auto offered = candidateCards(manager, *manager.group(kGroup), club, progress.loadAll());
    ASSERT_EQ(offered.size(), club.size());
    for (std::size_t i = 1; i < offered.size(); ++i)
        EXPECT_GE(offered[i - 1]->getOverall(), offered[i]->getOverall()) << i;
    EXPECT_GT(offered.front()->getOverall(), offered.back()->getOverall());
}

} // namespace
} // namespace zorv::evolutions
