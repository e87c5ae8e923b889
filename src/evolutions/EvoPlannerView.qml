
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Cardviews
import Zorv.Evolutions

// The evolution planner: pick any catalogue card (owned or not, no goalkeepers), add evolutions one
// at a time and see the card after the whole chain; only the evolutions that card could start next
// are offered. A chain can be saved as a plan and saved plans reopened. It only simulates: the one
// thing it writes is a saved plan.
Item {
    id: root

    property var navigation: null
    property bool showSavedPopup: false
    readonly property alias planner: planner
    signal backRequested

    EvoPlannerModel {
        id: planner
    }

    // Lives as long as the planner, so the selector's filters stay set between openings.
    CardFiltersInfo {
        id: selectorFilters
    }

    Component {
        id: selectorScreen

        AllCardsView {
            filters: selectorFilters
            pickMode: true
            readOnly: true
            excludeCardIds: planner.excludedCardIds
            onCardClicked: face => planner.chooseCard(face.cardId)
        }
    }

    Component {
        id: savedScreen

        MyPlannedEvosCardsViews {
            cardClickedAction: plan => planner.loadPlan(plan)
        }
    }

    function openSelector() {
        Navigator.push(root.navigation, selectorScreen)
    }

    function openSaved() {
        Navigator.push(root.navigation, savedScreen)
    }

    function savePlan() {
        if (planner.savePlan()) root.showSavedPopup = true
    }

    EvoBackground {
        anchors.fill: parent
    }

    MyCustomNavigationBar {
        id: bar
        width: parent.width
        title: L10n.text("evolution_planner")
        onBackRequested: root.backRequested()
    }

    Row {
        id: buttons

        readonly property real gap: (width - 200) / 3
        anchors.top: bar.bottom
        anchors.topMargin: 10
        width: parent.width
        height: 35
        spacing: gap
        leftPadding: gap

        StdButtonStyle {
            objectName: "saveButton"
            width: 100
            text: L10n.text("save").toUpperCase()
            // Keeps its place while hidden.
            opacity: planner.canSave ? 1 : 0
            enabled: planner.canSave
            onClicked: root.savePlan()
        }
        StdButtonStyle {
            objectName: "loadButton"
            width: 100
            text: L10n.text("load").toUpperCase()
            onClicked: root.openSaved()
        }
    }

    Row {
        id: cardRow

        readonly property real areaWidth: root.width * 0.48
        anchors.top: buttons.bottom
        anchors.topMargin: 10
        x: (root.width - 2 * areaWidth) / 3
        spacing: x
        height: (root.height - 70) * 0.3

        Item {
            id: cardArea

            width: cardRow.areaWidth
            height: cardRow.height

            // No card yet: the card outline with a plus opens the selector.
            Item {
                objectName: "chooseHint"
                anchors.centerIn: parent
                visible: !planner.hasCard
                height: parent.height
                width: Math.min(parent.width, height * 100 / 109)

                Image {
                    objectName: "cardOutlinePlus"
                    anchors.fill: parent
                    anchors.margins: 4
                    fillMode: Image.PreserveAspectFit
                    source: "image://art/card_outline_plus"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.openSelector()
                }
            }

            CardSBView {
                id: chosenCardView
                objectName: "chosenCard"
                anchors.centerIn: parent
                visible: planner.hasCard
                height: parent.height
                width: Math.min(parent.width, height * 100 / 109)
                face: planner.evolvedFace
                cardVersion: planner.cardVersion
            }

            // Over the chosen card: clears the card and its chain.
            Image {
                objectName: "cancelCard"
                visible: planner.hasCard
                width: cardArea.height / 4
                height: width
                x: cardArea.width * 0.8 - width / 2
                y: cardArea.height * 0.18 - height / 2
                fillMode: Image.PreserveAspectFit
                source: "image://art/icon_cancel"

                MouseArea {
                    anchors.fill: parent
                    onClicked: planner.resetCard()
                }
            }
        }

        Item {
            width: cardRow.areaWidth
            height: cardRow.height

            ShadowText {
                id: usedTitle
                x: 5
                width: parent.width - 10
                height: 25
                visible: planner.planned.length > 0
                text: L10n.text("used_evolutions").toUpperCase()
                font: Fonts.dinBold(20)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            ListView {
                id: plannedList

                objectName: "plannedList"
                anchors.top: usedTitle.bottom
                anchors.topMargin: 10
                anchors.bottom: parent.bottom
                width: parent.width
                visible: planner.planned.length > 0
                clip: true
                spacing: 10
                model: planner.planned
                delegate: MenuButtonListItemStyle {
                    id: plannedRow

                    required property var modelData
                    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                    rowWidth: plannedList.width
                    width: plannedList.width
                    height: 25
                    onClicked: planner.removeEvolution(plannedRow.modelData.evoId)

                    OnePlannedEvoCellView {
                        width: plannedList.width - 8
                        height: 25
                        evoId: plannedRow.modelData.evoId
                        name: plannedRow.modelData.name
                    }
                }
            }

            ScrollBarIndicator {
                flickable: plannedList
                visible: plannedList.visible
            }

            ShadowText {
                objectName: "noUsedEvolutions"
                // Clear of the box's edges, as the planned rows are.
                x: 12
                width: parent.width - 24
                height: 25
                visible: planner.planned.length === 0
                text: L10n.text("no_used_evolutions").toUpperCase()
                font: Fonts.dinBold(20)
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
        }
    }

    OmbrelGridView {
        id: eligibleGrid

        objectName: "eligibleGrid"
        anchors.top: cardRow.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        visible: planner.hasCard && planner.eligible.length > 0
        items: planner.eligible
        cols: root.width >= 700 ? 5 : 3
        ratio: 0.75
        viewBuilder: Component {
            EligibleEvoCardView {}
        }
        onClicked: item => { if (item) planner.addEvolution(item.groupId) }
    }

    ShadowText {
        objectName: "noEligibleEvolutions"
        anchors.horizontalCenter: parent.horizontalCenter
        y: eligibleGrid.y + (eligibleGrid.height - height) / 2
        width: parent.width - 32
        height: 25
        visible: planner.hasCard && planner.eligible.length === 0
        text: L10n.text("no_eligible_evolutions").toUpperCase()
        font: Fonts.dinBold(20)
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 10
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The "saved" toast: slides in at the bottom and hides itself after 3 s; taps leave it alone.
    Rectangle {
        id: savedToast

        objectName: "savedToast"
        z: 20
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.showSavedPopup ? root.height - height - 40 : root.height + 10
        width: Math.min(root.width - 40, savedText.implicitWidth + 40)
        height: savedText.implicitHeight + 20
        radius: height / 2
        color: "#e6ffffff"
        visible: y < root.height

        Behavior on y { NumberAnimation { duration: 600; easing.type: Easing.OutCubic } }

        Text {
            id: savedText
            anchors.centerIn: parent
            text: L10n.text("evo_saved")
            textFormat: Text.PlainText
            color: "#000000"
            font: Fonts.dinBold(17)
        }
        Timer {
            running: root.showSavedPopup
            interval: 3000
            onTriggered: root.showSavedPopup = false
        }
    }
}
