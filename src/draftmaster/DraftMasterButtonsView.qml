import QtQuick
import Zorv.Base
import Zorv.Ui

// The home screen's two buttons, the leaderboard and then play (or claim the division's reward),
// each a glass tile with its picture over its caption.
Item {
    id: root

    property string playButtonText: ""
    signal actionPlay
    signal actionLeaderboard

    component RankedButton: MenuButtonListItemFlexStyle {
        id: button

        property string picture: ""
        property string caption: ""

        width: root.width / 3
        height: root.height * 0.9
        Column {
            x: 4
            width: button.width - 8
            bottomPadding: 4
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                width: button.width - 8
                height: root.height * 0.65
                fillMode: Image.PreserveAspectFit
                source: "image://art/" + button.picture
            }
            ShadowText {
                width: button.width - 8
                height: button.height - root.height * 0.65 - 4
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: button.caption
                font: Fonts.dinBold(root.height * 0.15)
                color: button.labelColor
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, Math.round(root.height * 0.15 * 0.5))
            }
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: root.width / 9
        RankedButton {
            objectName: "leaderboardButton"
            picture: "crown"
            caption: L10n.text("leaderboard").toUpperCase()
            onClicked: root.actionLeaderboard()
        }
        RankedButton {
            objectName: "playButton"
            picture: "draft_master"
            caption: root.playButtonText.toUpperCase()
            onClicked: root.actionPlay()
        }
    }
}
