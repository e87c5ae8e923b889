/*
 * Checks the pack catalogue that PackDao builds: its order, groups, prices, odds rows, options and
 * store queries, and finally the draws it leads to. The catalogue tests share one PackDao, created
 * before the first of them and deleted after the last, and they only read from it. Expected values
 * are written out here by hand, so a change to the catalogue needs a matching change here. The
 * last catalogue test feeds each pack into a DrawPackService over the shipped players and clubs
 * and checks the drawn cards against that same pack's fields.
 */
#include "packs/packdao.h"

#include "cards/carddao.h"
#include "packs/drawpackservice.h"
#include "packs/packbuilder.h"
#include "shippedcatalogue.h"
#include "testsupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <unordered_set>

namespace zorv::packs {
namespace {

using cards::CardFilter;
using cards::CardType;

// The catalogue order every reward, stored pack and store list relies on.
const std::vector<const char*> kCatalogueOrder = {
    "mls_tots",
    "tots_ultimate",
    "saudi_tots",
    "row_tots",
    "portugal_tots",
    "laliga_tots",
    "roe_tots",
    "seriea_tots",
    "turkish_tots",
    "efl_tots",
    "pl_tots",
    "ligue1_tots",
    "red_tots_ultimate",
    "red_mls_tots",
    "red_saudi_tots",
    "red_row_tots",
    "red_portugal_tots",
    "red_laliga_tots",
    "red_roe_tots",
    "red_seriea_tots",
    "red_turkish_tots",
    "red_efl_tots",
    "red_pl_tots",
    "red_ligue1_tots",
    "event_ads",
    "old_totw10",
    "all_86",
    "94+",
    "tots_champions_two",
    "tots_champions_three",
    "all_tots_champions",
    "pick_tots_champions5",
    "tots_champions",
    "tots_champions_5",
    "pick_tots_champions_3",
    "tots",
    "tots_50_ad",
    "tots_5",
    "pick_tots_3",
    "immortals",
    "immortals_5",
    "pick_immortals_3",
    "dreamchasers",
    "dreamchasers_5",
    "pick_dreamchasers_3",
    "pick_toty3",
    "all_85",
    "93+",
    "birthday",
    "birthday_5",
    "pick_birthday_3",
    "fantasy",
    "fantasy_5",
    "pick_fantasy_3",
    "grassroots",
    "grassroots_1",
    "pick_grassroots",
    "future",
    "future_1",
    "pick_future",
    "86+ads",
    "87+ads",
    "players_30_84",
    "players_30_81",
    "players_50_84",
    "players_50_81",
    "oldcard",
    "donthave",
    "badges_100",
    "players_gold_100",
    "players_silver_100",
    "players_bronze_100",
    "players_100_84",
    "players_100_81",
    "jumbo_gold",
    "jumbo_silver",
    "jumbo_bronze",
    "92+",
    "toty",
    "toty1",
    "toty5",
    "pick_toty2",
    "sbc_pack",
    "91+",
    "numerofut",
    "numerofut_2",
    "pick_numerofut_3",
    "wildcard",
    "wildcard_2",
    "pick_wildcard_3",
    "globe",
    "globe_2",
    "pick_globe_3",
    "succession",
    "succession_2",
    "pick_succession_3",
    "yellow_mastery",
    "yellow_mastery_2",
    "pick_yellow_mastery_3",
    "blue_mastery",
    "blue_mastery_2",
    "pick_blue_mastery_3",
    "red_mastery",
    "red_mastery_2",
    "pick_red_mastery_3",
    "black_friday",
    "cyber_monday",
    "90+",
    "89+",
    "88+",
    "balon",
    "balon_2",
    "pick_balon_3",
    "thunderstruck",
    "thunderstruck_2",
    "pick_thunderstruck_3",
    "fc_pro",
    "fc_pro_2",
    "pick_fc_pro_3",
    "track_stars",
    "track_stars_2",
    "pick_track_stars_3",
    "centurion",
    "centurion_2",
    "pick_centurion_3",
    "event",
    "event1",
    "pick_event",
    "trailblazers_2",
    "trailblazers",
    "pick_trailblazers",
    "rush_2",
    "rush",
    "pick_rush",
    "pick_totw",
    "rttk_2",
    "rttk",
    "pick_rttk",
    "heroes_origin",
    "heroes_origin_2",
    "pick_origin_heroes",
    "81+ads",
    "82+ads",
    "83+ads",
    "84+ads",
    "heroes",
    "heroes_2",
    "pick_heroes",
    "club_ads",
    "gold",
    "pick_83_ad",
    "pick_82_women",
    "silver",
    "bronze",
    "pick_82",
    "pick_83",
    "pick_84",
    "pick_85",
    "icon_attak",
    "old_totw",
    "pick_81",
    "icon_pack",
    "gold_club",
    "silver_club",
    "bronze_club",
    "club",
    "87+",
    "86+",
    "85+",
    "85+ads",
    "84+",
    "83+",
    "82+",
    "81+",
    "80+",
    "allgold",
    "attacker",
    "midfielder",
    "goalkeeper",
    "defender",
    "pick5",
    "pick4",
    "pick_free",
    "pick",
    "pick2",
    "pick3",
    "pick6080",
    "pick_icon2",
    "pick_code",
    "all_84",
    "all_83",
    "all_82",
    "all_81",
    "all_80",
    "england",
    "italy",
    "france",
    "spain",
    "portugal",
    "argentina",
    "brazil",
    "holland",
    "starter_england",
    "starter_belgium",
    "starter_italy",
    "starter_france",
    "starter_spain",
    "starter_portugal",
    "starter_argentina",
    "starter_brazil",
    "starter_holland",
    "usa",
    "belgium",
    "denmark",
    "switzerland",
    "austria",
    "poland",
    "saudi",
    "sweden",
    "norway",
    "ireland",
    "japan",
    "korea",
    "mexico",
};

// The dao is static because building the catalogue once is enough for the whole suite. Tests must
// therefore leave the packs unchanged, or later tests would see the difference.
class PackCatalogueTest : public ::testing::Test {
protected:
    // release gives up the owning pointer, so TearDownTestSuite has to delete the dao.
    static void SetUpTestSuite() { dao = PackDao::create().release(); }
    static void TearDownTestSuite() {
        delete dao;
        dao = nullptr;
    }
    // The returned reference outlives the local pointer because the dao's list still holds the
    // pack. An unknown code throws, so the test fails with the code in the message instead of
    // following a null pointer.
    static const Pack& pack(const char* code) {
        const PackPtr p = dao->getPack(QString::fromLatin1(code));
        if (!p) throw std::runtime_error(std::string("no pack ") + code);
        return *p;
    }
    // As the filter's absence gives -1, a comparison with 0 also proves that the filter has a key
    // in the content.
    static int count(const Pack& p, const CardFilter& filter) {
        const int* n = p.packContent->find(&filter);
        return n ? *n : -1;
    }
    static PackDao* dao;
};
PackDao* PackCatalogueTest::dao = nullptr;

TEST_F(PackCatalogueTest, HoldsEveryCodeOnceInCatalogueOrder) {
    // Both sizes are asserted first because the loop indexes the two lists side by side.
    ASSERT_EQ(dao->list.size(), 224u);
    ASSERT_EQ(kCatalogueOrder.size(), 224u);
    for (size_t i = 0; i < kCatalogueOrder.size(); ++i)
        EXPECT_EQ(dao->list[i]->code, QString::fromLatin1(kCatalogueOrder[i])) << "position " << i;
    // The map is keyed by code, so two packs with one code would leave it smaller than the list.
    EXPECT_EQ(dao->map.size(), 224u) << "codes are unique";
}

TEST_F(PackCatalogueTest, GroupsKindsPricesAndRaresMatchTheStore) {
    // (group, listed) -> count
    const std::map<std::pair<PackSubType, bool>, int> expected = {
        {{PackSubType::EVENT_PACK, true}, 19},     {{PackSubType::EVENT_PACK, false}, 62},
        {{PackSubType::PLAYER_PICK, true}, 6},     {{PackSubType::PLAYER_PICK, false}, 39},
        {{PackSubType::PLUS_PACK, true}, 9},       {{PackSubType::PLUS_PACK, false}, 20},
        {{PackSubType::CLASSIC_PACK, true}, 3},    {{PackSubType::CLASSIC_PACK, false}, 15},
        {{PackSubType::NATION_PACK, true}, 21},    {{PackSubType::NATION_PACK, false}, 9},
        {{PackSubType::SPECIAL_PACK, true}, 2},    {{PackSubType::SPECIAL_PACK, false}, 15},
        {{PackSubType::ATTRIBUTES_PACK, true}, 4},
    };
    // The two maps must match as a whole. A combination missing from the expected table, such as
    // an unlisted ATTRIBUTES_PACK, would add a key and fail even with a count of one. The expected
    // counts add up to the 224 packs.
    std::map<std::pair<PackSubType, bool>, int> got;
    int picks = 0, free = 0, raresThree = 0;
    qint64 maxPrice = -1;
    QString maxCode;
    for (size_t i = 0; i < dao->list.size(); ++i) {
        const Pack& p = *dao->list[i];
        // For the optional fields this asks whether a value is set, not what it is: a price group
        // with hidden set to false passes. The code below dereferences several of them, so a gap
        // has to end the test here.
        ASSERT_TRUE(p.packSubType && p.hidden && p.name && p.fileName && p.shield && p.cardCount)
            << p.code->toStdString();
        // The key holds "listed", the opposite of the stored hidden flag.
        ++got[{*p.packSubType, !*p.hidden}];
        if (p.isPlayerPick()) {
            ++picks;
            // pick5 is the one player pick outside its own group. That is why 46 picks are
            // expected below although the group holds 6 + 39 = 45.
            EXPECT_TRUE(p.packSubType == PackSubType::PLAYER_PICK || p.code == QLatin1String("pick5"));
        } else {
            EXPECT_TRUE(p.isPack()) << p.code->toStdString();
            EXPECT_NE(p.packSubType, PackSubType::PLAYER_PICK);
        }
        if (p.getPrice() == 0) ++free;
        // Starting from -1 lets even a free pack set the first maximum, and the strict comparison
        // keeps the earlier pack when two prices are equal.
        if (p.getPrice() > maxPrice) {
            maxPrice = p.getPrice();
            maxCode = *p.code;
        }
        // Index 211 is "usa" in the catalogue order, so the 13 nation packs from there to "mexico"
        // are left out of this count. Of the 211 before them, 184 have three rares.
        if (i < 211 && p.rares == 3) ++raresThree;
        if (p.adPack) {
            EXPECT_EQ(p.getPrice(), 0);
        }
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(picks, 46);
    EXPECT_EQ(free, 23);
    EXPECT_EQ(maxCode, QStringLiteral("players_100_84"));
    EXPECT_EQ(maxPrice, 10000000);
    EXPECT_EQ(raresThree, 184);
    EXPECT_EQ(pack("pick5").packSubType, PackSubType::SPECIAL_PACK);
}

TEST_F(PackCatalogueTest, EveryPackHasFiveRatingRowsAndTheTotwGoldRow) {
    for (const PackPtr& p : dao->list) {
        const auto& rows = p->getChancesList();
        // Five rating rows and one card type row. The assertion protects the fixed indexes used
        // below.
        ASSERT_EQ(rows.size(), 6u) << p->code->toStdString();
        for (size_t i = 0; i < 5; ++i) {
            EXPECT_TRUE(rows[i]->isOverallRow());
            // The first row has no predecessor to compare with. Strictly rising ratings also rule
            // out duplicates, which would make the map below smaller than five.
            if (i) {
                EXPECT_LT(rows[i - 1]->getOverall(), rows[i]->getOverall()) << p->code->toStdString();
            }
        }
        EXPECT_EQ(rows[5]->getCardType(), CardType::TOTW_GOLD);
        EXPECT_EQ(p->chancesOverallMap->size(), 5u);
    }
}

// The entries written out in full elsewhere, field by field.
TEST_F(PackCatalogueTest, TellingEntriesAreExact) {
    // The listed flag is the opposite of the pack's hidden field. The content names the counts to
    // be checked, not the complete table: a further filter in the pack would not fail the entry.
    struct Entry {
        const char* code;
        PackType type;
        PackSubType group;
        bool listed;
        const char* name;
        const char* image;
        qint64 price;
        int rares;
        std::vector<std::pair<const CardFilter*, int>> content;
    };
    // A pack's slots need not all show up in the content column. red_mls_tots lists 8 gold, and
    // its ninth card comes from the undroppable filter checked further down. usa lists gold with 0
    // because gold is its extra chance and takes no slot.
    const Entry entries[] = {
        {"gold",
         PackType::PACK,
         PackSubType::CLASSIC_PACK,
         true,
         "Gold Pack",
         "pack_golddoge",
         7000,
         3,
         {{&CardFilter::gold(), 3}, {&CardFilter::silver(), 3}, {&CardFilter::bronze(), 3}}},
        {"bronze",
         PackType::PACK,
         PackSubType::CLASSIC_PACK,
         true,
         "Bronze Pack",
         "pack_bronzedoge",
         0,
         3,
         {{&CardFilter::bronze(), 8}, {&CardFilter::silver(), 1}}},
        {"england",
         PackType::PACK,
         PackSubType::NATION_PACK,
         true,
         "England Pack",
         "pack_englishdoge",
         7000,
         3,
         {{&CardFilter::gold(), 2}, {&CardFilter::silver(), 3}, {&CardFilter::bronze(), 4}}},
        {"usa",
         PackType::PACK,
         PackSubType::NATION_PACK,
         true,
         "USA Pack",
         "pack_usa",
         2000,
         3,
         {{&CardFilter::silver(), 5}, {&CardFilter::bronze(), 4}, {&CardFilter::gold(), 0}}},
        {"mls_tots",
         PackType::PACK,
         PackSubType::EVENT_PACK,
         false,
         "Frontier TOTS", // written "MLS & NWSL TOTS", shown under our league's name
         "pack_tots",
         350000,
         3,
         {{&CardFilter::totsLeague11(), 1}, {&CardFilter::gold(), 8}}},
        {"red_mls_tots",
         PackType::PACK,
         PackSubType::EVENT_PACK,
         false,
         "Red Frontier TOTS",
         "pack_tots_champ",
         350000,
         3,
         {{&CardFilter::gold(), 8}}},
        {"94+",
         PackType::PACK,
         PackSubType::PLUS_PACK,
         false,
         "94+ Pack",
         "pack_plus94",
         700000,
         3,
         {{&CardFilter::gold(), 9}}},
        {"players_50_84",
         PackType::PACK,
         PackSubType::CLASSIC_PACK,
         false,
         "84+ 50 Players",
         "pack_50_84",
         5000000,
         50,
         {{&CardFilter::gold(), 50}}},
        {"badges_100",
         PackType::PACK,
         PackSubType::CLASSIC_PACK,
         false,
         "100 Badges Pack",
         "pack_100_badges2",
         100000,
         2,
         {{&CardFilter::gold(), 2}}},
        {"attacker",
         PackType::PACK,
         PackSubType::ATTRIBUTES_PACK,
         true,
         "Forwards Pack",
         "pack_stpack",
         7000,
         3,
         {{&CardFilter::gold(), 2}, {&CardFilter::silver(), 3}, {&CardFilter::bronze(), 4}}},
        {"tots_50_ad",
         PackType::PACK,
         PackSubType::EVENT_PACK,
         false,
         "TOTS 50% AD",
         "pack_tots",
         0,
         3,
         {{&CardFilter::gold(), 3}, {&CardFilter::silver(), 6}}},
        {"tots_champions_5",
         PackType::PACK,
         PackSubType::EVENT_PACK,
         false,
         "TOTS Champions 5%",
         "pack_tots_champ",
         65000,
         3,
         {{&CardFilter::gold(), 3}, {&CardFilter::silver(), 6}}},
        {"pick_82",
         PackType::PLAYER_PICK,
         PackSubType::PLAYER_PICK,
         false,
         "Pick 82+",
         "pack_player_pick",
         80000,
         3,
         {{&CardFilter::gold(), 3}}},
        {"pick_free",
         PackType::PLAYER_PICK,
         PackSubType::PLAYER_PICK,
         true,
         "Free Player Pick",
         "pack_player_pick",
         0,
         3,
         {{&CardFilter::silver(), 3}, {&CardFilter::bronze(), 2}}},
    };
    for (const Entry& e : entries) {
        // The trace adds the pack's code to failure messages inside the loop, which would
        // otherwise point at the same lines for all entries.
        SCOPED_TRACE(e.code);
        const Pack& p = pack(e.code);
        EXPECT_EQ(p.packType, e.type);
        EXPECT_EQ(p.packSubType, e.group);
        EXPECT_EQ(*p.hidden, !e.listed);
        EXPECT_EQ(p.name, QString::fromUtf8(e.name));
        EXPECT_EQ(p.fileName, QString::fromLatin1(e.image));
        EXPECT_EQ(p.price, e.price);
        EXPECT_EQ(p.rares, e.rares);
        for (const auto& [filter, n] : e.content)
            EXPECT_EQ(count(p, *filter), n);
    }
    // The options of those entries.
    EXPECT_EQ(pack("gold").shield->count, 3);
    EXPECT_EQ(pack("gold").shield->shieldType, ShieldType::GOLD);
    EXPECT_EQ(pack("gold").additionalChanceBadgeFilter, &BadgeFilter::topRarity());
    EXPECT_FLOAT_EQ(pack("gold").additionalBadgeChance, 0.05f);
    EXPECT_FLOAT_EQ(pack("bronze").additionalBadgeChance, 0.1f);
    EXPECT_EQ(pack("bronze").shield->count, 8);
    EXPECT_EQ(pack("england").cardFilters->size(), 1u);
    EXPECT_EQ(pack("usa").shield->shieldType, ShieldType::SILVER);
    EXPECT_EQ(pack("usa").shield->count, 5);
    // The slots of this pack are 5 silver and 4 bronze, so a gold card comes in through this extra
    // chance of 10 %.
    EXPECT_FLOAT_EQ(pack("usa").additionalChance, 0.1f);
    EXPECT_EQ(pack("usa").additionalChanceCardFilter.get(), &CardFilter::gold());
    EXPECT_EQ(pack("mls_tots").shield->shieldType, ShieldType::TOTS);
    EXPECT_TRUE(pack("red_mls_tots").withUndroppableCardFilterEqualChance);
    // The addresses are compared, so the pack must use the shared filter object and not an equal
    // copy.
    EXPECT_EQ(pack("red_mls_tots").withUndroppableCardFilter.get(), &CardFilter::totsChampionsLeague11());
    EXPECT_EQ(pack("94+").guaranteedOverall, 94);
    // One card of the nine is guaranteed at 94 or better here, whereas players_50_84 guarantees
    // its full 50.
    EXPECT_EQ(pack("94+").guaranteedOverallCnt, 1);
    EXPECT_EQ(pack("players_50_84").guaranteedOverallCnt, 50);
    EXPECT_EQ(pack("players_50_84").cardCount, 50);
    // 2 gold cards and 100 badges; both tables count towards the size.
    EXPECT_EQ(pack("badges_100").cardCount, 102);
    EXPECT_EQ(*pack("badges_100").packBadgeContent->find(&BadgeFilter::anyClub()), 100);
    EXPECT_EQ((*pack("attacker").cardFilters)[0].get(), &CardFilter::striker());
    EXPECT_TRUE(pack("tots_50_ad").adPack);
    EXPECT_FLOAT_EQ(pack("tots_50_ad").additionalChance, 0.5f);
    EXPECT_FLOAT_EQ(pack("tots_champions_5").additionalChance, 0.05f);
    // A pick's size is the sum of its slots: 3 gold here, and 3 silver plus 2 bronze for
    // pick_free.
    EXPECT_EQ(pack("pick_82").cardCount, 3);
    EXPECT_EQ(pack("pick_free").cardCount, 5);
    EXPECT_EQ(pack("pick_82").genderOption, GenderOption::BOTH_GENDERS);
}

TEST_F(PackCatalogueTest, PromoFamiliesFollowTheMainChancePickScheme) {
    // The family has three forms: a main pack with one promo card among nine, a cheap pack where
    // the promo card is a 5 % chance without a slot, and a pick that offers three promo cards.
    const Pack& main = pack("immortals");
    EXPECT_EQ(count(main, CardFilter::immortals()), 1);
    EXPECT_EQ(count(main, CardFilter::gold()), 8);
    const Pack& cheap = pack("immortals_5");
    EXPECT_EQ(count(cheap, CardFilter::immortals()), 0) << "the promo filter joins the content with 0";
    EXPECT_FLOAT_EQ(cheap.additionalChance, 0.05f);
    EXPECT_EQ(cheap.additionalChanceCardFilter.get(), &CardFilter::immortals());
    EXPECT_FALSE(*cheap.hidden);
    const Pack& pick = pack("pick_immortals_3");
    EXPECT_TRUE(pick.isPlayerPick());
    EXPECT_EQ(count(pick, CardFilter::immortals()), 3);
    // Every cheap chance pack names a filter it gives no regular slot.
    for (const PackPtr& p : dao->list) {
        if (!p->additionalChanceCardFilter) continue;
        // A result of -1 would mean that the chance filter has no key in the content at all.
        EXPECT_GE(count(*p, *p->additionalChanceCardFilter), 0) << p->code->toStdString();
    }
}

TEST_F(PackCatalogueTest, CodesThatStateANumberMeanIt) {
    for (const PackPtr& p : dao->list) {
        const QString code = *p->code;
        SCOPED_TRACE(code.toStdString());
        // Matches codes such as "94+" and "86+ads". The anchors and the fixed two digits keep
        // other codes out, and the patterns are static so that they are compiled once and not for
        // each pack.
        static const QRegularExpression plus(QStringLiteral("^(\\d\\d)\\+(ads)?$"));
        // Takes "pick_82", "pick_83_ad" and "pick_82_women", but not "pick_toty3" or "pick6080",
        // whose digits do not state a minimum in this form.
        static const QRegularExpression pick(QStringLiteral("^pick_(\\d\\d)(_ad|_women)?$"));
        static const QRegularExpression all(QStringLiteral("^all_(\\d\\d)$"));
        // The first number is the amount and the second the rating: "players_30_84" means 30 cards
        // of 84 or better. "players_gold_100" does not match, since digits must follow "players_".
        static const QRegularExpression players(QStringLiteral("^players_(\\d+)_(\\d\\d)$"));
        if (auto m = plus.match(code); m.hasMatch()) {
            EXPECT_EQ(p->guaranteedOverall, m.captured(1).toInt());
            EXPECT_GE(p->guaranteedOverallCnt, 1);
        }
        if (auto m = players.match(code); m.hasMatch()) {
            EXPECT_EQ(p->guaranteedOverall, m.captured(2).toInt());
            EXPECT_EQ(p->guaranteedOverallCnt, m.captured(1).toInt());
            EXPECT_EQ(p->cardCount, m.captured(1).toInt());
        }
        // Pick and all packs: a card rated below the number passes none of the restrictions.
        std::optional<int> floor;
        // No code can match both patterns, as one begins with "pick_" and the other with "all_",
        // so the second line cannot overwrite the first.
        if (auto m = pick.match(code); m.hasMatch()) floor = m.captured(1).toInt();
        if (auto m = all.match(code); m.hasMatch()) floor = m.captured(1).toInt();
        if (floor) {
            // The cards sit on either side of the limit, 81 and 82 for "pick_82". Only the rating
            // is set, so the card at the limit must pass the pack's restrictions with its other
            // fields at their defaults.
            cards::Card below, at;
            below.overall = *floor - 1;
            at.overall = *floor;
            const cards::CardDao none({}, {}, {}, {});
            bool belowPasses = true, atPasses = true;
            for (const CardFilterPtr& f : *p->cardFilters) {
                // One failing filter is enough to reject the lower card, while the card at the
                // limit has to pass them all.
                belowPasses = belowPasses && (*f)(none, below);
                atPasses = atPasses && (*f)(none, at);
            }
            EXPECT_FALSE(belowPasses);
            EXPECT_TRUE(atPasses);
        }
    }
    const std::pair<const char*, std::int64_t> starters[] = {
        {"starter_england", 14},   {"starter_belgium", 7}, {"starter_italy", 27},
        {"starter_france", 18},    {"starter_spain", 45},  {"starter_portugal", 38},
        {"starter_argentina", 52}, {"starter_brazil", 54}, {"starter_holland", 34}};
    for (const auto& [code, nation] : starters) {
        const Pack& p = pack(code);
        // There must be exactly one restriction, because the checks below look at the first filter
        // only.
        ASSERT_EQ(p.cardFilters->size(), 1u) << code;
        cards::Card mine, other;
        mine.nationId = nation;
        // The next number stands for a foreign nation: 15 against 14 for starter_england.
        other.nationId = nation + 1;
        const cards::CardDao none({}, {}, {}, {});
        EXPECT_TRUE((*p.cardFilters)[0]->fun()(none, mine)) << code;
        EXPECT_FALSE((*p.cardFilters)[0]->fun()(none, other)) << code;
        EXPECT_EQ(p.getPrice(), 0);
        EXPECT_TRUE(*p.hidden);
    }
}

TEST_F(PackCatalogueTest, StoreQueries) {
    EXPECT_NE(dao->getPack(QStringLiteral("94+")), nullptr) << "hidden packs are found by code";
    EXPECT_EQ(dao->getPack(QStringLiteral("nope")), nullptr);

    // The listing queries are called on the class and leave hidden packs out, unlike the lookup by
    // code above.
    for (PackSubType group : allPackSubTypes())
        for (const PackPtr& p : PackDao::packsOfSubType(group))
            EXPECT_FALSE(*p->hidden);

    std::vector<QString> nations;
    for (const PackPtr& p : PackDao::packsOfSubType(PackSubType::NATION_PACK))
        nations.push_back(*p->code);
    const std::vector<QString> expectedNations = {
        u"england"_qs, u"italy"_qs,   u"france"_qs, u"spain"_qs,   u"portugal"_qs, u"argentina"_qs,
        u"brazil"_qs,  u"holland"_qs, u"usa"_qs,    u"belgium"_qs, u"denmark"_qs,  u"switzerland"_qs,
        u"austria"_qs, u"poland"_qs,  u"saudi"_qs,  u"sweden"_qs,  u"norway"_qs,   u"ireland"_qs,
        u"japan"_qs,   u"korea"_qs,   u"mexico"_qs};
    // The vectors are compared in order, so this also fixes the catalogue order within the group.
    // The nine starter packs belong to the same group but are hidden, which leaves 21.
    EXPECT_EQ(nations, expectedNations);

    std::vector<QString> free;
    for (const PackPtr& p : PackDao::freePacks())
        free.push_back(*p->code);
    const std::vector<QString> expectedFree = {u"event_ads"_qs, u"old_totw10"_qs, u"87+ads"_qs,
                                               u"club_ads"_qs,  u"bronze"_qs,     u"pick_free"_qs};
    // The catalogue has 23 packs with price 0, but just these six are expected here. The starter
    // packs, for example, cost nothing and are hidden.
    EXPECT_EQ(free, expectedFree);

    const auto two = PackDao::packsOfSubTypes(PackSubType::CLASSIC_PACK, PackSubType::ATTRIBUTES_PACK);
    // 3 listed classic packs and 4 attribute packs. "gold" leads because it comes before the
    // others in the catalogue.
    EXPECT_EQ(two.size(), 7u);
    EXPECT_EQ(*two.front()->code, QStringLiteral("gold"));
}

TEST_F(PackCatalogueTest, EachBuildMakesNewEqualPacks) {
    const auto again = PackDao::createPacks();
    ASSERT_EQ(again.size(), dao->list.size());
    for (size_t i = 0; i < again.size(); ++i) {
        // Packs are equal when their codes are, so this checks the order of the codes; the next
        // line checks that the objects are new.
        EXPECT_EQ(*again[i], *dao->list[i]);
        EXPECT_NE(again[i].get(), dao->list[i].get());
    }
}

TEST(PackDaoTest, InitWithListMapsByCodeAndALaterPackWins) {
    auto make = [](const char* code, qint64 price) {
        return PackBuilder::init(PackType::PACK, QString::fromLatin1(code), u"n"_qs, u"f"_qs, price,
                                 PackSubType::CLASSIC_PACK, false, nullptr, 3,
                                 PackDao::makeChanceOdds(CardType::TOTW_GOLD, {75, 78, 80, 82, 84}))
            .gold(9)
            .build();
    };
    PackDao dao;
    // The list keeps the three packs, while the map has two keys, and "a" leads to the later pack
    // with price 3.
    dao.initWithList({make("a", 1), make("b", 2), make("a", 3)});
    EXPECT_EQ(dao.list.size(), 3u);
    EXPECT_EQ(dao.map.size(), 2u);
    EXPECT_EQ(dao.getPack(u"a"_qs)->price, 3);
    Pack noCode;
    // The map needs a code as its key, so a pack without one has to stop the load.
    EXPECT_FATAL_STOP(dao.initWithList({std::make_shared<Pack>(noCode)}), "without code");
}

// Packs that cannot be drawn yet, for reasons outside the catalogue, with the reason. They are still
// drawn; while they fail the failure is reported as a note, and once they draw they are checked
// like every other pack. Remove an entry when its cause is gone.
const std::map<std::string, std::string> kPendingPacks = {
    {"red_efl_tots", "the shipped players have no TOTS_CHAMPIONS card of league 31"},
};

// Every pack drawn many times over the shipped catalogue, each draw checked against the pack's own
// rules; and every counted slot with enough candidates that the draw never scrapes the barrel.
TEST_F(PackCatalogueTest, EveryPackDrawsByItsOwnRulesOverTheShippedCatalogue) {
    const cards::ShippedCatalogue* shipped = test::shippedCatalogue();
    if (!shipped) GTEST_SKIP() << "the bundle has no players file";
    const cards::CardDao& cardDao = *shipped->cardDao;
    // Copied into a set because the membership test below runs for each drawn card.
    const std::set<std::int64_t> informs(cardDao.droppableInforms().begin(),
                                         cardDao.droppableInforms().end());
    // With 224 packs this comes to at most 44,800 draws, so a much higher number would be felt in
    // the running time.
    constexpr int kDraws = 200;

    for (size_t index = 0; index < dao->list.size(); ++index) {
        const Pack& p = *dao->list[index];
        SCOPED_TRACE(p.code->toStdString());
        // The seed depends on the pack's position alone, so a failing draw can be repeated and
        // does not change with the number of draws made for earlier packs. Moving a pack in the
        // catalogue gives it another seed.
        base::Random random(1000 + static_cast<qint64>(index));
        std::unique_ptr<DrawPackService> service;
        ASSERT_NO_THROW(service = std::make_unique<DrawPackService>(cardDao, *shipped->clubDao, p, random));

        for (const auto& [filter, n] : *p.packContent) {
            // A count of 0 belongs to a filter that joined through an extra chance. It fills no
            // regular slot and needs no reserve of candidates.
            if (n == 0) continue;
            // Rare and other cards are kept in separate lists, and a filter missing from one of
            // them simply adds nothing.
            size_t candidates = 0;
            if (auto it = service->rareCardLists().find(filter); it != service->rareCardLists().end())
                candidates += it->second.size();
            if (auto it = service->nonRareCardLists().find(filter); it != service->nonRareCardLists().end())
                candidates += it->second.size();
            // Three candidates per slot are required: 8 gold slots need at least 24 cards.
            EXPECT_GE(candidates, 3u * static_cast<size_t>(n)) << "a slot filter with " << n << " slots";
        }
        if (p.guaranteedOverallCnt > 0) {
            // The same margin applies to the guaranteed cards, so players_50_84 needs 150
            // candidates.
            EXPECT_GE(service->overallPlusList().size(), 3u * static_cast<size_t>(p.guaranteedOverallCnt));
        }

        // Counts the results recorded so far for the running test. Passing expectations record
        // nothing, so a higher number after a draw means that one of its checks failed.
        auto failures = [] {
            return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
        };
        const int failuresBefore = failures();
        // Starts empty for each pack and grows from draw to draw, so in the first draw each card
        // must be marked new.
        std::unordered_set<std::int64_t> owned;
        for (int n = 0; n < kDraws; ++n) {
            std::vector<cards::CardInfo> result;
            try {
                result = service->drawPack(owned, {});
            } catch (const std::exception& e) {
                if (kPendingPacks.count(p.code->toStdString())) {
                    std::cout << "[ PENDING  ] " << p.code->toStdString() << ": " << e.what() << " ("
                              << kPendingPacks.at(p.code->toStdString()) << ")\n";
                } else {
                    ADD_FAILURE() << "draw " << n << " failed: " << e.what();
                }
                // Pending or not, the pack is given up after its first failed draw, and the loop
                // goes on with the next pack.
                break;
            }
            // Position changes count towards the pack's size but do not appear in the result: a
            // pack of 9 with one position change returns 8 entries.
            ASSERT_EQ(static_cast<int>(result.size()), *p.cardCount - p.posChanges) << "draw " << n;
            int guaranteed = 0;
            bool badgesStarted = false;
            // Starts far above the ratings so that the first card passes the descending check.
            std::int64_t lastOverall = 1000;
            std::set<std::int64_t> cardIds, clubIds;
            for (const cards::CardInfo& info : result) {
                if (info.isBadge()) {
                    badgesStarted = true;
                    // insert reports false when the id is already in the set, which is how a
                    // repeated badge is noticed.
                    EXPECT_TRUE(clubIds.insert(*info.club->id).second) << "a badge drawn twice";
                    continue;
                }
                ASSERT_FALSE(badgesStarted) << "a card after a badge";
                const cards::Card& card = *info.card;
                EXPECT_LE(card.overall, lastOverall) << "best first";
                lastOverall = card.overall;
                // The mark refers to what was owned before this draw, so the set may only be
                // extended after these checks.
                EXPECT_EQ(info.isNew, owned.count(card.id) == 0);
                // (an in-form replacement of a guaranteed card may be marked ancient: it still counts)
                if (card.overall >= p.guaranteedOverall) ++guaranteed;
                // In-form replacements stand for a basic card of the same player and may repeat.
                if (informs.count(card.id)) continue;
                EXPECT_TRUE(cardIds.insert(card.id).second) << "card " << card.id << " drawn twice";
                // A card accepted by the undroppable filter may break the rules below, since that
                // slot exists for such cards. Its id has already been checked for repeats.
                if (p.withUndroppableCardFilter && (*p.withUndroppableCardFilter)(cardDao, card)) continue;
                if (p.dontHaveGuaranteed) continue;
                EXPECT_FALSE(card.undroppable) << "card " << card.id;
                if (p.genderOption != GenderOption::BOTH_GENDERS) {
                    // With one gender required, ONLY_MEN demands a male card and the remaining
                    // option demands the opposite.
                    EXPECT_EQ(card.male, p.genderOption == GenderOption::ONLY_MEN) << "card " << card.id;
                }
                for (const CardFilterPtr& f : *p.cardFilters)
                    EXPECT_TRUE((*f)(cardDao, card)) << "card " << card.id << " fails a restriction";
            }
            // For a pack without a guarantee the count is 0 and this holds trivially.
            EXPECT_GE(guaranteed, p.guaranteedOverallCnt) << "draw " << n;
            if (failures() != failuresBefore) break; // one report per pack is enough
            // Own half the cards of this draw for the next one, so the new marks are tested both ways.
            for (size_t i = 0; i < result.size(); i += 2)
                if (result[i].card) owned.insert(result[i].card->id);
        }
    }
}

} // namespace
} // namespace zorv::packs
