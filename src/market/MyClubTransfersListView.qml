import QtQuick
import Zorv.Market

// The badge tab's listings.
MyTransfersListView {
    forCard: false
}
