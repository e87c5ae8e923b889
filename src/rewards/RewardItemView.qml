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
            objectName: "rewardPicture"
            // A description may give its picture's frame proportions (width over height).
            width: root.reward && root.reward.pictureAspect ? Math.min(parent.width, parent.height * root.reward.pictureAspect)
                                                            : parent.width
            height: parent.height
            anchors.horizontalCenter: parent.horizontalCenter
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
    ShadowText {
        id: name
        // A description may give the name's size as a share of the height, how far it shrinks,
        // and a shadow under it.
        readonly property real size: root.reward && root.reward.nameSize ? Math.max(1, root.height * root.reward.nameSize)
                                                                         : Math.max(8, root.height * 0.12)
        objectName: "rewardName"
        anchors.top: picture.bottom
        width: parent.width
        height: parent.height - picture.height
        visible: root.showName
        layer.enabled: root.reward && root.reward.nameShadow === true
        text: root.reward && root.reward.name ? root.reward.name : ""
        color: "white"
        font: Fonts.dinBold(name.size)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: root.reward && root.reward.nameMinScale ? Math.max(1, Math.round(name.size * root.reward.nameMinScale)) : 8
        maximumLineCount: 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
    }
}
