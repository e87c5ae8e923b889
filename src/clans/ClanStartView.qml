import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The first clan screen: looks the player's clan up and shows the error, the loading state, the
// player's clan or the find-a-clan screen, as the state says.
Item {
    id: root

    property StackView navigation: null
    property MainClanObservableObject mainClanModel: MainClanObservableObject {}
    signal backRequested

    objectName: "clanStartView"

    Component.onCompleted: root.mainClanModel.appeared()
    StackView.onActivated: root.mainClanModel.appeared()

    // The screens opened from the page shown (the chat, the upgrades, the create screen...) were
    // made by it: before it goes, they leave the stack at once, so the player is back here (a
    // removal's notice shows over this screen) and nothing is left standing on a page that is gone.
    function closeScreensAbove() {
        const stack = root.StackView.view
        // By index, not by the current item: while this screen is itself being pushed, the stack
        // still names the screen below as current, and nothing stands above this one yet.
        if (stack && root.StackView.index >= 0 && root.StackView.index < stack.depth - 1)
            stack.pop(root, StackView.Immediate)
    }
    Connections {
        target: root.mainClanModel
        function onPageReplacing() { root.closeScreensAbove() }
    }

    StdClanNavigationBar {
        anchors.fill: parent
        visible: root.mainClanModel.hasError || root.mainClanModel.inProgress
        title: L10n.text("clans").toUpperCase()
        mainClanModel: root.mainClanModel
        onBackRequested: root.backRequested()

        Text {
            objectName: "clanError"
            visible: root.mainClanModel.hasError
            anchors.centerIn: parent
            width: parent.width - 40
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
            text: root.mainClanModel.error
            color: "white"
            font: Fonts.dinRegular(20)
        }
        ZorvActivityIndicatorView {
            objectName: "clanLoading"
            anchors.centerIn: parent
            visible: !root.mainClanModel.hasError && root.mainClanModel.inProgress
            width: 40
            height: 40
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.mainClanModel.hasError && !root.mainClanModel.inProgress
        sourceComponent: root.mainClanModel.inClan ? myClan : findClan
    }
    // A player removed from the clan is told so over whichever screen shows then.
    TextToast {
        z: 400
        objectName: "clanNotice"
        text: root.mainClanModel.notice
        isPresented: root.mainClanModel.notice.length > 0
        onDismissRequested: root.mainClanModel.clearNotice()
    }

    Component {
        id: myClan
        MyClanMenuView {
            navigation: root.navigation
            mainClanModel: root.mainClanModel
            onBackRequested: root.backRequested()
        }
    }
    Component {
        id: findClan
        FindClanMenuView {
            navigation: root.navigation
            mainClanModel: root.mainClanModel
            onBackRequested: root.backRequested()
        }
    }
}
