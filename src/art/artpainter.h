#pragma once

#include <QCache>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <atomic>
#include <memory>

namespace zorv::art {

// The families of image names the game asks for.
enum class Family {
    Unknown,
    CardBackground, // a look's big or mini card image, "greycard", "mini_greycard"
    EmptyCard,      // "empty_card", "empty_card_draft", ...: an empty slot
    Flag,           // "f_<nation id>"
    RoundFlag,      // "ff_<nation id>"
    CircleFlag,     // "circle_flag_<nation name key>"
    ClubBadge,      // "club_<club id>", "club_0" (neutral)
    LeagueLogo,     // "l_<league id>"
    Chemistry,      // "chem_circle0".."chem_circle3", "chem_circle", "chem_circle_wrong", "chemistry",
                    // "chemistry_dot_on/off", the group members' marks "person_chemistry_on/off"
    PlayerPhoto,    // "0", "0b": the neutral photos of a card without a player
    Portrait,       // "player_<player id>": the player's own face
    TileIcon,       // the home tiles' pictures ("draft2", "exchanges2", "tournaments_menu", ...)
    ShieldCell,     // the picture of a pack's shield kind ("gold_pack_cell", "cell_tots", ...)
    Pack,           // "pack_<word>": a pack's wrapper
    Cup,            // the league-phase cup: "background_ucl", its balls, trophies "w1", "w2", "w4"
    KitMask,        // the kit designer's shirt, pattern and collar masks, two sponsor logos
    BadgeMask,      // the badge designer's shape and emblem layers ("badge_part1_1", "badge_icon19")
    GrassPattern,   // the stadium's grass masks ("grass_squares"; "pustak" is blank)
    Tifo,           // the supporters' banners "tifo1".."tifo19"
    AvatarPart,     // the pro player's figure: "pro_man_*", "pro_woman_*", boots, balls
    QuizArt,        // the quizzes' wallpapers, "lock", "tick", gift and hints, masks "scratch0".."scratch9"
    LeagueArt,      // the weekend league's rank and place shields, its marker, buttons and wallpapers
    SkillIcon,      // the pro player's skill pictures "skill_icon_<words>" (white, for tinting)
    Scene,          // backgrounds, stadiums, the pitch and its layers, tunnels, bars, shadows, loading frames
    GameTile,       // the 2048 board's tiles "game_bronze_2" .. "game_icon_32768"
    UiIcon,         // the controls' icons, ticks, arrows and the cells' corner marks ("icon_cancel",
                    // "menu_icon_1_filled", "tick_circle", "such_coins", "goal_icon_penalty", ...)
    Extra,          // the menus' and card views' remaining pictures (see extrapictures.h)
};

// Paints every image of the game from its name. Deterministic: the same name and size give the
// same pixels. Unknown names paint the neutral placeholder and are logged once; a zero size or a
// painter that fails gives an empty image.
class ArtPainter {
public:
    // Raised whenever a painter changes what it draws: the disk cache keeps pictures per version.
    static constexpr int kVersion = 11;

    // Kept: the one painter behind the QML engine's image provider, which the engine calls with a
    // name only.
    static ArtPainter& shared();

    static Family familyOf(const QString& name);
    // True when `name` is an image the game has art for (the check that no view shows a gap).
    static bool knowsName(const QString& name);
    // True when `name` is drawn white on transparent for the screen to colour it (tab icons,
    // template marks): a tint replaces its white and leaves the rest clear.
    static bool isTintable(const QString& name);
    // The size an image is painted at when the caller asks for none.
    static QSize naturalSize(const QString& name);
    // A few names of every family, for galleries and tests.
    static QStringList sampleNames();
    // Every name of the closed families (all but portraits; the packs the catalogue lists), sorted.
    static QStringList allNames();
    // Names painted in a grid with their captions, for review.
    static QImage sheet(const QStringList& names, QSize cell = {96, 120}, int columns = 10);

    // Painted at `size` (natural size when invalid), kept in the memory cache and, once a disk
    // folder is set, on disk. `kit` is the colour a picture drawn in a side's kit wears (the penalty
    // keepers); an invalid one gives its own colour, and other pictures ignore it.
    QImage image(const QString& name, QSize size = {}, const QColor& kit = {});

    static QImage paint(const QString& name, QSize size, const QColor& kit = {});
    // Draws the picture of `name` into r of any painter (sheets, menu pictures, text checks).
    static void paintOn(QPainter& p, const QRectF& r, const QString& name);
    // What an unknown name shows.
    static QImage placeholder(QSize size);

    // The disk tier's folder (the app sets <documents>/cache/art); empty switches it off. Past
    // `limitBytes` the pictures written longest ago are removed.
    void setDiskFolder(const QString& folder, qint64 limitBytes = 256ll * 1024 * 1024);
    // The memory tier's budget in bytes; pictures used least recently leave first.
    void setMemoryLimit(qint64 bytes);
    void clearMemory();
    // Every unknown name asked from now on is logged again ("no picture for"), also when its
    // placeholder comes from the memory cache: a test run watches the log for what its screens ask.
    void forgetReported();
    struct Counters {
        int painted = 0;
        int fromMemory = 0;
        int fromDisk = 0;
    };
    Counters counters() const;

private:
    QImage fromDisk(const QString& key) const;
    void toDisk(const QString& key, const QImage& img) const;

    mutable QMutex m_mutex;
    QCache<QString, QImage> m_cache{64 * 1024}; // cost in KiB
    void reportUnknown(const QString& name);

    QSet<QString> m_unknown;  // names asked that have no picture
    QSet<QString> m_reported; // of those, the ones logged since the last forgetReported()
    QString m_diskFolder;
    qint64 m_diskLimit = 0;
    std::shared_ptr<std::atomic<qint64>> m_diskBytes = std::make_shared<std::atomic<qint64>>(0);
    Counters m_counters;
};

} // namespace zorv::art
