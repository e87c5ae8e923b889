import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// Draws one reward's view description (a reward item's image or view): the picture fills the
// upper 0.82 of the frame, the name line the rest when the description asks for it.
Item {
    id: root

    property var reward: ({})
    readonly property bool showName: root.reward && root.reward.showName === true
    readonly property string kind: root.reward && root.reward.kind ? root.reward.kind : ""

    implicitWidth: 100
    implicitHeight: 120

    Item {
        id: picture
        width: parent.width
        height: root.showName ? parent.height * 0.82 : parent.height

        Image {
            anchors.fill: parent
            visible: root.kind === "pack" || root.kind === "image"
            source: visible && root.reward.image ? root.reward.image : ""
            sourceSize.height: Math.max(1, height * 2)
            fillMode: Image.PreserveAspectFit
        }
        CoinIcon {
            visible: root.kind === "coins"
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height) * 0.8
            height: width
        }
        CardSBView {
            visible: root.kind === "card"
            anchors.centerIn: parent
            height: parent.height
            width: height * 0.72
            face: root.kind === "card" ? CardFaces.card(root.reward.cardId) : null
        }
    }
    Text {
        anchors.top: picture.bottom
        width: parent.width
        height: parent.height - picture.height
        visible: root.showName
        text: root.reward && root.reward.name ? root.reward.name : ""
        color: "white"
        font: Fonts.dinBold(Math.max(8, root.height * 0.12))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
