import QtQuick
import Zorv.App

Item {
    id: root

    RootViewModel {
        id: model
    }

    Loader {
        id: content

        anchors.fill: parent
        sourceComponent: model.checkInProgress ? checkVersion : mainMenu
        Component.onCompleted: model.giveFirstRunPacks()
    }

    Component {
        id: checkVersion

        CheckVersionView {
            onPassed: model.checkInProgress = false
        }
    }

    Component {
        id: mainMenu

        MainMenuView {}
    }
}
