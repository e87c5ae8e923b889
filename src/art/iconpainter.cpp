/*
 * Draws the round tile icons of the menus, along with a few plain ones, from shapes instead of
 * image files. A name is looked up in a table that maps it to a motif; several names may share one
 * and then look the same. The motif's position in its enum gives the colour of the disc, and a
 * single switch draws the white figure on top in coordinates from 0 to 1. Names listed as plain
 * take another path, with no disc or motif. The list of names and the membership test are built
 * from the same two sources as the painting.
 */
#include "art/iconpainter.h"

#include "art/badgepainter.h"

#include <QFont>
#include <QHash>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace zorv::art {

namespace {

// The order matters: paintTileIcon turns a motif's number into its hue, so inserting or moving an
// entry recolours the icons after it. New motifs at the end leave the existing colours alone. A
// new entry also needs a case in drawMotif, or its disc stays empty.
enum Motif {
    Board,
    Play,
    Swap,
    Market,
    Clan,
    Trophy,
    Flags,
    Cone,
    Evolve,
    Clipboard,
    Ticket,
    Camera,
    Cards,
    Question,
    Cake,
    Grid,
    Duel,
    Memory,
    Pad,
    Bars,
    Save,
    Log,
    Plus,
    Close,
    Stadium,
    Crown,
    Finish,
    Male,
    Female,
    Load,
    Undo,
    Shirt,
    Check,
    MaleFemale,
    Medal,
    SoundOn,
    SoundOff
};

// Built on the first call and kept from then on. Names that share a motif come out identical, disc
// colour included, as "d1" to "d10" do.
const QHash<QString, Motif>& motifs() {
    static const QHash<QString, Motif> m = {{"draft2", Board},
                                            {"concept_squad_menu", Board},
                                            {"draft_master", Board},
                                            {"d1", Trophy},
                                            {"d2", Trophy},
                                            {"d3", Trophy},
                                            {"d4", Trophy},
                                            {"d5", Trophy},
                                            {"d6", Trophy},
                                            {"d7", Trophy},
                                            {"d8", Trophy},
                                            {"d9", Trophy},
                                            {"d10", Trophy},
                                            {"play", Play},
                                            {"watch_ads", Play},
                                            {"exchanges2", Swap},
                                            {"random_trade", Swap},
                                            {"invite_friends", Clan},
                                            {"invite_friends2", Clan},
                                            {"see_invitations", Log},
                                            {"see_invitations2", Log},
                                            {"wishlist", Clipboard},
                                            {"market2", Market},
                                            {"multisell", Market},
                                            // The transfer market's menu tiles and its help.
                                            {"my_transfers", Market},
                                            {"wishlist2", Clipboard},
                                            {"cards_transfers", Cards},
                                            {"badges_transfers", Flags},
                                            {"help_icon", Question},
                                            {"clans_menu", Clan},
                                            {"fut_champions_menu", Trophy},
                                            {"tournaments_menu", Trophy},
                                            {"coll_flags", Flags},
                                            {"training_camp_icon", Cone},
                                            {"evolutions", Evolve},
                                            {"evolutions_planner", Clipboard},
                                            {"codes", Ticket},
                                            {"insta_icon", Camera},
                                            {"packandplay", Cards},
                                            {"draft_challenge_icon", Cards},
                                            {"guess_the_player", Question},
                                            {"menu_club_quiz", Question},
                                            {"icon_which_team_is_it", Question},
                                            // The team guesser's unsolved national team and club.
                                            {"flag_guesser", Flags},
                                            {"badge_guesser", Question},
                                            {"birthdays", Cake},
                                            {"menu_2048", Grid},
                                            {"duel_icon", Duel},
                                            {"green_link_memory", Memory},
                                            {"menu_minigames", Pad},
                                            {"icon_stats", Bars},
                                            // The squad screens' quick menu: save, load, restart.
                                            {"icon_save", Save},
                                            {"icon_load", Load},
                                            {"icon_undo", Undo},
                                            {"icon_log", Log},
                                            {"plus", Plus},
                                            {"close", Close},
                                            {"stadion", Stadium},
                                            // The mini-games' best score and finish-early buttons.
                                            {"icon_crown", Crown},
                                            // The clan side menu's rows.
                                            {"arrow_up_white", Evolve},
                                            {"icon_pencil_clan", Clipboard},
                                            {"icon_leave_clan", Undo},
                                            // The clan upgrades' pictures.
                                            {"clan_trainer", Cone},
                                            {"clan_fans", Flags},
                                            {"icon_white_finish", Finish},
                                            // The pro-player career's side menu.
                                            {"pro_player_icon_checkbox", Check},
                                            {"pro_player_icon_customize", Shirt},
                                            {"pro_player_icon_shop", Market},
                                            // The pro-player creator's gender row.
                                            {"icon_male", Male},
                                            {"icon_female", Female},
                                            // The card lists' gender option for both.
                                            {"icon_male_female", MaleFemale},
                                            // The menus' achievements and sound settings tiles.
                                            {"icon_achievement", Medal},
                                            {"icon_sound_on", SoundOn},
                                            {"icon_sound_off", SoundOff}};
    return m;
}

// Draws one figure into r, which has to be square: x and y are both scaled by its width. The ink
// colour makes the figure, and hole is for marks on top of ink or for the second of two like
// shapes. The pen and brush are not put back afterwards, so a caller has to set its own before
// drawing on.
void drawMotif(QPainter& p, const QRectF& r, Motif m, const QColor& ink, const QColor& hole) {
    const qreal s = r.width();
    // Maps fractions of the square to painter coordinates: (0, 0) is the top left corner and (1,
    // 1) the bottom right.
    const auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    const auto box = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(at(x, y), QSizeF(w * s, h * s));
    };
    // Stroke width follows the size but stays at 1.5 or more, so the lines remain visible on small
    // icons.
    const QPen line(ink, qMax<qreal>(1.5, s * 0.07), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    // The cases start out with outlines only, and one that wants a solid shape sets the brush
    // itself. What is drawn before that call stays hollow, so the order of calls inside a case
    // matters.
    p.setBrush(Qt::NoBrush);
    switch (m) {
    case Board: // a pitch with a formation
        p.drawRoundedRect(box(0.18, 0.12, 0.64, 0.76), s * 0.06, s * 0.06);
        p.drawLine(at(0.18, 0.5), at(0.82, 0.5));
        // Without the pen the players' dots keep their radius of 0.045; the outline stroke would
        // make them much fatter.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (const QPointF& pt : {at(0.5, 0.8), at(0.3, 0.64), at(0.5, 0.62), at(0.7, 0.64), at(0.36, 0.38),
                                  at(0.64, 0.38), at(0.5, 0.24)})
            p.drawEllipse(pt, s * 0.045, s * 0.045);
        break;
    case Play:
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({at(0.36, 0.24), at(0.78, 0.5), at(0.36, 0.76)}));
        break;
    case Swap:
        // The upper arrow points right and the lower one left, their heads drawn as open angles.
        p.drawLine(at(0.22, 0.36), at(0.76, 0.36));
        p.drawPolyline(QPolygonF({at(0.62, 0.22), at(0.78, 0.36), at(0.62, 0.5)}));
        p.drawLine(at(0.24, 0.64), at(0.78, 0.64));
        p.drawPolyline(QPolygonF({at(0.38, 0.5), at(0.22, 0.64), at(0.38, 0.78)}));
        break;
    case Shirt: // a shirt, for dressing the pro player
        p.drawPolygon(QPolygonF({at(0.38, 0.2), at(0.2, 0.28), at(0.12, 0.46), at(0.26, 0.52), at(0.3, 0.46),
                                 at(0.3, 0.82), at(0.7, 0.82), at(0.7, 0.46), at(0.74, 0.52), at(0.88, 0.46),
                                 at(0.8, 0.28), at(0.62, 0.2), at(0.5, 0.3)}));
        break;
    case Check: // a ticked box, for the day's tasks
        p.drawRoundedRect(box(0.2, 0.2, 0.6, 0.6), s * 0.08, s * 0.08);
        p.drawPolyline(QPolygonF({at(0.34, 0.5), at(0.46, 0.62), at(0.68, 0.36)}));
        break;
    case Market: // a price tag and a coin
        p.drawPolygon(QPolygonF({at(0.2, 0.3), at(0.5, 0.3), at(0.7, 0.5), at(0.5, 0.7), at(0.2, 0.7)}));
        p.drawEllipse(at(0.3, 0.5), s * 0.04, s * 0.04);
        // Set after the tag and its eyelet, which remain outlines, so that just the coin is solid.
        p.setBrush(ink);
        p.drawEllipse(at(0.7, 0.7), s * 0.12, s * 0.12);
        break;
    case Clan: // three shields side by side
        for (int i = 0; i < 3; ++i) {
            // The boxes are 0.26 wide and 0.26 apart, so they touch. The middle one starts higher,
            // at 0.18 against 0.3, and is filled with ink while its neighbours take the darker
            // colour.
            const QPainterPath shield = badgeOutline(box(0.12 + i * 0.26, i == 1 ? 0.18 : 0.3, 0.26, 0.5), 0);
            p.fillPath(shield, i == 1 ? ink : hole);
            p.drawPath(shield);
        }
        break;
    case Crown: { // five points on a band
        QPolygonF crown({at(0.2, 0.7), at(0.2, 0.32), at(0.35, 0.5), at(0.5, 0.24), at(0.65, 0.5),
                         at(0.8, 0.32), at(0.8, 0.7)});
        p.setBrush(ink);
        p.drawPolygon(crown);
        p.drawRect(box(0.2, 0.74, 0.6, 0.06));
        break;
    }
    case Male: // a ring with an arrow out to the upper right
        p.drawEllipse(at(0.42, 0.58), s * 0.2, s * 0.2);
        // The line begins about 0.2 from the ring's centre, on the ring itself, so nothing crosses
        // its inside.
        p.drawLine(at(0.56, 0.44), at(0.8, 0.2));
        p.drawPolyline(QPolygonF({at(0.58, 0.2), at(0.8, 0.2), at(0.8, 0.42)}));
        break;
    case Female: // a ring over a cross
        p.drawEllipse(at(0.5, 0.36), s * 0.2, s * 0.2);
        p.drawLine(at(0.5, 0.56), at(0.5, 0.88));
        p.drawLine(at(0.36, 0.74), at(0.64, 0.74));
        break;
    case MaleFemale: // the two signs' rings linked, the arrow out of one, the cross under the other
        // The centres are 0.22 apart with radii of 0.16, so the rings overlap by 0.1 and look
        // linked.
        p.drawEllipse(at(0.38, 0.46), s * 0.16, s * 0.16);
        p.drawEllipse(at(0.6, 0.46), s * 0.16, s * 0.16);
        p.drawLine(at(0.71, 0.35), at(0.86, 0.2));
        p.drawPolyline(QPolygonF({at(0.72, 0.2), at(0.86, 0.2), at(0.86, 0.34)}));
        p.drawLine(at(0.38, 0.62), at(0.38, 0.86));
        p.drawLine(at(0.28, 0.76), at(0.48, 0.76));
        break;
    case Medal: // a medal hanging from its ribbon
        p.drawPolyline(QPolygonF({at(0.34, 0.14), at(0.46, 0.44)}));
        p.drawPolyline(QPolygonF({at(0.66, 0.14), at(0.54, 0.44)}));
        p.setBrush(ink);
        p.drawEllipse(at(0.5, 0.62), s * 0.2, s * 0.2);
        // The stroke on the medal has to change colour, since ink on ink would not show.
        p.setPen(QPen(hole, s * 0.05, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.5, 0.54), at(0.5, 0.7));
        break;
    case SoundOn: // a speaker with its waves, or struck through when muted
    case SoundOff:
        p.setBrush(ink);
        p.drawPolygon(QPolygonF(
            {at(0.16, 0.4), at(0.3, 0.4), at(0.48, 0.22), at(0.48, 0.78), at(0.3, 0.6), at(0.16, 0.6)}));
        p.setBrush(Qt::NoBrush);
        if (m == SoundOn) {
            // Arc angles are in sixteenths of a degree, so this runs from 50 degrees below three
            // o'clock to 50 above. The larger box of the second arc places its wave further out.
            p.drawArc(box(0.42, 0.34, 0.2, 0.32), -50 * 16, 100 * 16);
            p.drawArc(box(0.42, 0.2, 0.4, 0.6), -50 * 16, 100 * 16);
        } else {
            p.drawLine(at(0.6, 0.38), at(0.84, 0.62));
            p.drawLine(at(0.84, 0.38), at(0.6, 0.62));
        }
        break;
    case Finish: { // a chequered flag on its pole
        p.drawLine(at(0.26, 0.16), at(0.26, 0.86));
        // The squares are filled without a stroke so that they meet edge to edge; the line pen
        // returns below for the outline.
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                if ((row + col) % 2 == 0) p.drawRect(box(0.3 + col * 0.12, 0.18 + row * 0.12, 0.12, 0.12));
        p.setBrush(Qt::NoBrush);
        p.setPen(line);
        // Four columns and three rows of 0.12 make exactly this 0.48 by 0.36 frame.
        p.drawRect(box(0.3, 0.18, 0.48, 0.36));
        break;
    }
    case Trophy: {
        QPainterPath cup;
        cup.moveTo(at(0.28, 0.18));
        cup.lineTo(at(0.72, 0.18));
        // Two curves meeting at the stem form the bowl, each bending through the lower corner on
        // its side.
        cup.quadTo(at(0.72, 0.58), at(0.5, 0.6));
        cup.quadTo(at(0.28, 0.58), at(0.28, 0.18));
        p.setBrush(ink);
        p.drawPath(cup);
        p.drawLine(at(0.5, 0.6), at(0.5, 0.74));
        p.drawRect(box(0.34, 0.74, 0.32, 0.08));
        p.setBrush(Qt::NoBrush);
        // The handles are half circles facing outwards: this one sweeps from the top through the
        // left, the other from the bottom through the right.
        p.drawArc(box(0.14, 0.22, 0.18, 0.2), 90 * 16, 180 * 16);
        p.drawArc(box(0.68, 0.22, 0.18, 0.2), -90 * 16, 180 * 16);
        break;
    }
    case Flags:
        for (int i = 0; i < 2; ++i) {
            const qreal x = 0.24 + i * 0.3;
            p.drawLine(at(x, 0.2), at(x, 0.82));
            // The first flag is ink and the second the darker colour, which keeps the two apart.
            p.setBrush(i ? hole : ink);
            p.drawRect(box(x, 0.2, 0.24, 0.18));
        }
        break;
    case Cone: // a training cone on its base
        p.setBrush(ink);
        p.drawPolygon(QPolygonF({at(0.5, 0.16), at(0.68, 0.72), at(0.32, 0.72)}));
        p.drawRoundedRect(box(0.2, 0.72, 0.6, 0.1), s * 0.03, s * 0.03);
        // The stripe is cut across the solid cone in the darker colour.
        p.setPen(QPen(hole, s * 0.05));
        p.drawLine(at(0.4, 0.44), at(0.6, 0.44));
        break;
    case Evolve: // a rising arrow with a spark
        p.drawPolyline(QPolygonF({at(0.2, 0.74), at(0.42, 0.52), at(0.56, 0.62), at(0.8, 0.3)}));
        p.drawPolyline(QPolygonF({at(0.62, 0.28), at(0.8, 0.3), at(0.8, 0.48)}));
        break;
    case Clipboard:
        p.drawRoundedRect(box(0.24, 0.18, 0.52, 0.66), s * 0.05, s * 0.05);
        // The board is already drawn as an outline, so the brush fills just the clip at its top.
        p.setBrush(ink);
        p.drawRect(box(0.38, 0.13, 0.24, 0.09));
        for (int i = 0; i < 3; ++i)
            p.drawLine(at(0.34, 0.4 + i * 0.13), at(0.66, 0.4 + i * 0.13));
        break;
    case Ticket: {
        QPainterPath t;
        t.addRoundedRect(box(0.14, 0.3, 0.72, 0.4), s * 0.05, s * 0.05);
        QPainterPath notch;
        notch.addEllipse(at(0.14, 0.5), s * 0.07, s * 0.07);
        notch.addEllipse(at(0.86, 0.5), s * 0.07, s * 0.07);
        // Subtracting the two circles from the rounded box bites a half-round notch out of either
        // end. They are truly open, so the disc's gradient shows through.
        p.fillPath(t.subtracted(notch), ink);
        // The dashed line marks where the stub would tear off, in the darker colour because the
        // ticket is solid ink.
        p.setPen(QPen(hole, s * 0.04, Qt::DashLine));
        p.drawLine(at(0.6, 0.34), at(0.6, 0.66));
        break;
    }
    case Camera:
        p.drawRoundedRect(box(0.2, 0.2, 0.6, 0.6), s * 0.16, s * 0.16);
        p.drawEllipse(at(0.5, 0.5), s * 0.14, s * 0.14);
        p.setBrush(ink);
        p.drawEllipse(at(0.68, 0.32), s * 0.03, s * 0.03);
        break;
    case Cards:
        for (int i = -1; i <= 1; ++i) {
            // Saved and restored for every card, so the turns of -16, 0 and 16 degrees do not add
            // up.
            p.save();
            // Moves the origin to the point the cards turn about. It lies just below their lower
            // edges, which spreads them like a hand of cards.
            p.translate(at(0.5, 0.62));
            p.rotate(i * 16);
            p.setBrush(i == 0 ? ink : hole);
            p.drawRoundedRect(QRectF(-0.14 * s, -0.44 * s, 0.28 * s, 0.4 * s), s * 0.04, s * 0.04);
            p.restore();
        }
        break;
    case Question:
        // Starts 30 degrees below three o'clock and runs over the top to nine o'clock; the two
        // lines that follow carry the hook down towards the dot.
        p.drawArc(box(0.34, 0.18, 0.32, 0.3), -30 * 16, 210 * 16);
        p.drawLine(at(0.64, 0.4), at(0.5, 0.54));
        p.drawLine(at(0.5, 0.54), at(0.5, 0.62));
        p.setBrush(ink);
        p.drawEllipse(at(0.5, 0.76), s * 0.05, s * 0.05);
        break;
    case Cake:
        p.setBrush(ink);
        p.drawRoundedRect(box(0.22, 0.48, 0.56, 0.32), s * 0.04, s * 0.04);
        p.drawLine(at(0.5, 0.3), at(0.5, 0.44));
        // The flame above the candle, taller than it is wide.
        p.drawEllipse(at(0.5, 0.24), s * 0.04, s * 0.06);
        break;
    case Grid:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j) {
                // Cells of the same colour lie diagonally opposite each other, like a small
                // chequerboard.
                p.setBrush((i + j) % 2 ? hole : ink);
                p.drawRoundedRect(box(0.2 + i * 0.32, 0.2 + j * 0.32, 0.26, 0.26), s * 0.04, s * 0.04);
            }
        break;
    case Duel:
        p.setBrush(ink);
        // A lightning bolt as one closed zigzag.
        p.drawPolygon(QPolygonF(
            {at(0.56, 0.14), at(0.3, 0.54), at(0.48, 0.54), at(0.42, 0.86), at(0.7, 0.44), at(0.52, 0.44)}));
        break;
    case Memory:
        for (int i = 0; i < 2; ++i) {
            // Two cards next to each other, the left in ink and the right in the darker colour.
            p.setBrush(i ? hole : ink);
            p.drawRoundedRect(box(0.18 + i * 0.34, 0.26, 0.28, 0.48), s * 0.04, s * 0.04);
        }
        break;
    case Pad:
        p.setBrush(ink);
        p.drawRoundedRect(box(0.12, 0.32, 0.76, 0.38), s * 0.18, s * 0.18);
        p.setPen(QPen(hole, s * 0.06, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(at(0.26, 0.51), at(0.4, 0.51));
        p.drawLine(at(0.33, 0.44), at(0.33, 0.58));
        // A point takes the pen's width and round cap, so these two come out as round buttons next
        // to the direction cross.
        p.drawPoint(at(0.64, 0.47));
        p.drawPoint(at(0.72, 0.55));
        break;
    case Bars:
        p.setBrush(ink);
        // The extra 0.08 in the height gives all three bars the same foot at 0.78, while their
        // tops rise from 0.54 through 0.38 to 0.22.
        for (int i = 0; i < 3; ++i)
            p.drawRect(box(0.22 + i * 0.2, 0.7 - 0.16 * (i + 1), 0.14, 0.16 * (i + 1) + 0.08));
        break;
    case Save:
        p.drawRoundedRect(box(0.22, 0.22, 0.56, 0.56), s * 0.05, s * 0.05);
        p.setBrush(ink);
        // The two solid blocks are the shutter and the label that make the square read as a floppy
        // disk.
        p.drawRect(box(0.34, 0.22, 0.32, 0.16));
        p.drawRect(box(0.32, 0.54, 0.36, 0.24));
        break;
    case Load: // an arrow down into an open tray
        p.drawLine(at(0.5, 0.18), at(0.5, 0.58));
        p.drawPolyline(QPolygonF({at(0.34, 0.44), at(0.5, 0.6), at(0.66, 0.44)}));
        p.drawPolyline(QPolygonF({at(0.2, 0.6), at(0.2, 0.8), at(0.8, 0.8), at(0.8, 0.6)}));
        break;
    case Undo: // an arrow turning back to the left
        // A negative span runs clockwise: from the top, 250 degrees round to the left side. The
        // arrowhead below has its tip at the arc's starting point.
        p.drawArc(box(0.26, 0.3, 0.5, 0.46), 90 * 16, -250 * 16);
        p.drawPolyline(QPolygonF({at(0.62, 0.18), at(0.5, 0.3), at(0.62, 0.42)}));
        break;
    case Log:
        // Rows end at 0.74 and 0.62 in turn, which looks like lines of text.
        for (int i = 0; i < 4; ++i)
            p.drawLine(at(0.26, 0.28 + i * 0.15), at(i % 2 ? 0.62 : 0.74, 0.28 + i * 0.15));
        break;
    case Plus:
        p.drawLine(at(0.5, 0.24), at(0.5, 0.76));
        p.drawLine(at(0.24, 0.5), at(0.76, 0.5));
        break;
    case Close:
        p.drawLine(at(0.3, 0.3), at(0.7, 0.7));
        p.drawLine(at(0.7, 0.3), at(0.3, 0.7));
        break;
    case Stadium:
        // The outer rim and the pitch as two ellipses, with a short post on either side.
        p.drawEllipse(box(0.14, 0.3, 0.72, 0.4));
        p.drawEllipse(box(0.3, 0.4, 0.4, 0.2));
        p.drawLine(at(0.2, 0.24), at(0.2, 0.36));
        p.drawLine(at(0.8, 0.24), at(0.8, 0.36));
        break;
    }
}

