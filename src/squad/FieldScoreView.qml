import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Squad

// The header of a squad pitch: rating with stars, chemistry with its bar.
Item {
    id: root

    required property SquadModel squad

    readonly property real h: height

    Row {
        anchors.centerIn: parent
        spacing: 5

        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.squad.benchPenalty < 1 ? String(root.squad.rating)
                                                 : root.squad.rating + "(-" + root.squad.benchPenalty + ")"
                color: root.squad.benchPenalty < 1 ? "white" : "#d44833"
                font: Fonts.dinBold(root.h * 0.4)
                style: Text.Raised
                styleColor: "black"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("rating").toUpperCase()
                color: "white"
                font: Fonts.dinRegular(root.h * 0.2)
                style: Text.Raised
                styleColor: "black"
            }
            Item {
                width: root.h
                height: root.h * 0.25
                StarsView {
                    anchors.centerIn: parent
                    height: root.h * 0.2
                    stars: root.squad.stars
                    half: root.squad.halfStar
                }
            }
        }
        Item {
            width: root.width * 0.1
            height: 1
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: String(root.squad.chemistry)
                color: "white"
                font: Fonts.dinBold(root.h * 0.4)
                style: Text.Raised
                styleColor: "black"
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.text("chemistry").toUpperCase()
                color: "white"
                font: Fonts.dinRegular(root.h * 0.2)
                style: Text.Raised
                styleColor: "black"
            }
            Item {
                width: root.h
                height: root.h * 0.25
                ProgressBar {
                    anchors.centerIn: parent
                    width: root.h
                    height: root.h * 0.1
                    value: root.squad.chemistry
                    maxValue: 33
                    backgroundEnabled: true
                    backgroundColor: "#878f9b"
                    foregroundColor: "#108ffa"
                    durationAnim: 1.0
                }
            }
        }
    }
}
