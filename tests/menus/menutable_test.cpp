/*
 * Holds the menu tables to literal lists and cross-references, so a changed tab, tile or target
 * has to be matched here. A tile can have one variant for each answer to a yes-or-no check, and
 * keysOf and variantOf pick by that answer. Targets are resolved through findDestination and
 * picture names through ArtPainter. The tests share no state, so their order does not matter.
 */
#include "menus/menutable.h"

#include "art/artpainter.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace zorv::menus;

// Whole lists are compared, so an added, dropped or moved tab fails. The icon numbers do not
// follow the bar: the first tab uses menu_icon_2 and the third menu_icon_1.
TEST(MainTabs, AreInTheBarsOrderAndOpenOnDraftAndPacks) {
    std::vector<QString> titles, pages, icons;
    for (const MainTab& tab : mainTabs()) {
        titles.push_back(tab.title);
        pages.push_back(tab.page);
        EXPECT_EQ(tab.iconFilled, tab.icon + "_filled");
        icons.push_back(tab.icon);
    }
    EXPECT_EQ(titles,
              (std::vector<QString>{"Collection", "SBC & Seasons", "Draft & Packs", "Online", "Mini games"}));
    EXPECT_EQ(pages, (std::vector<QString>{"main", "offline", "packs", "online", "others"}));
    EXPECT_EQ(icons, (std::vector<QString>{"menu_icon_2", "menu_icon_3", "menu_icon_1", "menu_icon_5",
                                           "menu_icon_4"}));
    // kInitialTab is an index, 2 for the order above; inserting a tab before Draft & Packs means
    // changing the constant too.
    EXPECT_EQ(mainTabs()[kInitialTab].title, "Draft & Packs");
}

std::vector<QString> keysOf(const QString& page, bool checked) {
    std::vector<QString> keys;
    // A tile with no variant for this answer is skipped, so the result is what the page shows:
    // training_camp is listed for the offline page only when checked.
    for (const MenuTile& t : tilesOf(page))
        if (const auto& v = t.variant(checked)) keys.push_back(v->titleKey);
    return keys;
}

