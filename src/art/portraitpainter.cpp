/*
 * Draws a player's head and shoulders from vector shapes, with a face rolled by dice seeded from
 * the player id. portraitTraits finds what is known of the player, has rollTraits pick the
 * features and rolls again while the signature matches a club-mate with a lower id. Finished
 * traits sit in a registry behind one mutex, beside the looks handed in through rememberPlayer.
 * paintPortrait works from the traits alone and layers the shapes back to front in a unit square
 * that Frame scales to the target. Later layers cover the inner edges of earlier ones, so the
 * painting order matters.
 */
#include "art/portraitpainter.h"

#include "art/arthash.h"
#include "art/badgepainter.h"
#include "art/flagpainter.h"
#include "ui/colorsadapter.h"

#include <QLinearGradient>
#include <QMutex>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>

namespace zorv::art {

namespace {

// fromRgba keeps the alpha byte of the palette entry; QColor's plain QRgb constructor would ignore
// it and make the colour opaque.
QColor paletteColour(ui::ColorsAdapter::Palette palette, int index) {
    return QColor::fromRgba(QRgb(ui::ColorsAdapter::colorAt(index, palette)));
}

// Where a nation's players mostly come from, for the palettes' weights. Every region keeps some
// weight on every skin tone: squads are mixed everywhere.
enum Region { North, South, East, Africa, Arab, Latin, Caribbean, EastAsia, SouthAsia, Oceania };

// The table is built once, on the first call, and C++ makes that initialisation thread-safe. A
// nation that belongs to another region has to be listed here by its catalogue key, or it falls
// through to the African weights at the end.
Region regionOf(const QString& key) {
    static const QHash<QString, Region> regions = [] {
        QHash<QString, Region> r;
        const auto put = [&r](Region region, std::initializer_list<const char*> keys) {
            for (const char* k : keys)
                r.insert(QString::fromLatin1(k), region);
        };
        put(North, {"england",
                    "scotland",
                    "wales",
                    "northern_ireland",
                    "republic_of_ireland",
                    "iceland",
                    "norway",
                    "sweden",
                    "finland",
                    "denmark",
                    "the_netherlands",
                    "belgium",
                    "germany",
                    "austria",
                    "switzerland",
                    "luxembourg",
                    "liechtenstein",
                    "faroe_islands",
                    "estonia",
                    "latvia",
                    "lithuania",
                    "canada",
                    "usa",
                    "france"});
        put(South, {"spain",
                    "portugal",
                    "italy",
                    "greece",
                    "malta",
                    "cyprus",
                    "andorra",
                    "gibraltar",
                    "croatia",
                    "slovenia",
                    "serbia",
                    "montenegro",
                    "bosnia_and_herzegovina",
                    "albania",
                    "north_macedonia",
                    "kosovo",
                    "turkey",
                    "israel",
                    "georgia",
                    "armenia",
                    "azerbaijan"});
        put(East, {"poland", "czech_republic", "slovakia", "hungary", "romania", "bulgaria", "ukraine",
                   "belarus", "russia", "moldova", "kazakhstan", "uzbekistan", "kyrgyzstan", "tajikistan",
                   "turkmenistan", "mongolia"});
        put(Arab, {"morocco",     "algeria",  "tunisia",    "libya",   "egypt",   "saudi_arabia",
                   "qatar",       "kuwait",   "bahrain",    "oman",    "yemen",   "united_arab_emirates",
                   "iraq",        "iran",     "jordan",     "lebanon", "syria",   "palestine",
                   "afghanistan", "pakistan", "mauritania", "sudan",   "djibouti"});
        put(Latin, {"argentina",  "brazil",    "uruguay",  "paraguay",           "chile",
                    "bolivia",    "peru",      "ecuador",  "colombia",           "venezuela",
                    "mexico",     "guatemala", "honduras", "el_salvador",        "nicaragua",
                    "costa_rica", "panama",    "cuba",     "dominican_republic", "puerto_rico"});
        put(Caribbean, {"jamaica", "haiti", "trinidad_and_tobago", "barbados", "grenada",
                        "antigua_and_barbuda", "bermuda", "curacao", "suriname", "guyana", "belize"});
        put(EastAsia,
            {"japan", "south_korea", "north_korea", "china", "chinese_taipei", "hong_kong", "vietnam",
             "thailand", "singapore", "malaysia", "philippines", "indonesia", "cambodia", "myanmar"});
        put(SouthAsia, {"india", "bangladesh", "sri_lanka", "nepal", "bhutan"});
        put(Oceania, {"australia", "new_zealand", "fiji", "papua_new_guinea", "solomon_islands", "vanuatu",
                      "tahiti", "new_caledonia"});
        return r;
    }();
    // Nations not listed are African: the list above names every other region's members.
    return regions.value(key, Africa);
}

// Walks the key-to-id map backwards, comparing values until one matches, so the cost grows with
// the number of nations. An id that is not in the map gives an empty key, which regionOf then
// treats like an unlisted nation.
QString nationKey(qint64 nationId) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    for (auto it = cat.nationByKey.constBegin(); it != cat.nationByKey.constEnd(); ++it)
        if (it.value() == nationId) return it.key();
    return {};
}

// Remembers the answer per nation id, so the linear scan in nationKey runs once for an id however
// many of its players are rolled. The lock is held across the scan as well as the insert, which
// keeps two threads from filling the hash at the same time. Ids without a key are cached too.
Region regionOfNation(qint64 nationId) {
    static QMutex mutex;
    static QHash<qint64, Region> known;
    QMutexLocker lock(&mutex);
    const auto it = known.constFind(nationId);
    if (it != known.constEnd()) return it.value();
    const Region r = regionOf(nationKey(nationId));
    known.insert(nationId, r);
    return r;
}

// Weights over the 14 skin tones (light to dark) per region.
const std::array<int, 14>& skinWeights(Region r) {
    // Rows are picked by the enum's numeric value, so they must stay in the order of Region:
    // Africa is 3 and takes the fourth row. The column is the index into the skin palette. Weights
    // are relative: North's row adds up to 43, so its first tone has a share of 8 in 43.
    static const std::array<std::array<int, 14>, 10> w = {{
        {8, 6, 7, 4, 3, 2, 1, 2, 2, 2, 1, 2, 2, 1}, // North
        {4, 5, 6, 6, 6, 4, 3, 2, 2, 1, 2, 1, 1, 1}, // South
        {9, 7, 7, 4, 3, 1, 1, 1, 1, 0, 0, 1, 0, 0}, // East
        {0, 0, 0, 0, 1, 1, 1, 4, 5, 6, 2, 6, 7, 6}, // Africa
        {1, 1, 2, 4, 6, 7, 5, 3, 2, 1, 4, 1, 1, 0}, // Arab
        {2, 3, 4, 5, 6, 6, 5, 4, 3, 2, 4, 2, 2, 1}, // Latin
        {0, 0, 1, 1, 1, 2, 2, 4, 5, 6, 3, 6, 6, 4}, // Caribbean
        {5, 7, 6, 8, 4, 4, 2, 1, 0, 0, 1, 0, 0, 0}, // EastAsia
        {0, 0, 1, 1, 3, 5, 5, 6, 5, 4, 5, 3, 2, 1}, // SouthAsia
        {4, 3, 4, 3, 3, 3, 3, 4, 4, 3, 3, 3, 2, 1}, // Oceania
    }};
    return w[r];
}

// Hair colours by group: black, dark brown, brown, auburn and red, blonde, grey.
const std::array<std::array<int, 6>, 10>& hairGroupWeights() {
    // Rows follow Region as in skinWeights, and the six columns follow the order of hairGroups.
    // Reordering one table without the other would give people the wrong hair.
    static const std::array<std::array<int, 6>, 10> w = {{
        {2, 6, 6, 2, 5, 1},  // North
        {6, 8, 4, 1, 1, 1},  // South
        {2, 6, 6, 1, 5, 1},  // East
        {14, 2, 0, 0, 0, 1}, // Africa
        {12, 5, 1, 0, 0, 1}, // Arab
        {9, 7, 3, 1, 1, 1},  // Latin
        {14, 2, 0, 0, 1, 1}, // Caribbean
        {14, 3, 1, 0, 0, 1}, // EastAsia
        {14, 3, 1, 0, 0, 1}, // SouthAsia
        {6, 5, 4, 1, 3, 1},  // Oceania
    }};
    return w;
}

// Indexes of the hair palette in each group.
const std::array<std::vector<int>, 6>& hairGroups() {
    // A group is rolled first and an index inside it second, so a group's size does not change how
    // often it comes up. Vectors are used because the groups differ in length. None may be empty,
    // as rollTraits indexes into the group it gets.
    static const std::array<std::vector<int>, 6> g = {{
        {0, 1, 7, 8, 9},
        {10, 11, 14, 15, 2},
        {12, 13, 16, 21},
        {17, 18, 19, 20},
        {22, 23, 24, 25, 26, 28, 29},
        {3, 4, 5},
    }};
    return g;
}

// Stands in mid grey for an invalid colour, which is what a lookup past the end of a nation's flag
// colours yields.
QColor kitColour(const QColor& c) {
    return c.isValid() ? c : QColor(0x80, 0x80, 0x80);
}

// Goalkeepers wear a colour no outfield shirt of the club takes.
const std::array<QColor, 7>& keeperColours() {
    static const std::array<QColor, 7> c = {QColor(0x39, 0xff, 0x6a), QColor(0xff, 0x8c, 0x1a),
                                            QColor(0xf5, 0xe6, 0x1b), QColor(0xff, 0x4f, 0xa8),
                                            QColor(0x1f, 0xd6, 0xe8), QColor(0x22, 0x22, 0x26),
                                            QColor(0x8e, 0x5c, 0xff)};
    return c;
}

// One mutex guards both hashes. It is not recursive, so code holding it must not call playerLook,
// rememberPlayer or portraitTraits, which may lock it themselves.
struct Registry {
    QMutex mutex;
    QHash<qint64, ArtCatalogue::PlayerLook> remembered;
    QHash<qint64, PortraitTraits> traits;
};

// Created on first use and shared by the whole process, so entries stay until the program ends.
Registry& registry() {
    static Registry r;
    return r;
}

} // namespace

