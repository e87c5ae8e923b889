// The clan-name words (C14): clans are stored as two indexes into this table, on the server and
// in every clan record, so the table is frozen once released.
#include "clans/clanhelper.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using zorv::clans::ClanHelper;

namespace {

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

TEST(ClanWords, SortedDistinctAsciiAndFrozen) {
    const auto& words = ClanHelper::words();
    ASSERT_EQ(words.size(), 866u);
    EXPECT_STREQ(words[0], "AC");
    EXPECT_STREQ(words[1], "AD");
    std::set<std::string> seen;
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string w = words[i];
        EXPECT_TRUE(seen.insert(w).second) << "twice: " << w;
        if (i > 0) {
            EXPECT_LT(std::strcmp(words[i - 1], words[i]), 0) << "out of order at " << i;
        }
        EXPECT_GE(w.size(), 2u) << w;
        EXPECT_LE(w.size(), 12u) << w;
        for (unsigned char c : w)
            EXPECT_TRUE(c > 32 && c < 127) << w;
        joined += w + '\n';
    }
    // A changed, inserted or removed word renames every clan stored by index after it.
    EXPECT_EQ(fnv1a(joined), 8593672271994468537ull) << std::hex << fnv1a(joined);
}

} // namespace
