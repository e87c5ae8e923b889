/*
 * Checks the texts shown for times, dates and looked-up keys. The first tests pass fixed seconds,
 * clock times or dates to the formatting functions, so no result depends on when the test runs.
 * The LocalizedText tests go through a fixture that writes three small tables to a temporary
 * bundle, points Paths at it and reloads Localization. Bundle directory, loaded tables and default
 * locale are shared by the whole process, so the fixture must put them back after each test.
 */
#include "base/dateutils.h"
#include "base/localization.h"
#include "base/localizedtext.h"
#include "base/paths.h"

#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

using namespace zorv::base;

// remainingTimeText reads the shipped English patterns ("%1d", "%1h", ...).
TEST(RemainingTimeText, ShowsAtMostTwoUnitsAndDropsAZeroSmallerOne) {
    // 90061 is one day, one hour, one minute and one second: the two largest units are shown and
    // the rest is cut, not rounded. In 3 days and 59 minutes the unit after days is zero, so the
    // text ends at "3d" and does not skip on to the minutes.
    const struct {
        qint64 seconds;
        const char* expected;
    } cases[] = {
        {90061, "1d 1h"}, {86400, "1d"},   {86399, "23h 59m"}, {3 * 86400 + 59 * 60, "3d"},
        {3600, "1h"},     {3661, "1h 1m"}, {7199, "1h 59m"},   {3599, "59m 59s"},
        {60, "1m"},       {61, "1m 1s"},   {59, "59s"},        {0, "0s"},
        {-5, "-5s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(remainingTimeText(c.seconds), c.expected) << c.seconds;
}

TEST(DateUtils, HoursMinutesWrapSeparately) {
    // Hours and minutes are subtracted apart, modulo 24 and 60. 16:59 against 17:00 gives -1 hour,
    // shown as 23, and 59 minutes. 10:00 against 8:30 gives 2 hours and -30 minutes, shown as 30.
    const struct {
        int a, b, c, d;
        const char* expected;
    } cases[] = {
        {16, 59, 15, 30, "1h:29m"}, {16, 59, 17, 0, "23h:59m"},
        {10, 5, 8, 0, "2h:05m"},    {10, 0, 8, 30, "2h:30m"}, // minutes wrap without borrowing an hour
        {8, 0, 8, 0, "0h:00m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtils::hoursMinutesText(c.a, c.b, c.c, c.d), c.expected);
}

TEST(DateUtils, TimeLeftUntilHourUsesCentralEuropeanClock) {
    const QTimeZone cet = DateUtils::centralEuropeanZone();
    ASSERT_TRUE(cet.isValid());
    // The count runs to the last minute before the hour: for 17 that is 16:59, so 15:30 leaves
    // 1h:29m, and at 17:00 sharp the next day's 16:59 is already meant.
    const QDateTime winter(QDate(2026, 1, 15), QTime(15, 30), cet);
    EXPECT_EQ(DateUtils::timeLeftUntilHourText(17, winter), "1h:29m");
    EXPECT_EQ(DateUtils::timeLeftUntilHourText(17, QDateTime(QDate(2026, 1, 15), QTime(17, 0), cet)),
              "23h:59m");
    // Given in UTC: 14:30Z is 15:30 in winter (UTC+1) and 16:30 in summer (UTC+2).
    EXPECT_EQ(DateUtils::timeLeftUntilHourText(17, QDateTime(QDate(2026, 1, 15), QTime(14, 30), Qt::UTC)),
              "1h:29m");
    EXPECT_EQ(DateUtils::timeLeftUntilHourText(17, QDateTime(QDate(2026, 7, 15), QTime(14, 30), Qt::UTC)),
              "0h:29m");
    // Here the hour itself is in UTC, so summer time plays no part: 16:59 less 14:30.
    EXPECT_EQ(DateUtils::timeLeftUntilHourUtcText(17, QDateTime(QDate(2026, 7, 15), QTime(14, 30), Qt::UTC)),
              "2h:29m");
}

// A system whose zone database knows none of the names (a stripped device) gets the fixed offset
// instead of a stop; one that knows a later name gets that zone.
TEST(DateUtils, AnUnknownZoneFallsBackToItsFixedOffset) {
    const QTimeZone none = DateUtils::firstKnownZone({QByteArrayLiteral("Nowhere/Atlantis")}, 3600);
    ASSERT_TRUE(none.isValid());
    EXPECT_EQ(none.offsetFromUtc(QDateTime(QDate(2026, 7, 15), QTime(12, 0), Qt::UTC)), 3600);
    // The offset of 0 goes unused, because the second name is known.
    const QTimeZone later = DateUtils::firstKnownZone(
        {QByteArrayLiteral("Nowhere/Atlantis"), QByteArrayLiteral("Europe/Paris")}, 0);
    EXPECT_EQ(later.id(), QByteArrayLiteral("Europe/Paris"));
}

TEST(DateUtils, RelativeDateNamesTheLargestWholeUnit) {
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    // Parts of a unit are cut: 90 seconds is 1 minute, 65 days are 2 months and 400 days are 1
    // year. The sign picks "in" or "ago".
    const struct {
        qint64 offset;
        const char* expected;
    } cases[] = {
        {3 * 3600, "in 3 hours"},
        {-2 * 86400, "2 days ago"},
        {90, "in 1 minute"},
        {-1, "1 second ago"},
        {0, "now"},
        {14 * 86400 + 5, "in 2 weeks"},
        {-400LL * 86400, "1 year ago"},
        {65LL * 86400, "in 2 months"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateUtils::relativeDateText(now.addSecs(c.offset), now), c.expected);
}

namespace {

// A bundle of our own so the tests see which table and which argument order each lookup uses.
class LocalizedText : public ::testing::Test {
protected:
    void SetUp() override {
        // "two" and "count" also stand in another table with a different text, so a lookup in the
        // wrong table gives a visibly wrong result.
        write("Localizable", R"({"two": "%2 then %1", "count": "%1: %2"})");
        write("LocalizableSBC", R"({"title": "Squad", "numbers": "%1 of %2", "two": "sbc table"})");
        write("LocalizableRequirements",
              R"({"one": "From %1", "count": "%2 from %1", "number": "%1-%2", "counts": "%1 %2..%3"})");
        Paths::setBundleDir(m_dir.path());
        Localization::reload();
        // The current default has to be read before the next line replaces it. US English fixes
        // the digit grouping that the number test expects.
        m_locale = QLocale();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    void TearDown() override {
        QLocale::setDefault(m_locale);
        // The temporary directory goes away with the fixture, so later tests must not be left
        // reading from it.
        Paths::setBundleDir({});
        Localization::reload();
    }
    void write(const QString& table, const QByteArray& json) {
        QDir(m_dir.path()).mkpath("localization/" + table);
        QFile file(m_dir.filePath("localization/" + table + "/t.json"));
        // A failed ASSERT leaves only write(), but gtest then skips the test body, as the failure
        // happened during SetUp.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    QTemporaryDir m_dir;
    QLocale m_locale;
};

} // namespace

TEST_F(LocalizedText, EachLookupUsesItsTableAndArgumentOrder) {
    EXPECT_EQ(localizedSBCText("title"), "Squad");
    EXPECT_EQ(localizedSBCTextWithNumbers("numbers", 3, 11), "3 of 11");
    EXPECT_EQ(localizedRequirementText("one", "Spain"), "From Spain");
    EXPECT_EQ(localizedRequirementTextWithCount("count", "Spain", 2), "2 from Spain");
    EXPECT_EQ(localizedRequirementTextWithNumber("number", 80, 85), "80-85");
    EXPECT_EQ(localizedRequirementTextWithTwoCounts("counts", "Gold", 1, 3), "Gold 1..3");
    EXPECT_EQ(localizedTextWithTwoStrings("two", "a", "b"), "b then a");
    EXPECT_EQ(localizedTextWithCount("count", "Coins", 5), "Coins: 5");
}

TEST_F(LocalizedText, NumbersFollowTheLocaleAndMissingKeysShowTheKey) {
    EXPECT_EQ(localizedTextWithCount("count", "Coins", 1234567), "Coins: 1,234,567");
    EXPECT_EQ(localizedSBCText("absent_key"), "absent_key");
    EXPECT_EQ(localizedRequirementText("title", "x"), "title") << "SBC keys are not requirement keys";
}
