import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// The host of the clan chat. It keeps one chat model for the life of the screen; the age rule is
// read when the screen is built.
Item {
    id: root

    property StackView navigation: null
    property MainClanObservableObject mainClanModel: null
    property bool inProgress: true
    property string error: ""
    signal backRequested

    objectName: "clanLogView"

    ChatViewModel {
        id: chatModel
        clanId: root.mainClanModel && root.mainClanModel.clan ? root.mainClanModel.clan.clanId : ""
        showChatMessages: root.mainClanModel ? root.mainClanModel.isChatAllowed() : false
        clan: root.mainClanModel ? root.mainClanModel.clan : null
    }

    Component.onCompleted: {
        root.error = ""
        root.inProgress = false
    }

    StdClanNavigationBar {
        visible: root.error.length > 0 || root.inProgress
        anchors.fill: parent
        title: L10n.text("clan_log").toUpperCase()
        mainClanModel: root.mainClanModel
        onBackRequested: root.backRequested()
        Text {
            anchors.centerIn: parent
            width: parent.width - 40
            visible: root.error.length > 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: root.error
            color: "white"
            font: Fonts.dinRegular(18)
        }
        ZorvActivityIndicatorView {
            anchors.centerIn: parent
            visible: root.inProgress && root.error.length === 0
            width: 40
            height: 40
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.inProgress && root.error.length === 0
        sourceComponent: ChatView {
            mainClanModel: root.mainClanModel
            viewModel: chatModel
            onBackRequested: root.backRequested()
        }
    }
}
