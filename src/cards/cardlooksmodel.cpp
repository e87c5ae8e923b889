/*
 * Offers the looks of the card kinds to Qt views and QML as a flat, read-only list. The row number
 * selects a kind, the kind selects its shared look, and the role selects one value of it. The
 * model stores nothing, so each data call reads the look as it is at that moment.
 */
#include "cards/cardlooksmodel.h"

#include "cards/cardpresentation.h"
#include "cards/cardtype.h"

namespace zorv::cards {

CardLooksModel::CardLooksModel(QObject* parent)
    : QAbstractListModel(parent) {}

int CardLooksModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is a row of this list, and rows have no children.
    return parent.isValid() ? 0 : kCardTypeCount;
}

QVariant CardLooksModel::data(const QModelIndex& index, int role) const {
    // Turns away invalid, foreign and out-of-range indexes, so the row can be used as an array
    // index on the next line.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const CardType type = allCardTypes()[static_cast<size_t>(index.row())];
    const CardPresentation& look = findPresentation(type);
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return look.name;
    case RawValueRole:
        return rawValueString(type);
    case NameColorRole:
        return look.nameColor;
    case OverallAndPositionColorRole:
        return look.overallAndPositionColor;
    case PropertiesColorRole:
        return look.propertiesColor;
    case CardImageRole:
        return loadCardImage(type).name;
    case MiniCardImageRole:
        return loadMiniCardImage(type).name;
    case BannerColorRole:
        return look.bannerColorOrDefault();
    case BannerTextColorRole:
        return look.bannerTextColorOrDefault();
    case DynamicRole:
        return look.dynamic;
    case HasOwnLookRole:
        return hasBuiltInPresentation(type);
    case KonfettiColorsRole:
        // A kind has no overall of its own, so a fixed one is passed. It matters just for looks
        // without confetti colours.
        return konfettiColors(75, type);
    default:
        return {};
    }
}

// QML delegates bind to these names, so renaming one breaks them without a compile error.
QHash<int, QByteArray> CardLooksModel::roleNames() const {
    return {{RawValueRole, "rawValue"},
            {NameRole, "name"},
            {NameColorRole, "nameColor"},
            {OverallAndPositionColorRole, "overallAndPositionColor"},
            {PropertiesColorRole, "propertiesColor"},
            {CardImageRole, "cardImage"},
            {MiniCardImageRole, "miniCardImage"},
            {BannerColorRole, "bannerColor"},
            {BannerTextColorRole, "bannerTextColor"},
            {DynamicRole, "dynamic"},
            {HasOwnLookRole, "hasOwnLook"},
            {KonfettiColorsRole, "konfettiColors"}};
}

} // namespace zorv::cards
