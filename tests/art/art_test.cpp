// Every image family answers, the same name paints the same pixels, and a gap is reported.
#include "art/artcatalogue.h"
#include "art/artpainter.h"
#include "art/badgepainter.h"
#include "art/flagpainter.h"
#include "art/portraitpainter.h"
#include "cards/cardpresentation.h"
#include "packs/packdao.h"
#include "packs/shield.h"
#include "rewards/achievementdao.h"
#include "ui/colorsadapter.h"

#include "testsupport.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThreadPool>

#include <array>
#include <bit>

#include <gtest/gtest.h>

using namespace zorv::art;

namespace {

bool isPlaceholder(const QImage& img) {
    return img == ArtPainter::placeholder(img.size());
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
        {"player_1019", Family::Portrait},
        {"draft2", Family::TileIcon},
        {"tournaments_menu", Family::TileIcon},
        {"icon_crown", Family::TileIcon},
        // The draft's prize balls and the rail of its dots, the formation pictures' pitch, the
        // penalty keeper.
        {"win0", Family::Scene},
        {"win4", Family::Scene},
        {"line", Family::Scene},
        {"formation_pitch", Family::Scene},
        {"goal3", Family::Scene},
        // The controls' icons, ticks, arrows and corner marks.
        {"accent_tick", Family::UiIcon},
        {"accept_tick", Family::UiIcon},
        {"ad_small", Family::UiIcon},
        {"arrow_angle", Family::UiIcon},
        {"arrow_corner", Family::UiIcon},
        {"arrow_down", Family::UiIcon},
        {"arrow_end", Family::UiIcon},
        {"arrow_line_horizontal", Family::UiIcon},
        {"arrow_line_vertical", Family::UiIcon},
        {"arrow_up", Family::UiIcon},
        {"card_outline_plus", Family::UiIcon},
        {"checkbox_off", Family::UiIcon},
        {"checkbox_on", Family::UiIcon},
        {"circle_accent_tick", Family::UiIcon},
        {"circle_reward_pink", Family::UiIcon},
        {"clock_outline", Family::UiIcon},
        {"diamonds_icon", Family::UiIcon},
        {"draft_circle_off", Family::UiIcon},
        {"draft_circle_on", Family::UiIcon},
        {"emoji_add_icon", Family::UiIcon},
        {"emoji_no", Family::UiIcon},
        {"emoji_ok", Family::UiIcon},
        {"emoji_zzz", Family::UiIcon},
        {"favourites_icon", Family::UiIcon},
        {"favourites_icon_filled", Family::UiIcon},
        {"favourites_icon_filled_not", Family::UiIcon},
        {"first_owner", Family::UiIcon},
        {"flag", Family::UiIcon},
        {"goal_icon_corner", Family::UiIcon},
        {"goal_icon_freekick", Family::UiIcon},
        {"goal_icon_penalty", Family::UiIcon},
        {"goal_icon_situation", Family::UiIcon},
        {"goal_icon_situation_own_goal", Family::UiIcon},
        {"ic_collapse", Family::UiIcon},
        {"ic_expand", Family::UiIcon},
        {"icon_add", Family::UiIcon},
        {"icon_badges", Family::UiIcon},
        {"icon_ball", Family::UiIcon},
        {"icon_ball_filled", Family::UiIcon},
        {"icon_cancel", Family::UiIcon},
        {"icon_club", Family::UiIcon},
        {"icon_club_filled", Family::UiIcon},
        {"icon_coins", Family::UiIcon},
        {"icon_coins_cards", Family::UiIcon},
        {"icon_decline_trade", Family::UiIcon},
        {"icon_duplicates", Family::UiIcon},
        {"icon_duplicates_filled", Family::UiIcon},
        {"icon_flag", Family::UiIcon},
        {"icon_league", Family::UiIcon},
        {"icon_pencil_grey", Family::UiIcon},
        {"icon_pitch", Family::UiIcon},
        {"icon_pitch_filled", Family::UiIcon},
        {"icon_progress", Family::UiIcon},
        {"icon_progress_filled", Family::UiIcon},
        {"icon_rating", Family::UiIcon},
        {"icon_select_all", Family::UiIcon},
        {"icon_shop", Family::UiIcon},
        {"icon_shop_filled", Family::UiIcon},
        {"icon_sort", Family::UiIcon},
        {"icon_sort_filled", Family::UiIcon},
        {"icon_xp", Family::UiIcon},
        {"icon_xp_filled", Family::UiIcon},
        {"icon_zoom_in", Family::UiIcon},
        {"icon_zoom_out", Family::UiIcon},
        {"injury", Family::UiIcon},
        {"kit_icon", Family::UiIcon},
        {"kit_icon_on", Family::UiIcon},
        {"magnifyingglass", Family::UiIcon},
        {"market_circle", Family::UiIcon},
        {"menu_icon_1", Family::UiIcon},
        {"menu_icon_1_filled", Family::UiIcon},
        {"menu_icon_2", Family::UiIcon},
        {"menu_icon_2_filled", Family::UiIcon},
        {"menu_icon_3", Family::UiIcon},
        {"menu_icon_3_filled", Family::UiIcon},
        {"menu_icon_4", Family::UiIcon},
        {"menu_icon_4_filled", Family::UiIcon},
        {"menu_icon_5", Family::UiIcon},
        {"menu_icon_5_filled", Family::UiIcon},
        {"new_card", Family::UiIcon},
        {"num_circle", Family::UiIcon},
        {"obj_circle", Family::UiIcon},
        {"pro_player_drawer_navigation_icon", Family::UiIcon},
        {"red_card", Family::UiIcon},
        {"refresh_icon", Family::UiIcon},
        {"report_icon", Family::UiIcon},
        {"round_more_vert_green_48dp", Family::UiIcon},
        {"round_more_vert_white_48dp", Family::UiIcon},
        {"sbc_circle", Family::UiIcon},
        {"sound_circle_on", Family::UiIcon},
        {"stamina_icon", Family::UiIcon},
        {"star_circle", Family::UiIcon},
        {"star_favourite", Family::UiIcon},
        {"substitution_circle", Family::UiIcon},
        {"such_coins", Family::UiIcon},
        {"tactics_icon", Family::UiIcon},
        {"tick_circle", Family::UiIcon},
        {"xmark", Family::UiIcon},
        {"yellow2", Family::UiIcon},
        {"yellow_card", Family::UiIcon},
        {"filter_on", Family::QuizArt},
        {"icon_achievement", Family::TileIcon},
        {"icon_sound_on", Family::TileIcon},
        {"icon_sound_off", Family::TileIcon},
        {"icon_male_female", Family::TileIcon},
        {"gold_pack_cell", Family::ShieldCell},
        {"cell_freeze", Family::ShieldCell},
        {"pack_polanddoge", Family::Pack},
        {"background_logoquiz", Family::QuizArt},
        {"background_maziaje2", Family::QuizArt},
        {"lock", Family::QuizArt},
        {"present_icon", Family::QuizArt},
        {"scratch0", Family::QuizArt},
        {"skill_icon_lion_fire", Family::SkillIcon},
    };
    // No two names share a picture (but the empty slots, which are one picture by design): an
    // outline icon and its filled form, or two marks of one corner, that came out the same could
    // not be told apart on screen.
    QHash<QByteArray, QString> seen;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(ArtPainter::knowsName(c.name));
        EXPECT_EQ(ArtPainter::familyOf(c.name), c.family);
        const QImage img = ArtPainter::shared().image(c.name, {90, 120});
        ASSERT_EQ(img.size(), QSize(90, 120));
        EXPECT_FALSE(isPlaceholder(img));
        if (c.family == Family::EmptyCard) continue;
        const QByteArray pixels(reinterpret_cast<const char*>(img.constBits()), img.sizeInBytes());
        EXPECT_FALSE(seen.contains(pixels)) << "same picture as " << seen.value(pixels).toStdString();
        seen.insert(pixels, QString::fromLatin1(c.name));
    }
}

