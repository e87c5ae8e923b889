import QtQuick
import Zorv.Base
import Zorv.Ui

// One open online tournament in the grid: its card picture, its name, its entry requirement, the
// mini cards of its card kinds and where the player stands in it.
Item {
    id: root

    property var item: ({})
    signal clicked

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: mouse.pressed ? "#1a2850" : "#101a3a"
        border.color: "#3a4a8a"
    }
    Column {
        anchors.fill: parent
        Image {
            width: parent.width
            height: root.height * 0.5
            fillMode: Image.PreserveAspectFit
            source: root.item.cardImg ? "image://art/" + root.item.cardImg : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Item {
            width: parent.width
            height: root.height * 0.5
            Column {
                width: parent.width
                ShadowText {
                    objectName: "cellName"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    // As stored: the catalogue's own name, never markup.
                    textFormat: Text.PlainText
                    text: root.item.name || ""
                    font: Fonts.dinRegular(Math.max(1, root.height * 0.12))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 2
                }
                ShadowText {
                    objectName: "cellRequirement"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.item.requirementText || ""
                    font: Fonts.dinRegular(Math.max(1, root.height * 0.06))
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 2
                }
                Item { width: 1; height: root.height * 0.02 }
                Row {
                    id: miniCards
                    objectName: "cellMiniCards"
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: root.height * 0.12
                    spacing: 2
                    Repeater {
                        model: root.item.miniCards || []
                        Image {
                            required property string modelData
                            height: miniCards.height
                            width: height * 0.75
                            fillMode: Image.PreserveAspectFit
                            source: modelData
                            sourceSize.width: Math.round(width)
                            sourceSize.height: Math.round(height)
                        }
                    }
                }
                Item { width: 1; height: root.height * 0.02 }
                Rectangle {
                    width: parent.width
                    height: root.height * 0.11
                    color: "#878f9b"
                    ShadowText {
                        objectName: "cellStatus"
                        anchors.centerIn: parent
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.text(root.item.statusKey || "add_your_team").toUpperCase()
                        font: Fonts.dinRegular(Math.max(1, root.height * 0.08))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 2
                    }
                }
            }
        }
    }
    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: root.clicked()
    }
}
