pragma ComponentBehavior: Bound

import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad
import Zorv.Matchview
import Zorv.Worldcup

// The substitutions panel over the paused live match: my eleven on the pitch and the bench in its
// drawer; tap one card, then another, to swap them. Moves between pitch and bench are
// substitutions (five at most), refused with their reason in a toast; the corner icon turns the
// cards into their statistics, and closing the panel lets the match run on.
Rectangle {
    id: root

    required property MatchObservableObject match
    readonly property real rowHeight: 48

    signal closeRequested

    color: "#0b1233"

    WCFieldSubsModel {
        id: subs
        model: root.match
    }

    function close() {
        subs.resumeMatch();
        root.closeRequested();
    }

    // The pitch's second tap asks the substitution rules first. They make the swap themselves
    // when they allow it, so the pitch only lets go of the card it holds.
    function swap(selected, slot) {
        if (selected < 0 || selected === slot) return true;
        subs.squadModel.chosenIndex = -1;
        subs.trySubstitution(selected, slot);
        return false;
    }

    MouseArea {
        anchors.fill: parent
    }

    // The row over the pitch: resume, the substitution counter, the statistics toggle.
    Rectangle {
        id: bar
        z: 1
        width: root.width
        height: root.rowHeight
        color: "#1e2228"

        StdButtonTightStyle {
            id: resume
            objectName: "resumeButton"
            anchors.left: parent.left
            anchors.leftMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.text("wc_resume").toUpperCase()
            onClicked: root.close()
        }
        // Centred in the room between the two controls, so a long caption never runs under it.
        ShadowText {
            objectName: "subsCounter"
            anchors.left: resume.right
            anchors.right: toggle.left
            anchors.margins: 8
            anchors.verticalCenter: parent.verticalCenter
            horizontalAlignment: Text.AlignHCenter
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            text: subs.subsText
            color: "#ffffff"
            font: Fonts.dinRegular(25)
        }
        Image {
            id: toggle
            objectName: "statsToggle"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            width: 32
            height: 32
            source: "image://art/menu_icon_2"
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
            opacity: subs.statsMode ? 1 : 0.75
            MouseArea {
                anchors.fill: parent
                onClicked: subs.statsMode = !subs.statsMode
            }
        }
    }

    FieldWithScoreView {
        objectName: "subsPitch"
        // The pitch keeps to its own rectangle: the draft squad's manager panel waits tucked above
        // it, which here would reach past the top of the window.
        clip: true
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        squad: subs.squadModel
        useTrash: false
        useSwap: true
        emptyCardIcon: "empty_card"
        backgroundImage: "boiskozcieniem"
        statsMode: subs.statsMode
        subs: subs.substitutions
        hideFormationButton: true
        canTap: (selected, slot) => root.swap(selected, slot)
        onBackRequested: root.close()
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
