import QtQuick
import Zorv.Base
import Zorv.Ui
import Zorv.Cardviews

// One objective of the current level: its name and a mark, grey until its count reaches the
// objective's total, then the tick. Taps belong to the row's button.
Item {
    id: root

    // {count, evolutionObjective: {name, total}}
    property var evolutionObjectiveProgress: ({count: 0, evolutionObjective: {name: "", total: 1}})
    property bool modalDisplayed: false

    readonly property var objective: root.evolutionObjectiveProgress.evolutionObjective || ({})
    readonly property bool done: (root.evolutionObjectiveProgress.count || 0) >= (root.objective.total || 0)

    Row {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        height: root.height

        Item { width: root.width * 0.05; height: 1 }
        ShadowText {
            objectName: "objectiveName"
            width: root.width * 0.8
            height: root.height
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            text: root.objective.name || ""
            color: "#ffffff"
            font.family: Fonts.family; font.weight: Font.Medium
            font.pixelSize: Math.max(1, root.height * 0.5)
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(1, root.height * 0.5 * 0.45)
            maximumLineCount: 1
        }
        Item {
            width: root.width * 0.15
            height: root.height
            Rectangle {
                objectName: "taskOpen"
                anchors.centerIn: parent
                visible: !root.done
                width: root.height * 0.6
                height: width
                radius: width / 2
                color: "#5e6369"
            }
            CardMark {
                objectName: "taskDone"
                anchors.centerIn: parent
                visible: root.done
                width: root.height * 0.6
                height: width
                name: "tick"
            }
        }
    }
}
