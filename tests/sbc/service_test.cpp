/*
 * Drives the squad challenge service through finishing, group claims, resets and registration
 * against a real database under a temporary home. A fake ledger and a sink are plugged in and
 * record what the service pays, consumes and announces. gtest builds a new fixture for each test,
 * so ledger, sink and service start fresh. A second service from makeService() works on the same
 * home and knows just what was stored, so the tests use it to tell saved marks from those held in
 * memory.
 */
#include "sbc/requirements.h"
#include "sbc/sbcservice.h"

#include "cards/catalogue.h"
#include "sbctestutil.h"
#include "storage/databaseutils.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv::sbc;
using namespace zorv::sbc::test;
using zorv::test::TempHome;

namespace {

// The static is loaded on the first call and lives to the end of the process, so the DAOs handed
// to the services outlast them.
const zorv::cards::ShippedCatalogue& shipped() {
    static const auto catalogue = zorv::cards::ShippedCatalogue::load();
    return catalogue;
}

// The club and the stored packs, as the packs and club features keep them: rewards and owned
// cards are rows of the same database file, written through the service's connection.
class FakeLedger : public SBCRewardLedger {
public:
    std::set<std::int64_t> club;
    std::vector<RewardItem> paid;
    std::vector<std::int64_t> consumed;
    bool failOnDelete = false;

    // Writes through the connection it is given, so the row belongs to the caller's transaction
    // and goes away if that is rolled back.
    void claimReward(zorv::storage::Connection& db, const RewardItem& reward) override {
        db.execute("CREATE TABLE IF NOT EXISTS \"Paid\" (\"what\" TEXT)");
        db.execute("INSERT INTO \"Paid\" (\"what\") VALUES (?)",
                   {reward.isPack() ? reward.packCode : QString::number(reward.cardId)});
    }
    std::optional<std::int64_t> ownedCopy(std::int64_t inventoryId) const override {
        if (club.count(inventoryId)) return inventoryId;
        return std::nullopt;
    }
    // Just notes the id; the club set is left alone until committed() runs, so a finish that
    // throws leaves it as it was.
    void deleteOwnedCard(zorv::storage::Connection&, std::int64_t inventoryId) override {
        if (failOnDelete) throw std::runtime_error("disk full");
        consumed.push_back(inventoryId);
    }
    void committed(const RewardItem& reward, const std::vector<std::int64_t>& ids) override {
        paid.push_back(reward);
        for (auto id : ids)
            club.erase(id);
    }
    // Counts over a newly opened connection, not the service's. The table is created here too,
    // because a rolled back finish may have taken it along and the SELECT would then fail.
    static qint64 paidRows() {
        auto db = zorv::storage::DatabaseUtils::openConnection();
        db.execute("CREATE TABLE IF NOT EXISTS \"Paid\" (\"what\" TEXT)");
        return std::get<qint64>(*db.scalar("SELECT COUNT(*) FROM \"Paid\""));
    }
};

class CountingSink : public SBCEventSink {
public:
    QStringList finished;
    void sbcFinished(const SquadBuilderChallange& c) override { finished << *c.code; }
};

class SBCServiceTest : public ::testing::Test {
protected:
    // Declaration order matters: the home exists before the service is made, and the service is
    // destroyed first, ahead of the ledger and sink it was given pointers to.
    TempHome home;
    FakeLedger ledger;
    CountingSink sink;
    std::unique_ptr<SBCService> service = makeService();

    std::unique_ptr<SBCService> makeService() {
        const auto& c = shipped();
        auto s =
            std::make_unique<SBCService>(*c.nationDao, *c.leagueDao, *c.clubDao, *c.simpleCardDao, false);
        s->setRewardLedger(&ledger);
        s->setEventSink(&sink);
        return s;
    }

    static ChallengePtr challenge(const char* code, bool reusable = false) {
        auto c = std::make_shared<SquadBuilderChallange>();
        c->code = QString::fromLatin1(code);
        c->reusable = reusable;
        c->rewardItem = RewardItem::pack("gold");
        return c;
    }

