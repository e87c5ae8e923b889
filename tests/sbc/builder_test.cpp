/*
 * Checks how squad challenges come into being, from the builder calls in code and from downloaded
 * JSON. Builders made by the factory register their result in a bag through the collector, and the
 * tests read back the order of rules, the names and the place of children. The bag's own ordering
 * is tested on hand-made challenges. Downloaded lists are decoded first and then imported into a
 * service, where a package is taken as a whole or leaves the service as it was.
 */
#include "sbc/additionalsbc.h"
#include "sbc/requirements.h"
#include "sbc/sbcservice.h"

#include "base/localization.h"
#include "cards/carddao.h"
#include "cards/catalogue.h"
#include "sbctestutil.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <typeinfo>

using namespace zorv::sbc;
using namespace zorv::sbc::test;
using zorv::base::Localization;

namespace {

// Looks at the object's runtime type, so a class derived from T matches as well. Each instance has
// a plain function signature, which lets the cases below keep a list of expected types as function
// pointers.
template <typename T> bool is(const SBCRequirementPtr& r) {
    return dynamic_cast<T*>(r.get()) != nullptr;
}

// The order of the members matters: the service takes the references and cards, the collector
// takes the service and the bag, and the factory takes the collector. Each must be built before
// the one that uses it.
class BuilderTest : public ::testing::Test {
protected:
    zorv::test::TempHome home;
    References refs;
    // The one card known here. Rewards built with card(300001) refer to it, and its name is what
    // an unnamed single challenge displays.
    zorv::cards::SimpleCardDao cards{{[] {
        auto c = std::make_shared<zorv::cards::Card>();
        c->id = 300001;
        c->name = QStringLiteral("Ava Quill");
        return c;
    }()}};
    SBCService service{refs.nations, refs.leagues, refs.clubs, cards, false};
    // Starts empty and receives what the builders register, so its count and lookups show what a
    // build call added.
    RequirementsBag root;
    SBCServiceCollector collector{service, root, false};
    SBCBuilderFactory f{collector, {refs.nations, refs.leagues, refs.clubs, cards}};
};

TEST_F(BuilderTest, RequirementOrderAddedThenRatingThenChemistryThenSize) {
    struct Case {
        const char* what;
        SBCBuilder builder;
        std::vector<bool (*)(const SBCRequirementPtr&)> expected;
    };
    std::vector<Case> cases;
    // The chemistry of 0 adds no rule, so the added TOTW rule is followed by the rating and then
    // by the default size.
    cases.push_back({"overall child with default size",
                     f.makeChild("c1", 88, 0, RewardItem::pack("90+"), SBCChildType::OVERALL).minTotw(1),
                     {is<MinTotwRequirement>, is<MinTeamRatingRequirement>, is<ExactlyPlayersRequirement>}});
    // The size is set on the builder before build is called, yet its rule must come last and take
    // the place of the default one instead of standing beside it.
    cases.push_back(
        {"explicit size comes after chemistry and is the only size rule",
         f.makeSingle("s1", SBCSubType::EVENT, 80, 20, RewardItem::pack("gold")).exactlyPlayers(5),
         {is<MinTeamRatingRequirement>, is<MinTeamChemistryRequirement>, is<ExactlyPlayersRequirement>}});
    // The minTotw(1) call leaves no rule on a group, so one requirement is expected and not two.
    cases.push_back({"group gets only the eleven-players rule",
                     f.makeParent("g1", SBCSubType::EVENT, RewardItem::card(300001)).minTotw(1),
                     {is<ExactlyPlayersRequirement>}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto built = c.builder.build();
        // Stops the test on a wrong length, because the loop below indexes both lists by the
        // expected size.
        ASSERT_EQ(built->requirements.size(), c.expected.size());
        for (size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_TRUE(c.expected[i](built->requirements[i])) << i;
    }
    const auto& s1 = root.get("s1")->requirements;
    // Found through the bag, which shows that build registered the challenge under its code. The
    // unchecked cast relies on the type test made for the last rule in the loop above.
    EXPECT_EQ(std::static_pointer_cast<ExactlyPlayersRequirement>(s1.back())->players(), 5);
}

TEST_F(BuilderTest, NamesFollowTheChildKind) {
    const auto overall = f.makeChild("o", 88, 0, RewardItem::pack("90+"), SBCChildType::OVERALL).build();
    EXPECT_EQ(overall->name, Localization::format("sbc_generic_name_overall", {88}, "LocalizableSBC"));
    EXPECT_EQ(overall->overall, 88);
    // Club 5 is called Gamma in the test references. The league rule is there to tempt the builder
    // into renaming the challenge or filling leagueId, and it must do neither.
    const auto club = f.makeClubChild(5, 1, "c", 80, 0, RewardItem::pack("82+")).minLeague(1, 1).build();
    EXPECT_EQ(club->name, "Gamma"); // a league rule on a club child renames nothing
    EXPECT_EQ(club->clubId, 5);
    EXPECT_FALSE(club->leagueId);
    // Without a name of its own, a single challenge displays the name of its reward card; the next
    // case shows that an explicit name wins.
    const auto single = f.makeSingle("p", SBCSubType::POTM, 85, 0, RewardItem::card(300001)).build();
    EXPECT_EQ(single->displayName(), "Ava Quill");
    const auto named =
        f.makeSingle("n", SBCSubType::POTM, 85, 0, RewardItem::card(300001)).name("Own").build();
    EXPECT_EQ(named->displayName(), "Own");
    // The shield number comes from the count in the card type rule, here 3, since the rating
    // passed in is 0.
    const auto number = f.makeChild("m", 0, 0, RewardItem::pack("80+"), SBCChildType::NUMBER)
                            .exactlyCardType(zorv::cards::CardType::FLASH, 3)
                            .build();
    EXPECT_EQ(number->shieldNumber, 3);
    EXPECT_TRUE(SquadBuilderChallange().displayName() == "-");
}

TEST_F(BuilderTest, GroupIsRegisteredBeforeItsChildrenWhichStayInItsBag) {
    const auto group = f.makeParent("grp", SBCSubType::EVENT, RewardItem::card(300001))
                           .children({f.makeTotwChild(1, "grp1", 84, 0, RewardItem::pack("86+")),
                                      f.makeNationChild(18, 1, "grp2", 85, 0, RewardItem::pack("87+"))})
                           .build();
    // Three challenges were built but one is counted: the children live in the group's own bag, in
    // the order they were passed.
    EXPECT_EQ(root.count(), 1);
    ASSERT_TRUE(group->isGroup());
    EXPECT_EQ(*group->childSBCs->list()[0]->code, "grp1");
    EXPECT_EQ(*group->childSBCs->list()[1]->code, "grp2");
    EXPECT_EQ(group->childSBCs->list()[1]->nationId, 18);
}

TEST(RequirementsBagTest, AddAllPutsTheNewOnesInFront) {
    const auto make = [](const char* code) {
        auto c = std::make_shared<SquadBuilderChallange>();
        c->code = QString::fromLatin1(code);
        return c;
    };
    RequirementsBag bag, other;
    // The second "a" is a separate object with the same code, and the checks compare pointers, so
    // they can tell the two apart.
    const auto a = make("a"), b = make("b"), c = make("c"), a2 = make("a");
    bag.add("a", a);
    bag.add("b", b);
    other.add("c", c);
    other.add("a", a2);
    bag.addAll(other);
    // Starting from a, b and adding c, a2 gives c, a2, a, b: the added block keeps its order and
    // goes in front. A repeated code removes nothing, so the count is 4, while lookup by that code
    // gives the newer object.
    EXPECT_EQ(bag.list(), (std::vector<ChallengePtr>{c, a2, a, b}));
    EXPECT_EQ(bag.count(), 4);
    EXPECT_EQ(bag.get("a"), a2);
    EXPECT_FATAL_STOP(bag.get("zzz"), "zzz");
}

// --- Downloaded challenges ------------------------------------------------------------------------

class DownloadTest : public ::testing::Test {
protected:
    // Loaded on first use and shared by the tests of this class, so changes to its cards outlast a
    // single test. That is why the two tests below take different spare cards before they look at
    // usedInSBC.
    static const zorv::cards::ShippedCatalogue& shipped() {
        static const auto c = zorv::cards::ShippedCatalogue::load();
        return c;
    }
    zorv::test::TempHome home;
    SBCService service{*shipped().nationDao, *shipped().leagueDao, *shipped().clubDao,
                       *shipped().simpleCardDao, false};
    std::function<bool(const QString&)> packs = [](const QString& code) { return code == "gold"; };

    // Decoding comes first and can throw, in which case the import is never entered. A package
    // that decodes but breaks a rule comes back with an error in the result instead.
    AdditionalSBCImport run(const char* json) {
        const auto list = nlohmann::json::parse(json).get<std::vector<AdditionalSBC>>();
        return importAdditionalSBCs(service, list, *shipped().cardDao, packs);
    }
    std::int64_t spareCard(size_t i = 0) const { return shipped().cardDao->cards()[i]->id; }
};

TEST_F(DownloadTest, AcceptedPackageGoesToTheFrontWithItsRules) {
    const std::string json = R"([{"code":"dl_group","cardId":)" + std::to_string(spareCard()) +
                             R"(,"childrenSBCs":[{"code":"dl_1","pack":"gold","minRating":80,
        "leaguedId":1,"minPlayersLeague":12,"nationId":14,"minPlayersNation":2}]},
        {"code":"dl_single","pack":"gold","cardId":null}])";
    // a null value is another type: the whole package fails to decode
    EXPECT_THROW(run(json.c_str()), nlohmann::json::type_error);

    // The same package with the null removed and an empty child list in its place, so the outcome
    // differs because of that entry alone.
    const std::string ok = R"([{"code":"dl_group","cardId":)" + std::to_string(spareCard()) +
                           R"(,"childrenSBCs":[{"code":"dl_1","pack":"gold","minRating":80,
        "leaguedId":1,"minPlayersLeague":12,"nationId":14,"minPlayersNation":2}]},
        {"code":"dl_single","pack":"gold","childrenSBCs":[]}])";
    const auto result = run(ok.c_str());
    ASSERT_FALSE(result.error) << *result.error;
    // The package's own order is kept at the front of the full list, ahead of the challenges that
    // the service already had.
    const auto& list = service.getAllSBCs().list();
    EXPECT_EQ(*list[0]->code, "dl_group");
    EXPECT_EQ(*list[1]->code, "dl_single");
    EXPECT_FALSE(list[1]->isGroup()); // an empty child list makes a single
    EXPECT_EQ(list[1]->sbcSubType, SBCSubType::OTHERS);
    const auto& child = list[0]->childSBCs->list()[0]->requirements;
    ASSERT_EQ(child.size(), 3u); // the nation rule, the rating, eleven players; no league rule for 12
    EXPECT_TRUE(is<MinCountryRequirement>(child[0]));
    // Accepting the package marks its reward card as used. The list of reward cards has one entry,
    // because the other challenges here pay packs.
    EXPECT_TRUE(shipped().cardDao->cardLookup(spareCard())->usedInSBC);
    ASSERT_EQ(result.rewardCards.size(), 1u);
}

