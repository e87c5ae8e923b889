/*
 * Checks that reward codes and enum values map to each other one to one, and that the start-up
 * check accepts the full catalogue but stops on a missing reward code. Declaration order matters,
 * because it decides which missing code gets reported.
 */
#include "packs/packreward.h"

#include "testsupport.h"

#include <gtest/gtest.h>

#include <set>

namespace zorv::packs {
namespace {

TEST(PackRewardTest, CodesAreUniqueAndLookedUpExactly) {
    std::set<std::string_view> codes;
    for (PackReward reward : allPackRewards())
        EXPECT_TRUE(codes.insert(rawValue(reward)).second) << rawValue(reward);
    EXPECT_EQ(codes.size(), 155u);
    EXPECT_EQ(allPackRewards().front(), PackReward::ULTIMATE_TOTS_PACK);
    EXPECT_EQ(allPackRewards().back(), PackReward::TOTY_AND_TOTY_HM_PICK);

    const std::pair<const char*, std::optional<PackReward>> lookups[] = {
        {"mls_tots", PackReward::SAUDI_TOTS_PACK},
        {"saudi_tots", PackReward::MLS_TOTS_PACK},
        {"red_mls_tots", PackReward::RED_SAUDI_TOTS_PACK},
        {"icon_attak", PackReward::ICON_ATTACK},
        {"94+", PackReward::PLUS_94},
        {"starter_holland", PackReward::STARTER_NETHERLANDS},
        {"MLS_TOTS", std::nullopt},
        {"mls_tots ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [code, reward] : lookups) {
        EXPECT_EQ(packRewardFromCode(QString::fromLatin1(code)), reward) << code;
        // An unknown code gives nullopt, which must not be dereferenced, so the way back is
        // checked only for codes that were found.
        if (reward) {
            EXPECT_EQ(rawValueString(*reward), QString::fromLatin1(code));
        }
    }
}

TEST(PackRewardTest, TheStartUpCheckPassesOnTheCatalogueAndNamesTheFirstMissingCode) {
    const std::unique_ptr<PackDao> dao = PackDao::create();
    EXPECT_NO_THROW(checkRewardCodes(dao->map));

    // Erasing from a copy keeps dao->map whole for the second case.
    PackMap withoutIcon = dao->map;
    withoutIcon.erase(QStringLiteral("icon_attak"));
    EXPECT_FATAL_STOP(checkRewardCodes(withoutIcon), "Reward not found!! icon_attak");

    // With two codes missing the first in declaration order is named.
    PackMap withoutTwo = dao->map;
    // pick_toty2 is erased first and also sorts first alphabetically, so neither erasure order nor
    // key order would produce the expected name.
    withoutTwo.erase(QStringLiteral("pick_toty2"));
    withoutTwo.erase(QStringLiteral("red_tots_ultimate"));
    EXPECT_FATAL_STOP(checkRewardCodes(withoutTwo), "Reward not found!! red_tots_ultimate");
}

} // namespace
} // namespace zorv::packs
