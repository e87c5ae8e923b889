#include "art/artpainter.h"
#include "art/badgepainter.h"
#include "cards/catalogue.h"
#include "cards/reference.h"
#include "quizzes/logocatalogue.h"

#include <gtest/gtest.h>

#include <QMap>

#include <unordered_map>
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

// Each row's pool offers exactly 14 letters and holds every letter its answer needs, as often as
// the answer needs it, so every shipped logo can be spelt from its tiles.
TEST(LogoContent, EveryPoolHoldsFourteenLettersThatSpellItsAnswer) {
    for (const quizzes::LevelLogo& logo : quizzes::LogoManager::shared().items()) {
        SCOPED_TRACE(logo.name.toStdString());
        ASSERT_EQ(logo.letters.size(), quizzes::LogoManager::kPoolSize);
        QMap<QString, int> offered;
        for (const QString& letter : logo.letters)
            ++offered[letter];
        for (const QString& slot : quizzes::LogoManager::slotsOf(logo.name)) {
            if (!quizzes::LogoManager::isSeparator(slot)) {
                EXPECT_GE(--offered[slot], 0) << "pool lacks " << slot.toStdString();
            }
        }
    }
}

// The badge a logo shows is painted art (no placeholder), and no two logos show the same design:
// a shared picture would make two answers indistinguishable.
TEST(LogoContent, EveryBadgeIsDrawableAndDistinct) {
    std::unordered_map<int, std::int64_t> byDesign;
    for (const quizzes::LevelLogo& logo : quizzes::LogoManager::shared().items()) {
        EXPECT_TRUE(art::ArtPainter::knowsName(logo.imageName())) << logo.imageName().toStdString();
        const auto [it, fresh] = byDesign.emplace(art::badgeDesign(logo.fileName).index(), logo.fileName);
        EXPECT_TRUE(fresh) << "clubs " << it->second << " and " << logo.fileName << " share a badge";
    }
    EXPECT_EQ(byDesign.size(), 476u);
}

} // namespace
