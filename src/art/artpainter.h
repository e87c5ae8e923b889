#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>
#include <QSize>
#include <QString>
#include <QStringList>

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
                    // "chemistry_dot_on/off"
    PlayerPhoto,    // "0", "0b": the placeholder photos every card shows
    ShieldCell,     // the picture of a pack's shield kind ("gold_pack_cell", "cell_tots", ...)
    Pack,           // "pack_<word>": a pack's wrapper
};

// Paints every image of the game from its name. Deterministic: the same name and size give the
// same pixels. Unknown names paint a magenta "missing" tile and are logged once.
class ArtPainter {
public:
    static ArtPainter& shared();

    static Family familyOf(const QString& name);
    // True when `name` is an image the game has art for (the check that no view shows a gap).
    static bool knowsName(const QString& name);
    // The size an image is painted at when the caller asks for none.
    static QSize naturalSize(const QString& name);
    // A few names of every family, for galleries and tests.
    static QStringList sampleNames();
    // Every name of the closed families (all but packs), sorted, for review sheets.
    static QStringList allNames();
    // Names painted in a grid with their captions, for review.
    static QImage sheet(const QStringList& names, QSize cell = {96, 120}, int columns = 10);

    // Painted at `size` (natural size when empty), cached per name and size.
    QImage image(const QString& name, QSize size = {});

    static QImage paint(const QString& name, QSize size);

private:
    QMutex m_mutex;
    QHash<QString, QImage> m_cache;
    QHash<QString, bool> m_reported;
};

} // namespace zorv::art
