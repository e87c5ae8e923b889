import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus

// One player of the start dialog: badge, name, rating and the last five results.
Column {
    id: root

    property string name: ""
    property string badgeImg: "club_0"
    property var form: []
    property int points: 0

    spacing: height * 0.04
    topPadding: height * 0.04

    MenuPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.height * 0.3
        height: root.height * 0.3
        name: root.badgeImg
    }
    ShadowText {
        objectName: "name"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.name
        font: Fonts.dinBold(Math.max(8, root.height * 0.08))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 2
    }
    ShadowText {
        objectName: "rating"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: String(root.points)
        font: Fonts.dinBold(Math.max(8, root.height * 0.08))
    }
    FormView {
        objectName: "form"
        anchors.horizontalCenter: parent.horizontalCenter
        matches: root.form
        size: root.width * 0.125
    }
}
