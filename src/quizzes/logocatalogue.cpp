/*
 * Loads the logo quiz's catalogue from JSON, checks it, and deals each answer a pool of letters to
 * pick from. shared() reads the shipped file once and hands it to build, which validates the rows,
 * collects answers and seeds, and then has all pools made together. poolStart turns an answer into
 * its letters and a generator seed, and drawPool fills up and shuffles them. Pools depend only on
 * the answer and its seed, so the same catalogue gives the same letters on each start; the order
 * of random draws must therefore stay fixed.
 */
#include "quizzes/logocatalogue.h"

#include "base/fatal.h"
#include "base/paths.h"
#include "base/random.h"
#include "base/runtimeerror.h"

#include <QFile>

#include <nlohmann/json.hpp>

#include <array>
#include <unordered_set>

namespace zorv::quizzes {

namespace {

// Hyphens and apostrophes count as letters, because isSeparator knows only the space, "*" and "#".
int letterCount(const QStringList& slots) {
    int n = 0;
    for (const QString& s : slots)
        if (!LogoManager::isSeparator(s)) ++n;
    return n;
}

QByteArray readShippedCatalogue() {
    const QString path = base::Paths::bundleResource(QStringLiteral("logos"), QStringLiteral("json"));
    QFile file(path);
    // The catalogue ships with the game and nothing can stand in for it, so a missing file ends
    // the program.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        base::fatalStop("Zorv_Games_25/LogoManager: cannot read logos.json");
    return file.readAll();
}

} // namespace

bool LogoManager::isSeparator(const QString& text) {
    return text == QLatin1String(" ") || text == QLatin1String("*") || text == QLatin1String("#");
}

// Splits by code point, not by UTF-16 unit, so a character stored as a surrogate pair fills one
// slot.
QStringList LogoManager::slotsOf(const QString& answer) {
    QStringList out;
    for (char32_t c : answer.toUcs4())
        out << QString::fromUcs4(&c, 1);
    return out;
}

// Separators are kept and anything from 128 up is dropped: "É A" gives 32 and 65.
std::vector<std::uint32_t> LogoManager::asciiScalarValues(const QString& text) {
    std::vector<std::uint32_t> out;
    for (char32_t c : text.toUcs4())
        if (c < 128) out.push_back(static_cast<std::uint32_t>(c));
    return out;
}

namespace {

// What a pool is drawn from: the answer's letters, and the generator's seed made from the row's
// seed and the answer's hash.
struct PoolStart {
    std::vector<char32_t> working;
    std::uint64_t seed = 0;
};

PoolStart poolStart(const QString& answer, std::int64_t seed) {
    PoolStart start;
    start.working.reserve(LogoManager::kPoolSize);
    // The common multiply-by-31 string hash over the scalars below 128, wrapping in 32 bits like
    // the signed original; separators take part, accented letters do not.
    std::uint32_t h = 0;
    // "A B" hashes as 65, then 65 * 31 + 32 = 2047, then 2047 * 31 + 66 = 63523, while only A and
    // B become pool letters. An accented letter does the reverse: it joins the pool but leaves the
    // hash unchanged.
    for (char32_t c : answer.toUcs4()) {
        if (c < 128) h = 31u * h + static_cast<std::uint32_t>(c);
        if (c != U' ' && c != U'*' && c != U'#') start.working.push_back(c);
    }
    // drawPool only ever adds letters up to the pool size, so a longer answer would yield an
    // oversized pool.
    if (start.working.size() > static_cast<size_t>(LogoManager::kPoolSize))
        base::fatalStop("Zorv_Games_25/LogoManager: more than 14 letters in " + answer.toStdString());
    // Going through int32 gives the hash its sign: a value with the top bit set becomes negative
    // and lowers the sum. The addition below is done unsigned, where wrapping is defined, unlike
    // signed overflow.
    const std::int64_t hash = static_cast<std::int32_t>(h);
    const auto sum =
        static_cast<std::int64_t>(static_cast<std::uint64_t>(seed) + static_cast<std::uint64_t>(hash));
    // As base::Random(seed + hash) seeds its generator: the absolute value is kept.
    start.seed = static_cast<std::uint64_t>(base::Random::absoluteSeed(sum));
    return start;
}

// One letter as text; the ASCII ones are shared copies of one string each, so a pool costs no
// allocation per letter.
QString letterText(char32_t c) {
    static const std::array<QString, 128> ascii = [] {
        std::array<QString, 128> out;
        for (char32_t a = 0; a < 128; ++a)
            out[a] = QString::fromUcs4(&a, 1);
        return out;
    }();
    return c < 128 ? ascii[c] : QString::fromUcs4(&c, 1);
}

QStringList drawPool(std::vector<char32_t> working, base::MersenneTwister& random) {
    // Plain scalars until the end: start-up builds all 476 pools.
    static constexpr char32_t kFillers[] = U"ABCDEFGHIJKLMNOPQRSTUVWZXY";
    // The bound is 26 although the array has 27 elements, the last being the literal's terminating
    // zero. An answer of five letters gets nine fillers, which may repeat its own letters.
    while (working.size() < static_cast<size_t>(LogoManager::kPoolSize))
        working.push_back(kFillers[random.nextIntWithUpperBound(26)]);
    QStringList pool;
    pool.reserve(LogoManager::kPoolSize);
    while (!working.empty()) {
        // Takes a random remaining letter until none is left, which shuffles the pool. erase keeps
        // the rest in order; swapping in the last element instead would be quicker but would deal
        // different pools for the same seeds.
        const auto k = static_cast<size_t>(random.nextIntWithUpperBound(working.size()));
        pool << letterText(working[k]);
        working.erase(working.begin() + static_cast<std::ptrdiff_t>(k));
    }
    return pool;
}

} // namespace

QStringList LogoManager::generateLetters(const QString& answer, std::int64_t seed) {
    PoolStart start = poolStart(answer, seed);
    auto random = base::MersenneTwister::fromSeed64(start.seed);
    return drawPool(std::move(start.working), random);
}

std::vector<QStringList>
LogoManager::generateAllLetters(const std::vector<std::pair<QString, std::int64_t>>& answers) {
    // starts, seeds, generators and the result all run parallel to `answers`; position n has to
    // mean the same answer in each.
    std::vector<PoolStart> starts;
    std::vector<std::uint64_t> seeds;
    starts.reserve(answers.size());
    seeds.reserve(answers.size());
    for (const auto& [answer, seed] : answers) {
        starts.push_back(poolStart(answer, seed));
        seeds.push_back(starts.back().seed);
    }
    // Seeding dominates the pools' cost; seeding them together makes it a fraction.
    std::vector<base::MersenneTwister> generators = base::MersenneTwister::fromSeeds64(seeds);
    std::vector<QStringList> pools;
    pools.reserve(answers.size());
    for (size_t n = 0; n < starts.size(); ++n)
        pools.push_back(drawPool(std::move(starts[n].working), generators[n]));
    return pools;
}

// Returns an empty text when the answer fits the two rows of nine slots, otherwise the first
// problem found.
QString LogoManager::layoutProblem(const QString& answer) {
    const QStringList slots = slotsOf(answer);
    if (slots.size() > 18) return QStringLiteral("longer than two rows of nine");
    const int letters = letterCount(slots);
    if (letters < 2 || letters > kPoolSize) return QStringLiteral("%1 letters, not 2 to 14").arg(letters);
    const qsizetype hash = slots.indexOf(QStringLiteral("#"));
    if (hash >= 0) {
        if (hash >= 9) return QStringLiteral("\"#\" in the second row");
        if (slots.lastIndexOf(QStringLiteral("#")) != hash) return QStringLiteral("\"#\" twice");
        // "#" ends the first row early, and "*" must pad it up to slot nine. In "ABC#*****DEF" the
        // "#" is slot 3, the stars fill 4 to 8, and D opens the second row at 9. An answer that
        // stops before slot nine is refused as well.
        for (qsizetype i = hash + 1; i < 9; ++i)
            if (i >= slots.size() || slots[i] != QLatin1String("*"))
                return QStringLiteral("\"#\" followed by something other than \"*\" in the first row");
    }
    for (const QString& s : slots) {
        if (isSeparator(s)) continue;
        const QChar c = s.front();
        // isUpper also accepts accented capitals such as "É". The size test refuses characters
        // that need two UTF-16 units, and of the digits only 0, 3 and 8 pass.
        const bool allowed = (s.size() == 1 && (c.isUpper() || c == u'0' || c == u'3' || c == u'8' ||
                                                c == u'-' || c == u'\''));
        if (!allowed) return QStringLiteral("\"%1\" is not an answer letter").arg(s);
    }
    return {};
}

// Either returns a complete catalogue or throws base::RuntimeError; a partly filled one never
// leaves. The name, file name and seed are required in each row, while stars and the mask keep
// their defaults when absent.
LogoManager LogoManager::build(const QByteArray& json) {
    LogoManager m;
    std::unordered_set<std::int64_t> seen;
    std::vector<std::pair<QString, std::int64_t>> answers;
    try {
        const auto rows = nlohmann::json::parse(json.constData(), json.constData() + json.size());
        for (const auto& row : rows) {
            LevelLogo logo;
            logo.name = QString::fromStdString(row.at("name").get<std::string>());
            logo.fileName = row.at("fileName").get<std::int64_t>();
            if (row.contains("stars")) logo.stars = row["stars"].get<int>();
            if (row.contains("maskResId"))
                logo.maskResId = QString::fromStdString(row["maskResId"].get<std::string>());
            // Checked before any pool is made, so an overlong answer is reported as an error
            // naming the logo and does not reach the fatal stop in poolStart.
            const QString problem = layoutProblem(logo.name);
            if (!problem.isEmpty())
                throw base::RuntimeError("logo " + logo.name.toStdString() + ": " + problem.toStdString());
            if (!seen.insert(logo.fileName).second)
                throw base::RuntimeError("powielony klucz: " + std::to_string(logo.fileName));
            // Filled in step with m_items, one entry per accepted row, because the pools are
            // handed out by position at the end.
            answers.emplace_back(logo.name, row.at("seed").get<std::int64_t>());
            m.m_items.push_back(std::move(logo));
        }
    } catch (const nlohmann::json::exception& e) {
        throw base::RuntimeError(std::string("logos.json: ") + e.what());
    }
    std::vector<QStringList> pools = generateAllLetters(answers);
    for (size_t n = 0; n < pools.size(); ++n)
        m.m_items[n].letters = std::move(pools[n]);
    return m;
}

const LogoManager& LogoManager::shared() {
    // Built on the first call and kept for the rest of the run, so later callers pay nothing for
    // parsing.
    static const LogoManager catalogue = [] {
        try {
            return build(readShippedCatalogue());
        } catch (const base::RuntimeError& e) {
            base::fatalStop(std::string("Zorv_Games_25/LogoManager: ") + e.what());
        }
    }();
    return catalogue;
}

std::vector<const LevelLogo*> LogoManager::logosForLevel(int level) const {
    // Levels count from 0, and level n covers the items from n * LOGOS_IN_LEVEL on. The sign is
    // tested first because the cast would turn a negative level into a huge number. Leftover logos
    // that don't fill a level can't be reached through here.
    if (level < 0 || static_cast<size_t>(level + 1) * LOGOS_IN_LEVEL > m_items.size())
        base::fatalStop("Zorv_Games_25/LogoManager: no level " + std::to_string(level));
    std::vector<const LevelLogo*> out;
    // The pointers lead into m_items, so they are valid only while this catalogue exists.
    for (int i = 0; i < LOGOS_IN_LEVEL; ++i)
        out.push_back(&m_items[static_cast<size_t>(level * LOGOS_IN_LEVEL + i)]);
    return out;
}

} // namespace zorv::quizzes
