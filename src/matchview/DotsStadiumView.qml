import QtQuick
import Zorv.Matchview

// The whole stadium picture: the stand round the pitch and the pitch at 440 : 656.
Item {
    id: root

    required property MatchObservableObject matchObservableObject

    // The stand: dark terraces with a lighter rim, drawn behind the pitch.
    Rectangle {
        anchors.centerIn: parent
        height: root.height * 1.08
        width: height * 490 / 613
        radius: width * 0.08
        color: "#1d2a22"
        border.color: "#31493a"
        border.width: Math.max(1, width * 0.015)
    }
    DotPitchView {
        anchors.centerIn: parent
        height: root.height
        width: root.height * 440 / 656
        matchObservableObject: root.matchObservableObject
    }
}
