/*
 * Paints the interface's icons by name, as vector shapes computed on each call. One table maps a
 * name to a spec, and the spec's look picks the route: a bare pictogram, a pictogram on a coloured
 * disc or octagon, or a picture with a painter of its own. Pictograms and many of the pictures are
 * laid out in a box of 100 by 100 units and mapped onto the target at the end. The name list, the
 * size and the tint test read the same table, so one entry there serves them all. The private
 * painters leave pen and brush changed; the public paint function saves and restores the state
 * around them.
 */
#include "art/uiiconpainter.h"

#include "art/badgepainter.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <initializer_list>

namespace zorv::art {

namespace {

constexpr qreal kPi = 3.14159265358979;

// The pictograms. Each is drawn in a 100 x 100 box (see Glyph).
enum class Kind {
    // An empty pictogram: glyphOf returns no paths for it, and drawBadge skips it, which leaves a
    // plain disc, as "num_circle" and the two draft circles have.
    None,
    Tick,
    Cross,
    Plus,
    Star,
    StarSlash,
    Gift,
    Tag,
    Spark,
    Puzzle,
    Target,
    Pack,
    Card,
    Cards,
    Trophy,
    Gamepad,
    Globe,
    Shop,
    Pitch,
    Ball,
    Progress,
    Level,
    Shield,
    Shields,
    Sort,
    Lens,
    LensPlus,
    LensMinus,
    SelectAll,
    Clock,
    Lines,
    Dots,
    Refresh,
    ChevronUp,
    ChevronDown,
    ArrowUp,
    ArrowDown,
    Angle,
    Report,
    EmojiAdd,
    Shirt,
    Pencil,
    Bolt,
    Medal,
    Gauge,
    Podium,
    Pennant,
    Tactics,
};

// Pictures painted whole, in their own colours, rather than as one pictogram.
enum class Whole {
    Coin,
    CoinStack,
    CoinCard,
    GoalAction,
    GoalPenalty,
    GoalCorner,
    GoalFreeKick,
    GoalOwn,
    MoodEmpty,
    MoodSad,
    MoodOk,
    RedCard,
    YellowCard,
    SecondYellow,
    Advert,
    Gem,
    Substitution,
    CheckboxOn,
    CheckboxOff,
    SliderThumb,
    LineVertical,
    LineHorizontal,
    LineCorner,
    LineEnd,
    CornerFlag,
    CardOutlinePlus,
    StarOn,
    StarHalf,
    StarOff,
    HexOn,
    HexOff,
    HexOnArchetype,
    HexOffArchetype,
};

// How a pictogram is set: alone in its ink (an outline, or filled with its details cut out), or
// on a coloured disc or octagon, as the cells' corner marks and the round buttons are.
enum class Look { Line, Disc, Octagon, Whole };

// The look decides which fields count. Line reads kind, filled and ink; Disc and Octagon read
// ground as well; Whole reads only the whole field. The defaults matter too: uiIconSize gets a
// default Spec for an unknown name and treats it as a Line icon.
struct Spec {
    Look look = Look::Line;
    Kind kind = Kind::None;
    bool filled = false;
    QRgb ink = 0xffffffff;
    QRgb ground = 0;
    Whole whole = Whole::Coin;
};

// More than a colour: isTintableUiIcon compares a Line icon's ink with this exact value, so giving
// an entry a slightly different white would stop it from counting as tintable.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kAccent = 0xff08f35c; // the selected tab's and the active option's green
constexpr QRgb kGreen = 0xff24aa23;
constexpr QRgb kBlue = 0xff108ffa;
constexpr QRgb kRed = 0xffc21636;
constexpr QRgb kGrey = 0xff878f9b;
constexpr QRgb kGold = 0xfff5b800;
constexpr QRgb kDark = 0xff3f4241;

Spec line(Kind k, bool filled = false, QRgb ink = kWhite) {
    // Whole::Coin only fills the last field here and in disc(); it is not read unless the look is
    // Whole.
    return {Look::Line, k, filled, ink, 0, Whole::Coin};
}
// Filled is the default here, unlike in line(), so the pictogram reads as a solid shape on the
// coloured ground. "kit_icon" passes false to get an outlined shirt, while "kit_icon_on" has the
// solid one.
Spec disc(Kind k, QRgb ground, bool filled = true, QRgb ink = kWhite) {
    return {Look::Disc, k, filled, ink, ground, Whole::Coin};
}
Spec whole(Whole w) {
    return {Look::Whole, Kind::None, false, kWhite, 0, w};
}

// An outline and a filled icon of one pictogram, as a tab or a toggle shows them.
void pair(QHash<QString, Spec>& m, const char* name, Kind k, QRgb ink = kWhite) {
    m.insert(QString::fromLatin1(name), line(k, false, ink));
    // The suffix is part of the icon's public name: "icon_shop" gives the outline and
    // "icon_shop_filled" the solid form. Both entries share kind and ink, so they are tintable or
    // not together.
    m.insert(QString::fromLatin1(name) + QLatin1String("_filled"), line(k, true, ink));
}

const QHash<QString, Spec>& specs() {
    // The lambda runs once, on the first call, and the finished table is const from then on, so
    // iterators and references into it stay valid. QHash::insert replaces an existing entry with
    // the same key, so if a name is entered twice the later one wins without notice.
    static const QHash<QString, Spec> m = [] {
        QHash<QString, Spec> s;
        // The tab bars' and the quick menus' icons, white for the bars to tint.
        pair(s, "menu_icon_1", Kind::Pack);
        pair(s, "menu_icon_2", Kind::Card);
        pair(s, "menu_icon_3", Kind::Trophy);
        pair(s, "menu_icon_4", Kind::Gamepad);
        pair(s, "menu_icon_5", Kind::Globe);
        pair(s, "icon_shop", Kind::Shop);
        pair(s, "icon_pitch", Kind::Pitch);
        pair(s, "icon_ball", Kind::Ball);
        pair(s, "icon_progress", Kind::Progress);
        pair(s, "icon_xp", Kind::Level);
        pair(s, "icon_club", Kind::Shield);
        pair(s, "icon_sort", Kind::Sort);
        pair(s, "icon_duplicates", Kind::Cards);
        s.insert("favourites_icon", line(Kind::Star));
        s.insert("favourites_icon_filled", line(Kind::Star, true));
        s.insert("favourites_icon_filled_not", line(Kind::StarSlash, true));
        s.insert("icon_zoom_in", line(Kind::LensPlus));
        s.insert("icon_zoom_out", line(Kind::LensMinus));
        s.insert("magnifyingglass", line(Kind::Lens));
        s.insert("xmark", line(Kind::Cross));
        s.insert("accent_tick", line(Kind::Tick));
        s.insert("icon_select_all", line(Kind::SelectAll));
        s.insert("icon_badges", line(Kind::Shields));
        s.insert("clock_outline", line(Kind::Clock));
        s.insert("pro_player_drawer_navigation_icon", line(Kind::Lines));
        s.insert("refresh_icon", line(Kind::Refresh));
        s.insert("ic_expand", line(Kind::ChevronDown));
        s.insert("ic_collapse", line(Kind::ChevronUp));
        s.insert("arrow_angle", line(Kind::Angle, true));
        s.insert("report_icon", line(Kind::Report, true));
        s.insert("emoji_add_icon", line(Kind::EmojiAdd));
        s.insert("stamina_icon", line(Kind::Bolt, true));
        s.insert("first_owner", line(Kind::Medal, true));
        s.insert("tactics_icon", line(Kind::Tactics));
        s.insert("round_more_vert_white_48dp", line(Kind::Dots, true));
        // The same dots as in the white entry, but the green ink makes this one a picture in its
        // own colour that isTintableUiIcon rejects.
        s.insert("round_more_vert_green_48dp", line(Kind::Dots, true, kAccent));
        // Pictures in their own colours.
        s.insert("accept_tick", line(Kind::Tick, false, kAccent));
        s.insert("star_favourite", line(Kind::Star, true, kGold));
        s.insert("icon_pencil_grey", line(Kind::Pencil, true, kGrey));
        s.insert("icon_flag", line(Kind::Pennant, true, kBlue));
        s.insert("icon_league", line(Kind::Podium, true, kBlue));
        s.insert("icon_rating", line(Kind::Gauge, false, kBlue));
        // The cells' corner marks and the round buttons.
        s.insert("tick_circle", disc(Kind::Tick, kGreen));
        // The accent green is bright, so the tick on it is a very dark green instead of the
        // default white.
        s.insert("circle_accent_tick", disc(Kind::Tick, kAccent, true, 0xff0b3d1c));
        s.insert("circle_reward_pink", disc(Kind::Gift, 0xffe0457b));
        s.insert("star_circle", disc(Kind::Star, kGold));
        s.insert("market_circle", disc(Kind::Tag, kBlue));
        s.insert("new_card", disc(Kind::Spark, 0xffe8412c));
        s.insert("num_circle", disc(Kind::None, kRed));
        s.insert("sbc_circle", disc(Kind::Puzzle, 0xff8e44ec));
        s.insert("obj_circle", disc(Kind::Target, 0xfff27e1f));
        s.insert("draft_circle_on", disc(Kind::None, kAccent));
        s.insert("draft_circle_off", disc(Kind::None, kDark));
        s.insert("icon_cancel", disc(Kind::Cross, kRed));
        s.insert("icon_add", disc(Kind::Plus, kGreen));
        // The reverse of the other discs: a red plus on a white ground. drawBadge tests for a
        // white ground and gives it a dark rim, since a light one would not show.
        s.insert("injury", disc(Kind::Plus, kWhite, true, kRed));
        s.insert("arrow_up", disc(Kind::ArrowUp, kGreen));
        s.insert("arrow_down", disc(Kind::ArrowDown, kRed));
        s.insert("kit_icon", disc(Kind::Shirt, kGrey, false));
        s.insert("kit_icon_on", disc(Kind::Shirt, kGreen));
        // Written out field by field because disc() fixes the look to Disc. Apart from the
        // outline, drawBadge treats the octagon like a disc.
        s.insert("icon_decline_trade", {Look::Octagon, Kind::Cross, true, kWhite, kRed, Whole::Coin});
        // Whole pictures.
        const std::initializer_list<std::pair<const char*, Whole>> wholes = {
            {"such_coins", Whole::Coin},
            {"icon_coins", Whole::CoinStack},
            {"icon_coins_cards", Whole::CoinCard},
            {"goal_icon_situation", Whole::GoalAction},
            {"goal_icon_penalty", Whole::GoalPenalty},
            {"goal_icon_corner", Whole::GoalCorner},
            {"goal_icon_freekick", Whole::GoalFreeKick},
            {"goal_icon_situation_own_goal", Whole::GoalOwn},
            {"emoji_zzz", Whole::MoodEmpty},
            {"emoji_no", Whole::MoodSad},
            {"emoji_ok", Whole::MoodOk},
            {"red_card", Whole::RedCard},
            {"yellow_card", Whole::YellowCard},
            {"yellow2", Whole::SecondYellow},
            {"redyellow", Whole::SecondYellow}, // the match's event of a second yellow
            {"ad_small", Whole::Advert},
            {"diamonds_icon", Whole::Gem},
            {"substitution_circle", Whole::Substitution},
            {"substitution_icon", Whole::Substitution}, // the match's event of a substitution
            {"checkbox_on", Whole::CheckboxOn},
            {"checkbox_off", Whole::CheckboxOff},
            {"sound_circle_on", Whole::SliderThumb},
            {"arrow_line_vertical", Whole::LineVertical},
            {"arrow_line_horizontal", Whole::LineHorizontal},
            {"arrow_corner", Whole::LineCorner},
            {"arrow_end", Whole::LineEnd},
            {"flag", Whole::CornerFlag},
            {"card_outline_plus", Whole::CardOutlinePlus},
            {"star_on", Whole::StarOn},
            {"star_half", Whole::StarHalf},
            {"star_off", Whole::StarOff},
            {"skill_tree_hex_on", Whole::HexOn},
            {"skill_tree_hex_off", Whole::HexOff},
            {"skill_tree_hex_on_archetype", Whole::HexOnArchetype},
            {"skill_tree_hex_off_archetype", Whole::HexOffArchetype},
        };
        // These names go in after the pictograms. Two names may share one picture, as "yellow2"
        // and "redyellow" do.
        for (const auto& [name, w] : wholes)
            s.insert(QString::fromLatin1(name), whole(w));
        return s;
    }();
    return m;
}

// ---- paths in the 100 x 100 box ----

QPainterPath poly(std::initializer_list<QPointF> pts, bool closed = true) {
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : pts) {
        // The first point must open the path with moveTo; a lineTo on an empty QPainterPath would
        // draw a line from the origin. Open strokes such as ticks pass closed = false, or the last
        // point would be joined back to the first.
        first ? path.moveTo(pt) : path.lineTo(pt);
        first = false;
    }
    if (closed) path.closeSubpath();
    return path;
}

QPainterPath circle(qreal x, qreal y, qreal r) {
    QPainterPath path;
    path.addEllipse(QPointF(x, y), r, r);
    return path;
}

QPainterPath rounded(qreal x, qreal y, qreal w, qreal h, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(x, y, w, h), radius, radius);
    return path;
}

