pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The day's tasks: four offers dealt as a 2 x 2 deck that slides in from the right, the chosen
// task grown into one large card, its claim or skip, and the end-of-day panels (the third task's
// with an advert for a fourth). The delayed steps are this view's own timers, so they stop when
// the screen closes.
StdNavigationBar {
    id: root

    required property DailyTasksModel model
    property int chosenIndex: -1
    // OUTSIDE_FOUR, INSIDE_FOUR, CHOSEN_FIRST_STEP, CHOSEN, TASK_DONE, SHOW_TEXT
    property string taskAnimState: "OUTSIDE_FOUR"
    property bool animateMoves: false
    property bool showErrorToast: false
    property bool showSkipDialog: false
    property bool adsNotReadyToast: false

    objectName: "dailyTasksView"

    // The tasks' animation steps, off unless a logging rule switches them on.
    LoggingCategory {
        id: tasksLog
        name: "zorv.proplayer.tasks"
        defaultLogLevel: LoggingCategory.Warning
    }
    title: root.model.titleText
    backgroundImage: "image://art/background_maziaje"
    showCoins: false
    // The career's bar: the pro points where other screens keep the coins.
    showPoints: true
    points: root.model.points

    function startTasksAnimation() {
        if (root.model.tasks.length === 0) {
            root.taskAnimState = "SHOW_TEXT"
        } else if (!root.model.hasChosenTask) {
            console.debug(tasksLog, "onAppear taskAnimState OUTSIDE_FOUR -> INSIDE_FOUR")
            root.animateMoves = false
            root.taskAnimState = "OUTSIDE_FOUR"
            root.animateMoves = true
            root.taskAnimState = "INSIDE_FOUR"
        } else {
            console.debug(tasksLog, "onAppear taskAnimState = .CHOSEN")
            root.taskAnimState = "CHOSEN"
        }
    }
    function tapTaskCard(i) {
        if (root.taskAnimState !== "INSIDE_FOUR" || root.chosenIndex !== -1) return
        root.chosenIndex = i
        root.animateMoves = true
        root.taskAnimState = "CHOSEN_FIRST_STEP"
        chooseTimer.restart()
    }
    function finishChoosing(i) {
        root.animateMoves = false
        root.taskAnimState = "CHOSEN"
        root.model.chooseTask(i)
    }
    function tapChosenTask() {
        if (root.model.claimInProgress || !root.model.chosenTaskComplete) return
        root.model.claimTask()
    }
    function confirmSkip() {
        root.model.skipTask()
        root.showSkipDialog = false
    }
    function playClaimDoneAnimation() {
        if (root.taskAnimState !== "CHOSEN") return
        console.debug(tasksLog, "onTapChosenTask")
        root.animateMoves = true
        root.taskAnimState = "TASK_DONE"
        nextTasksTimer.restart()
    }
    function showNextTasks() {
        root.animateMoves = false
        root.taskAnimState = "OUTSIDE_FOUR"
        root.chosenIndex = -1
        root.model.finishClaim()
        root.animateMoves = true
        root.taskAnimState = root.model.tasksFinishedToday > 2 ? "SHOW_TEXT" : "INSIDE_FOUR"
    }
    function dealNewTasks() {
        root.model.drawFreshTasks()
        root.animateMoves = true
        root.taskAnimState = "INSIDE_FOUR"
    }
    function homeOf(i) {
        const fx = i === 0 || i === 2 ? 0.25 : 0.75
        const fy = i < 2 ? 0.25 : 0.75
        return Qt.point(fx, fy)
    }

    Component.onCompleted: if (visible) startTasksAnimation()

    Connections {
        target: root.model
        // A settled answer (or an offer settled before) finishes the card; a refusal was already
        // told by the model's own toast, and only a missing answer gets the network toast.
        function onClaimAnswered(res) {
            if (res === 0 || res === 6) root.playClaimDoneAnimation()
            else if (res === -1) root.showErrorToast = true
        }
        function onSkipAnswered(res) {
            if (res === 0 || res === 6) root.playClaimDoneAnimation()
        }
        function onAdRewardEarned() {
            root.animateMoves = true
            root.taskAnimState = "OUTSIDE_FOUR"
            dealTimer.restart()
        }
        function onAdsNotReady() { root.adsNotReadyToast = true }
    }

    Timer { id: chooseTimer; interval: 300; onTriggered: root.finishChoosing(root.chosenIndex) }
    Timer { id: nextTasksTimer; interval: 400; onTriggered: root.showNextTasks() }
    Timer { id: dealTimer; interval: 400; onTriggered: root.dealNewTasks() }

    Item {
        id: screen
        anchors.fill: parent

        Column {
            anchors.fill: parent

            ShadowText {
                objectName: "chooseHeading"
                width: parent.width - 20
                height: 30
                anchors.horizontalCenter: parent.horizontalCenter
                opacity: root.model.tasks.length === 4 && !root.model.hasChosenTask ? 1 : 0
                text: L10n.text("choose_daily_tasks").toUpperCase()
                color: "#ffffff"
                font: Fonts.dinBold(23)
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Text {
                objectName: "clanBonusLine"
                width: parent.width - 20
                height: 30
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.model.clanBonusText
                color: "yellow"
                font: Fonts.dinBold(23)
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            Item {
                id: deck
                objectName: "taskDeck"
                width: parent.width
                height: parent.height - 60 - skipRow.height

                Repeater {
                    model: root.model.tasks.length === 4 ? root.model.tasks : []
                    delegate: DailyTasksCard {
                        id: card
                        required property var modelData
                        required property int index
                        readonly property bool chosen: card.index === root.chosenIndex
                        readonly property point home: root.homeOf(card.index)
                        readonly property bool shifted: root.taskAnimState === "OUTSIDE_FOUR"
                                                       || root.taskAnimState === "CHOSEN"
                                                       || root.taskAnimState === "TASK_DONE"
                                                       || root.taskAnimState === "SHOW_TEXT"
                        readonly property bool centred: root.taskAnimState === "CHOSEN_FIRST_STEP" && card.chosen
                        objectName: "taskCard" + card.index
                        task: card.modelData
                        width: deck.width * 0.4
                        height: deck.width * 0.4
                        x: (card.centred ? 0.5 * deck.width : (card.home.x + (card.shifted ? 1 : 0)) * deck.width) - card.width / 2
                        y: (card.centred ? 0.5 * deck.height : card.home.y * deck.height) - card.height / 2
                        scale: card.centred ? 1.5 : 1
                        opacity: root.taskAnimState === "CHOSEN_FIRST_STEP" ? (card.chosen ? 1 : 0)
                                 : (root.taskAnimState === "OUTSIDE_FOUR" || root.taskAnimState === "INSIDE_FOUR" ? 1 : 0)
                        z: card.chosen ? 10 : 0
                        Behavior on x { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
                        Behavior on y { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
                        Behavior on scale { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
                        Behavior on opacity { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
                        TapHandler { onTapped: root.tapTaskCard(card.index) }
                    }
                }

                DailyTasksCard {
                    id: chosenCard
                    objectName: "chosenTaskCard"
                    visible: root.model.hasChosenTask
                    task: root.model.chosenTask
                    width: deck.width * 0.6
                    height: deck.width * 0.6
                    x: (root.taskAnimState === "CHOSEN" ? 0.5 : -0.5) * deck.width - width / 2
                    y: 0.5 * deck.height - height / 2
                    Behavior on x { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
                    TapHandler { onTapped: root.tapChosenTask() }
                }

                ZorvActivityIndicatorView {
                    objectName: "claimIndicator"
                    anchors.centerIn: parent
                    width: 50
                    height: 50
                    visible: root.model.claimInProgress
                }
            }
            Item {
                id: skipRow
                width: parent.width
                height: 65
                StdButtonTightStyle {
                    objectName: "skipButton"
                    anchors.centerIn: parent
                    visible: root.model.hasChosenTask && !root.model.claimInProgress
                    width: 100
                    text: L10n.text("skip").toUpperCase()
                    onClicked: root.showSkipDialog = true
                }
            }
        }

        Column {
            objectName: "thirdTaskPanel"
            width: screen.width
            x: (root.taskAnimState === "SHOW_TEXT" && root.model.tasksFinishedToday === 3 ? 0 : 1) * screen.width
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Behavior on x { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
            ShadowText {
                width: parent.width - 20
                height: screen.height * 0.1
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("tasks_finished_3")
                color: "#ffffff"
                font: Fonts.dinBold(Math.max(1, screen.height * 0.1))
                fontSizeMode: Text.Fit
                minimumPixelSize: 2
                horizontalAlignment: Text.AlignHCenter
            }
            StdButtonTightStyle {
                objectName: "watchAdButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 100
                text: L10n.text("Watch AD").toUpperCase()
                onClicked: root.model.watchAd()
            }
        }
        ShadowText {
            objectName: "lastTaskPanel"
            width: screen.width - 20
            height: screen.height * 0.1
            x: (root.taskAnimState === "SHOW_TEXT" && root.model.tasksFinishedToday > 3 ? 0 : 1) * screen.width + 10
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("tasks_finished_4")
            color: "#ffffff"
            font: Fonts.dinBold(Math.max(1, screen.height * 0.1))
            fontSizeMode: Text.Fit
            minimumPixelSize: 2
            horizontalAlignment: Text.AlignHCenter
            Behavior on x { enabled: root.animateMoves; NumberAnimation { duration: 300 } }
        }

        TextToast {
            isPresented: root.showErrorToast
            text: L10n.text("network_error")
            onDismissRequested: root.showErrorToast = false
        }
        TextToast {
            isPresented: root.adsNotReadyToast
            text: L10n.text("ads_not_ready")
            onDismissRequested: root.adsNotReadyToast = false
        }
        TextToast {
            objectName: "claimToast"
            isPresented: root.model.showClaimTaskToast
            text: root.model.claimTaskToastText
            onDismissRequested: root.model.showClaimTaskToast = false
        }
        ModalBottomView {
            isPresented: root.showSkipDialog
            onDismissRequested: root.showSkipDialog = false
            DecisionDialogView {
                isDisplayed: root.showSkipDialog
                title: L10n.text("skip")
                desciption: L10n.text("skip_task")
                decisionText1: L10n.text("cancel").toUpperCase()
                decisionText2: L10n.text("skip")
                onAction1: root.showSkipDialog = false
                onAction2: root.confirmSkip()
            }
        }
    }
}
