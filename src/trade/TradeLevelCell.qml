import QtQuick
import Zorv.Base
import Zorv.Ui

// One trader level of the levels table: its title and its market and trade maxima.
Item {
    id: root

    property int levelNum: 1
    property int marketOverall: 0
    property int tradeOverall: 0
    readonly property real cellH: height

    objectName: "levelCell" + levelNum

    Column {
        anchors.fill: parent
        anchors.margins: root.cellH * 0.07
        spacing: 0
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            text: L10n.format("season_level", [root.levelNum], "LocalizableSeasons")
            font: Fonts.dinBold(Math.max(1, root.cellH * 0.2))
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 3
        }
        // Two columns of half the width each, so the figures and their words stand apart.
        Row {
            id: columns
            width: parent.width
            Repeater {
                model: [
                    { figure: root.marketOverall, key: "market_overall", name: "marketFigure" },
                    { figure: root.tradeOverall, key: "trade_overall", name: "tradeFigure" }
                ]
                Column {
                    required property var modelData
                    objectName: "levelColumn"
                    width: columns.width / 2
                    padding: root.cellH * 0.03
                    // Each shrinks to fit its column, down to 0.3 of its size.
                    ShadowText {
                        objectName: parent.modelData.name
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width - 2 * parent.padding)
                        horizontalAlignment: Text.AlignHCenter
                        text: String(parent.modelData.figure)
                        font: Fonts.dinBold(Math.max(1, root.cellH * 0.35))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.cellH * 0.35 * 0.3)
                    }
                    ShadowText {
                        objectName: parent.modelData.name + "Word"
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: Math.min(implicitWidth, parent.width - 2 * parent.padding)
                        horizontalAlignment: Text.AlignHCenter
                        text: L10n.text(parent.modelData.key).toUpperCase()
                        font: Fonts.dinBold(Math.max(1, root.cellH * 0.12))
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: Math.max(1, root.cellH * 0.12 * 0.3)
                    }
                }
            }
        }
    }
}
