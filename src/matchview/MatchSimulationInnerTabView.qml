import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Audio
import Zorv.Platform
import Zorv.Matchview

// The match itself: the bar with the back chevron, the pitch and events tabs and the toast that
// asks to wait for the final whistle. The music pauses and the idle timer is off while it is on screen.
Item {
    id: root

    required property MatchObservableObject matchObservableObject
    property bool showBackButtonToast: false
    property int currentTab: 0

    signal closeRequested
    signal changesRequested

    MyCustomNavigationBar {
        id: bar
        z: 2
        width: root.width
        title: root.matchObservableObject.matchTitle
        showBack: true
        showCoins: false
        customAction: root.matchObservableObject.finished ? null : function () { root.showBackButtonToast = true; }
        onBackRequested: root.closeRequested()
    }

    Item {
        id: pages
        anchors.top: parent.top
        anchors.bottom: tabBar.top
        width: root.width
        MatchSimulationView {
            anchors.fill: parent
            visible: root.currentTab === 0
            matchObservableObject: root.matchObservableObject
            // The full-time panel stays whole above the button that leads on.
            bottomClearance: fullTimeContinue.visible ? fullTimeContinue.height + 2 * fullTimeContinue.anchors.bottomMargin : 0
            onChangesRequested: root.changesRequested()
        }
        Loader {
            anchors.fill: parent
            active: root.currentTab === 1
            visible: active
            sourceComponent: MatchEventsView {
                matchObservableObject: root.matchObservableObject
            }
        }
    }

    Rectangle {
        id: tabBar
        anchors.bottom: parent.bottom
        width: root.width
        height: 56
        color: Colors.fromHex("#18172c")
        Row {
            anchors.fill: parent
            Repeater {
                model: [{ icon: "icon_pitch", title: "match_pitch" }, { icon: "icon_ball", title: "match_events" }]
                Item {
                    id: tab
                    required property var modelData
                    required property int index
                    objectName: "tab" + index
                    width: tabBar.width / 2
                    height: tabBar.height
                    readonly property bool selected: root.currentTab === index
                    Image {
                        anchors.horizontalCenter: parent.horizontalCenter
                        y: 6
                        width: 24
                        height: 24
                        // The art's white icon, greyed while its tab is not chosen.
                        source: "image://art/" + tab.modelData.icon + (tab.selected ? "_filled" : "")
                                + (tab.selected ? "" : "?tint=a0a0b0")
                        sourceSize.width: Math.round(width)
                        sourceSize.height: Math.round(height)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        anchors.bottom: parent.bottom
                        anchors.bottomMargin: 5
                        text: L10n.text(tab.modelData.title).toUpperCase()
                        textFormat: Text.PlainText
                        color: tab.selected ? "white" : "#a0a0b0"
                        font: Fonts.dinBold(12)
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.selectTab(tab.index)
                    }
                }
            }
        }
    }

    // At the final whistle the way on is a button, not only the back chevron.
    StdButtonStyle {
        id: fullTimeContinue
        objectName: "fullTimeContinue"
        z: 3
        visible: root.matchObservableObject.finished
        anchors.bottom: tabBar.top
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(220, root.width * 0.6)
        text: L10n.text("next").toUpperCase()
        onClicked: root.closeRequested()
    }

    TextToast {
        isPresented: root.showBackButtonToast
        text: L10n.text("wait_until_match_ends")
        onDismissRequested: root.showBackButtonToast = false
    }

    function selectTab(index) {
        currentTab = index;
        if (index === 0)
            matchObservableObject.showDots = true;
        else
            matchObservableObject.hideDots();
    }

    // The screen must not dim while the match plays on its own.
    Component.onCompleted: {
        MusicService.pause();
        IdleTimer.disabled = true;
    }
    Component.onDestruction: {
        if (!matchObservableObject.paused)
            MusicService.resume();
        IdleTimer.disabled = false;
    }
}