// The icons the screens tint (the tab bars' icons in their two forms, the template marks) are
// white on transparent, so any tint colours all of the shape and nothing around it.
TEST(ArtPainter, IconsForTintingAreWhiteOnTransparent) {
    for (const char* name : {"menu_icon_1",
                             "menu_icon_1_filled",
                             "menu_icon_2",
                             "menu_icon_2_filled",
                             "menu_icon_3",
                             "menu_icon_3_filled",
                             "menu_icon_4",
                             "menu_icon_4_filled",
                             "menu_icon_5",
                             "menu_icon_5_filled",
                             "icon_shop",
                             "icon_shop_filled",
                             "icon_pitch",
                             "icon_pitch_filled",
                             "icon_ball",
                             "icon_ball_filled",
                             "icon_progress",
                             "icon_progress_filled",
                             "icon_xp",
                             "icon_xp_filled",
                             "icon_club",
                             "icon_club_filled",
                             "accent_tick",
                             "icon_duplicates",
                             "ic_expand",
                             "ic_collapse",
                             "first_owner",
                             "flag",
                             "stamina_icon",
                             "magnifyingglass",
                             "xmark",
                             "arrow_line_vertical",
                             "arrow_line_horizontal",
                             "arrow_corner",
                             "arrow_end"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ArtPainter::isTintable(QString::fromLatin1(name)));
        const QImage img = ArtPainter::paint(QString::fromLatin1(name), {64, 64});
        ASSERT_FALSE(img.isNull());
        int inked = 0, coloured = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                if (c.alpha() == 0) continue;
                ++inked;
                if (c.red() < 250 || c.green() < 250 || c.blue() < 250) ++coloured;
            }
        EXPECT_GT(inked, 64 * 64 / 20) << "hardly anything painted";
        EXPECT_EQ(coloured, 0);
    }
    // Pictures in their own colours are never flattened into a tint.
    for (const char* name :
         {"tick_circle", "such_coins", "icon_rating", "round_more_vert_green_48dp", "club_1"})
        EXPECT_FALSE(ArtPainter::isTintable(QString::fromLatin1(name))) << name;
}

