/*
 * Covers the filter state of the card lists: which cards pass, how the sort key behaves, which
 * pictures the filter bar shows and how states are kept per screen. A CardFiltersInfo is changed
 * through its setters, reports real changes through changed(), and is then asked with
 * matchesCard() for catalogue cards or matchesInventoryCard() for owned ones. The second adds the
 * favourites test and passes the rest on to the catalogue card. Some fields, such as onlyNotOwned,
 * are only stored here and have no effect on matching. Most tests are tables of cases, each run on
 * a fresh state so that no filter leaks into the next.
 */
#include "cardviews/cardfilters.h"

#include "cardviewstestutil.h"

#include <QSignalSpy>

#include <functional>

#include <gtest/gtest.h>

namespace zorv::cardviews {
namespace {

using cards::CardType;
using cards::GridSortType;
using test::makeCard;

// The id may be left empty, to test a choice that is set but has no id; that is a different state
// from no choice at all. The same goes for the league and club helpers below.
std::shared_ptr<const cards::Nation> nation(std::optional<std::int64_t> id) {
    auto n = std::make_shared<cards::Nation>();
    n->id = id;
    return n;
}
std::shared_ptr<const cards::League> league(std::optional<std::int64_t> id) {
    auto l = std::make_shared<cards::League>();
    l->id = id;
    return l;
}
std::shared_ptr<const cards::Club> club(std::optional<std::int64_t> id) {
    auto c = std::make_shared<cards::Club>();
    c->id = id;
    return c;
}

TEST(CardFiltersInfo, NewStateFiltersNothingAndSortsByOverallDescending) {
    // The defaults must let everything through: both genders, and favourites as well as other
    // cards.
    CardFiltersInfo f;
    EXPECT_FALSE(f.hasActiveFilters());
    const cards::GridSort sort = f.makeGridSort();
    EXPECT_EQ(sort.gridSortType, GridSortType::OVR);
    EXPECT_FALSE(sort.ascending);
    auto woman = makeCard(2);
    woman->male = false;
    EXPECT_TRUE(f.matchesCard(*makeCard(1)));
    EXPECT_TRUE(f.matchesCard(*woman));
    cards::InventoryCard favourite;
    favourite.card = makeCard(3);
    favourite.favorite = true;
    EXPECT_TRUE(f.matchesInventoryCard(favourite));
}

// Position and positions are two separate filters: the single position counts as active, the list
// does not. Sort key, direction and the hidden gender choice do not count either, as they leave
// out no card.
TEST(CardFiltersInfo, ActiveFiltersCountEveryFilterButPositionsAndSort) {
    struct Case {
        const char* what;
        std::function<void(CardFiltersInfo&)> set;
        bool active;
    };
    const std::vector<Case> cases = {
        {"duplicates", [](auto& f) { f.setDuplicates(true); }, true},
        {"favourites", [](auto& f) { f.setFavorites(FavouritesOption::NOT_FAVOURITES); }, true},
        {"overall", [](auto& f) { f.setOverall(85); }, true},
        {"card kind", [](auto& f) { f.setCardType(CardType::TOTW_GOLD); }, true},
        {"position", [](auto& f) { f.setPosition(QStringLiteral("CAM")); }, true},
        {"nation", [](auto& f) { f.setNation(nation(14)); }, true},
        {"league", [](auto& f) { f.setLeague(league(13)); }, true},
        {"club", [](auto& f) { f.setClub(club(1)); }, true},
        {"only not owned", [](auto& f) { f.setOnlyNotOwned(true); }, true},
        {"zoomed", [](auto& f) { f.setZoomed(true); }, true},
        {"name", [](auto& f) { f.setCardName(QStringLiteral("a")); }, true},
        {"gender", [](auto& f) { f.setGenderOption(GenderOption::ONLY_WOMEN); }, true},
        {"positions", [](auto& f) { f.setPositions(QStringList{QStringLiteral("ST")}); }, false},
        {"sort key", [](auto& f) { f.setGridSortType(GridSortType::PAC); }, false},
        {"ascending", [](auto& f) { f.setAscending(true); }, false},
        {"hidden gender choice", [](auto& f) { f.setHideGenderOption(true); }, false},
    };
    for (const Case& c : cases) {
        // A new state per case, so an active result can come only from the one setter under test.
        CardFiltersInfo f;
        c.set(f);
        EXPECT_EQ(f.hasActiveFilters(), c.active) << c.what;
    }
}

// Traced through the steps: PAC starts descending, the same key again flips to ascending, then
// back, then ascending. The change to DRI starts descending although the direction was ascending
// just before.
TEST(CardFiltersInfo, SelectSortReversesTheSameKeyAndStartsANewKeyHighestFirst) {
    CardFiltersInfo f;
    const std::vector<std::pair<GridSortType, bool>> steps = {{GridSortType::PAC, false},
                                                              {GridSortType::PAC, true},
                                                              {GridSortType::PAC, false},
                                                              {GridSortType::PAC, true},
                                                              {GridSortType::DRI, false}};
    for (const auto& [type, ascending] : steps) {
        f.selectSort(type);
        EXPECT_EQ(f.makeGridSort().gridSortType, type);
        EXPECT_EQ(f.makeGridSort().ascending, ascending);
    }
    f.selectSort(GridSortType::DRI); // ascending now
    // Removing the key does not have to reset the stored direction; makeGridSort() falls back to
    // overall and ignores it. Without that rule the list would suddenly start with the weakest
    // cards.
    f.setGridSortType(std::nullopt);
    EXPECT_EQ(f.makeGridSort().gridSortType, GridSortType::OVR);
    EXPECT_FALSE(f.makeGridSort().ascending) << "no chosen key sorts highest first whatever ascending holds";
}

TEST(CardFiltersInfo, MatchesCardTestsEachFilter) {
    auto card = makeCard(10, CardType::RARE_GOLD, 85);
    card->position = QStringLiteral("CDM");
    card->additionalPositions = QStringList{QStringLiteral("CAM"), QStringLiteral("CM")};
    card->nationId = 14;
    card->leagueId = 13;
    card->clubId = 5;
    card->cleanName = QStringLiteral("jose muller");
    auto noExtra = makeCard(11);
    noExtra->position = QStringLiteral("CDM");
    // The additional positions are optional, so a card may have no list at all. The position
    // filter must treat that like an empty list.
    noExtra->additionalPositions.reset();

    struct Case {
        const char* what;
        std::function<void(CardFiltersInfo&)> set;
        // Borrowed from the shared pointers above, which live until the end of the test.
        const cards::Card* card;
        bool matches;
    };
    // Rating and position must match exactly: 84 rejects a card of 85, and "cam" does not find
    // "CAM". A chosen nation or league without id rejects the card instead of acting as no filter.
    // The name is searched as it stands in the clean name, so the text has to be lower-case and
    // without accents before it is set.
    const std::vector<Case> cases = {
        {"main position", [](auto& f) { f.setPosition(QStringLiteral("CDM")); }, card.get(), true},
        {"additional position", [](auto& f) { f.setPosition(QStringLiteral("CAM")); }, card.get(), true},
        {"position played nowhere", [](auto& f) { f.setPosition(QStringLiteral("ST")); }, card.get(), false},
        {"no additional positions", [](auto& f) { f.setPosition(QStringLiteral("CAM")); }, noExtra.get(),
         false},
        {"position is exact", [](auto& f) { f.setPosition(QStringLiteral("cam")); }, card.get(), false},
        {"rating equal", [](auto& f) { f.setOverall(85); }, card.get(), true},
        {"rating is exact, not at least", [](auto& f) { f.setOverall(84); }, card.get(), false},
        {"kind", [](auto& f) { f.setCardType(CardType::RARE_GOLD); }, card.get(), true},
        {"other kind", [](auto& f) { f.setCardType(CardType::NONRARE_GOLD); }, card.get(), false},
        {"nation", [](auto& f) { f.setNation(nation(14)); }, card.get(), true},
        {"other nation", [](auto& f) { f.setNation(nation(15)); }, card.get(), false},
        {"nation without id", [](auto& f) { f.setNation(nation(std::nullopt)); }, card.get(), false},
        {"league", [](auto& f) { f.setLeague(league(13)); }, card.get(), true},
        {"league without id", [](auto& f) { f.setLeague(league(std::nullopt)); }, card.get(), false},
        {"club", [](auto& f) { f.setClub(club(5)); }, card.get(), true},
        {"other club", [](auto& f) { f.setClub(club(6)); }, card.get(), false},
        {"men only keeps a man", [](auto& f) { f.setGenderOption(GenderOption::ONLY_MEN); }, card.get(),
         true},
        {"women only rejects a man", [](auto& f) { f.setGenderOption(GenderOption::ONLY_WOMEN); }, card.get(),
         false},
        {"name part", [](auto& f) { f.setCardName(QStringLiteral("muller")); }, card.get(), true},
        {"name across the blank", [](auto& f) { f.setCardName(QStringLiteral("e m")); }, card.get(), true},
        {"accented text does not match the plain name",
         [](auto& f) { f.setCardName(QStringLiteral("m\u00fcller")); }, card.get(), false},
        {"capitals match no clean name", [](auto& f) { f.setCardName(QStringLiteral("Muller")); }, card.get(),
         false},
        {"owned-list fields play no part",
         [](auto& f) {
             // All five are set at once on a card that is male, not a goalkeeper and not marked in
             // any way, and it still passes. They have to be applied elsewhere: the data set of
             // all cards handles the not-owned one, matchesInventoryCard() the favourites.
             f.setDuplicates(true);
             f.setFavorites(FavouritesOption::ONLY_FAVOURITES);
             f.setOnlyNotOwned(true);
             f.setZoomed(true);
             f.setPositions(QStringList{QStringLiteral("GK")});
         },
         card.get(), true},
    };
    for (const Case& c : cases) {
        CardFiltersInfo f;
        c.set(f);
        EXPECT_EQ(f.matchesCard(*c.card), c.matches) << c.what;
    }
}

TEST(CardFiltersInfo, OwnedCardsPassTheFavouritesOptionThenTheirCatalogueCard) {
    cards::InventoryCard plain;
    plain.card = makeCard(1, CardType::RARE_GOLD, 80);
    cards::InventoryCard favourite = plain;
    favourite.favorite = true;
    // An evolved copy has two ratings, 80 on the catalogue card and 88 of its own, so the test can
    // tell which one the filter reads.
    cards::InventoryCard evolved = plain;
    evolved.evolvedOverall = 88;
    evolved.evolvedCardType = CardType::EVOLUTIONS1;

    CardFiltersInfo f;
    // The favourites option is tested on the owned card, since the mark belongs to the copy a
    // player owns and not to the catalogue card.
    f.setFavorites(FavouritesOption::ONLY_FAVOURITES);
    EXPECT_TRUE(f.matchesInventoryCard(favourite));
    EXPECT_FALSE(f.matchesInventoryCard(plain)) << "passes every other test but is no favourite";
    f.setFavorites(FavouritesOption::NOT_FAVOURITES);
    EXPECT_FALSE(f.matchesInventoryCard(favourite));
    EXPECT_TRUE(f.matchesInventoryCard(plain));

    CardFiltersInfo byRating;
    byRating.setOverall(80);
    byRating.setCardType(CardType::RARE_GOLD);
    EXPECT_TRUE(byRating.matchesInventoryCard(evolved)) << "rating and kind are the catalogue card's";
    // The evolved rating of 88 is not consulted, so a filter on 88 misses the card even though it
    // has that value.
    byRating.setOverall(88);
    EXPECT_FALSE(byRating.matchesInventoryCard(evolved));

    cards::InventoryCard orphan; // no catalogue card: never listed, never a crash
    EXPECT_FALSE(CardFiltersInfo().matchesInventoryCard(orphan));
}

TEST(CardFiltersInfo, FilterBarImagesFollowTheChoiceAndTheRealPicturesSwitch) {
    CardFiltersInfo f;
    // With nothing chosen there is no image name at all, so the bar can tell an unset filter from
    // one whose picture is a placeholder.
    EXPECT_FALSE(f.nationFlagImageName());
    EXPECT_FALSE(f.clubImageName());
    EXPECT_FALSE(f.leagueImageName());
    EXPECT_FALSE(f.cardTypeMiniImage());
    EXPECT_EQ(f.positionLabel(), QString());
    f.setNation(nation(14));
    f.setClub(club(243));
    f.setLeague(league(13));
    f.setCardType(CardType::RARE_GOLD);
    f.setPosition(QStringLiteral("CAM"));
    EXPECT_EQ(f.nationFlagImageName(), QStringLiteral("f_14"));
    EXPECT_EQ(f.clubImageName(), QStringLiteral("club_243"));
    EXPECT_EQ(f.leagueImageName(), QStringLiteral("l_13"));
    EXPECT_EQ(f.cardTypeMiniImage(), QStringLiteral("image://art/mini_rare_gold"));
    EXPECT_EQ(f.positionLabel(), QStringLiteral("CAM"));
    {
        // Lives only in this block, so the switch is back on before the checks after it. While it
        // is off, club and league both use club_0 and the card kind a grey card, but the nation
        // flag stays as it is.
        test::RealContentOff off;
        EXPECT_EQ(f.nationFlagImageName(), QStringLiteral("f_14"));
        EXPECT_EQ(f.clubImageName(), QStringLiteral("club_0"));
        EXPECT_EQ(f.leagueImageName(), QStringLiteral("club_0"));
        EXPECT_EQ(f.cardTypeMiniImage(), QStringLiteral("image://art/mini_greycard"));
    }
    // A missing id is handled differently: the nation falls back to f_0, while the club yields no
    // image.
    f.setNation(nation(std::nullopt));
    f.setClub(club(std::nullopt));
    EXPECT_EQ(f.nationFlagImageName(), QStringLiteral("f_0"));
    EXPECT_FALSE(f.clubImageName()) << "a club without id has no picture";
}

TEST(CardFiltersInfo, ClearingAFilterByNameLeavesTheOthersAndNotifiesOnlyOnChange) {
    CardFiltersInfo f;
    // Must be connected before the setters run, because it counts only signals sent after its
    // creation. Four setters with new values give four signals.
    QSignalSpy spy(&f, &CardFiltersInfo::changed);
    f.setPosition(QStringLiteral("ST"));
    f.setPositions(QStringList{QStringLiteral("ST"), QStringLiteral("CF")});
    f.setClub(club(5));
    f.setOverall(85);
    EXPECT_EQ(spy.count(), 4);
    f.setOverall(85);
    EXPECT_EQ(spy.count(), 4) << "the same value is no change";
    // Filters are cleared by name. "position" covers two fields, the single position and the list,
    // so the list cannot go on filtering unseen after the button is cleared.
    f.clearFilter(QStringLiteral("position"));
    EXPECT_FALSE(f.position());
    EXPECT_FALSE(f.positions()) << "the position button clears both";
    f.clearFilter(QStringLiteral("club"));
    EXPECT_EQ(f.club(), nullptr);
    // Clearing one filter must not touch the others, so the rating from before is still there.
    EXPECT_EQ(f.overall(), 85);
}

TEST(FiltersCache, KeepsOneStatePerScreenKeyForTheRun) {
    FiltersCache cache;
    // Kept by reference: the object sends signals as a QObject, so it cannot be copied, and
    // changes have to land in the cached state.
    CardFiltersInfo& squad = cache.findFilters(QStringLiteral("mySquad"));
    squad.setLeague(league(13));
    CardFiltersInfo& again = cache.findFilters(QStringLiteral("mySquad"));
    // The same key must lead to the same object, not an equal one; the league set through the
    // first reference is then visible through the second.
    EXPECT_EQ(&squad, &again);
    EXPECT_TRUE(again.league());
    CardFiltersInfo& challenge = cache.findFilters(QStringLiteral("sbc_TEST"));
    EXPECT_NE(&challenge, &squad);
    // A new key starts from the defaults and takes nothing over from the other screen.
    EXPECT_FALSE(challenge.hasActiveFilters());
}

TEST(AdditionalFilters, HoldsTwoSeparateStates) {
    AdditionalFilters filters;
    EXPECT_NE(&filters.allCardFiltersInfoForResult(), &filters.cardFiltersInfoForResult());
    // Changing the sort of one state must leave the other at the default key, which shows that
    // they share nothing but their owner.
    filters.cardFiltersInfoForResult().selectSort(GridSortType::PAC);
    EXPECT_EQ(filters.cardFiltersInfoForResult().makeGridSort().gridSortType, GridSortType::PAC);
    EXPECT_EQ(filters.allCardFiltersInfoForResult().makeGridSort().gridSortType, GridSortType::OVR);
}

TEST(ClubFiltersInfo, MatchesClubsWhoseCleanNameHoldsTheText) {
    cards::Club named;
    named.cleanName = QStringLiteral("real sociedad");
    // Has no clean name. It passes while the text is empty, as there is nothing to look for, and
    // is left out as soon as a text is set.
    cards::Club unnamed;
    ClubFiltersInfo f;
    EXPECT_TRUE(f.matchesClub(unnamed)) << "an empty text passes every club";
    f.setClubName(QStringLiteral("socie"));
    EXPECT_TRUE(f.matchesClub(named));
    EXPECT_FALSE(f.matchesClub(unnamed));
    // The text is not folded here either: "Real" misses "real sociedad" because of the capital.
    f.setClubName(QStringLiteral("Real"));
    EXPECT_FALSE(f.matchesClub(named));
}

TEST(FavouritesAndGender, IconsLabelsAndCycle) {
    EXPECT_EQ(favouritesIconName(FavouritesOption::ONLY_FAVOURITES),
              QStringLiteral("favourites_icon_filled"));
    EXPECT_EQ(favouritesIconName(FavouritesOption::NOT_FAVOURITES),
              QStringLiteral("favourites_icon_filled_not"));
    EXPECT_EQ(favouritesIconName(FavouritesOption::BOTH_FAVOURITES), QStringLiteral("favourites_icon"));
    // The three calls form a closed cycle, men to women to both and back to men, so repeated
    // presses reach each option.
    EXPECT_EQ(nextGenderOption(GenderOption::ONLY_MEN), GenderOption::ONLY_WOMEN);
    EXPECT_EQ(nextGenderOption(GenderOption::ONLY_WOMEN), GenderOption::BOTH_GENDERS);
    EXPECT_EQ(nextGenderOption(GenderOption::BOTH_GENDERS), GenderOption::ONLY_MEN);
    EXPECT_EQ(genderLabelKey(GenderOption::BOTH_GENDERS), QStringLiteral("all"));
}

} // namespace
} // namespace zorv::cardviews
