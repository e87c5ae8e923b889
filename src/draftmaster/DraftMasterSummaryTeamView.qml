import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Squad
import Zorv.Draft
import Zorv.Draftmaster

// One side of the result card: badge and name, the rating counting up with its stars, the
// chemistry, then the score and the draft time revealed one after the other.
Column {
    id: root

    required property DraftMasterObservableData model
    required property SquadModel squad
    property string teamName: ""
    property string badge: "club_0"
    property int time: 0
    property real t: 0
    property bool showScore: false
    property bool showTimer: false
    readonly property int current: Math.ceil(root.squad.rating * root.t)

    spacing: width * 0.06

    SequentialAnimation {
        running: true
        PauseAnimation { duration: 500 }
        NumberAnimation { target: root; property: "t"; from: 0; to: 1; duration: 2000; easing.type: Easing.Linear }
    }
    Timer { interval: 3000; running: true; onTriggered: root.showScore = true }
    Timer { interval: 4000; running: true; onTriggered: root.showTimer = true }

    MenuPicture {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.5
        height: width
        name: root.badge
    }
    ShadowText {
        objectName: "teamName"
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        text: root.teamName
        font: Fonts.dinBold(Math.max(6, root.width * 0.1))
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 2
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: root.width * 0.1
        Column {
            width: root.width * 0.4
            ShadowText {
                objectName: "rating"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: String(root.current)
                font: Fonts.dinBold(Math.max(6, root.width * 0.16))
            }
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("rating").toUpperCase()
                font: Fonts.dinRegular(Math.max(6, root.width * 0.056))
            }
            StarsView {
                anchors.horizontalCenter: parent.horizontalCenter
                height: root.width * 0.12
                stars: root.model.stars(root.current).stars
                half: root.model.stars(root.squad.rating).half
            }
        }
        Column {
            width: root.width * 0.4
            ShadowText {
                objectName: "chemistry"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: String(root.squad.chemistry)
                font: Fonts.dinBold(Math.max(6, root.width * 0.16))
            }
            ShadowText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: L10n.text("chemistry").toUpperCase()
                font: Fonts.dinRegular(Math.max(6, root.width * 0.056))
            }
        }
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.width * 0.35
        height: root.width * 0.5
        // Its own count-up starts when it is shown; the space is kept from the start.
        Loader {
            anchors.fill: parent
            active: root.showScore
            sourceComponent: SummarySquadRatingView {
                objectName: "score"
                value: root.squad.rating + root.squad.chemistry
                textColor: "#ffffff"
            }
        }
    }
    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: root.showTimer ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 1000; easing.type: Easing.InOutQuad } }
        ShadowText {
            objectName: "time"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.model.formatDraftTime(root.time)
            font: Fonts.dinBold(Math.max(6, root.width * 0.2))
        }
        ShadowText {
            anchors.horizontalCenter: parent.horizontalCenter
            text: L10n.text("time").toUpperCase()
            font: Fonts.dinRegular(Math.max(6, root.width * 0.065))
        }
    }
}
