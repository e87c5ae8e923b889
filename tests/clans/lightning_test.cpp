// The lightning round models over fake backend calls, the pack catalogue and a clock the test moves.
#include "clans/lightninground.h"

#include "base/localization.h"
#include "clans/clanlog.h"
#include "packs/packdao.h"
#include "testsupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zorv::clans {
namespace {

using base::Localization;
using nlohmann::json;

// The catalogue is created on the first call and shared by every later test in the process, so the
// returned reference stays good after a fixture is gone.
const packs::PackDao& catalogue() {
    static const auto dao = packs::PackDao::create();
    return *dao;
}

// Stands in for the clan backend. A sign-in is answered before it returns, while a call is only
// recorded and its callback held in pending until the test runs it. A later call replaces that
// callback, so only the newest one can be answered.
class FakeClans final : public ClanRoundSource {
public:
    QString currentClanId() const override { return clanId; }
    void signIn(std::function<void(bool)> done) override { done(signInWorks); }
    void call(const QString& name, const json& payload, LightningAnswer done) override {
        calls.push_back({name, payload});
        pending = std::move(done);
    }
    // Starts empty, which the last model picked for the clan pack source has to survive when no
    // clan is current.
    QString clanId;
    bool signInWorks = true;
    std::vector<std::pair<QString, json>> calls;
    LightningAnswer pending;
};

// Holds the fake backends, the clock and the models under test. A test starts a check, then plays
// the backend by running the held callback, so it can look at the model between the two.
class LightningTest : public ::testing::Test {
protected:
    // The lambdas capture this, so a context built from these services must not outlive the
    // fixture. The pointer in clans is copied when this runs, so clans has to be initialised
    // before rounds. A second context made from fakes() shares the same soloPayloads, soloPending
    // and clans.
    LightningRoundServices fakes() {
        LightningRoundServices s;
        s.packOf = [](const QString& code) { return catalogue().getPack(code); };
        s.callSolo = [this](const json& payload, LightningAnswer done) {
            soloPayloads.push_back(payload);
            soloPending = std::move(done);
        };
        s.appVersionNumber = [] { return std::int64_t{251}; };
        s.clanSource = clans;
        // Reads now at each call, so a test moves time just by changing the member.
        s.monotonicSeconds = [this] { return now; };
        return s;
    }

    static json round(const char* id, std::int64_t remaining, json packs) {
        return json{{"res",
                     {{"hasNeverVersion", false},
                      {"inLightingRound", true},
                      {"roundId", id},
                      {"remaining", remaining},
                      {"packs", std::move(packs)}}}};
    }
    // Runs a whole solo check. The callback is moved out of the fixture before it runs, so a check
    // started from inside it could store its own. A failed assertion leaves only this helper, and
    // the test goes on.
    void answerSolo(LightningRoundObservableObject& m, const std::optional<json>& answer) {
        m.checkRound();
        ASSERT_TRUE(soloPending);
        auto done = std::move(soloPending);
        done(answer);
    }
    // Keeps the order and the repeats of the model's list, so tests can compare both.
    static std::vector<QString> codes(const LightningRoundObservableObject& m) {
        std::vector<QString> out;
        for (const auto& p : m.packs())
            out.push_back(*p->code);
        return out;
    }

