// Writes every painted image to PNG sheets for review, one sheet per family:
//   zorv_art_sheets <out folder>
#include "art/artpainter.h"

#include <QDir>
#include <QGuiApplication>
#include <QMap>

#include <cstdio>

// Groups the painter's names in a sorted map from family to names, then paints and saves each
// family in pages. The text before a name's first underscore is its family, unless one of the
// three tests in the loop overrides it. It returns 2 without a folder argument and 1 at the first
// sheet that cannot be saved, leaving the earlier sheets on disk.
int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zorv_art_sheets <out folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    QMap<QString, QStringList> families;
    for (const QString& name : zorv::art::ArtPainter::allNames()) {
        QString family = name.section(QLatin1Char('_'), 0, 0);
        // The first match wins: a name that starts with "card" and also contains "cell" lands in
        // cards.
        if (name.startsWith(QLatin1String("card")) || name.startsWith(QLatin1String("mini")) ||
            name.contains(QLatin1String("greycard")) || name.startsWith(QLatin1String("empty")))
            family = QStringLiteral("cards");
        else if (name.contains(QLatin1String("cell")))
            family = QStringLiteral("shields");
        else if (name.startsWith(QLatin1String("chem")) || name == QLatin1String("0") ||
                 name == QLatin1String("0b"))
            family = QStringLiteral("misc");
        families[family].append(name);
    }
    for (auto it = families.begin(); it != families.end(); ++it) {
        // Sheets of at most 200 names stay readable.
        for (int page = 0; page * 200 < it.value().size(); ++page) {
            // Pages count from 0 but file names from 1.
            const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(it.key()).arg(page + 1));
            if (!zorv::art::ArtPainter::sheet(it.value().mid(page * 200, 200)).save(file)) return 1;
            std::printf("%s\n", qPrintable(file));
        }
    }
    return 0;
}