// Walks points * 2 corners, switching between the outer and the inner radius. It starts at -90
// degrees, which is straight up because y grows downwards. For the favourites star, centred on
// (50, 55) with an outer radius of 44, the first corner is (50, 11) and the next lies 36 degrees
// on at radius 18.
QPainterPath star(QPointF c, qreal outer, qreal inner, int points) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal rad = i % 2 ? inner : outer;
        const qreal a = -kPi / 2 + i * kPi / points;
        const QPointF pt(c.x() + rad * std::cos(a), c.y() + rad * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// `turn` is the angle of the first corner. The default puts a corner at the top; 0 puts one at the
// right, so a hexagon lies flat at top and bottom; kPi / 8 gives an octagon flat on all four
// sides.
QPainterPath regular(QPointF c, qreal radius, int sides, qreal turn = -kPi / 2) {
    QPainterPath path;
    for (int i = 0; i < sides; ++i) {
        const qreal a = turn + i * 2 * kPi / sides;
        const QPointF pt(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
        i ? path.lineTo(pt) : path.moveTo(pt);
    }
    path.closeSubpath();
    return path;
}

// A point that a stroke turns into a round dot (a ring's stroke would leave a hole in it).
QPainterPath dot(qreal x, qreal y) {
    // The round caps of stroked() make the dot: with a width of 8, this tiny segment becomes a
    // disc about 8 units across, so a dot grows with the stroke weight.
    return poly({{x, y}, {x, y + 0.01}}, false);
}

// Turns a line into the closed region it covers. That is what lets drawGlyph subtract strokes from
// a body, unite them and scale them with the rest. The width is in the path's own units, so
// strokes are made before the path is mapped to the target. An empty path gives an empty result.
QPainterPath stroked(const QPainterPath& path, qreal width) {
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // Simplified, so overlapping strokes of one path (two rings, crossing lines) fill as one
    // region whatever the direction each was drawn in.
    return stroker.createStroke(path).simplified();
}

// A pictogram in four parts: `body` is outlined, or filled with `cuts` taken out of it; `cuts`
// are stroked in the outline form; `extras` are always stroked and `solid` always filled.
struct Glyph {
    QPainterPath body, cuts, extras, solid;
};

// Builds the shapes afresh on each call, in 100-box units with y growing downwards, and draws
// nothing itself. Which part a line goes into decides its fate in the filled form: lines in `cuts`
// become gaps in the body, while `extras` and `solid` stay visible. Overlapping pieces of a body
// are joined with united(), so the outline form shows no edges inside the shape.
Glyph glyphOf(Kind kind) {
    Glyph g;
    switch (kind) {
    case Kind::None:
        break;
    case Kind::Tick:
        // A mark with no body: drawGlyph then strokes the cuts themselves in either form, and the
        // filled form merely comes out thicker. Cross, plus and target work the same way.
        g.cuts = poly({{24, 52}, {42, 70}, {76, 32}}, false);
        break;
    case Kind::Cross:
        g.cuts = poly({{28, 28}, {72, 72}}, false);
        g.cuts.addPath(poly({{72, 28}, {28, 72}}, false));
        break;
    case Kind::Plus:
        g.cuts = poly({{50, 24}, {50, 76}}, false);
        g.cuts.addPath(poly({{24, 50}, {76, 50}}, false));
        break;
    case Kind::Star:
        g.body = star({50, 55}, 44, 18, 5);
        break;
    case Kind::StarSlash: { // the favourites left out: a star struck through
        const QPainterPath slash = poly({{14, 88}, {88, 14}}, false);
        // A band 18 wide is taken out of the star, but the slash in it is stroked at the icon's
        // weight. At weight 8 that leaves a gap of (18 - 8) / 2 = 5 units on either side, which
        // keeps the slash readable against a filled star.
        g.body = star({50, 55}, 44, 18, 5).subtracted(stroked(slash, 18));
        g.extras = slash;
        break;
    }
    case Kind::Gift:
        // The lid reaches from y 32 to 48 and the box starts at 46, so the two overlap and merge
        // into one outline.
        g.body = rounded(20, 46, 60, 40, 4).united(rounded(14, 32, 72, 16, 4));
        g.cuts = poly({{50, 32}, {50, 86}}, false);
        g.extras.moveTo(50, 32);
        // Both loops of the bow start and end at (50, 32), the top of the ribbon. As extras they
        // stay drawn above the lid in the filled form.
        g.extras.cubicTo(30, 6, 20, 30, 50, 32);
        g.extras.cubicTo(80, 30, 70, 6, 50, 32);
        break;
    case Kind::Tag:
        g.body = poly({{12, 30}, {58, 30}, {88, 50}, {58, 70}, {12, 70}});
        g.cuts = dot(28, 50);
        break;
    case Kind::Spark:
        g.body = star({50, 50}, 46, 14, 4);
        g.solid = star({80, 20}, 14, 4, 4);
        break;
    case Kind::Puzzle:
        g.body = rounded(18, 34, 50, 50, 4).united(circle(43, 26, 12)).united(circle(76, 59, 12));
        break;
    case Kind::Target:
        // Two rings stroked as lines round a filled centre. On its disc the glyph has weight 12,
        // raised to 15.6 for the filled form, so the inner ring covers radius 10.2 to 25.8 and
        // leaves a gap round the centre of radius 5.
        g.cuts = circle(50, 50, 40);
        g.cuts.addPath(circle(50, 50, 18));
        g.solid = circle(50, 50, 5);
        break;
    case Kind::Pack: // a sealed wrapper with a star
        g.body = rounded(24, 8, 52, 84, 6);
        g.cuts = poly({{24, 20}, {76, 20}}, false);
        g.cuts.addPath(poly({{24, 80}, {76, 80}}, false));
        g.cuts.addPath(star({50, 52}, 17, 7, 5));
        break;
    case Kind::Card: // one card with its player
        g.body = rounded(20, 6, 60, 88, 8);
        g.cuts = circle(50, 38, 11);
        // moveTo starts a new subpath, so the shoulders are not joined to the head's circle by a
        // line.
        g.cuts.moveTo(30, 74);
        g.cuts.quadTo(50, 46, 70, 74);
        break;
    case Kind::Cards: { // two copies of one card
        const QPainterPath front = rounded(14, 26, 48, 66, 7);
        g.body = rounded(38, 8, 48, 66, 7).united(front);
        // The front card is part of the body and also a cut. Its edge is therefore drawn over the
        // back card in the outline form, and cut out as a gap between the two in the filled form.
        // Without it both cards would merge into one blob.
        g.cuts = front;
        break;
    }
    case Kind::Trophy:
        g.body.moveTo(28, 12);
        g.body.lineTo(72, 12);
        g.body.lineTo(72, 32);
        g.body.cubicTo(72, 52, 60, 60, 50, 60);
        g.body.cubicTo(40, 60, 28, 52, 28, 32);
        g.body.closeSubpath();
        // The stem starts at y 58, above the cup's lowest point at 60, and the foot starts where
        // the stem ends, at 74. The handles below are extras, so they stay open loops and are not
        // filled with the cup.
        g.body = g.body.united(rounded(44, 58, 12, 16, 1)).united(rounded(30, 74, 40, 12, 3));
        g.extras.moveTo(28, 20);
        g.extras.cubicTo(10, 20, 10, 44, 32, 46);
        g.extras.moveTo(72, 20);
        g.extras.cubicTo(90, 20, 90, 44, 68, 46);
        break;
    case Kind::Gamepad:
        g.body = rounded(8, 30, 84, 42, 21);
        // The radius of 21 is half the height of 42, which rounds both ends into half circles.
        g.cuts = poly({{22, 51}, {40, 51}}, false);
        g.cuts.addPath(poly({{31, 42}, {31, 60}}, false));
        g.cuts.addPath(dot(64, 46));
        g.cuts.addPath(dot(74, 56));
        break;
    case Kind::Globe:
        g.body = circle(50, 50, 40);
        g.cuts.addEllipse(QPointF(50, 50), 17, 40);
        g.cuts.addPath(poly({{10, 50}, {90, 50}}, false));
        g.cuts.addPath(poly({{50, 10}, {50, 90}}, false));
        g.cuts.addPath(poly({{18, 30}, {82, 30}}, false));
        g.cuts.addPath(poly({{18, 70}, {82, 70}}, false));
        break;
    case Kind::Shop: // a stall under an awning
        g.body = poly({{10, 38}, {20, 14}, {80, 14}, {90, 38}}).united(rounded(16, 38, 68, 48, 3));
        g.cuts = poly({{10, 38}, {90, 38}}, false);
        g.cuts.addPath(poly({{36, 14}, {32, 38}}, false));
        g.cuts.addPath(poly({{50, 14}, {50, 38}}, false));
        g.cuts.addPath(poly({{64, 14}, {68, 38}}, false));
        g.cuts.addPath(poly({{42, 86}, {42, 60}, {58, 60}, {58, 86}}, false));
        break;
    case Kind::Pitch:
        g.body = rounded(14, 10, 72, 80, 6);
        g.cuts = poly({{14, 50}, {86, 50}}, false);
        g.cuts.addPath(circle(50, 50, 11));
        g.cuts.addPath(poly({{34, 10}, {34, 24}, {66, 24}, {66, 10}}, false));
        g.cuts.addPath(poly({{34, 90}, {34, 76}, {66, 76}, {66, 90}}, false));
        break;
    case Kind::Ball: {
        g.body = circle(50, 50, 41);
        const QPainterPath patch = regular({50, 50}, 15, 5);
        g.cuts = patch;
        for (int i = 0; i < 5; ++i) {
            // The same start angle and step as in regular(), so each seam leaves the patch exactly
            // at a corner and runs out to the ball's edge at radius 41. Changing the turn of one
            // without the other would break the joints.
            const qreal a = -kPi / 2 + i * 2 * kPi / 5;
            g.cuts.addPath(poly({{50 + 15 * std::cos(a), 50 + 15 * std::sin(a)},
                                 {50 + 41 * std::cos(a), 50 + 41 * std::sin(a)}},
                                false));
        }
        break;
    }
    case Kind::Progress:
        g.body =
            rounded(12, 58, 18, 28, 3).united(rounded(41, 40, 18, 46, 3)).united(rounded(70, 18, 18, 68, 3));
        break;
    case Kind::Level: // a badge with two chevrons going up
        g.body = regular({50, 50}, 44, 6, 0);
        g.cuts = poly({{32, 50}, {50, 34}, {68, 50}}, false);
        g.cuts.addPath(poly({{32, 68}, {50, 52}, {68, 68}}, false));
        break;
    case Kind::Shield:
        g.body = badgeOutline(QRectF(16, 8, 68, 84), 0);
        g.cuts = poly({{30, 40}, {70, 40}}, false);
        break;
    case Kind::Shields: {
        const QPainterPath front = badgeOutline(QRectF(8, 24, 54, 68), 0);
        g.body = badgeOutline(QRectF(38, 8, 54, 68), 0).united(front);
        // As with the two cards, the front outline is cut as well, to keep the shields apart.
        g.cuts = front;
        break;
    }
    case Kind::Sort:
        g.body = rounded(10, 10, 80, 80, 14);
        g.cuts = poly({{26, 32}, {58, 32}}, false);
        g.cuts.addPath(poly({{26, 50}, {50, 50}}, false));
        g.cuts.addPath(poly({{26, 68}, {42, 68}}, false));
        g.cuts.addPath(poly({{72, 28}, {72, 70}}, false));
        g.cuts.addPath(poly({{64, 62}, {72, 72}, {80, 62}}, false));
        break;
    case Kind::Lens:
    case Kind::LensPlus:
    case Kind::LensMinus:
        g.body = circle(42, 42, 28);
        // The handle is stroked here at a fixed width of 14 and put in as a solid, so it keeps its
        // thickness whatever weight the icon is drawn at.
        g.solid = stroked(poly({{64, 64}, {86, 86}}, false), 14);
        // Both signs share the horizontal bar; the next line adds the upright for the plus. The
        // plain lens keeps its cuts empty.
        if (kind != Kind::Lens) g.cuts = poly({{30, 42}, {54, 42}}, false);
        if (kind == Kind::LensPlus) g.cuts.addPath(poly({{42, 30}, {42, 54}}, false));
        break;
    case Kind::SelectAll:
        // Just the top and right edges of a second box, set behind the ticked one. Since they are
        // extras, the box behind stays an open line in either form.
        g.extras = poly({{32, 16}, {84, 16}, {84, 68}}, false);
        g.body = rounded(14, 32, 54, 54, 8);
        g.cuts = poly({{25, 58}, {37, 70}, {58, 46}}, false);
        break;
    case Kind::Clock:
        g.body = circle(50, 50, 40);
        g.cuts = poly({{50, 24}, {50, 50}, {68, 60}}, false);
        break;
    case Kind::Lines:
        for (qreal y : {26.0, 50.0, 74.0})
            g.extras.addPath(poly({{16, y}, {84, y}}, false));
        break;
    case Kind::Dots:
        for (qreal y : {20.0, 50.0, 80.0})
            g.solid.addPath(circle(50, y, 10));
        break;
    case Kind::Refresh: {
        const QRectF ring(18, 18, 64, 64);
        // Qt measures arc angles in degrees, anticlockwise from three o'clock. Starting at 60 and
        // sweeping 300 ends at 360, the point (82, 50), which lies under the middle of the
        // arrowhead's base. arcMoveTo is needed so the path starts on the ring and not with a line
        // from the origin.
        g.extras.arcMoveTo(ring, 60);
        g.extras.arcTo(ring, 60, 300);
        g.solid = poly({{68, 48}, {96, 48}, {82, 30}});
        break;
    }
    case Kind::ChevronUp:
        g.extras = poly({{22, 64}, {50, 36}, {78, 64}}, false);
        break;
    case Kind::ChevronDown:
        g.extras = poly({{22, 36}, {50, 64}, {78, 36}}, false);
        break;
    case Kind::ArrowUp:
    case Kind::ArrowDown:
        g.body = poly({{50, 12}, {86, 50}, {63, 50}, {63, 88}, {37, 88}, {37, 50}, {14, 50}});
        // The flip maps y to 100 - y, so the tip moves from (50, 12) to (50, 88) and the two
        // arrows keep the same shape.
        if (kind == Kind::ArrowDown)
            g.body = QTransform(1, 0, 0, -1, 0, 100).map(g.body); // mirrored top to bottom
        break;
    case Kind::Angle:
        g.body = poly({{18, 12}, {50, 12}, {86, 50}, {50, 88}, {18, 88}, {54, 50}});
        break;
    case Kind::Report:
        g.body = poly({{50, 10}, {92, 86}, {8, 86}});
        g.cuts = poly({{50, 38}, {50, 60}}, false);
        g.cuts.addPath(dot(50, 74));
        break;
    case Kind::EmojiAdd:
        // With neither body nor cuts, the main shape is empty and drawGlyph skips it; face, mouth
        // and plus are all strokes, and the eyes are solid.
        g.extras = circle(42, 56, 32);
        g.extras.moveTo(28, 64);
        g.extras.quadTo(42, 78, 56, 64);
        g.extras.addPath(poly({{82, 6}, {82, 34}}, false));
        g.extras.addPath(poly({{68, 20}, {96, 20}}, false));
        g.solid = circle(31, 48, 4.5);
        g.solid.addPath(circle(53, 48, 4.5));
        break;
    case Kind::Shirt:
        g.body = poly({{38, 18},
                       {20, 26},
                       {10, 46},
                       {25, 53},
                       {30, 46},
                       {30, 84},
                       {70, 84},
                       {70, 46},
                       {75, 53},
                       {90, 46},
                       {80, 26},
                       {62, 18},
                       {50, 28}});
        break;
    case Kind::Pencil:
        g.body = poly({{12, 88}, {20, 62}, {64, 18}, {82, 36}, {38, 80}});
        g.cuts = poly({{56, 26}, {74, 44}}, false);
        g.cuts.addPath(poly({{20, 62}, {38, 80}}, false));
        break;
    case Kind::Bolt:
        g.body = poly({{60, 4}, {22, 54}, {46, 54}, {38, 96}, {78, 42}, {54, 42}});
        break;
    case Kind::Medal: // a medal with a one on it
        g.body = circle(50, 38, 30)
                     .united(poly({{34, 60}, {24, 96}, {40, 88}, {48, 66}}))
                     .united(poly({{66, 60}, {76, 96}, {60, 88}, {52, 66}}));
        g.cuts = poly({{43, 30}, {52, 23}, {52, 54}}, false);
        break;
    case Kind::Gauge: {
        const QRectF dial(12, 24, 76, 76);
        // Starts 20 degrees below the left horizontal and sweeps 220 degrees clockwise over the
        // top, ending 20 degrees below the right one. The dial's centre is (50, 62), where needle
        // and hub sit, so a change to the rectangle must move them too.
        g.extras.arcMoveTo(dial, 200);
        g.extras.arcTo(dial, 200, -220);
        g.extras.addPath(poly({{50, 62}, {70, 38}}, false));
        g.solid = circle(50, 62, 8);
        break;
    }
    case Kind::Podium:
        // Neighbouring blocks overlap by one unit (6 to 36, 35 to 65, 64 to 94), so they merge
        // without a hairline between them.
        g.body =
            rounded(6, 56, 30, 34, 2).united(rounded(35, 30, 30, 60, 2)).united(rounded(64, 44, 30, 46, 2));
        g.cuts = poly({{45, 46}, {51, 41}, {51, 70}}, false);
        break;
    case Kind::Pennant:
        // The pole is an extra along the cloth's left edge at x 22, and stays a plain stroke when
        // the cloth is filled.
        g.extras = poly({{22, 8}, {22, 94}}, false);
        g.body.moveTo(22, 12);
        g.body.cubicTo(42, 2, 58, 26, 86, 14);
        g.body.lineTo(86, 54);
        g.body.cubicTo(58, 66, 42, 42, 22, 52);
        g.body.closeSubpath();
        break;
    case Kind::Tactics: // a board with a cross, a nought and the run between them
        g.body = rounded(8, 12, 84, 76, 8);
        g.cuts = poly({{22, 26}, {36, 40}}, false);
        g.cuts.addPath(poly({{36, 26}, {22, 40}}, false));
        g.cuts.addPath(circle(70, 64, 8));
        g.cuts.moveTo(30, 50);
        g.cuts.cubicTo(32, 70, 44, 74, 56, 68);
        g.cuts.addPath(poly({{50, 60}, {58, 67}, {50, 74}}, false));
        break;
    }
    return g;
}

// Draws `kind` into the square `box` in `ink`; `weight` is the stroke width in the 100 box.
void drawGlyph(QPainter& p, const QRectF& box, Kind kind, bool filled, const QColor& ink, qreal weight) {
    const Glyph g = glyphOf(kind);
    // The later scale acts on a point before the shift does: for a box of 50 by 50 at (10, 20),
    // the glyph point (100, 50) becomes (50, 25) and then (60, 45).
    QTransform t = QTransform::fromTranslate(box.x(), box.y());
    t.scale(box.width() / 100.0, box.height() / 100.0);
    QPainterPath shape;
    // Without a body there is nothing to cut from, so the cuts are the picture. Filled then means
    // a stroke 1.3 times as wide, 10.4 instead of 8. With a body, filled subtracts the cuts as
    // gaps, and the outline form joins them to the stroked edge.
    if (g.body.isEmpty())
        shape = stroked(g.cuts, filled ? weight * 1.3 : weight);
    else if (filled)
        shape = g.body.subtracted(stroked(g.cuts, weight));
    else
        shape = stroked(g.body, weight).united(stroked(g.cuts, weight));
    // Each part is filled on its own: a body with holes cut out keeps the fill rule that makes
    // them holes, which a stroke added to the same path would change.
    for (const QPainterPath& part : {shape, stroked(g.extras, weight), g.solid})
        if (!part.isEmpty()) p.fillPath(t.map(part), ink);
}

// A coloured disc (or octagon) with a light rim, and the pictogram in white on it.
void drawBadge(QPainter& p, const QRectF& box, const Spec& s) {
    const qreal side = box.width();
    // Inset by 5% to make room for the rim, whose pen straddles the edge. With a side of 100 the
    // disc runs from 5 to 95 and the rim reaches 2.5 to 97.5, still within the box. The side is
    // taken from the width, so the box must be square.
    const QRectF round = box.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05);
    const QColor ground = QColor::fromRgba(s.ground);
    QLinearGradient shade(round.topLeft(), round.bottomLeft());
    shade.setColorAt(0, ground.lighter(118));
    shade.setColorAt(1, ground.darker(118));
    QPainterPath outline;
    // The octagon is made in 100-box units and mapped by the same side length. Its corner radius
    // of 47 puts the flat sides about 43.4 from the centre, a little inside the disc's 45.
    if (s.look == Look::Octagon)
        outline = QTransform::fromTranslate(box.x(), box.y())
                      .scale(side / 100, side / 100)
                      .map(regular({50, 50}, 47, 8, kPi / 8));
    else
        outline.addEllipse(round);
    // On small icons the rim is held at a width of at least 1, so it does not fade away. A white
    // ground gets a translucent dark rim, the others a light one.
    p.setPen(QPen(ground == QColor(Qt::white) ? QColor(0, 0, 0, 70) : QColor(255, 255, 255, 210),
                  qMax<qreal>(1.0, side * 0.05)));
    p.setBrush(shade);
    p.drawPath(outline);
    // The pictogram gets the middle 60% of the badge. Its weight of 12 counts in that smaller box,
    // so it comes to 7.2% of the badge's side, close to the 8% that a bare icon has.
    if (s.kind != Kind::None)
        drawGlyph(p, box.adjusted(side * 0.2, side * 0.2, -side * 0.2, -side * 0.2), s.kind, s.filled,
                  QColor::fromRgba(s.ink), 12);
}

// The largest square centred in the rectangle: one of 200 by 100 at the origin gives a side of 100
// starting at x 50. The pictograms and most pictures go through this, so they are not stretched in
// an oblong cell.
QRectF square(const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    return {r.center().x() - s / 2, r.center().y() - s / 2, s, s};
}

// Maps the 100 box onto `box`, for the whole pictures drawn in its coordinates.
QTransform unit(const QRectF& box) {
    // Points and paths go through this transform, but pen widths and the radii given to
    // drawEllipse do not, so callers scale those by the box width themselves.
    QTransform t = QTransform::fromTranslate(box.x(), box.y());
    t.scale(box.width() / 100.0, box.height() / 100.0);
    return t;
}

// Three layers, back to front: the shaded disc, a pale inner ring and a star. Each measure is a
// share of the radius, so the coin looks the same in each of the coin pictures.
void coin(QPainter& p, QPointF c, qreal radius) {
    QLinearGradient gold(c - QPointF(0, radius), c + QPointF(0, radius));
    gold.setColorAt(0, QColor("#ffe27a"));
    gold.setColorAt(0.55, QColor("#f2b62a"));
    gold.setColorAt(1, QColor("#c98a00"));
    p.setPen(QPen(QColor("#8a5a00"), radius * 0.1));
    p.setBrush(gold);
    p.drawEllipse(c, radius, radius);
    p.setPen(QPen(QColor(255, 240, 190, 200), radius * 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, radius * 0.72, radius * 0.72);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor("#b87a00"));
    p.drawPath(star(c, radius * 0.46, radius * 0.19, 5));
}

void paintCoins(QPainter& p, const QRectF& box, Whole w) {
    const qreal s = box.width();
    // Turns percentages of the box into painter coordinates, so the positions below read like
    // those of the 100 box.
    const auto at = [&](qreal x, qreal y) { return QPointF(box.x() + x * s / 100, box.y() + y * s / 100); };
    if (w == Whole::Coin) {
        coin(p, at(50, 50), s * 0.44);
    } else if (w == Whole::CoinStack) {
        // Edges of a pile behind, a coin standing in front.
        for (int i = 0; i < 3; ++i) {
            // The ellipses go up from y 84 to 74 and 64, each drawn over the one before. Their
            // half height equals the step of 10, so the front edge of each lower coin stays in
            // sight.
            const QPointF c = at(36, 84 - i * 10);
            p.setPen(QPen(QColor("#8a5a00"), s * 0.025));
            p.setBrush(QColor(i % 2 ? "#f2b62a" : "#e0a214"));
            p.drawEllipse(c, s * 0.26, s * 0.1);
        }
        coin(p, at(62, 44), s * 0.3);
    } else {
        // The rotation must not reach the coin, so it is undone before the coin is drawn upright
        // over the card's lower right corner.
        p.save();
        p.translate(at(40, 46));
        p.rotate(-12);
        p.setPen(QPen(Qt::white, s * 0.06));
        p.setBrush(QColor(255, 255, 255, 40));
        p.drawRoundedRect(QRectF(-s * 0.22, -s * 0.32, s * 0.44, s * 0.64), s * 0.06, s * 0.06);
        p.restore();
        coin(p, at(66, 68), s * 0.24);
    }
}

// The match's ball: white with a dark middle patch.
void ball(QPainter& p, QPointF c, qreal radius) {
    // Pen width follows the radius but does not drop below 1, so the ball keeps its edge against
    // white parts at small sizes.
    p.setPen(QPen(QColor(30, 30, 30), qMax<qreal>(1.0, radius * 0.12)));
    p.setBrush(Qt::white);
    p.drawEllipse(c, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    p.drawPath(regular(c, radius * 0.42, 5));
}

// A goal seen from the front: posts, bar and the net behind.
void goalFrame(QPainter& p, const QTransform& t, const QRectF& mouth, const QColor& posts) {
    QPainterPath net;
    // Lines start one step of 8 inside the posts and stop before the far side, so none lies under
    // the frame. A mouth from x 10 to 90 gets nine of them, from 18 to 82.
    for (qreal x = mouth.left() + 8; x < mouth.right(); x += 8)
        net.addPath(poly({{x, mouth.top()}, {x, mouth.bottom()}}, false));
    for (qreal y = mouth.top() + 8; y < mouth.bottom(); y += 8)
        net.addPath(poly({{mouth.left(), y}, {mouth.right(), y}}, false));
    // All net lines are stroked as one merged region. Painted one by one, this translucent white
    // would show brighter spots wherever two lines cross.
    p.fillPath(t.map(stroked(net, 1.6)), QColor(255, 255, 255, 120));
    // The path runs up one post, along the bar and down the other, and is left open so that no
    // line closes the goal along the ground. It is painted after the net to cover its ends.
    p.fillPath(
        t.map(stroked(
            poly({mouth.bottomLeft(), mouth.topLeft(), mouth.topRight(), mouth.bottomRight()}, false), 6)),
        posts);
}

void paintGoalKind(QPainter& p, const QRectF& box, Whole w) {
    const QTransform t = unit(box);
    // Pixels per unit of the 100 box, for the ball radii and ellipses that the transform does not
    // touch.
    const qreal k = box.width() / 100;
    const auto at = [&](qreal x, qreal y) { return t.map(QPointF(x, y)); };
    switch (w) {
    case Whole::GoalAction: // the ball in the net
        goalFrame(p, t, QRectF(10, 18, 80, 50), Qt::white);
        ball(p, at(60, 52), 13 * k);
        break;
    case Whole::GoalOwn: // the ball in the net of the own side, in red
        goalFrame(p, t, QRectF(10, 18, 80, 50), QColor("#ff4d5e"));
        ball(p, at(40, 52), 13 * k);
        p.fillPath(
            t.map(stroked(poly({{78, 92}, {58, 76}}, false), 6).united(poly({{52, 70}, {66, 74}, {58, 84}}))),
            QColor("#ff4d5e"));
        break;
    case Whole::GoalPenalty: // the ball on the spot before the goal
        goalFrame(p, t, QRectF(14, 10, 72, 42), Qt::white);
        p.fillPath(t.map(stroked(poly({{4, 60}, {96, 60}}, false), 3)), QColor(255, 255, 255, 180));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        // The spot is a flat ellipse from y 89.5 to 94.5. The ball, centred at 78 with radius 11,
        // ends at 89 and so seems to rest on it.
        p.drawEllipse(at(50, 92), 5 * k, 2.5 * k);
        ball(p, at(50, 78), 11 * k);
        break;
    case Whole::GoalCorner: { // the corner arc, its flag and the ball
        QPainterPath arc;
        arc.moveTo(10, 58);
        // The rectangle is centred on (10, 90), where the flag pole meets the ground line. The arc
        // starts above that point at (10, 58) and sweeps clockwise to (42, 90), a quarter circle
        // of radius 32.
        arc.arcTo(QRectF(-22, 58, 64, 64), 90, -90);
        p.fillPath(t.map(stroked(arc, 4)), Qt::white);
        p.fillPath(t.map(stroked(poly({{0, 90}, {100, 90}}, false), 4)), Qt::white);
        p.fillPath(t.map(stroked(poly({{10, 90}, {10, 8}}, false), 5)), Qt::white);
        p.fillPath(t.map(poly({{12, 10}, {56, 22}, {12, 36}})), QColor("#f5b800"));
        ball(p, at(30, 78), 10 * k);
        break;
    }
    case Whole::GoalFreeKick: // a wall of three before the ball
    default:
        for (int i = 0; i < 3; ++i) {
            // The three figures stand at x 30, 50 and 70, each 16 wide, which leaves 4 units
            // between them. They end at y 71, above the ball's top at 76.
            const qreal x = 30 + i * 20;
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::white);
            p.drawEllipse(at(x, 22), 7 * k, 7 * k);
            p.fillPath(t.map(rounded(x - 8, 31, 16, 40, 6)), Qt::white);
        }
        ball(p, at(50, 86), 10 * k);
        break;
    }
}

// The trade's moods: sleeping (no wish yet), sad and content.
void paintMood(QPainter& p, const QRectF& box, Whole w) {
    const QTransform t = unit(box);
    // The gradient's centre lies up and to the left of the face's own, which makes the light seem
    // to come from there.
    QRadialGradient face(t.map(QPointF(40, 36)), box.width() * 0.55);
    face.setColorAt(0, QColor("#ffe36b"));
    face.setColorAt(1, QColor("#f2a81d"));
    p.setPen(QPen(QColor("#a86a00"), box.width() * 0.03));
    p.setBrush(face);
    p.drawPath(t.map(circle(50, 54, 40)));
    const QColor ink("#5a3a10");
    QPainterPath features;
    if (w == Whole::MoodEmpty) {
        features.addPath(poly({{28, 50}, {42, 50}}, false));
        features.addPath(poly({{58, 50}, {72, 50}}, false));
        features.addPath(circle(50, 72, 4));
        p.fillPath(t.map(stroked(features, 5)), ink);
        // Three z's rising to the right.
        QPainterPath zs;
        for (int i = 0; i < 3; ++i) {
            // Each z moves up and right and shrinks: the corners are (66, 30), (76, 19) and (86,
            // 8), with sizes of 8, 7 and 6.
            const qreal x = 66 + i * 10, y = 30 - i * 11, h = 8 - i;
            zs.addPath(poly({{x, y}, {x + h, y}, {x, y + h}, {x + h, y + h}}, false));
        }
        p.fillPath(t.map(stroked(zs, 3.4)), QColor("#2c6fd6"));
        // The sleeping face is complete here; going on would add the open eyes and the smile of
        // the other moods.
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPath(t.map(circle(36, 46, 5).united(circle(64, 46, 5))));
    QPainterPath mouth;
    if (w == Whole::MoodSad) {
        mouth.moveTo(32, 78);
        // The control point lies above both ends, which bends the mouth into a frown; the smile
        // below has it under them. The two short lines added next are brows, raised towards the
        // middle.
        mouth.quadTo(50, 60, 68, 78);
        mouth.addPath(poly({{26, 38}, {40, 32}}, false));
        mouth.addPath(poly({{74, 38}, {60, 32}}, false));
    } else {
        mouth.moveTo(30, 64);
        mouth.quadTo(50, 84, 70, 64);
    }
    p.fillPath(t.map(stroked(mouth, 5)), ink);
}

// The referee's cards, for a player's status.
void paintBooking(QPainter& p, const QRectF& box, Whole w) {
    const qreal s = box.width();
    // Draws one card around the origin after moving there, so it turns about its own centre. Each
    // card restores the painter, which keeps its angle from adding to that of the next.
    const auto card = [&](QPointF c, qreal angle, const QColor& colour) {
        p.save();
        p.translate(c);
        p.rotate(angle);
        p.setPen(QPen(colour.darker(160), s * 0.03));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(-s * 0.2, -s * 0.3, s * 0.4, s * 0.6), s * 0.05, s * 0.05);
        p.restore();
    };
    const QPointF c = box.center();
    const QColor yellow("#f5d20f"), red("#e02430");
    if (w == Whole::SecondYellow) {
        // The yellow card goes first and leans left; the red one then covers part of it, leaning
        // right, so both stay recognisable.
        card(c + QPointF(-s * 0.1, 0), -14, yellow);
        card(c + QPointF(s * 0.1, s * 0.02), 10, red);
    } else {
        card(c, 10, w == Whole::RedCard ? red : yellow);
    }
}

// The mark of a reward paid by watching an advert: a play button on a gold plate.
void paintAdvert(QPainter& p, const QRectF& r) {
    // This picture keeps the rectangle it is given instead of a square. All measures come from the
    // height, so a wider rectangle lengthens the plate without changing its margins or corners.
    const qreal h = r.height();
    const QRectF plate = r.adjusted(h * 0.05, h * 0.05, -h * 0.05, -h * 0.05);
    QLinearGradient gold(plate.topLeft(), plate.bottomLeft());
    gold.setColorAt(0, QColor("#ffd54a"));
    gold.setColorAt(1, QColor("#e79a00"));
    p.setPen(QPen(QColor("#8a5a00"), qMax<qreal>(1.0, h * 0.05)));
    p.setBrush(gold);
    p.drawRoundedRect(plate, h * 0.22, h * 0.22);
    const QPointF c = plate.center();
    const qreal a = plate.height() * 0.26;
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(c, a * 1.35, a * 1.35);
    p.setBrush(QColor("#3a2a00"));
    // The triangle reaches further right than left because its mass lies at the flat side. Its
    // corners average to -0.05a across, so it looks centred on the disc.
    p.drawPolygon(QPolygonF(
        {c + QPointF(-a * 0.5, -a * 0.75), c + QPointF(a * 0.85, 0), c + QPointF(-a * 0.5, a * 0.75)}));
}

// The chemistry button's cut gem.
void paintGem(QPainter& p, const QRectF& box) {
    const QTransform t = unit(box);
    const QPainterPath stone = poly({{12, 36}, {30, 14}, {70, 14}, {88, 36}, {50, 90}});
    // The shading spans y 14 to 90, exactly the stone's height, so both end colours are reached.
    QLinearGradient blue(t.map(QPointF(0, 14)), t.map(QPointF(0, 90)));
    blue.setColorAt(0, QColor("#9ff3ff"));
    blue.setColorAt(1, QColor("#1a8fd8"));
    p.setPen(QPen(QColor("#0c4f80"), box.width() * 0.03, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(blue);
    p.drawPath(t.map(stone));
    QPainterPath facets = poly({{12, 36}, {88, 36}}, false);
    facets.addPath(poly({{30, 14}, {40, 36}, {50, 90}, {60, 36}, {70, 14}}, false));
    facets.addPath(poly({{40, 36}, {50, 14}, {60, 36}}, false));
    // One merged path again, so the translucent facet lines keep an even tone where they meet at
    // the top and at the lower tip.
    p.fillPath(t.map(stroked(facets, 2.4)), QColor(255, 255, 255, 170));
}

// A substitute: a green arrow in, a red arrow out, on a dark disc.
void paintSubstitution(QPainter& p, const QRectF& box) {
    const QTransform t = unit(box);
    p.setPen(QPen(QColor(255, 255, 255, 210), box.width() * 0.05));
    p.setBrush(QColor("#1e2228"));
    p.drawPath(t.map(circle(50, 50, 45)));
    const QPainterPath up = poly({{36, 20}, {54, 42}, {42, 42}, {42, 76}, {30, 76}, {30, 42}, {18, 42}});
    p.fillPath(t.map(up), QColor("#35b74c"));
    // Flips the green arrow and moves it 28 units to the right: its tip at (36, 20) lands on (64,
    // 80). The pair is therefore symmetrical about the disc's centre, and a change to the green
    // arrow carries over.
    p.fillPath(t.map(QTransform(1, 0, 0, -1, 28, 100).map(up)), QColor("#e02430"));
}

void paintCheckbox(QPainter& p, const QRectF& box, bool on) {
    const qreal s = box.width();
    const QRectF frame = box.adjusted(s * 0.1, s * 0.1, -s * 0.1, -s * 0.1);
    p.setPen(QPen(on ? QColor("#056b2a") : QColor(255, 255, 255, 230), s * 0.07));
    p.setBrush(on ? QColor::fromRgba(kAccent) : QColor(0, 0, 0, 110));
    p.drawRoundedRect(frame, s * 0.16, s * 0.16);
    // The tick has no body, so passing filled = true thickens its stroke from 12 to 15.6 units of
    // the frame.
    if (on) drawGlyph(p, frame, Kind::Tick, true, QColor("#0b3d1c"), 12);
}

// The sound sliders' knob: white with a green ring.
void paintSliderThumb(QPainter& p, const QRectF& box) {
    const qreal s = box.width();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 70));
    // The shadow comes first, 3% lower than the knob. It reaches 47% of the side below the centre,
    // against 43% for the knob with its ring, so a thin dark edge shows underneath.
    p.drawEllipse(box.center() + QPointF(0, s * 0.03), s * 0.44, s * 0.44);
    p.setPen(QPen(QColor::fromRgba(kAccent), s * 0.1));
    p.setBrush(Qt::white);
    p.drawEllipse(box.center(), s * 0.38, s * 0.38);
}

// The skill tree's arrow pieces, white for the tree to tint; each fills the rectangle it is
// stretched to, so a line of any length joins the pieces at its ends.
void paintArrowPiece(QPainter& p, const QRectF& r, Whole w) {
    // Takes the rectangle unsquared, since these pieces are meant to stretch. The shaft covers the
    // range from 35% to 65% across in each piece; these shares must stay equal, or the pieces
    // would not line up where they meet.
    const qreal x = r.x(), y = r.y(), wd = r.width(), ht = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    switch (w) {
    case Whole::LineVertical:
        p.drawRect(QRectF(x + wd * 0.35, y, wd * 0.3, ht));
        break;
    case Whole::LineHorizontal:
        p.drawRect(QRectF(x, y + ht * 0.35, wd, ht * 0.3));
        break;
    case Whole::LineCorner: { // in from the top, out to the right
        QPainterPath bend = poly({{x + wd * 0.35, y},
                                  {x + wd * 0.65, y},
                                  {x + wd * 0.65, y + ht * 0.35},
                                  {x + wd, y + ht * 0.35},
                                  {x + wd, y + ht * 0.65},
                                  {x + wd * 0.35, y + ht * 0.65}});
        p.drawPath(bend);
        break;
    }
    default: // the head, pointing down
        // The shaft runs to 40% of the height while the head begins at 35%. The overlap avoids a
        // faint seam between two antialiased edges.
        p.drawRect(QRectF(x + wd * 0.35, y, wd * 0.3, ht * 0.4));
        p.drawPolygon(QPolygonF(
            {{x + wd * 0.1, y + ht * 0.35}, {x + wd * 0.9, y + ht * 0.35}, {x + wd * 0.5, y + ht}}));
        break;
    }
}

// The corner flag's cloth, white for the pitch to tint; the pole is a picture of its own drawn
// over the left edge.
void paintCornerFlag(QPainter& p, const QRectF& r) {
    const qreal x = r.x(), y = r.y(), w = r.width(), h = r.height();
    QPainterPath cloth;
    cloth.moveTo(x + w * 0.1, y + h * 0.03);
    cloth.cubicTo(x + w * 0.45, y - h * 0.01, x + w * 0.6, y + h * 0.09, x + w * 0.98, y + h * 0.05);
    cloth.lineTo(x + w * 0.98, y + h * 0.33);
    // The lower edge runs back from right to left and repeats the upper curve 28% further down,
    // point by point, so the cloth has an even height. A change to one curve needs the same change
    // in the other. The area below stays empty.
    cloth.cubicTo(x + w * 0.6, y + h * 0.37, x + w * 0.45, y + h * 0.27, x + w * 0.1, y + h * 0.31);
    cloth.closeSubpath();
    p.fillPath(cloth, Qt::white);
}

// The chooser of a card not picked yet: a dashed card with a plus.
void paintCardOutlinePlus(QPainter& p, const QRectF& r) {
    const qreal s = qMin(r.width(), r.height());
    // The margin is taken from the shorter side and used on both axes, so it is equally wide all
    // round on a card that is taller than wide.
    const QRectF card = r.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05);
    p.setPen(QPen(QColor(255, 255, 255, 210), qMax<qreal>(1.0, s * 0.035), Qt::DashLine, Qt::RoundCap));
    p.setBrush(QColor(255, 255, 255, 30));
    p.drawRoundedRect(card, s * 0.08, s * 0.08);
    const QPointF c = card.center();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(c, s * 0.22, s * 0.22);
    // Only the plus needs a square box; it gets one of 40% of the shorter side, just inside the
    // round plate's diameter of 44%.
    drawGlyph(p, QRectF(c.x() - s * 0.2, c.y() - s * 0.2, s * 0.4, s * 0.4), Kind::Plus, true, Qt::white, 12);
}

