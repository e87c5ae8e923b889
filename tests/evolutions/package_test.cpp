/*
 * Checks how evolution groups downloaded as JSON are converted and added to the catalogue. A valid
 * group serves as the template: one test converts variants of it and adds them through the content
 * sink, the other breaks one detail at a time and expects the sink to throw. A refusal covers the
 * whole package, so the manager must afterwards be as it was before. The cases reach into the
 * template by index, so its requirements, bonuses and objectives have to keep their order.
 */
#include "evolutions/evolutionpackage.h"
#include "evolutions/evolutionrequirements.h"

#include "base/runtimeerror.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace zorv::evolutions {
namespace {

using nlohmann::json;

// Parses a fresh object per call, so a test can alter its copy freely. The first requirement type
// is written with a namespace prefix and the others without, since both spellings are accepted.
json validGroup(std::int64_t id = 251) {
    auto g = json::parse(R"({
      "id": 0, "name": "evo_downloaded", "trainingCamp": false,
      "requirements": [
        {"type": "Zorv.Evolutions.EvolutionRareRequirement", "data": {}},
        {"type": "EvolutionMaxCardRatingRequirement", "data": {"maxRating": 85}},
        {"type": "EvolutionMaxMinAttributeRequirement",
         "data": {"maxRating": 80, "minRating": 60, "evolutionBonusType": "PAC_DIV"}}
      ],
      "evolutionLevels": [
        {"bonuses": [{"points": 3, "evolutionBonusType": "OVERALL", "limit": 88},
                     {"points": 2, "evolutionBonusType": "SHO_HAN"}],
         "evolutionObjectives": [{"matchType": "FRIENDLY", "evolutionTaskType": "PLAY", "total": 2}],
         "cardType": "EVOLUTIONS1"}
      ]})");
    g["id"] = id;
    return g;
}

TEST(DownloadedEvolutions, ConvertAndReplaceBuiltInGroups) {
    auto later = validGroup(251);
    later["name"] = "evo_second";
    auto camp = validGroup(930);
    camp["trainingCamp"] = true;
    // A camp level has minutes in place of objectives, so the one goes out as the other comes in.
    camp["evolutionLevels"][0].erase("evolutionObjectives");
    camp["evolutionLevels"][0]["minutes"] = 60;

    const auto groups = makeEvolutionGroups(json::array({validGroup(251), later, camp}));
    // Conversion keeps both groups with id 251; the later one wins only when they are added to a
    // manager.
    ASSERT_EQ(groups.size(), 3u);
    const auto& g = *groups[0];
    EXPECT_EQ(g.requirements->size(), 3u);
    EXPECT_TRUE(dynamic_cast<const EvolutionRareRequirement*>(g.requirements->at(0).get()));
    const auto* range = dynamic_cast<const EvolutionMaxMinAttributeRequirement*>(g.requirements->at(2).get());
    ASSERT_TRUE(range);
    EXPECT_EQ(range->minRating, 60);
    EXPECT_EQ(range->maxRating, 80);
    const auto& level = g.levels()[0];
    EXPECT_EQ(level.bonuses->at(0).limit, 88);
    // A bonus without the "limit" key gets no limit, rather than a limit of 0.
    EXPECT_FALSE(level.bonuses->at(1).limit);
    // The package holds no objective texts: the name follows from the task PLAY and the match type
    // FRIENDLY.
    EXPECT_EQ(level.evolutionObjectives->at(0).name, "evo_task_name_play_friendly");
    EXPECT_FALSE(groups[2]->levels()[0].evolutionObjectives);
    EXPECT_EQ(groups[2]->levels()[0].minutes, 60);

    EvolutionsManager manager;
    EvolutionsContentSink sink(manager);
    sink.add(json::array({validGroup(251), later}));
    EXPECT_EQ(*manager.group(251)->name, "evo_second"); // the later of two equal ids stands
    // Both groups land on the built-in 251, so the count does not grow.
    EXPECT_EQ(manager.items.size(), 262u);
}

