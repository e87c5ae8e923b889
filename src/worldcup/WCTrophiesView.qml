import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Rewards
import Zorv.Worldcup

// The cup's trophy cabinet.
StdNavigationBar {
    id: root

    property StackView navigation: null
    signal closeRequested

    title: L10n.text("wc_trophies")

    TrophiesListView {
        anchors.fill: parent
        anchors.topMargin: 12
        model: WCTrophiesModel {}
    }
}
