pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Proplayer

// The daily tasks as the career menu opens them: loading, the load failure, or the task chooser.
// Each appearance starts a load, which reuses the server's allowance while it is valid.
Item {
    id: root

    property DailyTasksModel model: DailyTasksModel {}
    signal backRequested

    objectName: "dailyTasksStartView"

    Component.onCompleted: root.model.loadTasks()

    StdNavigationBar {
        anchors.fill: parent
        visible: root.model.inProgress || root.model.error !== ""
        title: L10n.text("daily_tasks").toUpperCase()
        backgroundImage: "image://art/background_maziaje"
        showCoins: false
        showPoints: true
        points: root.model.points
        onBackRequested: root.backRequested()

        InfoText {
            objectName: "tasksLoadError"
            anchors.fill: parent
            visible: root.model.error !== ""
            text: root.model.error
        }
        ZorvActivityIndicatorView {
            objectName: "tasksLoading"
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: root.model.error === ""
        }
    }

    // The chooser starts its deal each time it is shown after a load.
    DailyTasksView {
        anchors.fill: parent
        visible: !root.model.inProgress && root.model.error === ""
        model: root.model
        onVisibleChanged: if (visible) startTasksAnimation()
        onBackRequested: root.backRequested()
    }
}
