/*
 * Pins the shipped part catalogue: how many parts each kind has, their names, indexes, pictures,
 * bonuses, prices and descriptions, and which parts a level offers. The tests read one shared,
 * fixed catalogue, so they do not depend on each other or on their order. Some compare fixed
 * numbers while others recompute a rule for every part of a kind, so a new or changed row has to
 * satisfy both. Positions in a list, part indexes and the numbers in part names are three
 * different things here and must not be mixed up.
 */
#include "proplayer/catalogue.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace zorv::proplayer;
using T = ProPlayerPartType;

namespace {

const ProPlayerPartDao& dao() {
    return ProPlayerPartDao::shared();
}

TEST(ProPlayerPartType, RawValuesAndColourListsFollowTheKindOrder) {
    // Raw values run from 1 to 13. Zero, negative numbers and 14 give no kind, so a raw value from
    // outside must be checked before use.
    EXPECT_EQ(partTypeFromRawValue(1), T::BALL);
    EXPECT_EQ(partTypeFromRawValue(13), T::HAND);
    for (long long bad : {0LL, 14LL, -1LL})
        EXPECT_FALSE(partTypeFromRawValue(bad)) << bad;
    // The first seven kinds in order have no colours to choose from, so their list is empty.
    for (int pos = 0; pos < 7; ++pos)
        EXPECT_TRUE(colorList(kAllPartTypes[pos]).empty()) << pos;
    // Comparing data() checks that the kinds share one list, not merely equal contents. A colour
    // added for hair is then also there for eyebrows and beards.
    EXPECT_EQ(colorList(T::EYEBROWS).data(), colorList(T::HAIR).data());
    EXPECT_EQ(colorList(T::BEARD).data(), colorList(T::HAIR).data());
    EXPECT_EQ(colorList(T::HAND).data(), colorList(T::SKIN).data());
    EXPECT_EQ(colorList(T::HAIR).size(), 49u);
    EXPECT_EQ(colorList(T::SKIN).size(), 14u);
    EXPECT_EQ(colorList(T::EYES).size(), 42u);
}

TEST(ProPlayerPartPrice, FollowsTheTableAndTheKindFactor) {
    struct Case {
        std::int64_t sum;
        std::int64_t ball, jersey, shorts, socks, shoes;
    };
    // The expected prices fit the jersey price times a factor, rounded down: 1.1 for balls, 0.9
    // for shorts, 0.8 for socks and 1.2 for shoes. At sum 1 the jersey costs 21, which gives 23.1,
    // 18.9, 16.8 and 25.2, so 23, 18, 16 and 25. Rounding to the nearest would make the shorts 19
    // and break the row.
    for (const Case c :
         {Case{0, 16, 15, 13, 12, 18}, Case{1, 23, 21, 18, 16, 25}, Case{3, 57, 52, 46, 41, 62},
          Case{5, 129, 118, 106, 94, 141}, Case{10, 438, 399, 359, 319, 478},
          Case{20, 1549, 1409, 1268, 1127, 1690}, Case{30, 3300, 3000, 2700, 2400, 3600}}) {
        EXPECT_EQ(partPrice(T::BALL, c.sum), c.ball) << c.sum;
        EXPECT_EQ(partPrice(T::JERSEY, c.sum), c.jersey) << c.sum;
        EXPECT_EQ(partPrice(T::HAIR, c.sum), c.jersey) << c.sum;
        EXPECT_EQ(partPrice(T::SHORTS, c.sum), c.shorts) << c.sum;
        EXPECT_EQ(partPrice(T::SOCKS, c.sum), c.socks) << c.sum;
        EXPECT_EQ(partPrice(T::SHOES, c.sum), c.shoes) << c.sum;
    }
    // Out-of-table sums clamp instead of reading past the table.
    EXPECT_EQ(partPrice(T::JERSEY, 99), 3000);
    EXPECT_EQ(partPrice(T::JERSEY, -4), 15);
    EXPECT_EQ(dao().findPartByName("NOSE3")->sellPrice(), 7);
    // Half of 3300, the price of a ball whose bonus sum is 30.
    EXPECT_EQ(dao().findPartByName("BALL_WC_2022_F")->sellPrice(), 1650);
}

TEST(ProPlayerPartDao, HoldsTheFullCatalogueWithUniqueKeys) {
    const auto& parts = dao().getAllParts();
    ASSERT_EQ(parts.size(), 226u);
    // Filled only for kinds that occur, so GLOVES, a kind without parts, has no entry. Adding a
    // glove would create one and break the comparison with the expected map.
    std::map<T, int> perKind;
    std::set<QString> names;
    std::set<std::pair<T, std::int64_t>> keys;
    for (const auto& p : parts) {
        ++perKind[p->proPlayerPartType];
        // insert reports false for a key already present, which is how duplicates are caught.
        // Names must be unique across the whole catalogue, an index only within its kind.
        EXPECT_TRUE(names.insert(p->name).second) << p->name.toStdString();
        EXPECT_TRUE(keys.insert({p->proPlayerPartType, p->index}).second) << p->name.toStdString();
        // Men's and women's pictures must match in number, part by part.
        EXPECT_EQ(p->images.size(), p->imagesForWoman.size()) << p->name.toStdString();
        EXPECT_LE(p->index, 254);
    }
    // The counts add up to the 226 checked above, so a new part needs both numbers changed.
    const std::map<T, int> expected = {{T::BALL, 36},  {T::JERSEY, 33},   {T::SHORTS, 33}, {T::SOCKS, 33},
                                       {T::SHOES, 31}, {T::NOSE, 12},     {T::HAIR, 16},   {T::SKIN, 1},
                                       {T::EYES, 2},   {T::EYEBROWS, 12}, {T::BEARD, 16},  {T::HAND, 1}};
    EXPECT_EQ(perKind, expected);
    // The build order: balls first, noses last.
    EXPECT_EQ(parts.front()->name, "BALL1");
    EXPECT_EQ(parts.back()->name, "NOSE12");
}

TEST(ProPlayerPartDao, BonusesFollowTheRowRules) {
    for (const auto& p : dao().getPartsOfType(T::SHOES))
        EXPECT_EQ(p->bonusSum(), p->index) << p->name.toStdString();
    for (const T kit : {T::JERSEY, T::SHORTS, T::SOCKS})
        for (const auto& p : dao().getPartsOfType(kit))
            EXPECT_EQ(p->bonusSum(), p->index == 0 ? 0 : std::min<std::int64_t>(30, 33 - p->index))
                << p->name.toStdString();
    const auto balls = dao().getPartsOfType(T::BALL);
    // These are positions in the list of balls, not part indexes or the numbers in their names.
    EXPECT_EQ(balls[1]->bonusSum(), 30);
    EXPECT_EQ(balls[30]->bonusSum(), 1);
    EXPECT_EQ(balls[35]->bonusSum(), 5);
    EXPECT_EQ(dao().findPartByName("SOCKS_32")->desc, QString::fromUtf8("🇧🇪 Belgium Socks"));
    EXPECT_EQ(dao().findPartByName("JERSEY_32")->desc, QString::fromUtf8("🇧🇪 Belgium Jersey"));
    // Names count from 1 and pictures from 0, so HAIR9 uses pictures ending in 8. The order
    // matters too: hair lists its outline first, a beard lists it last.
    EXPECT_EQ(dao().findPartByName("HAIR9")->images, (QStringList{"pro_man_hair_outline8", "pro_man_hair8"}));
    EXPECT_EQ(dao().findPartByName("BEARD16")->images,
              (QStringList{"pro_man_beard15", "pro_man_beard_outline15"}));
}

// The balls' descriptions name the game's own competitions, never the real ones they stand for.
TEST(ProPlayerPartDao, BallDescriptionsNameNoRealCompetition) {
    // The match is case-sensitive and takes whole words only, so "CA" inside a longer word is not
    // reported. Euro is listed in both spellings for that reason.
    const QRegularExpression real(QStringLiteral(
        R"(\b(UCL|WC|Euro|EURO|CA|Copa|UEFA|FIFA|Champions League|World Cup|Copa America)\b)"));
    const auto balls = dao().getPartsOfType(T::BALL);
    ASSERT_EQ(balls.size(), 36u);
    for (const auto& ball : balls)
        EXPECT_FALSE(real.match(ball->desc).hasMatch())
            << ball->name.toStdString() << ": " << ball->desc.toStdString();
    EXPECT_EQ(dao().findPartByName("BALL_WC_2022_F")->desc, "2022 Globe Cup Final");
    EXPECT_EQ(dao().findPartByName("BALL33")->desc, "2024 Star Cup");
}

// Every ball's description says what its picture's code says: the year, the competition the code
// word stands for, and "Final" exactly when the code names a final (one code spells it "fianl").
TEST(ProPlayerPartDao, EachBallsDescriptionReadsItsPictureCode) {
    const std::map<QString, QString> competitions = {{"wc", "Globe Cup"},
                                                     {"ucl", "Star Cup"},
                                                     {"euro", "Nations Cup"},
                                                     {"ca", "Southern Nations"},
                                                     {"copa", "Southern Nations"}};
    // Takes four digits that follow the start, an underscore or a lower-case letter and end at an
    // underscore or the end of the code. The letter case covers a year written directly after the
    // competition's code word.
    const QRegularExpression year(QStringLiteral(R"((?:^|_|[a-z])(\d{4})(?:_|$))"));
    const auto balls = dao().getPartsOfType(T::BALL);
    ASSERT_EQ(balls.size(), 36u);
    EXPECT_TRUE(balls[0]->desc.isEmpty()) << "the plain ball";
    // Starts at 1 because the plain ball has no description. The ASSERT checks end the whole test
    // at the first ball that fails, and the trace tells which one it was.
    for (std::size_t i = 1; i < balls.size(); ++i) {
        const auto& ball = *balls[i];
        SCOPED_TRACE(ball.name.toStdString());
        ASSERT_EQ(ball.images.size(), 1);
        const QString code = ball.images.front();
        const QStringList words = code.mid(QStringLiteral("ball_").size()).split('_');
        QString competition;
        // Only the first word decides. It must be the code word itself or the code word followed
        // directly by a year starting with 20, so a short code such as "ca" does not match some
        // longer word that begins with it.
        for (const auto& [word, name] : competitions)
            if (words.front() == word || words.front().startsWith(word + "20")) competition = name;
        ASSERT_FALSE(competition.isEmpty()) << code.toStdString();
        const auto found = year.match(code);
        ASSERT_TRUE(found.hasMatch()) << code.toStdString();
        const bool final = words.contains("final") || words.contains("fianl");
        // A code such as ball_wc_2022_final would give "2022 Globe Cup Final".
        const QString expected =
            found.captured(1) + ' ' + competition + (final ? QStringLiteral(" Final") : QString());
        EXPECT_EQ(ball.desc, expected) << code.toStdString();
    }
}

TEST(ProPlayerPartDao, LookupsAnswerNothingForWhatItLacks) {
    // Indexes may have gaps: hair has no index 5, and index 6 is HAIR7. An index cannot be used as
    // a position in the list of a kind.
    EXPECT_FALSE(dao().findPart(5, T::HAIR));
    EXPECT_EQ(dao().findPart(6, T::HAIR)->name, "HAIR7");
    EXPECT_EQ(dao().getProPlayerPartFromIndex(0, 1)->name, "BALL1");
    EXPECT_FALSE(dao().getProPlayerPartFromIndex(0, 14));
    EXPECT_FALSE(dao().getProPlayerPartFromIndex(0, 0));
    // Here the kind is valid but holds a single part, so the index is what finds nothing. The two
    // lookups before fail on the kind.
    EXPECT_FALSE(dao().getProPlayerPartFromIndex(3, 13));
    EXPECT_TRUE(dao().getPartsOfType(T::GLOVES).empty());
    for (const char* missing : {"HAIR6", "MALE_SHOES3", "BALL3", "BALL4"})
        EXPECT_FALSE(dao().findPartByName(missing)) << missing;
    // The name at position 2 is SHOES3, while the first pair is named MALE_SHOES, so a shoe's name
    // cannot be derived from its position alone.
    const auto shoes = dao().getPartsOfType(T::SHOES);
    EXPECT_EQ(shoes[0]->name, "MALE_SHOES");
    EXPECT_EQ(shoes[2]->name, "SHOES3");
    EXPECT_EQ(shoes.back()->name, "SHOES31");
}

TEST(ProPlayerLevel, ThresholdsAndPartsForExperience) {
    // The pairs sit on both sides of each threshold: 9 is still level 1 and 10 is level 2, 22 is
    // level 2 and 23 is level 3. Negative experience counts as level 1, and beyond 329241 the
    // level stays at 100.
    for (const auto& [xp, level] : std::vector<std::pair<std::int64_t, int>>{
             {-5, 1}, {0, 1}, {9, 1}, {10, 2}, {22, 2}, {23, 3}, {329240, 99}, {329241, 100}, {340000, 100}})
        EXPECT_EQ(levelFromXp(xp), level) << xp;

    // Reduces the parts offered at an experience to their distinct bonus sums, so the checks do
    // not depend on which kinds are offered or how many. Level 1 and level 2 both give sum 1,
    // while level 100 gives two sums.
    auto sums = [](std::int64_t xp) {
        std::set<std::int64_t> out;
        for (const auto& p : dao().getPartsForXp(xp))
            out.insert(p->bonusSum());
        return out;
    };
    EXPECT_EQ(sums(10), (std::set<std::int64_t>{1}));          // level 2
    EXPECT_EQ(sums(329241), (std::set<std::int64_t>{29, 30})); // level 100
    EXPECT_EQ(sums(0), (std::set<std::int64_t>{1}));           // level 1
}

} // namespace
