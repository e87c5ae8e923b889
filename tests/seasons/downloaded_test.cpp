/*
 * Exercises how downloaded season objectives become groups, first through the builder alone and
 * then through the content sink that feeds a SeasonsService. The builder turns a code, a kind, a
 * count and two rewards into a group with one objective, looking the reward card up through a
 * provider. The sink works in two steps: check throws ContentError for a bad package, and add
 * stores the groups per season in additionalObjectivesGroups. An in-memory card table and a record
 * helper with usable defaults let each case change just the field it is about.
 */
#include "cards/card.h"
#include "cards/carddao.h"
#include "cards/cardpresentation.h"
#include "seasons/seasonobjectivesbuilder.h"
#include "seasons/seasonsservice.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace zorv::seasons;
using zorv::packs::AdditionalObjective;
using zorv::packs::ContentError;

namespace {

// Knows ids 500 and 501 only. Tests use id 9 as the unknown card, so adding a card under 9 would
// break them.
class Cards : public zorv::cards::CardLookupProvider {
public:
    Cards() {
        add(500, "Keltano", zorv::cards::CardType::SEASON_REWARD);
        add(501, "pro card", zorv::cards::CardType::PRO);
    }
    zorv::cards::CardPtr cardLookup(std::int64_t id) const override {
        const auto it = m_cards.find(id);
        // An unknown id gives a null pointer, which the builder reports as "card == nil".
        return it == m_cards.end() ? nullptr : it->second;
    }

private:
    void add(std::int64_t id, const char* name, zorv::cards::CardType type) {
        auto c = std::make_shared<zorv::cards::Card>();
        c->id = id;
        c->name = name;
        c->cardType = type;
        c->position = "ST";
        c->nationId = 14;
        m_cards[id] = c;
    }
    std::map<std::int64_t, zorv::cards::CardPtr> m_cards;
};

// The defaults form a record that passes the sink's check, so a test that spoils one field knows
// which fault it provokes. Card 500 exists in Cards.
AdditionalObjective record(const QString& code, const QString& type = "SILVER_MATCHES",
                           std::int64_t count = 5, std::int64_t cardId = 500) {
    AdditionalObjective r;
    r.code = code;
    r.cardId = cardId;
    r.pack = "86+";
    r.type = type;
    r.count = count;
    return r;
}

// The first three constructor arguments are null, so the tests that use this helper cover only
// paths that work without them. The group reward defaults to card 500, while the objective's own
// reward is fixed to the 86+ pack.
SeasonObjectivesBuilder builder(const Cards& cards, const QString& code, SeasonObjectivesBuilderType type,
                                std::int64_t count,
                                SeasonRewardItemPtr reward = makeReward(SeasonRewardItem::card(500))) {
    return SeasonObjectivesBuilder(nullptr, nullptr, nullptr, cards, code, std::move(reward),
                                   makeReward(SeasonRewardItem::pack("86+")), type, count);
}

} // namespace

TEST(SeasonObjectivesBuilder, BuildsOneCardGroupWithOneObjectiveOfTheKind) {
    Cards cards;
    // The count of 0 is deliberate: the builder raises it to a total of 1, as checked below. The
    // sink is stricter and refuses a count of 0.
    const auto g = builder(cards, "C", SeasonObjectivesBuilderType::DEFENDER_GOALS, 0).build();
    EXPECT_EQ(g->groupCode, "C");
    EXPECT_EQ(g->xp, 1000);
    ASSERT_EQ(g->objectives.size(), 1U);
    // The objective code is the group code plus a suffix for the kind, so "C" with DEFENDER_GOALS
    // gives "C_defender". The sink's collision rules depend on this derived code.
    EXPECT_EQ(g->objectives[0]->code, "C_defender");
    EXPECT_EQ(g->objectives[0]->total, 1);
    EXPECT_EQ(g->objectives[0]->xp, 1000);
    EXPECT_EQ(*g->objectives[0]->rewardItem, SeasonRewardItem::pack("86+"));
    // Only the end is compared, because the words before the card's name come from the
    // presentation of its card type.
    EXPECT_TRUE(g->name.endsWith(" Keltano"));

    const auto quiz = builder(cards, "Q", SeasonObjectivesBuilderType::FUT_QUIZ, 3).build();
    EXPECT_EQ(quiz->objectives[0]->total, 3);
    EXPECT_TRUE(quiz->objectives[0]->description.contains("10"));

    // Card 501 is stored as "pro card", so this also shows that each word of the card's name is
    // capitalised in the group name.
    EXPECT_TRUE(builder(cards, "P", SeasonObjectivesBuilderType::WINGER_GOALS, 2,
                        makeReward(SeasonRewardItem::card(501)))
                    .build()
                    ->name.endsWith(" Pro Card"));
    // When the version check has not passed, the name stops after the separating blank and the
    // card's name is left out.
    auto early = builder(cards, "E", SeasonObjectivesBuilderType::WINGER_GOALS, 2);
    EXPECT_TRUE(early.withVersionCheckPassed(false).build()->name.endsWith(" "));
    auto named = builder(cards, "N", SeasonObjectivesBuilderType::WINGER_GOALS, 2);
    const auto custom = named.withName("Mine").withDescription("Do it").build();
    EXPECT_EQ(custom->name, "Mine");
    EXPECT_EQ(custom->description, "Do it");
}

