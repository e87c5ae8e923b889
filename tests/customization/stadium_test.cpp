#include "base/userdefaults.h"
#include "customization/stadium.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::customization;

namespace {

TEST(StadiumCatalogues, PositionsAreTheStoredValues) {
    const auto& tifos = TifoDao::shared().tifos;
    ASSERT_EQ(tifos.size(), 21u);
    EXPECT_EQ(tifos[1].resId, "about_menu");
    EXPECT_EQ(tifos[2].resId, "tifo1");
    EXPECT_EQ(tifos[20].resId, "tifo19");
    EXPECT_FALSE(tifos[1].damaged);
    EXPECT_TRUE(tifos[2].damaged && tifos[20].damaged);
    const auto& grass = GrassPatternDao::shared().patterns;
    ASSERT_EQ(grass.size(), 12u);
    EXPECT_EQ(grass[8].resId, "grass_diagonal_left");
    EXPECT_EQ(grass[8].nameResId, "grass_diagonal_right");
    EXPECT_EQ(grass[9].nameResId, "grass_diagonal_left");
    EXPECT_FALSE(grass[0].cutOut || grass[11].cutOut);
    EXPECT_EQ(BallSource::standAlone().defaultBall().name, "BALL1");
}

TEST(StadiumSettings, DefaultsAndBadStoredValues) {
    test::TempHome home;
    StadiumSettings settings;
    EXPECT_EQ(settings.linesColor(), 0xFFFFFFFFu);
    EXPECT_EQ(settings.goalsColor(), 0xFFFFFFFFu);
    EXPECT_EQ(settings.flagColor(), 0xFFFF0000u);
    EXPECT_EQ(settings.tifo().resId, "about_menu");
    EXPECT_EQ(settings.ball().name, "BALL1");
    EXPECT_EQ(settings.grassPattern().resId, "pustak");

    auto& defaults = base::UserDefaults::standard();
    struct Case {
        qint64 tifo;
        const char* expected;
    };
    for (Case c : {Case{21, "about_menu"}, Case{-1, "about_menu"}, Case{0, "pustak"}, Case{5, "tifo4"}}) {
        defaults.setInteger("stadium_tifo_index", c.tifo);
        settings.reload();
        EXPECT_EQ(settings.tifo().resId, c.expected) << c.tifo;
    }
    // Wrong kinds and a ball that does not exist keep the defaults.
    defaults.setString("stadium_lines_color", "blue");
    defaults.setInteger("stadium_ball_index", 42);
    defaults.setInteger("stadium_grass_index", 12);
    settings.reload();
    EXPECT_EQ(settings.linesColor(), 0xFFFFFFFFu);
    EXPECT_EQ(settings.ball().name, "BALL1");
    EXPECT_EQ(settings.look().ballResId, "ball");
    EXPECT_EQ(settings.grassPattern().resId, "pustak");
}

TEST(StadiumSettings, ChoicesAreStoredAndReachTheMatchLook) {
    test::TempHome home;
    StadiumSettings settings;
    settings.setFlagColor(0xFF0000FF);
    settings.setGrassPattern(7);
    settings.setTifo(3);
    EXPECT_EQ(base::UserDefaults::standard().integer("stadium_flag_color"), 4278190335);
    settings.setTifo(99); // not a catalogue position: the key goes, the default shows
    EXPECT_FALSE(base::UserDefaults::standard().contains("stadium_tifo_index"));
    settings.reload();
    const matchview::StadiumLook look = settings.look();
    EXPECT_EQ(look.flagColor, 0xFF0000FFu);
    EXPECT_EQ(look.grassPattern, "grass_squares");
    EXPECT_EQ(look.tifo, "about_menu");
    EXPECT_EQ(look.linesColor, 0xFFFFFFFFu);
}

// The balls come from outside (the pro player's catalogue, handed over at start-up): the picker
// shows them in the order given, the default ball always among them, and a stored ball the default
// source lacks still resolves over the given ones.
TEST(StadiumSettings, GivenBallsAreOfferedAndAStoredOneResolves) {
    test::TempHome home;
    base::UserDefaults::standard().setInteger("stadium_ball_index", 35);
    StadiumSettings alone;
    EXPECT_EQ(alone.ball().name, "BALL1"); // no balls given: the default plays

    const BallSource source({{1, "BALL_WC_2022_F", {"ball_wc2022_final"}},
                             {7, "NO_PICTURE", {}},
                             {35, "BALL35", {"ball_copa_2024_final"}}});
    StadiumSettings settings(source);
    const auto& balls = source.balls();
    ASSERT_EQ(balls.size(), 3u);
    EXPECT_EQ(balls[0].name, "BALL1");
    EXPECT_EQ(balls[1].name, "BALL_WC_2022_F");
    EXPECT_EQ(balls[2].name, "BALL35");
    EXPECT_EQ(settings.ball().name, "BALL35");
    EXPECT_EQ(settings.look().ballResId, "ball_copa_2024_final");
    settings.setBall(7); // left out: no picture to show
    EXPECT_EQ(settings.ball().name, "BALL35");
    settings.setBall(1);
    settings.reload();
    EXPECT_EQ(settings.look().ballResId, "ball_wc2022_final");
    EXPECT_EQ(BallSource().balls().size(), 1u);
    alone.reload(); // the ball stored over the given ones is not among the default source's
    EXPECT_EQ(alone.ball().name, "BALL1");
}

} // namespace