TEST(ArtPainter, UnknownNamesShowTheNeutralPictureOfTheirFamily) {
    for (const char* name :
         {"", "card_no_such_look", "f_0", "f_999", "ff_x", "l_5555", "circle_flag_atlantis", "chem_circle9",
          "mini_", "logo", "cell_nothing", "pack_", "pack_Upper", "scratch10", "scratch"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(ArtPainter::knowsName(name));
        EXPECT_TRUE(isPlaceholder(ArtPainter::shared().image(name, {40, 40})));
    }
    // A missing club shows the neutral badge, a card without data the neutral photo.
    EXPECT_FALSE(ArtPainter::knowsName("club_77777"));
    EXPECT_EQ(ArtPainter::paint("club_77777", {40, 48}), ArtPainter::paint("club_0", {40, 48}));
    EXPECT_EQ(ArtPainter::paint("club_-1", {40, 48}), ArtPainter::paint("club_0", {40, 48}));
    EXPECT_FALSE(ArtPainter::knowsName("player_987654321"));
    EXPECT_EQ(ArtPainter::paint("player_987654321", {64, 64}), ArtPainter::paint("0", {64, 64}));
    EXPECT_FALSE(ArtPainter::knowsName("player_0"));
}

// A scratch mask hides part of a logo's badge and lets the rest through (an opaque mask would hide
// the whole question, a clear one none of it), and the ten masks scratch differently.
// Cut to a badge's outline, a mask hides every colour and letter of the badge, leaving only the
// shape as the clue; each pattern still draws its strokes its own way.
TEST(QuizArt, EachScratchMaskCoversTheWholeBadgeInItsOwnWay) {
    QSet<QByteArray> patterns;
    for (int i = 0; i < 10; ++i) {
        const QString name = QStringLiteral("scratch%1").arg(i);
        SCOPED_TRACE(name.toStdString());
        const QImage mask = ArtPainter::paint(name, {64, 64}).convertToFormat(QImage::Format_ARGB32);
        int covered = 0;
        for (int y = 0; y < mask.height(); ++y)
            for (int x = 0; x < mask.width(); ++x)
                covered += qAlpha(mask.pixel(x, y)) == 255;
        EXPECT_EQ(covered, mask.width() * mask.height());
        patterns.insert(QByteArray(reinterpret_cast<const char*>(mask.constBits()), mask.sizeInBytes()));
    }
    EXPECT_EQ(patterns.size(), 10);
}

TEST(ArtPainter, ZeroAndAbsurdSizesGiveAnEmptyImage) {
    for (const QSize size : {QSize(0, 0), QSize(0, 40), QSize(40, 0), QSize(100000, 10)}) {
        EXPECT_TRUE(ArtPainter::paint("club_1", size).isNull()) << size.width() << "x" << size.height();
        EXPECT_TRUE(ArtPainter::shared().image("club_1", size).isNull());
    }
    EXPECT_EQ(ArtPainter::shared().image("club_1", QSize()).size(), ArtPainter::naturalSize("club_1"));
}

TEST(ArtPainter, DeterministicPerNameAndDistinctBetweenNames) {
    EXPECT_EQ(ArtPainter::paint("club_1", {80, 96}), ArtPainter::paint("club_1", {80, 96}));
    EXPECT_EQ(ArtPainter::shared().image("f_18", {60, 40}), ArtPainter::paint("f_18", {60, 40}));
    EXPECT_NE(ArtPainter::paint("club_1", {80, 96}), ArtPainter::paint("club_2", {80, 96}));
    EXPECT_NE(ArtPainter::paint("f_14", {60, 40}), ArtPainter::paint("f_18", {60, 40}));
    EXPECT_NE(ArtPainter::paint("card_rare_gold", {120, 168}), ArtPainter::paint("card_icon", {120, 168}));
    EXPECT_EQ(ArtPainter::paint("player_1019", {128, 128}), ArtPainter::paint("player_1019", {128, 128}));
    EXPECT_NE(ArtPainter::paint("player_1019", {128, 128}), ArtPainter::paint("player_1025", {128, 128}));
    EXPECT_EQ(ArtPainter::paint("card_rare_gold", {}).size(), ArtPainter::naturalSize("card_rare_gold"));
}

TEST(FlagPainter, ReadsItsDescriptionsAndRejectsBrokenOnes) {
    for (const char* good : {"h:R,W", "v:K,Y,R", "nordic:R,W", "nordic:N,W,R", "cross:W,R", "saltire:N,W",
                             "disc:W,R", "hdisc:L,W,L,Y", "tri:W,R,N", "canton:R,W,N", "diag:Y,O",
                             "split:W,R,B", "ensign:N,W,R", "h:#12ab34", "swiss:R,W", "quarters:N,R,W",
                             "h:K,R,D|sun:R@t", "h:N,W,R|disc:W@l|star:R@l", "v:W,R|cross:#a8a8a8@tl"})
        EXPECT_TRUE(isValidFlag(good)) << good;
    for (const char* bad : {"", "h", "h:", "stripes:R,W", "h:Q", "canton:R,W", "split:W,R", "h:R,#12", "h:R|",
                            "h:R|star", "h:R|star:Q", "h:R|comet:W", "h:R|star:W@z"})
        EXPECT_FALSE(isValidFlag(bad)) << bad;
}

// A player tells nations apart by their flags: no two nations of the table paint the same flag,
// nor two flags that differ only in a shade or a speck.
TEST(FlagPainter, EveryNationHasAFlagOfItsOwn) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    ASSERT_GT(cat.nationFlags.size(), 150);
    QList<qint64> ids;
    QList<QImage> flags;
    for (auto it = cat.nationFlags.begin(); it != cat.nationFlags.end(); ++it) {
        ids << it.key();
        flags << ArtPainter::paint(QStringLiteral("f_%1").arg(it.key()), {60, 40})
                     .convertToFormat(QImage::Format_RGB32);
    }
    const auto visiblyDifferent = [](const QImage& a, const QImage& b) {
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                n += std::abs(qRed(pa[x]) - qRed(pb[x])) > 40 ||
                     std::abs(qGreen(pa[x]) - qGreen(pb[x])) > 40 ||
                     std::abs(qBlue(pa[x]) - qBlue(pb[x])) > 40;
        }
        return n;
    };
    const int enough = 60 * 40 / 50;
    for (qsizetype i = 0; i < flags.size(); ++i)
        for (qsizetype j = i + 1; j < flags.size(); ++j)
            EXPECT_GE(visiblyDifferent(flags[i], flags[j]), enough)
                << cat.nationFlags.value(ids[i]).toStdString() << " (nation " << ids[i] << ") and "
                << cat.nationFlags.value(ids[j]).toStdString() << " (nation " << ids[j] << ")";
}

