import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews
import Zorv.Quizzes

// One footballer to name: his club stops (up to four rows of three, an arrow before every club
// but the first) above, and below the card outline to tap, the picked card (a tada when right, a
// shake and a fade when wrong) or, once he is named, his card.
Item {
    id: root

    property StackView navigation: null
    property int level: 0
    property int logoNumber: 0
    readonly property alias model: play

    readonly property var stops: play.transfers
    readonly property real w: width
    readonly property real h: height

    objectName: "transfersOnePlayer"

    OneTransferObservableObject {
        id: play
        level: root.level
        logoNumber: root.logoNumber
    }
    CardFiltersInfo { id: cardFiltersInfoForResult }

    function clubImageName(row, column) {
        const i = 3 * row + column
        if (i >= root.stops.length) return ""
        return "club_" + (play.realBadges ? root.stops[i].clubId : 0)
    }

    function openSelector() {
        cardFiltersInfoForResult.cardName = ""
        Navigator.push(root.navigation, selector, {})
    }

    Component {
        id: selector
        AllCardsView {
            filters: cardFiltersInfoForResult
            pickMode: true
            readOnly: true
            onlyCardIds: play.offeredCardIds()
            showNotOwnedFilter: false
            onCardClicked: face => play.pick(face.cardId)
        }
    }

    Item {
        id: history
        objectName: "clubHistory"
        width: root.w
        height: root.h * 0.6

        Column {
            anchors.centerIn: parent
            Repeater {
                model: Math.min(4, Math.ceil(root.stops.length / 3))
                delegate: Row {
                    id: stopRow
                    required property int index
                    objectName: "stopRow" + index
                    // Each row stands centred, a short last row too.
                    anchors.horizontalCenter: parent.horizontalCenter
                    height: root.h * 0.15
                    Repeater {
                        model: Math.min(3, root.stops.length - stopRow.index * 3)
                        delegate: Row {
                            id: stopCell
                            required property int index
                            readonly property int stop: stopRow.index * 3 + index
                            height: root.h * 0.15
                            Image {
                                objectName: "arrow" + stopCell.stop
                                anchors.verticalCenter: parent.verticalCenter
                                width: root.w * 0.1
                                height: width
                                // The first club has none but keeps its room.
                                opacity: stopCell.stop === 0 ? 0 : 1
                                fillMode: Image.PreserveAspectFit
                                sourceSize.width: 96
                                sourceSize.height: 96
                                source: "image://art/arrow_right"
                            }
                            TransfersOneClubView {
                                objectName: "stop" + stopCell.stop
                                width: root.w * 0.2
                                height: parent.height
                                image: root.clubImageName(stopRow.index, stopCell.index)
                                name: CardFaces.badge(root.stops[stopCell.stop].clubId).name || ""
                                year: root.stops[stopCell.stop].year
                            }
                        }
                    }
                    Item { width: root.w * 0.1; height: 1 }
                }
            }
        }
    }

    Item {
        id: cardArea
        objectName: "cardArea"
        y: root.h * 0.6
        width: root.w
        height: root.h * 0.4

        readonly property real cardHeight: root.h * 0.25
        readonly property real cardWidth: cardHeight * 100 / 109

        Image {
            objectName: "cardOutline"
            anchors.centerIn: parent
            visible: !play.judging && !play.completed
            width: cardArea.cardWidth
            height: cardArea.cardHeight
            fillMode: Image.PreserveAspectFit
            source: "image://art/card_outline_plus"
            MouseArea { anchors.fill: parent; onClicked: root.openSelector() }
        }

        CardSBView {
            objectName: "answerCard"
            anchors.centerIn: parent
            visible: !play.judging && play.completed
            width: cardArea.cardWidth
            height: cardArea.cardHeight
            face: play.answerFace
        }

        TadaModifier {
            objectName: "rightPick"
            anchors.centerIn: parent
            visible: play.rightPick
            width: cardArea.cardWidth
            height: cardArea.cardHeight
            t: tadaPhase
            property real tadaPhase: play.tada
            Behavior on tadaPhase { NumberAnimation { duration: 1000 } }
            CardSBView {
                width: cardArea.cardWidth
                height: cardArea.cardHeight
                face: play.rightPick ? play.chosenFace : ({})
            }
        }

        Rectangle {
            objectName: "levelCompletedBanner"
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            visible: play.showLevelCompleted
            width: root.w * 0.8
            height: 34
            radius: 17
            color: "#3fbf5f"
            ShadowText {
                anchors.centerIn: parent
                text: L10n.text("transfers_level_completed")
                font: Fonts.dinBold(18)
                color: "#ffffff"
            }
        }

        // The miss in words and colour above the shaking, fading card.
        WrongAnswerBanner {
            z: 2
            anchors.top: parent.top
            anchors.horizontalCenter: parent.horizontalCenter
            visible: play.judging && !play.rightPick
        }

        ShakeModifier {
            objectName: "wrongPick"
            anchors.centerIn: parent
            visible: play.judging && !play.rightPick
            width: cardArea.cardWidth
            height: cardArea.cardHeight
            t: shakePhase
            opacity: fade
            property real shakePhase: play.shake
            property real fade: play.wrongCardOpacity
            Behavior on shakePhase { NumberAnimation { duration: 1000 } }
            Behavior on fade { NumberAnimation { duration: 1000 } }
            CardSBView {
                width: cardArea.cardWidth
                height: cardArea.cardHeight
                face: play.judging && !play.rightPick ? play.chosenFace : ({})
            }
        }
    }
}
