import QtQuick
import Zorv.Ui
import Zorv.Matchview

// The score band over the pitch and the event list: score (or shoot-out score), minute, both
// teams' badges, names, rating and chemistry, and a sample dot of each team's colours.
Rectangle {
    id: root

    required property MatchObservableObject matchObservableObject
    readonly property real w: width
    readonly property real h: height
    readonly property var team1: matchObservableObject ? matchObservableObject.team1 : ({})
    readonly property var team2: matchObservableObject ? matchObservableObject.team2 : ({})

    color: Colors.fromHex("#7f000000")

    // Layer 1: score and minute.
    Column {
        anchors.centerIn: parent
        Text {
            objectName: "scoreText"
            anchors.horizontalCenter: parent.horizontalCenter
            width: root.w * 0.3
            height: root.h * 0.5
            text: root.matchObservableObject ? root.matchObservableObject.scoreText : ""
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "white"
            font: Fonts.dinBold(Math.max(1, root.h * 0.4))
            fontSizeMode: Text.Fit
            minimumPixelSize: Math.max(1, root.h * 0.08)
        }
        Text {
            objectName: "minuteText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.matchObservableObject ? root.matchObservableObject.minuteText : ""
            textFormat: Text.PlainText
            color: "white"
            font: Fonts.dinRegular(Math.max(1, root.h * 0.17))
        }
    }

    // Layer 2: figures and sample dots.
    Item {
        anchors.fill: parent
        ChemistryAndRatingView {
            x: root.w * 0.01
            y: root.h * 0.1
            width: root.w * 0.1
            height: root.h * 0.53
            rating: root.team1.rating ?? 0
            stars: root.team1.stars ?? 1
            halfStar: root.team1.halfStar ?? false
            chemistry: root.team1.chemistry ?? 0
        }
        DotCircleView {
            x: root.w * 0.34
            y: root.h * 0.1
            width: root.w * 0.05
            height: root.w * 0.05
            teamColor: Colors.fromHex("#108ffa")
            outlineColor: "white"
            numbersColor: "white"
        }
        DotCircleView {
            x: root.w * 0.61
            y: root.h * 0.1
            width: root.w * 0.05
            height: root.w * 0.05
            teamColor: Colors.fromHex("#08f35c")
            outlineColor: "black"
            numbersColor: "black"
        }
        ChemistryAndRatingView {
            x: root.w * 0.89
            y: root.h * 0.1
            width: root.w * 0.1
            height: root.h * 0.53
            rating: root.team2.rating ?? 0
            stars: root.team2.stars ?? 1
            halfStar: root.team2.halfStar ?? false
            chemistry: root.team2.chemistry ?? 0
        }
    }

    // Layer 3: badges and names.
    Row {
        anchors.verticalCenter: parent.verticalCenter
        Repeater {
            model: [root.team1, null, root.team2]
            Item {
                id: column
                required property var modelData
                required property int index
                width: index === 1 ? root.w * 0.1 : root.w * 0.45
                height: root.h
                opacity: index === 1 ? 0 : 1
                Image {
                    id: badge
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: root.h * 0.1
                    height: root.h * 0.5
                    width: height
                    fillMode: Image.PreserveAspectFit
                    source: column.modelData && column.modelData.badge ? "image://art/" + column.modelData.badge : ""
                }
                Text {
                    anchors.top: badge.bottom
                    anchors.topMargin: root.h * 0.05
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: column.modelData ? (column.modelData.name ?? "") : ""
                    textFormat: Text.PlainText
                    color: "white"
                    font: Fonts.dinRegular(Math.max(1, root.h * 0.17))
                }
            }
        }
    }
}
