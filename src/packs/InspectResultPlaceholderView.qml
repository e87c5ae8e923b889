import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// Stands in for the card and badge inspection screens until they land: the result large, with
// quick sell, favourite (cards) or use as club badge (badges), and close.
Rectangle {
    id: root

    property var entry: ({})
    signal sellRequested
    signal favouriteRequested
    signal badgeRequested
    signal closeRequested

    color: Qt.rgba(0, 0, 0, 0.85)

    MouseArea { anchors.fill: parent }

    Column {
        anchors.centerIn: parent
        spacing: 16

        PackCardTile {
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.width * 0.55
            height: width * 1.09
            cardData: root.entry
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 10
            StdButtonStyle {
                objectName: "inspectSell"
                width: 100
                text: L10n.text("quick_sell").toUpperCase()
                onClicked: root.sellRequested()
            }
            StdButtonStyle {
                width: 100
                text: root.entry.isBadge ? L10n.text("use_badge").toUpperCase()
                                         : (root.entry.favorite ? "★" : "☆")
                onClicked: root.entry.isBadge ? root.badgeRequested() : root.favouriteRequested()
            }
            StdButtonStyle {
                width: 100
                text: L10n.text("close").toUpperCase()
                onClicked: root.closeRequested()
            }
        }
    }
}