    // Owned starters 101 and 102, a card not owned (no inventory id) and an owned substitute 103.
    static std::shared_ptr<zorv::squad::SquadBuilder> squadWithOwnedCards() {
        return squadOf({{0, {.id = 1, .inventoryId = 101}},
                        {1, {.id = 2, .inventoryId = 102}},
                        {2, {.id = 3}},
                        {11, {.id = 4, .inventoryId = 103}}});
    }
};

TEST_F(SBCServiceTest, FinishingTwicePaysOnceAndConsumesOnlyOwnedStarters) {
    ledger.club = {101, 102, 103};
    const auto c = challenge("single_a");
    const auto squad = squadWithOwnedCards();
    EXPECT_TRUE(service->finishSBC(*c, *squad));
    // The code is already done, so this returns false without paying or consuming again.
    EXPECT_FALSE(service->finishSBC(*c, *squad));
    EXPECT_EQ(ledger.paid.size(), 1u);
    EXPECT_EQ(ledger.consumed, (std::vector<std::int64_t>{101, 102}));
    EXPECT_EQ(ledger.club, (std::set<std::int64_t>{103}));
    EXPECT_EQ(sink.finished, QStringList{"single_a"});
    EXPECT_TRUE(service->isDone("single_a"));
    // The mark survives a restart.
    EXPECT_TRUE(makeService()->isDone("single_a"));
}

TEST_F(SBCServiceTest, ReusableChallengePaysEveryTimeAndIsNeverStored) {
    const auto c = challenge("again", true);
    // An empty squad has nothing to consume, which leaves the payment as the thing under test.
    const auto squad = squadOf({});
    EXPECT_TRUE(service->finishSBC(*c, *squad));
    EXPECT_TRUE(service->finishSBC(*c, *squad));
    EXPECT_EQ(ledger.paid.size(), 2u);
    EXPECT_FALSE(makeService()->isDone("again"));
}

TEST_F(SBCServiceTest, AFailedFinishChangesNothing) {
    // Owned starters are needed here: without an owned copy there would be nothing to delete and
    // failOnDelete would not fire.
    ledger.club = {101, 102};
    ledger.failOnDelete = true;
    const auto c = challenge("unit");
    EXPECT_THROW(service->finishSBC(*c, *squadWithOwnedCards()), std::runtime_error);
    EXPECT_EQ(FakeLedger::paidRows(), 0);
    EXPECT_FALSE(service->isDone("unit"));
    EXPECT_FALSE(makeService()->isDone("unit"));
    EXPECT_TRUE(ledger.paid.empty());
    EXPECT_TRUE(sink.finished.isEmpty());
}

TEST_F(SBCServiceTest, GroupRewardIsClaimedOnceAndOnlyWhenEveryChildIsDone) {
    const auto& group = service->sbcByCode("hybrid_nations_ok");
    const auto& children = group->childSBCs->list();
    ASSERT_EQ(children.size(), 4u);
    // Marks the first three of four, leaving the last open so the claim just misses.
    for (size_t i = 0; i + 1 < children.size(); ++i)
        service->markDone(*children[i]->code);
    EXPECT_FALSE(service->claimGroupReward("hybrid_nations_ok"));
    EXPECT_EQ(service->doneChildrenCount("hybrid_nations_ok"), 3);
    service->markDone(*children.back()->code);
    EXPECT_TRUE(service->claimGroupReward("hybrid_nations_ok"));
    EXPECT_FALSE(service->claimGroupReward("hybrid_nations_ok"));
    EXPECT_EQ(ledger.paid, (std::vector<RewardItem>{RewardItem::pack("83+")}));
    EXPECT_TRUE(service->isDone("hybrid_nations_ok"));
    EXPECT_EQ(service->doneChildrenCount("hybrid_nations_ok"), 4);

    // Takes the marks of the children as well as the group's: the count falls from 4 to 0, and a
    // new service finds no stored codes.
    service->resetSBC(*group);
    EXPECT_FALSE(service->isDone("hybrid_nations_ok"));
    EXPECT_EQ(service->doneChildrenCount("hybrid_nations_ok"), 0);
    EXPECT_TRUE(makeService()->doneCodes().isEmpty());
}

TEST_F(SBCServiceTest, ReusableGroupClearsItsChildrenInsteadOfBeingDone) {
    // Builds the shipped catalogue first, so front() below shows that added challenges go ahead of
    // it.
    service->getAllSBCs();
    RequirementsBag bag;
    auto group = challenge("loop_group", true);
    group->sbcSubType = SBCSubType::EVENT;
    group->childSBCs = std::make_shared<RequirementsBag>();
    service->registerSBC(bag, group, true);
    service->registerSBC(*group->childSBCs, challenge("loop_1"), true);
    service->addSBCs(bag);
    EXPECT_EQ(service->getAllSBCs().list().front(), group);
    service->markDone("loop_1");
    service->markDone("loop_1"); // a repeated mark is harmless
    EXPECT_TRUE(service->claimGroupReward("loop_group"));
    EXPECT_FALSE(service->isDone("loop_group"));
    EXPECT_EQ(service->doneChildrenCount("loop_group"), 0);
    EXPECT_FALSE(makeService()->isDone("loop_1"));
}

TEST_F(SBCServiceTest, CatalogueIsBuiltOnceOnFirstUse) {
    EXPECT_FALSE(service->sbcGenerated());
    RequirementsBag& first = service->getAllSBCs();
    const int count = first.count();
    // The same address means the same bag, and the same count means a second call added nothing.
    EXPECT_EQ(&service->getAllSBCs(), &first);
    EXPECT_EQ(service->getAllSBCs().count(), count);
}

TEST_F(SBCServiceTest, RegisteringACodeTwiceStops) {
    RequirementsBag bag;
    service->registerSBC(bag, challenge("twice"), true);
    // Two separate objects with one code: the clash is on the code, not the pointer.
    EXPECT_FATAL_STOP(service->registerSBC(bag, challenge("twice"), true), "twice");
}

} // namespace
