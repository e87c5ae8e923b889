import QtQuick
import Zorv.Market

// Takes an unsold listing off the market; only the server's confirmation clears the mark.
SaleEndDialog {
    objectName: "removeFromSaleDialogView"
    collecting: false
}
