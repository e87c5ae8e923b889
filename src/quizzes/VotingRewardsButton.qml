import QtQuick
import Zorv.Base
import Zorv.Ui

// The gift pill over a voting list: opens the list of what each score of the vote pays.
Rectangle {
    id: root

    signal clicked

    objectName: "rewardsButton"
    width: row.width + 24
    height: 34
    radius: 17
    color: "#108ffa"

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 6
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 24
            height: 24
            sourceSize.width: 48
            sourceSize.height: 48
            source: "image://art/present_icon"
        }
        ShadowText {
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("level_rewards")
            font: Fonts.dinBold(16)
            color: "#ffffff"
        }
    }
    MouseArea { anchors.fill: parent; onClicked: root.clicked() }
}