// Every image the shipped content names has a painter (no magenta tile in any view).
// A card painted for a look's own dark name (the icons' brown) is light enough to read it on; the
// looks that borrow another kind's picture keep that picture.
TEST(CardBackgrounds, ACardOfItsOwnLookCarriesItsDarkNameReadably) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    QSet<QString> seen;
    int dark = 0;
    for (zorv::cards::CardType type : zorv::cards::allCardTypes()) {
        if (!zorv::cards::hasBuiltInPresentation(type)) continue;
        const auto& look = zorv::cards::findPresentation(type);
        if (seen.contains(look.miniCardImage)) continue;
        seen.insert(look.miniCardImage);
        const QColor name(look.nameColor);
        if (!name.isValid() || name.lightness() >= 100) continue;
        ++dark;
        const CardStyle style = cat.cardImages.value(look.miniCardImage);
        EXPECT_GE(style.base.lightness() - name.lightness(), 60) << look.miniCardImage.toStdString();
    }
    EXPECT_GT(dark, 0);
}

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

// Every picture the shipped screens name is painted, none is the placeholder: the names spelled
// out in the sources (as "image://art/<name>", tinted or not, or as the name given to one of the
// picture items), and, in one table, the names the screens put together in code. A prefix that
// code completes ("image://art/pack_" + code) is not a whole name.
TEST(ArtCoverage, EveryPictureTheScreensNameIsPainted) {
    const QString src = QDir(zorv::test::fixturesDir() + "/../../src").absolutePath();
    ASSERT_TRUE(QDir(src).exists()) << src.toStdString();
    static const QRegularExpression url(
        QStringLiteral("image://art/([A-Za-z0-9_.-]+)(?:\\?[^\"]*)?\"(?!\\s*\\+)"));
    // The items that draw the art's picture of a name they are given, and the properties that
    // carry it; every literal on such a line counts ("on ? "badge_on" : "badge_off"").
    static const QRegularExpression item(QStringLiteral(
        "\\b(MenuPicture|ClubIcon|CardMark|EvoBackground|PitchBackground|StdClanNavigationBar|MsgActionView|"
        "RewardScreenFrame|SectorDecoration)\\s*\\{"));
    static const QRegularExpression property(QStringLiteral("^\\s*(name|icon|backgroundImage):(.*)$"));
    static const QRegularExpression literal(QStringLiteral("\"([a-z][a-z0-9_]*)\"(?!\\s*\\+)"));
    struct Named {
        QString where;
        QString name;
    };
    QList<Named> named;
    QDirIterator it(src, {"*.qml", "*.cpp", "*.h", "*.js"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        const QString where = QDir(src).relativeFilePath(file.fileName());
        for (auto m = url.globalMatch(text); m.hasNext();)
            named.append({where, m.next().captured(1)});
        if (!where.endsWith(QLatin1String(".qml"))) continue;
        // The direct properties of each picture item (depth one inside its braces).
        for (auto m = item.globalMatch(text); m.hasNext();) {
            const auto found = m.next();
            int depth = 1;
            qsizetype lineStart = found.capturedEnd();
            for (qsizetype i = found.capturedEnd(); i < text.size() && depth > 0; ++i) {
                const QChar c = text.at(i);
                if (c == QLatin1Char('{')) ++depth;
                if (c == QLatin1Char('}')) --depth;
                if (c != QLatin1Char('\n') && depth > 0) continue;
                const QString line = text.mid(lineStart, i - lineStart);
                lineStart = i + 1;
                const auto prop = property.match(line);
                if (depth != 1 || !prop.hasMatch()) continue;
                for (auto l = literal.globalMatch(prop.captured(2)); l.hasNext();)
                    named.append({where, l.next().captured(1)});
            }
        }
    }
    // Put together in code: the home pages' stadiums, the tab bar's icons, the others page's sound
    // tile in both states, the booking cards of a player's cell, and the pictures below.
    for (const char* name :
         {"stadium1", "stadium2", "stadium3", "stadium4", "stadium5", "bottom_navigator", "menu_icon_1",
          "menu_icon_1_filled", "menu_icon_2", "menu_icon_2_filled", "menu_icon_3", "menu_icon_3_filled",
          "menu_icon_4", "menu_icon_4_filled", "menu_icon_5", "menu_icon_5_filled", "icon_progress",
          "icon_progress_filled", "icon_xp", "icon_xp_filled", "icon_sound_on", "icon_sound_off", "present3",
          "about_menu", "yellow_card", "red_card", "yellow2", "boisko_concept", "formation_pitch",
          // the match's event icons and its tabs, the spinner's frames, the
          // draft's prize balls and tiles, the penalty keepers' poses
          "redyellow", "substitution_icon", "injury", "ball_scored", "ball_own_goal",
          "ball_not_scored_penalty", "icon_ball_filled", "icon_pitch_filled", "loading_0", "loading_18",
          "win0", "win4", "draft_rewards", "bot_rewards", "goal1", "goal7"})
        named.append({QStringLiteral("code"), QString::fromLatin1(name)});
    // The achievements' medals, named by each achievement's kind.
    for (const auto& achievement : zorv::rewards::AchievementDao::allAchievements())
        named.append({QStringLiteral("achievements"), achievement->imageResId});
    QStringList missing;
    for (const Named& n : named)
        if (!ArtPainter::knowsName(n.name) || isPlaceholder(ArtPainter::paint(n.name, {48, 48})))
            missing << n.where + ": " + n.name;
    missing.removeDuplicates();
    EXPECT_GT(named.size(), 200); // the scan still finds what the screens name
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString() << " (" << named.size() << " names)";
}

// Every picture the screens name for the walkout's stage, the collections, the chemistry rows, the
// rating stars, the skill tree and the screens' marks is painted, at the size its screen asks for
// it (a 390 x 844 screen): a name the art lost would come back as the placeholder.
TEST(ArtCoverage, ThePicturesTheScreensNameArePaintedAtTheirSizes) {
    const struct {
        QSize size;
        QStringList names;
    } cases[] = {
        // The walkout: the podium below the stage (W x 0.2 H), the triangles at 99 : 79 across the
        // width, the side triangles 0.35 W wide, the stage and its tunnels.
        {{390, 169}, {"dol_podest", "dol_podest_silver", "dol_podest_totw"}},
        {{390, 311}, {"triangles_gold", "triangles_silver", "triangles_totw"}},
        {{136, 200}, {"triangle_right"}},
        {{390, 675}, {"walkout_background"}},
        {{390, 844}, {"tunel_background"}},
        // The tunnel of every kind that has one of its own, shown as a half and its mirror.
        {{195, 844},
         {"tunel_balon",
          "tunel_birthday",
          "tunel_centurions",
          "tunel_centurions_icon",
          "tunel_europa_league",
          "tunel_fantasy",
          "tunel_fc_pro",
          "tunel_future_stars",
          "tunel_globetrotters",
          "tunel_grassroots",
          "tunel_hero",
          "tunel_icon",
          "tunel_icon_future_stars",
          "tunel_immortals_dreamchasers_conference",
          "tunel_immortals_dreamchasers_europa",
          "tunel_immortals_dreamchasers_icon",
          "tunel_immortals_dreamchasers_ucl_wucl",
          "tunel_immortals_hero",
          "tunel_immortals_icon",
          "tunel_numerofut",
          "tunel_pink_hero",
          "tunel_rttk",
          "tunel_rush",
          "tunel_succession",
          "tunel_succession_icon",
          "tunel_thunderstruck",
          "tunel_thunderstruck_icon",
          "tunel_tots",
          "tunel_tots_champions",
          "tunel_tots_highlights",
          "tunel_totw",
          "tunel_toty",
          "tunel_toty_icon",
          "tunel_track_stars",
          "tunel_trailblazers",
          "tunel_wildcards"}},
        {{142, 300}, {"baner_nowy", "baner_nowy_screen"}},
        // The collections screen's tiles and the menu's, the ring's ground and the collector medals.
        {{90, 90}, {"collection_cards", "rating", "card_types", "sbc_league", "badges", "menu_collection"}},
        {{60, 60}, {"collection", "collection_no_shadow"}},
        {{64, 64},
         {"cards_collection_25", "cards_collection_50", "cards_collection_75", "full_cards_collection"}},
        // A chemistry row 40 high: its members, dots, separator and points.
        {{20, 20}, {"person_chemistry_on", "person_chemistry_off"}},
        {{10, 10}, {"chemistry_dot_on", "chemistry_dot_off"}},
        {{34, 34}, {"chem_circle0", "chem_circle1", "chem_circle2", "chem_circle3", "diamonds_icon"}},
        {{120, 20}, {"separator_pack_cell"}},
        // The rating's stars in a 70 high header, the skill tree's hexagons and arrow pieces.
        {{14, 14}, {"star_on", "star_half", "star_off"}},
        {{60, 60},
         {"skill_tree_hex_on", "skill_tree_hex_off", "skill_tree_hex_on_archetype",
          "skill_tree_hex_off_archetype"}},
        {{12, 40}, {"arrow_line_vertical", "arrow_corner", "arrow_end"}},
        {{40, 12}, {"arrow_line_horizontal"}},
        // The sheets, toasts, marks and buttons of the other screens.
        {{382, 160}, {"top_sheet"}},
        {{390, 24}, {"about_shadow"}},
        {{390, 160}, {"goal_event_big", "goal_event_big_opponent"}},
        {{490, 613}, {"dots_stadium"}},
        {{360, 640}, {"maziaje2", "tlotest"}},
        {{440, 656}, {"field", "grass_lines", "goals"}},
        {{200, 200}, {"glow"}},
        {{100, 150}, {"pack_87", "lightning_round"}},
        {{48, 48},
         {"sound_circle_on",
          "evolutions",
          "icon_add",
          "icon_trash",
          "such_coins",
          "sbc_circle",
          "obj_circle",
          "round_more_vert_white_48dp",
          "xp_icon",
          "tick",
          "lock",
          "accent_tick",
          "circle_accent_tick",
          "circle_reward_pink",
          "draft_mini",
          "emoji_ok",
          "emoji_no",
          "emoji_zzz",
          "arrow_up",
          "arrow_down",
          "icon_cancel",
          "card_outline_plus",
          "ad_small",
          "filter_on",
          "filter_off",
          "magnifyingglass",
          "present_icon",
          "new_card"}},
    };
    QStringList missing;
    for (const auto& c : cases)
        for (const QString& name : c.names)
            if (!ArtPainter::knowsName(name) || isPlaceholder(ArtPainter::paint(name, c.size)))
                missing << QStringLiteral("%1 at %2x%3").arg(name).arg(c.size.width()).arg(c.size.height());
    // Every frame of the kit's spinner.
    for (int frame = 0; frame <= 18; ++frame)
        if (isPlaceholder(ArtPainter::paint(QStringLiteral("loading_%1").arg(frame), {64, 64})))
            missing << QStringLiteral("loading_%1").arg(frame);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

QByteArray pixelsHash(const QImage& img) {
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()),
                                    QCryptographicHash::Md5);
}

