import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Proplayer

// The career's drawer: the pro card and the entries to the tasks, the creator, the shop and the
// skill tree, sliding in over the right half.
Item {
    id: root

    property bool isOpen: false
    property var cardFace: ({valid: false})
    property int cardVersion: 0
    property int skillPoints: 0
    signal entryChosen(string entry)
    signal closeRequested

    visible: isOpen || panel.x < root.width

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
        opacity: root.isOpen ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InQuad } }
        MouseArea {
            anchors.fill: parent
            enabled: root.isOpen
            onClicked: root.closeRequested()
        }
    }

    Rectangle {
        id: panel
        objectName: "sideMenuPanel"
        width: root.width * 0.5
        height: root.height
        x: root.isOpen ? root.width * 0.5 : root.width
        Behavior on x { NumberAnimation { duration: 250; easing.type: Easing.InQuad } }
        gradient: Gradient {
            GradientStop { position: 0; color: "#1f232d" }
            GradientStop { position: 1; color: "#515866" }
        }
        MouseArea { anchors.fill: parent } // taps on the panel stay on it

        Column {
            width: panel.width
            Item { width: 1; height: panel.height * 0.1 }
            CardSBView {
                objectName: "sideMenuCard"
                anchors.horizontalCenter: parent.horizontalCenter
                height: panel.height * 0.2
                width: height * 100 / 109
                face: root.cardFace
                cardVersion: root.cardVersion
            }
            Item { width: 1; height: panel.height * 0.05 }
            Repeater {
                model: [
                    {entry: "tasks", image: "pro_player_icon_checkbox"},
                    {entry: "customize", image: "pro_player_icon_customize"},
                    {entry: "shop", image: "pro_player_icon_shop"},
                    {entry: "skill_tree", image: ""}
                ]
                delegate: Column {
                    id: cell
                    required property var modelData
                    width: panel.width
                    Rectangle { width: panel.width * 0.8; height: 1; color: "black"; anchors.horizontalCenter: parent.horizontalCenter }
                    Item {
                        objectName: "sideMenu_" + cell.modelData.entry
                        width: panel.width
                        height: panel.height * 0.1
                        Row {
                            anchors.centerIn: parent
                            spacing: 10
                            ShadowText {
                                anchors.verticalCenter: parent.verticalCenter
                                height: panel.height * 0.03
                                width: Math.min(implicitWidth, panel.width * 0.6)
                                fontSizeMode: Text.Fit
                                minimumPixelSize: 4
                                font.family: "DINPro-CondensedBold"
                                font.pixelSize: Math.max(1, panel.height * 0.03)
                                text: L10n.text(cell.modelData.entry).toUpperCase()
                            }
                            Item {
                                width: panel.width * 0.2
                                height: width
                                anchors.verticalCenter: parent.verticalCenter
                                Image {
                                    objectName: "sideMenuIcon_" + cell.modelData.entry
                                    anchors.fill: parent
                                    fillMode: Image.PreserveAspectFit
                                    sourceSize.width: 96
                                    sourceSize.height: 96
                                    // The skill tree's row shows its unspent points on the hexagon.
                                    source: "image://art/" + (cell.modelData.image.length > 0 ? cell.modelData.image
                                                                                             : "skill_points_hex")
                                }
                                ShadowText {
                                    objectName: "skillPointsText"
                                    visible: cell.modelData.image.length === 0
                                    anchors.centerIn: parent
                                    font.family: "DINPro-CondensedMedium"
                                    font.pixelSize: Math.max(1, panel.height * 0.03)
                                    text: root.skillPoints.toString()
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: root.entryChosen(cell.modelData.entry)
                        }
                    }
                }
            }
            Rectangle { width: panel.width * 0.8; height: 1; color: "black"; anchors.horizontalCenter: parent.horizontalCenter }
        }
    }
}
