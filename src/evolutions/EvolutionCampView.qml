import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Evolutions

// The training camp: every camp group with its level, the time trained against the level's time,
// and the action of the moment: start on an eligible card, speed up (after the rewarded advert),
// or claim. Loading shows a spinner; any failure shows its text with a retry.
StdNavigationBar {
    id: root

    property var navigation: null
    property alias camp: camp
    signal speedUpRequested(int groupId)

    title: L10n.text("evo_camp")
    onBackRequested: if (root.navigation) root.navigation.pop()
    Component.onCompleted: camp.loadCampList()

    EvolutionCampModel {
        id: camp
    }

    function clock(seconds) {
        const s = Math.max(0, seconds);
        const h = Math.floor(s / 3600), m = Math.floor((s % 3600) / 60);
        return h + "h " + (m < 10 ? "0" : "") + m + "m";
    }

    Column {
        anchors.centerIn: parent
        visible: camp.error.length > 0
        spacing: 12
        z: 2

        Text {
            objectName: "campError"
            anchors.horizontalCenter: parent.horizontalCenter
            text: camp.error
            color: "#ffffff"
            font.pixelSize: 16
        }
        StdButtonStyle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            text: L10n.text("OK")
            onClicked: camp.loadCampList()
        }
    }

    ZorvActivityIndicatorView {
        anchors.centerIn: parent
        visible: camp.inProgress && camp.error.length === 0
    }

    ListView {
        id: list

        objectName: "campList"
        anchors.fill: parent
        anchors.margins: 12
        visible: !camp.inProgress && camp.error.length === 0
        clip: true
        spacing: 6
        model: camp.groups

        delegate: Rectangle {
            id: row

            required property var modelData
            width: list.width
            height: 84
            radius: 10
            color: "#1c2733"

            EvolutionLevelsModel {
                id: levels
                groupId: row.modelData.started ? 0 : row.modelData.groupId
            }

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 4

                Text {
                    text: row.modelData.title + "  " + row.modelData.lvl + "/" + row.modelData.levelCount
                    color: "#ffffff"
                    font.family: "DINPro-CondensedBold"
                    font.pixelSize: 16
                }
                Rectangle {
                    width: parent.width
                    height: 8
                    radius: 4
                    color: row.modelData.claimable || row.modelData.completed ? "#24aa23" : "#878f9b"
                    Rectangle {
                        height: parent.height
                        radius: 4
                        color: "#108ffa"
                        width: parent.width * (row.modelData.levelSeconds > 0
                                               ? Math.min(1, row.modelData.seconds / row.modelData.levelSeconds) : 0)
                    }
                }
                Row {
                    spacing: 8
                    Text {
                        visible: row.modelData.started && !row.modelData.completed
                        text: root.clock(row.modelData.seconds) + " / " + root.clock(row.modelData.levelSeconds)
                        color: "#b8c0cc"
                        font.pixelSize: 12
                    }
                    PillButton {
                        visible: row.modelData.claimable
                        text: L10n.text("evo_claim")
                        onClicked: camp.claim(row.modelData.groupId)
                    }
                    PillButton {
                        visible: row.modelData.started && !row.modelData.claimable && !row.modelData.speedUp
                                 && !row.modelData.completed
                        text: "x2"
                        onClicked: root.speedUpRequested(row.modelData.groupId)
                    }
                    PillButton {
                        visible: !row.modelData.started && levels.candidates.length > 0
                        text: L10n.text("evo_start") + " " + (levels.candidates.length > 0 ? levels.candidates[0].name : "")
                        onClicked: camp.start(row.modelData.groupId, levels.candidates[0].inventoryId)
                    }
                }
            }
        }
    }
}
