/*
 * Finishes challenges through SBCService with the real reward ledger behind it, and checks that
 * consuming the starters and paying the reward succeed or fail as one unit. The fixture adds
 * twelve cards to a club, puts eleven of them on the pitch and hands the ledger to the service. A
 * test then calls finishSBC and compares the club in memory with the inventory table, along with
 * the stored packs, the coin sum and the done mark. A wrapper ledger that throws in the middle
 * covers the rollback.
 */
#include "sbc/sbcrewardledger.h"

#include "base/random.h"
#include "base/runtimeerror.h"
#include "base/userdefaults.h"
#include "cards/catalogue.h"
#include "packs/cardservice.h"
#include "packs/inventorydao.h"
#include "packs/mypacksdao.h"
#include "sbc/requirements.h"
#include "sbctestutil.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

using namespace zorv;
using namespace zorv::sbc;

namespace {

const cards::ShippedCatalogue& shipped() {
    static const auto catalogue = cards::ShippedCatalogue::load();
    return catalogue;
}

// The real ledger, stopped by a "kill" after it deleted the first consumed card: everything the
// unit wrote before must roll back.
class KilledLedger : public SBCRewardLedger {
public:
    explicit KilledLedger(SBCRewardLedger& inner)
        : m_inner(inner) {}
    void prepare(storage::Connection& db) override { m_inner.prepare(db); }
    void claimReward(storage::Connection& db, const RewardItem& reward) override {
        m_inner.claimReward(db, reward);
    }
    std::optional<std::int64_t> ownedCopy(std::int64_t id) const override { return m_inner.ownedCopy(id); }
    // The inner deletion runs before the throw, so the unit has a real deletion to undo when it is
    // aborted. Throwing first would leave that part of the rollback untested.
    void deleteOwnedCard(storage::Connection& db, std::int64_t id) override {
        m_inner.deleteOwnedCard(db, id);
        throw std::runtime_error("killed");
    }
    void committed(const RewardItem& reward, const std::vector<std::int64_t>& ids) override {
        m_inner.committed(reward, ids);
    }

private:
    // Not owned: the wrapped ledger must outlive this object.
    SBCRewardLedger& m_inner;
};

// A player's club of twelve owned cards on a temporary database, the real pack and club tables
// behind the ledger, and a challenge of the eleven starters.
class SBCLedgerTest : public ::testing::Test {
protected:
    // The body runs after the member initialisers, so service, ledger and cardService are ready
    // although they are declared further down.
    SBCLedgerTest() {
        service->setRewardLedger(&ledger);
        std::set<std::int64_t> players;
        for (const auto& card : shipped().cardDao->cards()) {
            // The rating test comes first, so a card below 75 does not use up its player: a
            // stronger card of the same player, later in the list, can still be taken. One card
            // per player lets all eleven stand in one squad.
            if (card->overall < 75 || !players.insert(card->playerId).second) continue;
            // Stores the inventory id of the new copy, not the catalogue id; ownedCard and the id
            // sets below work with inventory ids.
            owned.push_back(*cardService.addCardById(card->id, true));
            if (owned.size() == 12) break;
        }
        // The eleven starters; the twelfth card stays in the club, out of the squad.
        const auto formations = squad::FormationDao::loadShipped();
        squadOnPitch = std::make_shared<squad::SquadBuilder>(formations->formation("4-3-3"), false);
        for (int slot = 0; slot < 11; ++slot)
            EXPECT_TRUE(squadOnPitch->setCard(slot, *ownedCard(owned[size_t(slot)])));
    }

    packs::InventoryCardPtr ownedCard(std::int64_t inventoryId) const {
        return packs::ownedCopy(cardService.myCards().at(inventoryId));
    }

    // All challenges built here share one code, so a done mark left by one attempt applies to the
    // next. That is how the tests notice a mark set by a failed finish.
    ChallengePtr challenge(RewardItem reward, bool reusable = false) const {
        auto c = std::make_shared<SquadBuilderChallange>();
        c->code = QStringLiteral("ledger_case");
        c->reusable = reusable;
        c->rewardItem = reward;
        c->requirements = {std::make_shared<ExactlyPlayersRequirement>(11),
                           std::make_shared<MinTeamRatingRequirement>(75)};
        return c;
    }

    std::set<std::int64_t> storedIds() const {
        std::set<std::int64_t> ids;
        for (const auto& c : inventoryDao.loadAll())
            ids.insert(*c->inventoryId);
        return ids;
    }
    std::set<std::int64_t> memoryIds() const {
        std::set<std::int64_t> ids;
        for (const auto& [id, info] : cardService.myCards())
            ids.insert(id);
        return ids;
    }
    std::vector<QString> storedPacks() const {
        std::vector<QString> codes;
        // A pack with count 2 is listed twice, so a reward paid twice would show up as an extra
        // entry.
        for (const auto& p : myPacks.getAllPacks())
            for (int i = 0; i < p->count; ++i)
                codes.push_back(p->packCode);
        return codes;
    }
    std::int64_t rewardCardId() const { return *service->rewardCardIds().begin(); }

