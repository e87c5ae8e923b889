#include "quizzes/logocatalogue.h"

#include "base/runtimeerror.h"

#include "testsupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>

using namespace zorv;
using namespace zorv::quizzes;

namespace {

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

QStringList answerLetters(const QString& answer) {
    QStringList out;
    for (const QString& s : LogoManager::slotsOf(answer))
        if (!LogoManager::isSeparator(s)) out << s;
    return out;
}

// Each pool holds the answer's letters exactly once each, the rest fillers from A to Z only, and
// is the same on every call.
TEST(LogoLetters, APoolIsTheAnswerPlusPlainFillersAndNeverChanges) {
    const QStringList answers = {QStringLiteral("FC"),
                                 QStringLiteral("VELMORA"),
                                 QStringLiteral("DUNMERE**ROVERS"),
                                 QStringLiteral("VARNO#***LINDA"),
                                 QStringLiteral("SÃO MIRÓ"),
                                 QStringLiteral("ABCDEFGHIJKLMN"),
                                 QStringLiteral("ŁÓDŹ KOLEJ")};
    for (const QString& answer : answers) {
        SCOPED_TRACE(answer.toStdString());
        const QStringList pool = LogoManager::generateLetters(answer, 2);
        ASSERT_EQ(pool.size(), 14);
        QStringList rest = pool;
        for (const QString& letter : answerLetters(answer)) {
            ASSERT_TRUE(rest.removeOne(letter)) << "missing " << letter.toStdString();
        }
        static const QRegularExpression plain(QStringLiteral("^[A-Z]$"));
        for (const QString& filler : rest)
            EXPECT_TRUE(plain.match(filler).hasMatch()) << filler.toStdString();
        EXPECT_FALSE(pool.contains(QStringLiteral("*")) || pool.contains(QStringLiteral("#")) ||
                     pool.contains(QStringLiteral(" ")));
        EXPECT_EQ(LogoManager::generateLetters(answer, 2), pool);
    }
    EXPECT_EQ(sorted(LogoManager::generateLetters(QStringLiteral("ABCDEFGHIJKLMN"), 1)),
              sorted(answerLetters(QStringLiteral("ABCDEFGHIJKLMN"))))
        << "fourteen letters leave no room for a filler";
}

// Saved answers point into these pools: a change of the draws, the hash or the filler order
// would scramble every player's progress.
TEST(LogoLetters, GoldenPoolsAreFrozen) {
    struct Case {
        const char* answer;
        std::int64_t seed;
        const char* pool;
    };
    const Case cases[] = {
        {"FC", 2, "HDSFSNCUMULANI"},
        {"VELMORA", 1, "AOLBTIVOYMEARR"},
        {"MARWICK**ALBION", 2, "WAOICPNLIKRBAM"},
        // The hash plus a seed at the top of 32 bits is added in 64 bits, without wrapping.
        {"MARWICK**ALBION", 2147483647, "BCGOKAIRLNIAWM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        EXPECT_EQ(LogoManager::generateLetters(QString::fromUtf8(c.answer), c.seed).join(QString()),
                  QString::fromUtf8(c.pool));
    }
    // Start-up draws every pool at once; three rounds of the table fill more than one batch.
    std::vector<std::pair<QString, std::int64_t>> rows;
    for (int round = 0; round < 3; ++round)
        for (const Case& c : cases)
            rows.emplace_back(QString::fromUtf8(c.answer), c.seed);
    const std::vector<QStringList> pools = LogoManager::generateAllLetters(rows);
    ASSERT_EQ(pools.size(), rows.size());
    for (size_t n = 0; n < rows.size(); ++n)
        EXPECT_EQ(pools[n].join(QString()), QString::fromUtf8(cases[n % std::size(cases)].pool))
            << "row " << n;
}

TEST(LogoLetters, TheHashWrapsIn32BitsAndAccentsStayOutOfIt) {
    // A long answer overflows the 32-bit hash many times; a negative hash plus the seed keeps its
    // absolute value, so the pool still comes out whole.
    EXPECT_EQ(LogoManager::generateLetters(QStringLiteral("ZZZZZZZZZ#ZZZZZ"), 1).size(), 14);
    const QStringList o = LogoManager::generateLetters(QStringLiteral("MIRÓ"), 2);
    const QStringList s = LogoManager::generateLetters(QStringLiteral("MIRŚ"), 2);
    const qsizetype at = o.indexOf(QStringLiteral("Ó"));
    ASSERT_GE(at, 0);
    EXPECT_EQ(s[at], QStringLiteral("Ś")) << "neither letter enters the hash";
    QStringList same = o;
    same[at] = QStringLiteral("Ś");
    EXPECT_EQ(same, s);
    EXPECT_EQ(LogoManager::asciiScalarValues(QStringLiteral("AÓ*")), (std::vector<std::uint32_t>{65, 42}));
}

TEST(LogoCatalogue, LayoutRulesRefuseWhatCannotBeShown) {
    struct Case {
        const char* answer;
        bool sound;
    };
    const Case cases[] = {
        {"DUNMERE**ROVERS", true},
        {"MERIDANO#POLIS", true},
        {"VARNO#***LINDA", true},
        {"SALTWATERFC", true},
        {"A", false},
        {"ABCDEFGHIJKLMNO", false},
        {"ABCDEFGHIJ#KLM", false},
        {"AB#CD****EF", false},
        {"ABC#D#***EF", false},
        {"abc", false},
        {"ABCDEFGHIJKLMNOPQRS", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LogoManager::layoutProblem(QString::fromUtf8(c.answer)).isEmpty(), c.sound) << c.answer;
    EXPECT_THROW(LogoManager::build(R"([{"name":"AB#CD","fileName":1,"seed":2}])"), base::RuntimeError);
    EXPECT_THROW(
        LogoManager::build(R"([{"name":"AB","fileName":1,"seed":2},{"name":"CD","fileName":1,"seed":2}])"),
        base::RuntimeError);
}

// The shipped catalogue: 476 rows of distinct clubs, every answer shown and spelt from its pool,
// 15 full levels.
TEST(LogoCatalogue, TheShippedCatalogueFillsFifteenLevels) {
    const LogoManager& m = LogoManager::shared();
    ASSERT_EQ(m.items().size(), 476u);
    EXPECT_GE(m.levelsInCatalogue(), 15);
    const auto level14 = m.logosForLevel(14);
    ASSERT_EQ(level14.size(), 30u);
    EXPECT_EQ(level14.front(), &m.items()[420]);
    EXPECT_FATAL_STOP(m.logosForLevel(15), "no level 15");
    for (const LevelLogo& logo : m.items())
        EXPECT_FALSE(logo.fileName == 110749) << "that club's special rule stays inert";
}

} // namespace
