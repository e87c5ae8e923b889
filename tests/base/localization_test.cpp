#include "base/localization.h"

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
