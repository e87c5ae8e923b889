import QtQuick
import Zorv.Ui
import Zorv.Squad
import Zorv.Matchview

// The match screen: a short intro (pitch, header and the two teams' colours), then the match.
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
            // The two teams' kits until the kit designer lands: a shirt in each team's dot colours.
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: root.width * 0.15
                opacity: root.matchObservableObject.showKits ? 1 : 0
                Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
                Repeater {
                    model: [["#108ffa", "white"], ["#08f35c", "black"]]
                    Rectangle {
                        required property var modelData
                        width: root.width * 0.28
                        height: width * 1.1
                        radius: width * 0.12
                        color: modelData[0]
                        border.color: modelData[1]
                        border.width: 3
                        Text {
                            anchors.centerIn: parent
                            text: "10"
                            color: parent.modelData[1]
                            font: Fonts.dinBold(parent.width * 0.4)
                        }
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
