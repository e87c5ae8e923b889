#include "cards/catalogue.h"
#include "cards/reference.h"
#include "quizzes/logocatalogue.h"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace zorv;

namespace {

// The shipped logo table: every row a known club, each club once, every answer in the layout
// the screens draw and spellable from its 14 letters, and enough rows for the 15 levels.
TEST(LogoContent, EveryLogoRowIsAKnownClubWithAShowableAnswer) {
    const quizzes::LogoManager& logos = quizzes::LogoManager::shared();
    ASSERT_EQ(logos.items().size(), 476u);
    const auto shipped = cards::ShippedCatalogue::load();
    const cards::ClubDao& clubs = *shipped.clubDao;
    std::unordered_set<std::int64_t> seen;
    for (const quizzes::LevelLogo& logo : logos.items()) {
        SCOPED_TRACE(logo.name.toStdString());
        EXPECT_TRUE(seen.insert(logo.fileName).second) << "club " << logo.fileName << " twice";
        EXPECT_NE(clubs.findById(logo.fileName), nullptr) << "club " << logo.fileName << " unknown";
        EXPECT_TRUE(quizzes::LogoManager::layoutProblem(logo.name).isEmpty());
        EXPECT_NE(logo.fileName, 110749);
        if (logo.maskResId) {
            const QString mask = *logo.maskResId;
            EXPECT_TRUE(mask.size() == 8 && mask.startsWith(QStringLiteral("scratch")) &&
                        mask.back().isDigit());
        }
    }
}

} // namespace
