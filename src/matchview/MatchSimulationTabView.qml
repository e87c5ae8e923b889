import QtQuick
import Zorv.Ui
import Zorv.Squad
import Zorv.Matchview

// The match screen: a short intro (pitch, header and the two teams' kits), then the match.
Item {
    id: root

    required property MatchObservableObject matchObservableObject
    property int page: 0

    signal closeRequested
    signal changesRequested

    Item {
        anchors.fill: parent
        visible: root.page === 0
        PitchBackground {
            anchors.fill: parent
        }
        Column {
            anchors.centerIn: parent
            width: root.width
            spacing: 20
            Column {
                width: root.width
                visible: root.matchObservableObject.showHeader
                Rectangle {
                    width: root.width
                    height: 50
                    color: Colors.fromHex("#7f000000")
                }
                MatchHeaderView {
                    width: root.width
                    height: root.width * 0.25
                    matchObservableObject: root.matchObservableObject
                }
            }
            // The two teams' kits, drawn from the words each side sent.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.width * 0.15
                opacity: root.matchObservableObject.showKits ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
                Repeater {
                    model: [root.matchObservableObject.team1, root.matchObservableObject.team2]
                    CustomKitView {
                        required property var modelData
                        objectName: "teamKit"
                        width: root.width * 0.28
                        height: width * 1273 / 916
                        data1: modelData.kitId ?? 1095233437695
                        data2: modelData.kitCdId ?? 16777215
                        clubId: modelData.badgeId ?? 0
                    }
                }
            }
        }
    }

    Loader {
        anchors.fill: parent
        active: root.page !== 0
        sourceComponent: MatchSimulationInnerTabView {
            matchObservableObject: root.matchObservableObject
            onCloseRequested: root.closeRequested()
            onChangesRequested: root.changesRequested()
        }
    }

    Timer {
        id: liveIntro
        interval: 1500
        onTriggered: {
            root.matchObservableObject.showHeader = true;
            root.matchObservableObject.showKits = false;
            root.page = 1;
        }
    }
    Timer {
        id: kitsIn
        interval: 1500
        onTriggered: root.matchObservableObject.showKits = true
    }
    Timer {
        id: replayIntro
        interval: 4000
        onTriggered: {
            root.page = 1;
            root.matchObservableObject.showKits = false;
        }
    }

    Component.onCompleted: {
        if (!matchObservableObject.isReplay) {
            liveIntro.start();
        } else {
            matchObservableObject.showHeader = true;
            kitsIn.start();
            replayIntro.start();
        }
    }
}
