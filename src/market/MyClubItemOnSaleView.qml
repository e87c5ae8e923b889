import QtQuick
import Zorv.Market

// One club-badge listing: the badge (ticked when sold) over its asking price.
SellItemView {
    forBadge: true
}
