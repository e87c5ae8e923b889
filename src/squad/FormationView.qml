import QtQuick
import Zorv.Squad

// A formation's drawing, made in code: a small pitch with one dot per position.
Item {
    id: root

    required property string formationName
    property var places: []

    PitchBackground {
        id: pitch
        name: "formation_pitch"
        anchors.centerIn: parent
        height: parent.height
        width: Math.min(parent.width, height * 0.7)
    }
    Repeater {
        model: root.places
        Rectangle {
            required property var modelData
            width: pitch.width * 0.11
            height: width
            radius: width / 2
            x: pitch.x + pitch.width * modelData.x - width / 2
            y: pitch.y + pitch.height * modelData.y - height / 2
            color: modelData.position === "GK" ? "#f6c945" : "white"
            border.color: "#1e2228"
            border.width: 1
        }
    }
}
