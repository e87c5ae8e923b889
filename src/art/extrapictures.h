#pragma once

#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

namespace zorv::art {

// The menus' and card views' remaining pictures: the packs tab's stadium ("stadium3"), the daily
// rewards tile's gift ("present3"), the achievement medals of the tiles before the version check
// ("achv_star_pro", "ach_all_gtp", ...), the clan leaderboard's first-page button ("top_clans"), the card
// menu's sector icons (apply a consumable, favourite star on and off, compare prices, list on the
// market, statistics, badge and kit equipped or not), the ornament under a badge's card
// ("club_style"), the favourites filter's stars and the booking cards ("yellow_card", "red_card",
// "yellow2" for a second yellow), and the collections': the collection menu's album
// ("menu_collection"), the tiles of its screen ("collection_cards", "rating", "card_types",
// "sbc_league", "badges"), the ground of the collection ring ("collection") and the collector's
// medals ("cards_collection_25", "_50", "_75", "full_cards_collection").
bool isExtraPicture(const QString& name);
void paintExtraPicture(QPainter& p, const QRectF& r, const QString& name);
QSize extraPictureSize(const QString& name);
const QStringList& extraPictureNames();

} // namespace zorv::art
