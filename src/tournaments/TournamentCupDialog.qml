import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Tournaments

// The cup of a won final: the tournament's picture, "winner" and the tournament's name.
ModalBottomView {
    id: root

    required property TournamentObservableObject model

    objectName: "cupDialog"
    isPresented: root.model.showCup
    cancellable: true
    onDismissRequested: root.model.showCup = false

    Column {
        width: root.width
        topPadding: 16
        bottomPadding: 24
        spacing: 12
        Image {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 120
            width: 90
            fillMode: Image.PreserveAspectFit
            source: root.model.cupImage ? "image://art/" + root.model.cupImage : ""
            sourceSize.width: Math.round(width)
            sourceSize.height: Math.round(height)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: L10n.text("winner")
            color: "#ffd86b"
            font: Fonts.dinBold(24)
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            // As stored; never markup.
            textFormat: Text.PlainText
            text: root.model.tournamentName
            color: "white"
            font: Fonts.dinRegular(18)
            wrapMode: Text.WordWrap
        }
        StdButtonStyle {
            objectName: "cupOk"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 100
            text: L10n.text("ok").toUpperCase()
            onClicked: root.model.showCup = false
        }
    }
}
