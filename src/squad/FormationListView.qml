import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The formation picker: every formation of the catalogue in file order; a tap chooses it.
StdNavigationBar {
    id: root

    required property var formations
    property SquadModel squad: null
    readonly property bool isTablet: width > 600

    signal chosen(string name)

    title: L10n.text("formations").toUpperCase()
    backgroundImage: "image://art/background_seasons"

    Item {
        id: area
        anchors.fill: parent
        anchors.topMargin: 10

        GridView {
            id: grid
            anchors.fill: parent
            readonly property int cols: root.isTablet ? 5 : 3
            cellWidth: width / cols
            cellHeight: cellWidth * 1.2
            clip: true
            model: root.formations
            delegate: Item {
                id: tile
                required property string modelData
                objectName: "formationTile " + modelData
                width: grid.cellWidth
                height: grid.cellHeight
                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 2.5
                    radius: 10
                    color: "#7ea4a4a4"
                    border.color: "black"
                    border.width: 1
                    clip: true
                    Column {
                        anchors.fill: parent
                        anchors.margins: 8
                        spacing: 2
                        FormationView {
                            width: parent.width
                            height: parent.height - caption.height - 2
                            formationName: tile.modelData
                        }
                        Text {
                            id: caption
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            text: tile.modelData
                            color: "white"
                            font: Fonts.dinBold(area.width * 0.035)
                            style: Text.Raised
                            styleColor: "black"
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.chosen(tile.modelData)
                    }
                }
            }
        }
    }
}