TEST_F(DownloadTest, AFaultyPackageIsRefusedWhole) {
    struct Case {
        const char* what;
        std::string json;
        const char* error;
    };
    const std::string card = std::to_string(spareCard(1));
    // Each package breaks one rule, and the expected text is a part of the message, not the whole.
    // Values sit close to the limit where there is one: chemistry 34 against a maximum of 33, and
    // x3 as the third level under x1 and x2. The last case puts a valid challenge first to show
    // that it is not kept when its neighbour fails.
    const std::vector<Case> cases = {
        {"no reward", R"([{"code":"x1"}])", "Pack and cardId are both nil"},
        {"unknown card", R"([{"code":"x1","cardId":1}])", "unknown card reward: 1"},
        {"unknown pack", R"([{"code":"x1","pack":"nope"}])", "unknown pack reward: nope"},
        {"grandparent", R"([{"code":"x1","pack":"gold","childrenSBCs":[{"code":"x2","pack":"gold",
            "childrenSBCs":[{"code":"x3","pack":"gold"}]}]}])",
         "Grandparent SBC"},
        {"built-in code", R"([{"code":"gold","pack":"gold"}])", "already registered"},
        {"code twice", R"([{"code":"x1","pack":"gold"},{"code":"x1","pack":"gold"}])", "already registered"},
        {"unknown league", R"([{"code":"x1","pack":"gold","leaguedId":4242,"minPlayersLeague":1}])",
         "unknown league"},
        {"chemistry too high", R"([{"code":"x1","pack":"gold","minChemistry":34}])", "minChemistry > 33"},
        {"unknown kind", R"([{"code":"x1","pack":"gold","sbcSubType":"WEEKLY"}])", "unknown sbcSubType"},
        {"first good, second bad", R"([{"code":"x1","cardId":)" + card + R"(},{"code":"x2"}])",
         "Pack and cardId are both nil"},
    };
    // Taken once for all cases: as no refusal may add anything, the count must return to this
    // value every time, and the code x1 stays free for the next case.
    const int before = service.getAllSBCs().count();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = run(c.json.c_str());
        ASSERT_TRUE(result.error);
        EXPECT_NE(result.error->find(c.error), std::string::npos) << *result.error;
        EXPECT_EQ(service.getAllSBCs().count(), before);
        EXPECT_FALSE(service.uniqueCodes().contains("x1"));
    }
    // This card was the reward of the valid challenge in the last case, so it would be marked if
    // cards were touched before the whole package had been checked.
    EXPECT_FALSE(shipped().cardDao->cardLookup(spareCard(1))->usedInSBC);
}

} // namespace
