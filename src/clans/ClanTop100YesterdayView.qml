import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Clans

// Yesterday's 100 best clans: the error, the spinner or the list, in that order. Every opening
// makes its own model and starts on the spinner.
Item {
    id: root

    property StackView navigation: null
    property ClanLeaderboardYesterdayObservableObject model: ClanLeaderboardYesterdayObservableObject {}
    // Feeds the clan bar only; it is never loaded here.
    property MainClanObservableObject mainClanModel: MainClanObservableObject {}
    signal backRequested

    objectName: "clanTop100YesterdayView"

    property bool requested: false
    function appeared() {
        if (root.model.clanList.count > 0 || (root.requested && root.model.inProgress)) return
        root.requested = true
        root.model.load()
    }
    Component.onCompleted: appeared()
    StackView.onActivated: appeared()

    StdClanNavigationBar {
        anchors.fill: parent
        visible: root.model.hasError || root.model.inProgress
        title: L10n.text("top_100_clans_yesterday").toUpperCase()
        mainClanModel: root.mainClanModel
        onBackRequested: root.backRequested()

        InfoText {
            objectName: "leaderboardError"
            anchors.fill: parent
            visible: root.model.hasError
            text: root.model.error
        }
        ZorvActivityIndicatorView {
            objectName: "leaderboardLoading"
            anchors.centerIn: parent
            visible: !root.model.hasError && root.model.inProgress
            width: 40
            height: 40
        }
    }

    Loader {
        anchors.fill: parent
        active: !root.model.hasError && !root.model.inProgress
        sourceComponent: content
    }
    Component {
        id: content
        ClanTop100YesterdayLeaderboardInnerView {
            model: root.model
            mainClanModel: root.mainClanModel
            onBackRequested: root.backRequested()
        }
    }
}