// Pictures of the pro-player career drawn without a tile's disc and motif.
const QStringList& plainIcons() {
    // A name here should not also be in motifs(): tileIconNames() joins both lists without
    // removing repeats, and paintTileIcon would choose the plain drawing. It also needs a branch
    // in paintPlainIcon, or it gets the hexagon.
    static const QStringList names = {"skill_points_hex", "po_points", "xp_pro_icon"};
    return names;
}

// A coin with a letter on it: the pro points' blue P, the experience's gold XP.
void paintLetterCoin(QPainter& p, const QRectF& sq, const QColor& light, const QColor& dark,
                     const QString& text) {
    const qreal s = sq.width();
    // Runs from light at the top to dark at the bottom, which makes the coin look lit from above.
    QLinearGradient g(sq.topLeft(), sq.bottomLeft());
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    // The rim is a darker shade of the coin's own lower colour, at least one unit wide.
    p.setPen(QPen(dark.darker(180), qMax<qreal>(1.0, s / 20)));
    p.setBrush(g);
    p.drawEllipse(sq.adjusted(s * 0.04, s * 0.04, -s * 0.04, -s * 0.04));
    QFont font(QStringLiteral("DINPro-CondensedBold"));
    font.setBold(true);
    // Two letters need a smaller size to fit the coin: at 100 across, "P" is 62 pixels high and
    // "XP" 46. The lower bound is there because a font's pixel size must be above zero, and a tiny
    // icon would round down to it.
    font.setPixelSize(qMax(1, int(s * (text.size() > 1 ? 0.46 : 0.62))));
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(sq, Qt::AlignCenter, text);
}

