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
                    {entry: "tasks", glyph: "\u2705"},
                    {entry: "customize", glyph: "\uD83C\uDFA8"},
                    {entry: "shop", glyph: "\uD83D\uDED2"},
                    {entry: "skill_tree", glyph: ""}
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
                                Text {
                                    visible: cell.modelData.glyph.length > 0
                                    anchors.centerIn: parent
                                    font.pixelSize: Math.max(1, parent.width * 0.6)
                                    text: cell.modelData.glyph
                                }
                                // The unspent skill points on a hexagon badge.
                                Canvas {
                                    visible: cell.modelData.glyph.length === 0
                                    anchors.fill: parent
                                    onPaint: {
                                        const ctx = getContext("2d");
                                        ctx.reset();
                                        const r = width / 2;
                                        ctx.beginPath();
                                        for (let k = 0; k < 6; ++k) {
                                            const a = Math.PI / 6 + k * Math.PI / 3;
                                            ctx.lineTo(r + r * 0.9 * Math.cos(a), r + r * 0.9 * Math.sin(a));
                                        }
                                        ctx.closePath();
                                        ctx.fillStyle = "#108ffa";
                                        ctx.fill();
                                    }
                                }
                                ShadowText {
                                    visible: cell.modelData.glyph.length === 0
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
