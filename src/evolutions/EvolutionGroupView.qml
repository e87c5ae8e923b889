import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// One evolution's tile: what it does to a card (three example cards as they end up, before it
// starts; the card under way beside what it becomes; the finished card), its title, and its state
// on the bar below.
Item {
    id: root

    required property var exampleFaces
    required property var currentFace
    required property var evolvedFace
    required property var finishedFace
    required property string title
    required property string stateText
    required property color stateColor
    property int navigatePadding: 20

    readonly property bool underWay: root.currentFace.valid === true
    readonly property bool finished: root.finishedFace.valid === true
    readonly property var examples: root.exampleFaces || []

    Item {
        id: cardArea

        width: root.width
        height: root.height * 0.65

        // Under way: the card as it is, an arrow, and the card once the evolution is done.
        Row {
            objectName: "tileUnderWay"
            anchors.centerIn: parent
            visible: root.underWay
            spacing: 10

            CardSBView {
                objectName: "tileCurrentCard"
                height: cardArea.height * 0.95
                width: height * 100 / 109
                face: root.underWay ? root.currentFace : ({})
            }
            Image {
                objectName: "tileArrow"
                anchors.verticalCenter: parent.verticalCenter
                height: Math.max(1, cardArea.height * 0.3)
                width: height
                fillMode: Image.PreserveAspectFit
                source: "image://art/arrow_right"
            }
            CardSBView {
                objectName: "tileEvolvedCard"
                height: cardArea.height * 0.95
                width: height * 100 / 109
                face: root.underWay ? root.evolvedFace : ({})
            }
        }

        // Not started: the second and third examples behind the first; completed: the card.
        Item {
            anchors.fill: parent
            visible: !root.underWay

            CardSBView {
                objectName: "tileExample1"
                visible: !root.finished && root.examples.length === 3
                anchors.verticalCenter: parent.verticalCenter
                // A card's width of room stands between the two, so the front card covers only
                // the navigate padding of each.
                x: parent.width / 2 - 1.5 * width + root.navigatePadding
                height: root.height * 0.62
                width: height * 100 / 109
                opacity: 0.85
                face: root.examples.length === 3 ? root.examples[1] : ({})
            }
            CardSBView {
                objectName: "tileExample2"
                visible: !root.finished && root.examples.length === 3
                anchors.verticalCenter: parent.verticalCenter
                x: parent.width / 2 + 0.5 * width - root.navigatePadding
                height: root.height * 0.62
                width: height * 100 / 109
                opacity: 0.85
                face: root.examples.length === 3 ? root.examples[2] : ({})
            }
            CardSBView {
                objectName: root.finished ? "tileFinishedCard" : "tileExample0"
                visible: root.finished || root.examples.length > 0
                anchors.centerIn: parent
                height: cardArea.height * 0.95
                width: height * 100 / 109
                face: root.finished ? root.finishedFace : (root.examples.length > 0 ? root.examples[0] : ({}))
            }
        }
    }

    ShadowText {
        objectName: "tileTitle"
        anchors.top: cardArea.bottom
        x: 5
        width: root.width - 10
        height: root.height * 0.15
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: root.title
        color: "#ffffff"
        font.family: Fonts.family; font.bold: true
        // 0.15 of the tile's height, shrinking to half to fit its line.
        font.pixelSize: Math.max(1, root.height * 0.15)
        fontSizeMode: Text.Fit
        minimumPixelSize: Math.max(1, root.height * 0.075)
    }

    Rectangle {
        objectName: "tileStateBar"
        anchors.bottom: root.bottom
        anchors.bottomMargin: 5
        width: root.width
        height: root.height * 0.12
        radius: height / 2
        color: root.stateColor

        // 0.08 of the tile's width, shrinking to half to fit the bar.
        ShadowText {
            objectName: "tileState"
            anchors.fill: parent
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: root.stateText
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: Math.max(1, root.width * 0.08)
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(1, root.width * 0.04)
        }
    }
}