// Packs the features that tell faces apart at a glance into one number: skin in bits 0 to 7, hair
// colour from 8, hair style from 16, facial hair from 24 and sex at 32. Eyes, nose, mouth and
// shirt are left out, so two faces that differ just in those still count as the same.
quint64 PortraitTraits::signature() const {
    // Neighbouring skin tones and hair colours read alike, so they count as one.
    const int skinBucket = (skin.lightness() / 28);
    // Lightness picks a block of eight and hue a sixth of the colour wheel within it. Lightness 90
    // and hue 30 give 2 * 8 + 0 = 16. The largest result is 6 * 8 + 5 = 53, which fits the eight
    // bits it gets. Colours without a hue report -1 and are put in hue slot 0.
    const int hairBucket = (hair.lightness() / 40) * 8 + (hair.hsvHue() < 0 ? 0 : hair.hsvHue() / 60);
    // The widening to quint64 comes before the shifts because moving a 32-bit value up by 32 is
    // undefined.
    return quint64(skinBucket) | quint64(hairBucket) << 8 | quint64(hairStyle) << 16 |
           quint64(facialHair) << 24 | quint64(male) << 32;
}

// The catalogue wins over remembered looks and is read without the registry's lock. Results are
// copies, so they stay valid once the lock is released. A player known to neither source gives
// nullopt.
std::optional<ArtCatalogue::PlayerLook> playerLook(qint64 playerId) {
    const ArtCatalogue& cat = ArtCatalogue::shared();
    const auto it = cat.players.constFind(playerId);
    if (it != cat.players.constEnd()) return it.value();
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    const auto r = reg.remembered.constFind(playerId);
    if (r != reg.remembered.constEnd()) return r.value();
    return std::nullopt;
}

