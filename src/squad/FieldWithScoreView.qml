import QtQuick
import Zorv.Ui
import Zorv.Squad

// The full-screen pitch of the squad-building modes: the score header over the pitch, a back
// row, and the chemistry dialog.
Item {
    id: root

    required property SquadModel squad
    property bool useTrash: true
    property bool useSwap: true
    property real topNotchHeight: 0
    property bool hideChemistry: false
    property bool showChemistryButton: true
    property string emptyCardIcon: "empty_card"
    property bool showChemistryInfo: false
    property bool statsMode: false
    property var subs: ({})
    property var canTap: null
    property bool hideFormationButton: false
    property string backgroundImage: "boiskozcieniem"
    readonly property real headerHeight: width > 600 ? 110 : 70

    signal cardClicked(int slot)
    signal backRequested

    PitchBackground {
        anchors.fill: parent
        name: root.backgroundImage
    }

    FieldView {
        id: field
        // Over the header: the draft manager's panel slides out across its corner, and folded
        // its tab stays there, on the header's band.
        z: 1
        x: 0
        y: root.headerHeight
        width: root.width
        height: root.height - root.headerHeight
        squad: root.squad
        useTrash: root.useTrash
        useSwap: root.useSwap
        hideChemistry: root.hideChemistry
        showChemistryButton: root.showChemistryButton
        emptyCardIcon: root.emptyCardIcon
        statsMode: root.statsMode
        subs: root.subs
        canTap: root.canTap
        hideFormationButton: root.hideFormationButton
        showExpanded: false
        showChemistryInfo: root.showChemistryInfo
        onShowChemistryInfoChanged: root.showChemistryInfo = showChemistryInfo
        onCardClicked: slot => root.cardClicked(slot)
    }

    Rectangle {
        width: root.width
        height: root.headerHeight
        color: "#cc1e2228"
        FieldScoreView {
            anchors.fill: parent
            squad: root.squad
        }
    }

    Item {
        objectName: "backButton"
        width: 60
        height: 50
        GlyphIcon {
            anchors.centerIn: parent
            width: 20
            height: 20
            glyph: "chevron.left"
        }
        MouseArea {
            anchors.fill: parent
            onClicked: root.backRequested()
        }
    }

    Rectangle {
        width: root.width
        height: root.topNotchHeight
        color: "black"
        z: 50
    }

    ModalView {
        isPresented: root.showChemistryInfo
        onDismissRequested: root.showChemistryInfo = false
        SquadChemistryDialogView {
            width: Math.min(root.width, root.height) - 40
            height: width
            chemistryRows: root.squad.chemistryRows
            onCloseRequested: root.showChemistryInfo = false
        }
    }
}