TEST(MenuTiles, EachPageDrawsItsTilesInOrderForBothCheckAnswers) {
    struct Case {
        const char* page;
        bool checked;
        std::vector<QString> keys;
    };
    // Only the offline page is pinned for both answers. Unchecked, it loses training_camp and its
    // last key changes from SBC to birthdays, so six keys become five.
    const std::vector<Case> cases = {
        {"packs", true, {"packs", "menu_online_draft", "my_club", "exchanges", "my_cards"}},
        {"online", true, {"pro_player", "transfer_market", "clans", "champions"}},
        {"offline",
         true,
         {"seasons_title", "tournaments", "training_camp", "evolutions", "evolution_planner", "SBC"}},
        {"offline", false, {"seasons_title", "tournaments", "evolutions", "evolution_planner", "birthdays"}},
        {"main",
         true,
         {"menu_latest_cards", "concept_squad", "multi_sell", "menu_collection", "achievements",
          "instagram_free_packs", "reward_video_watch"}},
        {"others",
         false,
         {"menu_codes", "draft_challenges_menu", "menu_draftmaster_title", "mini_games",
          "menu_sound_settings", "daily_rewards", "about"}},
        {"minigames",
         true,
         {"menu_pack_and_play", "guess_the_player", "club_quiz", "menu_calendar_birthdays", "game_2048",
          "duel_fut_quiz", "menu_memory_game", "menu_which_team_is_it"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keysOf(c.page, c.checked), c.keys) << c.page << (c.checked ? " checked" : " unchecked");
}

TEST(MenuTiles, EveryTileLeadsSomewhereKnown) {
    // A new action name has to be added here too, or its tile fails the lookup below.
    const std::set<QString> actions = {"tradeGate",    "rewardVideo", "soundSettings",
                                       "dailyRewards", "about",       "packAndPlay"};
    std::set<QString> ids;
    for (const MenuTile& t : menuTiles()) {
        // The page is part of the key, so an id may recur on different pages but not within one.
        EXPECT_TRUE(ids.insert(t.page + "/" + t.id).second) << "duplicate tile " << t.id.toStdString();
        EXPECT_TRUE(t.whenChecked || t.whenUnchecked) << t.id.toStdString();
        for (const auto* v : {&t.whenChecked, &t.whenUnchecked}) {
            if (!*v) continue;
            const TileVariant& tv = **v;
            // Each filled field counts 1: a sum of 0 is a tile with no target, 2 or more an
            // ambiguous one.
            const int ways =
                int(!tv.destination.isEmpty()) + int(!tv.action.isEmpty()) + int(!tv.url.isEmpty());
            EXPECT_EQ(ways, 1) << t.id.toStdString() << ": exactly one of screen, action or link";
            if (!tv.destination.isEmpty()) {
                EXPECT_NE(findDestination(tv.destination), nullptr) << tv.destination.toStdString();
            }
            if (!tv.action.isEmpty()) {
                EXPECT_TRUE(actions.count(tv.action)) << tv.action.toStdString();
            }
            if (!tv.url.isEmpty()) {
                EXPECT_TRUE(tv.url.startsWith("https://")) << tv.url.toStdString();
            }
            EXPECT_FALSE(tv.titleKey.isEmpty()) << t.id.toStdString();
            const bool groupFace = t.kind == TileKind::OneMenuCards ||
                                   t.kind == TileKind::OneMenuThreeImages ||
                                   t.kind == TileKind::OneMenuProCard;
            // The equality works both ways: a group face without pictures fails, and so does
            // another face that has some.
            EXPECT_EQ(groupFace, !tv.pictures.isEmpty()) << t.id.toStdString();
        }
    }
    // The destinations not reached from a tile are raised by the home screen's own flags.
    for (const char* flagged :
         {"tradeMenu", "bestPack", "bestCards", "packAndPlayGame", "clubStats", "chatAge", "dailyReward"})
        EXPECT_NE(findDestination(flagged), nullptr) << flagged;
    std::set<QString> destinationIds;
    for (const Destination& d : destinations()) {
        EXPECT_TRUE(destinationIds.insert(d.id).second) << "duplicate destination " << d.id.toStdString();
        EXPECT_FALSE(d.featureKey.isEmpty()) << d.id.toStdString();
        EXPECT_EQ(d.qmlType.isEmpty(), d.module.isEmpty()) << d.id.toStdString();
    }
}

TEST(MenuTiles, TheCheckAnswerSwitchesTheDocumentedTiles) {
    // A matching id without a variant for this answer is passed over and the search goes on. If
    // nothing matches, the failure is recorded and an empty variant returned, so the remaining
    // rows still run.
    const auto variantOf = [](const char* page, const char* id, bool checked) -> TileVariant {
        for (const MenuTile& t : tilesOf(page))
            if (t.id == id && t.variant(checked)) return *t.variant(checked);
        ADD_FAILURE() << page << "/" << id;
        return {};
    };
    struct Case {
        const char* page;
        const char* id;
        const char* checkedDestination;
        const char* uncheckedDestination;
    };
    // Each row needs one id to yield a variant for both answers; only the target differs between
    // them.
    for (const Case& c : {Case{"packs", "packs", "packStore", "todaysPacks"},
                          Case{"packs", "online_draft", "draftMenu", "friendlySquad"},
                          Case{"packs", "my_club", "myClub", "customKits"},
                          Case{"online", "clans", "clans", "clanLeaderboards"},
                          Case{"online", "champions", "champions", "friendlySquad"},
                          Case{"offline", "sbc", "sbc", "birthdays"},
                          Case{"main", "collection", "collections", "progressCollections"},
                          Case{"others", "draft_master", "draftMaster", "friendlySquad"},
                          Case{"others", "mini_games", "miniGames", "game2048"}}) {
        EXPECT_EQ(variantOf(c.page, c.id, true).destination, c.checkedDestination) << c.id;
        EXPECT_EQ(variantOf(c.page, c.id, false).destination, c.uncheckedDestination) << c.id;
    }
    // Without the check the tournaments tile spans the row.
    EXPECT_DOUBLE_EQ(variantOf("offline", "tournaments_wide", false).rect.width, 0.98);
    EXPECT_DOUBLE_EQ(variantOf("offline", "tournaments", true).rect.width, 0.48);
}

// OneMenu shares 0.65 with the three group faces although it may carry no pictures, so the value
// cannot be derived from their presence.
TEST(MenuTiles, PanelBandFollowsTheFace) {
    for (TileKind k :
         {TileKind::OneMenu, TileKind::OneMenuCards, TileKind::OneMenuThreeImages, TileKind::OneMenuProCard})
        EXPECT_DOUBLE_EQ(overlayPercent(k), 0.65) << rawValue(k).toStdString();
    for (TileKind k : {TileKind::OneMenuSmall, TileKind::OneMenuNewStyle, TileKind::OneMenuAction,
                       TileKind::OneMenuLink, TileKind::OneMenuCollectionPercent})
        EXPECT_DOUBLE_EQ(overlayPercent(k), 1.0) << rawValue(k).toStdString();
}

// Every picture the home pages and the tab bar ask for is painted: none shows the placeholder.
TEST(MenuTiles, EveryTileAndTabPictureIsPainted) {
    QStringList names;
    for (const MainTab& tab : mainTabs())
        names << tab.icon << tab.iconFilled;
    for (const MenuTile& tile : menuTiles())
        for (const auto& variant : {tile.whenChecked, tile.whenUnchecked})
            // "club_{badge}" is the equipped badge's, completed when drawn.
            if (variant && !variant->image.isEmpty() && !variant->image.contains('{'))
                names << variant->image;
    names.removeDuplicates();
    // Stops the test when the tables yield too few names; with an empty list the loop below would
    // find nothing missing and pass.
    ASSERT_GT(names.size(), 30);
    QStringList missing;
    // Unknown names are caught first, without painting. A known name that still paints as the
    // placeholder is caught by the comparison, which needs the same size on both sides.
    for (const QString& name : names)
        if (!zorv::art::ArtPainter::knowsName(name) ||
            zorv::art::ArtPainter::paint(name, {48, 48}) == zorv::art::ArtPainter::placeholder({48, 48}))
            missing << name;
    EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
}

} // namespace
