import QtQuick
import Zorv.Ui

// One side's row of shoot-out balls: green scored, red missed, an empty ring not yet taken.
Row {
    id: root

    property var goals: []
    property real ballSize: 22

    spacing: ballSize / 3

    Repeater {
        model: root.goals

        Rectangle {
            required property var modelData
            width: root.ballSize
            height: root.ballSize
            radius: width / 2
            color: modelData.scored === true ? Colors.fromHex("#56d04b")
                                             : (modelData.scored === false ? Colors.fromHex("#f6100e") : "transparent")
            border.width: modelData.scored === undefined || modelData.scored === null ? 2 : 0
            border.color: "#80ffffff"
        }
    }
}
