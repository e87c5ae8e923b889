/*
 * Derives a reward's text and image name from its kind, reading the one field that kind uses.
 */
#include "seasons/seasonrewarditem.h"

namespace zorv::seasons {

QString SeasonRewardItem::name() const {
    switch (kind) {
    case Kind::Pack:
        return packCode;
    case Kind::Card:
        return QString::number(cardId);
    case Kind::Coins:
        return QString::number(coins);
    case Kind::XP:
        return QString::number(xp);
    }
    // Reached only when kind holds a value outside the enum.
    return {};
}

QString SeasonRewardItem::imageName() const {
    return kind == Kind::XP ? QStringLiteral("xp_icon") : QString();
}

} // namespace zorv::seasons
