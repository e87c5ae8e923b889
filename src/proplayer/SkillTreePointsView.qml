import QtQuick
import Zorv.Base
import Zorv.Ui

// The unspent skill points badge of the skill tree header.
Column {
    id: root

    property int skillPoints: 0

    spacing: 2
    Text {
        width: root.width
        text: L10n.text("skill_points").toUpperCase()
        color: "#ffffff"
        font: Fonts.dinBold(Math.max(1, root.height * 0.2))
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Item {
        width: root.width
        height: root.height * 0.6
        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: width / 4
            rotation: 45
            color: "#181d2a"
            border.color: "#08f35c"
            border.width: 2
        }
        Text {
            objectName: "skillPointsValue"
            anchors.centerIn: parent
            text: String(root.skillPoints)
            color: "#ffffff"
            font: Fonts.dinRegular(Math.max(1, root.height * 0.3))
        }
    }
}
