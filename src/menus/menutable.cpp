/*
 * Holds the fixed content of the menus: the tabs, the tiles of each page and the screens the tiles
 * lead to. A tab names a page, tilesOf picks that page's tiles out of the one list, and a tile's
 * variant for the current check state names a destination id, which findDestination turns into a
 * QML type and module. The lists are built on first use and never change afterwards, so references
 * and pointers into them stay valid. Plain strings tie the parts together, so an id or page must
 * be spelled the same everywhere it appears.
 */
#include "menus/menutable.h"

#include <unordered_map>

namespace zorv::menus {

// The order here is the order of the tabs from left to right, and any tab index counts into it.
// The last field of an entry must equal the page name given to the tiles below: the tab "Draft &
// Packs" shows the tiles filed under "packs". The icon numbers do not follow the tab order; the
// first tab uses menu_icon_2. The page "minigames" has tiles but no tab, because it is a sub-menu.
const std::vector<MainTab>& mainTabs() {
    static const std::vector<MainTab> tabs = {
        {QStringLiteral("Collection"), QStringLiteral("menu_icon_2"), QStringLiteral("menu_icon_2_filled"),
         QStringLiteral("main")},
        {QStringLiteral("SBC & Seasons"), QStringLiteral("menu_icon_3"), QStringLiteral("menu_icon_3_filled"),
         QStringLiteral("offline")},
        {QStringLiteral("Draft & Packs"), QStringLiteral("menu_icon_1"), QStringLiteral("menu_icon_1_filled"),
         QStringLiteral("packs")},
        {QStringLiteral("Online"), QStringLiteral("menu_icon_5"), QStringLiteral("menu_icon_5_filled"),
         QStringLiteral("online")},
        {QStringLiteral("Mini games"), QStringLiteral("menu_icon_4"), QStringLiteral("menu_icon_4_filled"),
         QStringLiteral("others")},
    };
    return tabs;
}

// Gives the kind as text, spelled exactly like its enumerator. A renamed or added kind needs its
// case changed here as well, together with whatever compares against the text.
QString rawValue(TileKind kind) {
    switch (kind) {
    case TileKind::OneMenu:
        return QStringLiteral("OneMenu");
    case TileKind::OneMenuSmall:
        return QStringLiteral("OneMenuSmall");
    case TileKind::OneMenuNewStyle:
        return QStringLiteral("OneMenuNewStyle");
    case TileKind::OneMenuCards:
        return QStringLiteral("OneMenuCards");
    case TileKind::OneMenuThreeImages:
        return QStringLiteral("OneMenuThreeImages");
    case TileKind::OneMenuProCard:
        return QStringLiteral("OneMenuProCard");
    case TileKind::OneMenuCollectionPercent:
        return QStringLiteral("OneMenuCollectionPercent");
    case TileKind::OneMenuAction:
        return QStringLiteral("OneMenuAction");
    case TileKind::OneMenuLink:
        return QStringLiteral("OneMenuLink");
    case TileKind::OneSubMenuNewStyleShort:
        return QStringLiteral("OneSubMenuNewStyleShort");
    case TileKind::OneSubMenuActionShortStyle:
        return QStringLiteral("OneSubMenuActionShortStyle");
    }
    // Reached only by a value that has no case above, and then gives a null string. Leaving out a
    // default label lets a compiler that checks enum switches warn when a new kind is forgotten.
    return {};
}

double overlayPercent(TileKind kind) {
    switch (kind) {
    case TileKind::OneMenu:
    case TileKind::OneMenuCards:
    case TileKind::OneMenuThreeImages:
    case TileKind::OneMenuProCard:
        return 0.65;
    default:
        return 1.0;
    }
}

namespace {

// Makes the variant of a tile that opens a screen. The destination must be an id from
// buildDestinations, since nothing here checks it and a misspelt one is only noticed when
// findDestination gives null. The pictures argument names a source such as "latest" for tiles that
// show card faces or packs; those pass an empty image. The action and url fields are left at their
// defaults.
TileVariant push(TileRect rect, const char* key, const char* image, const char* destination,
                 const char* pictures = "") {
    TileVariant v;
    v.rect = rect;
    // This is a text key, not the title itself. fromLatin1 reads one character per byte, which
    // suits the plain ASCII keys and names in this table; UTF-8 text beyond ASCII would come out
    // garbled.
    v.titleKey = QString::fromLatin1(key);
    v.image = QString::fromLatin1(image);
    v.destination = QString::fromLatin1(destination);
    v.pictures = QString::fromLatin1(pictures);
    return v;
}

// Makes the variant of a tile that does something in place instead of naming a screen. The
// destination stays at its default and the action name is a separate set of words: "soundSettings"
// or "tradeGate" will not be found by findDestination.
TileVariant act(TileRect rect, const char* key, const char* image, const char* action) {
    TileVariant v;
    v.rect = rect;
    v.titleKey = QString::fromLatin1(key);
    v.image = QString::fromLatin1(image);
    v.action = QString::fromLatin1(action);
    return v;
}

// Joins a tile's fixed part with its two variants, the first for a passed start-up check and the
// second for a failed one. An empty optional means the tile has no form in that state. Kind,
// padding and table belong to the tile and not to the variant, so both states share them; a tile
// that needs a different kind or padding per state has to be entered twice under two ids.
MenuTile tile(const char* page, const char* id, TileKind kind, std::optional<TileVariant> checked,
              std::optional<TileVariant> unchecked, int padding = 0, const char* table = "Localizable") {
    MenuTile t;
    t.id = QString::fromLatin1(id);
    t.page = QString::fromLatin1(page);
    t.kind = kind;
    t.table = QString::fromLatin1(table);
    t.padding = padding;
    // The optionals were taken by value, so moving them hands their strings over without another
    // copy. They must not be read after this point.
    t.whenChecked = std::move(checked);
    t.whenUnchecked = std::move(unchecked);
    return t;
}

// For a tile that looks and behaves alike in both check states. The variant is copied into both
// slots, so it must be complete before the call; changing it afterwards does not reach the tile.
// To give a table other than the default, the padding has to be written out too, as the seasons
// tile does.
MenuTile same(const char* page, const char* id, TileKind kind, const TileVariant& v, int padding = 0,
              const char* table = "Localizable") {
    return tile(page, id, kind, v, v, padding, table);
}

// Fills the list page by page. Within a page the order of the calls is the drawing order, because
// tilesOf keeps it. Rectangles are left, top, width and height as fractions of the page.
std::vector<MenuTile> buildTiles() {
    using K = TileKind;
    std::vector<MenuTile> t;

    // Draft & Packs. The club tile's image names the equipped badge: "{badge}" is filled in when
    // the page is drawn.
    t.push_back(tile("packs", "packs", K::OneMenuThreeImages,
                     push({0.025, 0, 0.95, 0.23}, "packs", "", "packStore", "threePacks"),
                     push({0.025, 0, 0.95, 0.23}, "packs", "", "todaysPacks", "todaysPacks"), -10));
    // Rows are placed by hand, with a gap of 0.04. The tile above ends at 0 + 0.23, so this one
    // starts at 0.27; it ends at 0.27 + 0.18 = 0.45, and the next row starts at 0.49. Changing one
    // height means moving every row below it.
    t.push_back(tile("packs", "online_draft", K::OneMenuNewStyle,
                     push({0.05, 0.27, 0.9, 0.18}, "menu_online_draft", "draft2", "draftMenu"),
                     push({0.05, 0.27, 0.9, 0.18}, "menu_online_draft", "play", "friendlySquad")));
    // Only the passed variant carries the "{badge}" marker; the failed one names a fixed image and
    // opens the kits instead of the club. Code that fills in the marker must therefore cope with
    // an image name that has none.
    t.push_back(tile("packs", "my_club", K::OneMenuSmall,
                     push({0.01, 0.49, 0.48, 0.18}, "my_club", "club_{badge}", "myClub"),
                     push({0.01, 0.49, 0.48, 0.18}, "my_club", "achv_star_pro", "customKits")));
    // Shares the row with the club tile: that one covers 0.01 to 0.49 of the width and this one
    // 0.51 to 0.99. It is an action, so the tap is decided by the handler of "tradeGate" and not
    // by a destination id in the table.
    t.push_back(same("packs", "exchanges", K::OneMenuAction,
                     act({0.51, 0.49, 0.48, 0.18}, "exchanges", "exchanges2", "tradeGate")));
    t.push_back(same("packs", "my_cards", K::OneMenuCards,
                     push({0.05, 0.71, 0.9, 0.23}, "my_cards", "", "myCards", "bestOwned"), 20));

    // Online.
    t.push_back(same("online", "pro_player", K::OneMenuProCard,
                     push({0.05, 0, 0.9, 0.23}, "pro_player", "", "proPlayer", "proCard"), 20));
    t.push_back(same("online", "transfer_market", K::OneMenuNewStyle,
                     push({0.01, 0.27, 0.95, 0.18}, "transfer_market", "market2", "transferMarket")));
    // Tile, image and place are the same in both states; only the screen behind them changes, from
    // the clans' start to their leaderboards.
    t.push_back(tile("online", "clans", K::OneMenuSmall,
                     push({0.05, 0.49, 0.9, 0.23}, "clans", "clans_menu", "clans"),
                     push({0.05, 0.49, 0.9, 0.23}, "clans", "clans_menu", "clanLeaderboards")));
    // With the check failed this leads to friendlySquad, as the online draft and draft master
    // tiles also do, so a change to that destination affects three tiles on three pages.
    t.push_back(tile("online", "champions", K::OneMenuNewStyle,
                     push({0.025, 0.76, 0.95, 0.18}, "champions", "fut_champions_menu", "champions"),
                     push({0.025, 0.76, 0.95, 0.18}, "champions", "coll_flags", "friendlySquad")));

    // SBC & Seasons. With the check failed, row 2 is one wide tournaments tile and no camp.
    t.push_back(same("offline", "seasons", K::OneMenuCards,
                     push({0.025, 0, 0.95, 0.23}, "seasons_title", "", "seasons", "season"), 20,
                     "LocalizableSeasons"));
    // The tiles for this row and the wide one below are all in the list at once. Exactly one of
    // the two tournaments entries has a variant in either state, so they never appear together
    // although their rectangles overlap.
    t.push_back(tile("offline", "tournaments", K::OneMenuSmall,
                     push({0.01, 0.27, 0.48, 0.18}, "tournaments", "tournaments_menu", "tournaments"),
                     std::nullopt));
    t.push_back(tile("offline", "training_camp", K::OneMenuSmall,
                     push({0.51, 0.27, 0.48, 0.18}, "training_camp", "training_camp_icon", "trainingCamp"),
                     std::nullopt));
    // Needs an id of its own, as the narrow tile is in the same list. Its width of 0.98 from 0.01
    // ends at 0.99, the same right edge as the camp tile it stands in for.
    t.push_back(tile("offline", "tournaments_wide", K::OneMenuSmall, std::nullopt,
                     push({0.01, 0.27, 0.98, 0.18}, "tournaments", "tournaments_menu", "tournaments")));
    // Both states open the same screen and differ only in the picture. The planner, concept squad,
    // multi sell and codes tiles follow the same pattern, so a new destination for one of them has
    // to be entered in both variants.
    t.push_back(tile("offline", "evolutions", K::OneMenuSmall,
                     push({0.01, 0.49, 0.48, 0.18}, "evolutions", "evolutions", "evolutions"),
                     push({0.01, 0.49, 0.48, 0.18}, "evolutions", "ach_all_gtp", "evolutions")));
    t.push_back(tile("offline", "evolution_planner", K::OneMenuSmall,
                     push({0.51, 0.49, 0.48, 0.18}, "evolution_planner", "evolutions_planner", "evoPlanner"),
                     push({0.51, 0.49, 0.48, 0.18}, "evolution_planner", "achv_crown_pro", "evoPlanner")));
    // The failed state keeps the place but changes title and destination together, to the
    // birthdays calendar. The id stays "sbc" in both states, so the id alone does not tell which
    // screen will open.
    t.push_back(tile("offline", "sbc", K::OneMenuCards,
                     push({0.05, 0.71, 0.9, 0.23}, "SBC", "", "sbc", "sbcRewards"),
                     push({0.05, 0.71, 0.9, 0.23}, "birthdays", "", "birthdays", "sbcRewards"), 20));

    // Collection.
    t.push_back(same("main", "latest_cards", K::OneMenuCards,
                     push({0.05, 0, 0.9, 0.23}, "menu_latest_cards", "", "latestCards", "latest"), 20));
    t.push_back(
        tile("main", "concept_squad", K::OneMenuSmall,
             push({0.01, 0.27, 0.48, 0.18}, "concept_squad", "concept_squad_menu", "conceptSquad"),
             push({0.01, 0.27, 0.48, 0.18}, "concept_squad", "achv_market_cards_pro", "conceptSquad")));
    t.push_back(tile("main", "multi_sell", K::OneMenuSmall,
                     push({0.51, 0.27, 0.48, 0.18}, "multi_sell", "multisell", "multiSell"),
                     push({0.51, 0.27, 0.48, 0.18}, "multi_sell", "achv_reward_gold", "multiSell")));
    // Names neither an image nor a picture source, since this kind shows the collection's
    // progress. The check state picks between two different collection screens.
    t.push_back(tile("main", "collection", K::OneMenuCollectionPercent,
                     push({0.05, 0.49, 0.9, 0.23}, "menu_collection", "", "collections"),
                     push({0.05, 0.49, 0.9, 0.23}, "menu_collection", "", "progressCollections")));
    // First of three tiles in the bottom row, each 0.31 wide. They start at 0, 0.345 and 0.69,
    // which leaves gaps of 0.035 and ends the last one at exactly 1.0. The bottom row of the mini
    // games tab uses the same numbers.
    t.push_back(same("main", "achievements", K::OneMenuSmall,
                     push({0, 0.76, 0.31, 0.18}, "achievements", "icon_achievement", "achievements")));
    {
        // A link tile has neither a destination nor an action, only a url. act is used for the
        // common fields with an empty action name, and the address is added by hand because
        // neither helper takes one.
        TileVariant link = act({0.345, 0.76, 0.31, 0.18}, "instagram_free_packs", "insta_icon", "");
        // Has to be set before the call to same, which copies the variant into both states.
        link.url = kSocialPageUrl;
        t.push_back(same("main", "instagram", K::OneMenuLink, link));
    }
    t.push_back(same("main", "reward_video", K::OneMenuAction,
                     act({0.69, 0.76, 0.31, 0.18}, "reward_video_watch", "watch_ads", "rewardVideo")));

    // Mini games (the others tab).
    t.push_back(tile("others", "codes", K::OneMenu,
                     push({0.05, 0, 0.9, 0.23}, "menu_codes", "codes", "enterCode"),
                     push({0.05, 0, 0.9, 0.23}, "menu_codes", "achv_reward_ultra", "enterCode")));
    t.push_back(same(
        "others", "draft_challenges", K::OneMenuSmall,
        push({0.01, 0.27, 0.48, 0.18}, "draft_challenges_menu", "draft_challenge_icon", "draftChallenges")));
    t.push_back(tile(
        "others", "draft_master", K::OneMenuSmall,
        push({0.51, 0.27, 0.48, 0.18}, "menu_draftmaster_title", "draft_master", "draftMaster"),
        push({0.51, 0.27, 0.48, 0.18}, "menu_draftmaster_title", "achv_trophy_bronze", "friendlySquad")));
    // The passed state opens the sub-menu whose tiles are filed under "minigames"; the failed
    // state skips it and goes straight to one game.
    t.push_back(tile("others", "mini_games", K::OneMenuSmall,
                     push({0.05, 0.49, 0.9, 0.23}, "mini_games", "menu_minigames", "miniGames"),
                     push({0.05, 0.49, 0.9, 0.23}, "mini_games", "menu_minigames", "game2048")));
    // The sound tile's image follows the music's mute state when drawn.
    t.push_back(same("others", "sound_settings", K::OneMenuAction,
                     act({0, 0.76, 0.31, 0.18}, "menu_sound_settings", "icon_sound_on", "soundSettings")));
    // "dailyRewards" is an action name. The similar ids dailyReward and dailyRewardDialog in the
    // destination table are screens, and the three must not be swapped.
    t.push_back(same("others", "daily_rewards", K::OneMenuAction,
                     act({0.345, 0.76, 0.31, 0.18}, "daily_rewards", "present3", "dailyRewards")));
    t.push_back(same("others", "about", K::OneMenuAction,
                     act({0.69, 0.76, 0.31, 0.18}, "about", "about_menu", "about")));

    // The mini-games sub-menu: four rows of two tiles, 0.4 of the page wide and 0.16 high.
    const TileRect sub{0, 0, 0.4, 0.16};
    // The only tile of the sub-menu that runs an action, which is why its kind differs from the
    // others. The game's screen is listed under another id, packAndPlayGame, so looking up
    // "packAndPlay" as a destination finds nothing. All eight tiles share one rectangle with left
    // and top at 0: it gives their size only, and their order in this list is what tells them
    // apart in the grid.
    t.push_back(same("minigames", "pack_and_play", K::OneSubMenuActionShortStyle,
                     act(sub, "menu_pack_and_play", "packandplay", "packAndPlay")));
    t.push_back(same("minigames", "guess_the_player", K::OneSubMenuNewStyleShort,
                     push(sub, "guess_the_player", "guess_the_player", "guessThePlayer")));
    t.push_back(same("minigames", "club_quiz", K::OneSubMenuNewStyleShort,
                     push(sub, "club_quiz", "menu_club_quiz", "clubQuiz")));
    t.push_back(same("minigames", "birthdays", K::OneSubMenuNewStyleShort,
                     push(sub, "menu_calendar_birthdays", "birthdays", "birthdays")));
    t.push_back(same("minigames", "game_2048", K::OneSubMenuNewStyleShort,
                     push(sub, "game_2048", "menu_2048", "game2048")));
    t.push_back(same("minigames", "duel_quiz", K::OneSubMenuNewStyleShort,
                     push(sub, "duel_fut_quiz", "duel_icon", "duelQuiz")));
    t.push_back(same("minigames", "memory_game", K::OneSubMenuNewStyleShort,
                     push(sub, "menu_memory_game", "green_link_memory", "memoryGame")));
    t.push_back(same("minigames", "which_team", K::OneSubMenuNewStyleShort,
                     push(sub, "menu_which_team_is_it", "icon_which_team_is_it", "whichTeam")));
    return t;
}

// Lists every screen the menus can name, including some that no tile opens. Ids must be unique,
// because the index in findDestination keeps only the first of two equal ones.
std::vector<Destination> buildDestinations() {
    // Each entry gives id, feature text key, QML type, QML module and the properties to push the
    // screen with. Type and module are plain strings, so a wrong name still compiles. Several ids
    // may share a feature key, as packStore and lightningRound do. Most entries need no
    // properties; progressCollections, for one, passes a collectionType.
    std::vector<Destination> d = {
        {QStringLiteral("packStore"),
         QStringLiteral("feature_pack_store"),
         QStringLiteral("PacksMenuView"),
         QStringLiteral("Zorv.Packs"),
         {}},
        // Not a tile: the pack store's lightning round tile opens the solo round.
        {QStringLiteral("lightningRound"),
         QStringLiteral("feature_pack_store"),
         QStringLiteral("LightningRoundView"),
         QStringLiteral("Zorv.Clans"),
         {}},
        {QStringLiteral("todaysPacks"),
         QStringLiteral("feature_todays_packs"),
         QStringLiteral("TodaysPacksView"),
         QStringLiteral("Zorv.Packs"),
         {}},
        {QStringLiteral("draftMenu"),
         QStringLiteral("feature_online_draft"),
         QStringLiteral("DraftMenuView"),
         QStringLiteral("Zorv.Draft"),
         {}},
        {QStringLiteral("friendlySquad"),
         QStringLiteral("feature_friendly_squad"),
         QStringLiteral("MySquadView"),
         QStringLiteral("Zorv.Squad"),
         {}},
        // Not a tile: the squad screen's play button opens the online friendlies.
        {QStringLiteral("friendlyMatch"),
         QStringLiteral("feature_friendly_squad"),
         QStringLiteral("FriendlyMatchMenuView"),
         QStringLiteral("Zorv.Online"),
         {}},
        {QStringLiteral("myClub"),
         QStringLiteral("feature_my_club"),
         QStringLiteral("MyClubView"),
         QStringLiteral("Zorv.Squad"),
         {}},
        // Not tiles: the club screen's kit, stadium and badge tiles.
        {QStringLiteral("customKits"),
         QStringLiteral("feature_custom_kits"),
         QStringLiteral("CustomKitListView"),
         QStringLiteral("Zorv.Customization"),
         {}},
        {QStringLiteral("stadium"),
         QStringLiteral("feature_stadium"),
         QStringLiteral("MyStadiumView"),
         QStringLiteral("Zorv.Customization"),
         {}},
        {QStringLiteral("myBadges"),
         QStringLiteral("feature_club_badges"),
         QStringLiteral("MyBadgeListView"),
         QStringLiteral("Zorv.Customization"),
         {}},
        // The market menu's "clubs" tile opens it.
        {QStringLiteral("allBadges"),
         QStringLiteral("feature_club_badges"),
         QStringLiteral("AllBadgesListView"),
         QStringLiteral("Zorv.Customization"),
         {}},
        {QStringLiteral("clubBadges"),
         QStringLiteral("feature_club_badges"),
         QStringLiteral("BadgeCollectionView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("tradeMenu"),
         QStringLiteral("feature_trade"),
         QStringLiteral("TradeMenuView"),
         QStringLiteral("Zorv.Trade"),
         {}},
        {QStringLiteral("myCards"),
         QStringLiteral("feature_my_cards"),
         QStringLiteral("MyCardsView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("proPlayer"),
         QStringLiteral("feature_pro_player"),
         QStringLiteral("ProPlayerStartView"),
         QStringLiteral("Zorv.Proplayer"),
         {}},
        {QStringLiteral("transferMarket"), QStringLiteral("feature_transfer_market"),
         QStringLiteral("TransferMarketMenuView"), QStringLiteral("Zorv.Market"),
         QVariantMap{{QStringLiteral("tradeLevel"), 1},
                     {QStringLiteral("tileHeight"), 0.18},
                     {QStringLiteral("tileWidth"), 0.8}}},
        {QStringLiteral("clans"),
         QStringLiteral("feature_clans"),
         QStringLiteral("ClanStartView"),
         QStringLiteral("Zorv.Clans"),
         {}},
        {QStringLiteral("clanLeaderboards"),
         QStringLiteral("feature_clan_leaderboards"),
         QStringLiteral("ClanLeaderboardView"),
         QStringLiteral("Zorv.Clans"),
         {}},
        // Not a tile: the weekend league's leaderboards open yesterday's best clans.
        {QStringLiteral("clanTop100Yesterday"),
         QStringLiteral("feature_clan_leaderboards"),
         QStringLiteral("ClanTop100YesterdayView"),
         QStringLiteral("Zorv.Clans"),
         {}},
        {QStringLiteral("champions"),
         QStringLiteral("feature_weekend_league"),
         QStringLiteral("MainChampionsView"),
         QStringLiteral("Zorv.Weekendleague"),
         {}},
        {QStringLiteral("seasons"),
         QStringLiteral("feature_seasons"),
         QStringLiteral("SeasonListView"),
         QStringLiteral("Zorv.Seasons"),
         {}},
        // The tournaments screen offers the offline tournament and opens the cup's own entry.
        {QStringLiteral("tournaments"),
         QStringLiteral("feature_tournaments"),
         QStringLiteral("ActiveTournamentsView"),
         QStringLiteral("Zorv.Tournaments"),
         {}},
        {QStringLiteral("worldCup"),
         QStringLiteral("feature_tournaments"),
         QStringLiteral("WorldCupEntryView"),
         QStringLiteral("Zorv.Worldcup"),
         {}},
        {QStringLiteral("trainingCamp"),
         QStringLiteral("feature_training_camp"),
         QStringLiteral("EvolutionCampMainView"),
         QStringLiteral("Zorv.Evolutions"),
         {}},
        {QStringLiteral("evolutions"),
         QStringLiteral("feature_evolutions"),
         QStringLiteral("EvolutionGroupsView"),
         QStringLiteral("Zorv.Evolutions"),
         {}},
        {QStringLiteral("evoPlanner"),
         QStringLiteral("feature_evolution_planner"),
         QStringLiteral("EvoPlannerView"),
         QStringLiteral("Zorv.Evolutions"),
         {}},
        {QStringLiteral("sbc"),
         QStringLiteral("feature_sbc"),
         QStringLiteral("SBCMenuView"),
         QStringLiteral("Zorv.Sbc"),
         {}},
        {QStringLiteral("birthdays"),
         QStringLiteral("feature_birthdays"),
         QStringLiteral("MainCalendarView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        {QStringLiteral("latestCards"),
         QStringLiteral("feature_latest_cards"),
         QStringLiteral("LatestCardsView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("conceptSquad"),
         QStringLiteral("feature_concept_squad"),
         QStringLiteral("ConceptSquadView"),
         QStringLiteral("Zorv.Squad"),
         {}},
        {QStringLiteral("multiSell"),
         QStringLiteral("feature_multi_sell"),
         QStringLiteral("MultiSellView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("collections"),
         QStringLiteral("feature_collections"),
         QStringLiteral("CollectionsView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("progressCollections"), QStringLiteral("feature_collections"),
         QStringLiteral("ProgressCollectionListView"), QStringLiteral("Zorv.Club"),
         QVariantMap{{QStringLiteral("collectionType"), QStringLiteral("overalls")}}},
        {QStringLiteral("achievements"),
         QStringLiteral("feature_achievements"),
         QStringLiteral("AchievementListView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        {QStringLiteral("enterCode"),
         QStringLiteral("feature_codes"),
         QStringLiteral("EnterCodeView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        {QStringLiteral("draftChallenges"),
         QStringLiteral("feature_draft_challenges"),
         QStringLiteral("DraftChallengeLevelsView"),
         QStringLiteral("Zorv.Draft"),
         {}},
        {QStringLiteral("draftMaster"),
         QStringLiteral("feature_draft_master"),
         QStringLiteral("DraftMasterView"),
         QStringLiteral("Zorv.Draftmaster"),
         {}},
        {QStringLiteral("miniGames"), QStringLiteral("feature_mini_games"),
         QStringLiteral("MiniGamesMenuView"), kMenusModule,
         QVariantMap{{QStringLiteral("tileWidth"), 0.4}, {QStringLiteral("tileHeight"), 0.13}}},
        {QStringLiteral("game2048"),
         QStringLiteral("feature_2048"),
         QStringLiteral("Main2048View"),
         QStringLiteral("Zorv.Minigames"),
         {}},
        {QStringLiteral("guessThePlayer"),
         QStringLiteral("feature_guess_the_player"),
         QStringLiteral("TransfersLevelListView"),
         QStringLiteral("Zorv.Quizzes"),
         {}},
        {QStringLiteral("clubQuiz"),
         QStringLiteral("feature_club_quiz"),
         QStringLiteral("LogoLevelListView"),
         QStringLiteral("Zorv.Quizzes"),
         {}},
        {QStringLiteral("duelQuiz"),
         QStringLiteral("feature_duel_quiz"),
         QStringLiteral("FutDuelView"),
         QStringLiteral("Zorv.Minigames"),
         {}},
        {QStringLiteral("memoryGame"),
         QStringLiteral("feature_memory_game"),
         QStringLiteral("GreenMemoryView"),
         QStringLiteral("Zorv.Minigames"),
         {}},
        {QStringLiteral("whichTeam"),
         QStringLiteral("feature_which_team"),
         QStringLiteral("TeamGuesserLevelListView"),
         QStringLiteral("Zorv.Quizzes"),
         {}},
        {QStringLiteral("packAndPlayGame"),
         QStringLiteral("feature_pack_and_play"),
         QStringLiteral("PackAndPlayView"),
         QStringLiteral("Zorv.Minigames"),
         {}},
        // Raised from the about dialog.
        {QStringLiteral("bestPack"),
         QStringLiteral("feature_best_pack"),
         QStringLiteral("BestPackView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        {QStringLiteral("bestCards"),
         QStringLiteral("feature_best_cards"),
         QStringLiteral("BestCardsView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        // Dialogs of the home screen whose content another feature provides.
        {QStringLiteral("clubStats"),
         QStringLiteral("feature_club_stats"),
         QStringLiteral("StatsView"),
         QStringLiteral("Zorv.Club"),
         {}},
        {QStringLiteral("chatAge"),
         QStringLiteral("feature_chat_age"),
         QStringLiteral("ClanAgeDialog"),
         QStringLiteral("Zorv.Clans"),
         {}},
        {QStringLiteral("dailyReward"),
         QStringLiteral("feature_daily_rewards"),
         QStringLiteral("DailyRewardScreen"),
         QStringLiteral("Zorv.Rewards"),
         {}},
        // The same as the home screen's dialog.
        {QStringLiteral("dailyRewardDialog"),
         QStringLiteral("feature_daily_rewards"),
         QStringLiteral("DailyRewardsNewView"),
         QStringLiteral("Zorv.Rewards"),
         {}},
    };
    return d;
}

} // namespace

// The list is built by the first call, and C++ makes that safe when several threads arrive
// together. It holds the tiles of all pages and both check states.
const std::vector<MenuTile>& menuTiles() {
    static const std::vector<MenuTile> tiles = buildTiles();
    return tiles;
}

// Returns copies in table order, and an empty list for a page no tile names. The comparison is
// exact and case matters. The check state is not looked at: for "offline" this gives seven tiles,
// of which six have a passed variant and five a failed one, so the caller must choose the variant
// and leave out tiles without one.
std::vector<MenuTile> tilesOf(const QString& page) {
    std::vector<MenuTile> result;
    for (const MenuTile& t : menuTiles())
        if (t.page == page) result.push_back(t);
    return result;
}

// Built once and never changed after that, which findDestination relies on: its index points at
// the elements of this vector.
const std::vector<Destination>& destinations() {
    static const std::vector<Destination> list = buildDestinations();
    return list;
}

// Looks an id up in a hash index made on the first call. The result points into the static list,
// so the caller must not delete it and may keep it while the program runs. An unknown id gives
// null, which has to be tested before use.
const Destination* findDestination(const QString& id) {
    static const std::unordered_map<QString, const Destination*> index = [] {
        std::unordered_map<QString, const Destination*> m;
        // The loop must bind by reference. A copy of each entry would leave the index holding
        // addresses of a loop variable that is gone. emplace does not overwrite, so a repeated id
        // keeps its earlier entry.
        for (const Destination& d : destinations())
            m.emplace(d.id, &d);
        return m;
    }();
    const auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

} // namespace zorv::menus
