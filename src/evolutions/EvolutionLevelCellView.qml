import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// One level of an evolution: "LEVEL n" over its bonuses in a three-by-three grid, and beside them
// the card the level leads to (the card under way as it looks once this level is done, or the
// picture of the card kind the level gives).
Item {
    id: root

    // {number, bonusGrid: nine {text}, face or mini}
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
                font.pixelSize: Math.max(1, root.height * 0.25)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, root.height * 0.125)
            }

            Grid {
                id: grid
                objectName: "bonusGrid"
                columns: 3
                // Every gain of the level at one size: the largest at which the longest still fits
                // its place.
                readonly property real fullSize: Math.max(1, root.height * 0.2)
                readonly property real sharedSize: {
                    let size = grid.fullSize
                    for (let k = 0; k < places.count; ++k) {
                        const place = places.itemAt(k)
                        if (place && place.fittedSize > 0) size = Math.min(size, place.fittedSize)
                    }
                    return size
                }
                Repeater {
                    id: places
                    model: root.level.bonusGrid || []

                    Item {
                        id: place

                        required property var modelData
                        required property int index
                        // The size at which this text alone would fit (0: an empty place).
                        readonly property real fittedSize: place.modelData.text ? probe.fontInfo.pixelSize : 0
                        objectName: "bonus" + index
                        width: root.width * 0.2
                        height: root.height * 0.2

                        Text {
                            id: probe
                            visible: false
                            width: parent.width
                            text: place.modelData.text
                            font.family: Fonts.family; font.bold: true
                            font.pixelSize: grid.fullSize
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 1
                        }
                        ShadowText {
                            objectName: "bonusText"
                            width: parent.width
                            height: parent.height
                            verticalAlignment: Text.AlignVCenter
                            text: place.modelData.text
                            font.family: Fonts.family; font.bold: true
                            font.pixelSize: grid.sharedSize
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
                source: root.level.mini || ""
            }
        }
    }
}
