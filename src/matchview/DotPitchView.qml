import QtQuick
import Zorv.Matchview

// The pitch with its markings and flags, and over it the dots and the ball of the current move.
// The pitch is the art's pictures stacked back to front: the grass, the pattern in the second tone,
// the lines and the goals in the stadium's colours, and the four corner flags.
Item {
    id: root

    property MatchObservableObject matchObservableObject: null
    property int stadiumRevision: 0
    property var stadiumLook: ({})

    DotPitchLook {
        id: look
        match: root.matchObservableObject
        stadiumRevision: root.stadiumRevision
        stadiumLook: root.stadiumLook
    }

    component PitchLayer: Image {
        // The pitch's layers: the match's panels lie over them by design.
        readonly property bool tucked: true
        anchors.fill: parent
        fillMode: Image.Stretch
        sourceSize.width: Math.round(width)
        sourceSize.height: Math.round(height)
    }

    PitchLayer {
        objectName: "pitchField"
        source: "image://art/field"
    }
    PitchLayer {
        objectName: "pitchPattern"
        visible: look.grassPattern.length > 0 && look.grassPattern !== "pustak"
        source: visible ? "image://art/" + look.grassPattern + "?tint=" + look.stripeTint : ""
    }
    PitchLayer {
        objectName: "pitchLines"
        source: "image://art/grass_lines?tint=" + look.linesTint
        opacity: look.linesOpacity
    }
    PitchLayer {
        objectName: "pitchGoals"
        source: "image://art/goals?tint=" + look.goalsTint
        opacity: look.goalsOpacity
    }
    // The corner flags, 4 % of the pitch high, at the corners the pitch puts them: the cloth in the
    // stadium's flag colour, the pole over it.
    Repeater {
        model: [Qt.point(0.06, 0.023), Qt.point(0.97, 0.023), Qt.point(0.06, 0.93), Qt.point(0.97, 0.93)]
        Item {
            required property point modelData
            required property int index
            // The pitch's dressing: the match's panels lie over it by design.
            readonly property bool tucked: true
            objectName: "cornerFlag" + index
            height: root.height * 0.04
            width: height * 458 / 890
            x: root.width * modelData.x - width / 2
            y: root.height * modelData.y - height / 2
            Image {
                anchors.fill: parent
                source: "image://art/flag?tint=" + look.flagTint
                opacity: look.flagOpacity
                sourceSize.width: Math.round(width * 2)
                sourceSize.height: Math.round(height * 2)
            }
            Image {
                anchors.fill: parent
                source: "image://art/pole"
                sourceSize.width: Math.round(width * 2)
                sourceSize.height: Math.round(height * 2)
            }
        }
    }
    DotSimulationItem {
        visible: root.matchObservableObject !== null
        objectName: "dots"
        anchors.centerIn: parent
        width: root.width * 0.9
        height: root.height * 0.907
        match: root.matchObservableObject
    }
}
