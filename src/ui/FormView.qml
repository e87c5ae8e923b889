import QtQuick
import Zorv.Ui

// A team's recent form: one badge per result code, newest first.
Row {
    id: root

    property var matches: []
    property real size: 20

    spacing: size / 10

    Repeater {
        model: root.matches

        OneScoreView {
            objectName: "formBadge"
            required property var modelData
            points: Number(modelData)
            size: root.size
        }
    }
}
