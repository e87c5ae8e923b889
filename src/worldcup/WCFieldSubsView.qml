pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Matchview
import Zorv.Worldcup

// The substitutions panel over the paused live match: my eleven and the bench; tap one card, then
// another, to swap them. Moves between pitch and bench are substitutions (five at most), refused
// with their reason in a toast; closing the panel lets the match run on.
Rectangle {
    id: root

    required property MatchObservableObject match
    property int picked: -1

    signal closeRequested

    color: "#f00b1233"

    WCFieldSubsModel {
        id: subs
        model: root.match
    }

    MouseArea {
        anchors.fill: parent
    }

    Column {
        id: heading
        width: root.width
        topPadding: 14
        spacing: 4
        ShadowText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("wc_subs_title")
            font: Fonts.dinBold(24)
        }
        Text {
            objectName: "subsCounter"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: subs.subsText
            color: "#f6d10e"
            font: Fonts.dinRegular(25)
        }
    }

    Image {
        objectName: "statsToggle"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 12
        width: 32
        height: 32
        source: "image://art/menu_icon_2"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        MouseArea {
            anchors.fill: parent
            onClicked: subs.statsMode = !subs.statsMode
        }
    }

    Grid {
        id: grid
        anchors.top: heading.bottom
        anchors.topMargin: 10
        anchors.horizontalCenter: parent.horizontalCenter
        columns: 4
        spacing: 6
        Repeater {
            model: subs.squadSlots
            Rectangle {
                id: cell
                required property var modelData
                objectName: "slot_" + modelData.slot
                // Empty bench places are left out; the grid closes up over them.
                visible: cell.modelData.card.name !== undefined
                width: (root.width - 40) / 4
                height: width * 1.25
                radius: 6
                color: root.picked === cell.modelData.slot ? "#f6d10e" : (cell.modelData.starter ? "#1f7a3a" : "#2a3366")
                MatchCardView {
                    anchors.centerIn: parent
                    height: parent.height - 18
                    visible: cell.modelData.card.name !== undefined
                    opacity: cell.modelData.takenOff ? 0.45 : 1
                    card: cell.modelData.card
                }
                Rectangle {
                    visible: (cell.modelData.mark ?? 0) > 0
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 3
                    width: 14
                    height: 18
                    radius: 2
                    color: cell.modelData.mark === 1 ? "#e74c3c" : (cell.modelData.mark === 3 ? "#f6d10e" : "#c0392b")
                    Text {
                        anchors.centerIn: parent
                        text: cell.modelData.mark === 1 ? "+" : ""
                        color: "white"
                        font: Fonts.dinBold(12)
                    }
                }
                Text {
                    anchors.bottom: parent.bottom
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: subs.statsMode && cell.modelData.card.overall !== undefined
                    text: (cell.modelData.card.position ?? "") + " " + (cell.modelData.card.overall ?? "")
                    color: "white"
                    font: Fonts.dinBold(11)
                }
                MouseArea {
                    anchors.fill: parent
                    enabled: cell.modelData.card.name !== undefined
                    onClicked: {
                        if (root.picked === -1) {
                            root.picked = cell.modelData.slot;
                        } else if (root.picked === cell.modelData.slot) {
                            root.picked = -1;
                        } else {
                            // The swap rebuilds the cells, this one with them: take what it needs
                            // first and touch nothing of the cell after it.
                            const from = root.picked;
                            const to = cell.modelData.slot;
                            root.picked = -1;
                            subs.trySubstitution(from, to);
                        }
                    }
                }
            }
        }
    }

    StdButtonStyle {
        objectName: "resumeButton"
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        text: L10n.text("wc_resume").toUpperCase()
        onClicked: {
            subs.resumeMatch();
            root.closeRequested();
        }
    }

    // A refusal shows in the kit's toast over the panel and goes after its moment, so the next
    // refusal, even of the same rule, shows afresh.
    TextToast {
        objectName: "subsError"
        isPresented: subs.showError
        text: subs.errorMsg
        onDismissRequested: subs.showError = false
    }
}