TEST(DownloadedEvolutions, AFaultyPackageIsRefusedWholeWithItsReason) {
    // One way to break the valid group: spoil edits the copy, and message is a part of the error
    // text, not all of it.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* message;
    };
    const std::vector<Case> cases{
        {"missing key", [](json& g) { g.erase("trainingCamp"); }, "Problem reading evo json"},
        {"wrong type", [](json& g) { g["id"] = "251"; }, "Problem reading evo json"},
        {"kind exclusion cannot be downloaded",
         [](json& g) {
             // TOTW_GOLD appears here as an ordinary kind; the refusal is for the requirement
             // type, with the general reading error. The next requirement case differs, as its
             // type is known and only the kind is not.
             g["requirements"][0] = {{"type", "EvolutionCardTypeNotRequirement"},
                                     {"data", {{"cardTypes", {"TOTW_GOLD"}}}}};
         },
         "Problem reading evo json"},
        {"unknown level kind", [](json& g) { g["evolutionLevels"][0]["cardType"] = "NOPE"; },
         "CardType enum not found: NOPE"},
        {"unknown requirement kind",
         [](json& g) {
             g["requirements"][0] = {{"type", "EvolutionCardTypeRequirement"},
                                     {"data", {{"cardTypes", {"NOPE"}}}}};
         },
         "Invalid card type: NOPE"},
        {"unknown bonus type",
         [](json& g) { g["evolutionLevels"][0]["bonuses"][0]["evolutionBonusType"] = "PACE"; },
         "unknown EvolutionBonusType"},
        {"unknown match type",
         [](json& g) { g["evolutionLevels"][0]["evolutionObjectives"][0]["matchType"] = "LEAGUE"; },
         "Unknown matchtype: LEAGUE"},
        {"unknown task type",
         [](json& g) { g["evolutionLevels"][0]["evolutionObjectives"][0]["evolutionTaskType"] = "ASSIST"; },
         "Unknown evolutionTaskType"},
        // What stops the game for the built-in catalogue is a refusal here.
        {"rating out of range", [](json& g) { g["requirements"][1]["data"]["maxRating"] = 100; },
         "maxRating evo > 99"},
        {"inverted range", [](json& g) { g["requirements"][2]["data"]["minRating"] = 90; },
         "wrong minRating > maxRating"},
        {"OVERALL attribute", [](json& g) { g["requirements"][2]["data"]["evolutionBonusType"] = "OVERALL"; },
         "OVERALL"},
        {"unknown position",
         [](json& g) {
             // The requirement itself is well formed, so the refusal comes from the check of its
             // value, and the message names the position.
             g["requirements"][0] = {{"type", "EvolutionPositionRequirement"},
                                     {"data", {{"positions", {"XX"}}}}};
         },
         "wrong position XX"},
        {"zero total", [](json& g) { g["evolutionLevels"][0]["evolutionObjectives"][0]["total"] = 0; },
         "EvolutionObjective.total <= 0"},
        {"draft match",
         [](json& g) { g["evolutionLevels"][0]["evolutionObjectives"][0]["matchType"] = "DRAFT_ONLINE"; },
         "Wrong matchtype DRAFT_ONLINE"},
        {"no objectives", [](json& g) { g["evolutionLevels"][0]["evolutionObjectives"] = json::array(); },
         "Too many or too few (or null) evolutionObjectives in evolutionGroup id 251"},
        {"bonus type twice",
         [](json& g) { g["evolutionLevels"][0]["bonuses"][1]["evolutionBonusType"] = "OVERALL"; },
         "Duplicate EvolutionBonusType in evolutionGroup id 251 evolutionLevel 1"},
        {"camp level without minutes",
         [](json& g) {
             // Turns the group into a camp and drops the objectives as a proper camp level would,
             // which leaves the absent minutes as the thing to complain about.
             g["trainingCamp"] = true;
             g["evolutionLevels"][0].erase("evolutionObjectives");
         },
         "trainingCamp evo bad minutes 251"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new manager per case holds the built-in groups again, so no case depends on the one
        // before.
        EvolutionsManager manager;
        EvolutionsContentSink sink(manager);
        auto spoiled = validGroup(251);
        c.spoil(spoiled);
        // The good group ahead of the bad one is not added either.
        const auto package = json::array({validGroup(500), spoiled});
        // Reaching the line after add means the faulty package was taken. Only RuntimeError is
        // caught, so an exception of an unrelated type also fails the test.
        try {
            sink.add(package);
            ADD_FAILURE() << "accepted";
        } catch (const base::RuntimeError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
        // Group 500 is valid and comes first, so it would be present if groups were added one by
        // one while reading.
        EXPECT_FALSE(manager.group(500));
        // The built-in title shows that the spoiled group did not replace 251 either.
        EXPECT_EQ(*manager.group(251)->name, "Free-Kick Master");
    }
}

} // namespace
} // namespace zorv::evolutions
