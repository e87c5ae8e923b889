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
        Image {
            objectName: "skillPointsHex"
            anchors.fill: parent
            fillMode: Image.PreserveAspectFit
            sourceSize.width: 96
            sourceSize.height: 96
            source: "image://art/skill_points_hex"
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