// Paints into the largest square centred in r, so a 100 by 60 rectangle gives a 60 square starting
// 20 from its left edge. Any name other than the two coins ends in the hexagon branch.
void paintPlainIcon(QPainter& p, const QRectF& r, const QString& name) {
    const qreal s = qMin(r.width(), r.height());
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    if (name == QLatin1String("po_points")) {
        paintLetterCoin(p, sq, QColor("#7fd3ff"), QColor("#1665c1"), QStringLiteral("P"));
    } else if (name == QLatin1String("xp_pro_icon")) {
        paintLetterCoin(p, sq, QColor("#ffe27a"), QColor("#c98a00"), QStringLiteral("XP"));
    } else {
        // The badge the unspent skill points are written on: a blue hexagon.
        const qreal radius = s * 0.47;
        QPolygonF hex;
        for (int k = 0; k < 6; ++k) {
            // Corners at 30, 90, 150 degrees and so on put one straight up and one straight down,
            // with upright sides left and right.
            const qreal a = M_PI / 6 + k * M_PI / 3;
            hex << sq.center() + QPointF(radius * std::cos(a), radius * std::sin(a));
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1.0, radius / 15)));
        p.setBrush(QColor("#108ffa"));
        p.drawPolygon(hex);
    }
}

} // namespace

