import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// A starter cell: the card and, under it, its slot's position label.
Item {
    id: root

    property string fieldPosition: ""
    property bool filled: false
    property string name: ""
    property int overall: 0
    property string position: ""
    property string look: "gold"
    property int playerChemistry: -1
    property bool okPosition: true
    property color playerColor: "#989fa5"
    property int mask: -1
    property bool blinking: false
    property string emptyCardIcon: "empty_card"
    property int stamina: -1
    property bool statsMode: false
    property var statsFace: ({})
    property int subsIcon: -1
    property bool isAlternativePos: false

    signal tapped

    Rectangle {
        objectName: "slotLabel"
        width: root.width * StarterCell.labelWidthShare
        height: root.height * StarterCell.labelHeightShare
        x: root.width * StarterCell.labelCentreX - width / 2
        y: root.height * StarterCell.labelCentreY - height / 2
        radius: 3
        color: root.isAlternativePos ? "white" : "#3b3a42"
        Text {
            anchors.centerIn: parent
            text: L10n.text("pos_" + root.fieldPosition.toLowerCase())
            color: root.playerColor
            font: Fonts.dinBold(root.height * 0.12)
        }
    }
    SBCardView {
        objectName: "slotCard"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: StarterCell.cardWidth(parent.width, parent.height)
        height: width / StarterCell.cardAspect
        filled: root.filled
        name: root.name
        overall: root.overall
        position: root.position
        look: root.look
        playerChemistry: root.playerChemistry
        okPosition: root.okPosition
        blinking: root.blinking
        mask: root.mask
        emptyCardIcon: root.emptyCardIcon
        stamina: root.stamina
        statsMode: root.statsMode
        statsFace: root.statsFace
        subsIcon: root.subsIcon
    }
    MouseArea {
        anchors.fill: parent
        onClicked: root.tapped()
    }
}
