import QtQuick
import Zorv.Base
import Zorv.Ui

// One stop of a career: the club's badge and the year he joined it.
Item {
    id: root

    property string image: "club_0"
    property int year: 0

    Image {
        objectName: "clubBadge"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(root.width, root.height * 0.8)
        height: root.height * 0.8
        fillMode: Image.PreserveAspectFit
        sourceSize.width: 128
        sourceSize.height: 128
        source: "image://art/" + root.image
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
