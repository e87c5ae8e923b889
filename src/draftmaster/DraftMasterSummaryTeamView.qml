import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Menus
import Zorv.Squad
import Zorv.Draft
import Zorv.Draftmaster

// One side of the result card: badge and name, the rating counting up with its stars, the
// chemistry, the nations or leagues giving most players, then the score and the draft time
// revealed one after the other. Rating, chemistry, score and links come from the draft's summary of
// the squad, built once when the card is shown.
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
    readonly property int current: Math.ceil(summary.rating * root.t)
    // The stars of the rating as it counts up: full stars and the half star of the same rating.
    readonly property var currentStars: root.model.stars(root.current)

    DraftSummaryObject {
        id: summary
        squad: root.squad
    }
    function tile(i) {
        const link = summary.links[i]
        if (!link) return { img: "", title: "", count: 0 }
        return { img: "image://art/" + String(link.image), title: String(link.name), count: Number(link.count) }
    }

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
                stars: root.currentStars.stars
                half: root.currentStars.half
            }
        }
        Column {
            width: root.width * 0.4
            ShadowText {
                objectName: "chemistry"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: String(summary.chemistry)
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
    Row {
        objectName: "mostPlayers"
        anchors.horizontalCenter: parent.horizontalCenter
        Repeater {
            model: 3
            SummaryMostPlayersView {
                required property int index
                readonly property var info: root.tile(index)
                objectName: "mostPlayers" + index
                width: root.width * (index === 1 ? 0.36 : 0.32)
                height: root.width * (index === 1 ? 0.5 : 0.44)
                // Half a card is a small tile: its names keep 9 pixels on two lines.
                textSize: Math.max(9, height * 0.08)
                imageShare: 0.45
                titleHeight: 2.4 * textSize
                img: info.img
                title: info.title
                count: info.count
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
                value: summary.score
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
