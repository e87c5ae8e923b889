import QtQuick
import Zorv.Ui

// A points figure with the points mark after it, or before it where a row leads with the mark.
Row {
    id: root

    property real points: 0
    property real fontSize: 18
    property bool iconFirst: false
    property bool showFigure: true

    component PointsMark: Image {
        objectName: "clanPointsPicture"
        anchors.verticalCenter: parent.verticalCenter
        width: root.height * 0.8
        height: width
        fillMode: Image.PreserveAspectFit
        source: "image://art/po_points"
    }

    height: 24
    spacing: 4

    PointsMark {
        objectName: root.iconFirst ? "pointsMark" : ""
        visible: root.iconFirst
    }
    ShadowText {
        objectName: "pointsFigure"
        visible: root.showFigure
        anchors.verticalCenter: parent.verticalCenter
        text: Number(root.points).toFixed(0)
        font: Fonts.dinBold(root.fontSize)
        color: "white"
    }
    PointsMark {
        objectName: root.iconFirst ? "" : "pointsMark"
        visible: !root.iconFirst
    }
}