// A squad rating's star: gold when earned, dark when not, and the half star gold on its left half
// only, so a row of five reads as 3.5 at a glance.
void paintRatingStar(QPainter& p, const QRectF& box, Whole w) {
    const qreal s = box.width();
    QPolygonF star;
    // Shifted down by 4% because a five-pointed star reaches further up than down from its centre.
    // With the shift it spans about 8% to 91% of the box, nearly even margins.
    const QPointF c = box.center() + QPointF(0, s * 0.04);
    for (int i = 0; i < 10; ++i) {
        const qreal a = -kPi / 2 + i * kPi / 5;
        const qreal rad = s * (i % 2 ? 0.2 : 0.46);
        star << c + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    QLinearGradient gold(box.topLeft(), box.bottomLeft());
    gold.setColorAt(0, QColor(0xff, 0xe0, 0x6a));
    gold.setColorAt(1, QColor::fromRgba(kGold).darker(115));
    const QColor off(0x3f, 0x42, 0x41);
    const qreal rim = qMax<qreal>(1, s * 0.04);
    p.setPen(Qt::NoPen);
    // The half star starts out dark like the empty one and gets its gold in the next step.
    p.setBrush(w == Whole::StarOn ? QBrush(gold) : QBrush(off));
    p.drawPolygon(star);
    if (w == Whole::StarHalf) {
        p.save();
        // The clip ends at the box's middle, the x of the star's top point, so the same polygon is
        // gilded on its left half. restore() lifts the clip before the outline is drawn.
        p.setClipRect(QRectF(box.left(), box.top(), s / 2, s));
        p.setBrush(gold);
        p.drawPolygon(star);
        p.restore();
    }
    // The outline comes last and goes round the whole star in one colour, so a half star keeps its
    // full shape. It gets the same brown rim as an earned one.
    p.setPen(QPen(w == Whole::StarOff ? QColor(0x87, 0x8f, 0x9b) : QColor(0x7a, 0x55, 0x00), rim,
                  Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(star);
}

// A skill tree node's hexagon, pointed at top and bottom where the arrows meet it: lit green once
// bought (the node's icon is drawn black over it), dark grey before (the icon white), and an
// archetype node wears a gold rim with notches at its corners in both states.
void paintSkillHex(QPainter& p, const QRectF& box, Whole w) {
    const bool on = w == Whole::HexOn || w == Whole::HexOnArchetype;
    const bool archetype = w == Whole::HexOnArchetype || w == Whole::HexOffArchetype;
    const qreal s = box.width();
    const QPointF c = box.center();
    // Gives the corners for a radius, beginning at the top and going on in steps of 60 degrees.
    // Rim, fill and notches all use it, so their corners lie on the same rays.
    auto hexagon = [&](qreal radius) {
        QPolygonF hex;
        for (int i = 0; i < 6; ++i) {
            const qreal a = -kPi / 2 + i * kPi / 3;
            hex << c + QPointF(std::cos(a) * radius, std::sin(a) * radius);
        }
        return hex;
    };
    const qreal outer = s * 0.48;
    // An archetype node gets a smaller inner hexagon, which leaves a band of 8% of the side for
    // the gold one painted underneath. A plain node has no such band and uses more of the space.
    const qreal inner = archetype ? s * 0.4 : s * 0.44;
    if (archetype) {
        QLinearGradient gold(box.topLeft(), box.bottomRight());
        gold.setColorAt(0, QColor(0xff, 0xe8, 0x8a));
        gold.setColorAt(0.5, QColor::fromRgba(kGold));
        gold.setColorAt(1, QColor(0x8a, 0x60, 0x00));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPolygon(hexagon(outer));
    }
    QRadialGradient fill(c - QPointF(s * 0.12, s * 0.16), s * 0.6);
    if (on) {
        fill.setColorAt(0, QColor::fromRgba(kAccent).lighter(150));
        fill.setColorAt(1, QColor::fromRgba(kAccent).darker(140));
    } else {
        fill.setColorAt(0, QColor::fromRgba(kDark).lighter(140));
        fill.setColorAt(1, QColor::fromRgba(kDark).darker(150));
    }
    p.setPen(QPen(on ? QColor(0xd8, 0xff, 0xe4) : QColor::fromRgba(kGrey), qMax<qreal>(1, s * 0.035)));
    p.setBrush(fill);
    p.drawPolygon(hexagon(inner));
    if (archetype) {
        // The notches: a small gold diamond on each corner of the rim.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xff, 0xf4, 0xc0));
        for (const QPointF& corner : hexagon(outer)) {
            // d points outwards from the centre and n is d turned by a quarter, so the notch turns
            // with its corner. With a side of 100 the corner lies at 48 and d is 3.84 long: the
            // side points sit level with the corner, and the inner tip lies at about 39.6, just
            // within the inner hexagon's 40.
            const QPointF d = (corner - c) * 0.08;
            const QPointF n(-d.y(), d.x());
            p.drawPolygon(QPolygonF({corner - d, corner + n * 0.6, corner - d * 2.2, corner - n * 0.6}));
        }
    }
}

// Sorts each picture to its painter. Most get the centred square; the advert, the arrow pieces,
// the corner flag and the card chooser get the full rectangle because their shape may be oblong.
// There is no default branch, so a value added to the enum paints nothing until it has a case
// here.
void paintWhole(QPainter& p, const QRectF& r, Whole w) {
    const QRectF box = square(r);
    switch (w) {
    case Whole::Coin:
    case Whole::CoinStack:
    case Whole::CoinCard:
        paintCoins(p, box, w);
        break;
    case Whole::GoalAction:
    case Whole::GoalPenalty:
    case Whole::GoalCorner:
    case Whole::GoalFreeKick:
    case Whole::GoalOwn:
        paintGoalKind(p, box, w);
        break;
    case Whole::MoodEmpty:
    case Whole::MoodSad:
    case Whole::MoodOk:
        paintMood(p, box, w);
        break;
    case Whole::RedCard:
    case Whole::YellowCard:
    case Whole::SecondYellow:
        paintBooking(p, box, w);
        break;
    case Whole::Advert:
        paintAdvert(p, r);
        break;
    case Whole::Gem:
        paintGem(p, box);
        break;
    case Whole::Substitution:
        paintSubstitution(p, box);
        break;
    case Whole::CheckboxOn:
    case Whole::CheckboxOff:
        paintCheckbox(p, box, w == Whole::CheckboxOn);
        break;
    case Whole::SliderThumb:
        paintSliderThumb(p, box);
        break;
    case Whole::LineVertical:
    case Whole::LineHorizontal:
    case Whole::LineCorner:
    case Whole::LineEnd:
        paintArrowPiece(p, r, w);
        break;
    case Whole::CornerFlag:
        paintCornerFlag(p, r);
        break;
    case Whole::CardOutlinePlus:
        paintCardOutlinePlus(p, r);
        break;
    case Whole::StarOn:
    case Whole::StarHalf:
    case Whole::StarOff:
        paintRatingStar(p, box, w);
        break;
    case Whole::HexOn:
    case Whole::HexOff:
    case Whole::HexOnArchetype:
    case Whole::HexOffArchetype:
        paintSkillHex(p, box, w);
        break;
    }
}

} // namespace

const QStringList& uiIconNames() {
    static const QStringList names = [] {
        QStringList n = specs().keys();
        // QHash keeps no useful order, so the keys are sorted to give callers a stable list. This
        // happens once, on the first call.
        n.sort();
        return n;
    }();
    return names;
}

bool isUiIcon(const QString& name) {
    return specs().contains(name);
}

QSize uiIconSize(const QString& name) {
    // value() returns a default Spec for a name that is not in the table. Its look is Line, so an
    // unknown name gets 96 by 96 and no error; use isUiIcon to tell the difference.
    const Spec s = specs().value(name);
    if (s.look != Look::Whole) return {96, 96};
    // The oblong sizes belong to pictures that paintWhole draws in the full rectangle. A picture
    // that is drawn in the centred square would only gain empty margins from such a size.
    switch (s.whole) {
    case Whole::Advert:
        return {120, 72};
    case Whole::CardOutlinePlus:
        return {100, 109};
    case Whole::CornerFlag:
        return {46, 89}; // the flag and its pole share one frame
    case Whole::LineVertical:
    case Whole::LineHorizontal:
    case Whole::LineCorner:
    case Whole::LineEnd:
        return {50, 50};
    default:
        return {96, 96};
    }
}

// True for icons drawn purely in white, which take on a colour without losing any detail. Badges
// are excluded whatever their ink, as tinting would flatten the ground and the pictogram into one
// colour. Unknown names give false.
bool isTintableUiIcon(const QString& name) {
    const auto it = specs().constFind(name);
    if (it == specs().constEnd()) return false;
    if (it->look == Look::Line) return it->ink == kWhite;
    // Only the pieces painted in plain white are listed; the other whole pictures carry colours of
    // their own or shades of transparency. A new white picture has to be added here by hand.
    return it->look == Look::Whole &&
           (it->whole == Whole::LineVertical || it->whole == Whole::LineHorizontal ||
            it->whole == Whole::LineCorner || it->whole == Whole::LineEnd || it->whole == Whole::CornerFlag);
}

void paintUiIcon(QPainter& p, const QRectF& r, const QString& name) {
    const auto it = specs().constFind(name);
    // An unknown name leaves the painter untouched. The return comes before save(), so saves and
    // restores stay balanced.
    if (it == specs().constEnd()) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (it->look) {
    case Look::Line:
        // A bare icon fills the whole square, so weight 8 is enough, where the smaller pictogram
        // on a badge needs 12.
        drawGlyph(p, square(r), it->kind, it->filled, QColor::fromRgba(it->ink), 8);
        break;
    case Look::Disc:
    case Look::Octagon:
        drawBadge(p, square(r), *it);
        break;
    case Look::Whole:
        paintWhole(p, r, it->whole);
        break;
    }
    p.restore();
}

} // namespace zorv::art