// Collects the names once, on the first call. Sorting matters because a QHash returns its keys in
// no dependable order.
const QStringList& tileIconNames() {
    static const QStringList names = [] {
        QStringList n = motifs().keys();
        n << plainIcons();
        n.sort();
        return n;
    }();
    return names;
}

// Tells a known name from an unknown one, which paintTileIcon by itself does not report.
bool isTileIcon(const QString& name) {
    return motifs().contains(name) || plainIcons().contains(name);
}

// Paints the disc first and the motif over it, inside the largest square that fits in the middle
// of r. Like drawMotif it leaves the painter's pen and brush changed.
void paintTileIcon(QPainter& p, const QRectF& r, const QString& name) {
    // Plain names have to be caught before the lookup below, where they would be missing and turn
    // into a plus sign.
    if (plainIcons().contains(name)) {
        paintPlainIcon(p, r, name);
        return;
    }
    // A name in neither list is drawn as a plus instead of being refused.
    const Motif m = motifs().value(name, Plus);
    const qreal s = qMin(r.width(), r.height());
    const QRectF sq(r.center().x() - s / 2, r.center().y() - s / 2, s, s);
    // One colour per motif, spread round the wheel so neighbouring tiles differ.
    const int hue = (int(m) * 137) % 360;
    // The step of 137 shares no factor with 360, so the motifs all get different hues: Board 0,
    // Play 137, Swap 274, Market 51. The gradient's centre is moved up and to the left, as if the
    // light came from there.
    QRadialGradient g(sq.center() - QPointF(s * 0.15, s * 0.2), s * 0.7);
    g.setColorAt(0, QColor::fromHsv(hue, 120, 250));
    g.setColorAt(1, QColor::fromHsv(hue, 220, 140));
    p.setPen(QPen(QColor(255, 255, 255, 200), qMax<qreal>(1.0, s / 30)));
    p.setBrush(g);
    // Inset by a twentieth so that the rim stays inside the square.
    p.drawEllipse(sq.adjusted(s * 0.05, s * 0.05, -s * 0.05, -s * 0.05));
    // At a size of 100 the disc spans 5 to 95 and the motif 18 to 82, which takes its corners out
    // to about the disc's edge. The second colour is a dark shade of the disc's own hue, so holes
    // seem to belong to the disc.
    drawMotif(p, sq.adjusted(s * 0.18, s * 0.18, -s * 0.18, -s * 0.18), m, Qt::white,
              QColor::fromHsv(hue, 200, 120));
}

} // namespace zorv::art
