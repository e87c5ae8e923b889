import QtQuick
import Zorv.Base
import Zorv.Ui

// One stop of a career: the club's badge, its name (the neutral badge alone tells no club from
// another) and the year he joined it.
Item {
    id: root

    property string image: "club_0"
    property string name: ""
    property int year: 0

    Image {
        objectName: "clubBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.height * 0.62)
        height: root.height * 0.62
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: "image://art/" + root.image
    }
    ShadowText {
        objectName: "clubName"
        y: root.height * 0.62
        width: root.width
        height: root.height * 0.18
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.name.toUpperCase()
        font: Fonts.dinRegular(Math.max(1, root.height * 0.13))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
        color: "#ffffff"
    }
    ShadowText {
        objectName: "year"
        y: root.height * 0.8
        width: root.width
        height: root.height * 0.2
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: String(root.year)
        font: Fonts.dinBold(Math.max(1, root.height * 0.15))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 1
        color: "#ffffff"
    }
}
