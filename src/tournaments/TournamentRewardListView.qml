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

    title: L10n.text("rewards")
    backgroundImage: "image://art/background_seasons"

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
            objectName: "tierRow"
            width: ListView.view.width
            // Rows of 2.5 to 1.
            height: width / 2.5
            reward: modelData
        }
    }
}
