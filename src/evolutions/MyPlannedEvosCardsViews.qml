
import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Evolutions

// The saved plans: a grid of each plan's card after its whole chain. A tap opens the plan in the
// planner, or deletes it while the bin is on (the screen then stays). It always opens with the bin
// off and reloads the plans each time it comes into view.
Item {
    id: root

    property var navigation: null
    property bool trashTicked: false
    // What to do with a chosen plan ({id, cardId, evolutionIds}).
    property var cardClickedAction: null
    readonly property alias plans: plansModel
    signal backRequested

    EvoPlansModel {
        id: plansModel
    }

    Component.onCompleted: plansModel.reloadPlans()
    StackView.onActivating: plansModel.reloadPlans()

    function close() {
        root.backRequested()
    }

    function planTapped(plan) {
        if (!plan) return
        if (root.trashTicked) {
            plansModel.deletePlan(plan.id)
            return
        }
        const open = root.cardClickedAction
        root.close()
        if (typeof open === "function") open(plan)
    }

    EvoBackground {
        anchors.fill: parent
    }

    Column {
        id: top

        width: parent.width
        spacing: 10

        MyCustomNavigationBar {
            width: parent.width
            title: L10n.text("my_planned_evolutions")
            onBackRequested: root.close()
        }

        Item {
            width: parent.width
            height: trash.height

            TrashEvolutionButton {
                id: trash
                anchors.right: parent.right
                anchors.rightMargin: 10
                ticked: root.trashTicked
                onToggled: root.trashTicked = !root.trashTicked
            }
        }
    }

    OmbrelGridView {
        objectName: "planGrid"
        anchors.top: top.bottom
        anchors.topMargin: 10
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: 5
        anchors.rightMargin: 5
        visible: plansModel.count > 0
        items: plansModel.plans
        cols: root.width >= 700 ? 5 : 3
        ratio: 100 / 109
        viewBuilder: Component {
            EvoCardView {}
        }
        onClicked: item => root.planTapped(item)
    }

    ShadowText {
        objectName: "noPlans"
        anchors.centerIn: parent
        visible: plansModel.count === 0
        height: 25
        text: L10n.text("no_planned_evos").toUpperCase()
        font: Fonts.dinBold(20)
        verticalAlignment: Text.AlignVCenter
    }
}
