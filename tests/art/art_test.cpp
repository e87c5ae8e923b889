// Every image family answers, the same name paints the same pixels, and a gap is reported.
#include "art/artcatalogue.h"
#include "art/artpainter.h"
#include "art/flagpainter.h"
#include "cards/cardpresentation.h"

#include "testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace zorv::art;

namespace {

bool isMissingTile(const QImage& img) {
    return img.pixelColor(img.width() / 2, 2) == QColor(0xff, 0x00, 0xff);
}

TEST(ArtPainter, NamesOfEveryFamilyAreKnownAndPainted) {
    const struct {
        const char* name;
        Family family;
    } cases[] = {
        {"card_rare_gold", Family::CardBackground},
        {"mini_rare_gold", Family::CardBackground},
        {"greycard", Family::CardBackground},
        {"mini_greycard", Family::CardBackground},
        {"empty_card", Family::EmptyCard},
        {"empty_card_draft", Family::EmptyCard},
        {"f_14", Family::Flag},
        {"ff_45", Family::RoundFlag},
        {"circle_flag_germany", Family::CircleFlag},
        {"circle_flag_the_netherlands", Family::CircleFlag},
        {"club_0", Family::ClubBadge},
        {"club_99", Family::ClubBadge},
        {"club_10000", Family::ClubBadge},
        {"l_1", Family::LeagueLogo},
        {"l_2216", Family::LeagueLogo},
        {"chem_circle0", Family::Chemistry},
        {"chem_circle3", Family::Chemistry},
        {"chem_circle_wrong", Family::Chemistry},
        {"chemistry_dot_off", Family::Chemistry},
        {"0", Family::PlayerPhoto},
        {"0b", Family::PlayerPhoto},
        {"gold_pack_cell", Family::ShieldCell},
        {"cell_freeze", Family::ShieldCell},
        {"pack_polanddoge", Family::Pack},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ArtPainter::familyOf(c.name), c.family);
        const QImage img = ArtPainter::shared().image(c.name, {90, 120});
        ASSERT_EQ(img.size(), QSize(90, 120));
        EXPECT_FALSE(isMissingTile(img));
    }
}

TEST(ArtPainter, UnknownNamesAreReportedAndPaintedAsMissing) {
    for (const char* name :
         {"", "card_no_such_look", "f_0", "f_999", "ff_x", "club_77777", "club_-1", "l_5555",
          "circle_flag_atlantis", "chem_circle9", "mini_", "logo", "cell_nothing", "pack_", "pack_Upper"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ArtPainter::knowsName(name));
        EXPECT_TRUE(isMissingTile(ArtPainter::paint(name, {40, 40})));
    }
}

TEST(ArtPainter, DeterministicPerNameAndDistinctBetweenNames) {
    EXPECT_EQ(ArtPainter::paint("club_1", {80, 96}), ArtPainter::paint("club_1", {80, 96}));
    EXPECT_EQ(ArtPainter::shared().image("f_18", {60, 40}), ArtPainter::paint("f_18", {60, 40}));
    EXPECT_NE(ArtPainter::paint("club_1", {80, 96}), ArtPainter::paint("club_2", {80, 96}));
    EXPECT_NE(ArtPainter::paint("f_14", {60, 40}), ArtPainter::paint("f_18", {60, 40}));
    EXPECT_NE(ArtPainter::paint("card_rare_gold", {120, 168}), ArtPainter::paint("card_icon", {120, 168}));
    EXPECT_EQ(ArtPainter::paint("card_rare_gold", {}).size(), ArtPainter::naturalSize("card_rare_gold"));
}

TEST(FlagPainter, ReadsItsDescriptionsAndRejectsBrokenOnes) {
    for (const char* good : {"h:R,W", "v:K,Y,R", "nordic:R,W", "nordic:N,W,R", "cross:W,R", "saltire:N,W",
                             "disc:W,R", "hdisc:L,W,L,Y", "tri:W,R,N", "canton:R,W,N", "diag:Y,O",
                             "split:W,R,B", "ensign:N,W,R", "h:#12ab34"})
        EXPECT_TRUE(isValidFlag(good)) << good;
    for (const char* bad : {"", "h", "h:", "stripes:R,W", "h:Q", "canton:R,W", "split:W,R", "h:R,#12"})
        EXPECT_FALSE(isValidFlag(bad)) << bad;
}

// Every image the shipped content names has a painter (no magenta tile in any view).
TEST(ArtCoverage, EveryLookNationClubAndLeagueImageResolves) {
    QStringList missing;
    for (const QString& name : zorv::cards::allLookImageNames())
        if (!ArtPainter::knowsName(name)) missing << name;
    const ArtCatalogue& cat = ArtCatalogue::shared();
    ASSERT_GT(cat.nationFlags.size(), 150);
    ASSERT_GT(cat.clubs.size(), 476);
    for (auto it = cat.nationFlags.begin(); it != cat.nationFlags.end(); ++it) {
        if (!isValidFlag(it.value())) missing << QStringLiteral("flag of nation %1").arg(it.key());
        for (const QString& prefix : {QStringLiteral("f_"), QStringLiteral("ff_")})
            if (!ArtPainter::knowsName(prefix + QString::number(it.key())))
                missing << prefix + QString::number(it.key());
    }
    for (auto it = cat.nationByKey.begin(); it != cat.nationByKey.end(); ++it)
        if (!ArtPainter::knowsName("circle_flag_" + it.key())) missing << "circle_flag_" + it.key();
    for (auto it = cat.clubs.begin(); it != cat.clubs.end(); ++it)
        if (!ArtPainter::knowsName("club_" + QString::number(it.key())))
            missing << "club_" + QString::number(it.key());
    for (auto it = cat.leagues.begin(); it != cat.leagues.end(); ++it)
        if (!ArtPainter::knowsName("l_" + QString::number(it.key())))
            missing << "l_" + QString::number(it.key());
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// Every whole image name the views and the code spell out has a painter (a prefix that code
// completes, "image://art/pack_" + code, is not a whole name).
TEST(ArtCoverage, EveryLiteralImageNameInTheSourcesResolves) {
    const QString src = QDir(zorv::test::fixturesDir() + "/../../src").absolutePath();
    ASSERT_TRUE(QDir(src).exists()) << src.toStdString();
    static const QRegularExpression literal(QStringLiteral("image://art/([A-Za-z0-9_.-]+)\"(?!\\s*\\+)"));
    QStringList missing;
    int found = 0;
    QDirIterator it(src, {"*.qml", "*.cpp", "*.h", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = literal.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            ++found;
            if (!ArtPainter::knowsName(name))
                missing << QDir(src).relativeFilePath(file.fileName()) + ": " + name;
        }
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString() << " (" << found << " names)";
}

} // namespace