// A difference hash over 17x16 grey cells of the face (the picture above the shoulders) on a
// mid-grey ground: near-identical faces differ in few of its 256 bits.
using PerceptualHash = std::array<quint64, 4>;
PerceptualHash perceptualHash(const QImage& art) {
    QImage flat(art.size(), QImage::Format_RGB32);
    flat.fill(QColor(0x80, 0x80, 0x80));
    QPainter(&flat).drawImage(0, 0, art);
    const QImage face = flat.copy(art.width() / 5, 0, art.width() * 3 / 5, art.height() * 3 / 4);
    const QImage small = face.scaled(17, 16, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    PerceptualHash bits{};
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bits[size_t(y / 4)] =
                bits[size_t(y / 4)] << 1 | quint64(qGray(small.pixel(x, y)) > qGray(small.pixel(x + 1, y)));
    return bits;
}

int distance(const PerceptualHash& a, const PerceptualHash& b) {
    int d = 0;
    for (size_t i = 0; i < a.size(); ++i)
        d += std::popcount(a[i] ^ b[i]);
    return d;
}

TEST(ClubBadges, EveryClubHasItsOwnDesignAndPicture) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    ASSERT_EQ(cat.clubIds.size(), 538);
    QSet<int> designs;
    QSet<QByteArray> pictures;
    for (qint64 id : cat.clubIds) {
        designs.insert(badgeDesign(id).index());
        pictures.insert(pixelsHash(ArtPainter::paint(QStringLiteral("club_%1").arg(id), {40, 48})));
    }
    EXPECT_EQ(designs.size(), cat.clubIds.size());
    EXPECT_EQ(pictures.size(), cat.clubIds.size());
    EXPECT_GT(badgeDesignCount(), 100 * int(cat.clubIds.size())) << "room for thousands more clubs";
}

