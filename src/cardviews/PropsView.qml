import QtQuick
import Zorv.Ui

// The compact statistics block of the small cells: numbers and labels 1-3 on the left, 4-6 on the
// right. A statistic at opacity exactly 0 sits off its place, so animating it in slides it home.
Item {
    id: root

    required property var face
    property real propsOpacityRow1: 1
    property real propsOpacityRow2: 1
    property real propsOpacityRow3: 1
    property real propsOpacityRow4: 1
    property real propsOpacityRow5: 1
    property real propsOpacityRow6: 1
    property real propsSpacingRatioVertical: 0
    property real propsSpacingRatioHorizontal: 0
    property real propsTextRatio: 0.1464
    property real heightPercentPosition: 0.44

    readonly property var opacities: [propsOpacityRow1, propsOpacityRow2, propsOpacityRow3, propsOpacityRow4,
                                      propsOpacityRow5, propsOpacityRow6]
    readonly property real fontSize: Math.max(1, height * propsTextRatio)
    readonly property color textColor: Colors.fromHex(face && face.propertiesColor ? face.propertiesColor : "#ffffff")

    component StatColumn: Column {
        id: col

        property int first: 0
        property bool numbers: true

        spacing: root.height * root.propsSpacingRatioHorizontal
        Repeater {
            model: 3
            Text {
                id: cell

                required property int index
                readonly property int stat: col.first + index
                readonly property real shown: root.opacities[stat]
                // Columns share the cell's width so a three-digit value or a long label shrinks.
                width: (col.numbers ? 0.17 : 0.21) * root.width
                height: root.fontSize * 1.15
                text: col.numbers ? (root.face && root.face.stats ? String(root.face.stats[stat]) : "")
                                  : (root.face && root.face.statLabels ? root.face.statLabels[stat] : "")
                color: root.textColor
                font: col.numbers ? Fonts.dinBold(root.fontSize) : Fonts.dinRegular(root.fontSize)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.max(1, root.fontSize * 0.1)
                horizontalAlignment: col.numbers ? Text.AlignRight : Text.AlignLeft
                leftPadding: col.numbers ? 0 : root.fontSize * 0.12
                verticalAlignment: Text.AlignVCenter
                opacity: shown
                transform: Translate { x: cell.shown === 0 ? (col.numbers ? root.fontSize : -0.1 * root.width) : 0 }
            }
        }
    }

    Row {
        id: row

        x: (root.width - width) / 2
        y: root.heightPercentPosition * root.height - height / 2
        spacing: root.width * root.propsSpacingRatioVertical

        StatColumn { first: 0; numbers: true }
        StatColumn { first: 0; numbers: false }
        Item { width: 0.04 * root.width; height: 1 }
        StatColumn { first: 3; numbers: true }
        StatColumn { first: 3; numbers: false }
    }
}
