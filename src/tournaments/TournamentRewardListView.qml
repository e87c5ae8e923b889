import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Tournaments

// The prize overview: what each placement of an online tournament pays.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("tour_prizes")

    TournamentPrizeTable {
        id: table
    }
    ListView {
        objectName: "tierList"
        anchors.fill: parent
        anchors.margins: 12
        spacing: 10
        clip: true
        model: table.tiers
        delegate: UCLRewardView {
            required property var modelData
            width: ListView.view.width
            height: width * 0.32
            reward: modelData
        }
    }
}
