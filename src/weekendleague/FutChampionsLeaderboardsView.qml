import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// The four tables: today's and yesterday's players, the clans of the season and of yesterday.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("leaderboards")
    backgroundImage: "image://art/background_maziaje"

    Column {
        anchors.centerIn: parent
        width: root.width * 0.8
        spacing: root.height * 0.03
        Repeater {
            model: [{"key": "today", "name": "todayTile"}, {"key": "yesterday", "name": "yesterdayTile"},
                    {"key": "top_100_clans_season", "name": "clansSeasonTile"},
                    {"key": "top_100_clans_yesterday", "name": "clansYesterdayTile"}]
            delegate: TileButton {
                id: tile
                required property var modelData
                required property int index
                objectName: modelData.name
                width: parent.width
                height: root.height * 0.16
                text: L10n.upper(modelData.key)
                labelSize: Math.max(10, Math.min(height * 0.22, width / 16))
                background: Rectangle {
                    radius: 14
                    color: "#1a2452"
                    border.color: "#3a4a80"
                    border.width: 2
                }
                onClicked: {
                    if (index < 2)
                        Navigator.push(root.navigation, top100, {"todayTop100": index === 0})
                    else {
                        const id = index === 2 ? "clanLeaderboards" : "clanTop100Yesterday"
                        Navigator.push(root.navigation, MenuCatalogue.component(id), MenuCatalogue.pushProperties(id))
                    }
                }
            }
        }
    }

    Component {
        id: top100
        Top100ListView {}
    }
}
