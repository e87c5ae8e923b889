// The clan records as they arrive, and the model built from them.
#include "clans/clanhelper.h"
#include "clans/clanmodel.h"
#include "clans/clanrecords.h"
#include "clans/clanupgrades.h"
#include "customization/mykitsdao.h"
#include "proplayer/proplayer.h"

#include <gtest/gtest.h>

using namespace zorv;
using namespace zorv::clans;

namespace {

// Feeds JSON clan records through decodeClanData and Clan::initWithData and checks the model that
// results: players, pro records, badge, kit and upgrades. The helpers build one valid clan, and a
// test changes a field of its own copy and expects either the new value or a refusal. Refusals
// come in two stages: decoding throws RecordError for a wrong type or a missing counter, while
// building returns null for values outside the limits and for a missing role or member list.
Json member(const std::string& id, int role, bool me = false) {
    Json m{{"lgn", "n" + id},        {"memberId", id}, {"role", role}, {"joinDate", 1000}, {"donated", 0},
           {"lastActiveDate", 2000}, {"wins", 1},      {"scored", 2},  {"diff", 3}};
    if (me) m["me"] = true;
    return m;
}

// The avatar words travel as decimal strings with an optional sign, so "+4" must read as 4.
Json pro(const std::string& id, int ovr) {
    return Json{{"memberId", id},     {"ovr", ovr},        {"colorsLong", "1"}, {"partsLong1", "2"},
                {"partsLong2", "-3"}, {"infosLong", "+4"}, {"points", 7}};
}

// The members arrive out of role order, so sorting has work to do. "A" has two pro records and
// "B", "D" and "E" have none, which covers both replacement and the default man.
Json clanJson() {
    return Json{{"clanId", "C1"},
                {"badge1", "0"},
                {"badge2", "0"},
                {"badge3", "0"},
                {"kit1", "-1"},
                {"kit2", "0"},
                {"name1", 3},
                {"name2", 865},
                {"upgrade1Lvl", 5},
                {"upgrade2Lvl", 0},
                {"upgrade3Lvl", 10},
                {"upgrade4Lvl", 7},
                {"clanPoints", 900},
                {"open", 1},
                {"rank", 0},
                {"wins", 4},
                {"scored", 9},
                {"diff", -2},
                {"members", Json::array({member("A", 0), member("B", 3), member("C", 2, true), member("D", 0),
                                         member("E", 2)})},
                {"proPlayers", Json::array({pro("A", 60), pro("C", 70), pro("A", 61)})}};
}

// Null means the model refused the record; a RecordError from decoding passes through to the
// caller.
std::unique_ptr<Clan> clanOf(const Json& j) {
    return Clan::initWithData(decodeClanData(j));
}

TEST(ClanRecords, RolesDatesAndPackedWordsReadAsTheyTravel) {
    for (const auto& [wire, role] : std::vector<std::pair<int, ClanRole>>{{0, ClanRole::MEMBER},
                                                                          {1, ClanRole::MEMBER},
                                                                          {7, ClanRole::MEMBER},
                                                                          {2, ClanRole::CO_LEADER},
                                                                          {3, ClanRole::LEADER}}) {
        auto m = member("x", wire);
        EXPECT_EQ(ClanPlayer::initWithData(decodeClanMember(m)).clanRole, role) << wire;
    }
    // fromRaw is strict and has no role for 1, whereas a member record with 1 falls back to
    // MEMBER.
    EXPECT_EQ(ClanRoles::fromRaw(1), std::nullopt);
    EXPECT_EQ(ClanRoles::fromRaw(2), ClanRole::CO_LEADER);

    // Milliseconds become seconds by cutting toward zero: -1999 gives -1 and not -2, and 999 gives
    // 0.
    for (const auto& [ms, seconds] :
         std::vector<std::pair<std::int64_t, std::int64_t>>{{1999, 1}, {-1999, -1}, {999, 0}}) {
        auto m = member("x", 0);
        m["joinDate"] = ms;
        EXPECT_EQ(ClanPlayer::initWithData(decodeClanMember(m)).joiningDate, seconds) << ms;
    }

    EXPECT_EQ(parsePackedWord("+17"), 17);
    EXPECT_EQ(parsePackedWord("-5"), -5);
    // The lowest value has no positive counterpart in 64 bits, so it cannot be parsed as a
    // positive number and then negated.
    EXPECT_EQ(parsePackedWord("-9223372036854775808"), INT64_MIN);
    // The whole text must be one optional sign and decimal digits within 64 bits;
    // 9223372036854775808 is one past the largest value.
    for (const char* bad : {"", "1 2", "9223372036854775808", "+", "-", "+-5", " 5", "5 ", "0x10", "1e3"})
        EXPECT_EQ(parsePackedWord(bad), std::nullopt) << '"' << bad << '"';
}

TEST(ClanRecords, AMemberWithoutItsCountersOrWithAWrongTypeFailsTheRecord) {
    for (const char* key : {"wins", "scored", "diff"}) {
        auto j = clanJson();
        // Only the second member loses the counter, yet the whole clan is refused.
        j["members"][1].erase(key);
        EXPECT_THROW(decodeClanData(j), RecordError) << key;
    }
    auto wrongType = clanJson();
    // A number sent as text is not converted, and below a fraction is not cut to a whole number.
    wrongType["members"][0]["role"] = "3";
    EXPECT_THROW(decodeClanData(wrongType), RecordError);
    auto fraction = clanJson();
    fraction["clanPoints"] = 3.5;
    EXPECT_THROW(decodeClanData(fraction), RecordError);
    // "elo" is carried but not needed; "me" absent is not the viewer.
    auto withElo = clanJson();
    withElo["elo"] = 1200;
    EXPECT_NE(clanOf(withElo), nullptr);
    EXPECT_FALSE(decodeClanMember(member("x", 0)).me.value_or(false));
}

TEST(ClanModel, MembersAreSortedByRoleStablyAndTheViewerIsFound) {
    const auto clan = clanOf(clanJson());
    ASSERT_NE(clan, nullptr);
    QStringList order;
    for (const auto& p : clan->players())
        order << p->memberId;
    // Leader, co-leaders, members. Equal roles keep their order of arrival, so "C" stays before
    // "E" and "A" before "D".
    EXPECT_EQ(order, (QStringList{"B", "C", "E", "A", "D"}));
    EXPECT_EQ(clan->myRole(), ClanRole::CO_LEADER);
    EXPECT_EQ(clan->myMemberId(), QStringLiteral("C"));
    EXPECT_EQ(clan->roleOfMember("B"), ClanRole::LEADER);
    // An unknown id reads as a plain member and is no error.
    EXPECT_EQ(clan->roleOfMember("nobody"), ClanRole::MEMBER);
    EXPECT_EQ(clan->capacity(), 15);
    EXPECT_EQ(clan->fullName(), ClanHelper::word(3) + " " + ClanHelper::word(865));

    // A second pro record of the same member replaces the first.
    EXPECT_EQ(clan->proPlayerOfMember("A").ovr, 61);
    EXPECT_EQ(clan->myProPlayer()->ovr, 70);
    EXPECT_EQ(clan->proPlayerOfMember("C").infosLong, 4);
    // Without a record, and for a stranger: the default man at 45 with no points.
    const auto def = proplayer::ProPlayer::makeDefault(true)->serialize();
    for (const char* id : {"D", "stranger"}) {
        const auto p = clan->proPlayerOfMember(id);
        EXPECT_EQ(p.ovr, 45);
        EXPECT_EQ(p.points, 0);
        EXPECT_EQ(p.partsLong1, def.partsLong1);
        // The default man carries the id that was asked for, even when no such member exists.
        EXPECT_EQ(p.memberId, id);
    }
    // Three records of two members leave two.
    EXPECT_EQ(clan->proPlayers().size(), 2u);
}

TEST(ClanModel, NoViewerOrDuplicateMembersAreShownWithoutIndexingOutOfRange) {
    auto j = clanJson();
    // Sorted by role this reads A(3), B(2), A(0), B(0). Duplicates stay, and the first flagged
    // entry is the co-leader B.
    j["members"] = Json::array({member("A", 0), member("A", 3), member("B", 0, true), member("B", 2, true)});
    const auto clan = clanOf(j);
    ASSERT_NE(clan, nullptr);
    EXPECT_EQ(clan->memberCount(), 4);
    // The viewer is the first flagged entry in the shown order.
    EXPECT_EQ(clan->myRole(), ClanRole::CO_LEADER);
    j["members"] = Json::array({member("A", 0)});
    const auto none = clanOf(j);
    EXPECT_EQ(none->myRole(), ClanRole::MEMBER);
    EXPECT_EQ(none->myMemberId(), std::nullopt);
    EXPECT_EQ(none->myProPlayer(), std::nullopt);
}

TEST(ClanModel, RecordsOutsideTheLimitsAreRefusedWhole) {
    // 865 is a valid word, as clanJson uses it, and 866 is already outside. Empty text and a
    // number too large for 64 bits are no packed words either.
    const std::vector<std::pair<const char*, Json>> broken{
        {"name1", 866}, {"name2", -1}, {"badge1", "12a"}, {"kit2", ""}, {"badge3", "99999999999999999999"}};
    for (const auto& [key, value] : broken) {
        auto j = clanJson();
        j[key] = value;
        EXPECT_EQ(clanOf(j), nullptr) << key;
    }
    auto noRole = clanJson();
    // Decoding lets a missing role through; it is building the clan that refuses it.
    noRole["members"][0].erase("role");
    EXPECT_EQ(clanOf(noRole), nullptr);
    auto badAvatar = clanJson();
    // One unreadable avatar word is enough to refuse the clan, even though a later record of "A"
    // would replace this one.
    badAvatar["proPlayers"][0]["colorsLong"] = "x";
    EXPECT_EQ(clanOf(badAvatar), nullptr);
    auto noMembers = clanJson();
    noMembers.erase("members");
    EXPECT_EQ(clanOf(noMembers), nullptr);
    // The word lookups themselves never leave the table.
    EXPECT_EQ(ClanHelper::fullName(-7, 100000), "AC AC");
}

TEST(ClanModel, UpdateFromKeepsTheBadgeObjectAndTakesTheOtherKit) {
    Clan watched;
    EXPECT_EQ(watched.fullName(), "AC AC");
    EXPECT_EQ(*watched.customKit(), customization::CustomKitHelper::makeDefaultKit());
    // Held from before the update, to show below that the badge object stays the same and only its
    // parts change. Whoever kept the pointer goes on seeing this clan's badge.
    const auto badge = watched.customBadge();
    auto j = clanJson();
    j["badge1"] = std::to_string(std::int64_t(0x0102030405));
    const auto answer = clanOf(j);
    int announced = 0;
    QObject::connect(&watched, &Clan::changed, [&] { ++announced; });
    watched.updateFrom(*answer);
    EXPECT_EQ(watched.customBadge().get(), badge.get());
    EXPECT_EQ(watched.customBadge()->badgePartsOnMyBadge, answer->customBadge()->badgePartsOnMyBadge);
    // The kit is shared with the answer, not copied, and so are the player objects below.
    EXPECT_EQ(watched.customKit().get(), answer->customKit().get());
    EXPECT_EQ(watched.clanId(), "C1");
    EXPECT_EQ(watched.players().front().get(), answer->players().front().get());
    EXPECT_EQ(watched.upgrade3Lvl(), 10);
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(announced, 1);
}

TEST(ClanUpgrades, TheTableCostsAndBonuses) {
    auto j = clanJson();
    j["upgrade1Lvl"] = 3;
    j["upgrade3Lvl"] = 10;
    const auto clan = clanOf(j);
    const auto ups = ClanUpgrade::makeUpgrades(clan.get());
    ASSERT_EQ(ups.size(), 4u);
    std::vector<std::int64_t> levels;
    for (const auto& u : ups)
        levels.push_back(*u.currentLevel);
    EXPECT_EQ(levels, (std::vector<std::int64_t>{3, 0, 10, 7}));
    // Without a clan each upgrade stands at level 0.
    for (const auto& u : ClanUpgrade::makeUpgrades(nullptr))
        EXPECT_EQ(u.currentLevel, 0);

    std::int64_t total = 0;
    for (auto p : ClanUpgrade::priceList())
        total += p;
    EXPECT_EQ(total, 40250);
    // The price of the step from the given level to the next. Level 10 is the last, so there is no
    // price from it.
    EXPECT_EQ(ClanUpgrade::priceFrom(0), 60);
    EXPECT_EQ(ClanUpgrade::priceFrom(9), 14000);
    EXPECT_EQ(ClanUpgrade::priceFrom(10), std::nullopt);
    EXPECT_TRUE(ups[2].isMaxed());
    EXPECT_FALSE(ups[0].isMaxed());

    // Level 10 and 20 of slots, coach and fans; the packs bonus has no figures.
    for (const auto& [level, slots, twice] :
         std::vector<std::tuple<int, int, int>>{{0, 0, 0}, {10, 10, 20}, {20, 20, 40}}) {
        // Slots grow by 10 for ten levels, coach and fans by 20.
        EXPECT_EQ(ups[0].clanBonus1->valueAt(level), slots);
        EXPECT_EQ(ups[1].clanBonus1->valueAt(level), twice);
        EXPECT_EQ(ups[2].clanBonus1->valueAt(level), twice);
    }
    // Figures exist from level 0 to 20; outside that range there is no value.
    EXPECT_EQ(ups[1].clanBonus1->valueAt(21), std::nullopt);
    EXPECT_EQ(ups[1].clanBonus1->valueAt(-1), std::nullopt);
    EXPECT_EQ(ClanBonus::localizedText(3, std::nullopt), "");
    // Level 25 has no figure, so the text is empty. The packs bonus has a text at the same level
    // because it does not depend on figures.
    EXPECT_EQ(ClanBonus::localizedText(25, ups[1].clanBonus1), "");
    EXPECT_FALSE(ClanBonus::localizedText(25, ups[3].clanBonus1).isEmpty());

    // Upgrades compare by content: two separately built lists agree, while level 3 differs from
    // the level 0 of no clan.
    EXPECT_EQ(ups[0], ClanUpgrade::makeUpgrades(clan.get())[0]);
    EXPECT_FALSE(ups[0] == ClanUpgrade::makeUpgrades(nullptr)[0]);
}

} // namespace
