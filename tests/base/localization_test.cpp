#include "base/localization.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using zorv::base::Localization;

TEST(Localization, MissingKeyShowsTheKey) {
    EXPECT_EQ(Localization::text("no_such_key_anywhere"), "no_such_key_anywhere");
    EXPECT_EQ(Localization::text("app_name", "NoSuchTable"), "app_name");
}

TEST(Localization, PatternsInsertArgumentsInOrder) {
    EXPECT_EQ(Localization::formatPattern("%1 of %2", {3, "ten"}), "3 of ten");
    // %10 must not be read as %1 followed by 0.
    QVariantList many;
    for (int i = 1; i <= 10; ++i)
        many.append(i * 11);
    EXPECT_EQ(Localization::formatPattern("%10/%1", many), "110/11");
}

TEST(Localization, OneRuleReadsBothPlaceholderForms) {
    struct Case {
        const char* pattern;
        QVariantList args;
        const char* shown;
    };
    const Case cases[] = {
        {"Squad of %lld players (starters and bench)", {23}, "Squad of 23 players (starters and bench)"},
        {"Level %lld  (%lld/%lld)", {4, 120, 300}, "Level 4  (120/300)"},
        {"%@ scored %d in %s", {"Ann", 2, "May"}, "Ann scored 2 in May"},
        {"Rating %.1f", {7.25}, "Rating 7.3"},
        {"%2$@ before %1$lld", {5, "Bob"}, "Bob before 5"},
        {"+%1% pro player points", {10}, "+10% pro player points"},
        {"Own 25% of all cards", {}, "Own 25% of all cards"},
        {"100%% sure, %d", {1}, "100% sure, 1"},
        // An inserted value is text, never a placeholder read again.
        {"%1 and %2", {"%2", "x"}, "%2 and x"},
        {"%lld then %lld", {"%lld", 3}, "%lld then 3"},
        // A placeholder without its argument stays, so it shows where it is missing.
        {"match %lld of %lld", {3}, "match 3 of %lld"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Localization::formatPattern(c.pattern, c.args), QString(c.shown)) << c.pattern;
}

// Every shipped text shown through format() (with enough arguments) keeps no placeholder: a table
// that uses a form formatPattern does not read would show it raw.
TEST(Localization, NoShippedTextKeepsAPlaceholderOnceFormatted) {
    QVariantList args;
    for (int i = 1; i <= 9; ++i)
        args.append(i * 7);
    const QRegularExpression placeholder(QStringLiteral("%[A-Za-z0-9@$.\\-+#]"));
    ASSERT_FALSE(Localization::tableNames().isEmpty());
    int texts = 0;
    for (const auto& table : Localization::tableNames())
        for (const auto& key : Localization::keys(table)) {
            const QString shown = Localization::format(key, args, table);
            ++texts;
            EXPECT_FALSE(placeholder.match(shown).hasMatch())
                << table.toStdString() << " / " << key.toStdString() << ": " << shown.toStdString();
        }
    EXPECT_GT(texts, 1000) << "the shipped tables were read";
}
