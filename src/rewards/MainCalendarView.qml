pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Rewards

// The birthday calendar: the cards of the players born on the backend's day, and one of them
// (the best) to claim once that day.
StdNavigationBar {
    id: root

    property CalendarObservableObject model: CalendarObservableObject {}
    signal closeRequested

    implicitWidth: 390
    implicitHeight: 844
    title: L10n.text("birthdays")
    onBackRequested: root.closeRequested()
    Component.onCompleted: root.model.load()

    Connections {
        target: root.model
        function onClaimedCard(cardId) { walkout.cardId = cardId }
    }

    Column {
        id: head
        anchors.top: parent.top
        anchors.topMargin: 12
        width: parent.width
        spacing: 10

        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.model.dateText.length > 0 ? L10n.text("birthdays_today") + " · " + root.model.dateText
                                                 : L10n.text("birthdays_today")
            font: Fonts.dinBold(22)
        }
        StdButtonTightStyle {
            objectName: "calendarClaim"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.model.canClaim
            text: L10n.text("birthdays_claim").toUpperCase()
            onClicked: root.model.claim()
        }
        Text {
            width: parent.width
            visible: !root.model.inProgress && root.model.error.length === 0 && !root.model.canClaim
                     && root.model.cards.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("birthdays_claimed")
            color: "#c8cbd6"
            font: Fonts.dinRegular(15)
        }
        CenteredLoadingIndicator { visible: root.model.inProgress }
        Text {
            objectName: "calendarError"
            width: parent.width
            visible: root.model.error.length > 0 || (!root.model.inProgress && root.model.cards.length === 0)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: root.model.error.length > 0 ? root.model.error : L10n.text("birthdays_none")
            color: root.model.error.length > 0 ? "#ff8a80" : "white"
            font: Fonts.dinRegular(17)
        }
    }

    GridView {
        id: grid
        objectName: "calendarCards"
        anchors.top: head.bottom
        anchors.topMargin: 10
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 16
        clip: true
        cellWidth: width / 3
        cellHeight: cellWidth * 1.4
        model: root.model.error.length > 0 ? [] : root.model.cards
        delegate: Item {
            id: cell
            required property var modelData
            width: grid.cellWidth
            height: grid.cellHeight
            CardSBView {
                anchors.centerIn: parent
                width: parent.width - 8
                height: width * 1.38
                face: CardFaces.card(cell.modelData.cardId)
            }
        }
    }

    RewardWalkoutView {
        id: walkout
        objectName: "calendarWalkout"
        anchors.fill: parent
        z: 10
        onCloseRequested: walkout.cardId = 0
    }
}
