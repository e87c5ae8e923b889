/*
 * Turns cards, owned copies and club badges into flat QVariantMaps of ready-made texts, colours
 * and image sources, and holds the small rules that pick a squad cell's markers, colours and
 * counts. Catalogue cards and owned copies each collect six statistics in kFaceStats order and
 * pass them to one shared builder, which fills the map. Owned copies then overwrite the ownership
 * flags that the builder set to false. Badges fill a smaller map of their own, and a missing card
 * or club id yields the empty face. Nothing is kept here between calls, but building a face
 * without a photo also passes the player's details to the portrait painter.
 */
#include "cardviews/cellrules.h"

#include "art/portraitpainter.h"
#include "base/localization.h"
#include "cards/cardpresentation.h"
#include "cards/contentswitch.h"
#include "cards/lookimages.h"
#include "cardviews/cardphoto.h"
#include "cardviews/cardsource.h"

#include <QVariantList>

#include <cmath>

namespace zorv::cardviews {

QStringList statLabelKeys(const QString& position) {
    // The match is case-sensitive, so "gk" or an empty position gets the outfield keys. Labels
    // pair with values by index only: for a goalkeeper "div" labels the value read from
    // Stat::Pace, so both lists must keep their order.
    if (position == QLatin1String("GK"))
        return {QStringLiteral("div"), QStringLiteral("kic"), QStringLiteral("han"),
                QStringLiteral("ref"), QStringLiteral("spe"), QStringLiteral("pos")};
    return {QStringLiteral("pac"), QStringLiteral("sho"), QStringLiteral("pas"),
            QStringLiteral("dri"), QStringLiteral("def"), QStringLiteral("phy")};
}

std::optional<QString> chemistryMarkerImage(std::optional<int> playerChemistry, bool okPosition,
                                            int subsIcon) {
    // A missing value and -1 both mean no chemistry, but that alone does not hide the marker: with
    // subsIcon 0 the substitution circle still shows.
    const bool noChemistry = !playerChemistry || *playerChemistry == -1;
    if (noChemistry && subsIcon == -1) return std::nullopt;
    // The substitute marker wins over chemistry and position. With chemistry 3 and subsIcon 1 the
    // result is the substitution circle; a subsIcon of 2 gives an empty name, not nullopt.
    if (subsIcon != -1)
        return (subsIcon == 0 || subsIcon == 1) ? QStringLiteral("substitution_circle") : QString();
    if (!playerChemistry) return QString();
    // A wrong position hides the chemistry level, so chemistry 3 out of position still gives the
    // wrong-position circle.
    if (!okPosition) return QStringLiteral("chem_circle_wrong");
    switch (*playerChemistry) {
    case 1:
        return QStringLiteral("chem_circle1");
    case 2:
        return QStringLiteral("chem_circle2");
    case 3:
        return QStringLiteral("chem_circle3");
    // Zero lands here, and so does a value outside 1 to 3.
    default:
        return QStringLiteral("chem_circle0");
    }
}

QString staminaColor(int stamina) {
    // The bounds are exclusive and tested from the top down, so 81 takes the first colour and 80
    // the second. Values of 20 and below, negatives included, fall through to the last.
    if (stamina > 80) return QStringLiteral("#2c833b");
    if (stamina > 60) return QStringLiteral("#35b74c");
    if (stamina > 40) return QStringLiteral("#ecba0f");
    if (stamina > 20) return QStringLiteral("#f27e1f");
    return QStringLiteral("#c21636");
}

QString statusIconName(std::optional<int> mask) {
    if (!mask) return {};
    // The number is compared whole, not bit by bit: 3 means a yellow card, not an injury plus a
    // red card.
    switch (*mask) {
    case 1:
        return QStringLiteral("injury");
    case 2:
        return QStringLiteral("red_card");
    case 3:
        return QStringLiteral("yellow_card");
    case 4:
        return QStringLiteral("yellow2");
    case 5:
        return QStringLiteral("tick");
    default:
        return {};
    }
}

QString countLine(int have, int all, bool showHave) {
    // A zero total wins over the other arguments, so no "0/0" appears. With have 3 and all 10 the
    // line is "3/10", or "10" when showHave is false.
    if (all == 0) return {};
    if (!showHave) return QString::number(all);
    return QStringLiteral("%1/%2").arg(have).arg(all);
}

QString countUpText(std::int64_t value, double t) {
    if (t == 0.0) return {};
    // The small subtraction keeps floating-point noise from adding one: 100 * 0.07 comes out just
    // above 7 and would otherwise round up to 8. A real fraction still rounds up, so 85 at t 0.5
    // gives 43.
    return QString::number(static_cast<std::int64_t>(std::ceil(static_cast<double>(value) * t - 1e-9)));
}

namespace {

QString artSource(const QString& name) {
    return QStringLiteral("image://art/") + name;
}

// Shared by catalogue cards and owned copies: `kind` gives artwork and colours, `source` (the
// catalogue card) placement, badges and photo; `from` the catalogue's photos and the avatar.
QVariantMap face(const cards::Card& source, cards::CardType kind, std::int64_t overall,
                 const std::array<std::int64_t, 6>& stats, const CardSource& from) {
    const bool real = cards::realContentEnabled();
    const cards::CardPresentation& look = cards::findPresentation(kind);
    QVariantMap f;
    const QString position = source.position.value_or(QString());
    f[QStringLiteral("valid")] = true;
    // The casts to qint64 matter where std::int64_t is long, as on 64-bit Linux: QVariant has no
    // constructor for long, and the conversion would be ambiguous.
    f[QStringLiteral("cardId")] = static_cast<qint64>(source.id);
    f[QStringLiteral("playerId")] = static_cast<qint64>(source.playerId);
    f[QStringLiteral("overall")] = static_cast<qint64>(overall);
    f[QStringLiteral("position")] = position;
    f[QStringLiteral("positionLabel")] =
        base::Localization::text(QStringLiteral("pos_") + position.toLower());
    const QString name = source.shownName();
    f[QStringLiteral("name")] = name;
    f[QStringLiteral("upperName")] = name.toUpper();
    f[QStringLiteral("nationId")] = static_cast<qint64>(source.nationId);
    f[QStringLiteral("clubId")] = static_cast<qint64>(source.clubId);
    f[QStringLiteral("leagueId")] = static_cast<qint64>(source.leagueId);
    f[QStringLiteral("clubCode")] = source.clubCode().value_or(QString());
    f[QStringLiteral("cardType")] = cards::rawValueString(kind);
    f[QStringLiteral("cardImage")] = cards::cardImageSource(kind);
    f[QStringLiteral("miniCardImage")] = cards::miniCardImageSource(kind);
    f[QStringLiteral("nameColor")] = look.nameColor;
    f[QStringLiteral("overallColor")] = look.overallAndPositionColor;
    f[QStringLiteral("propertiesColor")] = look.propertiesColor;
    QVariantList statList;
    for (const std::int64_t v : stats)
        statList.append(static_cast<qint64>(v));
    f[QStringLiteral("stats")] = statList;
    QStringList labels;
    for (const QString& key : statLabelKeys(position))
        labels.append(base::Localization::text(key));
    f[QStringLiteral("statLabels")] = labels;
    const bool special = source.isHeroIconOrPro();
    f[QStringLiteral("heroIconOrPro")] = special;
    f[QStringLiteral("male")] = source.male;
    f[QStringLiteral("inActionPhotoOnServer")] = source.inActionPhotoOnServer;
    f[QStringLiteral("hasProPlayer")] = source.proPlayer != nullptr;
    // The layers key is present only when the source draws avatars, while hasProPlayer is set
    // either way, so a view must not take that flag as proof of layers.
    if (source.proPlayer && from.drawsProPlayers())
        f[QStringLiteral("proPlayerLayers")] = from.proPlayerLayers(*source.proPlayer);
    const PhotoCardMap& map = from.photoCardMap();
    const CardPhoto photo = cardPhoto(source, map);
    // Without a shipped photo the player's painted portrait, told what the card knows of the player.
    if (photo.isFallback() && source.playerId > 0)
        art::rememberPlayer(source.playerId,
                            {source.clubId, source.nationId, source.isGoalkeeper(), source.male});
    f[QStringLiteral("photo")] =
        !photo.isFallback()   ? QStringLiteral("image://cardphoto/") + photo.resourceName
        : source.playerId > 0 ? artSource(QStringLiteral("player_%1").arg(source.playerId))
                              : artSource(photo.placeholderName);
    f[QStringLiteral("specialPhoto")] = hasSpecialPhoto(source, map);
    const QString clubImage = QStringLiteral("club_%1").arg(source.clubId);
    const QString leagueImage = QStringLiteral("l_%1").arg(source.leagueId);
    // The cells' badge: the league for heroes, icons and the pro card, else the club.
    f[QStringLiteral("badgeImage")] =
        artSource(real ? (special ? leagueImage : clubImage) : QStringLiteral("club_0"));
    // With real pictures off, the league image falls back to the same neutral club_0 as the badge.
    f[QStringLiteral("leagueImage")] = artSource(real ? leagueImage : QStringLiteral("club_0"));
    f[QStringLiteral("flagImage")] = artSource(source.flagImageName());
    f[QStringLiteral("realPictures")] = real;
    f[QStringLiteral("tradeable")] = cards::isTradeable(kind);
    f[QStringLiteral("price")] = static_cast<qint64>(source.price);
    // Defaults for catalogue cards, so views find these keys on both sorts of face.
    f[QStringLiteral("firstOwner")] = false;
    f[QStringLiteral("favorite")] = false;
    f[QStringLiteral("onSale")] = false;
    return f;
}

std::int64_t statOrZero(const cards::Card& card, cards::Stat stat) {
    // A missing statistic becomes 0 and can't be told from a real 0 afterwards.
    return card.vals.get(stat).value_or(0);
}

} // namespace

QVariantMap cardFace(const cards::Card& card, const CardSource& source) {
    std::array<std::int64_t, 6> stats{};
    for (size_t i = 0; i < kFaceStats.size(); ++i)
        stats[i] = statOrZero(card, kFaceStats[i]);
    return face(card, card.cardType, card.overall, stats, source);
}

QVariantMap inventoryFace(const cards::InventoryCard& copy, const CardSource& source) {
    // This check must come first, since the code below dereferences the card.
    if (!copy.card) return emptyFace();
    std::array<std::int64_t, 6> stats{};
    for (size_t i = 0; i < kFaceStats.size(); ++i) {
        // evolvedStats is indexed by the enum's value, not by the loop's position. Each statistic
        // falls back on its own: with Pace evolved to 90 and Shooting unset over a base of 70, the
        // face shows 90 and 70.
        const auto evolved = copy.evolvedStats[static_cast<size_t>(kFaceStats[i])];
        stats[i] = evolved.value_or(statOrZero(*copy.card, kFaceStats[i]));
    }
    QVariantMap f = face(*copy.card, copy.currentCardType(), copy.currentOverall(), stats, source);
    // These writes must follow face(), which sets the three flags to false.
    f[QStringLiteral("firstOwner")] = copy.firstOwner;
    f[QStringLiteral("favorite")] = copy.favorite;
    f[QStringLiteral("onSale")] = copy.onSale;
    // The key is left out when the copy has no id, so a reader must allow for its absence.
    if (copy.inventoryId) f[QStringLiteral("inventoryId")] = static_cast<qint64>(*copy.inventoryId);
    return f;
}

QVariantMap badgeFace(const cards::Club& club) {
    if (!club.id) return emptyFace();
    const cards::CardType kind = club.rarityCardType();
    const cards::CardPresentation& look = cards::findPresentation(kind);
    // This map has no statistics, position or photo keys, so a view made for player faces can't
    // rely on them here.
    QVariantMap f;
    f[QStringLiteral("valid")] = true;
    f[QStringLiteral("clubId")] = static_cast<qint64>(*club.id);
    f[QStringLiteral("cardType")] = cards::rawValueString(kind);
    f[QStringLiteral("cardImage")] = cards::cardImageSource(kind);
    f[QStringLiteral("miniCardImage")] = cards::miniCardImageSource(kind);
    f[QStringLiteral("nameColor")] = look.nameColor;
    f[QStringLiteral("overallColor")] = look.overallAndPositionColor;
    const QString shortName = club.shortName.value_or(QString());
    f[QStringLiteral("name")] = shortName;
    f[QStringLiteral("upperName")] = shortName.toUpper();
    f[QStringLiteral("badgeImage")] = artSource(
        cards::realContentEnabled() ? QStringLiteral("club_%1").arg(*club.id) : QStringLiteral("club_0"));
    return f;
}

QVariantMap emptyFace() {
    return {{QStringLiteral("valid"), false}};
}

} // namespace zorv::cardviews
