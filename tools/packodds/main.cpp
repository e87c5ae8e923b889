// zorv_packodds [--data DIR] [--draws N] [--seed S] [--threads T] [--write FILE]
//
// Loads the card catalogue from DIR (default: the bundle folder), draws every catalogue pack N
// times (default 100000) and prints each pack's measured odds beside the odds it shows now. With
// --write it writes the odds table source (src/packs/packodds_table.cpp) from the measured values,
// keeping the fixed entries as they are (and the current entry of a pack that cannot be drawn,
// which also makes the tool exit with 1). Same data, draws and seed give the same file.
#include "base/paths.h"
#include "cards/catalogue.h"
#include "packs/packdao.h"
#include "packs/packoddssampler.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

using namespace zorv;

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int draws = 100000;
    std::int64_t seed = 25;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    QString writePath;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == QLatin1String("--data") && hasValue) {
            base::Paths::setBundleDir(args[++i]);
        } else if (a == QLatin1String("--draws") && hasValue) {
            draws = args[++i].toInt();
        } else if (a == QLatin1String("--seed") && hasValue) {
            seed = args[++i].toLongLong();
        } else if (a == QLatin1String("--threads") && hasValue) {
            threads = args[++i].toInt();
        } else if (a == QLatin1String("--write") && hasValue) {
            writePath = args[++i];
        } else {
            std::cerr
                << "usage: zorv_packodds [--data DIR] [--draws N] [--seed S] [--threads T] [--write FILE]\n";
            return 2;
        }
    }
    if (draws < 1) {
        std::cerr << "--draws must be at least 1\n";
        return 2;
    }

    try {
        const cards::ShippedCatalogue catalogue = cards::ShippedCatalogue::load();
        const std::vector<packs::PackPtr> allPacks = packs::PackDao::createPacks();
        const std::vector<packs::SampledOdds> sampled = packs::sampleCatalogueOdds(
            allPacks, *catalogue.cardDao, *catalogue.clubDao, draws, seed, threads);

        int failures = 0;
        std::printf("%-24s %-44s %-6s | shown now\n", "code", "measured rating rows", "TOTW");
        for (size_t i = 0; i < sampled.size(); ++i) {
            const packs::SampledOdds& s = sampled[i];
            if (!s.error.empty()) {
                ++failures;
                std::printf("%-24s FAILED: %s\n", s.code.toStdString().c_str(), s.error.c_str());
                continue;
            }
            std::string rows;
            for (const auto& [rating, perMille] : s.ratings)
                rows += std::to_string(rating) + ":" + std::to_string(perMille) + " ";
            std::string shown;
            for (const packs::ChanceOddsPtr& row : allPacks[i]->getChancesList())
                shown += std::to_string(row->percent) + " ";
            std::printf("%-24s %-44s %-6d | %s\n", s.code.toStdString().c_str(), rows.c_str(), s.totwGold,
                        shown.c_str());
        }
        if (!writePath.isEmpty()) {
            QFile out(writePath);
            if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
                std::cerr << "cannot write " << writePath.toStdString() << "\n";
                return 1;
            }
            out.write(QByteArray::fromStdString(packs::writeOddsTable(sampled, draws)));
        }
        if (failures) {
            std::fprintf(stderr, "%d packs could not be drawn (their entries were kept as they are)\n",
                         failures);
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "error: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
