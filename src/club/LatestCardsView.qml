import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Storage
import Zorv.Club

// The latest-cards screen over the club's list: every content group's newest cards best first,
// challenge reward and season cards marked.
Item {
    id: root

    signal closeRequested

    LatestCardsListModel { id: latest }

    function close() {
        const v = root.StackView.view
        if (v && v.depth > 1) v.pop()
        else root.closeRequested()
    }

    StdNavigationBar {
        anchors.fill: parent
        title: L10n.text("latest_cards")
        backgroundImage: "image://art/tlotest"
        onBackRequested: root.close()

        LatestCardListView {
            anchors.fill: parent
            cardGroups: latest.rows
            rowsPadding: 5
            colsPadding: 5
        }
    }
}