TEST(SeasonObjectivesBuilder, AKindWithoutALookOfItsOwnIsNamedByTheFallbackLook) {
    // RARE_GOLD is only a starting value. The loop replaces it with the last type that has no
    // built-in presentation, and the assertion after it ends the test if there is no such type.
    zorv::cards::CardType lookless = zorv::cards::CardType::RARE_GOLD;
    for (const auto type : zorv::cards::allCardTypes())
        if (!zorv::cards::hasBuiltInPresentation(type)) lookless = type;
    ASSERT_FALSE(zorv::cards::hasBuiltInPresentation(lookless));
    // Returns the same card for every id, so the reward id 1 used below needs no table. The card's
    // type and name are filled in afterwards through the shared pointer.
    struct One : zorv::cards::CardLookupProvider {
        zorv::cards::CardPtr card = std::make_shared<zorv::cards::Card>();
        zorv::cards::CardPtr cardLookup(std::int64_t) const override { return card; }
    } one;
    one.card->cardType = lookless;
    one.card->name = "Keltano";
    const auto g =
        SeasonObjectivesBuilder(nullptr, nullptr, nullptr, one, "L", makeReward(SeasonRewardItem::card(1)),
                                makeReward(SeasonRewardItem::pack("86+")),
                                SeasonObjectivesBuilderType::WINGER_GOALS, 2)
            .build();
    // The expected name is put together from findPresentation, so the test holds whatever the
    // fallback look is called.
    EXPECT_EQ(g->name, zorv::cards::findPresentation(lookless).name + " Keltano");
}

TEST(SeasonObjectivesBuilder, RefusesAPackGroupRewardAndAnUnknownCard) {
    Cards cards;
    try {
        builder(cards, "C", SeasonObjectivesBuilderType::SILVER_MATCHES, 1,
                makeReward(SeasonRewardItem::pack("86+")))
            .build();
        // Reached only if build() did not throw, so a missing exception fails the test instead of
        // passing unnoticed.
        ADD_FAILURE();
    } catch (const zorv::base::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "rewardItem is not CardRewardItem");
    }
    try {
        builder(cards, "C", SeasonObjectivesBuilderType::SILVER_MATCHES, 1,
                makeReward(SeasonRewardItem::card(9)))
            .build();
        ADD_FAILURE();
    } catch (const zorv::base::RuntimeError& e) {
        EXPECT_STREQ(e.what(), "card == nil");
    }
    // Raw names are matched with their case: the lower-case spelling gives no value, which the
    // sink reports as a type not found.
    EXPECT_FALSE(builderTypeFromRaw("silver_matches").has_value());
    EXPECT_EQ(builderTypeFromRaw("FORWARD_GOALS"), SeasonObjectivesBuilderType::FORWARD_GOALS);

    const auto back =
        builder(cards, "B", SeasonObjectivesBuilderType::SILVER_MATCHES, 1).buildAdditionalObjective();
    nlohmann::json j = back;
    // The whole object is compared, so an extra key such as pack, type or count would fail the
    // test.
    EXPECT_EQ(j, nlohmann::json::parse(R"({"code":"B","name":"?","desc":"?","cardId":500})"));
}