// Keeps a look for a player the catalogue lacks. Ids of zero or below are ignored, and the first
// look stored for an id stays: a second call with another look changes nothing.
void rememberPlayer(qint64 playerId, const ArtCatalogue::PlayerLook& look) {
    if (playerId <= 0 || ArtCatalogue::shared().players.contains(playerId)) return;
    Registry& reg = registry();
    QMutexLocker lock(&reg.mutex);
    if (!reg.remembered.contains(playerId)) reg.remembered.insert(playerId, look);
}

// The seed is made of the id and the salt, so the same arguments give the same face and a new salt
// gives a fresh one. Features are drawn from one sequence of dice, so adding, removing or moving a
// draw changes the features rolled after it for existing players.
PortraitTraits rollTraits(qint64 playerId, const ArtCatalogue::PlayerLook& look, int salt) {
    Dice d(stableHash(QStringLiteral("player/%1/%2").arg(playerId).arg(salt)));
    PortraitTraits t;
    t.male = look.male;
    t.goalkeeper = look.goalkeeper;
    const Region region = regionOfNation(look.nationId);
    const int skinIndex = d.weighted(skinWeights(region));
    t.skin = paletteColour(ui::ColorsAdapter::skinPalette(), skinIndex);
    int group = d.weighted(hairGroupWeights()[region]);
    // The extra roll turns two greys in three into dark brown. For North, grey weighs 1 in 22, so
    // about one player in 66 ends up grey. The extra die is thrown just for grey, which shifts the
    // later draws for those players.
    if (group == 5 && d.below(3) != 0) group = 1; // grey stays rare
    const auto& indexes = hairGroups()[group];
    t.hair = paletteColour(ui::ColorsAdapter::hairPalette(), indexes[size_t(d.below(int(indexes.size())))]);
    // Dark hair mostly comes with brown eyes, light hair often with blue, grey or green ones.
    static const int darkEyes[] = {1, 2, 3, 4, 5, 6, 7};
    // The bounds given to d.below further down, 7 and 10, are the lengths of these two arrays and
    // must change with them.
    static const int lightEyes[] = {12, 13, 15, 21, 22, 24, 25, 26, 5, 6};
    t.eyes = paletteColour(ui::ColorsAdapter::eyePalette(),
                           group <= 1 || skinIndex >= 7 ? darkEyes[d.below(7)] : lightEyes[d.below(10)]);
    t.faceShape = d.below(5);
    // Decides which hair style weights apply. The third test throws a die, but short-circuiting
    // skips it for tones below 7 and for the two named regions. Elsewhere one darker-skinned
    // player in three gets the curly table.
    const bool textured = skinIndex >= 7 && (region == Africa || region == Caribbean || d.below(3) == 0);
    if (t.male) {
        // bald, buzz, crop, side part, quiff, afro, curls, long, bun, mohawk, receding, twists
        static const std::array<int, 12> straight = {2, 6, 9, 8, 7, 0, 3, 3, 2, 2, 3, 0};
        static const std::array<int, 12> curly = {4, 9, 4, 1, 1, 6, 5, 1, 1, 3, 1, 5};
        // The position in the weight table is the style number itself, 0 to 11, and the two hair
        // painters switch on the same numbers. Afro and twists weigh 0 in the straight table.
        t.hairStyle = d.weighted(textured ? curly : straight);
        static const std::array<int, 6> beard = {10, 4, 2, 3, 4, 2};
        t.facialHair = d.weighted(beard);
    } else {
        // long, bob, ponytail, bun, braids, curls (styles 12..17)
        static const std::array<int, 6> straight = {6, 4, 7, 4, 2, 2};
        static const std::array<int, 6> curly = {2, 2, 4, 4, 6, 6};
        // The offset moves the six women's styles past the men's: position 2 becomes style 14,
        // which paintHairBack draws as a ponytail.
        t.hairStyle = 12 + d.weighted(textured ? curly : straight);
        t.facialHair = 0;
    }
    t.browStyle = d.below(4);
    t.noseStyle = d.below(4);
    t.mouthStyle = d.below(4);
    // Half the head's width as a fraction of the portrait's side; paintPortrait derives the
    // height, neck and features from it. Eye spacing is in turn a fraction of this half width.
    t.headWidth = d.between(0.185, 0.215) * (t.male ? 1.0 : 0.95);
    t.eyeSpacing = d.between(0.38, 0.46);
    t.collar = d.below(3);

    // The shirt: the club's colours, else the nation's (hero and icon cards name a league).
    const ArtCatalogue& cat = ArtCatalogue::shared();
    // The shirt is settled without dice, so a club's players share its colours and pattern
    // whatever the salt.
    if (cat.hasKit(look.clubId)) {
        const BadgeDesign badge = badgeDesign(look.clubId);
        t.shirt = badge.field;
        t.shirtTrim = badge.second;
        t.shirtPattern = badge.kitPattern;
    } else {
        const QList<QColor> flag = flagColours(cat.nationFlags.value(look.nationId));
        t.shirt = kitColour(flag.value(0));
        // A flag with one colour gets a darker shade of it as trim. With no flag colours at all,
        // the darkened colour is invalid too, and shirt and trim both come out grey.
        t.shirtTrim = kitColour(flag.value(1, flag.value(0).darker(150)));
        t.shirtPattern = 5; // a band across the chest
    }
    // Runs after the club or nation colours are set because it compares the keeper's colour with
    // them before replacing them.
    if (t.goalkeeper) {
        const auto& keeper = keeperColours();
        QColor c = keeper[size_t(d.below(int(keeper.size())))];
        // Hues less than 30 degrees apart would look alike, so the near-black entry at index 5
        // takes over. A shirt of hue 60 against the yellow keeper colour, hue about 56, is such a
        // case. The index ties this line to the order of keeperColours.
        if (std::abs(c.hsvHue() - t.shirt.hsvHue()) < 30 && c.hsvHue() >= 0) c = keeper[5];
        // Light colours get a darker trim and dark ones a lighter trim, so the shoulder panels
        // stand out from the shirt. The near-black entry has a lightness of 36 and takes the
        // lighter branch.
        t.shirtTrim = c.lightness() > 120 ? c.darker(170) : c.lighter(170);
        t.shirt = c;
        t.shirtPattern = 6; // shoulder panels
    }
    return t;
}

