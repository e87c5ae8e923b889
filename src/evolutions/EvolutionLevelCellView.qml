import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// One level of an evolution: "LEVEL n" over its bonuses in a three-by-three grid, and beside them
// the card the level leads to (the card under way as it looks once this level is done, or the
// picture of the card kind the level gives).
Item {
    id: root

    // {number, bonusGrid: nine {text, limit}, face or mini}
    required property var level

    Row {
        anchors.centerIn: parent
        spacing: root.width * 0.05

        Column {
            width: root.width * 0.65
            anchors.verticalCenter: parent.verticalCenter

            ShadowText {
                objectName: "levelHeading"
                width: root.width * 0.6
                height: root.height * 0.25
                verticalAlignment: Text.AlignVCenter
                text: "LEVEL " + root.level.number
                font.family: Fonts.family; font.bold: true
                font.pixelSize: Math.max(1, root.height * 0.2)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, root.height * 0.1)
            }

            Grid {
                objectName: "bonusGrid"
                columns: 3
                Repeater {
                    model: root.level.bonusGrid || []

                    Item {
                        id: place

                        required property var modelData
                        required property int index
                        objectName: "bonus" + index
                        width: root.width * 0.2
                        height: root.height * 0.22

                        ShadowText {
                            objectName: "bonusText"
                            width: parent.width
                            height: place.modelData.limit ? parent.height * 0.5 : parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: place.modelData.text
                            font.family: Fonts.family; font.bold: true
                            font.pixelSize: Math.max(13, root.height * 0.15)
                            // Its shadow's layer is the text's own box: a line taller than the
                            // box would be cut at its foot. The gain is what the level gives, so
                            // it never reads smaller than the cap under it.
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 11
                        }
                        ShadowText {
                            objectName: "bonusLimit"
                            y: parent.height * 0.5
                            width: parent.width
                            height: parent.height * 0.5
                            visible: place.modelData.limit.length > 0
                            verticalAlignment: Text.AlignTop
                            text: place.modelData.limit
                            color: "#d8dee6"
                            // Never below a size a phone player reads: the cap matters as much
                            // as the gain above it.
                            font.family: Fonts.family; font.weight: Font.Medium
                            font.pixelSize: Math.max(13, root.height * 0.1)
                            fontSizeMode: Text.Fit
                            minimumPixelSize: 11
                        }
                    }
                }
            }
        }

        Item {
            width: root.width * 0.25
            height: root.height * 0.9
            anchors.verticalCenter: parent.verticalCenter

            CardSBView {
                objectName: "levelCard"
                anchors.centerIn: parent
                visible: !!root.level.face
                height: Math.min(parent.height, parent.width * 109 / 100)
                width: height * 100 / 109
                face: root.level.face || ({})
            }
            Image {
                objectName: "levelKind"
                anchors.fill: parent
                visible: !root.level.face && !!root.level.mini
                fillMode: Image.PreserveAspectFit
                source: root.level.mini ? "image://art/" + root.level.mini : ""
            }
        }
    }
}
