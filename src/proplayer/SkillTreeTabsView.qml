pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The skill trees of the career: the pro card's ratings and the unspent points over six swipeable
// trees with a strip of branch tabs; a tapped node opens its buy dialog, whose outcome shows as a toast.
StdNavigationBar {
    id: root

    property SkillTreeModel model: SkillTreeModel {}
    property bool showBuyNodeDialog: false
    property int clickedNode: -1
    property int treeId: 0
    property bool showToast: false
    property string toastText: ""

    objectName: "skillTreeTabsView"
    title: ""
    backgroundImage: "image://art/tlotest"
    showCoins: false
    // The career's bar: the pro points where other screens keep the coins.
    showPoints: true
    points: root.model.points

    function openNode(nodeNum, page) {
        root.treeId = root.model.groups[page]
        root.clickedNode = nodeNum
        root.showBuyNodeDialog = true
    }

    Item {
        id: screen
        anchors.fill: parent

        Column {
            anchors.fill: parent

            // The header: the pro card's ratings centred over the screen, the unspent points at
            // the right. The space on the left matches the badge's, which keeps the panel centred.
            Row {
                objectName: "skillTreeHeader"
                width: screen.width
                height: screen.height * 0.1
                Item { width: screen.width * 0.12; height: 1 }
                Item {
                    width: screen.width * 0.76
                    height: parent.height
                    // Without a pro card yet the place stays empty rather than showing zeros.
                    ProPlayerRatingPanelView {
                        objectName: "skillTreeProCard"
                        anchors.fill: parent
                        visible: root.model.hasProCard
                        overall: root.model.overall
                        leftStats: root.model.leftStats
                        rightStats: root.model.rightStats
                    }
                }
                SkillTreePointsView {
                    width: screen.width * 0.1
                    height: parent.height
                    skillPoints: root.model.skillPoints
                }
                Item { width: screen.width * 0.02; height: 1 }
            }
            SwipeView {
                id: pages
                objectName: "skillTreePages"
                width: screen.width
                height: screen.height * 0.9 - tabs.height
                clip: true
                Repeater {
                    model: root.model.groups
                    delegate: SkillTreeView {
                        required property int index
                        required property var modelData
                        model: root.model
                        treeId: modelData
                        onNodeClicked: nodeNum => root.openNode(nodeNum, index)
                    }
                }
            }
            Row {
                id: tabs
                width: screen.width
                height: screen.width / 6
                Repeater {
                    model: root.model.tabLabels
                    delegate: Rectangle {
                        id: tab
                        required property int index
                        required property string modelData
                        objectName: "skillTreeTab" + index
                        width: screen.width / 6
                        height: screen.width / 6
                        color: index === pages.currentIndex ? "#08f35c" : "#181d2a"
                        Text {
                            anchors.centerIn: parent
                            text: tab.modelData
                            color: tab.index === pages.currentIndex ? "#000000" : "#ffffff"
                            font: Fonts.dinBold(Math.max(1, screen.width * 0.05))
                        }
                        TapHandler { onTapped: pages.currentIndex = tab.index }
                    }
                }
            }
        }

        ModalBottomView {
            isPresented: root.showBuyNodeDialog
            onDismissRequested: root.showBuyNodeDialog = false
            // Made afresh for every node opened, so a purchase never carries over.
            Repeater {
                model: root.showBuyNodeDialog && root.clickedNode >= 0 && root.treeId > 0 ? 1 : 0
                delegate: BuySkillDialog {
                    width: screen.width
                    model: root.model
                    treeId: root.treeId
                    nodeNum: root.clickedNode
                    onCloseRequested: root.showBuyNodeDialog = false
                    onToastRequested: (text, delayMs) => {
                        root.toastText = text
                        toastTimer.interval = delayMs
                        toastTimer.restart()
                    }
                }
            }
        }
        // The toast follows once the dialog has gone; the screen owns its timer.
        Timer { id: toastTimer; onTriggered: root.showToast = true }
        TextToast {
            objectName: "skillTreeToast"
            isPresented: root.showToast
            text: root.toastText
            onDismissRequested: root.showToast = false
        }
    }
}