TEST(Portraits, PlayersOfOneClubNeitherShareTraitsNorLookAlike) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    // Traits: every club of the catalogue.
    for (auto it = cat.squads.constBegin(); it != cat.squads.constEnd(); ++it) {
        QSet<quint64> signatures;
        for (qint64 player : it.value())
            signatures.insert(portraitTraits(player).signature());
        EXPECT_EQ(signatures.size(), it.value().size()) << "club " << it.key();
    }
    // Pictures: the perceptual hashes of one squad stay apart.
    const QList<qint64> squad = cat.squads.value(1);
    ASSERT_GE(squad.size(), 20);
    QList<PerceptualHash> hashes;
    for (qint64 player : squad)
        hashes << perceptualHash(ArtPainter::paint(QStringLiteral("player_%1").arg(player), {128, 128}));
    int closest = 256;
    for (int i = 0; i < hashes.size(); ++i)
        for (int j = i + 1; j < hashes.size(); ++j)
            closest = qMin(closest, distance(hashes[i], hashes[j]));
    EXPECT_GE(closest, 12) << "two players of club 1 look alike";
}

// The face is one smooth fill: no column down its middle darker than the cheeks beside it. At an
// odd width the centre line falls inside a pixel, where a face built of two halves let the
// background show through.
TEST(Portraits, TheFaceHasNoSeamDownItsMiddle) {
    const QList<qint64> squad = ArtCatalogue::shared().squads.value(1);
    ASSERT_GE(squad.size(), 20);
    for (const int side : {255, 333, 411}) {
        for (qint64 player : squad) {
            const QImage img = ArtPainter::paint(QStringLiteral("player_%1").arg(player), {side, side})
                                   .convertToFormat(QImage::Format_RGB32);
            const int mid = side / 2;
            // From the eyes to the mouth: skin, and the nose, the only feature that may lie on the line.
            int darkRows = 0, rows = 0;
            for (int y = int(side * 0.42); y < int(side * 0.56); ++y, ++rows) {
                const int centre = qGray(img.pixel(mid, y));
                const int beside = (qGray(img.pixel(mid - 3, y)) + qGray(img.pixel(mid + 3, y))) / 2;
                darkRows += centre < beside - 30;
            }
            EXPECT_LE(darkRows, rows / 4) << "player_" << player << " at " << side << " px";
        }
    }
}

