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

    // The stand round the pitch, the art's "dots_stadium" at 2.61 times the pitch's length.
    Image {
        objectName: "stadiumStand"
        // The stand is the backdrop the match's panels lie over by design.
        readonly property bool tucked: true
        anchors.centerIn: parent
        height: root.height * 2.61
        width: height * 490 / 613
        source: "image://art/dots_stadium"
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
        fillMode: Image.Stretch
    }
    DotPitchView {
        anchors.centerIn: parent
        height: root.height
        width: root.height * 440 / 656
        matchObservableObject: root.matchObservableObject
        stadiumRevision: root.stadiumRevision
        stadiumLook: root.stadiumLook
    }
    // The supporters' banner over the stand behind the far goal: as wide as the pitch, a quarter
    // of its length high, centred 0.3 of its length above the pitch's top edge.
    Image {
        objectName: "tifo"
        // It hangs on the stand, where the match's panels may lie over it.
        readonly property bool tucked: true
        visible: root.tifo.length > 0 && root.tifo !== "pustak"
        anchors.horizontalCenter: parent.horizontalCenter
        width: root.height * 440 / 656
        height: root.height * 0.25
        y: -root.height * 0.3 - height / 2
        source: visible ? "image://art/" + root.tifo : ""
        sourceSize.width: Math.round(width * 2)
        sourceSize.height: Math.round(height * 2)
        fillMode: Image.Stretch
    }
}
