#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace zorv::menus {

// One tab of the home screen's bar.
struct MainTab {
    QString title; // fixed text, shown upper-cased
    QString icon;
    QString iconFilled;
    QString page; // the page id the tiles table is keyed by
};

// The home screen's tabs, left to right.
const std::vector<MainTab>& mainTabs();
// The tab the home screen opens on.
constexpr int kInitialTab = 2;

enum class TileKind {
    OneMenu,
    OneMenuSmall,
    OneMenuNewStyle,
    OneMenuCards,
    OneMenuThreeImages,
    OneMenuProCard,
    OneMenuCollectionPercent,
    OneMenuAction,
    OneMenuLink,
    // Sub-menu tiles (the mini-games page).
    OneSubMenuNewStyleShort,
    OneSubMenuActionShortStyle,
};
QString rawValue(TileKind kind);
// The band of the tile the glass panel covers.
double overlayPercent(TileKind kind);

struct TileRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// What a tile shows and does in one of the two states of the start-up version check.
struct TileVariant {
    TileRect rect;
    QString titleKey;
    QString image;       // a picture name, or empty for the card and image-group faces
    QString destination; // a key of destinations(), or empty for an action or link tile
    QString action;   // "tradeGate", "rewardVideo", "soundSettings", "dailyRewards", "about", "packAndPlay"
    QString url;      // link tiles
    QString pictures; // card and image-group faces: "latest", "season", "sbcRewards", "bestOwned",
                      // "threePacks", "todaysPacks", "proCard"
};

struct MenuTile {
    QString id;
    QString page;
    TileKind kind = TileKind::OneMenu;
    QString table = QStringLiteral("Localizable");
    int padding = 0; // navigatePadding / padding of the group faces
    std::optional<TileVariant> whenChecked;
    std::optional<TileVariant> whenUnchecked;

    const std::optional<TileVariant>& variant(bool versionCheckPassed) const {
        return versionCheckPassed ? whenChecked : whenUnchecked;
    }
};

// Every tile of every menu page, each page's tiles in drawing order.
const std::vector<MenuTile>& menuTiles();
std::vector<MenuTile> tilesOf(const QString& page);

// A screen a tile opens. A feature that is not in the game yet has no QML type: its tiles open
// the shared "coming soon" screen naming the feature.
struct Destination {
    QString id;
    QString featureKey; // localisation key of the feature's name (table "Localizable")
    QString qmlType;
    QString module; // QML module URI of qmlType
    QVariantMap properties;

    bool built() const { return !qmlType.isEmpty(); }
};

const std::vector<Destination>& destinations();
const Destination* findDestination(const QString& id);

// The shared placeholder screen.
inline const QString kComingSoonType = QStringLiteral("ComingSoonView");
inline const QString kMenusModule = QStringLiteral("Zorv.Menus");

// The social page the "free packs" tile opens.
inline const QString kSocialPageUrl = QStringLiteral("https://www.instagram.com/zorvgames25/");

} // namespace zorv::menus