TEST(Portraits, NationWeightsTheAvatarPalettesAndKeepersWearTheirOwnShirt) {
    const auto skins = zorv::ui::ColorsAdapter::skinPalette();
    const auto inPalette = [](const QColor& c, zorv::ui::ColorsAdapter::Palette palette) {
        for (std::uint64_t argb : palette)
            if (QColor::fromRgba(QRgb(argb)) == c) return true;
        return false;
    };
    const ArtCatalogue& cat = ArtCatalogue::shared();
    const qint64 nordic = cat.nationByKey.value("norway"), western = cat.nationByKey.value("senegal");
    ASSERT_TRUE(nordic && western);
    double lightNorth = 0, lightWest = 0;
    for (int i = 1; i <= 300; ++i) {
        const PortraitTraits north = rollTraits(i, {1, nordic, false, true});
        const PortraitTraits west = rollTraits(i, {1, western, false, true});
        ASSERT_TRUE(inPalette(north.skin, skins) && inPalette(west.skin, skins));
        ASSERT_TRUE(inPalette(north.hair, zorv::ui::ColorsAdapter::hairPalette()));
        ASSERT_TRUE(inPalette(north.eyes, zorv::ui::ColorsAdapter::eyePalette()));
        lightNorth += north.skin.lightness();
        lightWest += west.skin.lightness();
    }
    EXPECT_GT(lightNorth / 300, lightWest / 300 + 40);

    const BadgeDesign club = badgeDesign(1);
    const PortraitTraits outfield = rollTraits(7, {1, nordic, false, true});
    const PortraitTraits keeper = rollTraits(7, {1, nordic, true, true});
    EXPECT_EQ(outfield.shirt, club.field);
    EXPECT_EQ(outfield.shirtTrim, club.second);
    EXPECT_NE(keeper.shirt, club.field);
    // A hero card names a league, not a club: the shirt takes the nation's colours.
    const PortraitTraits national = rollTraits(7, {10000, nordic, false, true});
    EXPECT_EQ(national.shirt, flagColours(cat.nationFlags.value(nordic)).value(0));
}

// Collects every text a picture draws.
class TextRecorder : public QPaintEngine {
public:
    TextRecorder()
        : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
    QStringList texts;
};

class TextDevice : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &engine; }
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 256;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }
    mutable TextRecorder engine;
};

QStringList textsOf(const QString& name, const QRectF& frame = QRectF(0, 0, 256, 256)) {
    TextDevice device;
    QPainter p(&device);
    ArtPainter::paintOn(p, frame, name);
    p.end();
    return device.engine.texts;
}

// A pack painted as small as the store's tiles ask for it (twice their 90-point pictures) prints
// no name, which could only come out a few pixels high; a large one prints it.
TEST(ArtText, APackTooSmallToReadItsNamePrintsNone) {
    int checked = 0;
    for (const char* name : {"pack_gold", "pack_silver", "pack_bronze"}) {
        if (ArtPainter::familyOf(QString::fromLatin1(name)) != Family::Pack) continue;
        ++checked;
        EXPECT_TRUE(textsOf(QString::fromLatin1(name), QRectF(0, 0, 120, 180)).isEmpty()) << name;
        EXPECT_FALSE(textsOf(QString::fromLatin1(name), QRectF(0, 0, 320, 480)).isEmpty()) << name;
    }
    EXPECT_GT(checked, 0) << "no pack picture among the names";
}

TEST(ArtText, PicturesPrintNoAssetNameOnlyDisplayNamesAndYears) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    static const QRegularExpression year(QStringLiteral("^(18|19)[0-9]{2}$"));
    QStringList names = ArtPainter::allNames();
    names << QStringLiteral("pack_lightning") << QStringLiteral("pack_87");
    for (qint64 player : cat.squads.value(1))
        names << QStringLiteral("player_%1").arg(player);
    int titled = 0;
    for (const QString& name : names) {
        QStringList texts = textsOf(name);
        texts.removeDuplicates(); // a title is drawn twice: its shadow, then itself
        const QString joined = texts.join(QLatin1Char(' '));
        if (joined.isEmpty()) continue;
        const ArtCatalogue::PackArt art = cat.packs.value(name);
        if (ArtPainter::familyOf(name) == Family::Pack) {
            EXPECT_EQ(joined.toStdString(), art.displayName.toUpper().toStdString()) << name.toStdString();
            ++titled;
        } else if (ArtPainter::familyOf(name) == Family::ClubBadge) {
            qint64 id = name.mid(5).toLongLong();
            EXPECT_TRUE(year.match(joined).hasMatch()) << name.toStdString() << ": " << joined.toStdString();
            EXPECT_FALSE(joined.contains(cat.clubs.value(id).code));
        } else if (name.startsWith(QLatin1String("xp_icon")) || name == QLatin1String("xp_pro_icon")) {
            EXPECT_EQ(joined, QStringLiteral("XP"))
                << "the unit the season and career amounts are counted in";
        } else if (ArtPainter::familyOf(name) == Family::GameTile) {
            const int value = joined.toInt();
            EXPECT_TRUE(value >= 2 && (value & (value - 1)) == 0 &&
                        name.split(QLatin1Char('_')).contains(joined))
                << name.toStdString() << " shows its tile value, not " << joined.toStdString();
        } else if (name == QLatin1String("po_points")) {
            EXPECT_EQ(joined, QStringLiteral("P")) << "the unit the pro points are counted in";
        } else {
            ADD_FAILURE() << name.toStdString() << " prints " << joined.toStdString();
        }
    }
    EXPECT_GT(titled, 100);
}

