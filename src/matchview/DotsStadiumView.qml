import QtQuick
import Zorv.Matchview

// The whole stadium picture: the stand round the pitch and the pitch at 440 : 656.
Item {
    id: root

    // No match: the pitch shows the stadium as the editor has it now; `stadiumRevision` repaints.
    property MatchObservableObject matchObservableObject: null
    property int stadiumRevision: 0
    property var stadiumLook: ({})
    property string tifo: matchObservableObject ? matchObservableObject.stadiumTifo : ""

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
    // The supporters' banner on the stand behind the top goal.
    Image {
        objectName: "tifo"
        visible: root.tifo.length > 0 && root.tifo !== "pustak"
        anchors.horizontalCenter: parent.horizontalCenter
        y: (root.height - root.height * 1.08) / 2
        height: root.height * 0.04 + 2
        width: height * 3
        source: visible ? "image://art/" + root.tifo : ""
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
        fillMode: Image.PreserveAspectFit
    }
    DotPitchView {
        anchors.centerIn: parent
        height: root.height
        width: root.height * 440 / 656
        matchObservableObject: root.matchObservableObject
        stadiumRevision: root.stadiumRevision
        stadiumLook: root.stadiumLook
    }
}
