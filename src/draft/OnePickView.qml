import QtQuick
import Zorv.Cardviews
import Zorv.Draft

// One slot of the pick-one screen: the card under its pack image; when the slot's glide has
// landed the pack image is wiped away in stripes under a lens flare and the card can be tapped.
Item {
    id: root

    property string packImage: ""
    property real delay: 0
    required property var card
    property real flareScale: 0
    property real fraction: 100
    property bool cardVisible: false

    signal cardChoosen(var card)

    readonly property var face: CardFaces.card(root.card && root.card.cardId !== undefined ? root.card.cardId : 0)

    BigCardViewAnim {
        id: big
        visible: root.cardVisible
        width: root.width
        height: root.width / 0.8142857142857143
        anchors.centerIn: parent
        face: root.face
        firstOwner: true
        hideName: false
        isNew: root.cardVisible && DraftFaces.isNewToClub(root.face.valid ? root.card.cardId : 0)
        showSheen: false

        TapHandler {
            enabled: root.cardVisible
            onTapped: root.cardChoosen(root.card)
        }
    }

    LensFlare {
        width: root.width
        height: root.width
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -0.4 * root.width
        anchors.verticalCenterOffset: 0.5 * root.width
        scale: root.flareScale
        visible: root.flareScale > 0
    }

    StripedCover {
        anchors.fill: parent
        source: root.packImage
        fraction: root.fraction
        coverHeight: root.height
        enabled: false
    }

    Timer {
        interval: Math.round((1.2 + root.delay) * 1000)
        running: true
        onTriggered: {
            root.cardVisible = true
            wipe.start()
            flareUp.start()
        }
    }
    Timer {
        interval: Math.round((2.0 + root.delay) * 1000)
        running: true
        onTriggered: flareDown.start()
    }

    NumberAnimation { id: wipe; target: root; property: "fraction"; to: 0; duration: 1000; easing.type: Easing.InOutQuad }
    NumberAnimation { id: flareUp; target: root; property: "flareScale"; to: 1; duration: 750; easing.type: Easing.InOutQuad }
    NumberAnimation { id: flareDown; target: root; property: "flareScale"; to: 0.01; duration: 750; easing.type: Easing.InOutQuad }
}
