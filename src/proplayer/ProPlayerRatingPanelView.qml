import QtQuick
import Zorv.Base
import Zorv.Ui

// The pro card's ratings: three stats, the overall, three stats (goalkeeper names in goal).
Item {
    id: root

    property int overall: 0
    property var leftStats: []
    property var rightStats: []

    component Stat: Column {
        id: stat
        property int value: 0
        property string desc: ""
        property bool big: false
        width: (big ? 0.15 : 0.1) * root.width
        anchors.verticalCenter: parent ? parent.verticalCenter : undefined
        ShadowText {
            width: stat.width
            height: (stat.big ? 0.7 : 0.6) * root.height
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignBottom
            fontSizeMode: Text.Fit
            minimumPixelSize: 4
            font.family: "DINPro-CondensedBold"
            font.pixelSize: Math.max(1, height)
            text: stat.value.toString()
        }
        ShadowText {
            width: stat.width
            height: (stat.big ? 0.3 : 0.25) * root.height
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 4
            font.family: "DINPro-CondensedBold"
            font.pixelSize: Math.max(1, height)
            text: stat.desc.toUpperCase()
        }
    }

    Row {
        objectName: "ratingPanel"
        anchors.centerIn: parent
        height: root.height
        spacing: (root.width - 0.75 * root.width) / 8

        Repeater {
            model: root.leftStats
            delegate: Stat {
                required property int index
                required property var modelData
                objectName: "leftStat" + index
                value: modelData.value
                desc: modelData.label
            }
        }
        Stat {
            objectName: "overallStat"
            big: true
            value: root.overall
            desc: L10n.text("rating")
        }
        Repeater {
            model: root.rightStats
            delegate: Stat {
                required property int index
                required property var modelData
                objectName: "rightStat" + index
                value: modelData.value
                desc: modelData.label
            }
        }
    }
}