// Returns the cached traits or works them out once. The lock is released before the squad is
// visited because this function calls itself for club-mates and would otherwise deadlock on its
// own mutex.
PortraitTraits portraitTraits(qint64 playerId) {
    Registry& reg = registry();
    {
        QMutexLocker lock(&reg.mutex);
        const auto it = reg.traits.constFind(playerId);
        if (it != reg.traits.constEnd()) return it.value();
    }
    // A player nobody has described is rolled from a default PlayerLook, so the caller still gets
    // a face.
    const ArtCatalogue::PlayerLook look = playerLook(playerId).value_or(ArtCatalogue::PlayerLook{});
    // Club-mates with a lower id chose first; a face that matches one of them is drawn again.
    QList<quint64> taken;
    const ArtCatalogue& cat = ArtCatalogue::shared();
    // The uniqueness check covers catalogue players; a player known just through rememberPlayer
    // keeps the first roll.
    if (cat.players.contains(playerId))
        for (qint64 mate : cat.squads.value(look.clubId)) {
            // Stopping here relies on the squad being in ascending id order. In a squad of 3, 8
            // and 12, player 12 avoids the faces of 3 and 8, while 3 avoids nobody. Going to
            // strictly lower ids is also what ends the recursion, and the result does not depend
            // on who is asked for first.
            if (mate >= playerId) break;
            taken.append(portraitTraits(mate).signature());
        }
    PortraitTraits t = rollTraits(playerId, look);
    // Gives up after fifteen new rolls and keeps the last one even if it still matches, so a large
    // squad cannot loop forever.
    for (int salt = 1; salt < 16 && taken.contains(t.signature()); ++salt)
        t = rollTraits(playerId, look, salt);
    // The lock was free during the rolling, so two threads may have worked on the same player. For
    // the same look they reach the same traits, and the later insert replaces an equal value.
    QMutexLocker lock(&reg.mutex);
    reg.traits.insert(playerId, t);
    return t;
}

namespace {

// Maps the unit square, with y growing downwards, to painter coordinates. s is the side in painter
// units and x0, y0 the top left corner. With s = 200, x0 = 0 and y0 = 100, the point (0.5, 0.44)
// lands on (100, 188). Positions go through at and sizes through len, which leaves the origin out.
struct Frame {
    qreal s, x0, y0;
    QPointF at(qreal x, qreal y) const { return {x0 + x * s, y0 + y * s}; }
    qreal len(qreal v) const { return v * s; }
};

QPainterPath headPath(const Frame& f, const PortraitTraits& t, qreal cx, qreal cy, qreal hw, qreal hh) {
    // jaw width, chin width and how far down the cheeks stay full
    static const qreal shapes[5][3] = {
        {0.78, 0.32, 0.35}, {0.9, 0.42, 0.45}, {0.95, 0.5, 0.55}, {0.8, 0.34, 0.5}, {0.7, 0.24, 0.25}};
    // hw and hh are half the head's width and height around the centre. faceShape indexes the
    // table unchecked and has to be 0 to 4, as rollTraits makes it.
    const qreal jaw = shapes[t.faceShape][0], chin = shapes[t.faceShape][1], full = shapes[t.faceShape][2];
    // One closed outline, down the right cheek to the chin and back up the left one. Two halves that
    // meet on the centre line, wound opposite ways, cancel out in the anti-aliased pixels on it and
    // leave a thin line of background down the middle of the face.
    const auto at = [&](int side, qreal x, qreal y) { return f.at(cx + side * x, y); };
    QPainterPath p;
    p.moveTo(f.at(cx, cy - hh));
    // At the crown, the temples and the chin, the control points before and after the join lie on
    // one line with it, which keeps the outline free of kinks there. Moving one of them means
    // moving its partner and the mirrored pair on the left.
    p.cubicTo(at(1, hw * 0.62, cy - hh), at(1, hw, cy - hh * 0.62), at(1, hw, cy - hh * 0.1));
    p.cubicTo(at(1, hw, cy + hh * full * 0.6), at(1, hw * jaw, cy + hh * full),
              at(1, hw * jaw * 0.92, cy + hh * 0.62));
    p.cubicTo(at(1, hw * jaw * 0.7, cy + hh * 0.92), at(1, hw * chin, cy + hh), f.at(cx, cy + hh));
    // The left half is the mirror image, walked from the chin up.
    p.cubicTo(at(-1, hw * chin, cy + hh), at(-1, hw * jaw * 0.7, cy + hh * 0.92),
              at(-1, hw * jaw * 0.92, cy + hh * 0.62));
    p.cubicTo(at(-1, hw * jaw, cy + hh * full), at(-1, hw, cy + hh * full * 0.6), at(-1, hw, cy - hh * 0.1));
    p.cubicTo(at(-1, hw, cy - hh * 0.62), at(-1, hw * 0.62, cy - hh), f.at(cx, cy - hh));
    p.closeSubpath();
    return p;
}

// Fills the silhouette, paints the pattern and light inside it, then adds the collar. neckW is
// half the neck's width and sets the opening. A plain shirt shows its trim colour on the collar; a
// patterned one uses a darker shade of the shirt instead.
void paintShirt(QPainter& p, const Frame& f, const PortraitTraits& t, qreal neckW) {
    const qreal top = 0.78, cx = 0.5;
    QPainterPath shirt;
    shirt.moveTo(f.at(0.02, 1.0));
    shirt.cubicTo(f.at(0.03, 0.88), f.at(0.12, top + 0.02), f.at(cx - neckW - 0.1, top));
    shirt.lineTo(f.at(cx - neckW, top - 0.015));
    shirt.quadTo(f.at(cx, top + 0.05), f.at(cx + neckW, top - 0.015));
    shirt.lineTo(f.at(cx + neckW + 0.1, top));
    shirt.cubicTo(f.at(0.88, top + 0.02), f.at(0.97, 0.88), f.at(0.98, 1.0));
    shirt.closeSubpath();
    p.fillPath(shirt, t.shirt);

    // The clip lets the patterns be simple shapes that overshoot the silhouette. The restore
    // further down removes it again, so the collar may reach above the shirt's edge.
    p.save();
    p.setClipPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(t.shirtTrim);
    switch (t.shirtPattern) {
    case 1: // vertical stripes
        for (int i = 0; i < 5; ++i)
            p.drawRect(QRectF(f.at(0.09 + i * 0.19, top - 0.05), QSizeF(f.len(0.085), f.len(0.3))));
        break;
    // The bands start at 0.825, 0.905 and 0.985. The last would reach 1.025, below the portrait,
    // and the clip cuts it at the shirt's hem.
    case 2: // hoops
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(f.at(0, top + 0.045 + i * 0.08), QSizeF(f.len(1), f.len(0.04))));
        break;
    case 3: { // a sash
        QPainterPath sash;
        sash.moveTo(f.at(0.18, top - 0.02));
        sash.lineTo(f.at(0.32, top - 0.02));
        sash.lineTo(f.at(0.86, 1.0));
        sash.lineTo(f.at(0.7, 1.0));
        sash.closeSubpath();
        p.drawPath(sash);
        break;
    }
    case 4: // halves
        p.drawRect(QRectF(f.at(0.5, top - 0.05), QSizeF(f.len(0.5), f.len(0.3))));
        break;
    case 5: // a band across the chest
        p.drawRect(QRectF(f.at(0, top + 0.09), QSizeF(f.len(1), f.len(0.06))));
        break;
    case 6: // goalkeeper's shoulder panels
        for (int side : {-1, 1}) {
            QPainterPath panel;
            panel.moveTo(f.at(0.5 + side * 0.2, top - 0.01));
            panel.lineTo(f.at(0.5 + side * 0.5, top + 0.05));
            panel.lineTo(f.at(0.5 + side * 0.5, top + 0.14));
            panel.lineTo(f.at(0.5 + side * 0.3, top + 0.07));
            panel.closeSubpath();
            p.drawPath(panel);
        }
        break;
    // Pattern 0, and a number without a case, leaves the shirt plain.
    default:
        break;
    }
    // Studio light: bright on the left shoulder, falling off to the right and the bottom.
    QLinearGradient light(f.at(0.1, top), f.at(0.9, 1.0));
    light.setColorAt(0, QColor(255, 255, 255, 70));
    light.setColorAt(0.45, QColor(255, 255, 255, 0));
    light.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(QRectF(f.at(0, top - 0.05), QSizeF(f.len(1), f.len(0.3))), light);
    p.restore();

