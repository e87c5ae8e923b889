// Writes a contact sheet of one family of painted pictures as a PNG:
//   zorv_art_sheet portraits <out.png> [club id] [count]   the squad of one club (the first club)
//   zorv_art_sheet badges|packs|leagues|tiles|cards|flags|shields <out.png> [count]
//   zorv_art_sheet all <folder>                    every family, 200 pictures a page
//   zorv_art_sheet one <out.png> <name> [side]     one picture, `side` pixels wide (256)
//   zorv_art_sheet list <out.png> <name>...        the named pictures in a row
#include "art/artcatalogue.h"
#include "art/artpainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

using zorv::art::ArtCatalogue;
using zorv::art::ArtPainter;
using zorv::art::Family;

namespace {

// The returned words double as the family argument on the command line and as the file name prefix
// of the pages that `all` writes, so changing one changes both. Several families share a word: the
// three kinds of flag land in one list under "flags", and empty cards join the card backgrounds. A
// family without a case goes to "misc".
QString familyKey(Family f) {
    switch (f) {
    case Family::Portrait:
        return QStringLiteral("portraits");
    case Family::ClubBadge:
        return QStringLiteral("badges");
    case Family::Pack:
        return QStringLiteral("packs");
    case Family::LeagueLogo:
        return QStringLiteral("leagues");
    case Family::TileIcon:
        return QStringLiteral("tiles");
    case Family::CardBackground:
    case Family::EmptyCard:
        return QStringLiteral("cards");
    case Family::Flag:
    case Family::RoundFlag:
    case Family::CircleFlag:
        return QStringLiteral("flags");
    case Family::ShieldCell:
        return QStringLiteral("shields");
    default:
        return QStringLiteral("misc");
    }
}

// Builds picture names from player ids, in the order the catalogue lists them. A club id with no
// entry in `squads` gives an empty list.
QStringList squad(qint64 clubId) {
    QStringList names;
    for (qint64 player : ArtCatalogue::shared().squads.value(clubId))
        names << QStringLiteral("player_%1").arg(player);
    return names;
}

int usage() {
    std::fprintf(stderr, "usage: zorv_art_sheet portraits|badges|packs|leagues|tiles|cards|flags|shields "
                         "<out.png> [club id | count]\n"
                         "       zorv_art_sheet one <out.png> <picture name> [side in pixels, 256]\n"
                         "       zorv_art_sheet list <out.png> <picture name>...\n"
                         "       zorv_art_sheet all <folder>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 3) return usage();
    const QString family = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    // The fourth word is a club id for portraits and a picture count for the other families. Text
    // that is not a number gives 0, which stands for the first club or for no limit.
    const qint64 extra = argc > 3 ? QString::fromLocal8Bit(argv[3]).toLongLong() : 0;
    if (family == QLatin1String("one") && argc < 4) return usage();

    QMap<QString, QStringList> families;
    for (const QString& name : ArtPainter::allNames())
        families[familyKey(ArtPainter::familyOf(name))].append(name);
    const ArtCatalogue& cat = ArtCatalogue::shared();
    // Replaces the portraits gathered above by the squad of one club, so the portrait pages of
    // `all` also hold that one squad.
    families[QStringLiteral("portraits")] = squad(extra ? extra : cat.clubIds.value(0));

    if (family == QLatin1String("one") && argc > 3) {
        const QString name = QString::fromLocal8Bit(argv[3]);
        const int side = argc > 4 ? QString::fromLocal8Bit(argv[4]).toInt() : 256;
        // The height follows the picture's own proportions. It multiplies before it divides,
        // because whole-number division first would lose the ratio: a natural size of 100 by 150
        // at side 256 gives 256 * 150 / 100 = 384, not 256.
        const QSize natural = ArtPainter::naturalSize(name);
        return ArtPainter::paint(name, {side, side * natural.height() / natural.width()}).save(out) ? 0 : 1;
    }
    if (family == QLatin1String("list")) {
        QStringList names;
        for (int i = 3; i < argc; ++i)
            names << QString::fromLocal8Bit(argv[i]);
        return ArtPainter::sheet(names, {112, 150}, int(qMin<qsizetype>(8, names.size()))).save(out) ? 0 : 1;
    }
    if (family == QLatin1String("all")) {
        QDir().mkpath(out);
        // A family of 450 pictures gives pages 1 to 3, the last with 50, since `mid` stops at the
        // end of the list. The first page that cannot be saved ends the run, and the earlier pages
        // stay on disk.
        for (auto it = families.begin(); it != families.end(); ++it)
            for (int page = 0; page * 200 < it.value().size(); ++page) {
                const QString file =
                    QDir(out).filePath(QStringLiteral("%1-%2.png").arg(it.key()).arg(page + 1));
                if (!ArtPainter::sheet(it.value().mid(page * 200, 200)).save(file)) return 1;
                std::printf("%s\n", qPrintable(file));
            }
        return 0;
    }
    // Has to come after the branches for `one`, `list` and `all`, since those words are not keys
    // of the map.
    if (!families.contains(family)) return usage();
    QStringList names = families.value(family);
    // A count beyond the end of the list keeps the whole list. Portraits take their count from the
    // next argument, because this one holds the club id.
    if (family != QLatin1String("portraits") && extra > 0) names = names.mid(0, int(extra));
    if (family == QLatin1String("portraits") && argc > 4)
        names = names.mid(0, QString::fromLocal8Bit(argv[4]).toInt());
    const bool big = family == QLatin1String("portraits") || family == QLatin1String("packs");
    const QImage sheet = ArtPainter::sheet(names, big ? QSize(112, 136) : QSize(96, 120), big ? 8 : 10);
    if (!sheet.save(out)) return 1;
    std::printf("%s: %d pictures\n", qPrintable(out), int(names.size()));
    return 0;
}
