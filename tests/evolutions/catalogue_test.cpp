/*
 * Pins the evolution catalogue that is compiled into the game. The suite builds the definitions
 * once and its tests read that shared list, checking titles against the names table, counting
 * every level, bonus, objective and requirement, and sampling order, id gaps and single entries.
 * Tests that need lookup by id, or that change the set, create their own manager, so the shared
 * list stays as built. A deliberate change to the catalogue means updating the expected totals and
 * the control sum together.
 */
#include "evolutions/evolutionrequirements.h"
#include "evolutions/evolutionsmanager.h"

#include "base/localization.h"
#include "testsupport.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <typeindex>

namespace zorv::evolutions {
namespace {

// Names the exact dynamic type of a requirement. typeid does not match base classes, so a subclass
// of a listed type would come out as "other", and an "other" entry makes the comparison of class
// counts fail.
std::string requirementClass(const EvolutionRequirement& r) {
    const auto& t = typeid(r);
// The macro compares with the type and returns its spelling, so the name in the expected table
// cannot drift from the class tested.
#define CLASS(name)                                                                                          \
    if (t == typeid(name)) return #name;
    CLASS(EvolutionMaxAttributeRequirement)
    CLASS(EvolutionMaxCardRatingRequirement)
    CLASS(EvolutionPositionRequirement)
    CLASS(EvolutionCardTypeRequirement)
    CLASS(EvolutionNotPositionRequirement)
    CLASS(EvolutionMinCardRatingRequirement)
    CLASS(EvolutionMaxMinCardRatingRequirement)
    CLASS(EvolutionCardTypeNotRequirement)
    CLASS(EvolutionNationsRequirement)
    CLASS(EvolutionLeagueRequirement)
    CLASS(EvolutionMinAttributeRequirement)
    CLASS(EvolutionRareRequirement)
#undef CLASS
    return "other";
}

// The groups live in a static pointer created before the first test of the suite and deleted after
// the last. Tests must only read them, since a change would carry over into the next test.
class BuiltInCatalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { groups = new std::vector<EvolutionGroupPtr>(buildEvolutionDefinitions()); }
    static void TearDownTestSuite() { delete groups; }
    static std::vector<EvolutionGroupPtr>* groups;
};
std::vector<EvolutionGroupPtr>* BuiltInCatalogue::groups = nullptr;

// A real competition's or award's name in a title is given the game's own name in one place, the
// names table, as every catalogue's is: no evolution text hand-translates it away, and none shows
// it. A title that names one keeps it in its translation, so the table replaces it on screen.
TEST_F(BuiltInCatalogue, RealNamesInTitlesGoThroughTheNamesTable) {
    QFile file(test::fixturesDir() + QStringLiteral("/../../data/localization/LocalizableNames/names.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QStringList realNames = QJsonDocument::fromJson(file.readAll()).object().keys();
    // With an empty table the loops below would check nothing and still pass.
    ASSERT_FALSE(realNames.isEmpty());
    // The term is escaped, so a dot or bracket in a name is matched literally. "Cup" is found in
    // "Cup Hero" but not in "Cupid".
    const auto holds = [](const QString& text, const QString& term) {
        // A whole term, as the table matches it (not inside a longer word).
        const QRegularExpression whole(QStringLiteral("(^|[^\\w])") + QRegularExpression::escape(term) +
                                       QStringLiteral("($|[^\\w])"));
        return whole.match(text).hasMatch();
    };
    struct Text {
        std::string where;
        QString key;
    };
    // Every text is gathered with its origin first, so a failure can say which evolution it came
    // from.
    std::vector<Text> texts;
    for (const auto& g : *groups) {
        texts.push_back({"evolution " + std::to_string(g->id), g->name.value_or(QString())});
        // Camp levels carry no objectives; value_or turns that into an empty list.
        for (const auto& level : g->levels())
            for (const auto& o : level.evolutionObjectives.value_or(std::vector<EvolutionObjective>{}))
                texts.push_back({"evolution " + std::to_string(g->id) + " objective", o.name});
    }
    for (const Text& t : texts) {
        const QString translated = base::Localization::text(t.key, QStringLiteral("LocalizableSBC"));
        for (const QString& real : realNames) {
            // Only names present in the key are demanded of the translation; a title without any
            // is left alone.
            if (!holds(t.key, real)) continue;
            EXPECT_TRUE(holds(translated, real))
                << t.where << ": \"" << t.key.toStdString() << "\" is translated as \""
                << translated.toStdString() << "\"; leave \"" << real.toStdString()
                << "\" to the names table";
        }
    }
    // The loop above looks at the raw translation, where the real name must survive. This one
    // looks at the title as shown, where it must be gone.
    for (const auto& g : *groups)
        for (const QString& real : realNames)
            EXPECT_FALSE(holds(g->localizedName(), real)) << g->id << " shows " << real.toStdString();
}

// The totals and the control sum were derived from the group tables by a separate count, not from
// this code: a slip in any requirement, bonus or objective changes at least one of them.
TEST_F(BuiltInCatalogue, MatchesTheTablesInSizeAndControlSum) {
    // Starts at a value other than the expected sum, so a call that leaves it unwritten is
    // noticed.
    std::int64_t sum = -1;
    const auto map = EvolutionsManager::validateGroups(*groups, &sum);
    EXPECT_EQ(map.size(), 262u);
    EXPECT_EQ(sum, 62878);

    std::size_t levels = 0, campLevels = 0, bonuses = 0, unlimited = 0, objectives = 0, requirements = 0;
    std::map<std::string, int> byClass, byTask, byMatch;
    for (const auto& g : *groups) {
        // Checks both directions: each id from 901 to 919 is a camp group, and no other id is.
        EXPECT_EQ(g->trainingCamp, g->id >= 901 && g->id <= 919) << g->id;
        EXPECT_TRUE(g->name && !g->name->isEmpty()) << g->id;
        EXPECT_FALSE(g->evolutionProgress);
        EXPECT_EQ(g->refreshVersion, 0);
        requirements += g->requirements->size();
        for (const auto& r : *g->requirements)
            ++byClass[requirementClass(*r)];
        for (const auto& l : g->levels()) {
            ++levels;
            EXPECT_TRUE(l.cardType) << g->id;
            // A camp level is finished by time and has no objectives, any other level is finished
            // by objectives and has no minutes. The dereference of evolutionObjectives below
            // relies on that split.
            if (g->trainingCamp) {
                ++campLevels;
                EXPECT_FALSE(l.evolutionObjectives) << g->id;
            } else {
                EXPECT_FALSE(l.minutes) << g->id;
                for (const auto& o : *l.evolutionObjectives) {
                    ++objectives;
                    ++byTask[taskTypeName(o.taskType).toStdString()];
                    ++byMatch[matchTypeName(o.matchType).toStdString()];
                }
            }
            for (const auto& b : *l.bonuses) {
                ++bonuses;
                // A bonus without a limit has no cap on the value it raises, and is counted apart
                // from the capped ones.
                unlimited += b.limit ? 0 : 1;
            }
        }
    }
    EXPECT_EQ(levels, 836u);
    EXPECT_EQ(campLevels, 115u);
    EXPECT_EQ(bonuses, 2380u);
    EXPECT_EQ(unlimited, 346u);
    EXPECT_EQ(objectives, 905u);
    EXPECT_EQ(requirements, 803u);
    // The split adds up to the 803 requirements above, as the task and match counts below each add
    // up to the 905 objectives. When a number changes, its total has to change with it.
    const std::map<std::string, int> classes{
        {"EvolutionMaxAttributeRequirement", 327},   {"EvolutionMaxCardRatingRequirement", 229},
        {"EvolutionPositionRequirement", 154},       {"EvolutionCardTypeRequirement", 36},
        {"EvolutionNotPositionRequirement", 20},     {"EvolutionMinCardRatingRequirement", 20},
        {"EvolutionMaxMinCardRatingRequirement", 8}, {"EvolutionCardTypeNotRequirement", 3},
        {"EvolutionNationsRequirement", 3},          {"EvolutionLeagueRequirement", 1},
        {"EvolutionMinAttributeRequirement", 1},     {"EvolutionRareRequirement", 1}};
    EXPECT_EQ(byClass, classes);
    EXPECT_EQ(byTask, (std::map<std::string, int>{
                          {"PLAY", 568}, {"WIN", 227}, {"SCORE", 99}, {"CLEAN_SHEET", 10}, {"WIN_BY_2", 1}}));
    EXPECT_EQ(byMatch, (std::map<std::string, int>{
                           {"FRIENDLY", 561}, {"TOURNAMENT", 182}, {"FUT_CHAMPIONS_ONLINE", 162}}));
}

TEST_F(BuiltInCatalogue, BuilderOrderAndIdRanges) {
    // Order matters here, not only content: indices 5 to 23 are nineteen places, as many as the
    // camp ids 919 down to 901, and the ordinary groups continue at 246 right after them.
    EXPECT_EQ(groups->front()->id, 251);
    EXPECT_EQ((*groups)[5]->id, 919);
    EXPECT_EQ((*groups)[23]->id, 901);
    EXPECT_EQ((*groups)[24]->id, 246);
    EXPECT_EQ(groups->back()->id, 1);

    EvolutionsManager manager;
    // Ids that must stay unused. Between 1 and 251 eight are missing, which leaves 243 ordinary
    // groups; with the 19 camp groups that gives the 262 counted above. 252, 900 and 920 sit just
    // outside the two ranges.
    for (std::int64_t id : {82, 88, 89, 95, 96, 97, 98, 147, 252, 600, 900, 920})
        EXPECT_FALSE(manager.group(id)) << id;
    const auto first = manager.group(251);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first->name, "Free-Kick Master");
    EXPECT_EQ(first->levelCount(), 3u);
    const auto& unlimited = first->levels()[1].bonuses->at(2);
    EXPECT_EQ(unlimited.evolutionBonusType, EvolutionBonusType::PAS_KIC);
    EXPECT_EQ(unlimited.points, 3);
    EXPECT_FALSE(unlimited.limit);

    // One level may ask for different tasks, and their order is kept.
    const auto& mixed = *manager.group(250)->levels()[3].evolutionObjectives;
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_EQ(mixed[0].taskType, EvolutionTaskType::PLAY);
    EXPECT_EQ(mixed[1].taskType, EvolutionTaskType::WIN);

    // The catalogue's only WIN_BY_2 objective. Besides its own texts it carries a checker object
    // for the two-goal margin, so both are looked at.
    const auto& byTwo = manager.group(25)->levels()[2].evolutionObjectives->at(1);
    EXPECT_EQ(byTwo.name, "evo_task_name_winby2_friendly");
    EXPECT_EQ(byTwo.description, "evo_task_desc_winby2_friendly");
    EXPECT_TRUE(dynamic_cast<const EvolutionWinAtLeast2GoalsEventChecker*>(byTwo.squadChecker.get()));
}

// The two groups have nothing but an id, no name and no levels, and are still taken. Group 251 is
// replaced in place and 500 is new, so 262 becomes 263. The pointer comparison shows that the
// manager holds the very objects it was given.
TEST_F(BuiltInCatalogue, DownloadedGroupsAddOrReplaceWithoutChecks) {
    EvolutionsManager manager;
    auto replacement = std::make_shared<EvolutionGroup>();
    replacement->id = 251;
    auto added = std::make_shared<EvolutionGroup>();
    added->id = 500;
    manager.addGroups({replacement, added});
    EXPECT_EQ(manager.group(251), replacement);
    EXPECT_EQ(manager.group(500), added);
    EXPECT_EQ(manager.items.size(), 263u);
}

} // namespace
} // namespace zorv::evolutions
