// The scenes the screens stand on are pictures of their own: every name the screens ask for is
// known and painted (never the placeholder), the same on every call, and the members of one
// family (tunnels, loading frames, formations, prize balls, keepers) differ from each other.
#include "art/artpainter.h"

#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

using namespace zorv::art;

namespace {

bool isPlaceholder(const QImage& img) {
    return img == ArtPainter::placeholder(img.size());
}

TEST(SceneArt, EveryScenePictureTheScreensNameIsPainted) {
    static const char* const names[] = {
        // backgrounds and home stadiums
        "background_seasons", "background_clans", "background_camp", "background_evo1", "stadium1",
        "stadium2", "stadium4", "stadium5",
        // the pitch from above and its layers
        "boiskozcieniem", "boisko_concept", "field", "field2", "grass_lines", "dots_stadium", "pole",
        "formation_pitch", "formation_4_4_1_1_2",
        // the walkout
        "walkout_background", "baner_nowy", "baner_nowy_screen", "tunel_background", "tunel_centurions_icon",
        "tunel_grassroots", "tunel_icon", "tunel_icon_future_stars", "tunel_immortals_dreamchasers_icon",
        "tunel_immortals_icon", "tunel_succession_icon", "tunel_thunderstruck_icon", "tunel_toty_icon",
        "tunel_wildcards",
        // bars, sheets, shadows and light
        "bottom_navigator", "top_sheet", "about_shadow", "shadow", "sub_bar", "res_bar",
        "separator_pack_cell", "lens_flare", "light_draft",
        // the match, the draft and the store
        "goal_event_big", "goal_event_big_opponent", "goal", "goal0", "goal1", "goal5", "goal7",
        "draft_rewards", "bot_rewards", "draft_mini", "lightning_round", "collection_no_shadow", "loading_0",
        // the draft's prize ladder: its balls and the rail of its dots
        "win0", "win1", "win2", "win3", "win4", "line",
        // the 2048 board's top tiles
        "game_icon_2048_mid", "game_icon_4096_prime", "game_icon_8192_optimus_91",
        "game_icon_16384_optimus_92", "game_icon_32768"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ArtPainter::knowsName(name));
        EXPECT_NE(ArtPainter::familyOf(name), Family::Unknown);
        const QSize size = ArtPainter::naturalSize(name);
        const QImage img = ArtPainter::paint(name, size);
        ASSERT_EQ(img.size(), size);
        EXPECT_FALSE(isPlaceholder(img));
        EXPECT_EQ(img, ArtPainter::paint(name, size));
    }
}

TEST(SceneArt, MembersOfOneFamilyDifferAndStrangersStayUnknown) {
    // Each promotion's tunnel, each spinner frame and each shape of a formation is a picture of its own.
    QSet<QByteArray> seen;
    QStringList families;
    for (const QString& name : ArtPainter::allNames())
        if (name.startsWith(QLatin1String("tunel_")) || name.startsWith(QLatin1String("loading_")) ||
            QRegularExpression(QStringLiteral("^(win|goal)[0-9]$")).match(name).hasMatch())
            families << name;
    for (const QString& name : ArtPainter::allNames())
        // "4-2-1-3" puts its players where "4-3-3 (3)" does: one shape, one picture.
        if (name.startsWith(QLatin1String("formation_")) && name != QLatin1String("formation_pitch") &&
            name != QLatin1String("formation_4_2_1_3"))
            families << name;
    EXPECT_EQ(families.count(QStringLiteral("formation_4_4_1_1_2")), 1);
    EXPECT_EQ(families.count(QStringLiteral("formation_4_3_3_4")), 1);
    EXPECT_EQ(families.count(QStringLiteral("loading_18")), 1);
    EXPECT_EQ(families.count(QStringLiteral("win4")), 1);
    EXPECT_EQ(families.count(QStringLiteral("goal7")), 1);
    for (const QString& name : families) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(ArtPainter::knowsName(name));
        const QImage img = ArtPainter::paint(name, {48, 96});
        const QByteArray bytes(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_FALSE(seen.contains(bytes));
        seen.insert(bytes);
    }
    for (const char* name :
         {"formation_", "formation_4_4", "formation_5_5_1", "formation_4_4_2_0", "loading_19", "tunel_",
          "stadium6", "formation_4_4_1_1_2_3", "win5", "win", "goal8"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ArtPainter::knowsName(name));
    }
}

} // namespace