    // Declared first, so it is set up before rounds and torn down after it.
    test::TempHome home;
    std::int64_t now = 1000;
    std::shared_ptr<FakeClans> clans = std::make_shared<FakeClans>();
    std::vector<json> soloPayloads;
    LightningAnswer soloPending;
    // Last: its fakes read the members above.
    LightningRoundContext rounds{fakes()};
};

TEST_F(LightningTest, ARoundListsWhatIsLeftAfterTheStoredOpeningsAndOnlyCataloguePacks) {
    // A separate store object from any the model uses: the openings written here reach the model
    // through the stored state, not through this instance.
    LightningStateService store;
    store.incrementOpened("r1", "90+");
    store.incrementOpened("r1", "89+");
    store.incrementOpened("r1", "89+");
    store.incrementOpened("other", "88+"); // another round's counters do not count
    auto& m = rounds.solo();
    EXPECT_TRUE(m.inProgress()) << "a new model is loading";
    // The expected numbers are offered minus opened: 90+ has 3 - 1 = 2 left, 89+ has 2 - 2 = 0 and
    // is dropped, and 88+ keeps its 1. The unknown code is dropped because packOf finds no pack
    // for it.
    answerSolo(m, round("r1", 600,
                        json::array({{{"pack", "90+"}, {"count", 3}},
                                     {{"pack", "89+"}, {"count", 2}},
                                     {{"pack", "no-such-pack"}, {"count", 5}},
                                     {{"pack", "88+"}, {"count", 1}}})));
    EXPECT_EQ(soloPayloads.back(), (json{{"version", 251}, {"system", 1}}));
    EXPECT_FALSE(m.inProgress());
    EXPECT_FALSE(m.error().has_value());
    EXPECT_EQ(codes(m), (std::vector<QString>{"90+", "88+"}));
    EXPECT_EQ(m.counts().value("90+").toLongLong(), 2);
    EXPECT_EQ(m.counts().value("88+").toLongLong(), 1);
    // A pack used up before the answer gets no entry at all, unlike one run down to 0 while the
    // round is shown, which stays.
    EXPECT_FALSE(m.counts().contains("89+"));
    EXPECT_EQ(m.packsVariant().size(), 2);
}

TEST_F(LightningTest, ARepeatedCodeIsListedTwiceWithTheLaterNumberAndOneCounter) {
    auto& m = rounds.solo();
    answerSolo(
        m, round("r2", 600, json::array({{{"pack", "90+"}, {"count", 3}}, {{"pack", "90+"}, {"count", 1}}})));
    EXPECT_EQ(codes(m), (std::vector<QString>{"90+", "90+"}));
    // Counts are keyed by code, so the second entry's 1 replaces the first entry's 3, though the
    // list holds both.
    EXPECT_EQ(m.counts().value("90+").toLongLong(), 1);
    m.markPackOpened("90+");
    EXPECT_EQ(LightningStateService().openedCount("r2", "90+"), 1);
    answerSolo(
        m, round("r2", 600, json::array({{{"pack", "90+"}, {"count", 3}}, {{"pack", "90+"}, {"count", 1}}})));
    // One opening is now stored for the code: the first entry has 3 - 1 = 2 left and is listed,
    // the second has 1 - 1 = 0 and is skipped, so it does not overwrite the 2.
    EXPECT_EQ(codes(m), (std::vector<QString>{"90+"})) << "both entries read the same counter";
    EXPECT_EQ(m.counts().value("90+").toLongLong(), 2);
}

TEST_F(LightningTest, OpeningCountsDownUntilTheEndThenEmptiesAndALateTapFindsNothing) {
    auto& m = rounds.solo();
    // Answered at 1000 with 100 seconds left, so the round ends at 1100.
    answerSolo(
        m, round("r3", 100, json::array({{{"pack", "90+"}, {"count", 1}}, {{"pack", "89+"}, {"count", 2}}})));
    EXPECT_EQ(m.availableCount("90+"), 1);
    m.markPackOpened("90+");
    EXPECT_EQ(m.counts().value("90+").toLongLong(), 0) << "the last one leaves the entry at 0";
    EXPECT_EQ(codes(m).size(), 2u) << "and the pack in the list";
    EXPECT_EQ(m.availableCount("90+"), 0);
    // Zero means offered but used up; no value means not offered, or that the round is over.
    EXPECT_EQ(m.availableCount("gold"), std::nullopt) << "not offered";

    now += 99; // one second left
    EXPECT_EQ(m.availableCount("89+"), 2);
    // At 1100 exactly 0 seconds are left, and that already counts as over.
    now += 1; // over
    EXPECT_EQ(m.availableCount("89+"), std::nullopt);
    EXPECT_TRUE(m.packs().empty());
    EXPECT_TRUE(m.counts().isEmpty());

    // A report that arrives after the end still counts the pack, then empties the lists.
    answerSolo(m, round("r3", 50, json::array({{{"pack", "89+"}, {"count", 2}}})));
    ASSERT_EQ(m.counts().value("89+").toLongLong(), 2);
    // The clock goes from 1100 to 1160, ten seconds past this answer's end at 1150.
    now += 60;
    m.markPackOpened("89+");
    EXPECT_EQ(LightningStateService().openedCount("r3", "89+"), 1);
    EXPECT_TRUE(m.packs().empty());
    EXPECT_FALSE(m.error().has_value());
}

// The end is the answer's remaining seconds on the monotonic clock: nothing else moves it.
TEST_F(LightningTest, TheEndFollowsOnlyTheMonotonicClock) {
    auto& m = rounds.solo();
    now = 5000;
    answerSolo(m, round("r4", 3601, json::array({{{"pack", "90+"}, {"count", 1}}})));
    EXPECT_EQ(m.requestUpTime(), 5000);
    EXPECT_EQ(m.secondsRemaining(), 3601);
    // The end stands at 5000 + 3601 = 8601, so at 5001 there are 3600 seconds left.
    now += 1;
    EXPECT_EQ(m.secondsRemaining(), 3600);
}

TEST_F(LightningTest, TimeTextsAtTheBounds) {
    auto& m = rounds.solo();
    // The round's content does not matter here; the answer only fixes the request time and the
    // remaining seconds that the loop computes from.
    answerSolo(m, round("r5", 0, json::array()));
    struct Case {
        std::int64_t seconds;
        const char* key;
        qint64 number;
    };
    // A unit is used only above its own length: 3601 gives one hour but 3600 gives 60 minutes, and
    // 61 gives one minute but 60 gives 60 seconds. Division drops the rest, so 7300 gives 2 hours
    // and 119 gives 1 minute. Seconds below zero are shown as they are.
    for (const Case& c : {Case{7300, "hours_remaining", 2}, Case{3601, "hours_remaining", 1},
                          Case{3600, "minutes_remaining", 60}, Case{119, "minutes_remaining", 1},
                          Case{61, "minutes_remaining", 1}, Case{60, "seconds_remaining", 60},
                          Case{0, "seconds_remaining", 0}, Case{-5, "seconds_remaining", -5}}) {
        // Solves the remaining time for the clock: with a request at 1000 and 0 seconds remaining,
        // 7300 seconds left needs now = -6300.
        now = m.requestUpTime() + m.remaining() - c.seconds;
        EXPECT_EQ(m.remainingTimeText(), formatOnce(Localization::text(c.key), {c.number})) << c.seconds;
    }
}

TEST_F(LightningTest, FailedAndIncompleteAnswersKeepTheListsNewerVersionsAndNoRoundEmptyThem) {
    auto& m = rounds.solo();
    const json good = round("r6", 600, json::array({{{"pack", "90+"}, {"count", 2}}}));
    answerSolo(m, good);
    ASSERT_EQ(codes(m).size(), 1u);
    const QString network = Localization::text("network_error");
    // Each broken answer is a copy of the good one with a single field removed or of the wrong
    // type, so a failure points at that field.
    json noCount = good;
    noCount["res"]["packs"][0].erase("count");
    json noRemaining = good;
    noRemaining["res"].erase("remaining");
    json noFlag = good;
    noFlag["res"].erase("hasNeverVersion");
    json badType = good;
    badType["res"]["packs"][0]["pack"] = 90;
    for (const std::optional<json>& failed :
         {std::optional<json>(), std::optional<json>(json{{"x", 1}}), std::optional<json>(noCount),
          std::optional<json>(noRemaining), std::optional<json>(noFlag), std::optional<json>(badType)}) {
        // An answer has to be read completely before the lists change: one bad pack entry must
        // leave the earlier list and count as they were.
        answerSolo(m, failed);
        EXPECT_EQ(m.error(), network) << (failed ? failed->dump() : "no answer");
        EXPECT_EQ(codes(m).size(), 1u) << "the lists stay";
        EXPECT_EQ(m.counts().value("90+").toLongLong(), 2);
    }
    m.checkRound();
    EXPECT_FALSE(m.error().has_value()) << "a new check clears the error at once";
    // This answer has no round id, remaining time or packs, yet gives the update text and not the
    // network error, so the version flag has to be decided before those fields are required.
    soloPending(json{{"res", {{"hasNeverVersion", true}, {"inLightingRound", true}}}});
    EXPECT_EQ(m.error(), Localization::text("please_update"));
    EXPECT_TRUE(m.packs().empty());
    EXPECT_TRUE(m.counts().isEmpty());

    // Fills the lists again, so that finding them empty below is the work of the no-round answer.
    answerSolo(m, good);
    answerSolo(m, json{{"res", {{"hasNeverVersion", false}, {"inLightingRound", false}}}});
    EXPECT_FALSE(m.error().has_value());
    EXPECT_TRUE(m.packs().empty());
    EXPECT_FALSE(m.inProgress());
}

TEST_F(LightningTest, TheClanRoundSignsInAsksForItsClanAndTellsTheRefusals) {
    auto& m = rounds.instanceFor(QStringLiteral("clanA"));
    EXPECT_TRUE(m.forClan());
    m.checkRound();
    // The fake sign-in finishes at once, so the call is already recorded when checkRound returns.
    // The assertion guards the indexing below.
    ASSERT_EQ(clans->calls.size(), 1u);
    EXPECT_EQ(clans->calls[0].first, "checkClanLightingRound");
    EXPECT_EQ(clans->calls[0].second, (json{{"clanId", "clanA"}}));
    // A clan answer differs from a solo one: res is a number, and the round sits under packs,
    // which has its own packs list inside.
    clans->pending(json{
        {"res", 0},
        {"packs", {{"roundId", "c1"}, {"remaining", 90}, {"packs", {{{"pack", "88+"}, {"count", 2}}}}}}});
    EXPECT_EQ(codes(m), (std::vector<QString>{"88+"}));
    EXPECT_EQ(m.packSource(), 2);

    // A code without a text of its own gets the general message with the number filled in.
    const QString unknown9 = formatOnce(Localization::text("clan_unknown_error"), {qint64(9)});
    struct Case {
        std::optional<json> answer;
        QString error;
        bool listsKept;
    };
    // A refusal code empties the lists, while a missing or unreadable answer keeps them. Remaining
    // time sent as the string "90" is not converted and counts as unreadable.
    const std::vector<Case> cases = {
        {json{{"res", 1}}, Localization::text("clan_do_not_have_permission"), false},
        {json{{"res", 4}}, Localization::text("clan_do_not_have_permission"), false},
        {json{{"res", 20}}, Localization::text("operation_limit_exceeded"), false},
        {json{{"res", 9}}, unknown9, false},
        {std::nullopt, Localization::text("network_error"), true},
        {json{{"res", 0}}, Localization::text("network_error"), true},
        {json{{"res", 0}, {"packs", {{"roundId", "c1"}, {"remaining", 90}}}},
         Localization::text("network_error"), true},
        {json{{"res", 0}, {"packs", {{"roundId", "c1"}, {"remaining", "90"}, {"packs", json::array()}}}},
         Localization::text("network_error"), true},
    };
    for (const Case& c : cases) {
        // Refills the lists for each case, since a refusal before it may have emptied them and
        // kept lists could not be told from empty ones.
        m.checkRound();
        clans->pending(json{
            {"res", 0},
            {"packs", {{"roundId", "c1"}, {"remaining", 90}, {"packs", {{{"pack", "88+"}, {"count", 2}}}}}}});
        ASSERT_FALSE(m.packs().empty());
        m.checkRound();
        clans->pending(c.answer);
        EXPECT_EQ(m.error(), c.error) << (c.answer ? c.answer->dump() : "no answer");
        EXPECT_EQ(m.packs().empty(), !c.listsKept) << (c.answer ? c.answer->dump() : "no answer");
    }
    clans->signInWorks = false;
    const auto before = clans->calls.size();
    m.checkRound();
    EXPECT_EQ(clans->calls.size(), before) << "no call without a sign-in";
    EXPECT_EQ(m.error(), Localization::text("network_error"));
}

TEST_F(LightningTest, ModelsPerClanAndThePackScreensFollowTheCurrentClan) {
    auto& solo = rounds.solo();
    // These checks compare addresses, because callers must get the very same model and not an
    // equal one.
    EXPECT_EQ(&rounds.instanceFor(std::nullopt), &solo);
    EXPECT_EQ(&rounds.instanceForSource(packs::PackSource::LIGHTING_ROUND), &solo);
    EXPECT_FALSE(solo.forClan());
    EXPECT_EQ(solo.packSource(), 1);

    auto& a = rounds.instanceFor(QStringLiteral("clanA"));
    EXPECT_EQ(&rounds.instanceFor(QStringLiteral("clanA")), &a);
    a.checkRound();
    // The answer takes this model out of loading, so that the next clan's model, still loading, is
    // seen to be a new one. The empty list is written as json::array() because empty braces would
    // make a null.
    clans->pending(
        json{{"res", 0}, {"packs", {{"roundId", "c1"}, {"remaining", 90}, {"packs", json::array()}}}});
    ASSERT_FALSE(a.inProgress());

    auto& b = rounds.instanceFor(QStringLiteral("clanB"));
    EXPECT_NE(&b, &a);
    EXPECT_TRUE(b.inProgress()) << "a fresh model is loading";
    EXPECT_EQ(a.clanIdText(), "clanA") << "the old model stays usable";

    // The player moved to clan C: the pack screens get C's model, not B's.
    clans->clanId = QStringLiteral("clanC");
    // The clan id is read from the source at this call, so the new clan's model is picked without
    // anyone asking for it by id.
    auto& current = rounds.instanceForSource(packs::PackSource::LIGHTING_ROUND_CLAN);
    EXPECT_EQ(current.clanIdText(), "clanC");
    EXPECT_EQ(&rounds.clan(), &current);
    clans->clanId.clear();
    // With no current clan id, the model picked last is returned again.
    EXPECT_EQ(&rounds.instanceForSource(packs::PackSource::LIGHTING_ROUND_CLAN), &current);
}

// The models belong to the rounds that made them: another game's rounds answer on their own clock
// and leave these models as they were.
TEST_F(LightningTest, EachGamesRoundsKeepTheirOwnModelsAndClock) {
    // Only the clock is replaced. Solo calls still land in this fixture's soloPending, which lets
    // answerSolo drive the other context's model too.
    LightningRoundServices otherFakes = fakes();
    otherFakes.monotonicSeconds = [] { return std::int64_t{7}; };
    LightningRoundContext other(std::move(otherFakes));
    EXPECT_NE(&other.solo(), &rounds.solo());
    EXPECT_NE(&other.instanceFor(QStringLiteral("clanA")), &rounds.instanceFor(QStringLiteral("clanA")));
    answerSolo(other.solo(), round("r8", 100, json::array({{{"pack", "90+"}, {"count", 1}}})));
    EXPECT_EQ(other.solo().requestUpTime(), 7);
    // The other clock stands at 7, so the full 100 seconds are left whatever now says.
    EXPECT_EQ(other.solo().secondsRemaining(), 100);
    EXPECT_TRUE(rounds.solo().packs().empty());
    EXPECT_TRUE(rounds.solo().inProgress());
}

TEST_F(LightningTest, PublishedFieldsNotifyTheScreen) {
    auto& m = rounds.solo();
    // The spies must be attached before the check, or they would miss its signals.
    QSignalSpy packs(&m, &LightningRoundObservableObject::packsChanged);
    QSignalSpy counts(&m, &LightningRoundObservableObject::countsChanged);
    QSignalSpy progress(&m, &LightningRoundObservableObject::inProgressChanged);
    answerSolo(m, round("r7", 600, json::array({{{"pack", "90+"}, {"count", 2}}})));
    EXPECT_EQ(packs.count(), 1);
    EXPECT_EQ(counts.count(), 1);
    // A new model is already loading, so starting the check changes nothing and the one signal is
    // the change to false when the answer arrives.
    EXPECT_EQ(progress.count(), 1);
    m.markPackOpened("90+");
    EXPECT_EQ(counts.count(), 2);
    EXPECT_EQ(packs.count(), 1) << "opening changes only the counts";
}

} // namespace
} // namespace zorv::clans
