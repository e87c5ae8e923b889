import QtQuick
import Zorv.Packs
import Zorv.Base
import Zorv.Ui

// The offer of the reward-video pack: a translucent pill overlapping the pack's picture.
Row {
    id: root

    signal clicked

    spacing: -20

    Rectangle {
        id: pill
        anchors.verticalCenter: parent.verticalCenter
        // The pack overlaps the pill's end by 20: the label keeps clear of it.
        width: label.implicitWidth + 5 + 22
        height: Math.min(35, label.implicitHeight + 14)
        radius: 20
        color: tap.pressed ? Colors.fromHex("#aaaaaa") : Colors.fromHex("#7ea4a4a4")
        border.color: "black"
        border.width: 1

        Row {
            id: label
            anchors.verticalCenter: parent.verticalCenter
            x: 5
            spacing: 4
            ShadowText {
                anchors.verticalCenter: parent.verticalCenter
                text: L10n.text("87+ PACK")
                font: Fonts.dinRegular(15)
            }
            AdMark {
                anchors.verticalCenter: parent.verticalCenter
                height: 14
            }
        }
        MouseArea {
            id: tap
            objectName: "adPackTap"
            anchors.fill: parent
            onClicked: root.clicked()
        }
    }
    // The offer's 87+ pack stands over the pill's end, 50 high at its own proportions.
    Image {
        objectName: "adPackImage"
        anchors.verticalCenter: parent.verticalCenter
        height: 50
        width: implicitWidth > 0 ? implicitWidth * height / implicitHeight : height
        source: "image://art/pack_87"
        fillMode: Image.PreserveAspectFit
        sourceSize.height: 100
    }
}
