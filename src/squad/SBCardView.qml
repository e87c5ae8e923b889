import QtQuick

// One squad card cell (or the empty-slot drawing); the selected card pulses.
Item {
    id: root

    property bool filled: false
    property string name: ""
    property int overall: 0
    property string position: ""
    property string look: "gold"
    property int playerChemistry: -1
    property bool okPosition: true
    property bool blinking: false
    property int mask: -1
    property string emptyCardIcon: "empty_card"
    property int stamina: -1
    property bool statsMode: false
    // The six statistics and their labels ({stats, statLabels}) that statsMode shows.
    property var statsFace: ({})
    property int subsIcon: -1

    implicitWidth: 90
    implicitHeight: implicitWidth / 0.9174311926605505

    EmptyCardFace {
        anchors.fill: parent
        visible: !root.filled
        icon: root.emptyCardIcon
    }
    SquadCardFace {
        id: face
        anchors.fill: parent
        visible: root.filled
        name: root.name
        overall: root.overall
        position: root.position
        look: root.look
        playerChemistry: root.playerChemistry
        okPosition: root.okPosition
        mask: root.mask
        stamina: root.stamina
        statsMode: root.statsMode
        statsFace: root.statsFace
        subsIcon: root.subsIcon

        SequentialAnimation on opacity {
            running: root.blinking && root.filled
            loops: Animation.Infinite
            alwaysRunToEnd: false
            NumberAnimation { from: 1; to: 0.1; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { from: 0.1; to: 1; duration: 600; easing.type: Easing.OutQuad }
            onRunningChanged: if (!running) face.opacity = 1
        }
    }
}
