/*
 * Checks how names are folded into a search form and how the team search ranks and limits its
 * matches. The club helper stores each name beside its cleaned form, and a search is built once
 * from such a list and then queried with raw typed text. A query finds a name only when both fold
 * to the same letters and blanks.
 */
#include "cards/textclean.h"
#include "quizzes/teamsearch.h"

#include <gtest/gtest.h>

namespace {

// The search form the club and nation search matches against: case, accents, width and the
// letters without a decomposition all fold, and every other sign is one blank.
TEST(SearchName, FoldsCaseAccentsWidthAndUndecomposableLetters) {
    struct Case {
        const char* name;
        // Runs of blanks are not collapsed: in "A.B.  C" the second dot and the two blanks after
        // it become three blanks.
        const char* clean;
    };
    const Case cases[] = {
        {"Vélo-Nižny FC", "velo nizny fc"},
        {"A.B.  C", "a b   c"},
        {"Øresund", "oresund"},
        {"Łódź", "lodz"},
        {"Bølgen ŁKS", "bolgen lks"},
        {"ＦＣ Ｚｏｒｖ", "fc zorv"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zorv::cards::cleanSearchName(QString::fromUtf8(c.name)), QString::fromUtf8(c.clean))
            << c.name;
}

} // namespace

namespace {

using zorv::cards::NationClub;
using zorv::quizzes::TeamSearch;

NationClub club(std::int64_t id, const char* name) {
    const QString n = QString::fromUtf8(name);
    return {id, false, n, zorv::cards::cleanSearchName(n)};
}

TEST(TeamSearch, PrefixMatchesComeFirstAndTenAtMost) {
    std::vector<NationClub> list = {club(1, "Real Example"),  club(2, "Realex"),      club(3, "Sõra Pàlo"),
                                    club(4, "Ost Real Town"), club(5, "St. Example"), club(6, "Børeal")};
    // Together with clubs 1 and 2 these give 14 names starting with "real", more than the ten a
    // query may return.
    for (int i = 0; i < 12; ++i)
        list.push_back(club(100 + i, "Reality Town"));
    const TeamSearch search(list);
    EXPECT_TRUE(search.filteredList(QString()).empty());
    const auto real = search.filteredList(QStringLiteral("REAL "));
    ASSERT_EQ(real.size(), 2u) << "a typed blank is part of the text";
    EXPECT_EQ(real[0].id, 1);
    EXPECT_EQ(real[1].id, 4) << "an inner match after the prefix ones";
    const auto many = search.filteredList(QStringLiteral("real"));
    EXPECT_EQ(many.size(), 10u);
    EXPECT_EQ(many.front().id, 1);
    EXPECT_EQ(search.filteredList(QStringLiteral("sora palo")).front().id, 3);
    // "Ost Real Town" also contains "st" and stands earlier in the list, so club 5 leads only
    // because a prefix match outranks list order.
    EXPECT_EQ(search.filteredList(QStringLiteral("st")).front().id, 5);
    EXPECT_EQ(search.filteredList(QStringLiteral("boreal")).front().id, 6) << "ø typed as o";
}

} // namespace
