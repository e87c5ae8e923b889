#pragma once

#include "cards/card.h"
#include "cards/inventory.h"
#include "cards/reference.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace zorv::cardviews {

class CardSource;

// The six statistics in the order every card face lists them.
inline constexpr std::array<cards::Stat, 6> kFaceStats = {cards::Stat::Pace,      cards::Stat::Shooting,
                                                          cards::Stat::Passing,   cards::Stat::Dribbling,
                                                          cards::Stat::Defending, cards::Stat::Physical};
// Label keys of the six statistics; a position of exactly "GK" takes the goalkeeper keys.
QStringList statLabelKeys(const QString& position);

// The chemistry or substitute marker of a squad cell: nothing when no marker shows, else the image
// name (which may be empty: shown, but nothing visible).
std::optional<QString> chemistryMarkerImage(std::optional<int> playerChemistry, bool okPosition,
                                            int subsIcon);
// Colour of the stamina number and icon.
QString staminaColor(int stamina);
// Status icon of a squad cell ("" for none).
QString statusIconName(std::optional<int> mask);
// Count line of the collection progress cells: "" when all is 0, "all" or "have/all".
QString countLine(int have, int all, bool showHave);
// The overall as it counts up: "" at t exactly 0, else the smallest integer not below value * t.
QString countUpText(std::int64_t value, double t);

// Everything a card face draws, read once from the card: what the cells and the big card bind to.
// Keys: cardId, playerId, overall, position, positionLabel, name, upperName, nationId, clubId,
// leagueId, clubCode, cardType, cardImage, miniCardImage, nameColor, overallColor, propertiesColor,
// stats (6 ints), statLabels (6 texts), heroIconOrPro, male, inActionPhotoOnServer, hasProPlayer,
// photo (image source), specialPhoto, badgeImage, leagueImage, flagImage, realPictures, tradeable,
// price, firstOwner, favorite, onSale, valid; proPlayerLayers where `source` draws the avatars.
// The photo comes from `source`'s catalogue, the one the card belongs to.
QVariantMap cardFace(const cards::Card& card, const CardSource& source);
// An owned copy: evolved overall, statistics and kind; placement by the kind it was drawn as.
QVariantMap inventoryFace(const cards::InventoryCard& copy, const CardSource& source);
// A club badge drawn as a card: cardType and images of its rarity kind, name, badge image.
QVariantMap badgeFace(const cards::Club& club);
// An empty face (valid false) for a missing card; views draw nothing for it.
QVariantMap emptyFace();

} // namespace zorv::cardviews