    // The collar.
    const QColor trim = t.shirtPattern == 0 ? t.shirtTrim : t.shirt.darker(140);
    // The restore brought back the brush from before the pattern. drawPath fills with the current
    // brush, so without this the open v and ring would be filled as well as stroked.
    p.setBrush(Qt::NoBrush);
    if (t.collar == 1) { // v-neck
        QPainterPath v;
        v.moveTo(f.at(cx - neckW, top - 0.012));
        v.lineTo(f.at(cx, top + 0.07));
        v.lineTo(f.at(cx + neckW, top - 0.012));
        // fillPath closes the open v along its top, which gives a triangle of shaded skin. The
        // stroke then follows just the two drawn sides.
        p.fillPath(v, t.skin.darker(125));
        p.setPen(QPen(trim, f.len(0.018), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(v);
    } else if (t.collar == 2) { // polo
        p.setPen(Qt::NoPen);
        p.setBrush(trim);
        for (int side : {-1, 1}) {
            QPainterPath flap;
            flap.moveTo(f.at(cx + side * (neckW + 0.02), top - 0.03));
            flap.lineTo(f.at(cx + side * 0.005, top + 0.05));
            flap.lineTo(f.at(cx + side * (neckW + 0.07), top + 0.03));
            flap.closeSubpath();
            p.drawPath(flap);
        }
    } else { // round
        p.setPen(QPen(trim, f.len(0.02), Qt::SolidLine, Qt::RoundCap));
        QPainterPath ring;
        ring.moveTo(f.at(cx - neckW - 0.005, top - 0.014));
        ring.quadTo(f.at(cx, top + 0.055), f.at(cx + neckW + 0.005, top - 0.014));
        p.drawPath(ring);
    }
}

// The hair behind the head: long hair, a bob, an afro.
void paintHairBack(QPainter& p, const Frame& f, const PortraitTraits& t, qreal cx, qreal cy, qreal hw,
                   qreal hh) {
    // Painted before the neck, shirt and head, which cover the middle of these shapes and leave
    // the parts that stick out. Styles without a case have nothing behind the head.
    p.setPen(Qt::NoPen);
    p.setBrush(t.hair.darker(115));
    switch (t.hairStyle) {
    case 5: // afro
        // drawEllipse with a centre point takes radii, not full widths, here and in the calls
        // below.
        p.drawEllipse(f.at(cx, cy - hh * 0.35), f.len(hw * 1.38), f.len(hh * 1.0));
        break;
    case 7:    // long (men)
    // Men's long hair ends near the chin, women's lower down. For a half width of 0.2, hh is 0.26
    // and style 12 reaches y = 0.44 + 1.45 * 0.26 = 0.817, below the shirt's top at 0.78, so the
    // shirt painted later covers the ends.
    case 12: { // long
        QPainterPath back;
        back.moveTo(f.at(cx - hw * 1.1, cy - hh * 0.4));
        back.cubicTo(
            f.at(cx - hw * 1.3, cy + hh * 0.6), f.at(cx - hw * 1.25, cy + hh * 1.2),
            f.at(cx - hw * (t.hairStyle == 7 ? 1.0 : 1.3), cy + hh * (t.hairStyle == 7 ? 1.05 : 1.45)));
        back.lineTo(
            f.at(cx + hw * (t.hairStyle == 7 ? 1.0 : 1.3), cy + hh * (t.hairStyle == 7 ? 1.05 : 1.45)));
        back.cubicTo(f.at(cx + hw * 1.25, cy + hh * 1.2), f.at(cx + hw * 1.3, cy + hh * 0.6),
                     f.at(cx + hw * 1.1, cy - hh * 0.4));
        back.closeSubpath();
        p.drawPath(back);
        break;
    }
    case 13: // bob
        p.drawRoundedRect(
            QRectF(f.at(cx - hw * 1.22, cy - hh * 0.9), QSizeF(f.len(hw * 2.44), f.len(hh * 1.6))),
            f.len(hw * 0.5), f.len(hw * 0.5));
        break;
    case 14: // ponytail
        p.drawEllipse(f.at(cx + hw * 1.05, cy - hh * 0.1), f.len(hw * 0.32), f.len(hh * 0.55));
        break;
    // Beads sit 0.22 hh apart and are 0.26 hh tall, so neighbours overlap and read as one plait.
    case 16: // braids
        for (int side : {-1, 1})
            for (int i = 0; i < 5; ++i)
                p.drawEllipse(f.at(cx + side * hw * 1.08, cy + hh * (0.05 + i * 0.22)), f.len(hw * 0.16),
                              f.len(hh * 0.13));
        break;
    case 17: // curls
        p.drawEllipse(f.at(cx, cy - hh * 0.15), f.len(hw * 1.45), f.len(hh * 1.05));
        break;
    default:
        break;
    }
}

// The hair on the head, over the forehead.
void paintHairFront(QPainter& p, const Frame& f, const PortraitTraits& t, const QPainterPath& head, qreal cx,
                    qreal cy, qreal hw, qreal hh) {
    if (t.hairStyle == 0) return; // bald
    QColor hair = t.hair;
    if (t.hairStyle == 1) hair.setAlpha(150); // buzz: the skin shows through
    // The cap of hair: the head above a hairline.
    const qreal line = cy - hh * (t.hairStyle == 10 ? 0.5 : 0.42);
    QPainterPath cap;
    // Goes from the left temple over the crown to the right temple; the branches below then draw
    // the hairline back to the left.
    cap.moveTo(f.at(cx - hw * 1.04, cy - hh * 0.05));
    cap.cubicTo(f.at(cx - hw * 1.1, cy - hh * 1.25), f.at(cx + hw * 1.1, cy - hh * 1.25),
                f.at(cx + hw * 1.04, cy - hh * 0.05));
    cap.lineTo(f.at(cx + hw * 0.92, cy - hh * 0.2));
    if (t.hairStyle == 10) { // receding: an M-shaped line
        cap.quadTo(f.at(cx + hw * 0.7, line - hh * 0.25), f.at(cx + hw * 0.3, line - hh * 0.05));
        cap.quadTo(f.at(cx, line + hh * 0.05), f.at(cx - hw * 0.3, line - hh * 0.05));
        cap.quadTo(f.at(cx - hw * 0.7, line - hh * 0.25), f.at(cx - hw * 0.92, cy - hh * 0.2));
    } else if (t.hairStyle == 3 || t.hairStyle == 12 || t.hairStyle == 13) { // swept to one side
        cap.quadTo(f.at(cx + hw * 0.5, line + hh * 0.05), f.at(cx - hw * 0.1, line - hh * 0.12));
        cap.quadTo(f.at(cx - hw * 0.6, line - hh * 0.1), f.at(cx - hw * 0.92, cy - hh * 0.2));
    } else {
        // The first point is a control point that the curve bends towards without reaching it. It
        // lies 0.5 hh above the centre, while the hairline's middle comes out at 0.35 hh above.
        cap.quadTo(f.at(cx, line - hh * 0.08), f.at(cx - hw * 0.92, cy - hh * 0.2));
    }
    cap.closeSubpath();
    p.setPen(Qt::NoPen);
    if (t.hairStyle == 9) { // mohawk: a strip over faded sides
        QColor faded = hair;
        faded.setAlpha(90);
        // The cap is slightly wider than the head, so it is cut to the head's outline to keep the
        // faint sides off the background. This style returns early and skips the sheen.
        p.fillPath(cap.intersected(head), faded);
        p.setBrush(hair);
        p.drawRoundedRect(
            QRectF(f.at(cx - hw * 0.22, cy - hh * 1.18), QSizeF(f.len(hw * 0.44), f.len(hh * 0.7))),
            f.len(hw * 0.2), f.len(hw * 0.2));
        return;
    }
    p.fillPath(cap, hair);
    p.setBrush(hair);
    switch (t.hairStyle) {
    case 3: // parting
        p.setPen(QPen(t.hair.darker(160), f.len(0.006)));
        p.drawLine(f.at(cx - hw * 0.35, line - hh * 0.1), f.at(cx - hw * 0.45, cy - hh * 0.92));
        break;
    case 4: // quiff
        p.drawEllipse(f.at(cx - hw * 0.1, cy - hh * 0.98), f.len(hw * 0.7), f.len(hh * 0.28));
        break;
    // Alternate curls are raised by 0.08 hh for an uneven top. They are 0.28 hw apart with a
    // radius of 0.2 hw, so they overlap.
    case 6: // curls on top
        for (int i = 0; i < 7; ++i)
            p.drawEllipse(f.at(cx - hw * 0.85 + i * hw * 0.28, cy - hh * (0.92 + (i % 2) * 0.08)),
                          f.len(hw * 0.2), f.len(hw * 0.2));
        break;
    case 8:  // man bun
    case 15: // bun
        p.drawEllipse(f.at(cx, cy - hh * 1.12), f.len(hw * 0.34), f.len(hw * 0.3));
        break;
    case 11: // twists hanging to the brow
        for (int i = 0; i < 8; ++i) {
            const qreal x = cx - hw * 0.85 + i * hw * 0.24;
            p.drawRoundedRect(
                QRectF(f.at(x - hw * 0.07, cy - hh * 0.95), QSizeF(f.len(hw * 0.14), f.len(hh * 0.6))),
                f.len(hw * 0.07), f.len(hw * 0.07));
        }
        break;
    default:
        break;
    }
    // A sheen where the light falls.
    QRadialGradient sheen(f.at(cx - hw * 0.4, cy - hh * 0.85), f.len(hw * 0.8));
    sheen.setColorAt(0, QColor(255, 255, 255, 45));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(cap, sheen);
}

// Works on top of the filled face and before the features, so the lips end up over the beard. The
// area is an ellipse around the jaw minus one ellipse per cheek.
void paintFacialHair(QPainter& p, const Frame& f, const PortraitTraits& t, const QPainterPath& head, qreal cx,
                     qreal cy, qreal hw, qreal hh) {
    if (t.facialHair == 0) return;
    QColor c = t.hair;
    p.setPen(Qt::NoPen);
    // The beard's upper edge curves from the sideburns down under the cheekbones.
    QPainterPath jaw;
    // The ellipse runs well below the chin, to 1.44 hh. Intersecting it with the head trims it, so
    // the beard follows whichever face shape was rolled.
    jaw.addEllipse(f.at(cx, cy + hh * 0.78), f.len(hw * 1.12), f.len(hh * 0.66));
    QPainterPath cheeks;
    for (int side : {-1, 1})
        cheeks.addEllipse(f.at(cx + side * hw * 0.5, cy + hh * 0.2), f.len(hw * 0.4), f.len(hh * 0.26));
    jaw = jaw.subtracted(cheeks);
    switch (t.facialHair) {
    case 1: // stubble
        c.setAlpha(70);
        p.fillPath(head.intersected(jaw), c);
        break;
    // Spans 0.4 to 0.5 hh, between the lowest nose tip at 0.38 and the mouth at 0.56 in
    // paintFeatures.
    case 2: // moustache
        p.setBrush(c);
        p.drawRoundedRect(
            QRectF(f.at(cx - hw * 0.36, cy + hh * 0.4), QSizeF(f.len(hw * 0.72), f.len(hh * 0.1))),
            f.len(hh * 0.05), f.len(hh * 0.05));
        break;
    case 3: // goatee
        p.setBrush(c);
        p.drawRoundedRect(
            QRectF(f.at(cx - hw * 0.32, cy + hh * 0.4), QSizeF(f.len(hw * 0.64), f.len(hh * 0.09))),
            f.len(hh * 0.04), f.len(hh * 0.04));
        p.drawEllipse(f.at(cx, cy + hh * 0.82), f.len(hw * 0.26), f.len(hh * 0.2));
        break;
    case 4: { // full beard
        QPainterPath mouthHole;
        // Centred at the same 0.56 hh as the mouth in paintFeatures; the two have to move
        // together.
        mouthHole.addEllipse(f.at(cx, cy + hh * 0.56), f.len(hw * 0.28), f.len(hh * 0.07));
        p.fillPath(head.intersected(jaw).subtracted(mouthHole), c);
        break;
    }
    // Takes style 5: cutting out a large inner ellipse leaves a narrow band along the jaw.
    default: { // chin strap
        QPainterPath inner;
        inner.addEllipse(f.at(cx, cy + hh * 0.35), f.len(hw * 0.78), f.len(hh * 0.55));
        c.setAlpha(220);
        p.fillPath(head.intersected(jaw).subtracted(inner), c);
        break;
    }
    }
}

// Sizes hang on hw and hh, so the features scale with the head. browStyle, noseStyle and
// mouthStyle index tables of four without a check.
void paintFeatures(QPainter& p, const Frame& f, const PortraitTraits& t, qreal cx, qreal cy, qreal hw,
                   qreal hh) {
    const qreal eyeY = cy - hh * 0.02, dx = hw * t.eyeSpacing * (t.male ? 1.0 : 1.02);
    const qreal ew = hw * 0.2, eh = ew * (t.male ? 0.52 : 0.6);
    const QColor line = t.skin.darker(190);
    for (int side : {-1, 1}) {
        const QPointF e = f.at(cx + side * dx, eyeY);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xf4, 0xf1, 0xec));
        p.drawEllipse(e, f.len(ew), f.len(eh));
        p.setBrush(t.eyes);
        // The shift is not multiplied by side, so both pupils move the same way and the gaze stays
        // parallel.
        p.drawEllipse(e + QPointF(f.len(ew * 0.08), 0), f.len(eh * 0.9), f.len(eh * 0.9));
        p.setBrush(QColor(0x10, 0x0c, 0x0a));
        p.drawEllipse(e + QPointF(f.len(ew * 0.08), 0), f.len(eh * 0.42), f.len(eh * 0.42));
        p.setBrush(QColor(255, 255, 255, 220));
        p.drawEllipse(e + QPointF(-f.len(ew * 0.12), -f.len(eh * 0.3)), f.len(eh * 0.18), f.len(eh * 0.18));
        // Upper lid.
        p.setPen(QPen(line, f.len(t.male ? 0.007 : 0.01), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock.
        // Starting at 20 and sweeping 140 degrees traces the top of the eye.
        p.drawArc(QRectF(e.x() - f.len(ew), e.y() - f.len(eh), f.len(ew * 2), f.len(eh * 2)), 20 * 16,
                  140 * 16);
        // Brows.
        static const qreal thick[4] = {0.012, 0.018, 0.024, 0.015};
        static const qreal tilt[4] = {0.0, 0.03, -0.02, 0.05};
        p.setPen(QPen(t.hair.darker(110), f.len(thick[t.browStyle] * (t.male ? 1.0 : 0.6)), Qt::SolidLine,
                      Qt::RoundCap));
        // tilt moves the inner end alone. With -0.02 it sits 0.18 hh above the eye against 0.2 for
        // the outer end, so the brow slopes down towards the nose; 0.05 raises it to 0.25.
        const QPointF inner = f.at(cx + side * (dx - ew * 0.9), eyeY - hh * (0.2 + tilt[t.browStyle]));
        const QPointF outer = f.at(cx + side * (dx + ew * 1.1), eyeY - hh * 0.2);
        QPainterPath brow;
        brow.moveTo(inner);
        brow.quadTo((inner + outer) / 2 - QPointF(0, f.len(hh * 0.06)), outer);
        p.drawPath(brow);
    }
    // Nose: a shadow down one side and the nostrils.
    static const qreal noseW[4] = {0.16, 0.2, 0.25, 0.18};
    static const qreal noseL[4] = {0.3, 0.34, 0.32, 0.38};
    // The length is measured from the head's centre, not from the eyes.
    const qreal nw = hw * noseW[t.noseStyle], tip = cy + hh * noseL[t.noseStyle];
    p.setPen(QPen(t.skin.darker(135), f.len(0.008), Qt::SolidLine, Qt::RoundCap));
    QPainterPath bridge;
    bridge.moveTo(f.at(cx + hw * 0.06, eyeY + hh * 0.05));
    bridge.quadTo(f.at(cx + nw, tip - hh * 0.05), f.at(cx + nw * 0.5, tip));
    p.drawPath(bridge);
    p.setPen(QPen(t.skin.darker(160), f.len(0.008), Qt::SolidLine, Qt::RoundCap));
    // These sweeps cover the bottom of their ellipses, which leaves the lower rim of the nostrils.
    p.drawArc(QRectF(f.at(cx - nw, tip - hh * 0.06), QSizeF(f.len(nw * 0.8), f.len(hh * 0.08))), 200 * 16,
              120 * 16);
    p.drawArc(QRectF(f.at(cx + nw * 0.2, tip - hh * 0.06), QSizeF(f.len(nw * 0.8), f.len(hh * 0.08))),
              220 * 16, 120 * 16);
    // Mouth: four expressions from neutral to a broad smile.
    static const qreal mouthW[4] = {0.3, 0.36, 0.4, 0.34};
    static const qreal curve[4] = {0.0, 0.03, 0.06, -0.015};
    const qreal my = cy + hh * 0.56, mw = hw * mouthW[t.mouthStyle];
    // Lips follow the skin's lightness within limits: a skin at 180 gives 130, while one at 70
    // would give 20 and is raised to 40.
    QColor lips = QColor::fromHsl(5, 110, qBound(40, t.skin.lightness() - 50, 200));
    if (!t.male) lips = QColor::fromHsl(352, 140, qBound(60, t.skin.lightness() - 40, 190));
    p.setPen(Qt::NoPen);
    p.setBrush(lips);
    QPainterPath lower;
    lower.moveTo(f.at(cx - mw, my));
    lower.quadTo(f.at(cx, my + hh * (0.1 + curve[t.mouthStyle])), f.at(cx + mw, my));
    lower.quadTo(f.at(cx, my + hh * 0.02), f.at(cx - mw, my));
    p.drawPath(lower);
    p.setPen(QPen(lips.darker(150), f.len(0.007), Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath parting;
    // curve lifts the corners and lowers the middle by the same amount. At 0.06 that makes a broad
    // smile; at -0.015 the corners drop slightly below the mouth line.
    parting.moveTo(f.at(cx - mw, my - hh * curve[t.mouthStyle]));
    parting.quadTo(f.at(cx, my + hh * (0.015 + curve[t.mouthStyle])),
                   f.at(cx + mw, my - hh * curve[t.mouthStyle]));
    p.drawPath(parting);
}

} // namespace

// Leaves the painter's pen and brush changed, so a caller that needs them must save them first. It
// sets no render hints either: smooth edges depend on the caller.
void paintPortrait(QPainter& p, const QRectF& r, const PortraitTraits& t) {
    const qreal s = qMin(r.width(), r.height());
    // Uses the largest square that fits, centred across and resting on the bottom edge so the
    // shirt meets it. A 200 by 300 rectangle at the origin gives s = 200 and y0 = 100, with the
    // spare room above the head.
    const Frame f{s, r.x() + (r.width() - s) / 2, r.y() + (r.height() - s)};
    const qreal cx = 0.5, cy = 0.44;
    const qreal hw = t.headWidth, hh = hw * 1.3;
    const qreal neckW = hw * 0.55;

    paintHairBack(p, f, t, cx, cy, hw, hh);
    // Neck, shaded under the jaw.
    QLinearGradient neck(f.at(cx, cy + hh * 0.6), f.at(cx, 0.8));
    neck.setColorAt(0, t.skin.darker(150));
    neck.setColorAt(0.6, t.skin.darker(112));
    neck.setColorAt(1, t.skin.darker(105));
    p.setPen(Qt::NoPen);
    // Starts inside the face and ends at 0.82, under the shirt's neckline, whose middle dips to
    // about 0.80. The head and shirt painted later hide both ends, so no gap shows.
    p.fillRect(QRectF(f.at(cx - neckW, cy + hh * 0.5), f.at(cx + neckW, 0.82)), neck);
    paintShirt(p, f, t, neckW);
    // Ears.
    p.setPen(Qt::NoPen);
    // Ears are centred almost on the edge of the head, which then covers their inner halves.
    p.setBrush(t.skin.darker(112));
    for (int side : {-1, 1})
        p.drawEllipse(f.at(cx + side * hw * 0.98, cy + hh * 0.02), f.len(hw * 0.14), f.len(hh * 0.19));

    const QPainterPath head = headPath(f, t, cx, cy, hw, hh);
    // The face lit from the upper left: a light key, a darker fill side.
    QRadialGradient key(f.at(cx - hw * 0.45, cy - hh * 0.35), f.len(hw * 2.1));
    key.setColorAt(0, t.skin.lighter(118));
    key.setColorAt(0.5, t.skin);
    key.setColorAt(1, t.skin.darker(135));
    p.fillPath(head, key);
    paintFacialHair(p, f, t, head, cx, cy, hw, hh);
    paintFeatures(p, f, t, cx, cy, hw, hh);
    // Comes last so that the hair lies over the forehead and the upper edge of the face.
    paintHairFront(p, f, t, head, cx, cy, hw, hh);
}

} // namespace zorv::art
