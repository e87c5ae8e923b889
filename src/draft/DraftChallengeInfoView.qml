import QtQuick
import Zorv.Ui

// The two-line text block on the left of the draft challenge cells. A hidden description keeps its
// place, so the name sits at the same height in every cell.
Item {
    id: root

    property string name: ""
    property string desc: ""
    property bool hideDesc: false

    ShadowText {
        objectName: "infoName"
        x: root.width * 0.05
        y: root.height * 0.22
        width: root.width * 0.9
        text: root.name
        font: Fonts.dinRegular(Math.max(1, root.height * 0.25))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.height * 0.125))
        color: "#ffffff"
    }
    ShadowText {
        objectName: "infoDesc"
        x: root.width * 0.05
        y: root.height * 0.58
        width: root.width * 0.9
        opacity: root.hideDesc ? 0 : 1
        text: root.desc
        font: Fonts.dinRegular(Math.max(1, root.height * 0.15))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.height * 0.075))
        color: "#ffffff"
    }
}