    // The order of the members matters: each initialiser uses objects declared above it, for
    // example defaults for state and state for cardService. Destruction runs in reverse, so
    // service goes before the ledger it points to.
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
    packs::MyPacksDao myPacks{[](const QString&) { return std::optional<std::int64_t>(100); }};
    std::int64_t coins = 0;
    CardServiceRewardLedger ledger{cardService, inventoryDao, myPacks,
                                   [this](std::int64_t amount) { coins += amount; }};
    std::unique_ptr<SBCService> service = std::make_unique<SBCService>(
        *shipped().nationDao, *shipped().leagueDao, *shipped().clubDao, *shipped().simpleCardDao, false);
    std::vector<std::int64_t> owned;
    std::shared_ptr<squad::SquadBuilder> squadOnPitch;
};

TEST_F(SBCLedgerTest, FinishConsumesTheStartersAndPaysTheCardOnce) {
    ASSERT_EQ(owned.size(), 12u);
    const auto c = challenge(RewardItem::card(rewardCardId()));
    // Checked first so that a refusal by finishSBC cannot come from a squad that misses the rules.
    ASSERT_TRUE(c->allRequirementsFulfilled(*squadOnPitch));

    EXPECT_TRUE(service->finishSBC(*c, *squadOnPitch));
    EXPECT_FALSE(service->finishSBC(*c, *squadOnPitch));

    // The twelfth card and the reward are all that is left, in memory and in the table alike.
    ASSERT_EQ(memoryIds().size(), 2u);
    EXPECT_EQ(memoryIds(), storedIds());
    EXPECT_TRUE(memoryIds().count(owned[11]));
    EXPECT_TRUE(cardService.findInventoryCardByCardId(rewardCardId()));
    // A fresh club read from the tables agrees, and the done mark survived.
    cardService.reloadMyCards();
    EXPECT_EQ(memoryIds().size(), 2u);
    // This new service did not take part in the finish, so it can know the mark only from what was
    // stored.
    EXPECT_TRUE(SBCService(*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                           *shipped().simpleCardDao, false)
                    .isDone("ledger_case"));
}

struct RewardCase {
    const char* name;
    RewardItem reward; // a card reward of id 0 stands for the catalogue's first reward card
    std::vector<QString> packs;
    std::int64_t coins;
    size_t clubAfter; // the twelfth card, plus a reward card
};

class SBCLedgerRewardTest : public SBCLedgerTest, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(SBCLedgerRewardTest, EachRewardKindIsPaidWhereItBelongs) {
    RewardItem reward = GetParam().reward;
    // The real id is filled in here because the parameters are built outside the fixture, where no
    // service exists to ask for one.
    if (reward.isCard()) reward.cardId = rewardCardId();
    EXPECT_TRUE(service->finishSBC(*challenge(reward), *squadOnPitch));
    EXPECT_EQ(storedPacks(), GetParam().packs);
    EXPECT_EQ(coins, GetParam().coins);
    // Twelve cards less eleven starters leave 1; a card reward makes it 2.
    EXPECT_EQ(memoryIds().size(), GetParam().clubAfter);
    EXPECT_EQ(memoryIds(), storedIds());
}

// The last argument names each case after its name field; GoogleTest needs these names to be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Rewards, SBCLedgerRewardTest,
                         ::testing::Values(RewardCase{"pack", RewardItem::pack("gold"), {"gold"}, 0, 1},
                                           RewardCase{"coins", RewardItem::coinsReward(2500), {}, 2500, 1},
                                           RewardCase{"card", RewardItem::card(0), {}, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SBCLedgerTest, AKillInsideTheUnitLeavesCardsAndRewardUntouched) {
    const auto before = storedIds();
    const auto c = challenge(RewardItem::card(rewardCardId()));
    KilledLedger killed(ledger);
    // The service now points to a local object, so the real ledger has to be set again before
    // further finishes.
    service->setRewardLedger(&killed);
    EXPECT_THROW(service->finishSBC(*c, *squadOnPitch), std::runtime_error);
    EXPECT_EQ(storedIds(), before);
    EXPECT_EQ(memoryIds(), before);
    EXPECT_FALSE(cardService.findInventoryCardByCardId(rewardCardId()));
    EXPECT_FALSE(service->isDone("ledger_case"));

    // A reward card missing from the catalogue refuses the unit in the same way.
    service->setRewardLedger(&ledger);
    EXPECT_THROW(service->finishSBC(*challenge(RewardItem::card(-5)), *squadOnPitch), base::RuntimeError);
    EXPECT_EQ(storedIds(), before);
    EXPECT_EQ(memoryIds(), before);

    // The next try pays once.
    EXPECT_TRUE(service->finishSBC(*c, *squadOnPitch));
    // Two cards again mean the spare and one reward: neither failed attempt left a done mark, a
    // missing starter or a second reward behind.
    EXPECT_EQ(memoryIds().size(), 2u);
    EXPECT_EQ(memoryIds(), storedIds());
}

} // namespace
