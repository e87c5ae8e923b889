#include "packs/packoddssampler.h"

#include "base/random.h"
#include "packs/drawpackservice.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <sstream>
#include <thread>
#include <unordered_set>

namespace zorv::packs {

SampledOdds samplePackOdds(const Pack& pack, const cards::CardDao& cardDao, const cards::ClubDao& clubDao,
                           int draws, std::int64_t seed) {
    SampledOdds result;
    result.code = pack.code.value_or(QString());
    std::vector<int> ratings;
    for (const ChanceOddsPtr& row : pack.getChancesList())
        if (row->isOverallRow()) ratings.push_back(row->getOverall());
    if (ratings.size() != 5) {
        result.error = "the pack has " + std::to_string(ratings.size()) + " rating rows, not 5";
        return result;
    }
    std::array<int, 5> hits{};
    int kindHits = 0;
    try {
        base::Random random(seed);
        DrawPackService service(cardDao, clubDao, pack, random);
        const std::unordered_set<std::int64_t> none;
        for (int n = 0; n < draws; ++n) {
            std::int64_t best = -1;
            bool kind = false;
            for (const cards::CardInfo& info : service.drawPack(none, none)) {
                if (!info.card) continue;
                best = std::max(best, info.card->overall);
                kind = kind || info.card->cardType == cards::CardType::TOTW_GOLD;
            }
            for (size_t i = 0; i < 5; ++i)
                if (best >= ratings[i]) ++hits[i];
            if (kind) ++kindHits;
        }
    } catch (const std::exception& e) {
        result.error = e.what();
        return result;
    }
    auto perMille = [draws](int count) {
        return static_cast<int>(std::lround(1000.0 * count / std::max(draws, 1)));
    };
    for (size_t i = 0; i < 5; ++i)
        result.ratings[i] = {ratings[i], perMille(hits[i])};
    result.totwGold = perMille(kindHits);
    result.draws = draws;
    return result;
}

std::vector<SampledOdds> sampleCatalogueOdds(const std::vector<PackPtr>& packs, const cards::CardDao& cardDao,
                                             const cards::ClubDao& clubDao, int draws, std::int64_t seed,
                                             int threads) {
    std::vector<SampledOdds> results(packs.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < packs.size(); i = next++) {
            results[i] = samplePackOdds(*packs[i], cardDao, clubDao, draws,
                                        seed + static_cast<std::int64_t>(i) * 7919);
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < std::max(threads, 1); ++t)
        workers.emplace_back(work);
    work();
    for (std::thread& worker : workers)
        worker.join();
    return results;
}

namespace {

void writeEntry(std::ostringstream& out, const std::string& code,
                const std::array<std::pair<int, int>, 5>& ratings, int totwGold) {
    out << "        {\"" << code << "\", {{";
    for (size_t i = 0; i < ratings.size(); ++i) {
        if (i) out << ", ";
        out << "{" << ratings[i].first << ", " << ratings[i].second << "}";
    }
    out << "}}, " << totwGold << "},\n";
}

} // namespace

std::string writeOddsTable(const std::vector<SampledOdds>& sampled, int draws) {
    std::ostringstream out;
    out << "// Written by tools/packodds from " << draws
        << " draws of each shipped catalogue pack.\n"
           "// Do not edit by hand; the fixed entries (givenOdds) are kept as they are.\n"
           "#include \"packs/packodds.h\"\n\n"
           "namespace zorv::packs {\n\n"
           "const std::vector<PackOddsEntry>& packOddsTable() {\n"
           "    static const std::vector<PackOddsEntry> table = {\n";
    for (const SampledOdds& entry : sampled) {
        const std::string code = entry.code.toStdString();
        auto find = [&code](const std::vector<PackOddsEntry>& entries) -> const PackOddsEntry* {
            for (const PackOddsEntry& e : entries)
                if (code == e.code) return &e;
            return nullptr;
        };
        // Fixed entries stay; a pack that could not be drawn keeps the entry it has now.
        const PackOddsEntry* kept = find(givenOdds());
        if (!kept && !entry.error.empty()) kept = find(packOddsTable());
        if (kept) {
            writeEntry(out, code, kept->ratings, kept->totwGold);
        } else {
            writeEntry(out, code, entry.ratings, entry.totwGold);
        }
    }
    out << "    };\n    return table;\n}\n\n} // namespace zorv::packs\n";
    return out.str();
}

} // namespace zorv::packs
