pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui

// One line of the latest-cards list: a group's title between two thin white lines, or up to three
// cards spread with equal space around them. A short line keeps the places of a full one.
Item {
    id: root

    // {name, isTitle, cards: [{face, sbc, season}]}
    required property var latestGroup

    readonly property real placeW: Math.min(width / 3, height / 1.09)
    readonly property real gap: (width - 3 * placeW) / 4

    Row {
        visible: root.latestGroup.isTitle
        anchors.fill: parent
        spacing: 10
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (root.width - title.width - 20) / 2
            height: 1
            color: "white"
        }
        Text {
            id: title
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, root.width * 0.8)
            text: root.latestGroup.name
            color: "white"
            font: Fonts.dinBold(20)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: (root.width - title.width - 20) / 2
            height: 1
            color: "white"
        }
    }

    Repeater {
        model: root.latestGroup.isTitle ? [] : root.latestGroup.cards
        LatestCardSBView {
            required property var modelData
            required property int index
            x: root.gap + index * (root.placeW + root.gap)
            y: (root.height - height) / 2
            width: root.placeW
            height: root.placeW * 1.09
            face: modelData.face
            sbc: modelData.sbc
            season: modelData.season
        }
    }
}
