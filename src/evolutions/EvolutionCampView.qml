import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Evolutions

// The training camp: every camp group with its level, the time trained against the level's time,
// and the action of the moment: start on an eligible card, speed up (through the speed-up dialog
// and its rewarded advert), or claim. Loading shows a spinner; any failure shows its text with a
// retry.
StdNavigationBar {
    id: root

    property var navigation: null
    property alias camp: camp
    // The group whose speed-up dialog is open; 0 when none is.
    property int speedUpGroupId: 0
    readonly property var speedUpEntry: root.entryOf(root.speedUpGroupId)

    title: L10n.text("evo_camp")
    Component.onCompleted: camp.loadCampList()

    function entryOf(groupId) {
        const all = camp.groups
        for (let i = 0; i < all.length; ++i)
            if (all[i].groupId === groupId) return all[i]
        return null
    }

    function openSpeedUp(groupId) {
        camp.prepareSpeedUp()
        root.speedUpGroupId = groupId
    }

    function watchAd() {
        const id = root.speedUpGroupId
        root.speedUpGroupId = 0
        camp.watchAdToSpeedUp(id)
    }

    EvolutionCampModel {
        id: camp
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
            height: 100
            radius: 10
            color: "#1c2733"

            EvolutionLevelsModel {
                id: levels
                groupId: row.modelData.started ? 0 : row.modelData.groupId
            }

            Column {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 6

                Item {
                    width: parent.width
                    height: 20

                    Text {
                        width: parent.width - levelText.width - 8
                        text: row.modelData.title
                        color: "#ffffff"
                        font: Fonts.dinBold(17)
                        elide: Text.ElideRight
                    }
                    Text {
                        id: levelText
                        anchors.right: parent.right
                        text: L10n.format("evo_level_n", [row.modelData.lvl]) + "/" + row.modelData.levelCount
                        color: "#b8c0cc"
                        font: Fonts.dinRegular(14)
                    }
                }
                // The time of the level in training, the speed-up's credit included.
                Rectangle {
                    readonly property real fraction: row.modelData.completed ? 1
                        : (row.modelData.started && row.modelData.levelSeconds > 0
                           ? Math.min(1, row.modelData.elapsed / row.modelData.levelSeconds) : 0)
                    width: parent.width
                    height: 8
                    radius: 4
                    color: row.modelData.claimable || row.modelData.completed ? "#24aa23" : "#878f9b"
                    Rectangle {
                        height: parent.height
                        radius: 4
                        color: parent.fraction >= 1 ? "#24aa23" : "#108ffa"
                        width: parent.width * parent.fraction
                    }
                }
                Row {
                    height: 35
                    spacing: 8

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: row.modelData.completed ? L10n.text("evo_completed")
                            : !row.modelData.started ? L10n.remainingTimeText(row.modelData.totalSeconds)
                            : row.modelData.claimable ? ""
                            : L10n.remainingTimeText(row.modelData.levelSeconds - row.modelData.elapsed)
                        color: row.modelData.completed ? "#24aa23" : "#b8c0cc"
                        font: Fonts.dinRegular(14)
                    }
                    PillButton {
                        visible: row.modelData.claimable
                        text: L10n.text("evo_claim")
                        onClicked: camp.claim(row.modelData.groupId)
                    }
                    PillButton {
                        visible: row.modelData.started && !row.modelData.claimable && !row.modelData.speedUp
                                 && !row.modelData.completed
                        objectName: "speedUp" + row.modelData.groupId
                        text: L10n.text("Speed up x2").toUpperCase()
                        onClicked: root.openSpeedUp(row.modelData.groupId)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.modelData.started && !row.modelData.claimable && row.modelData.speedUp
                                 && !row.modelData.completed
                        text: L10n.text("Already sped up").toUpperCase()
                        color: "#108ffa"
                        font: Fonts.dinBold(13)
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

    // The speed-up of one level: half its training time for watching a rewarded video, once per
    // level. Without a loaded video it says so (and a failed load was retried on opening).
    ModalCenterView {
        isPresented: root.speedUpEntry !== null
        onDismissRequested: root.speedUpGroupId = 0

        Rectangle {
            objectName: "speedUpDialog"
            width: 320
            height: dialogColumn.implicitHeight + 30
            radius: 16
            color: "#1c2733"
            border.color: "#108ffa"
            border.width: 1

            Column {
                id: dialogColumn

                x: 15
                y: 15
                width: parent.width - 30
                spacing: 12

                ShadowText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text("evo_speed_up_title").toUpperCase()
                    font: Fonts.dinBold(20)
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.speedUpEntry ? root.speedUpEntry.title : ""
                    color: "#108ffa"
                    font: Fonts.dinBold(16)
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.speedUpEntry ? L10n.format("evo_speed_up_left", [L10n.remainingTimeText(
                        Math.max(0, root.speedUpEntry.levelSeconds - root.speedUpEntry.elapsed))]) : ""
                    color: "#ffffff"
                    font: Fonts.dinRegular(15)
                }
                Text {
                    width: parent.width
                    visible: !!root.speedUpEntry && !root.speedUpEntry.speedUp
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: L10n.text(camp.adReady ? "evo_speed_up_desc" : "evo_ad_not_ready")
                    color: "#b8c0cc"
                    font: Fonts.dinRegular(14)
                }
                ShadowText {
                    objectName: "alreadySpedUp"
                    width: parent.width
                    visible: !!root.speedUpEntry && root.speedUpEntry.speedUp
                    horizontalAlignment: Text.AlignHCenter
                    text: L10n.text("Already sped up").toUpperCase()
                    font: Fonts.dinBold(15)
                }
                StdButtonTightStyle {
                    id: watchButton

                    objectName: "watchAdButton"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: !!root.speedUpEntry && !root.speedUpEntry.speedUp && camp.adReady
                    width: 200
                    onClicked: root.watchAd()

                    Row {
                        anchors.centerIn: parent
                        spacing: 6

                        // The rewarded video's mark.
                        Image {
                            objectName: "watchAdMark"
                            anchors.verticalCenter: parent.verticalCenter
                            height: 30
                            width: implicitHeight > 0 ? height * implicitWidth / implicitHeight : height
                            sourceSize.height: 60
                            fillMode: Image.PreserveAspectFit
                            source: "image://art/ad_small"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: L10n.text("Speed up x2").toUpperCase()
                            color: "#ffffff"
                            font: Fonts.dinBold(15)
                        }
                    }
                }
                StdButtonStyle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 200
                    text: L10n.text(watchButton.visible ? "Cancel" : "OK").toUpperCase()
                    onClicked: root.speedUpGroupId = 0
                }
            }
        }
    }
}
