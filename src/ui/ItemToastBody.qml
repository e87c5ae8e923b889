import QtQuick
import Zorv.Ui

// The body shared by the achievement and objective toasts: an icon and two lines on the top sheet,
// or an empty sheet when there is nothing to show.
Item {
    id: root

    property bool present: false
    property string icon: ""
    property string line1: ""
    property string line2: ""
    property real topNotchHeight: 0
    property real toastHeight: 120

    width: parent ? parent.width : 390
    height: topNotchHeight + toastHeight

    TopSheet {
        y: root.topNotchHeight
        width: root.width
        height: root.toastHeight

        Row {
            anchors.centerIn: parent
            visible: root.present
            spacing: root.width * 0.05

            // The icon is a picture's name ("ach_pack_open", "xp_icon") that the art paints, or
            // already a picture's address.
            Image {
                objectName: "toastIcon"
                width: root.width * 0.15
                height: width
                anchors.verticalCenter: parent.verticalCenter
                fillMode: Image.Stretch
                source: root.icon.length === 0 ? ""
                        : root.icon.indexOf(":") >= 0 || root.icon.indexOf("/") >= 0 ? root.icon
                        : "image://art/" + root.icon
            }

            Column {
                width: root.width * 0.6
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5

                ShadowText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.line1
                    font: Fonts.dinBold(20)
                }
                ShadowText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: root.line2
                    font: Fonts.dinBold(20)
                }
            }
        }
    }
}
