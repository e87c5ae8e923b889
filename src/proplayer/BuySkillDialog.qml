import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The tapped node: its description, cell and bonuses, and, when it is open, the purchase with
// one skill point. It closes itself and hands the outcome to the screen's toast; every purchase
// ends, so the loading row never stays.
Column {
    id: root

    required property SkillTreeModel model
    required property int treeId
    required property int nodeNum
    property bool buyInProgress: false
    readonly property var info: root.model.nodeInfo(root.treeId, root.nodeNum, root.model.objectVersion)
    readonly property bool available: info.state === "available"

    signal closeRequested
    signal toastRequested(string text, int delayMs)

    objectName: "buySkillDialog"
    spacing: 10
    height: 200

    function buy() {
        if (root.buyInProgress) return
        root.buyInProgress = true
        root.model.buy(root.treeId, root.nodeNum)
    }

    Connections {
        target: root.model
        function onBuyFinished(failureText) {
            root.buyInProgress = false
            if (failureText !== "") {
                closeTimer.restart()
                root.toastRequested(failureText, 1200)
            } else {
                root.closeRequested()
                root.toastRequested(L10n.text("skill_bought_sucessfully"), 600)
            }
        }
    }
    Timer { id: closeTimer; interval: 600; onTriggered: root.closeRequested() }

    DialogDescView {
        width: root.width
        text: root.info.description ?? ""
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        SkillTreeCellNodeView {
            width: 70 * 3 / 4
            height: 70
            image: root.info.image ?? ""
            bought: root.info.state === "bought"
            archetype: root.info.archetype === true
        }
        Text {
            objectName: "buySkillBonus"
            width: root.width - 100
            text: root.info.bonusText ?? ""
            color: "#ffffff"
            font: Fonts.dinBold(20)
            maximumLineCount: 2
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
    ZorvActivityIndicatorView {
        objectName: "buySkillLoading"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.buyInProgress
        width: 30
        height: 30
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.buyInProgress
        spacing: 20
        StdButtonTightStyle {
            objectName: "buySkillClose"
            width: 100
            text: root.available ? L10n.text("cancel").toUpperCase() : "OK"
            onClicked: root.closeRequested()
        }
        StdButtonTightStyle {
            objectName: "buySkillBuy"
            visible: root.available
            width: 100
            text: L10n.text("buy").toUpperCase()
            onClicked: root.buy()
        }
    }
}
