// The skill trees' pictures: every node's icon has a picture of its own, white on a clear ground so
// the tree can tint it, and a name with a word the painter does not know still shows a picture.
#include "art/artpainter.h"
#include "art/skillpainter.h"
#include "proplayer/skilltree.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace zorv::art;

namespace {

QStringList nodeIconNames() {
    QSet<QString> names;
    for (const auto& [key, branch] : zorv::proplayer::MissionTreeBranchDao::shipped().missionBranches())
        for (const auto& node : branch->nodes) {
            if (node->resId) names.insert(*node->resId);
            if (node->resId2) names.insert(*node->resId2);
        }
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    return sorted;
}

// Share of the picture that is drawn, and whether every drawn pixel is white (any opacity).
struct Ink {
    double share = 0;
    bool whiteOnly = true;
};

Ink inkOf(const QImage& img) {
    const QImage argb = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    Ink ink;
    int drawn = 0;
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb px = argb.pixel(x, y);
            if (qAlpha(px) == 0) continue;
            ++drawn;
            if (qRed(px) != qAlpha(px) || qGreen(px) != qAlpha(px) || qBlue(px) != qAlpha(px))
                ink.whiteOnly = false;
        }
    ink.share = drawn / double(argb.width() * argb.height());
    return ink;
}

QByteArray pixelsHash(const QImage& img) {
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()),
                                    QCryptographicHash::Md5);
}

TEST(SkillIcons, EveryNodeIconIsKnownWhiteAndUnlikeTheOthers) {
    const QStringList names = nodeIconNames();
    ASSERT_EQ(names.size(), 57);
    EXPECT_EQ(names, skillIconNames()) << "the art's list of skill pictures follows the trees";
    for (const int side : {64, 128}) {
        QHash<QByteArray, QString> seen;
        for (const QString& name : names) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(name).arg(side).toStdString());
            EXPECT_TRUE(ArtPainter::knowsName(name));
            EXPECT_EQ(ArtPainter::familyOf(name), Family::SkillIcon);
            const QImage img = ArtPainter::shared().image(name, {side, side});
            ASSERT_EQ(img.size(), QSize(side, side));
            EXPECT_EQ(img, ArtPainter::paint(name, {side, side}));
            const Ink ink = inkOf(img);
            EXPECT_GT(ink.share, 0.08);
            EXPECT_LT(ink.share, 0.75);
            EXPECT_TRUE(ink.whiteOnly);
            // Corners stay clear, so the hexagon shows around the picture.
            EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
            const QByteArray hash = pixelsHash(img);
            EXPECT_FALSE(seen.contains(hash)) << "same picture as " << seen.value(hash).toStdString();
            seen.insert(hash, name);
        }
    }
}

TEST(SkillIcons, UnknownWordsDrawTheNeutralTokenNeverAGap) {
    const QSize size(64, 64);
    const QImage token = ArtPainter::paint("skill_icon_zork", size);
    const QImage ball = ArtPainter::paint("skill_icon_ball", size);
    const struct {
        const char* name;
        bool known;
    } cases[] = {
        {"skill_icon_zork", false},       {"skill_icon_ball_zork", false}, {"skill_icon_", false},
        {"skill_icon_ball__fire", false}, {"skill_icon_Ball", false},      {"skill_icon_ball_fire", true},
        {"skill_icon_arrow_up", true},    {"skill_icon_hand_down", true},  {"skill_icon_fast", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArtPainter::knowsName(c.name), c.known);
        EXPECT_EQ(isSkillIconName(c.name), true);
        const QImage img = ArtPainter::shared().image(c.name, size);
        ASSERT_EQ(img.size(), size);
        EXPECT_NE(img, ArtPainter::placeholder(size));
        EXPECT_GT(inkOf(img).share, 0.05);
    }
    // The token stands in for the word alone: known words around it keep their glyphs.
    EXPECT_EQ(ArtPainter::paint("skill_icon_", size), token);
    EXPECT_NE(ArtPainter::paint("skill_icon_ball_zork", size), token);
    EXPECT_NE(ArtPainter::paint("skill_icon_ball_zork", size), ball);
    EXPECT_NE(ArtPainter::paint("skill_icon_ball_zork", size),
              ArtPainter::paint("skill_icon_ball_fire", size));
    // A direction turns its arrow: the four ways and the bare pass arrow all differ.
    QSet<QByteArray> arrows;
    for (const char* name : {"skill_icon_arrow", "skill_icon_arrow_left", "skill_icon_arrow_right",
                             "skill_icon_arrow_up", "skill_icon_arrow_down"})
        arrows.insert(pixelsHash(ArtPainter::paint(name, size)));
    EXPECT_EQ(arrows.size(), 5);
}

} // namespace