TEST(SeasonDownloadedObjectives, APackageIsCheckedWholeAndEveryFaultHasItsMessage) {
    Cards cards;
    SeasonsService seasons;
    SeasonObjectivesContentSink sink(seasons, cards);
    // Taken from the service, so the row below follows any change of the built-in codes. It is a
    // season 1 code checked against season 8, which shows that codes must be unique across
    // seasons.
    const QString builtIn = SeasonsService::builtInGroups(1).front()->groupCode;
    struct Row {
        const char* name;
        std::vector<AdditionalObjective> records;
        const char* message;
    };
    // Placed after a good record in its row, to show that one bad record refuses the whole
    // package.
    auto noCount = record("n");
    noCount.count = 0;
    auto noPack = record("p");
    noPack.pack.reset();
    auto noCard = record("c");
    noCard.cardId.reset();
    // In the last row the first record yields the objective code "a_forward", and the second uses
    // that same text as its group code, so the clash lies between a derived code and a given one.
    const Row rows[] = {
        {"empty code", {record("")}, "Objective code is empty"},
        {"lower-case type",
         {record("t", "silver_matches")},
         "SeasonObjectivesBuilderType not found for silver_matches"},
        {"count 0", {record("ok"), noCount}, "Count must be positive"},
        {"no pack", {noPack}, "Pack reward nil"},
        {"no card", {noCard}, "Card reward nil"},
        {"unknown card", {record("u", "SILVER_MATCHES", 5, 9)}, "card == nil (objective u)"},
        {"built-in group code", {record(builtIn)}, "collides with a built-in code"},
        {"built-in objective code",
         {record("play_offline_6", "DEFENDER_GOALS")},
         "collides with a built-in code"},
        {"daily group code", {record("daily8_12000")}, "collides with a daily code"},
        {"daily objective code", {record("day_win12000_s8")}, "collides with a daily code"},
        {"objective code of another group",
         {record("a", "FORWARD_GOALS"), record("a_forward")},
         "repeated in the package: a_forward"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            sink.check(8, row.records);
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            // Searches for a part of the message, since the full text may carry more, such as the
            // code that collided.
            EXPECT_NE(std::string(e.what()).find(row.message), std::string::npos) << e.what();
        }
    }
    // Checking stores nothing, not even for the package whose first record was good.
    EXPECT_TRUE(seasons.additionalObjectivesGroups.empty());
}

TEST(SeasonDownloadedObjectives, GroupsKeepTheirOrderArriveOnceAndLaterPackagesCannotReuseCodes) {
    Cards cards;
    SeasonsService seasons;
    SeasonObjectivesContentSink sink(seasons, cards);
    // "zeta" stands before "alpha" so that sorting by code would show up as a wrong order.
    const std::vector first{record("zeta"), record("alpha", "FORWARD_GOALS", 4)};
    sink.check(5, first);
    sink.add(5, first);
    sink.check(5, first); // the same package again
    sink.add(5, first);
    // Downloaded groups come first, in package order, and the daily groups follow them.
    const auto groups = seasons.objectiveGroups(5, 0);
    EXPECT_EQ(groups[0]->groupCode, "zeta");
    EXPECT_EQ(groups[1]->groupCode, "alpha");
    EXPECT_EQ(groups[1]->objectives[0]->code, "alpha_forward");
    EXPECT_EQ(groups[2]->groupCode.left(6), "daily5");
    EXPECT_EQ(seasons.additionalObjectivesGroups[5].size(), 2U);

    // Two records of one code in a package: one group, from the later record.
    const std::vector twice{record("twice", "SILVER_MATCHES", 5), record("twice", "DEFENDER_GOALS", 3)};
    // Calls add without a check first, so what is tested is how add itself merges records with the
    // same code.
    sink.add(4, twice);
    ASSERT_EQ(seasons.additionalObjectivesGroups[4].size(), 1U);
    EXPECT_EQ(seasons.additionalObjectivesGroups[4][0]->objectives[0]->code, "twice_defender");
    EXPECT_EQ(seasons.additionalObjectivesGroups[4][0]->objectives[0]->total, 3);

    // Another record under a code already taken is refused, and so is one whose objective code
    // matches an earlier objective code.
    EXPECT_THROW(sink.check(5, {record("zeta", "WINGER_GOALS")}), ContentError);
    auto clash = record("alpha_forward");
    clash.type = "DEFENDER_GOALS";
    clash.code = "alpha";
    // By now the record has the code "alpha" and goes to season 6, while the stored "alpha"
    // belongs to season 5 with another type. A taken code is therefore refused in other seasons
    // too.
    EXPECT_THROW(sink.check(6, {clash}), ContentError);
}
