import QtQuick

// A grass pattern on a small pitch, as the match draws it: the grass, the pattern in the second
// grass tone, the markings and the goals.
Item {
    id: root

    property string pattern: ""
    // The second grass tone ("field2"): the pattern is its mask, so it shows where the pattern does.
    readonly property string secondTone: "3f9a48"
    readonly property bool hasPattern: pattern.length > 0 && pattern !== "pustak"

    component Layer: Image {
        anchors.fill: parent
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(width * 2)
        sourceSize.height: Math.ceil(height * 2)
    }

    Layer {
        objectName: "grassField"
        source: "image://art/field"
    }
    // The football-lines pattern: the pitch wholly in the second tone, the lines on top of it.
    Layer {
        visible: root.pattern === "grass_football_lines"
        source: root.pattern === "grass_football_lines" ? "image://art/field2" : ""
    }
    // Every pattern picture, the football lines' too, is a mask (opaque where the second tone
    // shows): laid untinted it would cover the pitch in white. The markings come from
    // "grass_lines" above it, as on the preview pitch.
    Layer {
        objectName: "grassPattern"
        visible: root.hasPattern
        source: root.hasPattern ? "image://art/" + root.pattern + "?tint=" + root.secondTone : ""
    }
    Layer {
        objectName: "grassLines"
        source: "image://art/grass_lines"
    }
    Layer {
        objectName: "grassGoals"
        source: "image://art/goals"
    }
}
