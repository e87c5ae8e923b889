import QtQuick
import Zorv.Draft

// Five player options, one a row. A press previews its card (the caller shows it on the pitch); a
// tap chooses, but only once the row's reveal has had time to run: 0.5 s after opening for the
// first row, a quarter second more for each row below. One choice per opening.
Item {
    id: root
    // A choice is made over the pitch, which waits under the rows.
    readonly property bool liesOver: true

    property bool capitans: false
    property date clickTime: new Date()
    property var cards: []
    property bool showStarted: false
    property bool chosen: false

    signal cardChoosen(var card, int index)
    signal previewChoosen(var card, int index)
    signal previewEnded(int index)

    // The tap of row `index`; true when it chose.
    function tapRow(index) {
        if (root.showStarted || root.chosen) return false
        const elapsed = (new Date() - root.clickTime) / 1000
        if (elapsed <= 0.5 + 0.25 * index) return false
        root.chosen = true
        root.cardChoosen(root.cards[index], index)
        return true
    }
    function pressRow(index) {
        if (root.showStarted || root.chosen) return
        root.showStarted = true
        root.previewChoosen(root.cards[index], index)
    }
    function releaseRow(index) {
        if (!root.showStarted) return
        root.showStarted = false
        root.previewEnded(index)
    }

    ChooserTitleBar {
        id: bar
        width: root.width
        screenHeight: root.height
        titleKey: root.capitans ? "choose_a_capitan" : "choose_a_player"
    }

    Column {
        y: bar.height
        width: root.width
        Repeater {
            model: 5
            Rectangle {
                id: row
                required property int index
                objectName: "playerRow" + index
                width: root.width
                height: (root.height - bar.height) / 5
                color: index % 2 === 1 ? "#242b30" : "#1c2326"

                PlayerOptionView {
                    anchors.fill: parent
                    playerNum: row.index
                    card: root.cards[row.index] !== undefined ? root.cards[row.index] : ({})
                }

                MouseArea {
                    property bool held: false
                    anchors.fill: parent
                    onPressed: {
                        held = false
                        root.pressRow(row.index)
                    }
                    onPressAndHold: held = true
                    onCanceled: root.releaseRow(row.index)
                    onReleased: {
                        root.releaseRow(row.index)
                        if (!held && containsMouse) root.tapRow(row.index)
                    }
                }
            }
        }
    }
}
