import QtQuick
import Zorv.Ui

// The statistics row across the big card: six columns, label over number. A column at opacity
// exactly 0 sits off its place, so animating it in slides it home.
Item {
    id: root

    required property var face
    property real propsOpacityRow1: 1
    property real propsOpacityRow2: 1
    property real propsOpacityRow3: 1
    property real propsOpacityRow4: 1
    property real propsOpacityRow5: 1
    property real propsOpacityRow6: 1
    property real propsSpacingRatioVertical: 0.01
    property real propsSpacingRatioHorizontal: 0.01
    property real propsTextRatio: 0.31
    property real lowerPropsTextRatio: 0.4
    property real heightPercentPosition: 0.75

    readonly property var opacities: [propsOpacityRow1, propsOpacityRow2, propsOpacityRow3, propsOpacityRow4,
                                      propsOpacityRow5, propsOpacityRow6]
    readonly property real labelSize: Math.max(1, height * propsTextRatio)
    readonly property real numberSize: Math.max(1, height * lowerPropsTextRatio)
    readonly property color textColor: Colors.fromHex(face && face.propertiesColor ? face.propertiesColor : "#ffffff")

    Row {
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: 6
            Column {
                id: column

                required property int index
                readonly property real shown: root.opacities[index]
                width: root.width / 6
                spacing: root.height * (index === 0 ? root.propsSpacingRatioVertical : root.propsSpacingRatioHorizontal)
                opacity: shown

                Text {
                    width: parent.width
                    height: root.labelSize
                    text: root.face && root.face.statLabels ? root.face.statLabels[column.index] : ""
                    color: root.textColor
                    font: Fonts.dinRegular(root.labelSize)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, root.labelSize * 0.1)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    transform: Translate { x: column.shown === 0 ? -0.1 * root.width : 0 }
                }
                Text {
                    objectName: "propValue"
                    width: parent.width
                    height: root.numberSize
                    text: root.face && root.face.stats ? String(root.face.stats[column.index]) : ""
                    color: root.textColor
                    font: Fonts.cardFont(root.numberSize)
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Math.max(1, root.numberSize * 0.1)
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    transform: Translate { x: column.shown === 0 ? -root.labelSize : 0 }
                }
            }
        }
    }
}
