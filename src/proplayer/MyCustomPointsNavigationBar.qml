import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The pro player's 50-point top bar: the title centred, the back chevron, and the pro points.
Item {
    id: root

    property string title: ""
    property bool showBack: true
    property var customAction: null
    property real points: 0
    signal backRequested

    height: 50

    ShadowText {
        objectName: "barTitle"
        anchors.centerIn: parent
        width: root.width - 2 * 120
        horizontalAlignment: Text.AlignHCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        font.family: "DINPro-CondensedMedium"
        font.pixelSize: 20
        text: root.title.toUpperCase()
    }

    Item {
        objectName: "backButton"
        visible: root.showBack
        width: 44
        height: parent.height
        x: 8

        GlyphIcon {
            anchors.centerIn: parent
            width: 20
            height: 24
            glyph: "chevron.left"
            lineWidth: 3
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                // The property holds a callback; Qt 6.4's qmllint cannot tell a var from a method.
                if (typeof root.customAction === "function") root.customAction() // qmllint disable type
                else root.backRequested()
            }
        }
    }

    // The points balance with its coin.
    Row {
        objectName: "pointsView"
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 24
        spacing: 0

        ShadowText {
            objectName: "pointsText"
            anchors.verticalCenter: parent.verticalCenter
            rightPadding: 5
            font.family: "DINPro-CondensedBold"
            font.pixelSize: 18
            text: Math.round(root.points).toString()
        }
        ProPointsIcon {
            objectName: "pointsPicture"
            width: 24
            height: 24
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
