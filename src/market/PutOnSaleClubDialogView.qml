import QtQuick
import Zorv.Market

// Offers an owned club badge (badgeId) on the market: the card dialog's design on six wheels.
PutOnSaleDialogView {
    objectName: "putOnSaleClubDialogView"
}
