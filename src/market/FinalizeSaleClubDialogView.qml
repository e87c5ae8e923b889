import QtQuick
import Zorv.Market

// Collects the coins of a sold listing and removes the sold item from the club.
SaleEndDialog {
    objectName: "finalizeSaleClubDialogView"
    collecting: true
}
