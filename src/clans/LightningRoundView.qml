import QtQuick
import QtQuick.Controls
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Packs
import Zorv.Clans

// One lightning round: the time left and the round's packs, that no round is running, or the error
// of the last check. The model checks again each time the screen comes on screen.
StdNavigationBar {
    id: root

    property LightningRoundObservableObject model: LightningRounds.solo

    objectName: "lightningRoundView"
    title: L10n.text("lighting_round").toUpperCase()

    // Every time the screen comes on screen: when it is made, and when the screen above it goes.
    property bool _shownOnce: false
    Component.onCompleted: if (root.model) root.model.checkRound()
    StackView.onActivated: {
        if (root._shownOnce && root.model) root.model.checkRound()
        root._shownOnce = true
    }

    Item {
        id: area
        anchors.fill: parent
        readonly property real w: width
        readonly property real h: height

        MenuPicture {
            anchors.fill: parent
            name: root.model && root.model.forClan ? "background_clans" : "background_seasons"
            stretch: true
        }

        InfoText {
            objectName: "lightningError"
            anchors.fill: parent
            visible: root.model !== null && root.model.error.length > 0
            text: root.model ? root.model.error : ""
            size: Math.max(1, area.h / 35)
        }

        ZorvActivityIndicatorView {
            objectName: "lightningLoading"
            anchors.centerIn: parent
            width: 50
            height: 50
            visible: root.model !== null && root.model.error.length === 0 && root.model.inProgress
        }

        Item {
            id: roundColumn
            objectName: "lightningRound"
            anchors.fill: parent
            visible: root.model !== null && root.model.error.length === 0 && !root.model.inProgress
            readonly property bool hasPacks: root.model !== null && root.model.packs.length > 0

            Row {
                id: headRow
                objectName: roundColumn.hasPacks ? "lightningTimeRow" : "lightningNoRoundRow"
                anchors.top: parent.top
                anchors.topMargin: 5
                anchors.horizontalCenter: parent.horizontalCenter
                height: roundColumn.hasPacks ? area.h * 0.05 : area.h * 0.15
                width: roundColumn.hasPacks ? area.w - 20 : area.w * 0.8
                spacing: 6

                ClockOutline {
                    id: clock
                    height: Math.min(headRow.height, area.h * 0.05)
                    width: height
                    anchors.verticalCenter: parent.verticalCenter
                }
                ShadowText {
                    id: headText
                    objectName: "lightningHeadText"
                    width: headRow.width - clock.width - headRow.spacing
                    height: headRow.height
                    verticalAlignment: Text.AlignVCenter
                    font: Fonts.dinRegular(Math.max(1, area.h * 0.03))
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Math.max(1, Math.round(area.h * 0.003))
                    color: "#ffffff"
                    maximumLineCount: roundColumn.hasPacks ? 1 : 2
                    wrapMode: roundColumn.hasPacks ? Text.NoWrap : Text.WordWrap
                    // Drawn again whenever the model publishes; no timer refreshes it.
                    text: {
                        if (!root.model) return ""
                        if (!roundColumn.hasPacks) return L10n.text("no_lighting_round")
                        if (root.model.counts === undefined) return ""
                        return root.model.remainingTimeText().toUpperCase()
                    }
                }
            }

            // The whole area, so an opened pack covers the head row too; the grid starts below it.
            PackListView {
                objectName: "lightningPackList"
                embedded: true
                anchors.fill: parent
                topInset: headRow.height
                packs: root.model ? root.model.packs : []
                counts: root.model ? root.model.counts : ({})
                packSource: root.model ? root.model.packSource : PackOpeningSession.LightningRound
                onPackOpened: code => root.model.markPackOpened(code)
            }
        }
    }

    // A clock face: the ring and two hands.
    component ClockOutline: Item {
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.color: "white"
            border.width: Math.max(1, width * 0.1)
        }
        Rectangle {
            x: parent.width / 2 - width / 2
            y: parent.height * 0.2
            width: Math.max(1, parent.width * 0.08)
            height: parent.height * 0.32
            color: "white"
        }
        Rectangle {
            x: parent.width / 2
            y: parent.height / 2 - height / 2
            width: parent.width * 0.26
            height: Math.max(1, parent.width * 0.08)
            color: "white"
        }
    }
}
