#include "art/artpainter.h"
#include "art/scenepainter.h"
#include "matchview/matchobservableobject.h"
#include "matchview/penaltykick.h"
#include "matchview/penaltyobservableobject.h"
#include "ui/colorsadapter.h"
#include "ui/customkit.h"

#include "match/dotactions.h"

#include <QImage>

#include <gtest/gtest.h>

#include <deque>

namespace zorv::matchview {
namespace {

// A kick over a scripted draw and a hand-driven timeline.
struct Kick {
    std::deque<int> draws;
    int drawCount = 0;
    std::vector<std::pair<int, std::function<void()>>> steps;
    std::vector<std::pair<bool, bool>> reports;
    std::unique_ptr<PenaltyKick> kick;

    Kick(int chances, bool myShot, std::deque<int> scripted)
        : draws(std::move(scripted)) {
        PenaltyKick::Hooks hooks;
        hooks.draw = [this](int bound) {
            ++drawCount;
            const int v = draws.empty() ? 0 : draws.front();
            if (!draws.empty()) draws.pop_front();
            return v % bound;
        };
        hooks.schedule = [this](int ms, std::function<void()> step) {
            steps.emplace_back(ms, std::move(step));
        };
        hooks.onAferShoot = [this](bool mine, bool goal) { reports.emplace_back(mine, goal); };
        kick = std::make_unique<PenaltyKick>(chances, myShot, std::move(hooks));
    }
    // Runs the steps due by `ms` after the choice, in time order.
    void runUntil(int ms) {
        std::stable_sort(steps.begin(), steps.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        while (!steps.empty() && steps.front().first <= ms) {
            auto step = std::move(steps.front().second);
            steps.erase(steps.begin());
            step();
        }
    }
};

TEST(PenaltyRulesTest, OfferedPlacesMapOntoTheGoal) {
    struct Case {
        int chances;
        std::vector<int> targets;
    };
    for (const auto& c :
         {Case{5, {1, 2, 3, 4, 5}}, Case{4, {1, 2, 4, 5}}, Case{3, {2, 3, 5}}, Case{2, {2, 5}}})
        for (int place = 1; place <= c.chances; ++place)
            EXPECT_EQ(targetPlace(c.chances, place), c.targets[std::size_t(place - 1)])
                << c.chances << "/" << place;
    EXPECT_EQ(targetPlace(7, 6), 6);
    // A count outside 2 … 5 is brought into range, so the kick can always be taken.
    EXPECT_EQ(boundedChances(0), 2);
    EXPECT_EQ(boundedChances(9), 5);
    Kick k(9, true, {1});
    EXPECT_EQ(k.kick->chances(), 5);
    k.kick->choosePlace(5);
    EXPECT_FALSE(k.kick->active());
}

TEST(PenaltyRulesTest, FourteenPosesWithMirroredHandsAndPlaces) {
    const auto poses = GoalkeeperPose::allPoses();
    ASSERT_EQ(poses.size(), 14u);
    const auto& eighth = poses[7];
    EXPECT_EQ(eighth.goalResId, QStringLiteral("goal1"));
    EXPECT_EQ(eighth.handX, 65);
    EXPECT_EQ(eighth.handY, 80);
    EXPECT_EQ(eighth.saveNum, 1);
    EXPECT_TRUE(eighth.flip);
    int perPlace[6] = {};
    for (const auto& p : poses)
        ++perPlace[*p.saveNum];
    EXPECT_EQ(std::vector<int>(perPlace + 1, perPlace + 6), (std::vector<int>{3, 3, 2, 3, 3}));
}

TEST(PenaltyRulesTest, OneDrawPerKickAndTheReportAtTwoSeconds) {
    // The player keeps goal with 3 places and dives to place 1 (bottom left); the shot is drawn 1.
    Kick k(3, false, {0, 1});
    k.kick->choosePlace(1);
    k.kick->choosePlace(2); // a second tap is ignored
    EXPECT_EQ(k.drawCount, 1);
    EXPECT_FALSE(k.kick->goal()); // the same place: a save
    EXPECT_EQ(k.kick->ballPlaceNum(), 2);
    EXPECT_TRUE(k.kick->showBall());
    k.runUntil(499);
    EXPECT_TRUE(k.kick->showLines());
    k.runUntil(500);
    EXPECT_FALSE(k.kick->showLines());
    k.runUntil(1200);
    ASSERT_TRUE(k.kick->goalkeeperPose());
    EXPECT_EQ(k.kick->goalkeeperPose()->saveNum, 2);
    EXPECT_TRUE(k.kick->goalkeeperPose()->flip); // a mirrored goal3, goal4 or goal6
    EXPECT_TRUE(k.kick->ballKicked());
    k.runUntil(1999);
    EXPECT_TRUE(k.reports.empty());
    k.runUntil(2000);
    EXPECT_EQ(k.reports, (std::vector<std::pair<bool, bool>>{{false, false}}));

    Kick shot(5, true, {2});
    shot.kick->choosePlace(3); // the keeper drew 3 too: saved
    EXPECT_FALSE(shot.kick->goal());
    Kick scored(2, true, {0});
    scored.kick->choosePlace(2);
    EXPECT_TRUE(scored.kick->goal());
    EXPECT_EQ(scored.kick->ballPlaceNum(), 5);
}

TEST(PenaltyRulesTest, RecordedPenaltyPoints) {
    const auto out = match::point(match::PenaltyBallPosition::RIGHT_OUT);
    EXPECT_EQ(out, (base::Vector3{0.6f, -0.1f, 0.0f}));
    EXPECT_EQ(match::targetPoint(match::PenaltyGKPosition::LEFT), (base::Vector2{0.45f, 0.005f}));
    EXPECT_EQ(match::kAllPenaltyGKPositions.size(), 3u);
}

TEST(PenaltyRulesTest, EveryDiveHoldsItsGloveAtThePosePixel) {
    // The art draws the glove in yellow at the pose's hand, in the 367 x 246 frame; the screen shows
    // a flipped pose mirrored.
    for (const auto& pose : GoalkeeperPose::allPoses()) {
        const QImage painted = art::ArtPainter::paint(pose.goalResId, {367, 246});
        const QImage img = pose.flip ? painted.mirrored(true, false) : painted;
        const QColor c = img.pixelColor(*pose.handX, *pose.handY);
        EXPECT_GT(c.red(), 200) << pose.goalResId.toStdString() << (pose.flip ? " flipped" : "");
        EXPECT_GT(c.green(), 180) << pose.goalResId.toStdString();
        EXPECT_LT(c.blue(), 120) << pose.goalResId.toStdString();
    }
}

// Every keeper picture of the art wears the kit it is given, and the kit's colour is read from a side's two
// stored words: its background's colour.
TEST(PenaltyRulesTest, TheKeeperWearsTheKitOfHisSide) {
    const auto countOf = [](const QImage& img, const QColor& colour) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == colour ? 1 : 0;
        return n;
    };
    const auto kitPixels = [&](const QString& name, const QColor& kit) {
        return countOf(art::ArtPainter::paint(name, {367, 246}, kit), kit);
    };
    const QColor red(0xd0, 0x20, 0x20);
    for (int i = 0; i <= 7; ++i) {
        const QString name = QStringLiteral("goal%1").arg(i);
        EXPECT_GT(kitPixels(name, red), 300) << name.toStdString();
        EXPECT_EQ(countOf(art::ArtPainter::paint(name, {367, 246}, red), art::keeperKit()), 0)
            << name.toStdString() << ": no green left";
    }

    using ui::KitPartType;
    for (const int index : {5, 20, 41}) {
        const std::uint64_t onPalette = ui::ColorsAdapter::colorAt(index);
        const ui::CustomKit kit(0, {{KitPartType::BACKGROUND, {{onPalette}, "BACKGROUND"}}});
        EXPECT_EQ(PenaltyObservableObject::kitColour(kit.packPartIndexes(), kit.packColors()),
                  QColor::fromRgba(static_cast<QRgb>(onPalette)));
    }
}

} // namespace
} // namespace zorv::matchview
