import QtQuick
import Zorv.Base
import Zorv.Ui

// The home screen's three buttons: leaderboards, play, finish.
Row {
    id: root

    property bool playEnabled: true
    signal actionLeaderboard
    signal actionPlay
    signal actionFinish

    spacing: 5

    Repeater {
        model: [{"img": "crown", "key": "leaderboard", "name": "leaderboardButton"},
                {"img": "fut_champions_menu", "key": "play", "name": "playButton"},
                {"img": "icon_finish", "key": "finish", "name": "finishButton"}]
        delegate: TileButton {
            id: tile
            required property var modelData
            required property int index
            objectName: modelData.name
            width: (root.width - 10) / 3
            height: root.height * 0.9
            enabled: index !== 1 || root.playEnabled
            opacity: enabled ? 1 : 0.5
            onClicked: index === 0 ? root.actionLeaderboard() : index === 1 ? root.actionPlay() : root.actionFinish()
            Column {
                width: tile.width - 8
                Image {
                    width: parent.width
                    height: tile.height * 0.65
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/" + tile.modelData.img
                    sourceSize.width: Math.round(width)
                    sourceSize.height: Math.round(height)
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.upper(tile.modelData.key)
                    color: "black"
                    font: Fonts.dinBold(Math.max(8, tile.height * 0.15))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 6
                }
            }
        }
    }
}