// Every wrapper and shield the pack catalogue names has a picture.
TEST(ArtCoverage, EveryPackAndShieldOfTheCatalogueResolves) {
    QStringList missing;
    for (const auto& pack : zorv::packs::PackDao::allPacks()) {
        ASSERT_TRUE(pack->fileName);
        if (!ArtPainter::knowsName(*pack->fileName)) missing << *pack->fileName;
        if (pack->code && !ArtPainter::knowsName("pack_" + *pack->code)) missing << "pack_" + *pack->code;
        if (pack->shield && !ArtPainter::knowsName(zorv::packs::cellImage(pack->shield->shieldType)))
            missing << zorv::packs::cellImage(pack->shield->shieldType);
        if (pack->packSubType == zorv::packs::PackSubType::NATION_PACK &&
            !ArtCatalogue::shared().packs.value(*pack->fileName).nationId)
            missing << "nation of " + *pack->fileName;
    }
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

// A wrapper prints a name true of every pack that wears it: a picture of one pack prints its name,
// one several packs share only the words their names begin with (never the first pack's name on
// the others).
TEST(ArtCoverage, AWrapperNamesWhatEveryPackWearingItShares) {
    QHash<QString, QStringList> wearers;
    for (const auto& pack : zorv::packs::PackDao::allPacks())
        wearers[*pack->fileName] << pack->name.value_or(QString());
    int shared = 0;
    for (auto it = wearers.constBegin(); it != wearers.constEnd(); ++it) {
        const QString title = ArtCatalogue::shared().packs.value(it.key()).displayName;
        if (it->size() == 1) {
            EXPECT_EQ(title, it->front()) << it.key().toStdString();
            continue;
        }
        ++shared;
        for (const QString& name : *it)
            EXPECT_TRUE(title.isEmpty() || name.startsWith(title + QLatin1Char(' ')) || name == title)
                << it.key().toStdString() << ": \"" << title.toStdString() << "\" on " << name.toStdString();
    }
    EXPECT_GT(shared, 0);
}

TEST(ArtCache, KeepsRecentPicturesInMemoryAndAllOnDisk) {
    QTemporaryDir dir;
    ArtPainter painter;
    painter.setDiskFolder(dir.path());
    painter.setMemoryLimit(3 * 40 * 48 * 4); // three badges
    const QImage first = painter.image("club_1", {40, 48});
    painter.image("club_1", {40, 48});
    EXPECT_EQ(painter.counters().painted, 1);
    EXPECT_EQ(painter.counters().fromMemory, 1);
    for (const char* other : {"club_2", "club_5", "club_9", "club_10"})
        painter.image(other, {40, 48});
    QThreadPool::globalInstance()->waitForDone();
    // Pushed out of memory: read back from disk, the same pixels, no second paint.
    EXPECT_EQ(painter.image("club_1", {40, 48}), first);
    EXPECT_EQ(painter.counters().painted, 5);
    EXPECT_EQ(painter.counters().fromDisk, 1);
    // Another size is another picture.
    EXPECT_EQ(painter.image("club_1", {20, 24}).size(), QSize(20, 24));
    EXPECT_EQ(painter.counters().painted, 6);

    // A torn or foreign file on disk is painted again, never shown.
    painter.clearMemory();
    const QStringList files =
        QDir(dir.path() + "/v" + QString::number(ArtPainter::kVersion)).entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QString& f : files) {
        QFile file(dir.path() + "/v" + QString::number(ArtPainter::kVersion) + "/" + f);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
    }
    EXPECT_EQ(painter.image("club_1", {40, 48}), first);
    EXPECT_EQ(painter.counters().fromDisk, 1);
    QThreadPool::globalInstance()->waitForDone();
}

TEST(ArtCache, DiskTierStaysUnderItsLimitAndDropsOldPainterVersions) {
    QTemporaryDir dir;
    QDir().mkpath(dir.path() + "/v0");
    QFile stale(dir.path() + "/v0/old.px");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    ArtPainter painter;
    const qint64 onePicture = 40 * 48 * 4;
    painter.setDiskFolder(dir.path(), 4 * onePicture);
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/v0"));
    for (qint64 id : ArtCatalogue::shared().clubIds.mid(0, 12)) {
        painter.image(QStringLiteral("club_%1").arg(id), {40, 48});
        QThreadPool::globalInstance()->waitForDone();
    }
    qint64 total = 0;
    const QString folder = dir.path() + "/v" + QString::number(ArtPainter::kVersion);
    for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files))
        total += f.size();
    EXPECT_GT(total, 0);
    EXPECT_LE(total, 4 * onePicture + 200);
}

} // namespace
